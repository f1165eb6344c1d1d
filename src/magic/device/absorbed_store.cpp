/*
 * Interprets the entries of the absorbed-device store, whose index alone tells the device class
 * and subtype. Each entry has a count and one value, and that value runs in opposite senses:
 * charges left for staffs and wands, time still owed for rods. The usability test, the displayed
 * numbers and the refill all have to keep to that split.
 */
#include "magic/device/absorbed_store.h"

#include <algorithm>

#include "magic/device/absorbed_device.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "object/make/kind_choice.h"

Tval absorbed_entry_tval(int entry) {
    // Entries 0 to 35 are staffs, 36 to 71 wands and 72 to 107 rods.
    if (entry < first_absorbed_wand) return Tval::staff;
    return entry < first_absorbed_rod ? Tval::wand : Tval::rod;
}

int absorbed_entry_sval(int entry) {
    return entry % absorbed_kinds_per_device;
}

int absorbed_entry_kind(int entry) {
    return lookup_object_kind(absorbed_entry_tval(entry), absorbed_entry_sval(entry));
}

int absorbed_power_level(int entry) {
    const int level = k_info[absorbed_entry_kind(entry)].level;
    // Rods are figured from a lower level: 30 becomes 20. Below level 6 the result is negative.
    return absorbed_entry_tval(entry) == Tval::rod ? 5 * level / 6 - 5 : level;
}

namespace {

/// The recharge time that one use of a rod entry adds.
int rod_use_time(int entry) {
    return k_info[absorbed_entry_kind(entry)].pval * absorbed_rod_time_unit;
}

} // namespace

int absorbed_charges(const creature_record& creature, int entry) {
    return creature.absorbed_device_value(entry) / absorbed_charge_unit;
}

int absorbed_rods_charging(const creature_record& creature, int entry) {
    const int value = creature.absorbed_device_value(entry);
    // The floor of 1 prevents a division by zero when a kind has a pval of 0.
    const int per_use = std::max(rod_use_time(entry), 1);
    // Rounds up, so a rod partly recharged still counts as charging: with 160 for each use, 160
    // gives 1 and 161 gives 2.
    return value == 0 ? 0 : (value - 1) / per_use + 1;
}

bool absorbed_entry_usable(const creature_record& creature, int entry) {
    const int count = creature.absorbed_device_count(entry);
    if (count == 0) return false;
    if (absorbed_entry_tval(entry) != Tval::rod) return absorbed_charges(creature, entry) > 0;
    // At least one rod must be free: with 3 rods at 160 each, a pending time of 320 is usable and
    // 321 is not.
    return creature.absorbed_device_value(entry) <= (count - 1) * rod_use_time(entry);
}

void refill_absorbed_devices(creature_record& creature) {
    for (int entry = 0; entry < absorbed_entry_count; ++entry) {
        const int count = creature.absorbed_device_count(entry);
        std::int32_t& value = creature.absorbed_device_value(entry);
        if (absorbed_entry_tval(entry) == Tval::rod) {
            const int pval = k_info[absorbed_entry_kind(entry)].pval;
            // Fewer than ten rods get three uses' worth of time back, larger stocks a third of
            // their number: 12 rods get four.
            value -= count < 10 ? pval * 48 : pval * (16 * count) / 3;
            value = std::max(value, 0);
        } else {
            value += count < 10 ? 3 * absorbed_charge_unit : count * absorbed_charge_unit / 3;
            // Charges never exceed one for each device absorbed, which also brings an entry with a
            // count of 0 back to 0.
            value = std::min(value, count * absorbed_charge_unit);
        }
    }
}
