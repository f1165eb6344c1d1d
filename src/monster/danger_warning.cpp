/*
 * Adds up what the hostile monsters within reach of a destination could do to the player there,
 * and asks whether to go on when that sum has grown enough to matter. Each monster counts with the
 * larger of its strongest single spell or breath and the sum of its melee blows. Spell estimates
 * pass through an int reference that is only ever raised, so the order in which spells are tried
 * does not matter. The level that warning_danger_level keeps between calls decides whether a
 * threat is news, and each call of warn_of_danger changes it. Traps are looked at only when no
 * question about monsters was asked.
 */
#include "monster/danger_warning.h"

#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/kinds.h"
#include "creature/resistance.h"
#include "creature/shapes.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"
#include "model/artifact_id.h"
#include "model/blow.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/melee/blow_table.h"
#include "monster/monster_list.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int warning_radius = 12;
// The difference between the good and evil axes must be greater than this to count, so exactly 10
// is still neutral.
constexpr int aligned = 10;
// One trap in this many goes unannounced.
constexpr int trap_warning_odds = 13;

// In wraith form the result is never less than 1.
int halved_in_wraith_form(const creature_record& player, int damage) {
    return player.timed_wraith_form != 0 ? std::max(damage / 2, 1) : damage;
}

// The save is all or nothing, without a roll. A monster of level 40 needs a saving throw of 40 / 2
// + 100 = 120 for the damage to drop to 0; at 119 all of it counts.
int by_saving_throw(const creature_record& player, const creature_record& monster, int damage) {
    const int rlev = std::max<int>(species_info[monster.species].level, 1);
    return std::max(saving_throw(player), 5) >= rlev / 2 + 100 ? 0 : damage;
}

// Weaknesses multiply one another before the resistance divides. With all three weaknesses, 100
// becomes 200, then 300, then 400, and the resistance leaves 133.
int cold_damage(const creature_record& player, int damage) {
    if (player.immune_cold || player.immune_all) return 0;
    if (creature_has_trait(Trait::weak_to_cold, player)) damage *= 2;
    if (creature_has_mutation(player, Trait::mut_weak_to_elements)) damage += damage / 2;
    if (player.defence_bits.has(DefenceBit::form_demon)) damage += damage / 3;
    if (player.resists(Resist::cold)) damage /= 3;
    return damage;
}

// Positive when good outweighs evil, negative the other way round.
int alignment_of(const creature_record& player) {
    return player.alignment_axes[Alignment::good] - player.alignment_axes[Alignment::evil];
}

bool holds_arrow_cutter(const creature_record& player) {
    return player.inventory[slot::first_hand].name1 == artifact_id::arrow_cutting_sword ||
           player.inventory[slot::second_hand].name1 == artifact_id::arrow_cutting_sword;
}

