/*
 * Carries out the blows that cost the player charges, gold, an item, food or light. Damage comes
 * first, through hurt_and_reach, and the loss follows only if that says the player was reached.
 * Items are sought by blind grabs, so having something worth taking does not mean losing it. The
 * results go into the BlowHit: obvious feeds the monster lore, and thief_flees makes the melee
 * code teleport the thief after its last blow.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "model/sval.h"
#include "monster/carried_objects.h"
#include "monster/melee/blow_hit.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/stacking.h"

namespace {

/// The percent chance to foil a thief, by dexterity; the level is added.
constexpr std::array<std::uint8_t, 38> dex_theft_safety = {0,  1,  2,  3,  4,   5,   5,   6,   6,   7,   7,   8,  8,
                                                           9,  9,  10, 10, 15,  15,  20,  25,  30,  35,  40,  45, 50,
                                                           60, 70, 80, 90, 100, 100, 100, 100, 100, 100, 100, 100};

// At index 20 the table gives 25, so a level 30 player foils 55% of thefts. From index 30 on the
// table alone gives 100. A paralysed player foils none.
bool foils_thief(const creature_record& player) {
    return player.timed_paralyzed == 0 &&
           percent_chance(entry_or_last(dex_theft_safety, player.stat_index[Stat::dexterity]) + player.level);
}

bool hurt_and_get_chance_to_steal(BlowHit& hit) {
    // The handle is tested after the damage, since the attacker may be gone by then. A confused
    // thief still hurts, but takes nothing.
    return hit.hurt_and_reach() && hit.attacker && hit.attacker->timed_confused == 0;
}

/// Ten blind grabs into the pack.
std::optional<ItemRef> grope_for(creature_record& player, bool (*wanted)(const object_record&)) {
    for (int grabs = 0; grabs < 10; ++grabs) {
        const ItemRef item = ItemRef::in_inventory(player, random_below(slot::pack_size));
        if (item->exists() && wanted(*item)) return item;
    }
    return std::nullopt;
}

void lose_one(ItemRef item, std::string_view format, std::string_view name) {
    // Told before the removal, while the slot letter and the size of the stack can still be read.
    show_message_formatted(format, name, slot_letter(item.slot(), item.owner()), item->number > 1 ? "一つ" : "");
    remove_item(item);
}

bool holds_charges(const object_record& object) {
    return is_one_of(object.tval, Tval::staff, Tval::wand) && object.pval > 0;
}

bool can_be_stolen(const object_record& object) {
    return !has_artifact_name(object);
}

bool is_edible(const object_record& object) {
    return object.tval == Tval::food || (object.tval == Tval::corpse && object.sval != sval::corpse::skeleton);
}

void take_gold(creature_record& player) {
    // 1000 gold loses 101 to 125. Above 5000 the second formula takes over: 100000 gold loses 5001
    // to 8000. The cap below keeps gold from going negative, and an empty purse leads to the
    // message that nothing was taken.
    int amount = std::max(player.gold / 10 + roll_die(25), 2);
    if (amount > 5000) amount = player.gold / 20 + roll_die(3000);
    amount = std::min(amount, player.gold);
    player.gold -= amount;
    redraw_word |= Redraw::gold;
    window_word |= Window::character;

    if (amount <= 0) return show_message("しかし何も盗まれなかった。");
    show_message("財布が軽くなった気がする。");
    show_message_formatted(player.gold > 0 ? "$%ld のお金が盗まれた！" : "お金が全部盗まれた！", amount);
}

} // namespace

void drain_device_by_blow(BlowHit& hit) {
    if (!hit.hurt_and_reach()) return;
    const std::optional<ItemRef> item = grope_for(hit.player, holds_charges);
    if (!item) return;

    object_record& device = **item;
    show_message("魔道具からエネルギーを吸い取った！");
    // The charges of a staff are multiplied by the size of the stack, those of a wand are not. At
    // level 10, three staffs with pval 5 heal 150, three wands with pval 5 heal 50. This must
    // precede the reset of pval.
    hit.heal_attacker(device.pval * hit.level * (device.tval == Tval::staff ? device.number : 1));
    device.pval = 0;
    hit.player.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory;
    hit.obvious = true;
}

void steal_gold_by_blow(BlowHit& hit) {
    if (!hurt_and_get_chance_to_steal(hit)) return;
    hit.obvious = true;
    if (foils_thief(hit.player)) {
        show_message("しかし素早く財布を守った！");
        // A foiled thief still runs two times in three; otherwise it stays to fight.
        hit.thief_flees = !one_in(3);
    } else {
        take_gold(hit.player);
        hit.thief_flees = true;
    }
}

void steal_item_by_blow(BlowHit& hit) {
    if (!hurt_and_get_chance_to_steal(hit)) return;
    if (foils_thief(hit.player)) {
        show_message("しかしあわててザックを取り返した！");
    } else {
        const std::optional<ItemRef> item = grope_for(hit.player, can_be_stolen);
        if (!item) return;

        const std::string name = describe_object(**item, ObjectDesc::no_count);
        // The split is made on a copy, so when the monster cannot carry the loot the return below
        // leaves the pack untouched and the thief does not flee.
        object_record rest = **item;
        object_record loot = split_off_items(rest, 1);
        loot.marks = ObjectMark::carried;
        if (!add_carried_object(*hit.attacker, loot)) return;
        **item = rest;
        lose_one(*item, "%s(%c)を%s盗まれた！", name);
    }
    hit.obvious = true;
    hit.thief_flees = true;
}

void eat_food_by_blow(BlowHit& hit) {
    if (!hit.hurt_and_reach()) return;
    if (const std::optional<ItemRef> food = grope_for(hit.player, is_edible)) {
        lose_one(*food, "%s(%c)を%s食べられてしまった！", short_object_name(**food));
        hit.obvious = true;
    }
}

void eat_light_by_blow(BlowHit& hit) {
    object_record& light = hit.player.inventory[slot::light];
    // hurt_and_reach stands first because it deals the damage, which is due even when there is no
    // light to drain.
    if (!hit.hurt_and_reach() || light.xtra4 <= 0 || light.is_fixed_artifact()) return;

    // Takes 251 to 500 but leaves at least 1, so this blow cannot put the light out: 1000 drops to
    // between 500 and 749, and 300 to between 1 and 49.
    light.xtra4 = std::max(light.xtra4 - 250 - roll_die(250), 1);
    window_word |= Window::equipment;
    // A blind player loses the fuel as well, but is not told and learns nothing about the blow.
    if (hit.player.timed_blind != 0) return;
    show_message("明かりが暗くなってしまった。");
    hit.obvious = true;
}
