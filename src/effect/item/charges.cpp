/*
 * Moves magic into and out of rods, wands and staffs, and refuels lights. Recharging and absorbing
 * run alike: choose a device, test control with `keeps_control`, then either change the charges or
 * call `backfire`, whose differences between the two lie in a `BackfireRules` table. Rods count
 * charging time in `timeout`, summed over the stack, while wands and staffs count charges in
 * `pval`. A wand stack pools its charges, but in a staff stack `pval` holds for each staff, and
 * much of the arithmetic follows from that.
 */
#include "effect/item/charges.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/light_fuel.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/pack.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"

namespace {

std::optional<ItemRef> choose_device(creature_record& creature, std::string_view question,
                                     std::string_view none_message) {
    // The prompt also passes the creature, which the test for a rechargeable device has no use
    // for.
    const auto hook = [](const creature_record&, const object_record& object) { return item_is_rechargeable(object); };
    return prompt_select_item(
        creature, {.question = question, .none_message = none_message, .sources = pack_or_floor, .hook = hook});
}

/// Whether magic of this power can work on the device without a backfire.
bool keeps_control(const object_record& device, int power) {
    const int level = k_info[device.kind].level;
    // The result is the N of a 1 in N backfire. With power 100 and level 40 a rod gets (100 - 20)
    // / 5 = 16, and a wand or staff 160 / 15 = 10.
    return !one_in(device.tval == Tval::rod ? (power - level / 2) / 5 : (power - level + 100) / 15);
}

/// The time that `count` rods of the stack take to charge.
int charging_time(const object_record& rods, int count) {
    // Three rods with a `pval` of 10 take 30 in all, so a `timeout` of 20 means that one of them
    // is ready.
    return k_info[rods.kind].pval * count;
}

enum class Backfire { harmless, drained, one_breaks, all_break };

Backfire roll_backfire(const creature_record& creature, Tval device) {
    using enum Backfire;
    // For these classes a rod breaks 1 time in 10, a wand 2 in 3, and a staff half the time with
    // no harm otherwise. They never lose a whole stack.
    if (is_one_of(creature.class_index, Class::mage, Class::high_mage, Class::sorcerer, Class::magic_eater,
                  Class::blue_mage)) {
        if (device == Tval::rod) return one_in(10) ? one_breaks : drained;
        if (device == Tval::wand) return one_in(3) ? drained : one_breaks;
        return one_in(2) ? one_breaks : harmless;
    }
    // For the rest a rod breaks 1 time in 3, a wand stack is lost entirely 1 time in 5, and a
    // staff always breaks.
    if (device == Tval::rod) return one_in(3) ? one_breaks : drained;
    return device == Tval::wand && one_in(5) ? all_break : one_breaks;
}

/// Where the backfires of charging and of draining a device differ.
struct BackfireRules {
    // Formatted with the device's name like the message for wands and staffs, though neither rod
    // text has a place for it.
    const char* drained_rod_message;
    void (*drain_rods)(object_record& rods);
    /// What becomes of the charges of a stack from which one is about to break.
    void (*shake_stack)(object_record& stack);
};

constexpr BackfireRules recharging = {"魔力が逆噴射して、ロッドからさらに魔力を吸い取ってしまった！",
                                      [](object_record& rods) {
                                          // A `timeout` of 50 becomes 300. Values from 10000 up
                                          // are left alone, so repeated backfires cannot grow it
                                          // without limit.
                                          if (rods.timeout < 10000) rods.timeout = rods.timeout * 2 + 200;
                                      },
                                      [](object_record& stack) {
                                          // `number` still includes the rod about to break, hence
                                          // the - 1. The survivors are left fully uncharged.
                                          if (stack.tval == Tval::rod)
                                              stack.timeout = charging_time(stack, stack.number - 1);
                                          if (stack.tval == Tval::wand) stack.pval = 0;
                                      }};

constexpr BackfireRules absorbing = {"ロッドは破損を免れたが、魔力は全て失なわれた。",
                                     [](object_record& rods) { rods.timeout = charging_time(rods, rods.number); },
                                     [](object_record& stack) {
                                         // The survivors cannot owe more time than they need to
                                         // charge from nothing, so the excess goes with the broken
                                         // rod.
                                         if (stack.tval == Tval::rod)
                                             stack.timeout =
                                                 std::min(stack.timeout, charging_time(stack, stack.number - 1));
                                         // The broken wand takes its share along: 10 charges in 5
                                         // wands leave 8. Multiplying first keeps the division
                                         // from losing more.
                                         if (stack.tval == Tval::wand)
                                             stack.pval = stack.pval * (stack.number - 1) / stack.number;
                                     }};

// `drain_rods` is reached for rods alone; any other device simply drops to no charges.
void drain(object_record& device, const BackfireRules& rules) {
    if (device.tval == Tval::rod) {
        rules.drain_rods(device);
    } else {
        device.pval = 0;
    }
}

void backfire(const creature_record& creature, ItemRef item, const BackfireRules& rules) {
    object_record& device = *item;
    // A fixed artifact is drained without a roll, so it can never break.
    if (device.is_fixed_artifact()) {
        show_message_formatted("魔力が逆流した！%sは完全に魔力を失った。",
                               describe_object(device, ObjectDesc::name_only));
        return drain(device, rules);
    }

    // Taken first, because the object may be gone once `use_up_item` has run.
    const std::string name = short_object_name(device);
    const Backfire outcome = roll_backfire(creature, device.tval);
    if (outcome == Backfire::harmless) return;
    if (outcome == Backfire::drained) {
        show_message_formatted(
            device.tval == Tval::rod ? rules.drained_rod_message : "%sは破損を免れたが、魔力が全て失われた。", name);
        drain(device, rules);
    } else if (device.number == 1) {
        // For a single device both kinds of breaking come to the same, and no stack remains whose
        // charges need adjusting.
        show_message_formatted("乱暴な魔法のために%sが壊れた！", name);
        use_up_item(item);
    } else if (outcome == Backfire::one_breaks) {
        show_message_formatted("乱暴な魔法のために%sが一本壊れた！", name);
        // Must precede `use_up_item`, since the rules count with the stack's old size.
        rules.shake_stack(device);
        use_up_item(item);
    } else {
        show_message_formatted("乱暴な魔法のために%sが全て壊れた！", name);
        use_up_item(item, device.number);
    }
}

/// The charges that a device holds already push against new ones. Wands of a stack share theirs.
int resistance_of_charges(const object_record& device) {
    if (device.tval == Tval::rod) return 0;
    // A staff with 3 charges resists with 24, and 5 wands sharing 10 charges with 16.
    return 8 * device.pval / (device.tval == Tval::wand ? device.number : 1);
}

void add_charges(object_record& device) {
    int charges = 1 + random_between(0, k_info[device.kind].pval / 2);
    if (device.number > 1 && device.tval == Tval::wand) {
        // A wand stack gains extra for its size, as the charges are pooled. With 3 wands a roll of
        // 4 grows by up to 4, and no more than 12 are added at once.
        charges = std::min(charges + roll_die(charges * (device.number - 1)) / 2, 12);
    } else {
        // The charges of a staff stack count for each staff, so the roll is split between them,
        // with at least 1 added. A single device gets the whole roll.
        charges = std::max(charges / device.number, 1);
    }
    device.pval += charges;
    // The number added is random, so what was known of the charges no longer holds.
    device.ident.clear(Ident::empty | Ident::known);
}

void absorb_from_rods(creature_record& player, object_record& rods) {
    // At least one rod must be ready: for three rods with a `pval` of 10, a `timeout` above 20 is
    // refused.
    if (rods.timeout > charging_time(rods, rods.number - 1))
        return show_message("充填中のロッドから魔力を吸収することはできません。");
    // May overshoot the maximum; `absorb_item_magic` caps the mana afterwards.
    player.mana += k_info[rods.kind].level;
    rods.timeout += charging_time(rods, 1);
}

void take_charge(object_record& device) {
    if (device.pval > 0) --device.pval;
    // Also marks a device that was empty from the start, which is why `absorb_charge` calls this
    // even when there is nothing to take.
    if (device.pval == 0) device.ident |= Ident::empty;
}

void absorb_charge(creature_record& player, ItemRef item) {
    object_record& device = *item;
    if (device.pval <= 0) {
        show_message("吸収できる魔力がありません！");
        return take_charge(device);
    }

    player.mana += k_info[device.kind].level / 2;
    // A charge taken from a stack of staffs would cost each of them one. In the pack a single
    // staff is therefore split off and drained; other devices, and staffs on the floor, pay in
    // place.
    if (device.tval != Tval::staff || device.number == 1 || item.is_on_floor()) return take_charge(device);

    object_record drained = device.with_number(1);
    take_charge(drained);
    // The stack shrinks by the one copied above, so the total number of staffs stays the same.
    change_item_count(item, -1);
    carry_into_pack(player, drained);
    show_message("杖をまとめなおした。");
}

void note_devices_changed(creature_record& creature) {
    creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory;
}

} // namespace

