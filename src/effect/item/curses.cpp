/*
 * Lifts curses from objects and lays the dark aura on worn armour or a wielded weapon. Lifting
 * clears the curse flags, except that a divine curse stays in place. The aura first asks
 * `dark_aura_takes_hold`, then `ruin` strips the object to a broken, cursed shell, and the caller
 * sets the penalties last because `ruin` zeroes them.
 */
#include "effect/item/curses.h"

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "object/describe/describe_object.h"

namespace {

/// An artifact may throw the aura off.
bool dark_aura_takes_hold(const object_record& object, std::string_view noun) {
    const std::string name = describe_object(object, ObjectDesc::no_count);
    if (has_artifact_name(object) && percent_chance(50)) {
        show_message_formatted("%sが%sを包み込もうとしたが、%sはそれを跳ね返した！", "恐怖の暗黒オーラ", noun, name);
        return false;
    }
    show_message_formatted("恐怖の暗黒オーラがあなたの%sを包み込んだ！", name);
    return true;
}

void ruin(creature_record& owner, object_record& object, int ego) {
    // An artifact loses its identity here and becomes an ordinary ruined item.
    object.name1 = 0;
    object.name2 = ego;
    object.tohit = object.todam = object.toac = object.ac = 0;
    object.dd = object.ds = 0;
    object.extra_flags.clear();
    object.ident |= Ident::broken;
    // Assigned, not added, so a heavier curse that the object bore is replaced by the plain one.
    object.cursed = CURSED;
    owner.update_word |= Update::bonuses | Update::mana;
    window_word |= Window::inventory | Window::equipment | Window::character;
}

} // namespace

void uncurse_object(object_record& object) {
    object.ident |= Ident::sensed;
    object.cursed.clear();
    object.feeling = Feeling::none;
}

int lift_curses_from_equipment(creature_record& creature, bool heavy_too) {
    int freed = 0;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        object_record& object = creature.inventory[which];
        // A heavy curse is passed over entirely unless `heavy_too` is set.
        if (!object.is_cursed() || (object.cursed.has(HEAVY_CURSE) && !heavy_too)) continue;
        if (object.cursed.has(DIVINE_CURSE)) {
            // A divine curse cannot be lifted, but lesser curses beside it are stripped. The item
            // is still cursed and so is not counted as freed.
            object.cursed &= CURSED | HEAVY_CURSE | DIVINE_CURSE;
        } else {
            uncurse_object(object);
            ++freed;
        }
        creature.update_word |= Update::bonuses;
        window_word |= Window::equipment;
    }
    return freed;
}

bool curse_worn_armour(creature_record& creature) {
    object_record& armour = creature.inventory[slot::body];
    if (!armour.exists()) return false;
    // True although the armour held out, since false means only that there was none.
    if (!dark_aura_takes_hold(armour, "防具")) return true;

    ruin(creature, armour, ego_id::ruined_armour);
    armour.toac = -roll_dice(2, 5);
    return true;
}

bool curse_wielded_weapon(int slot, bool forced) {
    object_record& weapon = player_creature.inventory[slot];
    if (!weapon.exists()) return false;
    // `forced` skips the message along with the artifact's chance to resist.
    if (!forced && !dark_aura_takes_hold(weapon, "武器")) return true;

    ruin(player_creature, weapon, ego_id::ruined_weapon);
    weapon.tohit = -roll_dice(2, 5);
    // Rolled apart from the penalty to hit, so the two may differ.
    weapon.todam = -roll_dice(2, 5);
    return true;
}
