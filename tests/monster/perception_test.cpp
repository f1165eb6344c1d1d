#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/string_pool.h"
#include "monster/describe.h"
#include "monster/horror.h"
#include "monster/monster_test.h"
#include "monster/pain.h"
#include "monster/recall.h"
#include "monster/visibility.h"

namespace {

using Perception = MonsterTest;

TEST_F(Perception, NamesFollowTheModeAndTheRelation) {
    define_species(first_row);
    define_species(second_row).name = "『影』の主";
    creature_record& pet = add_monster({3, 4}, first_row, Placement::pet);
    pet.sex = Sex::female;
    pet.monster_ego = 0;

    using enum Describe;
    const std::pair<DescribeMode, std::string> cases[] = {
        {{}, "あなたの試し獣"},
        {indefinite | possessive, "試し獣の"},
        {objective | possessive, "彼女自身"},
        {assume_hidden | possessive, "何かの"},
        {assume_hidden | pronoun_hidden | possessive, "彼女の"},
        {assume_hidden | pronoun_hidden | indefinite_hidden, "誰か"},
    };
    for (const auto& [mode, text] : cases) EXPECT_EQ(describe_creature(pet, mode), text) << mode.word();

    pet.shown_species = second_row;
    pet.pet_name_index = add_shared_string("ポチ");
    EXPECT_EQ(describe_creature(pet, reveal), "『影？』「ポチ」(試し獣)");
    EXPECT_EQ(describe_creature(player, assume_hidden), "あなた");
}

TEST_F(Perception, EachSenseHasItsBlindSpots) {
    struct Case {
        const char* what;
        std::initializer_list<Trait> traits;
        Pos pos;
        int infravision;
        bool telepathy;
        bool visible;
    };
    constexpr Pos lit = {1, 2};
    constexpr Pos dark = {1, 8};
    constexpr Pos walled_in = {1, 10};
    const Case cases[] = {
        {"lit", {}, lit, 0, false, true},
        {"invisible", {Trait::unseen_body}, lit, 0, false, false},
        {"dark", {}, dark, 6, false, false},
        {"warm", {}, dark, 7, false, true},
        {"cold", {Trait::no_body_heat}, dark, 7, false, false},
        {"cold but burning", {Trait::no_body_heat, Trait::burns_on_touch}, dark, 7, false, true},
        {"a mind", {}, walled_in, 20, true, true},
        {"no mind", {Trait::mindless}, walled_in, 20, true, false},
    };
    build_floor({"############", "#@.      # #", "############"});
    for (const Case& row : cases) {
        define_species(first_row, row.traits);
        player.infravision = row.infravision;
        player.telepathy = row.telepathy;
        creature_record& monster = add_monster(row.pos, first_row);
        EXPECT_EQ(monster.is_visible, row.visible) << row.what;
        delete_monster_record(monster);
    }
}

TEST_F(Perception, AHallucinatingPlayerOnlyLaughsAtHorrors) {
    define_species(first_row, {Trait::horrifying, Trait::one_of_a_kind}, 100);
    player.timed_hallucinating = 5;
    const StatValues stats = player.stat_current;
    creature_record& horror = add_monster({3, 4}, first_row);
    for (int look = 0; look < 20; ++look) horror_shock_effects(player, &horror, false);

    EXPECT_TRUE(said("の顔を見てしまった！"));
    EXPECT_GT(player.timed_hallucinating, 5);
    EXPECT_EQ(player.timed_confused, 0);
    EXPECT_EQ(player.stat_current, stats);
}

TEST_F(Perception, AHorrorIsNamedBeforeItsRolls) {
    // To a hallucinating eye the name is itself a draw: the first one, before the power, the save and the adjective.
    define_species(first_row, {Trait::horrifying, Trait::one_of_a_kind}, 100);
    player.timed_hallucinating = 5;
    creature_record& horror = add_monster({3, 4}, first_row);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::string name;
        {
            const SimpleRandomMode seeded(seed);
            name = describe_creature(horror);
        }
        clear_message_log();
        const SimpleRandomMode seeded(seed);
        horror_shock_effects(player, &horror, false);
        EXPECT_TRUE(said(name + "の顔を見てしまった！")) << seed;
    }
}

TEST_F(Perception, PainDependsOnTheSymbolAndTheShareLost) {
    struct Case {
        char symbol;
        int hp_left;
        const char* text;
    };
    const Case cases[] = {{'B', 96, "はさえずった。"},           {'B', 95, "はピーピー鳴いた。"},
                          {'B', 10, "はキーキーと鳴き叫んだ。"}, {'$', 95, "はシーッと鳴いた。"},
                          {'#', 60, "は雷鳴のように吠えた。"},   {'p', 60, "は痛みで叫んだ。"}};
    Species& species = define_species(first_row);
    creature_record& monster = add_monster({3, 4}, first_row);
    for (const Case& row : cases) {
        species.symbol = row.symbol;
        monster.hp = row.hp_left;
        clear_message_log();
        show_pain_message(monster, 100 - row.hp_left);
        EXPECT_TRUE(said(row.text));
    }
}

TEST_F(Perception, ASecondProbeTeachesNothing) {
    define_species(first_row).blows = {Blow{BlowMethod::bite, BlowEffect::hurt, 1, 1}};
    EXPECT_EQ(learn_species_lore_by_probe(first_row), 5);
    EXPECT_EQ(learn_species_lore_by_probe(first_row), 0);
}

} // namespace
