/*
 * Covers how monsters enter, change and leave a floor: placement and its refusals, drawing by
 * level, summoning, breeding, shape changing, deletion and packing of the monster list. Monsters
 * are referred to by their index in that list from many globals, so the deletion and packing tests
 * set such references by hand and check that each one is cleared or carried along. Drawing tests
 * first narrow the allocation table to species they have defined. Many tests close with
 * expect_true_books, after the counts have been changed. Where the order of draws matters, the
 * expected result is replayed from the same seed.
 */
#include "monster/placement/placement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "core/random.h"
#include "data/allocation.h"
#include "model/fixed_features.h"
#include "model/options.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_test.h"
#include "monster/placement/shape_changer.h"
#include "monster/placement/species_choice.h"
#include "monster/placement/species_filters.h"
#include "monster/placement/summoning.h"
#include "object/make/make_object.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

class Placing : public MonsterTest {
protected:
    // The rune goes into the mimic field and the terrain under it stays. Tests look for mimic 0 to
    // see that a rune is gone.
    void lay_rune(Pos pos, FeatureId rune) {
        cell_at(pos).mimic = rune;
        cell_at(pos).info |= CellInfo::placed_feature | CellInfo::remembered;
    }

    // The object is first laid on the monster's grid, and the index this gives is then used to
    // hand it over, so the floor and the object list are both involved.
    void hand_object_to(const creature_record& monster) {
        give_object_to_monster(add_object_to_grid(make_plain_object(Tval::food, sval::food::ration), monster.pos()),
                               monster.list_index);
    }

    /// Leaves only these species to be drawn, shallowest first.
    void allocate_only(std::initializer_list<std::int16_t> species) {
        // Row 0 stays empty, so the first species given is row 1.
        species_alloc_table.assign(1, {});
        // Levels are copied from the species now and nothing is sorted, so define the species
        // first and pass them in rising order of level.
        for (const std::int16_t number : species)
            species_alloc_table.push_back({number, species_info[number].level, 100, 100, 100});
    }

    static constexpr Pos corner = {1, 1};
};

TEST_F(Placing, DeletionClearsEveryReferenceEvenToADeadMonster) {
    define_species(first_row, {Trait::breeds});
    creature_record& monster = add_monster(corner, first_row, Placement::pet);
    hand_object_to(monster);
    // The monster is put in every timed list, whether or not an effect would have put it there, so
    // that deletion has to search them all.
    for (auto& list : monster_timed_lists) list.push_back(&monster);
    target_index = tracked_monster = player.mount_index = pet_target_index = riding_target_index = monster.list_index;
    // A monster already marked dead must still be taken out of everything that refers to it.
    monster.is_dead = true;

    delete_monster_record(monster);
    // The indices joined by OR give 0 only if every one of them is 0.
    EXPECT_EQ(target_index | tracked_monster | player.mount_index | pet_target_index | riding_target_index, 0);
    EXPECT_EQ(object_live_count, 0);
    EXPECT_EQ(monster_at(corner), nullptr);
    expect_true_books();
}

TEST_F(Placing, PackingCarriesEveryReferenceAlong) {
    creature_record& hole = add_monster(corner);
    const int free_slot = hole.list_index;
    creature_record& child = add_monster({1, 2});
    creature_record& moved = add_monster({1, 3}, 0, Placement::pet);
    hand_object_to(moved);
    monster_timed_lists[0].push_back(&moved);
    // The child sits in a slot that does not move, so this reference to it stays good after
    // packing. The one called moved does not, which is why the checks below find that monster by
    // its grid.
    child.parent_index = target_index = tracked_monster = moved.list_index;
    delete_monster_record(hole);

    // With 0 to remove, the call just closes gaps: the last monster, in slot 3, moves into the
    // free slot 1 and the end of the list drops from 4 to 3.
    compact_monster_list(0);
    EXPECT_EQ(monster_list_end, 3);
    for (const int reference : {child.parent_index, target_index, tracked_monster}) EXPECT_EQ(reference, free_slot);
    EXPECT_EQ(monster_timed_lists[0].back(), monster_at({1, 3}));
    expect_true_books();
}

