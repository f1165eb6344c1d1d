/*
 * Turns rock or remains into ammunition for the player. The entry point turns away a confused or
 * blind player, asks for a kind the level allows, and hands over to one of two makers: shots come
 * out of a neighbouring rock grid, arrows and bolts out of a chosen item. Both makers build the
 * stack and put it in the pack through the same two helpers, and both spend their source only once
 * the stack exists. A false result means no ammunition was made and no source was spent.
 */
#include <optional>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/text.h"
#include "game/target/direction_prompt.h"
#include "magic/power/class_powers.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/make/bonus.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/item_prompt.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

constexpr int arrow_level = 10;
constexpr int bolt_level = 20;

/// A made piece is sold for next to nothing.
constexpr int made_ammunition_discount = 99;

const char* craft_prompt(int level) {
    // The higher threshold is tested first, since a level of 20 or more also passes the test for
    // arrows.
    if (level >= bolt_level) return "[S]弾, [A]矢, [B]クロスボウの矢 :";
    if (level >= arrow_level) return "[S]弾, [A]矢:";
    return "[S]弾:";
}

std::optional<Tval> ask_ammunition_kind(const creature_record& player) {
    // Asks again until a key fits or the prompt is cancelled. A letter whose kind is still locked
    // is ignored like a wrong key, so these level tests must agree with the choices offered by
    // `craft_prompt`.
    for (;;) {
        const std::optional<int> code = ask_for_key(craft_prompt(player.level), true);
        if (!code) return std::nullopt;
        const int letter = to_lower(*code);
        if (letter == 's') return Tval::shot;
        if (letter == 'a' && player.level >= arrow_level) return Tval::arrow;
        if (letter == 'b' && player.level >= bolt_level) return Tval::bolt;
    }
}

object_record make_ammunition_object(creature_record& player, Tval tval, int pieces) {
    object_record ammunition;
    init_object_from_kind(0, ammunition,
                          find_object_kind(tval, sval::ammo::normal + level_scaled_bonus(player.level, 1)));
    // The count is narrowed to eight bits; the largest stack made here is 30 shots.
    ammunition.number = static_cast<std::uint8_t>(pieces);
    make_kind_aware(ammunition);
    ammunition.ident |= Ident::known;
    ammunition.ident &= ~(Ident::sensed | Ident::empty);
    ammunition.feeling = Feeling::none;
    enchant_new_object(ammunition, player, player.level, MakeMode::no_fixed_artifact);
    ammunition.discount = made_ammunition_discount;
    return ammunition;
}

void carry_made_ammunition(creature_record& player, const object_record& ammunition) {
    const int slot = carry_into_pack(player, ammunition);
    // The pickup rules need a pack slot to work on, so they are skipped when no slot came back.
    if (slot != slot::none) apply_pickup_rules_to_item(player, ItemRef::in_inventory(player, slot), false);
}

bool make_shots(creature_record& player) {
    const std::optional<int> direction = ask_direction(player);
    if (!direction) return false;
    const Pos grid = step_from(player.pos(), *direction);
    // The first test uses what the grid appears to be and refuses with false. Only the second
    // looks at the real terrain, and it returns true: finding out that the rock is too hard counts
    // as an action.
    if (!apparent_feature_at(grid).has(Terrain::can_dig)) {
        show_message("そこには岩石がない。");
        return false;
    }
    if (!grid_has(grid, Terrain::can_dig) || !grid_has(grid, Terrain::hurt_rock)) {
        show_message("硬すぎて崩せなかった。");
        return true;
    }
    // Gives 15 to 30 shots.
    const object_record shots = make_ammunition_object(player, Tval::shot, 15 + random_below(16));
    show_message_formatted("%sを作った。", describe_object(player, shots));
    carry_made_ammunition(player, shots);
    alter_grid_by_action(grid, Terrain::hurt_rock);
    player.update_word |= Update::flow;
    return true;
}

bool make_shafts(creature_record& player, Tval tval) {
    const std::optional<ItemRef> material = prompt_select_item(player, {.question = "どのアイテムから作りますか？ ",
                                                                        .none_message = "材料を持っていない。",
                                                                        .sources = pack_or_floor,
                                                                        .hook = item_is_ammo_material});
    if (!material) return false;
    // Gives 5 to 10 arrows or 4 to 8 bolts; a kind other than arrows is treated as bolts.
    const int pieces = tval == Tval::arrow ? 5 + random_below(6) : 4 + random_below(5);
    const object_record shafts = make_ammunition_object(player, tval, pieces);
    show_message_formatted("%sを作った。", describe_object(player, shafts));
    // The material goes before the new stack comes in, so a slot emptied by its last piece is free
    // for the ammunition.
    use_up_item(*material);
    carry_made_ammunition(player, shafts);
    return true;
}

} // namespace

// Serves as the filter of the item prompt in `make_shafts`; the creature is there for the hook's
// signature and does not affect the answer. A corpse counts only when it is a skeleton.
bool item_is_ammo_material(creature_record&, const object_record& object) {
    return object.tval == Tval::bone || object.tval == Tval::junk ||
           (object.tval == Tval::corpse && object.sval == sval::corpse::skeleton);
}

bool make_ammunition() {
    creature_record& player = player_creature;
    if (player.timed_confused != 0) {
        show_message("混乱してる！");
        return false;
    }
    if (player.timed_blind != 0) {
        show_message("目が見えない！");
        return false;
    }
    const std::optional<Tval> kind = ask_ammunition_kind(player);
    if (!kind) return false;
    return *kind == Tval::shot ? make_shots(player) : make_shafts(player, *kind);
}
