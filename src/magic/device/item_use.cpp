/*
 * Holds the steps that the different ways of using an item have in common: interrupting songs and
 * chants, rolling against device skill, reporting failure, learning a kind and taking charges.
 * Callers run them around their own effect, usually rolling first, then acting, then learning or
 * charging. Because an effect may destroy the item, learning works from a saved kind and
 * item_still_holds tells whether the item may still be touched.
 */
#include "magic/device/item_use.h"

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "creature/action.h"
#include "creature/experience.h"
#include "game/target/direction_prompt.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/sound.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/pack.h"

void leave_forms_for_item_use(creature_record& creature) {
    end_action_in_form(creature, DefenceBit::form_demon | DefenceBit::form_empty_mind);
}

void stop_song_and_all_chants(creature_record& creature) {
    // Ending a song is tried only for a Bard with one in play, and ending chants only when the
    // chant word is not zero.
    if (creature.class_index == Class::bard && creature.song_in_play() != Song::none) end_song(creature);
    if (creature.chant_word() != 0) stop_all_chants(creature);
}

int damped_device_level(int level) {
    // Only the part above 50 is halved, rounding down: level 70 counts as 60, and level 51 still
    // counts as 50.
    return level > 50 ? 50 + (level - 50) / 2 : level;
}

namespace {

int device_chance(const creature_record& creature) {
    return creature.timed_confused != 0 ? creature.skill_device / 2 : creature.skill_device;
}

// The larger of chance and fail sets the range, and the smaller is pushed down by twice their
// distance. Chance 30 at level 20 gives fail 25, then 75 - 60 = 15, so 15 of 60 draws fail. Chance
// 20 at level 25 gives fail 30 and chance 0, raised to 3, so 57 of 60 fail. The floor of 3 keeps
// either outcome possible.
bool rod_or_activation_roll_fails(const creature_record& creature, int level) {
    int chance = device_chance(creature);
    int fail = level + 5;
    if (chance > fail) {
        fail = 3 * fail - 2 * chance;
    } else {
        chance = 3 * chance - 2 * fail;
    }
    fail = std::max(fail, 3);
    chance = std::max(chance, 3);
    if (chance > fail) return random_below(2 * chance) < fail;
    return random_below(2 * fail) >= chance;
}

} // namespace

StaffOrWandChance staff_or_wand_chance(const creature_record& creature, int level) {
    int chance = device_chance(creature) - level;
    // The worse the chance, the rarer the rescue: a chance of 2 is raised one time in 2, a chance
    // of -6 one time in 10. The test for below 3 also keeps the argument of one_in at 2 or more.
    if (chance < 3 && one_in(4 - chance)) chance = 3;
    return {chance};
}

// A Berserker always fails, but only after the roll, so that the roll's draws are taken as for anyone.
bool staff_or_wand_fails(const creature_record& creature, StaffOrWandChance chance) {
    // A chance below 3 fails without a draw. Otherwise 1 and 2 fail, so a chance of 20 fails one
    // time in 10 and a chance of 3 two times in 3.
    const bool roll_fails = chance.value < 3 || random_between(1, chance.value) < 3;
    return roll_fails || creature.class_index == Class::berserker;
}

bool staff_or_wand_fails(const creature_record& creature, int level) {
    return staff_or_wand_fails(creature, staff_or_wand_chance(creature, level));
}

bool rod_or_activation_fails(const creature_record& creature, int level) {
    const bool roll_fails = rod_or_activation_roll_fails(creature, level);
    return roll_fails || creature.class_index == Class::berserker;
}

void report_device_refusal(std::string_view message) {
    // Keys are only marked for discarding, and only when the flush_failure option is on.
    if (flush_failure) discard_keys_pending = true;
    show_message(message);
}

void report_device_failure(std::string_view message) {
    report_device_refusal(message);
    request_sound_effect(Sound::fail);
}

void refuse_in_stopped_time() {
    report_device_failure("止まった時の中ではうまく働かないようだ。");
}

void learn_kind_by_use(creature_record& creature, UsedKind used, bool noticed) {
    creature.notice_word.set(Notice::combine | Notice::reorder);
    // The knowledge functions take an object, so a bare one is built from the saved kind; the used
    // item may already be gone.
    object_record sample{};
    sample.kind = static_cast<std::int16_t>(used.kind);
    sample.tval = k_info[used.kind].tval;
    mark_kind_tried(sample);
    if (noticed && !is_kind_aware(sample)) {
        make_kind_aware(sample);
        // The floor of 1 prevents a division by zero. A level 20 kind first noticed at creature
        // level 10 earns (20 + 5) / 10 = 2.
        const int level = std::max<int>(creature.level, 1);
        gain_experience(creature, (used.level + creature.level / 2) / level);
    }
    window_word.set(Window::inventory | Window::equipment | Window::character);
}

bool item_still_holds(ItemRef item, int kind) {
    return item->exists() && item->kind == kind;
}

std::optional<int> ask_device_direction(creature_record& creature, bool at_pets) {
    // The setting holds until the function returns and is then put back. If pets already counted
    // as targets, a false at_pets does not turn that off.
    const ScopedValue pets(target_pet, at_pets || target_pet);
    return ask_aim_direction(creature);
}

ItemRef split_used_staff(ItemRef item) {
    // Nothing is split for other devices, staffs outside the pack or a single staff; the same
    // reference comes back.
    if (item->tval != Tval::staff || !item.is_in_pack() || item->number <= 1) return item;
    creature_record& owner = item.owner();
    const object_record used = item->with_number(1);
    // Expects the charge to be gone already, since it gives one back to the rest. Three staffs at
    // 7 charges are lowered to 6 by take_device_charge; the used one is copied with 6 and the
    // other two return to 7.
    item->pval = static_cast<std::int16_t>(item->pval + 1);
    item->number = static_cast<std::uint8_t>(item->number - 1);
    owner.carried_weight -= used.wgt;
    const int slot = carry_into_pack(owner, used);
    show_message("杖をまとめなおした。");
    // If no slot is reported for the used staff, the reference to the remaining stack is returned.
    return slot == slot::none ? item : ItemRef::in_inventory(owner, slot);
}

void take_device_charge(ItemRef item) {
    // The charge must go before the split, which counts on it, and the charges are then described
    // at the place the used staff ended up.
    item->pval = static_cast<std::int16_t>(item->pval - 1);
    describe_item_charges(split_used_staff(item));
}
