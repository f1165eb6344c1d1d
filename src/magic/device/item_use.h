#pragma once

#include <optional>
#include <string_view>

#include "model/item_ref.h"

struct creature_record;

// The steps that every use of an item shares: the commands, the food, potions and scrolls, the devices and the
// activations.

/// Drops the samurai forms that no item use is allowed in.
void leave_forms_for_item_use(creature_record& creature);

/// Ends a Bard's song and every hex chant.
void stop_song_and_all_chants(creature_record& creature);

/// A staff or wand counts a level above 50 as half a level.
int damped_device_level(int level);

/// The device skill against a staff or wand, after the draw that now and then raises a chance below 3 to 3.
struct StaffOrWandChance {
    int value = 0;
};

/// Figures the chance for a staff or wand of that level; the rescue of a low chance is drawn here.
StaffOrWandChance staff_or_wand_chance(const creature_record& creature, int level);

/// The roll of the device skill at that chance: true when the use fails.
bool staff_or_wand_fails(const creature_record& creature, StaffOrWandChance chance);

/// The whole roll for a staff or wand of that level, the chance and then the roll: true when the use fails.
bool staff_or_wand_fails(const creature_record& creature, int level);

/// The roll for a rod or an activation of that level: true when the use fails.
bool rod_or_activation_fails(const creature_record& creature, int level);

/// A device that did not work: the message, keys typed ahead thrown away, the failure sound.
void report_device_failure(std::string_view message);

/// A device that cannot be used now: the message and keys typed ahead thrown away, without a sound.
void report_device_refusal(std::string_view message);

/// Tells the player that time stands still for devices.
void refuse_in_stopped_time();

/// The kind of an item, taken before its effect: the effect may destroy the item itself.
struct UsedKind {
    int kind = 0;
    int level = 0; ///< For the first-use experience.
};

/// Marks the kind tried; when the use was noticed, an unaware kind becomes aware and the first use earns
/// (level + creature level / 2) / creature level experience.
void learn_kind_by_use(creature_record& creature, UsedKind used, bool noticed);

/// Whether the item still holds an object of that kind, so that it may be charged or used up.
bool item_still_holds(ItemRef item, int kind);

/// Asks for a direction. Pets count as targets while it is asked when `at_pets` is set.
std::optional<int> ask_device_direction(creature_record& creature, bool at_pets);

/// After a charge was taken from a staff in a pack stack of several, the used staff goes to a slot of its own and
/// the others keep their charges. Gives where the used staff is.
ItemRef split_used_staff(ItemRef item);

/// Takes one charge; a used staff is split off its stack. Tells the charges left.
void take_device_charge(ItemRef item);
