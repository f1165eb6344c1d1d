/*
 * Runs the use of one staff, wand or rod from the first refusal to the spent charge. A floor stack
 * or a cancelled direction ends the step before command_energy is set; stopped time, the failure
 * roll and a lack of charge are checked after it. Kind and level are copied into UsedKind before
 * the effect, because the effect may change or remove the item, and item_still_holds is asked
 * before a charge is taken or a timeout added.
 */
#include "magic/device/device_steps.h"

#include "core/message.h"
#include "core/sound_request.h"
#include "magic/device/device_powers.h"
#include "magic/device/item_use.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"

namespace {

creature_record& player = player_creature;

/// A device on the floor is used one at a time.
bool refuse_floor_stack(ItemRef item, const char* message) {
    if (!item.is_on_floor() || item->number <= 1) return false;
    show_message(message);
    return true;
}

/// The steps of a staff or a wand up to its effect; false when it does not work this turn.
struct ChargedDevice {
    const char* failure;
    const char* empty;
};

// An empty device is found out only after a successful roll; a failed one gives the failure text
// and tells nothing about the charges in pval.
bool charged_device_works(ItemRef item, int level, const ChargedDevice& texts) {
    const StaffOrWandChance chance = staff_or_wand_chance(player, level);
    if (player_time_stop) {
        refuse_in_stopped_time();
        return false;
    }
    if (staff_or_wand_fails(player, chance)) {
        report_device_failure(texts.failure);
        return false;
    }
    if (item->pval > 0) return true;
    report_device_refusal(texts.empty);
    mark_device_empty(item);
    return false;
}

// A stack shares one timeout, to which each zap adds the kind's pval. With 3 rods of pval 10 the
// limit is 20: at 20 one rod is ready, and zapping it makes 30, which is refused until the timeout
// is back at 20.
bool rod_is_charging(const object_record& rod) {
    if (rod.number == 1 && rod.timeout != 0) {
        report_device_refusal("このロッドはまだ魔力を充填している最中だ。");
        return true;
    }
    if (rod.number > 1 && rod.timeout > (rod.number - 1) * k_info[rod.kind].pval) {
        report_device_refusal("そのロッドはまだ充填中です。");
        return true;
    }
    return false;
}

/// Rods of these kinds are zapped without a direction, once the player knows them.
bool rod_needs_direction(const object_record& rod) {
    // An unknown rod asks for a direction whatever its kind, so the prompt does not give the kind
    // away.
    if (!k_info[rod.kind].aware) return true;
    return rod.sval >= sval::rod::teleport_other && rod.sval != sval::rod::havoc && rod.sval != sval::rod::aggravate;
}

} // namespace

void mark_device_empty(ItemRef item) {
    item->ident.set(Ident::empty);
    player.notice_word.set(Notice::combine | Notice::reorder);
    window_word.set(Window::inventory);
}

void use_staff_step(ItemRef item) {
    if (refuse_floor_stack(item, "まずは杖を拾わなければ。")) return;
    command_energy = normal_action_energy;
    const UsedKind used{item->kind, damped_device_level(k_info[item->kind].level)};
    if (!charged_device_works(item, used.level, {"杖をうまく使えなかった。", "この杖にはもう魔力が残っていない。"})) {
        return;
    }
    request_sound_effect(Sound::zap);
    bool use_charge = true;
    const bool noticed = apply_staff_power(item->sval, use_charge, false, k_info[used.kind].aware);
    learn_kind_by_use(player, used, noticed);
    if (use_charge && item_still_holds(item, used.kind)) take_device_charge(item);
}

void use_wand_step(ItemRef item) {
    if (refuse_floor_stack(item, "まずは魔法棒を拾わなければ。")) return;
    const ObjectKind& kind = k_info[item->kind];
    // Only a known wand of healing or haste asks with this set; an unknown one asks like the other
    // wands and so stays unrecognised.
    const bool at_pets =
        kind.aware && (item->sval == sval::wand::heal_monster || item->sval == sval::wand::haste_monster);
    const auto direction = ask_device_direction(player, at_pets);
    if (!direction) return;
    command_energy = normal_action_energy;
    const UsedKind used{item->kind, damped_device_level(kind.level)};
    if (!charged_device_works(item, used.level,
                              {"魔法棒をうまく使えなかった。", "この魔法棒にはもう魔力が残っていない。"})) {
        return;
    }
    request_sound_effect(Sound::zap);
    const bool noticed = apply_wand_power(item->sval, *direction, false);
    learn_kind_by_use(player, used, noticed);
    if (item_still_holds(item, used.kind)) take_device_charge(item);
}

void use_rod_step(ItemRef item) {
    if (refuse_floor_stack(item, "まずはロッドを拾わなければ。")) return;
    int direction = 0;
    if (rod_needs_direction(*item)) {
        const auto asked = ask_device_direction(player, false);
        if (!asked) return;
        direction = *asked;
    }
    command_energy = normal_action_energy;
    // Unlike staffs and wands, a rod is rolled against the full level of its kind, without
    // damped_device_level.
    const UsedKind used{item->kind, k_info[item->kind].level};
    if (player_time_stop) return refuse_in_stopped_time();
    if (rod_or_activation_fails(player, used.level)) return report_device_failure("うまくロッドを使えなかった。");
    if (rod_is_charging(*item)) return;

    request_sound_effect(Sound::zap);
    bool use_charge = true;
    bool noticed = false;
    // Subtypes above aggravate have no effect here and count as unnoticed, but the timeout still
    // grows.
    if (item->sval <= sval::rod::aggravate) noticed = apply_rod_power(item->sval, direction, use_charge, player);
    if (use_charge && item_still_holds(item, used.kind)) item->timeout += k_info[used.kind].pval;
    learn_kind_by_use(player, used, noticed);
}