/// The damage of an effect after the player's defences, before wraith form.
int defended_damage(effect_type effect, int damage, const creature_record& monster, const creature_record& player) {
    const auto resists = [&player](Resist element) { return player.resists(element); };
    switch (effect) {
    case GF_ACID: return damage_after_resistance(Element::acid, player, damage);
    case GF_ELEC: return damage_after_resistance(Element::elec, player, damage);
    case GF_FIRE: return damage_after_resistance(Element::fire, player, damage);
    case GF_POIS: return player.immune_all ? 0 : resists(Resist::poison) ? damage / 3 : damage;
    case GF_COLD:
    case GF_ICE: return cold_damage(player, damage);
    // The sword stops arrows only while its holder can see.
    case GF_ARROW: return player.timed_blind == 0 && holds_arrow_cutter(player) ? 0 : damage;
    case GF_DARK: return resists(Resist::dark) ? damage / 2 : damage;
    case GF_SHARDS: return resists(Resist::shards) ? damage * 3 / 4 : damage;
    case GF_NETHER: return resists(Resist::nether) ? damage * 3 / 4 : damage;
    case GF_CHAOS: return resists(Resist::chaos) ? damage * 3 / 4 : damage;
    case GF_DISENCHANT: return resists(Resist::disenchantment) ? damage * 3 / 4 : damage;
    case GF_NEXUS: return resists(Resist::nexus) ? damage * 3 / 4 : damage;
    case GF_SOUND: return resists(Resist::sound) ? damage * 5 / 8 : damage;
    case GF_CONFUSION: return player.resists_confusion ? damage * 5 / 8 : damage;
    case GF_TIME: return resists(Resist::time) ? damage / 2 : damage;
    case GF_GRAVITY: return player.timed_levitation != 0 || player.can_fly ? damage * 2 / 3 : damage;
    case GF_ROCKET: return resists(Resist::shards) ? damage / 2 : damage;
    // The two protections against poison compound: 100 falls to 40 with one and to 16 with both.
    case GF_NUKE:
        if (resists(Resist::poison)) damage = damage * 2 / 5;
        if (player.opposes_poison()) damage = damage * 2 / 5;
        return damage;
    // A changed shape decides alone: a demonic one is immune, and any other takes full damage even
    // if the player's own race is undead. In the player's own shape, being both lifeless and
    // undead gives immunity.
    case GF_DEATH_RAY:
        if (player.shape_kind != Shape::none && shape_table[player.shape_kind].demonic) return 0;
        if (player.shape_kind == Shape::none && creature_has_trait(Trait::lifeless, player) &&
            is_undead_creature(player))
            return 0;
        return damage;
    case GF_HOLY_FIRE:
        if (alignment_of(player) > aligned) return damage / 2;
        return alignment_of(player) < -aligned ? damage * 2 : damage;
    // Good players take double, but evil ones get no reduction, unlike the halving that holy fire
    // grants to the good.
    case GF_HELL_FIRE: return alignment_of(player) > aligned ? damage * 2 : damage;
    case GF_MIND_BLAST:
    case GF_BRAIN_SMASH:
    case GF_CAUSE_1:
    case GF_CAUSE_2:
    case GF_CAUSE_3:
    case GF_HAND_DOOM: return by_saving_throw(player, monster, damage);
    case GF_CAUSE_4:
        // This one species ignores the saving throw.
        return monster.species == species_id::fist_master ? damage : by_saving_throw(player, monster, damage);
    // Effects without a case, such as the mana, force and plasma of the breath table, count in
    // full.
    default: return damage;
    }
}

// A breath is worth the monster's current hit points divided by the divisor, and no more than the
// cap. The cap applies before the player's defences.
struct BreathEstimate {
    Trait trait;
    int divisor;
    int cap;
    effect_type effect;
};

// With 4000 hit points a rocket would come to 4000 / 4 = 1000 and is cut to 800, while an acid
// breath gives 1333, below its cap of 1600.
constexpr BreathEstimate breath_estimates[] = {
    {Trait::fires_rocket, 4, 800, GF_ROCKET},
    {Trait::breathes_acid, 3, 1600, GF_ACID},
    {Trait::breathes_elec, 3, 1600, GF_ELEC},
    {Trait::breathes_fire, 3, 1600, GF_FIRE},
    {Trait::breathes_cold, 3, 1600, GF_COLD},
    {Trait::breathes_poison, 3, 800, GF_POIS},
    {Trait::breathes_nether, 6, 550, GF_NETHER},
    {Trait::breathes_light, 6, 400, GF_LITE},
    {Trait::breathes_darkness, 6, 400, GF_DARK},
    {Trait::breathes_confusion, 6, 450, GF_CONFUSION},
    {Trait::breathes_sound, 6, 450, GF_SOUND},
    {Trait::breathes_chaos, 6, 600, GF_CHAOS},
    {Trait::breathes_disenchantment, 6, 500, GF_DISENCHANT},
    {Trait::breathes_nexus, 3, 250, GF_NEXUS},
    {Trait::breathes_time, 3, 150, GF_TIME},
    {Trait::breathes_inertia, 6, 200, GF_INERTIA},
    {Trait::breathes_gravity, 3, 200, GF_GRAVITY},
    {Trait::breathes_shards, 6, 500, GF_SHARDS},
    {Trait::breathes_plasma, 6, 150, GF_PLASMA},
    {Trait::breathes_force, 6, 200, GF_FORCE},
    {Trait::breathes_mana, 3, 250, GF_MANA},
    {Trait::breathes_radiation, 3, 800, GF_NUKE},
    {Trait::breathes_disintegration, 6, 150, GF_DISINTEGRATE},
};

