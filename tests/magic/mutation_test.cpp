/*
 * Exercises mutations from the roll table through gain, effect, listing and loss. The tests share
 * one player and turn a trait into a roll through the table, so add_mutation can be asked for a
 * chosen kind instead of a random one. Most checks then read the bits in player.mutation_words,
 * the figures computed from them, or the text written to a file or to the screen. Since the loss
 * is random, tests that need a mutation gone repeat remove_mutation up to a limit. Several tests
 * clear mutation_words by hand before a new round, so that the gains of one round do not leak into
 * the next.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/file.h"
#include "creature/pending.h"
#include "creature/resistance.h"
#include "creature/traits.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "magic/power/mutation.h"
#include "magic/power/mutation_table.h"
#include "model/options.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "support/windowless_start.h"
#include "ui/screen_commands.h"

namespace {

// The row is dereferenced without a check, so the trait must have a row in the table. The first
// roll stands for the whole range that the kind owns.
int roll_of(Trait trait) {
    return mutation_kinds[*mutation_row_of(trait)].first_roll;
}

class MutationTest : public GameTest {
protected:
    // The assertion sits in a void helper, so a failed gain ends the helper but not the test that
    // called it.
    void gain(Trait trait) { ASSERT_TRUE(add_mutation(player, roll_of(trait), true)); }

    /// Rolls the random loss until it takes the only mutation.
    void lose_the_mutation() {
        // The count starts at 1 for the first call, so the helper gives up after 999 failed calls.
        // Callers wrap it in ASSERT_NO_FATAL_FAILURE, because a fatal failure in here would
        // otherwise leave the calling test running.
        int tries = 1;
        while (!remove_mutation(player)) ASSERT_LT(++tries, 1000);
    }

    std::string listed() {
        // The folder must outlive both the writing and the reading. The inner block ends the life
        // of the file object before the text is read back.
        const TemporaryFolder folder;
        {
            File file = open_file_by_name(folder.path_of("list.txt"), "w");
            write_mutation_text(file, player);
        }
        return folder.read("list.txt");
    }

    /// Runs a command that shows pages, answering each wait with the next key (ESC when they run out), and gives
    /// every row that was on the screen at each wait.
    std::vector<std::string> rows_shown(std::string_view keys, const std::function<void()>& run) {
        std::vector<std::string> rows;
        const auto otherwise = screen.on_keys_exhausted;
        // The handler holds references to locals of this function, so the old handler has to be
        // put back before returning. With keys "hh", the first two waits are answered with h and
        // the third with ESC, and each wait adds 24 rows.
        screen.on_keys_exhausted = [&, next = std::size_t{0}]() mutable {
            for (int y = 0; y < 24; ++y) rows.push_back(row(y));
            // A prompt for more messages gets a space and uses up no key, so the number of
            // messages does not shift which page a key reaches.
            if (waits_at_more_prompt(screen)) return type(" ");
            type(next < keys.size() ? keys.substr(next++, 1) : "\033");
        };
        run();
        screen.on_keys_exhausted = otherwise;
        return rows;
    }

    /// The rows of every page of the self-knowledge report.
    std::set<std::string> self_knowledge() {
        // Turning the rows into a set drops repeats and their order, so two reports can be
        // compared by what they say and not by where it stood on the page.
        const std::vector<std::string> rows = rows_shown("          ", [this] { show_self_knowledge_report(player); });
        return {rows.begin(), rows.end()};
    }

    /// The character sheet, paged on to the list of mutations.
    bool sheet_lists(std::string_view line) {
        const std::vector<std::string> rows = rows_shown("hhhhhhhh", [] { character_sheet_command(); });
        // The line may stand anywhere within a row, so the indentation of the sheet does not
        // matter.
        return std::ranges::any_of(rows, [line](const std::string& row) { return row.find(line) != row.npos; });
    }
};

TEST_F(MutationTest, TableGivesEveryRollOneRowAndEveryTraitItsRow) {
    int next_roll = 1;
    std::set<Trait> traits;
    // Each row must start one past the end of the row before it, which rules out gaps and
    // overlaps. A kind ending at roll 3, for example, must be followed by one starting at 4.
    for (int row = 0; row < mutation_kind_count; ++row) {
        const MutationKind& kind = mutation_kinds[row];
        EXPECT_EQ(kind.first_roll, next_roll) << row;
        EXPECT_LE(kind.first_roll, kind.last_roll);
        next_roll = kind.last_roll + 1;
        EXPECT_EQ(mutation_row_of(kind.trait), row);
        EXPECT_EQ(mutation_row_of_roll(kind.last_roll), row);
        traits.insert(kind.trait);
    }
    EXPECT_EQ(next_roll, highest_mutation_roll + 1);
    // The set holds as many traits as there are rows only if no trait appears twice.
    EXPECT_EQ(traits.size(), mutation_kind_count);
    // Rolls just outside the range 1 to 193, and a trait that is no mutation, must give an empty
    // result instead of a row.
    EXPECT_FALSE(mutation_row_of_roll(0));
    EXPECT_FALSE(mutation_row_of_roll(194));
    EXPECT_FALSE(mutation_row_of(Trait::breeds));

    // The five kinds whose trait lies outside the mutation block.
    EXPECT_EQ(mutation_row_of(Trait::breathes_fire), 1);
    EXPECT_EQ(mutation_row_of(Trait::piercing_scream), 13);
    // A row number is 32 times the group plus the bit within the group, so this is bit 23 of the
    // second group, row 55.
    EXPECT_EQ(mutation_row_of(Trait::strange_mind), 32 + 23);
    EXPECT_EQ(mutation_row_of(Trait::mut_blood_to_muscles), 32 + 29);
    EXPECT_EQ(mutation_row_of(Trait::mut_blood_to_head), 32 + 30);
    for (int group = 0; group < mutation_groups; ++group) {
        std::vector<int> bits(mutation_print_order(group).begin(), mutation_print_order(group).end());
        // Once sorted, the bits must start at 0 and rise by exactly one, so a bit that is printed
        // twice or skipped between two others is found as a bad neighbour.
        std::ranges::sort(bits);
        EXPECT_EQ(bits.front(), 0);
        EXPECT_EQ(std::ranges::adjacent_find(bits, [](int a, int b) { return b != a + 1; }), bits.end());
    }
}

// Every kind in turn: gained by its roll with its message, shown on the mutation page of the character sheet and
// in the self-knowledge report, and taken away again by the random loss.
TEST_F(MutationTest, EveryKindIsGainedListedAndLost) {
    display_mutations = true;
    become({.class_index = Class::commoner, .level = 20});
    // Taken before the first gain, this is the report that later ones are measured against, both
    // with a mutation and after its loss.
    const std::set<std::string> plain = self_knowledge();
    for (int row = 0; row < mutation_kind_count; ++row) {
        const MutationKind& kind = mutation_kinds[row];
        SCOPED_TRACE(static_cast<int>(kind.trait));
        ASSERT_TRUE(add_mutation(player, kind.first_roll, true));
        EXPECT_TRUE(said(kind.gained));
        EXPECT_TRUE(creature_has_mutation(player, kind.trait));
        // The remainder is taken before the shift, so row 55 expects bit 23 in word 1. Comparing
        // the whole word also shows that no other bit of the group is set.
        EXPECT_EQ(player.mutation_words[row / mutations_per_group], 1U << row % mutations_per_group);
        // One mutation costs this character 10 of the 100 percent, and the loss below has to give
        // them back.
        EXPECT_EQ(player.regeneration_percent, 90);

        std::string line = kind.description;
        // Some descriptions may end in a space. The written list is compared with the space kept,
        // while the sheet is searched without it.
        if (line.ends_with(' ')) line.pop_back();
        EXPECT_EQ(listed(), " " + std::string(kind.description) + "\n");
        EXPECT_TRUE(sheet_lists(line));
        const std::set<std::string> told = self_knowledge();
        // The wording of the report is not fixed here; it is enough that one row appears that the
        // plain character did not have.
        EXPECT_TRUE(std::ranges::any_of(told, [&plain](const std::string& row) { return !plain.contains(row); }));

        // The loss must leave the player without mutations, because the next round expects its own
        // bit to stand alone in the word.
        ASSERT_NO_FATAL_FAILURE(lose_the_mutation());
        EXPECT_TRUE(said(kind.lost));
        EXPECT_EQ(mutation_total(player), 0);
        EXPECT_EQ(player.regeneration_percent, 100);
        EXPECT_EQ(listed(), "");
        EXPECT_FALSE(sheet_lists(line));
        EXPECT_EQ(self_knowledge(), plain);
    }
}

using Ability = bool creature_record::*;

/// What a kind of the third group changes, against the character without it.
struct BodyCase {
    Trait trait;
    // The fields from here to saving are differences from the plain character, so a field left out
    // of a case means that no change is expected.
    PerStat<int> stats{};
    int speed = 0;
    int armour = 0;
    int stealth = 0;
    int perception = 0;
    int infravision = 0;
    int saving = 0;
    // A null pointer means that the kind is not expected to switch on an ability, and the check is
    // skipped.
    Ability ability = nullptr;
    // Unlike the fields above, this is no difference but what remains of 100 points of fire
    // damage, so 100 means neither resistance nor weakness.
    int fire_damage = 100;
};

PerStat<int> stat_changes(int strength, int intelligence, int wisdom, int dexterity, int constitution, int charisma) {
    PerStat<int> values;
    values[Stat::strength] = strength;
    values[Stat::intelligence] = intelligence;
    values[Stat::wisdom] = wisdom;
    values[Stat::dexterity] = dexterity;
    values[Stat::constitution] = constitution;
    values[Stat::charisma] = charisma;
    return values;
}

// Rows without field names follow the order of the struct: stats, speed, armour. Obesity thus adds
// 2 to constitution and takes 2 from speed, while the warty hide takes 2 from charisma, leaves
// speed at 0 and adds 5 armour. Moving a field in the struct would silently change what these rows
// mean.
const BodyCase body_cases[] = {
    {Trait::mut_great_strength, stat_changes(4, 0, 0, 0, 0, 0)},
    {Trait::mut_feeble_muscles, stat_changes(-4, 0, 0, 0, 0, 0)},
    {Trait::mut_computer_brain, stat_changes(0, 4, 4, 0, 0, 0)},
    {Trait::mut_shrunken_brain, stat_changes(0, -4, -4, 0, 0, 0)},
    {Trait::mut_tough_body, stat_changes(0, 0, 0, 0, 4, 0)},
    {Trait::mut_obese, stat_changes(0, 0, 0, 0, 2, 0), -2},
    {Trait::mut_pale_and_frail, stat_changes(0, 0, 0, 0, -4, 0)},
    {Trait::mut_rotting_body, stat_changes(0, 0, 0, 0, -2, -1)},
    {Trait::mut_squeaky_voice, stat_changes(0, 0, 0, 0, 0, -4)},
    {Trait::mut_faceless, stat_changes(0, 0, 0, 0, 0, -1)},
    // The illusion cancels the hobbit's own charisma modifier of 1.
    {Trait::mut_soothing_illusion, stat_changes(0, 0, 0, 0, 0, -1)},
    {.trait = Trait::mut_four_eyes, .perception = 15},
    {.trait = Trait::mut_shrugs_off_magic, .saving = 4},
    {.trait = Trait::mut_noisy_body, .stealth = -3},
    {.trait = Trait::mut_heat_sight, .infravision = 3},
    {.trait = Trait::mut_four_legs, .speed = 3},
    {.trait = Trait::mut_stumpy_legs, .speed = -3},
    {.trait = Trait::mut_electric_veins, .ability = &creature_record::electric_aura},
    {.trait = Trait::mut_wreathed_in_flame, .ability = &creature_record::fire_aura},
    {Trait::mut_warty_hide, stat_changes(0, 0, 0, 0, 0, -2), 0, 5},
    {Trait::mut_scaly_hide, stat_changes(0, 0, 0, 0, 0, -1), 0, 10},
    {Trait::mut_iron_hide, stat_changes(0, 0, 0, -1, 0, 0), 0, 25},
    {.trait = Trait::mut_winged, .ability = &creature_record::can_fly},
    {.trait = Trait::mut_knows_no_fear, .ability = &creature_record::fearless},
    {.trait = Trait::mut_rapid_healing, .ability = &creature_record::regenerates},
    {.trait = Trait::mut_telepathic, .ability = &creature_record::telepathy},
    {Trait::mut_supple_muscles, stat_changes(0, 0, 0, 3, 0, 0)},
    {Trait::mut_aching_joints, stat_changes(0, 0, 0, -3, 0, 0)},
    {.trait = Trait::mut_weak_to_elements, .fire_damage = 150},
    {.trait = Trait::mut_precise_movement, .stealth = 1, .ability = &creature_record::free_action},
};

/// Compares the player, who has the kind, with the same character without it.
void expect_body_changes(const BodyCase& test, const creature_record& player, const creature_record& plain) {
    // Stats move armour and the saving skills too, so these are compared only where no stat changed.
    const bool same_stats = test.stats == PerStat<int>{};
    for (const Stat stat : all_stats) {
        EXPECT_EQ(player.stat_bonus[stat] - plain.stat_bonus[stat], test.stats[stat]) << index_of(stat);
    }
    EXPECT_EQ(player.speed - plain.speed, test.speed);
    // Great strength changes a stat and expects no armour of its own, so its armour is left
    // unchecked. Iron hide changes dexterity but names 25 armour, so it is compared all the same.
    if (same_stats || test.armour != 0) {
        EXPECT_EQ(player.armour_bonus - plain.armour_bonus, test.armour);
    }
    EXPECT_EQ(player.skill_stealth - plain.skill_stealth, test.stealth);
    EXPECT_EQ(player.skill_perception - plain.skill_perception, test.perception);
    EXPECT_EQ(player.infravision - plain.infravision, test.infravision);
    for (const auto skill :
         {&creature_record::skill_toughness, &creature_record::skill_evasion, &creature_record::skill_willpower}) {
        // The one saving figure of a case is expected of toughness, evasion and willpower alike,
        // as with the 4 for shrugging off magic.
        if (same_stats) {
            EXPECT_EQ(player.*skill - plain.*skill, test.saving);
        }
    }
    if (test.ability != nullptr) {
        // The plain character must lack the ability, or having it would prove nothing about the
        // mutation.
        EXPECT_TRUE(player.*test.ability && !(plain.*test.ability));
    }
    EXPECT_EQ(damage_after_resistance(Element::fire, player, 100), test.fire_damage);
}

// What each kind of the third group does to the character, as the bonus computation finds it.
TEST_F(MutationTest, BodyKindsChangeStatsSkillsAndAbilities) {
    become({.class_index = Class::commoner, .race = Race::hobbit, .level = 20});
    // This is a full copy taken before the first gain, and it stays unchanged while the player
    // goes through the cases.
    const creature_record plain = player;
    // The case of the soothing illusion expects a charisma modifier to be cancelled, so it would
    // be meaningless for a character whose modifier is 0.
    ASSERT_NE(plain.stat_bonus[Stat::charisma], 0);
    for (const BodyCase& test : body_cases) {
        SCOPED_TRACE(static_cast<int>(test.trait));
        // Exactly one mutation may be present, since both the comparison and the random loss below
        // take it to be the one under test.
        player.mutation_words = {};
        ASSERT_TRUE(add_mutation(player, roll_of(test.trait), false));
        expect_body_changes(test, player, plain);
        // Losing it gives everything back.
        ASSERT_NO_FATAL_FAILURE(lose_the_mutation());
        EXPECT_EQ(player.stat_bonus, plain.stat_bonus);
        EXPECT_EQ(player.speed, plain.speed);
    }
    // The flame also lights the bearer, and rapid healing drives rotting flesh out.
    add_mutation(player, roll_of(Trait::mut_wreathed_in_flame), false);
    EXPECT_TRUE(player.glows);
    add_mutation(player, roll_of(Trait::mut_rotting_body), false);
    add_mutation(player, roll_of(Trait::mut_rapid_healing), false);
    EXPECT_FALSE(creature_has_mutation(player, Trait::mut_rotting_body));
}

TEST_F(MutationTest, ChosenRollGivesItsKindOnceAndTheTraitWithIt) {
    EXPECT_FALSE(creature_has_mutation(player, Trait::mut_eye_beam));
    gain(Trait::mut_eye_beam);
    EXPECT_TRUE(said("突然変異した！"));
    EXPECT_TRUE(said("あなたの目は一瞬焼け付いた。"));
    EXPECT_TRUE(creature_has_mutation(player, Trait::mut_eye_beam));
    // Having the mutation and having the trait are separate questions: for the eye beam the first
    // is answered with yes and the second with no.
    EXPECT_FALSE(creature_has_trait(Trait::mut_eye_beam, player));
    EXPECT_EQ(mutation_total(player), 1);

    // Asking for a kind that the player already has fails with a message and leaves the total at
    // 1. The roll 194, past the end of the table, fails as well.
    EXPECT_FALSE(add_mutation(player, roll_of(Trait::mut_eye_beam), true));
    EXPECT_TRUE(said("普通になった気がする。"));
    EXPECT_FALSE(add_mutation(player, 194, false));
    EXPECT_EQ(mutation_total(player), 1);

    // Each try draws one roll for a kind that owns 3 of them, so it may take a few.
    int tries = 1;
    while (!remove_mutation(player)) ASSERT_LT(++tries, 100);
    EXPECT_TRUE(said("眼が少しの間焼き付いて、痛みが和らいだ。"));
    EXPECT_EQ(mutation_total(player), 0);
    // With no mutation left to take, the loss reports failure.
    EXPECT_FALSE(remove_mutation(player));
}

TEST_F(MutationTest, RandomGainsKeepToWhatTheCharacterMayHave) {
    struct Case {
        Class class_index;
        Personality personality;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        bool (*forbidden)(int row);
    };
    const Case cases[] = {
        {Class::berserker, Personality::ordinary, [](int row) { return row < mutations_per_group; }},
        {Class::chaos_warrior, Personality::ordinary,
         [](int row) { return mutation_kinds[row].trait == Trait::mut_patron_attention; }},
        {Class::warrior, Personality::lucky,
         [](int row) { return mutation_kinds[row].trait == Trait::mut_black_aura; }},
    };
    for (const Case& test : cases) {
        player.class_index = test.class_index;
        player.personality = test.personality;
        for (int round = 0; round < 40; ++round) {
            player.mutation_words = {};
            // Gains are piled up until a random one fails, so each round tests many draws and not
            // just one. The 40 rounds make it likely that a forbidden kind would show up if it
            // could be drawn.
            while (add_mutation(player, random_mutation, false)) {
            }
            for (int row = 0; row < mutation_kind_count; ++row) {
                // The remainder is taken first, then the shift, then the mask: row 55 looks at
                // word 1, moved down by 23 bits.
                const bool gained = (player.mutation_words[row / 32] >> row % 32 & 1) != 0;
                EXPECT_FALSE(gained && test.forbidden(row)) << row;
            }
        }
    }
    // A chosen roll still gives a Berserker a power.
    player.class_index = Class::berserker;
    player.mutation_words = {};
    // Roll 1 belongs to row 0, in the very group that random gains keep from a Berserker, so the
    // ban holds for random rolls alone.
    EXPECT_TRUE(add_mutation(player, 1, false));
}

TEST_F(MutationTest, LuckyNeverLosesTheWhiteAura) {
    player.personality = Personality::lucky;
    gain(Trait::mut_white_aura);
    // The aura is the sole mutation here, so there is nothing else that a successful loss could
    // have taken.
    for (int attempt = 0; attempt < 50; ++attempt) EXPECT_FALSE(remove_mutation(player));
    EXPECT_TRUE(creature_has_mutation(player, Trait::mut_white_aura));
}

TEST_F(MutationTest, OppositeKindsDriveEachOtherOut) {
    gain(Trait::mut_feeble_muscles);
    gain(Trait::mut_great_strength);
    EXPECT_TRUE(said("あなたはもう虚弱ではない！"));
    EXPECT_FALSE(creature_has_mutation(player, Trait::mut_feeble_muscles));

    // These are set directly, not gained through add_mutation, so that all three are surely
    // present when the iron hide arrives.
    for (const Trait hide : {Trait::mut_scaly_hide, Trait::mut_rotting_body, Trait::mut_warty_hide})
        set_mutation(player, hide, true);
    gain(Trait::mut_iron_hide);
    for (const char* text : {"鱗がなくなった。", "肉体が腐乱しなくなった。", "肌のイボイボがなくなった。"})
        EXPECT_TRUE(said(text)) << text;
    // What remains is the great strength from above and the iron hide.
    EXPECT_EQ(mutation_total(player), 2);

    // The exclusion works in both directions: the warts that the iron hide removed now remove the
    // iron hide.
    gain(Trait::mut_warty_hide);
    EXPECT_TRUE(said("あなたの肌はもう鉄ではない。"));
    EXPECT_FALSE(creature_has_mutation(player, Trait::mut_iron_hide));
}

TEST_F(MutationTest, RegenerationFallsWithEachMutation) {
    struct Case {
        int count;
        Personality personality;
        Race race;
        int percent;
    };
    // An ordinary human loses 10 percent for each mutation but never falls below 10, so 4 leave 60
    // while 10 and 12 both leave 10. A lucky character has the first one free. A beastman still
    // has 100 with ten, has 80 with fourteen and meets the same floor of 10.
    const Case cases[] = {
        {0, Personality::ordinary, Race::human, 100},     {4, Personality::ordinary, Race::human, 60},
        {10, Personality::ordinary, Race::human, 10},     {12, Personality::ordinary, Race::human, 10},
        {1, Personality::lucky, Race::human, 100},        {2, Personality::lucky, Race::human, 90},
        {10, Personality::ordinary, Race::beastman, 100}, {14, Personality::ordinary, Race::beastman, 80},
        {40, Personality::ordinary, Race::beastman, 10},
    };
    for (const Case& test : cases) {
        player.personality = test.personality;
        player.race1 = player.race2 = test.race;
        player.mutation_words = {};
        // The rows start at 32, past the first group, and 40 of them run on into the third. A
        // count of 0 never calls set_mutation, so regeneration_percent is then still the value the
        // player started with; that case has to stay first.
        for (int row = 0; row < test.count; ++row) set_mutation(player, mutation_kinds[32 + row].trait, true);
        EXPECT_EQ(mutation_regen_percent(player), test.percent) << test.count;
        EXPECT_EQ(player.regeneration_percent, test.percent);
    }
}

TEST_F(MutationTest, RaceTakesTheKindItIsDrawnTo) {
    become({.class_index = Class::warrior, .race = Race::imp});
    int horns = 0;
    for (int round = 0; round < 30; ++round) {
        player.mutation_words = {};
        ASSERT_TRUE(add_mutation(player, random_mutation, false));
        horns += creature_has_mutation(player, Trait::mut_horned_head);
    }
    // Each round draws one random gain, and the horns may come up at most once in it. An even draw
    // over the whole table would hardly reach more than 10 in 30 rounds, so passing shows the pull
    // of the race.
    EXPECT_GT(horns, 10);
}

TEST_F(MutationTest, ListShowsGroupsThatHaveAGainAndFollowsTheirOrder) {
    EXPECT_EQ(listed(), "");
    // The order of these gains differs from the order expected in the list: the tail comes first
    // here but must be printed after the outbursts and the demons.
    gain(Trait::mut_stinging_tail);
    gain(Trait::mut_mana_outbursts);
    gain(Trait::mut_lures_demons);
    gain(Trait::mut_black_aura);
    gain(Trait::mut_great_strength);
    const std::string text = listed();
    const auto at = [&text](Trait trait) {
        // The leading space and the line end make the search match a whole line, not a piece of a
        // longer description.
        return text.find(std::string(" ") + mutation_kinds[*mutation_row_of(trait)].description + "\n");
    };
    // A missing line gives npos, the largest value, which would let a comparison pass with that
    // line on the right. This guards the tail, and the count of 5 lines below covers the rest.
    ASSERT_NE(at(Trait::mut_stinging_tail), std::string::npos);
    EXPECT_LT(at(Trait::mut_mana_outbursts), at(Trait::mut_lures_demons));
    EXPECT_LT(at(Trait::mut_lures_demons), at(Trait::mut_stinging_tail));
    EXPECT_LT(at(Trait::mut_great_strength), at(Trait::mut_black_aura));
    EXPECT_EQ(std::ranges::count(text, '\n'), 5);
}

TEST_F(MutationTest, ListIsShownFromATemporaryPage) {
    gain(Trait::mut_eye_beam);
    // The expected texts and the ESC are prepared before the call, because the page waits for its
    // keys while view_mutation_list is still running.
    expect_on_screen_then("あなたは目からレーザー光線を発射することができる。");
    expect_on_screen_then("突然変異");
    type("\033");
    view_mutation_list(player);
}

} // namespace
