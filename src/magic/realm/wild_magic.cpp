/*
 * Rolls random magical effects from tables of rows, each row holding a highest roll and a
 * function. wild_magic_effect rolls from the spell number and looks in wild_effects; cast_wonder
 * and invoke_spirits roll a die raised by the caster's level and look in wonder_ladder, though low
 * dice of invoke_spirits go to spirits_foot instead. All lookups go through row_for, which takes
 * the first row that reaches the roll, so the tables must stay sorted upwards. cast_meteor_swarm
 * stands apart and drops meteors on random grids near the creature.
 */
#include "magic/realm/wild_magic.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/ancient_curse.h"
#include "effect/area/destruction.h"
#include "effect/area/earthquake.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/item/enchant.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "effect/teleport/teleport.h"
#include "magic/power/mutation.h"
#include "magic/realm/realm_spell.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/summon_type.h"
#include "monster/placement/summoning.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// Wild magic. Each row holds for the rolls up to its own.

struct WildEffect {
    // The highest roll that still gets this row; the row before it sets where its share begins.
    int last_roll;
    // All effects take the same three arguments so that they fit one table. Most leave the spell
    // number and the summon type unused.
    void (*act)(creature_record& creature, int spell, summon_type summons);
};

template <int Distance>
void wild_teleport(creature_record& creature, int, summon_type) {
    teleport_player_by_distance(creature, Distance, Teleport::any_terrain);
}

void wild_darkness(creature_record& creature, int, summon_type) {
    darken_surroundings(creature, 10, 3);
}

void wild_light(creature_record& creature, int, summon_type) {
    light_surroundings(creature, roll_dice(2, 3), 2);
}

void wild_door_destruction(creature_record&, int, summon_type) {
    destroy_doors_around_player();
}

void wild_sleep(creature_record&, int, summon_type) {
    sleep_monsters_adjacent();
}

void wild_crumbling(creature_record& creature, int, summon_type) {
    crumble_nearby_walls(creature);
    sleep_monsters_adjacent();
}

void wild_traps(creature_record& creature, int, summon_type) {
    make_traps_around(creature.pos());
}

// Names no source and centres on player_creature, so the `creature` argument plays no part.
void wild_doors(creature_record&, int, summon_type) {
    launch_projection(nullptr, 1, player_creature.pos(), 0, GF_MAKE_DOOR,
                      PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_NO_DRAW);
}

void wild_provocation(creature_record& creature, int, summon_type) {
    provoke_nearby_monsters(&creature);
}

void wild_earthquake(creature_record& creature, int, summon_type) {
    quake_area(&creature, creature.pos(), 5);
}

void wild_mutation(creature_record& creature, int, summon_type) {
    add_mutation(creature, random_mutation, true);
}

void wild_disenchantment(creature_record& creature, int, summon_type) {
    disenchant_worn_item(creature);
}

void wild_amnesia(creature_record& creature, int, summon_type) {
    forget_object_knowledge(creature);
}

// Both size and damage grow with the spell number: spell 25 gives 25 / 10 + 1 = 3 and 25 + 5 = 30.
void wild_chaos_ball(creature_record& creature, int spell, summon_type) {
    launch_projection(&creature, spell / 10 + 1, creature.pos(), spell + 5, GF_CHAOS,
                      PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL);
}

void wild_stone_walls(creature_record&, int, summon_type) {
    raise_stone_walls_around_player();
}

// Eight separate calls of one type, chosen beforehand by wild_magic_effect. Each asks for a group
// at one and a half times the level of the place, so 30 on level 20. There is no summoner, and
// never_pet keeps them from coming as friends.
void wild_summons(creature_record& creature, int, summon_type summons) {
    for (int count = 0; count < 8; ++count) {
        summon_by_type(nullptr, creature.pos(), current_level * 3 / 2, summons,
                       Placement::group | Placement::never_pet);
    }
}

void wild_horde(creature_record& creature, int, summon_type) {
    summon_hostile_horde(creature, creature.pos());
}