// Raises the danger to the strongest of the listed spells. The two storms and the chaos ball apply
// their defences here; the others leave that to estimate_spell_damage.
void estimate_spells(const creature_record& monster, const creature_record& player, int& danger) {
    const auto has = [&monster](Trait trait) { return creature_has_trait(trait, monster); };
    const int rlev = std::max<int>(species_info[monster.species].level, 1);
    const bool powerful = has(Trait::mighty_caster);
    const auto raise = [&danger](int damage) { danger = std::max(danger, damage); };
    if (has(Trait::cast_chaos_ball)) {
        // At level 40 this is 180, or 220 for a mighty caster; resistance to chaos turns the 220
        // into 165.
        int damage = (powerful ? 3 : 2) * rlev + 100;
        if (player.resists(Resist::chaos)) damage = damage * 3 / 4;
        raise(halved_in_wraith_form(player, damage));
    }
    if (has(Trait::cast_mana_storm)) raise(halved_in_wraith_form(player, 4 * rlev + 150));
    if (has(Trait::cast_darkness_storm)) {
        int damage = 4 * rlev + 150;
        if (player.resists(Resist::dark)) damage /= 2;
        raise(halved_in_wraith_form(player, damage));
    }
    if (has(Trait::cast_star_burst)) estimate_spell_damage(4 * rlev + 150, 0, monster, player, GF_LITE, danger);
    // The hand takes a share of the player's current hit points, so it is a greater danger to a
    // healthy player: 120 of 200.
    if (has(Trait::cast_doom_hand)) estimate_spell_damage(player.hp * 6 / 10, 0, monster, player, GF_HAND_DOOM, danger);
    if (has(Trait::cast_psycho_spear)) {
        // At level 40 a mighty caster reaches 230 and others 160.
        estimate_spell_damage(powerful ? 2 * rlev + 150 : 3 * rlev / 2 + 100, 0, monster, player, GF_PSY_SPEAR, danger);
    }
}

// Spells and melee are alternatives for one turn, so the result is the larger of them and not
// their sum.
int estimate_monster_danger(const creature_record& monster, const creature_record& player, Pos destination) {
    int danger = 0;
    // A dungeon without magic rules out the spells only. The breaths below are still counted.
    if (!dungeon_has(DungeonFlag::no_magic)) estimate_spells(monster, player, danger);
    for (const BreathEstimate& breath : breath_estimates) {
        if (creature_has_trait(breath.trait, monster)) {
            // Since this goes by current hit points, a wounded monster counts for less.
            estimate_spell_damage(monster.hp / breath.divisor, breath.cap, monster, player, breath.effect, danger);
        }
    }
    // The distance is measured from the destination and not from where the player stands now,
    // because the question is what happens after the step.
    const bool melee = !creature_has_trait(Trait::makes_no_melee, monster) && !dungeon_has(DungeonFlag::no_melee) &&
                       grid_distance(monster.pos(), destination) <= 1;
    if (!melee) return danger;
    int blows = 0;
    for (const Blow& blow : species_info[monster.species].blows) {
        if (blow.method == BlowMethod::none || blow.method == BlowMethod::shoot) continue;
        blows += estimate_blow_damage(monster, blow, player);
        // The monster is used up by its explosion, so later blows are not counted.
        if (blow.method == BlowMethod::explode) break;
    }
    return std::max(danger, blows);
}

// Without a worn item that warns, the message speaks of the player's body instead.
std::string warning_item_name(creature_record& player) {
    const object_record* item = pick_warning_item(player);
    return item != nullptr ? describe_object(*item, ObjectDesc::name_only) : std::string("体");
}

// The text in shake must hold one %s, which takes the name of the item. The answer to the question
// is the result, so true means to go on.
bool warn(creature_record& player, const char* shake) {
    show_message_formatted(shake, warning_item_name(player));
    disturb_player(player, false);
    return ask_yes_no("本当にこのまま進むか？");
}

// A trap on a grid with a mimic counts whatever the options are. One without a mimic counts only
// while easy_disarm is off.
bool trap_ahead(Pos destination) {
    const grid_cell& cell = cell_at(destination);
    if (cell.mimic != 0 && feature_is_trap(cell.f_idx)) return true;
    return !easy_disarm && feature_is_trap(cell.f_idx);
}

} // namespace

