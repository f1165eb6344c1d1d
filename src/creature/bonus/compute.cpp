/*
 * Rebuilds a creature's derived values at each call. compute_creature_bonuses notes the old
 * values, resets them, and lets a chain of steps add to the creature and to a shared BonusRun,
 * which holds running sums such as speed and choices such as the main hand. The stat bonuses must
 * be complete before the stat indices are set, because the combat tables are read through those
 * indices. Finally the new values are compared with the old, so that redrawing and other work are
 * requested just for real changes.
 */
#include <algorithm>

#include "creature/attributes.h"
#include "creature/body.h"
#include "creature/bonus/abilities.h"
#include "creature/bonus/steps.h"
#include "creature/bonuses.h"
#include "creature/stat_tables.h"
#include "creature/stats.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"
#include "model/class_magic.h"
#include "model/game_run.h"

namespace {

/// The values whose change calls for other work.
struct Noticeable {
    // Copies the values, so an instance made before the reset still holds the old ones.
    explicit Noticeable(const creature_record& creature)
        : senses(creature.senses_kinds), telepathy(creature.telepathy), see_invisible(creature.see_invisible),
          mighty_throw(creature.mighty_throw), armour_class(creature.armour_class_shown),
          armour_bonus(creature.armour_bonus_shown) {}

