/*
 * Builds the figures in an object's description. describe_numbers gives what belongs to fighting
 * and protection, along with the state of a chest, and holds back bonuses that the viewer does not
 * know. describe_charges gives charges, the pval, fuel and recharging. It does not look at
 * view.known, so whether those figures may be shown is for its caller to settle.
 */
#include <algorithm>

#include "core/format.h"
#include "game/command/chests.h"
#include "magic/power/sniper.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "object/describe/description_parts.h"
#include "object/knowledge.h"
#include "object/launcher.h"
#include "object/smith/added_essence.h"

namespace {

// The sign of pval carries the state: positive is locked, 0 is empty, and negative is opened up,
// with the former trap number kept as its absolute value. That is how a disarmed chest is told
// from one that never had a trap.
const char* chest_state(const object_record& chest) {
    if (chest.pval == 0) return "(空)";
    if (chest.pval < 0) return chest_traps(-chest.pval).none() ? "(非施錠)" : "(解除済)";

    using enum ChestTrap;
    const Flags<ChestTrap> traps = chest_traps(chest.pval);
    if (traps.none()) return "(施錠)";
    // The whole set of traps is compared, not single members. A chest with both poison_gas and
    // alarm therefore matches none of these lines and ends as a multiple trap.
    if (is_one_of(traps, strength_needle, constitution_needle)) return "(毒針)";
    if (is_one_of(traps, poison_gas, paralysis_gas)) return "(ガス・トラップ)";
    if (traps == explosion) return "(爆発装置)";
    if (is_one_of(traps, summoning, elemental_guardians, bird_storm, horror_summons)) return "(召喚のルーン)";
    if (traps == runes_of_evil) return "(邪悪なルーン)";
    if (traps == alarm) return "(警報装置)";
    return "(マルチ・トラップ)";
}

std::string size_text(const object_record& object) {
    return object.size == 0 ? " <-->" : format_text(" <%d,%+d>", object.size, object.size_extra);
}

std::string dice_text(const ObjectView& view) {
    const object_record& object = view.object;
    if (object.tval == Tval::launcher) {
        // xtra_might raises the multiplier by one, so a launcher of 3 is shown as " (x4)".
        return format_text(" (x%d)",
                           launcher_multiplier(object.sval) + (view.flags.has(ObjectFlag::xtra_might) ? 1 : 0));
    }
    return is_weapon_or_ammo_tval(object.tval) ? format_text(" (%dd%d)", object.dd, object.ds) : "";
}

// Decides between the pair "(+0,+5)" and the lone "(+5)". bonus_text relies on it answering true
// whenever both bonuses are nonzero.
bool shows_both_bonuses(const ObjectView& view) {
    const object_record& object = view.object;
    if (is_weapon_or_ammo_tval(object.tval) || view.flags.has(ObjectFlag::show_mods)) return true;
    if (has_added_essence(object) && object.xtra3 == added_essence::slaying_gloves) return true;
    if (object.tohit != 0 && object.todam != 0) return true;

    // A lone number on a ring of another kind would not tell which bonus it is.
    const bool kind_has_bonus = view.kind.to_h != 0 || view.kind.to_d != 0;
    return object.tval == Tval::ring && !kind_has_bonus && (object.tohit != 0 || object.todam != 0);
}

std::string bonus_text(const ObjectView& view) {
    const object_record& object = view.object;
    if (shows_both_bonuses(view)) return format_text(" (%+d,%+d)", object.tohit, object.todam);
    // At most one of the two is nonzero here, so picking one loses nothing.
    const int lone_bonus = object.tohit != 0 ? object.tohit : object.todam;
    return lone_bonus != 0 ? format_text(" (%+d)", lone_bonus) : "";
}

/// The average damage of a shot and of a turn, for ammunition that suits the viewer's launcher.
std::string shot_damage_text(const ObjectView& view) {
    const creature_record& shooter = view.viewer;
    const object_record& launcher = shooter.inventory[slot::launcher];
    const object_record& ammo = view.object;
    if (!launcher.exists() || launcher_ammo_tval(launcher.sval) != ammo.tval) return "";

    // The average roll is counted in tenths to keep the half points: 3d4 gives 3 * 5 * 10 / 2 =
    // 75, which means 7.5.
    int tenths = ammo.dd * (ammo.ds + 1) * 10 / 2;
    // Bonuses the viewer has not learned are left out, so that the figure does not give them away.
    if (is_object_known(launcher)) tenths += 10 * launcher.todam;
    if (view.known) tenths += 10 * ammo.todam;

    const int multiplier = launcher_multiplier(launcher.sval) + (shooter.extra_might ? 1 : 0);
    // Dividing by 1000 takes out both the percent and the tenths: 100 * 3 * 75 / 1000 gives 22,
    // with the fraction dropped.
    int per_shot = shooting_strength_percent(shooter) * multiplier * tenths / 1000;
    if (shooter.concentration != 0) per_shot = concentration_shot_damage(shooter, per_shot);
    // Large negative damage bonuses could take the result below zero, so it is clamped before the
    // figure for a turn is worked out.
    per_shot = std::max(per_shot, 0);

    // Widened before multiplying, so the product is not limited to the range of int.
    const std::int64_t per_turn = std::int64_t{per_shot} * shooter.shots * 100 / launcher_shot_energy(launcher.sval);
    return format_text(" (%d/%d)", per_shot, per_turn);
}

/// The same two figures for the spikes that a ninja throws.
std::string spike_damage_text(const creature_record& ninja) {
    // The level must stay below 100, since 100 - level is a divisor. At level 50 without
    // mighty_throw a throw does 5500 / 55 + 1 = 101, and the text is " (101/202)".
    const int level = ninja.level;
    const int per_throw = ((level + 30) * (level + 30) - 900) / 55 + (ninja.mighty_throw ? 4 : 1);
    return format_text(" (%d/%d)", per_throw, per_throw * 100 / (100 - level));
}

// The base armour is shown even on an unknown object, and as 0 on a piece of armour that has none.
// The bonus waits until the object is known.
std::string armour_text(const ObjectView& view) {
    const object_record& object = view.object;
    if (is_armour_tval(object.tval) || object.ac != 0) {
        return view.known ? format_text(" [%d,%+d]", object.ac, object.toac) : format_text(" [%d]", object.ac);
    }
    return view.known && object.toac != 0 ? format_text(" [%+d]", object.toac) : "";
}

std::string charge_count_text(const object_record& device) {
    // Three staffs with a pval of 5 read " (3x 5回分)". A stack of wands shows its pval alone.
    if (device.tval == Tval::staff && device.number > 1)
        return format_text(" (%dx %d回分)", device.number, device.pval);
    return format_text(" (%d回分)", device.pval);
}

std::string recharge_text(const ObjectView& view) {
    const object_record& object = view.object;
    if (object.tval != Tval::rod || object.number <= 1) return "(充填中)";

    // At least 1, because it is used as a divisor and the kind's pval may be 0.
    const int charging_time = std::max<int>(view.kind.pval, 1);
    // A stack of rods shares one timeout, so the number still charging is the timeout divided by
    // the time for one, rounded up. With 25 turns left and 10 for each rod, 34 / 10 gives 3. The
    // count is then capped at the size of the stack.
    const int charging = (object.timeout + charging_time - 1) / charging_time;
    return format_text(" (%d本 充填中)", std::min<int>(object.number, charging));
}

// One pval may serve several abilities, but only the first match is named: speed hides stealth,
// for example. An empty label leaves the bare number.
const char* pval_label(const ObjectFlags& flags) {
    if (flags.has(ObjectFlag::hide_type)) return "";
    if (flags.has(ObjectFlag::speed)) return "加速";
    if (flags.has(ObjectFlag::blows)) return "攻撃";
    if (flags.has(ObjectFlag::stealth)) return "隠密";
    if (flags.has(ObjectFlag::search)) return "探索";
    return flags.has(ObjectFlag::infra) ? "赤外線視力" : "";
}

std::string fuel_text(const object_record& light) {
    return format_text("(%dターンの寿命)", light.xtra4 * (light.name2 == ego_id::light_long_lasting ? 2 : 1));
}

} // namespace

std::string describe_numbers(const ObjectView& view) {
    const object_record& object = view.object;
    std::string text;
    if (object.tval == Tval::chest && view.known) text += chest_state(object);
    text += size_text(object);
    text += dice_text(view);
    if (view.known) text += bonus_text(view);
    text += shot_damage_text(view);
    if (object.tval == Tval::spike && view.viewer.class_index == Class::ninja) text += spike_damage_text(view.viewer);
    return text + armour_text(view);
}

std::string describe_charges(const ObjectView& view) {
    const object_record& object = view.object;
    std::string text;
    if (is_one_of(object.tval, Tval::staff, Tval::wand)) text += charge_count_text(object);
    // A pval of 3 with the speed flag reads " (+3加速)".
    if (view.flags.has_any(pval_flags)) text += format_text(" (%+d%s)", object.pval, pval_label(view.flags));
    if (object.tval == Tval::light && !view.kind.flags.has(ObjectFlag::no_limit_lite)) text += fuel_text(object);
    if (object.timeout != 0) text += recharge_text(view);
    return text;
}
