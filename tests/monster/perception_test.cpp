/*
 * Runs the routines that name, show, shock and voice monsters on small hand-made scenes, and
 * compares the texts, flags and counters they leave with expected ones. Most tests define a
 * species in the first row, add a creature of it and call one routine. Where chance is involved, a
 * test first replays the expected draws in a SimpleRandomMode block, then starts the routine from
 * the same seed. Such tests therefore pin the order of random draws, and a routine that draws one
 * number more or earlier breaks them.
 */
#include <cstdint>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/string_pool.h"
#include "creature/pending.h"
#include "magic/power/mutation.h"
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
    // Zeroed so that the expected names hold no part that depends on an ego.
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
    // A failing row prints the raw mode bits, as the rows have no label of their own.
    for (const auto& [mode, text] : cases) EXPECT_EQ(describe_creature(pet, mode), text) << mode.word();

    // With another species shown, the full name has three parts: the shown name, the pet's own
    // name and the true species in round brackets. 『影』の主 becomes 『影？』, so the question mark goes
    // inside the closing bracket and the tail after it is dropped.
    pet.shown_species = second_row;
    pet.pet_name_index = add_shared_string("ポチ");
    EXPECT_EQ(describe_creature(pet, reveal), "『影？』「ポチ」(試し獣)");
    // Hiding does not apply to the player, who stays あなた even under assume_hidden.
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
    // Column 8 is 7 grids from the player in column 1, so infravision 6 falls just short and 7
    // just reaches.
    constexpr Pos dark = {1, 8};
    // This grid lies 9 away behind a wall. Infravision 20 would span the distance, so the mindless
    // row shows that heat does not pass the wall and that telepathy alone finds the other one.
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
        // The senses must be set before the monster is added, because visibility is read straight
        // after with no update call between.
        player.infravision = row.infravision;
        player.telepathy = row.telepathy;
        creature_record& monster = add_monster(row.pos, first_row);
        EXPECT_EQ(monster.is_visible, row.visible) << row.what;
        // Rows share grids, so the monster has to go before the next one is placed.
        delete_monster_record(monster);
    }
}

TEST_F(Perception, AHallucinatingPlayerOnlyLaughsAtHorrors) {
    define_species(first_row, {Trait::horrifying, Trait::one_of_a_kind}, 100);
    player.timed_hallucinating = 5;
    const StatValues stats = player.stat_current;
    creature_record& horror = add_monster({3, 4}, first_row);
    // A single look may be resisted by a roll; twenty make an effect practically sure while still
    // showing that no look confuses or drains.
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
            // The inner block ends this generator before the next one starts, so the name and the
            // whole shock both begin at the same first draw.
            const SimpleRandomMode seeded(seed);
            name = describe_creature(horror);
        }
        // Without this, a line from an earlier seed could satisfy the check.
        clear_message_log();
        const SimpleRandomMode seeded(seed);
        horror_shock_effects(player, &horror, false);
        EXPECT_TRUE(said(name + "の顔を見てしまった！")) << seed;
    }
}

TEST_F(Perception, AHallucinatedNameIsDrawnWhetherOrNotTheMonsterIsSeen) {
    // The false name is chosen first; only then is it decided whether the monster is seen at all.
    define_species(first_row);
    creature_record& monster = add_monster({3, 4}, first_row);
    player.timed_hallucinating = 5;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        std::uint32_t after_seen = 0;
        {
            const SimpleRandomMode seeded(seed);
            // The text is thrown away; what counts is how far the generator has moved.
            describe_creature(monster, Describe::assume_visible);
            after_seen = rng_simple_state;
        }
        const SimpleRandomMode seeded(seed);
        EXPECT_EQ(describe_creature(monster, Describe::assume_hidden), "何か");
        // The hidden name is the same for every seed, so only the generator state can show that a
        // false name was drawn behind it.
        EXPECT_EQ(rng_simple_state, after_seen) << seed;
    }
}