TEST_F(Placing, PackingTheMountLeavesNoHealthBarOnTheEmptySlot) {
    creature_record& hole = add_monster(corner);
    creature_record& mount = add_monster({1, 2});
    tracked_monster = mount.list_index;
    player.mount_index = mount.list_index;
    delete_monster_record(hole);

    compact_monster_list(0);
    // The mount takes over slot 1, which the deleted monster had. Its index follows, but the
    // tracked index is cleared, unlike that of a plain monster in the test before.
    EXPECT_EQ(player.mount_index, 1);
    EXPECT_EQ(tracked_monster, 0);
}

TEST_F(Placing, LeavingAFloorEndsTheHalvesOfASlainWhole) {
    // A max_alive of 0 marks a species as dead. The whole and one half are dead here, so one half
    // is left to be ended when the floor is cleared.
    species_info[species_id::joined_twins].max_alive = 0;
    species_info[species_id::first_twin].max_alive = 0;
    species_info[species_id::second_twin].max_alive = 1;
    // Copies, not references, as the call changes the lore itself.
    const SpeciesLore before = species_info[species_id::second_twin].lore;
    const SpeciesLore already_dead = species_info[species_id::first_twin].lore;

    clear_monster_list();
    const Species& half = species_info[species_id::second_twin];
    EXPECT_EQ(half.max_alive, 0);
    EXPECT_EQ(half.lore.deaths, before.deaths + 1);
    EXPECT_EQ(half.lore.kills, before.kills + 1);
    EXPECT_EQ(half.lore.total_kills, before.total_kills + 1);
    // The half that was already dead must not be counted a second time.
    EXPECT_EQ(species_info[species_id::first_twin].lore, already_dead);
}

TEST_F(Placing, CompactionEndsWhenOnlyUniquesAreLeft) {
    define_species(first_row, {Trait::one_of_a_kind});
    define_species(second_row, {Trait::quest_monster});
    // Added before the unique, so that its removal leaves a gap in slot 1 for the unique to move
    // into.
    add_monster({1, 2}, second_row);
    add_monster(corner, first_row);

    // Asks for far more room than two monsters can give. The quest monster goes, the unique is
    // spared, and the call has to end although its goal cannot be met.
    compact_monster_list(64);
    ASSERT_EQ(live_monster_count, 1);
    EXPECT_EQ(monster_list[1].species, first_row);
    expect_true_books();
}

TEST_F(Placing, ACompactionPassSparesTheNearAndTheDeepUntilItsBoundsReachThem) {
    define_species(first_row);                           // level 5, which the first pass's level bound does not spare
    define_species(second_row, {}, 30);                  // above the level bound of the first five passes
    add_monster(corner, first_row).player_distance = 10; // nearer than the distance bound of 17 passes
    add_monster({1, 2}, first_row).player_distance = 99;
    add_monster({1, 3}, second_row).player_distance = 99;

    // One removal is enough to end the passes. In the early ones only the middle monster is both
    // far and shallow enough, so it is the one lost.
    compact_monster_list(1);
    EXPECT_EQ(live_monster_count, 2);
    EXPECT_NE(monster_at(corner), nullptr);
    EXPECT_EQ(monster_at({1, 2}), nullptr);
    EXPECT_NE(monster_at({1, 3}), nullptr);
    expect_true_books();
}

TEST_F(Placing, RefusesWhatCannotBeThere) {
    build_floor({"######", "#.~#@#", "#....#"});
    define_species(first_row, {Trait::one_of_a_kind});
    define_species(second_row, {Trait::never_above_depth});
    // In turn: the outer wall, the ~ grid, an inner wall and the grid the player stands on.
    for (const Pos pos : {Pos{0, 0}, Pos{1, 2}, Pos{1, 3}, player.pos()}) {
        EXPECT_FALSE(place_single_monster(nullptr, pos, first_row, {})) << pos.y << ',' << pos.x;
    }
    // The corner itself is free, as the next placement shows, so it is the species that is
    // refused.
    EXPECT_FALSE(place_single_monster(nullptr, corner, second_row, {}));
    ASSERT_TRUE(place_single_monster(nullptr, corner, first_row, {}));
    // The grid is empty, but the one allowed member of this species is already alive.
    EXPECT_FALSE(place_single_monster(nullptr, {2, 1}, first_row, {}));

    in_monster_battle = true;
    // ignore_terrain does not open a grid that holds another monster.
    EXPECT_FALSE(place_single_monster(nullptr, corner, first_row, Placement::ignore_terrain));
    // The same call failed a moment ago; in a monster battle a second copy of a unique is
    // accepted.
    EXPECT_TRUE(place_single_monster(nullptr, {2, 1}, first_row, {}));
    expect_true_books();
}