    std::array<bool, sense_count> senses;
    bool telepathy;
    bool see_invisible;
    bool mighty_throw;
    int armour_class;
    int armour_bonus;
};

void request_follow_ups(creature_record& creature, const Noticeable& before) {
    const Noticeable now(creature);
    if (now.mighty_throw != before.mighty_throw) window_word |= Window::inventory;
    if (now.telepathy != before.telepathy || now.senses != before.senses || now.see_invisible != before.see_invisible) {
        creature.update_word |= Update::monsters;
    }
    if (now.armour_class != before.armour_class || now.armour_bonus != before.armour_bonus) {
        redraw_word |= Redraw::armour;
        window_word |= Window::character;
    }
}

void reset_derived_values(creature_record& creature) {
    clear_abilities(creature);
    creature.stat_bonus = {};
    // The limit restarts from the cap, so changes made to it by an earlier run do not pile up.
    creature.stat_limit = creature.stat_cap;
    creature.casting_penalty = 0;
    creature.armour_class = creature.armour_class_shown = creature.armour_bonus = creature.armour_bonus_shown = 0;

    creature.two_handed_grip = creature.reins_busy = false;
    creature.hand_fights = creature.impact_blows = {};
    creature.hand_to_hit = creature.hand_to_hit_shown = creature.hand_to_dam = creature.hand_to_dam_shown = {};
    creature.blow_dice_bonus = creature.blow_sides_bonus = {};
    creature.missile_to_hit = creature.missile_to_hit_shown = creature.melee_to_hit = creature.melee_to_dam = 0;
    creature.blows.fill(1);
    creature.attack_percent.fill(100);
    // One shot, since shots are counted in hundredths.
    creature.shots = 100;
    creature.ammo_kind = Tval::none;
}

void set_body(BonusRun& run) {
    creature_record& creature = run.creature;
    const bool humanoid = creature_has_trait(Trait::has_hands_and_head, creature);
    creature.hand_count = humanoid ? 2 : 0;
    creature.head_count = humanoid ? 1 : 0;
    creature.tail_count = 0;
    // Size must be known before the armour check on the next line, whose limit grows with it.
    creature.body_size = integer_fourth_root(creature.height, creature.weight);
    creature.heavy_armour_now = is_armour_too_heavy_for_class(creature);

    const Species& species = species_info[creature.species];
    creature.armour_class = creature.armour_class_shown = species.ac;
    creature.species_flag_copy = species.blows;
    run.speed += species.speed_mod;
}

void set_stat_in_use(creature_record& creature, Stat stat) {
    // The peak starts from the undrained value and the other from the current one; both take the
    // same bonus.
    const int peak = step_stat_value(creature.stat_undrained[stat], creature.stat_bonus[stat]);
    int in_use = step_stat_value(creature.stat_current[stat], creature.stat_bonus[stat]);
    if (stat == Stat::charisma && creature_has_mutation(creature, Trait::mut_soothing_illusion)) {
        // A floor, not a bonus: at level 30 charisma counts as at least 68.
        in_use = std::max(in_use, 2 * creature.level + 8);
    }
    if (peak != creature.stat_in_use_peak[stat] || in_use != creature.stat_in_use[stat]) {
        creature.stat_in_use_peak[stat] = peak;
        creature.stat_in_use[stat] = in_use;
        redraw_word |= Redraw::stats;
        window_word |= Window::character;
    }

    // A negative index would fall outside the stat tables, so it becomes their first entry.
    const int index = std::max(stat_index_of(in_use), 0);
    // Hit points, mana and spells follow the index, not the raw value, so a change within the same
    // step asks for none of them.
    if (index == creature.stat_index[stat]) return;
    creature.stat_index[stat] = index;
    if (stat == Stat::constitution) creature.update_word |= Update::hit_points;
    if (is_one_of(stat, Stat::intelligence, Stat::wisdom, Stat::charisma) &&
        stat == m_info[class_row(creature.class_index)].spell_stat) {
        creature.update_word |= Update::mana | Update::spells;
    }
    window_word |= Window::character;
}

void gather_modifiers(BonusRun& run) {
    add_class_abilities(run);
    add_race_abilities(run);
    apply_race_level_stat_penalties(run.creature);
    add_protective_effects(run);
    add_personality(run);
    add_stat_modifiers(run);
    add_trait_columns(run);
    add_mutations(run);
    add_equipment(run);
    add_martial_postures(run);
    // The auras that come later, from hexes and stances, shed no light.
    run.creature.glows |= run.creature.fire_aura;
    add_hexes(run);
}

void compute_combat_values(BonusRun& run) {
    add_fighting_style(run);
    add_combat_stats(run);
    add_launcher(run);
    // Goes before add_martial_arts, whose blows for the first hand replace what is there.
    for (int hand = 0; hand < fighting_hand_count; ++hand) add_weapon(run, hand);
    if (run.creature.is_riding()) add_riding_penalties(run);
    add_martial_arts(run);
    for (int hand = 0; hand < fighting_hand_count; ++hand) add_weapon_proficiency(run, hand);
    add_two_handed_grip(run);
}

void cancel_armour(creature_record& creature) {
    // Class 60 with bonus 40 becomes bonus -60, a sum of zero; a bonus of -80 stays, so a penalty
    // is not softened.
    creature.armour_bonus = std::min<int>(creature.armour_bonus, -creature.armour_class);
    creature.armour_bonus_shown = std::min<int>(creature.armour_bonus_shown, -creature.armour_class_shown);
}

void count_immunities_as_resistances(creature_record& creature) {
    // An immune element counts as exactly one resistance, whatever was counted before.
    if (creature.immune_acid) creature.resist_counts[Resist::acid] = 1;
    if (creature.immune_elec) creature.resist_counts[Resist::elec] = 1;
    if (creature.immune_fire) creature.resist_counts[Resist::fire] = 1;
    if (creature.immune_cold) creature.resist_counts[Resist::cold] = 1;
}

} // namespace

void compute_creature_bonuses(creature_record& creature, bool is_player) {
    const Noticeable before(creature);
    BonusRun run(creature);

    reset_derived_values(creature);
    set_body(run);
    set_base_skills(run);
    add_divine_rank(run);
    // Equipment needs the grip and the main hand to share out its bonuses, so the hands are chosen
    // before gather_modifiers.
    choose_fighting_hands(run);
    gather_modifiers(run);
    for (const Stat stat : all_stats) set_stat_in_use(creature, stat);

    add_fighting_moods(run);
    add_timed_abilities(run);
    compute_combat_values(run);
    apply_load_and_mount(run);
    finish_speed(run);
    // Waits until the steps above have added their armour, or later additions would escape it.
    if (run.cancels_armour) cancel_armour(creature);
    finish_skills(run);
    // Comes after add_timed_abilities, so that a timed immunity is counted as well.
    count_immunities_as_resistances(creature);
    derive_alignment(creature);
    set_wall_walker(creature);

    request_follow_ups(creature, before);
    if (!quiet_update) report_equipment_changes(creature, is_player);
}
