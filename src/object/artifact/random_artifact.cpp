/*
 * Builds a random artifact on top of an existing object. create_artifact draws the number of
 * powers, adds them, rolls `pval` and the bonuses, takes the object's value, then either curses it
 * or perhaps gives it an activation, and names it near the end. The order matters, since later
 * steps read the flags, `pval` and bonuses that earlier ones wrote.
 * give_random_power_artifact_flags stands apart and only rerolls flags, starting from those of one
 * fixed artifact.
 */
#include "object/artifact/random_artifact.h"

#include <array>

#include "core/enum_array.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/string_pool.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/artifact/activation_choice.h"
#include "object/artifact/artifact_powers.h"
#include "object/artifact/random_ability.h"
#include "object/describe/object_details.h"
#include "object/describe/random_name.h"
#include "object/knowledge.h"
#include "object/value.h"

namespace {

using enum ObjectFlag;

constexpr int max_artifact_name_length = 79;

// The order must match the file lists in choose_random_artifact_name, which are indexed by tier.
enum class NameTier { cursed, low, medium, high };

/// Grows the first count of powers, drawn before anything else of the artifact.
int grow_power_count(int powers, bool is_cursed) {
    while (one_in(powers) || one_in(7) || one_in(10)) ++powers;
    // A cursed artifact leaves before the doubling roll: 5 powers become 2.
    if (is_cursed) return powers / 2;
    return one_in(12) ? 2 * powers : powers;
}

void boost_dice(object_record& object, bool is_cursed) {
    if (is_cursed && !one_in(13)) return;
    if (one_in(13)) {
        // one_in adds 0 or 1 here, so a boost may change nothing: a 2d5 weapon gains a side one
        // time in nine on this branch, or a die one time in three on the other.
        object.ds += one_in(object.ds + 4);
    } else {
        object.dd += one_in(object.dd + 1);
    }
}

/// True when one of the powers takes its strength from `pval`.
bool add_powers(object_record& object, int powers, ArtifactTheme theme, bool is_cursed) {
    const bool is_weapon = is_weapon_or_ammo_tval(object.tval);
    const bool has_dice = is_weapon && object.tval != Tval::launcher;
    bool uses_pval = false;
    for (; powers > 0; --powers) {
        // Objects that are not weapons draw 0 to 4 and so never reach the slays at 5 and 6.
        const int draw = random_below(is_weapon ? 7 : 5);
        if (draw < 2) {
            add_artifact_stat_power(object, theme);
            uses_pval = true;
        } else if (draw < 4) {
            // Launchers count as weapons but are kept from the dice boost, so they get the
            // resistance.
            has_dice&& one_in(2) ? boost_dice(object, is_cursed) : add_artifact_resistance(object, theme);
        } else if (draw < 5) {
            add_artifact_misc_power(object, theme);
        } else {
            add_artifact_slay(object, theme);
        }
    }
    return uses_pval;
}

/// A rolled bonus above this is cut back to it, but for one time in twelve.
constexpr int usual_pval_cap = 4;

// Without extra blows, a `pval` of 0 ends at 2 or more: 0 is below any roll of the die, and at 1
// one_in(1) always succeeds. The comparison also comes first so that one_in is not asked about 0.
void roll_pval(object_record& object) {
    if (object.extra_flags.has(blows)) {
        object.pval = roll_die(2) + object.is(Tval::sword, sval::sword::falcon_sword);
        return;
    }
    while (object.pval < roll_die(5) || one_in(object.pval)) ++object.pval;
    if (object.pval > usual_pval_cap && !one_in(12)) object.pval = usual_pval_cap;
}

void raise_bonuses(object_record& object) {
    // The roll is limited by the room left below 20: a bonus of 5 ends between 6 and 20.
    const auto raise = [](std::int16_t& bonus) { bonus += roll_die(20 - bonus); };
    if (is_armour_tval(object.tval)) {
        raise(object.toac);
    } else if (is_weapon_or_ammo_tval(object.tval)) {
        raise(object.tohit);
        raise(object.todam);
        if (object.extra_flags.has(wis) && object.pval > 0) object.extra_flags.set(blessed);
    }
}

void curse_random_artifact(object_record& object, const creature_record& creature) {
    for (std::int16_t* value : {&object.pval, &object.toac, &object.tohit, &object.todam}) {
        // Only gains are turned round, and made worse: 8 with a roll of 3 becomes -11. Zero and
        // negative values stay.
        if (*value > 0) *value = -(*value + roll_die(4));
    }
    object.cursed |= CURSED | HEAVY_CURSE;
    if (one_in(4)) object.cursed |= DIVINE_CURSE;

    ObjectFlags& flags = object.extra_flags;
    flags.clear(blessed);
    if (one_in(3)) flags.set(foul_curse);
    if (one_in(2)) flags.set(aggravate);
    if (one_in(3)) flags.set(drain_exp);
    // The branches exclude each other: teleport comes half the time, no_tele one time in six.
    if (one_in(2)) {
        flags.set(teleport);
    } else if (one_in(3)) {
        flags.set(no_tele);
    }

    const bool needs_no_magic =
        is_one_of(creature.class_index, Class::warrior, Class::archer, Class::cavalry, Class::berserker, Class::smith);
    if (!needs_no_magic && one_in(3)) flags.set(no_magic);
}

/// Makes high combat bonuses rare on armour.
void temper_combat_bonuses(object_record& object) {
    // One step may take nothing from either bonus. Above a sum of 20 the cutting ends early only
    // if both rolls succeed, above 10 if either does; at 12 and 12 the early end has one chance in
    // 144.
    const auto lower = [&] {
        object.tohit -= random_below(3);
        object.todam -= random_below(3);
    };
    while (object.tohit + object.todam > 20 && !(one_in(object.todam) && one_in(object.tohit))) lower();
    while (object.tohit + object.todam > 10 && !(one_in(object.todam) || one_in(object.tohit))) lower();
}

/// The needle kills outright or not at all, so whatever adds damage is wasted on it.
void strip_damage_powers(object_record& object) {
    for (const ObjectFlag flag :
         {force_weapon, blows, slay_animal, slay_evil, slay_undead, slay_demon, slay_orc, slay_troll, slay_giant,
          slay_dragon, slay_human, kill_dragon, vorpal, brand_pois, brand_acid, brand_elec, brand_fire, brand_cold}) {
        object.extra_flags.clear(flag);
    }
    object.tohit = object.todam = 0;
}

NameTier name_tier(const object_record& object, int power_value) {
    const bool is_weapon = is_weapon_or_ammo_tval(object.tval);
    // Weapons need more for the same tier: 36000 is high for armour but medium for a weapon. The
    // cursed tier is not returned here, as the caller sets it.
    if (power_value >= (is_weapon ? 45000 : 35000)) return NameTier::high;
    return power_value >= (is_weapon ? 20000 : 15000) ? NameTier::medium : NameTier::low;
}

std::string choose_random_artifact_name(NameTier tier, bool is_armour, ArtifactTheme theme) {
    using NameFiles = EnumArray<NameTier, const char*, 4>;
    constexpr NameFiles armour_files = {"a_cursed_j.txt", "a_low_j.txt", "a_med_j.txt", "a_high_j.txt"};
    constexpr NameFiles other_files = {"w_cursed_j.txt", "w_low_j.txt", "w_med_j.txt", "w_high_j.txt"};

    const int roll = roll_die(100);
    // Rolls 1 to 10 give a scroll title, 11 to 20 a quoted name and the other 80 a line from the
    // tier's file, with the quoted name as fallback when no line is found.
    if (roll <= 10) return format_text("『%s』", random_scroll_title());
    if (roll > 20) {
        const auto line = random_line_from_file((is_armour ? armour_files : other_files)[tier], index_of(theme));
        if (line) return *line;
    }
    return quoted_random_artifact_name();
}

std::string show_and_ask_for_name(object_record& object) {
    // The object is made fully known first, so that the player sees its details before naming it.
    make_kind_aware(object);
    mark_identified(object);
    object.ident.set(Ident::fully_known);
    show_object_details(object);

    std::string name =
        ask_for_text("このアーティファクトを何と名付けますか？", "", max_artifact_name_length).value_or("");
    if (name.empty()) name = one_in(2) ? build_two_part_artifact_name() : random_scroll_title();
    return format_text("《%s》", name);
}

void report_theme(ArtifactTheme theme) {
    if (theme == ArtifactTheme::none) return show_message("アーティファクトに運の偏りなし。");
    show_message_formatted("運の偏ったアーティファクト: %d。", theme);
}

} // namespace