TEST_F(Placing, EachSpeciesKeepsToItsGround) {
    constexpr Flags<Crossing> alone;
    // A mount has to suit its rider as well, so some ground a species crosses alone is closed to
    // it when ridden.
    constexpr Flags<Crossing> ridden = Crossing::as_mount;
    struct Case {
        const char* what;
        std::initializer_list<Trait> traits;
        FeatureId ground;
        Flags<Crossing> mode;
        bool crosses;
    };
    // Many rows differ from a neighbour in one respect only, so that a failure points at a single
    // rule. For instance, the ghost passes granite alone but not with a rider.
    const Case cases[] = {
        {"walker on floor", {}, terrain_floor, alone, true},
        {"walker into rock", {}, terrain_granite, alone, false},
        {"ghost into rock", {Trait::walks_through_walls}, terrain_granite, alone, true},
        {"ghost with a rider of flesh", {Trait::walks_through_walls}, terrain_granite, ridden, false},
        {"walker into deep water", {}, terrain_deep_water, alone, false},
        {"swimmer into deep water", {Trait::swims}, terrain_deep_water, alone, true},
        {"flyer over deep lava", {Trait::flies}, terrain_deep_lava, alone, true},
        {"burning body in shallows", {Trait::burns_on_touch}, terrain_shallow_water, alone, false},
        {"fish on floor", {Trait::water_bound}, terrain_floor, alone, false},
        {"fish in shallows", {Trait::water_bound}, terrain_shallow_water, alone, true},
        {"walker on shallow lava", {}, terrain_shallow_lava, alone, false},
        {"fireproof on shallow lava", {Trait::proof_fire_brand}, terrain_shallow_lava, alone, true},
        {"walker on the pattern", {}, terrain_pattern_1, alone, false},
        {"flyer on the pattern", {Trait::flies}, terrain_pattern_1, alone, true},
        {"flying mount on the pattern", {Trait::flies}, terrain_pattern_1, ridden, false},
        {"mount where the pattern is allowed", {}, terrain_pattern_1, ridden | Crossing::pattern_allowed, true},
    };
    for (const Case& row : cases) {
        define_species(first_row, row.traits);
        EXPECT_EQ(can_species_cross_feature(row.ground, first_row, row.mode), row.crosses) << row.what;
    }
}

TEST_F(Placing, AWardingRuneHoldsBackTheWeakMoreOftenThanTheMighty) {
    define_species(first_row, {}, 1);
    define_species(second_row, {}, 255);
    const auto held_back = [this](int species) {
        int held = 0;
        for (int tries = 0; tries < 20; ++tries) {
            // A rune that breaks is gone, so each try lays a new one.
            lay_rune(corner, terrain_glyph);
            if (!place_single_monster(nullptr, corner, species, {})) ++held;
            // Empties the corner again, as otherwise an earlier newcomer would block the next try.
            clear_monster_list();
        }
        return held;
    };
    // Out of 20 tries, level 1 must be stopped at least 17 times and level 255 at most 16, so the
    // two ranges cannot overlap.
    EXPECT_GE(held_back(first_row), 17);
    EXPECT_LE(held_back(second_row), 16);
    EXPECT_TRUE(said("守りのルーンが壊れた！"));
    EXPECT_EQ(cell_at(corner).mimic, 0);
}

TEST_F(Placing, GroupsShrinkWithDepthAndFarPlacementNeedsRoom) {
    define_species(first_row, {Trait::comes_in_groups}, 50);
    // A level 50 species comes alone at first, even with the group flag. Later a level 1 species
    // on level 100 brings company, but never more than 19 in all.
    ASSERT_TRUE(place_monster_with_escorts(&player, {3, 3}, first_row, Placement::group));
    EXPECT_EQ(live_monster_count, 1);

    clear_monster_list();
    current_level = 100;
    define_species(first_row, {Trait::comes_in_groups}, 1);
    ASSERT_TRUE(place_monster_with_escorts(&player, {3, 3}, first_row, Placement::group));
    EXPECT_GT(live_monster_count, 1);
    EXPECT_LE(live_monster_count, 19);
    expect_true_books();

    // Needed for the warning to be shown. The floor has no grid far enough away for a distance of
    // 20.
    cheat_hear = true;
    EXPECT_FALSE(place_new_monster_far(20, {}));
    EXPECT_TRUE(said("警告！新たなモンスターを配置できません。小さい階ですか？"));
}