void wild_special_group(creature_record& creature, int, summon_type) {
    summon_special_group(nullptr, creature.pos());
}

void wild_ancient_curse(creature_record& creature, int, summon_type) {
    // The count starts at 0 for this one curse and is dropped afterwards.
    int summoned = 0;
    unleash_ancient_curse(creature, false, summoned);
}

// Rows must rise by last_roll: a roll of 15 passes the row of 14 and lands on 16, wild_crumbling.
// The last row's 1000 is far above what the spells roll and catches everything over 37. The array
// size has to match the rows, since a missing row would be filled with a null function.
constexpr std::array<WildEffect, 21> wild_effects = {{
    {2, wild_teleport<10>}, {5, wild_teleport<100>},   {7, wild_teleport<200>},
    {10, wild_darkness},    {13, wild_light},          {14, wild_door_destruction},
    {16, wild_crumbling},   {17, wild_sleep},          {19, wild_traps},
    {21, wild_doors},       {24, wild_provocation},    {25, wild_earthquake},
    {27, wild_mutation},    {29, wild_disenchantment}, {30, wild_amnesia},
    {31, wild_chaos_ball},  {32, wild_stone_walls},    {34, wild_summons},
    {36, wild_horde},       {37, wild_special_group},  {1000, wild_ancient_curse},
}};

// The wonder ladder. Each rung holds for the dice up to its own.

struct Wonder {
    // A reference, so a Wonder must not outlive the call that built it.
    creature_record& caster;
    int direction;
    int level;
};

// Works like WildEffect, but its function takes the Wonder, which carries caster, direction and
// level.
struct Rung {
    int last_die;
    void (*act)(Wonder& wonder);
};

template <effect_type Effect>
void wonder_bolt(Wonder& wonder, int damage) {
    aim_bolt_from_player(wonder.direction, bolt_flags, Effect, damage);
}

void clone_bolt(Wonder& wonder) {
    wonder_bolt<GF_OLD_CLONE>(wonder, 0);
}

void speed_bolt(Wonder& wonder) {
    wonder_bolt<GF_OLD_SPEED>(wonder, wonder.level);
}

void heal_bolt(Wonder& wonder) {
    wonder_bolt<GF_OLD_HEAL>(wonder, roll_dice(4, 6));
}

void polymorph_bolt(Wonder& wonder) {
    aim_polymorph_bolt(wonder.direction);
}

/// A bolt of nd`Sides` that becomes a beam by chance, n growing every few levels.
template <effect_type Effect, int Base, int Offset, int Divisor, int Sides, int ChanceOffset>
void wonder_bolt_or_beam(Wonder& wonder) {
    // For GF_MISSILE at level 21 this is 3 + 20 / 5 = 7, so 7d4. For GF_ELEC at level 25 it is 3 +
    // 20 / 4 = 8, so 8d8. A negative ChanceOffset lowers the chance given for a beam.
    const int dice = Base + (wonder.level + Offset) / Divisor;
    aim_bolt_or_beam_by_chance(wonder.direction, Effect, roll_dice(dice, Sides),
                               caster_power_level(wonder.caster) + ChanceOffset);
}

void confusion_bolt(Wonder& wonder) {
    aim_confuse_monster_bolt(wonder.direction, wonder.level);
}

// Damage is Base plus a share of the level: at level 30 the GF_POIS ball does 20 + 30 / 2 = 35 and
// the GF_FIRE ball 80 + 30 = 110.
template <effect_type Effect, int Base, int LevelDivisor, int Radius>
void wonder_ball(Wonder& wonder) {
    launch_ball(wonder.caster, wonder.direction, Effect, Base + wonder.level / LevelDivisor, Radius);
}

void light_beam(Wonder& wonder) {
    aim_weak_light_beam(wonder.direction);
}

void drain_bolt(Wonder& wonder) {
    wonder_bolt<GF_OLD_DRAIN>(wonder, 75);
}

void drain_life(Wonder& wonder) {
    aim_drain_life_bolt(wonder.direction, wonder.level + 100);
}