TEST_F(Perception, ALastingChangeOfMindDrawsOneOfTwentyOneOutcomesUntilOneApplies) {
    // Outcome 0 (the shrunken brain) takes only one time in 5, and a refused outcome is drawn again.
    enum class Change { none, moronic, paranoid, delirious };
    // Reads the outcome back from the player's mutations. They are cleared before each run, so the
    // order of these tests does not decide the answer.
    const auto change_of = [this] {
        if (creature_has_mutation(player, Trait::mut_shrunken_brain)) return Change::moronic;
        if (creature_has_mutation(player, Trait::mut_fear_fits)) return Change::paranoid;
        if (creature_has_mutation(player, Trait::mut_hallucination_fits)) return Change::delirious;
        return Change::none;
    };
    // The book's power is 100, so with a will of 150 each roll below 50 is a saving throw passed: four in a row
    // and a fifth failed lead to the lasting change.
    constexpr int will = 150;
    constexpr int margin = will - 100;
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        Change expected = Change::none;
        {
            const SimpleRandomMode seeded(seed);
            bool reaches = true;
            // The roll stands left of &&, so all four are drawn even after one has failed.
            // Reaching the change needs four rolls below 50 and then one of 50 or more.
            for (int roll = 0; roll < 4; ++roll) reaches = random_below(100) < margin && reaches;
            if (!reaches || random_below(100) < margin) continue;
            // Outcome 0 is kept in one of 5 cases; otherwise the whole outcome is drawn again, not
            // just the second roll.
            while (expected == Change::none) {
                const int outcome = random_below(21);
                if (outcome == 0) {
                    if (random_below(5) == 0) expected = Change::moronic;
                } else {
                    // Outcomes 1 to 10 give paranoia and 11 to 20 delirium, ten each.
                    expected = outcome <= 10 ? Change::paranoid : Change::delirious;
                }
            }
        }
        // Mutations from an earlier seed would be mistaken for this one's result.
        for (const Trait mutation : {Trait::mut_shrunken_brain, Trait::mut_fear_fits, Trait::mut_hallucination_fits}) {
            set_mutation(player, mutation, false);
        }
        // Pending work runs before the two values below are forced, so that whatever it recomputes
        // cannot replace them.
        process_all_pending(player);
        player.skill_willpower = will;
        player.fearless = false;
        const SimpleRandomMode seeded(seed);
        horror_shock_effects(player, nullptr, true);
        EXPECT_EQ(change_of(), expected) << "seed " << seed;
        ++compared;
    }
    // Guards against passing with hardly any seed compared. About one seed in 32 gets through five
    // even rolls, so some 94 of 3000 are expected.
    EXPECT_GT(compared, 50);
}

TEST_F(Perception, PainDependsOnTheSymbolAndTheShareLost) {
    struct Case {
        char symbol;
        int hp_left;
        const char* text;
    };
    // Damage is always 100 minus the hit points left, so the number is also the percentage left.
    // For 'B', 96 and 95 lie on either side of a step between two cries.
    const Case cases[] = {{'B', 96, "はさえずった。"},           {'B', 95, "はピーピー鳴いた。"},
                          {'B', 10, "はキーキーと鳴き叫んだ。"}, {'$', 95, "はシーッと鳴いた。"},
                          {'#', 60, "は雷鳴のように吠えた。"},   {'p', 60, "は痛みで叫んだ。"}};
    Species& species = define_species(first_row);
    creature_record& monster = add_monster({3, 4}, first_row);
    for (const Case& row : cases) {
        // The symbol is changed on the species while the monster stays, so the message has to look
        // it up at the time of the call.
        species.symbol = row.symbol;
        monster.hp = row.hp_left;
        clear_message_log();
        show_pain_message(monster, 100 - row.hp_left);
        EXPECT_TRUE(said(row.text));
    }
}

TEST_F(Perception, ASecondProbeTeachesNothing) {
    define_species(first_row).blows = {Blow{BlowMethod::bite, BlowEffect::hurt, 1, 1}};
    // The result counts what was newly learned, so the second call on the same species returns 0.
    EXPECT_EQ(learn_species_lore_by_probe(first_row), 5);
    EXPECT_EQ(learn_species_lore_by_probe(first_row), 0);
}

} // namespace