TEST_F(Placing, TheLeaderStaysTheLastPlacedMonster) {
    define_species(second_row);
    Species& leader = define_species(first_row, {Trait::brings_escorts});
    leader.escort_species[0] = second_row;
    // Four dice with one side each always give 4, so the leader and its fixed escorts make 5. The
    // check for more than 5 proves that others were drawn from the allocation table too.
    leader.escort_dice_num[0] = 4;
    leader.escort_dice_sides[0] = 1;
    allocate_only({second_row});

    ASSERT_TRUE(place_monster_with_escorts(&player, {3, 3}, first_row, Placement::group));
    EXPECT_GT(live_monster_count, 5);
    // The escorts are placed after the leader, so the index must be set back to the leader for
    // callers that read it.
    EXPECT_EQ(monster_list[last_placed_monster].species, first_row);
    expect_true_books();

    clear_monster_list();
    in_arena = true;
    // In the arena, and without the group flag, the leader comes alone.
    ASSERT_TRUE(place_monster_with_escorts(&player, {3, 3}, first_row, {}));
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(Placing, ARuneBurstsBehindAWallAndKillsTheNewcomer) {
    // The wall in column 2 cuts the rune off from the player, so the burst must not depend on the
    // player seeing it.
    build_floor({"#########", "#.#....@#", "#########"});
    lay_rune(corner, terrain_explosive_rune);
    define_species(first_row, {}, 0);
    // A high player level against a level 0 newcomer, so that the blast kills it.
    player.level = 50;

    // A newcomer killed by the rune counts as not placed, hence false.
    EXPECT_FALSE(place_single_monster(nullptr, corner, first_row, {}));
    EXPECT_TRUE(said("ルーンが爆発した！"));
    EXPECT_EQ(cell_at(corner).mimic, 0);
    expect_true_books();
}

TEST_F(Placing, AShapeChangerIsCountedAsItselfAndNamedSoberly) {
    define_species(species_id::shape_changer, {Trait::shape_changer});
    define_species(first_row, {Trait::breeds}, 1);
    define_species(second_row, {}, 1).name = "借り姿";
    allocate_only({first_row, second_row});
    player.timed_hallucinating = 10;

    creature_record& monster = add_monster(corner, species_id::shape_changer);
    // Both species are in the table, but the one that breeds is not taken as a borrowed form.
    EXPECT_EQ(monster.species, second_row);
    // The stored name must be the true one, though a hallucinating player would be told a false
    // one.
    EXPECT_EQ(monster.name, "借り姿");
    expect_true_books();
    delete_monster_record(monster);
    // Checked after adding and again after deleting, since both must count the same species
    // although the monster wears another one's form.
    expect_true_books();
}

TEST_F(Placing, ANewFormBringsItsOwnStatsButKeepsTheWounds) {
    define_species(species_id::shape_changer, {Trait::shape_changer});
    define_species(first_row, {}, 1).stats.fill(250);
    define_species(second_row, {}, 1).stats.fill(20);
    allocate_only({first_row});
    creature_record& monster = add_monster(corner, species_id::shape_changer);
    ASSERT_EQ(monster.species, first_row);

    // The new form neither heals the monster to full nor leaves it at 0: it comes out with 1 hit
    // point.
    monster.hp = 0;
    transform_monster_species(monster, false, second_row);
    EXPECT_EQ(monster.shown_species, second_row);
    EXPECT_EQ(monster.hp, 1);
    // A tenth of 20 would be 2, yet 3 is expected, so a lower limit applies.
    EXPECT_EQ(monster.stat_current[Stat::strength], 3);
    transform_monster_species(monster, false, first_row);
    // The stored 250 stands for 25, and 25 * 10 - 162 is 88, the same as 18 plus ten for each of
    // the 7 points above 18.
    EXPECT_EQ(monster.stat_current[Stat::wisdom], 25 * 10 - 162);
    EXPECT_EQ(monster.stat_undrained[Stat::wisdom], 25 * 10 - 162);
    expect_true_books();
}

TEST_F(Placing, TheGuardianComesOnceOnTheLastLevel) {
    define_species(first_row, {Trait::one_of_a_kind, Trait::dungeon_guardian});
    d_info[dungeon_type].final_guardian = first_row;
    // True does not prove that anything was placed: away from the last level the call succeeds and
    // adds no monster.
    EXPECT_TRUE(place_dungeon_guardian(true));
    EXPECT_EQ(live_monster_count, 0);

    current_level = current_dungeon().max_depth;
    EXPECT_TRUE(place_dungeon_guardian(false));
    // The guardian is already alive, so a second call finds nothing to place.
    EXPECT_FALSE(place_dungeon_guardian(false));
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(Placing, DrawsKeepToTheLevelAndTheLimits) {
    define_species(first_row, {Trait::one_of_a_kind}, 1);
    define_species(second_row, {}, 2);
    allocate_only({first_row, second_row});
    d_info[dungeon_type].flags |= DungeonFlag::beginner;
    current_level = 2;
    const auto drawn_at = [](int level) {
        // The weights are prepared again for every set, so that a monster added in between is
        // taken into account.
        prepare_species_allocation({});
        std::set<int> drawn;
        // With 200 draws, an allowed species is practically sure to turn up, so comparing whole
        // sets shows both what can be drawn and what cannot.
        for (int draw = 0; draw < 200; ++draw) drawn.insert(choose_species_by_level(level));
        return drawn;
    };

    // When no species is shallow enough, the draw gives 0.
    EXPECT_EQ(drawn_at(0), std::set{0});
    EXPECT_EQ(drawn_at(1), std::set{first_row});
    EXPECT_EQ(drawn_at(2), (std::set{first_row, second_row}));
    add_monster(corner, first_row);
    // The unique is alive on the floor, so it drops out of the draw.
    EXPECT_EQ(drawn_at(2), std::set{second_row});
}

TEST_F(Placing, ADungeonsRulesThinOutTheSpeciesTheyRefuse) {
    struct Case {
        const char* what;
        DungeonFlag rule;
        std::initializer_list<Trait> traits;
        int spell_freq;
        int level;
        bool accepted;
    };
    const Case cases[] = {
        {"breath where magic fails", DungeonFlag::no_magic, {Trait::breathes_elec}, 10, 1, false},
        {"breath never used", DungeonFlag::no_magic, {Trait::breathes_elec}, 0, 1, true},
        {"scream where magic fails", DungeonFlag::no_magic, {Trait::piercing_scream}, 10, 1, false},
        {"brawler where blows fail", DungeonFlag::no_melee, {}, 0, 1, false},
        {"archer where blows fail", DungeonFlag::no_melee, {Trait::fires_arrow}, 10, 1, true},
        {"mind blaster where blows fail", DungeonFlag::no_melee, {Trait::cast_mind_blast}, 10, 1, true},
        {"deep species for beginners", DungeonFlag::beginner, {}, 0, 2, false},
        {"shallow species for beginners", DungeonFlag::beginner, {}, 0, 1, true},
    };
    Dungeon& dungeon = d_info[dungeon_type];
    // The dungeon entry is global. This copy resets it before each row, so rules do not pile up,
    // and restores it at the end.
    const Dungeon plain = dungeon;
    for (const Case& row : cases) {
        dungeon = plain;
        dungeon.flags |= row.rule;
        // A spell frequency of 0 means that the listed attack is never used, which is why such a
        // breather is accepted where magic fails.
        define_species(first_row, row.traits, row.level).spell_freq = static_cast<std::uint8_t>(row.spell_freq);
        EXPECT_EQ(dungeon_species_filter(first_row), row.accepted) << row.what;
    }

    dungeon = plain;
    dungeon.flags |= DungeonFlag::no_melee;
    define_species(species_id::shape_changer, {Trait::shape_changer});
    // The shape changer has no attack from afar, yet it passes the rule that refuses the plain
    // brawler.
    EXPECT_TRUE(dungeon_species_filter(species_id::shape_changer));
    define_species(first_row);
    define_species(second_row, {Trait::fires_arrow});
    allocate_only({first_row, second_row});
    for (const int share : {0, 64}) {
        dungeon.monster_div = static_cast<std::uint8_t>(share);
        prepare_species_allocation({});
        // A refused species keeps share/64 of its weight: nothing at 0 and the full 100 at 64. The
        // archer below is accepted and keeps 100 in both cases.
        EXPECT_EQ(species_alloc_table[1].weight_b, 100 * share / 64);
        EXPECT_EQ(species_alloc_table[2].weight_b, 100);
    }
    // Each refused row draws the rounding of its share, also the empty first row, which has no weight to round.
    std::uint32_t after_two_draws = 0;
    {
        const SimpleRandomMode seeded(7);
        // One draw is for the empty row 0 and one for the refused row 1. The accepted row 2 draws
        // nothing.
        random_below(64);
        random_below(64);
        after_two_draws = rng_simple_state;
    }
    {
        const SimpleRandomMode seeded(7);
        prepare_species_allocation({});
        EXPECT_EQ(rng_simple_state, after_two_draws);
    }
    dungeon = plain;
}

TEST_F(Placing, SummonsBringTheirKindToTheNearestGrid) {
    Species& angel = define_species(second_row, {Trait::one_of_a_kind});
    angel.race1 = angel.race2 = Race::angel;
    define_species(first_row);
    allocate_only({first_row, second_row});

    EXPECT_FALSE(summon_by_type(&player, corner, 10, summon_type::nothing, {}));
    // The only angel in the table is a unique, and allow_unique is not given.
    EXPECT_FALSE(summon_by_type(&player, corner, 10, summon_type::angel, {}));
    ASSERT_TRUE(summon_by_type(&player, corner, 10, summon_type::angel, Placement::allow_unique | Placement::pet));
    creature_record& pet = *monster_at(corner);
    EXPECT_EQ(pet.species, second_row);

    ASSERT_TRUE(summon_by_type(&pet, corner, 10, summon_type::animal, {}));
    const creature_record& beast = monster_list[last_placed_monster];
    // No pet flag was passed, so the newcomer takes its side from the pet that summoned it.
    EXPECT_TRUE(beast.is_pet());
    // The corner is occupied by the summoner, so the nearest free grid is next to it.
    EXPECT_TRUE(Area::around(corner, 1).contains(beast.pos()));
    // The kind asked for must be put back, or it would go on limiting later draws.
    EXPECT_EQ(current_summon_type, summon_type::any);
    expect_true_books();
}

TEST_F(Placing, ASummonGridIsDrawnColumnByColumnAmongAllGridsInReach) {
    // Every grid in reach takes its chance against the others at its own distance, the farther ones too; the grids
    // are visited a column at a time, each from the top down, and the nearest distance that has a grid wins.
    build_floor({"#########", "#.......#", "#.......#", "#...@...#", "#.......#", "#.......#", "#########"});
    const Pos centre = player.pos();
    constexpr int reach = 2;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::optional<Pos> expected;
        {
            const SimpleRandomMode seeded(seed);
            // Both arrays are indexed by distance, so every ring of grids keeps its own count and
            // its own candidate.
            std::array<int, reach + 1> counted{};
            std::array<std::optional<Pos>, reach + 1> candidates{};
            // The column is the outer loop. Swapping the two would give the same draws to other
            // grids.
            for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
                for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
                    const Pos pos = {y, x};
                    const int away = grid_distance(centre, pos);
                    // Grids turned down here use no draw.
                    if (away > reach || !grid_is_vacant(pos) || !projection_reaches(centre, pos)) continue;
                    // The nth grid of a ring replaces the candidate with a chance of 1 in n. The
                    // third gets 1/3 and the first two keep 1/3 each, so all are equally likely.
                    // The first is always taken.
                    if (one_in(++counted[away])) candidates[away] = pos;
                }
            }
            // Distances rise with the index, so the first candidate found is the nearest. Index 0
            // stays empty, as the player stands on the centre.
            for (const auto& candidate : candidates) {
                if (candidate && !expected) expected = candidate;
            }
        }
        ASSERT_TRUE(expected.has_value());
        const SimpleRandomMode seeded(seed);
        EXPECT_EQ(find_summon_grid(species_id::none, centre, reach), expected) << "seed " << seed;
    }
}

TEST_F(Placing, AClonesOffspringIsACloneAndNeedsRoom) {
    // The walled cell has two floor grids. The parent fills one and the first offspring the other,
    // so the second attempt must fail for lack of room.
    build_floor({"######", "#..#@#", "######"});
    creature_record& parent = add_monster(corner);
    parent.relation_flags |= Relation::clone;

    ASSERT_TRUE(breed_monster(parent, {}, false));
    EXPECT_TRUE(monster_at({1, 2})->is_clone());
    EXPECT_TRUE(monster_at({1, 2})->monster_flags2.has(MonsterFlag2::never_pet));
    EXPECT_FALSE(breed_monster(parent, {}, false));
}

} // namespace