void great_earthquake(Wonder& wonder) {
    quake_area(&wonder.caster, wonder.caster.pos(), 12);
}

void destruction(Wonder& wonder) {
    // From 13 to 17.
    obliterate_area(wonder.caster, wonder.caster.pos(), 13 + random_below(5));
}

void genocide(Wonder& wonder) {
    genocide_by_symbol(wonder.level + 50, true);
}

void dispel(Wonder&) {
    project_all_in_view(GF_DISP_ALL, 120);
}

// The top rung starts at a die of 110. At level 50 that takes the highest roll, 99 + 10 + 1; at
// level 49 the die ends at 109 and cannot reach it.
void dispel_sleep_and_heal(Wonder& wonder) {
    project_all_in_view(GF_DISP_ALL, 150);
    slow_all_in_view(wonder.caster);
    sleep_all_in_view(wonder.caster);
    heal_hit_points(wonder.caster, 300);
}

// The low rungs help the target and the high ones strike widely. As level / 5 raises the smallest
// die as well, clone_bolt drops out from level 35 on, where the die starts at 8.
constexpr std::array<Rung, 23> wonder_ladder = {{
    {7, clone_bolt},
    {13, speed_bolt},
    {25, heal_bolt},
    {30, polymorph_bolt},
    {35, wonder_bolt_or_beam<GF_MISSILE, 3, -1, 5, 4, -10>},
    {40, confusion_bolt},
    {45, wonder_ball<GF_POIS, 20, 2, 3>},
    {50, light_beam},
    {55, wonder_bolt_or_beam<GF_ELEC, 3, -5, 4, 8, -10>},
    {60, wonder_bolt_or_beam<GF_COLD, 5, -5, 4, 8, -10>},
    {65, wonder_bolt_or_beam<GF_ACID, 6, -5, 4, 8, 0>},
    {70, wonder_bolt_or_beam<GF_FIRE, 8, -5, 4, 8, 0>},
    {75, drain_bolt},
    {80, wonder_ball<GF_ELEC, 30, 2, 2>},
    {85, wonder_ball<GF_ACID, 40, 1, 2>},
    {90, wonder_ball<GF_ICE, 70, 1, 3>},
    {95, wonder_ball<GF_FIRE, 80, 1, 3>},
    {100, drain_life},
    {103, great_earthquake},
    {105, destruction},
    {107, genocide},
    {109, dispel},
    {1000, dispel_sleep_and_heal},
}};

// Serves both row types; `last` names the member that holds the limit. The first match wins, which
// is right only for rows sorted upwards, and a roll beyond all limits gets the last row. The
// reference points into the table passed in, so that table must outlive its use.
template <typename Row, std::size_t Count>
const Row& row_for(const std::array<Row, Count>& rows, int roll, int Row::*last) {
    for (const Row& row : rows) {
        if (roll <= row.*last) return row;
    }
    return rows.back();
}

// From 1 + level / 5 to 100 + level / 5: at level 50, 11 to 110. Dice over 100 thus need at least
// level 5.
int wonder_die(const creature_record& creature) {
    return random_below(100) + creature.level / 5 + 1;
}

void climb_ladder(Wonder& wonder, int die) {
    row_for(wonder_ladder, die, &Rung::last_die).act(wonder);
}

// The spirits' own foot of the ladder.

constexpr int first_shared_rung = 26;
// Five past the spirits' own rows, so the voice also mocks a die of 26 to 30, which polymorphs
// from the shared ladder.
constexpr int last_mocked_die = 30;

void rising_dead(Wonder& wonder) {
    show_message("なんてこった！あなたの周りの地面から朽ちた人影が立ち上がってきた！");
    summon_by_type(nullptr, wonder.caster.pos(), current_level, summon_type::undead,
                   Placement::group | Placement::allow_unique | Placement::never_pet);
}