bool item_is_rechargeable(const object_record& object) {
    return is_device_tval(object.tval);
}

bool recharge_device(creature_record& creature, int power) {
    const std::optional<ItemRef> item =
        choose_device(creature, "どのアイテムに魔力を充填しますか? ", "魔力を充填すべきアイテムがない。");
    if (!item) return false;

    object_record& device = item->object();
    // Existing charges lower the power. With power 60 and a level 20 staff the odds of a backfire
    // are 1 in 9 when it is empty and 1 in 7 with 3 charges.
    if (!keeps_control(device, power - resistance_of_charges(device))) {
        backfire(creature, *item, recharging);
    } else if (device.tval == Tval::rod) {
        device.timeout = std::max(device.timeout - power * roll_dice(3, 2), 0);
    } else {
        add_charges(device);
    }
    // Reached after a backfire too, when the device may no longer exist, so `device` must not be
    // read from here on.
    note_devices_changed(creature);
    return true;
}

bool absorb_item_magic(int power) {
    creature_record& player = player_creature;
    const std::optional<ItemRef> item =
        choose_device(player, "どのアイテムから魔力を吸収しますか？", "魔力を吸収できるアイテムがありません。");
    if (!item) return false;

    object_record& device = item->object();
    // Unlike in recharging, the charges held do not count against the power.
    if (!keeps_control(device, power)) {
        backfire(player, *item, absorbing);
    } else if (device.tval == Tval::rod) {
        absorb_from_rods(player, device);
    } else {
        absorb_charge(player, *item);
    }
    // The one place where absorbed mana is capped, whichever device it came from.
    player.mana = std::min(player.mana, player.max_mana);
    redraw_word |= Redraw::mana;
    note_devices_changed(player);
    return true;
}

void replenish_light_fuel(creature_record& creature) {
    object_record& light = creature.inventory[slot::light];
    if (!is_fuelled_light(light)) return show_message("燃素を消費するアイテムを装備していません。");
    const int capacity = light.sval == sval::light::lantern ? lantern_fuel_capacity : torch_fuel_capacity;
    if (light.xtra4 >= capacity) return show_message("このアイテムにはこれ以上燃素を補充できません。");

    // Adds half the capacity without overfilling: with a capacity of 100, 30 becomes 80 and 70
    // becomes 100.
    light.xtra4 = std::min(light.xtra4 + capacity / 2, capacity);
    show_message("照明用アイテムに燃素を補充した。");
    if (light.xtra4 == capacity) show_message("照明用アイテムは満タンになった。");
    creature.update_word |= Update::light_radius;
}
