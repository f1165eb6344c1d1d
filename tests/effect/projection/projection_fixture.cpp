/*
 * Builds a small world by hand before each test, so that results depend on no game data files.
 * SetUp lays down the terrain kinds, empties the tables and lists, fills the hall and then places
 * the player; tests add mirrors and monsters afterwards. Monsters and their species share one
 * index, which ties the species table to the monster list.
 */
#include <gtest/gtest.h>

#include "creature/experience.h"
#include "effect/projection/projection_fixture.h"
#include "model/artifact.h"
#include "model/class_magic.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/fixed_features.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/race.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/sval.h"
#include "model/terrain.h"
#include "model/trait.h"
#include "monster/monster_list.h"
#include "object/object_list.h"

namespace {

// Sizes both the species table and the monster list. Index 0 is not handed out, which leaves room
// for 31 monsters in a test.
constexpr int max_test_monsters = 32;

// The feature looks like itself and is its own remains, so destroying it leaves the grid's feature
// as it was.
void define(FeatureId id, TerrainFlags flags) {
    f_info[id].flags = flags;
    f_info[id].mimic = id;
    f_info[id].destroyed = id;
}

} // namespace

void ProjectionFixture::SetUp() {
    type(std::string(2000, ' ')); // For the more-prompts.
    define_features();
    reset_tables();
    open_hall();
    make_player();
}

void ProjectionFixture::define_features() {
    const TerrainFlags walkable = {Terrain::los, Terrain::project, Terrain::move, Terrain::place,
                                   Terrain::teleportable};
    // The table is sized by the last enumerator of TestFeature, so a feature added after glyph
    // must take its place here.
    f_info.reset(glyph + 1);
    define(open_floor, walkable | TerrainFlags{Terrain::floor, Terrain::drop});
    define(rock, {Terrain::wall, Terrain::hurt_disi});
    define(bedrock, {Terrain::wall, Terrain::hurt_disi, Terrain::permanent});
    define(glass, {Terrain::wall, Terrain::los});
    define(tree, {Terrain::tree});
    define(mirror, {Terrain::mirror});
    define(door, {Terrain::door, Terrain::open});
    define(lamp, {Terrain::glow});
    define(glyph, {Terrain::glyph});
    for (const FeatureId id : {grass, shallow_lava, deep_lava}) define(id, walkable);
    // Both share one id, so a test that expects grass need not tell them apart.
    terrain_grass = terrain_brake = grass;
    terrain_shallow_lava = shallow_lava;
    terrain_deep_lava = deep_lava;
    terrain_glyph = glyph;
    door_features(DoorKind::plain).closed = door;
}

/// Empty tables but for the photograph's kind, and empty lists.
void ProjectionFixture::reset_tables() {
    d_info.reset(1);
    dungeon_type = 0; // A game test before this one may have left another dungeon chosen.
    race_info.reset(race_count);
    m_info.reset(class_count);
    s_info.reset(class_count);
    species_info.reset(max_test_monsters);
    k_info.reset(2);
    k_info[photograph_kind].name = "写真";
    k_info[photograph_kind].tval = Tval::statue;
    k_info[photograph_kind].sval = sval::statue::photograph;
    a_info.reset(2);
    // Must precede create_object_list, which is given no size of its own.
    object_list_capacity = 16;
    create_object_list();
    monster_list.assign(max_test_monsters, {});
    max_m_idx = max_test_monsters;
    monster_list_end = 1;
}

void ProjectionFixture::open_hall() {
    floor_height = floor_width = 41;
    current_level = 1;
    // Assigns whole cells, so light, mirrors and monster indices from an earlier test are wiped
    // too.
    for (const Pos pos : floor_area()) cell_at(pos) = {.f_idx = is_inner_grid(pos) ? open_floor : bedrock};
}

/// A fearless player of level 20 with plenty of hit points, in the middle of the hall.
void ProjectionFixture::make_player() {
    player = {};
    player.player_flag = true;
    player.level = player.level_highest = 20;
    player.exp_factor = 100;
    // Experience must agree with the level: this is what it takes to pass level 19.
    player.exp = experience_to_pass_level(player, player.level - 1);
    player.hp = player.max_hp = 5000;
    player.fearless = true;
    player.set_pos(middle);
}

// Sets the mark and the mimic but leaves f_idx alone, so the grid still counts as open floor
// underneath.
void ProjectionFixture::put_mirror(Pos pos) {
    cell_at(pos).info.set(CellInfo::placed_feature);
    cell_at(pos).mimic = mirror;
}

creature_record& ProjectionFixture::add_monster(Pos pos, std::initializer_list<Trait> traits, int level) {
    const int index = monster_list_end++;
    Species& species = species_info[index];
    species = {};
    species.name = "的";
    species.level = level;
    for (const Trait trait : traits) {
        // Gained at level 1 and lost one past the highest level, so the trait holds at whatever
        // level the monster has.
        species.trait_levels.gain[index_of(trait)] = 1;
        species.trait_levels.lose[index_of(trait)] = max_creature_level + 1;
    }

    creature_record& monster = monster_list[index];
    monster.list_index = monster.species = monster.shown_species = index;
    monster.hp = monster.max_hp = monster.base_max_hp = 100;
    monster.exp_factor = 100;
    monster.is_visible = true;
    monster.set_pos(pos);
    // Grid and monster must point at each other, or a projection crossing the grid would not find
    // the monster.
    cell_at(pos).monster_index = index;
    return monster;
}