void passing_evil(Wonder& wonder) {
    show_message("名状し難い邪悪な存在があなたの心を通り過ぎて行った...");
    // Adds 5 to 8 turns to the fear already running rather than replacing it: 10 turns left become
    // 15 to 18.
    set_timed_afraid(wonder.caster, wonder.caster.timed_afraid + 5 + random_below(4));
}

void ghostly_voices(Wonder& wonder) {
    show_message("あなたの頭に大量の幽霊たちの騒々しい声が押し寄せてきた...");
    set_timed_confused(wonder.caster, wonder.caster.timed_confused + 5 + random_below(4));
}

// Must end at 25, one below first_shared_rung. These rows stand in for the cloning, speeding and
// healing rungs, which invoke_spirits therefore never reaches.
constexpr std::array<Rung, 3> spirits_foot = {{{7, rising_dead}, {13, passing_evil}, {25, ghostly_voices}}};

// Meteors.

int meteor_distance(Pos from, Pos to) {
    const int dy = std::abs(from.y - to.y);
    const int dx = std::abs(from.x - to.x);
    return std::max(dy, dx) + std::min(dy, dx) / 2;
}

std::optional<Pos> meteor_grid(const creature_record& creature) {
    // Picks offsets of -8 to 8 each way and drops those at distance 9 or more, which cuts off the
    // corners of the square. The bounds check comes before the grid is looked at. After 21 failed
    // tries there is no grid, so a cramped place cannot hold the loop forever.
    for (int tries = 0; tries < 21; ++tries) {
        const Pos pos = {creature.pos().y + random_below(17) - 8, creature.pos().x + random_below(17) - 8};
        if (meteor_distance(creature.pos(), pos) >= 9 || !is_inner_grid(pos)) continue;
        if (projection_reaches(creature.pos(), pos) && grid_has(pos, Terrain::project)) return pos;
    }
    return std::nullopt;
}

} // namespace

void wild_magic_effect(creature_record& creature, int spell) {
    // Relies on the order of summon_type: mold and the five values after it. It is rolled even
    // when the effect summons nothing.
    const summon_type summons = static_cast<summon_type>(index_of(summon_type::mold) + random_below(6));
    // A statement of its own, so that the two random draws happen in a fixed order. The total runs
    // from 2 to spell + 8: spell 30 reaches 38, the first roll of the ancient curse, with both
    // draws at their highest.
    const int spell_part = random_below(spell);
    const int roll = spell_part + random_below(8) + 2;
    row_for(wild_effects, roll, &WildEffect::last_roll).act(creature, spell, summons);
}

void cast_wonder(int direction, creature_record& creature) {
    Wonder wonder{creature, direction, creature.level};
    const int die = wonder_die(creature);
    if (die > 100) show_message("あなたは力がみなぎるのを感じた！");
    climb_ladder(wonder, die);
}

void invoke_spirits(creature_record& creature, int direction) {
    Wonder wonder{creature, direction, creature.level};
    const int die = wonder_die(creature);
    show_message("あなたは死者たちの力を招集した...");
    if (die > 100) show_message("あなたはおどろおどろしい力のうねりを感じた！");
    // The same die picks from either table, so the shared rungs keep the same dice as in
    // cast_wonder.
    if (die < first_shared_rung) {
        row_for(spirits_foot, die, &Rung::last_die).act(wonder);
    } else {
        climb_ladder(wonder, die);
    }
    if (die <= last_mocked_die) {
        show_message("陰欝な声がクスクス笑う。「もうすぐおまえは我々の仲間になるだろう。弱き者よ。」");
    }
}

void cast_meteor_swarm(creature_record& creature, int damage) {
    // From 11 to 20 meteors, each with the full damage. One that finds no grid is skipped and not
    // replaced, so fewer may fall.
    const int meteors = 11 + random_below(10);
    for (int count = 0; count < meteors; ++count) {
        if (const std::optional<Pos> pos = meteor_grid(creature)) {
            launch_projection(&creature, 2, *pos, damage, GF_METEOR,
                              PROJ_NO_TRACK | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES);
        }
    }
}