object_record* pick_warning_item(creature_record& player) {
    // This flag is asked before the inventory is searched, so an item is found only if both the
    // flag and a worn item agree.
    if (!player.warning) return nullptr;
    std::vector<object_record*> warners;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        object_record& worn = player.inventory[which];
        if (worn.exists() && object_has_flag(worn, ObjectFlag::warning)) warners.push_back(&worn);
    }
    if (warners.empty()) return nullptr;
    // With several such items a new one is drawn at each call, so two warnings in a row may name
    // different items. The pointer leads into the player's own inventory.
    return warners[random_below(static_cast<int>(warners.size()))];
}

void estimate_spell_damage(int damage, int cap, const creature_record& monster, const creature_record& player,
                           effect_type effect, int& highest) {
    // A cap of 0 means no limit.
    if (cap != 0) damage = std::min(damage, cap);
    // The spear ignores every defence, wraith form included.
    if (effect == GF_PSY_SPEAR) {
        highest = std::max(highest, damage);
        return;
    }
    // Light is kept apart because wraith form doubles it instead of halving it. For a resistant
    // fairy in wraith form, 90 becomes 45, then 60, then 120.
    if (effect == GF_LITE) {
        if (player.resists(Resist::light)) damage /= 2;
        if (player.race1 == Race::s_fairy && player.shape_kind == Shape::none) damage = damage * 4 / 3;
        if (player.timed_wraith_form != 0) damage *= 2;
        highest = std::max(highest, damage);
        return;
    }
    highest = std::max(highest, halved_in_wraith_form(player, defended_damage(effect, damage, monster, player)));
}

int estimate_blow_damage(const creature_record& monster, const Blow& blow, const creature_record& player) {
    // Blows are judged by their highest roll, not by their average.
    const int most = blow.dice_num * blow.dice_sides;
    // An explosion counts half of the highest roll, rounded up, and is then treated like a spell
    // of the matching effect, so armour does not help.
    if (blow.method == BlowMethod::explode) {
        int damage = 0;
        estimate_spell_damage((most + 1) / 2, 0, monster, player, blow_effect_type(blow.effect), damage);
        return damage;
    }
    int damage = most;
    // Armour counts up to 150, which takes off 150 / 250, or 60 percent, at most.
    const int armour = std::min(player.armour_class + player.armour_bonus, 150);
    switch (blow.effect) {
    case BlowEffect::hurt: damage -= most * armour / 250; break;
    // Armour is applied before the doubling, and the result never falls below the plain roll. For
    // a roll of 50, armour of 100 gives (50 - 20) * 2 = 60; armour of 150 would give 40, so 50 is
    // kept.
    case BlowEffect::shatter: damage = std::max((most - most * armour / 250) * 2, most); break;
    // The elements use the defences without the wraith form, which is applied once for all effects
    // at the end.
    case BlowEffect::acid: damage = defended_damage(GF_ACID, most, monster, player); break;
    case BlowEffect::elec: damage = defended_damage(GF_ELEC, most, monster, player); break;
    case BlowEffect::cold: damage = defended_damage(GF_COLD, most, monster, player); break;
    case BlowEffect::fire: damage = damage_after_resistance(Element::fire, player, most); break;
    case BlowEffect::dr_mana: damage = 0; break;
    default: break;
    }
    return halved_in_wraith_form(player, damage);
}

bool warn_of_danger(creature_record& player, Pos destination) {
    int total = 0;
    for (const Pos pos : Area::around(destination, warning_radius)) {
        // The area is cut down to the grids whose distance is within the radius.
        if (!is_inner_grid(pos) || grid_distance(pos, destination) > warning_radius) continue;
        const creature_record* monster = monster_at(pos);
        // Paralysed monsters and those that are not hostile add nothing.
        if (monster == nullptr || monster->timed_paralyzed != 0 || !monster->is_hostile()) continue;
        // A monster with no clear line to the destination is left out, however close it is.
        if (!projection_reaches(pos, destination)) continue;
        total += estimate_monster_danger(*monster, player, destination);
    }

    if (total > warning_danger_level) {
        // The level is set to half as much again as the total, even if no question follows. After
        // a total of 100 it is 150. The next step at 100 is quiet and halves it to 75, so the one
        // after that passes the test again.
        warning_danger_level = total * 3 / 2;
        // A new danger of no more than half the current hit points raises the level silently, and
        // the trap is still checked.
        if (total > player.hp / 2) return warn(player, "%sが鋭く震えた！");
    } else {
        warning_danger_level /= 2;
    }
    if (trap_ahead(destination) && !one_in(trap_warning_odds)) return warn(player, "%sが震えた！");
    return true;
}