bool create_artifact(creature_record& creature, object_record& object, bool requested) {
    const int first_power_count = 2 + random_below(5);
    object.name1 = 0;
    object.name2 = 0;
    object.extra_flags |= k_info[object.kind].flags;

    const bool is_armour = is_armour_tval(object.tval);
    const ArtifactTheme theme = requested && one_in(4) ? roll_class_theme(creature) : ArtifactTheme::none;
    const bool is_cursed_jewel = is_one_of(object.tval, Tval::amulet, Tval::ring) && object.is_cursed();
    // A requested artifact is cursed only if it is a ring or amulet that was cursed already.
    const bool is_cursed = (!requested && one_in(13)) || is_cursed_jewel;

    const int powers = grow_power_count(first_power_count, is_cursed);
    // add_powers stands first so that it runs in every case. An object that already had a `pval`
    // gets it rolled too.
    if (add_powers(object, powers, theme, is_cursed) || object.pval != 0) roll_pval(object);
    raise_bonuses(object);
    object.extra_flags |= ignore_element_flags;

    // Taken before curses, tempering and stripping, so a poison needle's name tier still counts
    // the damage powers it is about to lose.
    const int power_value = object_flag_value(object.pval, object);
    if (cheat_peek) show_message_formatted("%ld", power_value);

    if (is_cursed) {
        curse_random_artifact(object, creature);
    } else if (one_in(is_armour ? 6 : 3)) {
        choose_artifact_activation(theme, object);
    }
    if (is_armour) temper_combat_bonuses(object);
    if (object.tval == Tval::gloves && is_one_of(theme, ArtifactTheme::mage, ArtifactTheme::intelligence)) {
        object.extra_flags.set(free_act);
    }
    if (object.is(Tval::sword, sval::sword::poison_needle)) strip_damage_powers(object);

    const NameTier tier = is_cursed ? NameTier::cursed : name_tier(object, power_value);
    const std::string name =
        requested ? show_and_ask_for_name(object) : choose_random_artifact_name(tier, is_armour, theme);
    if (cheat_xtra) report_theme(theme);
    object.art_name = add_shared_string(name);
    window_word |= Window::inventory | Window::equipment;
    return true;
}

void give_random_power_artifact_flags(object_record& object) {
    constexpr std::array weapon_powers = {
        chaotic,     vampiric,    slay_animal, slay_evil,  slay_undead, slay_demon, slay_orc,   slay_troll, slay_giant,
        slay_dragon, kill_dragon, vorpal,      impact,     brand_pois,  brand_acid, brand_elec, brand_fire, brand_cold,
        slay_human,  kill_animal, kill_undead, kill_demon, kill_orc,    kill_troll, kill_giant, kill_human};
    constexpr std::array pval_powers = {str, int_, wis, dex, con, chr, stealth, search, infra, tunnel, speed};

    ObjectFlags& flags = object.extra_flags;
    // `flags` refers to the object's own set, so this wipes earlier rolls before new ones are
    // added. Draws can repeat, so fewer flags than draws may be gained.
    flags = a_info[artifact_id::fickle_scythe].flags;
    for (int count = roll_dice(2, 2); count > 0; --count) flags.set(random_choice(weapon_powers));
    for (int count = roll_die(2); count > 0; --count) {
        random_below(3) < 2 ? add_random_high_resist(object) : add_random_base_resist(object);
    }
    for (int count = 2; count > 0; --count) flags.set(random_choice(pval_powers));
}
