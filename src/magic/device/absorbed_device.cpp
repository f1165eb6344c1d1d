/*
 * Carries out the command that uses an absorbed staff, wand or rod, and figures its failure
 * chance. The command takes an entry from the menu, rolls for failure, runs the power and then
 * spends a charge or adds recharge time. The menu hands over only entries that are usable at that
 * moment, and spend_power relies on this because it checks nothing itself.
 */
#include "magic/device/absorbed_device.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "core/table_lookup.h"
#include "effect/spell/spell_cost.h"
#include "game/target/direction_prompt.h"
#include "magic/device/absorbed_menu.h"
#include "magic/device/absorbed_store.h"
#include "magic/device/device_powers.h"
#include "magic/device/item_use.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"

namespace {

creature_record& player = player_creature;

/// The adjustment of the class's spell stat, from the tables that spells use too.
int spell_stat_row(const creature_record& creature) {
    return creature.stat_index[m_info[class_row(creature.class_index)].spell_stat];
}

bool rod_needs_direction(int sval) {
    // This rests on the order of the rod subtypes: those from teleport_other upward are aimed,
    // with two exceptions.
    return sval >= sval::rod::teleport_other && sval != sval::rod::havoc && sval != sval::rod::aggravate;
}

/// Runs the power; false when it was cancelled at a prompt, and then nothing is spent.
bool use_power(int entry) {
    const int sval = absorbed_entry_sval(entry);
    // The rod and staff calls are handed this flag and its final value decides the cost. The wand
    // branch leaves it alone, so a wand costs a charge once a direction is given.
    bool use_charge = true;
    switch (absorbed_entry_tval(entry)) {
    case Tval::rod: {
        int direction = 0;
        if (rod_needs_direction(sval)) {
            const auto asked = ask_aim_direction(player);
            if (!asked) return false;
            direction = *asked;
        }
        if (sval <= sval::rod::aggravate) apply_rod_power(sval, direction, use_charge, player);
        break;
    }
    case Tval::wand: {
        const auto direction = ask_aim_direction(player);
        if (!direction) return false;
        apply_wand_power(sval, *direction, true);
        break;
    }
    default: apply_staff_power(sval, use_charge, true, true);
    }
    return use_charge;
}

void spend_power(int entry) {
    command_energy = normal_action_energy;
    if (absorbed_entry_tval(entry) == Tval::rod) {
        // Rods count upward: a pval of 10 adds 160 sixteenths to the time still pending, on top of
        // what earlier uses left.
        player.absorbed_device_value(entry) += k_info[absorbed_entry_kind(entry)].pval * absorbed_rod_time_unit;
    } else {
        player.absorbed_device_value(entry) -= absorbed_charge_unit;
    }
}

} // namespace

int absorbed_power_fail_chance(const creature_record& creature, int entry) {
    const int level = absorbed_power_level(entry);
    const int row = spell_stat_row(creature);
    // For level 20 and a bonus of 2 this gives 16 + 23 - 6 = 33. A creature of level 15 is 5 above
    // half the power's level, which takes off 15 more and leaves 18.
    int chance = 4 * level / 5 + 23 - 3 * entry_or_last(spell_stat_bonus, row);
    if (creature.level > level / 2) chance -= 3 * (creature.level - level / 2);
    chance = apply_fail_rate_modifiers(creature, chance);
    chance = bounded_fail_chance(creature, chance);
    // These two adjustments follow the bounding, so they can push the chance past its limits; the
    // last line only stops it from going below 0.
    if (creature.low_cost_spells) --chance;
    if (creature.high_fail_spells) chance += 5;
    return std::max(chance, 0);
}

void command_use_absorbed_device(bool browse) {
    if (!browse && player.timed_confused != 0) {
        show_message("混乱していて唱えられない！");
        return;
    }
    const int entry = choose_absorbed_device_spell(browse);
    // Browsing also ends here, because the menu gives -1 whenever it was opened to read.
    if (entry < 0) {
        command_energy = 0;
        return;
    }
    // A failed roll costs the action but neither a charge nor recharge time.
    if (random_below(100) < absorbed_power_fail_chance(player, entry)) {
        report_device_failure("呪文をうまく唱えられなかった！");
        command_energy = normal_action_energy;
        return;
    }
    // A power that gives false leaves both the store and command_energy untouched here.
    if (use_power(entry)) spend_power(entry);
}
