/*
 * Drives the study, cast and browse commands as a player would, by queued keys: first the book,
 * then the spell, then whatever the spell itself asks. Each outcome is judged by mana,
 * command_energy, the learned and worked bits and the messages. The chooser shared by such
 * commands and the change of second realm are called directly. command_energy keeps its value
 * between commands, so a test that runs two of them clears it where the second must be judged
 * alone.
 */
#include <bit>

#include "core/command_state.h"
#include "core/encoding.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "effect/spell/spell_cost.h"
#include "magic/realm/spell_choice.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "support/game_test.h"

namespace {

// Hit points of the target, enough to survive a hit, so that a lower value afterwards proves
// damage.
constexpr int plenty = 5000;

class SpellCommands : public GameTest {
protected:
    SpellCommands() { become_caster(Class::mage, Realm::chaos, Realm::life); }

    void become_caster(Class which, Realm first, Realm second) {
        become({.class_index = which, .first_realm = first, .second_realm = second});
        // An empty pack makes the book handed out next the first item, which the key "a" then
        // picks.
        empty_inventory();
        player.stat_index[Stat::intelligence] = player.stat_index[Stat::wisdom] = high_stat_index;
        // One spell to learn lets a study command go through. Tests that study twice set it again.
        player.spells_to_learn = 1;
        command_energy = 0;
    }

    /// Gives a book and mana enough for anything in it.
    void hold_book(Tval tval) {
        // Book number 0 of its realm, which holds the spells below spells_per_book.
        give(tval, 0);
        player.mana = player.max_mana;
    }

    // Sets only the bit in the first realm's word. The learning order and spells_learned_count
    // stay untouched, which the training test relies on when it expects a count of 1.
    void learn(int spell) { player.spell_learned_bits[0] |= 1U << spell; }

    int cost_of(Realm realm, int spell) {
        return adjusted_spell_mana_cost(player, realm, spell, realm_spell_row(player.class_index, realm, spell).mana);
    }
};

TEST_F(SpellCommands, AMageStudiesAChosenSpellAndCastsItAtAMonster) {
    hold_book(Tval::chaos_book);
    answer_in_turn({"a", "a"});
    study_command();
    EXPECT_TRUE(said("マジック・ミサイルの呪文を学んだ。"));
    EXPECT_EQ(player.spell_learned_bits[0], 1U);
    EXPECT_EQ(player.spell_learn_order[0], 0);
    EXPECT_EQ(command_energy, 100);

    creature_record& monster = add_tough_monster({3, 8}, plenty);
    // Raised again after the study so that the chance of failure is zero. The ASSERT stops the
    // test if it is not, as the cast below could then fail by chance.
    player.stat_index[Stat::intelligence] = high_stat_index;
    ASSERT_EQ(realm_spell_fail_chance(player, Realm::chaos, 0), 0);
    // The study left 100 here, which would pass for the energy of the cast.
    command_energy = 0;
    answer_in_turn({"a", "a", "6"});
    cast_command();
    EXPECT_LT(monster.hp, plenty);
    EXPECT_EQ(player.mana, player.max_mana - cost_of(Realm::chaos, 0));
    EXPECT_EQ(command_energy, 100);
    EXPECT_EQ(player.spell_worked_bits[0], 1U);
    EXPECT_GT(player.exp, 0);
}

TEST_F(SpellCommands, CancellingTheDirectionOrLackingManaCostsNothing) {
    hold_book(Tval::chaos_book);
    learn(0);
    // The third key cancels the direction. The spell was already chosen by then, so mana and
    // energy can only be taken after the aim is settled.
    answer_in_turn({"a", "a", "\033"});
    cast_command();
    EXPECT_EQ(player.mana, player.max_mana);
    EXPECT_EQ(command_energy, 0);

    player.mana = 0;
    answer_in_turn({"a", "a"});
    cast_command();
    EXPECT_TRUE(said("その呪文を唱えるのに十分なマジックポイントがない。"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(SpellCommands, AFailedSpellIsPaidForAsACastOneAndAsksNoDirection) {
    hold_book(Tval::chaos_book);
    learn(0);
    // This gives a failure chance of 95 in 100, not certainty, hence the loop below. All five
    // tries succeed about once in 3.2 million runs.
    player.stat_index[Stat::intelligence] = 0;
    ASSERT_EQ(realm_spell_fail_chance(player, Realm::chaos, 0), 95);
    const int mana = player.mana;
    // A cast that succeeds after all is cancelled at its direction, and costs nothing.
    for (int tries = 0; tries < 5 && command_energy == 0; ++tries) {
        answer_in_turn({"a", "a", "\033"});
        cast_command();
    }
    EXPECT_TRUE(said("呪文をうまく唱えられなかった！"));
    EXPECT_EQ(player.mana, mana - cost_of(Realm::chaos, 0));
    EXPECT_EQ(command_energy, 100);
    EXPECT_EQ(player.spell_worked_bits[0], 0U);
    // The spell prompt was the last question: the keys a newcomer types for the direction go to the next command,
    // which the guide warns of, quoting the message.
    ASSERT_FALSE(last_question.empty());
    EXPECT_TRUE(contains_text(last_question.front(), "どの呪文を唱えますか?")) << cp932_to_utf8(last_question.front());
    EXPECT_TRUE(contains_text(beginners_guide(), "「呪文をうまく唱えられなかった！」と出たときも"));
}

TEST_F(SpellCommands, OverExertionFaintsForUpToFiveTurnsAPointOfCost) {
    const ScopedValue exert(over_exert, true);
    hold_book(Tval::chaos_book);
    learn(7);
    player.level = 10;
    const int cost = cost_of(Realm::chaos, 7);
    // One point short, so the cast needs the confirmation that "y" gives. The key "h" is spell 7,
    // counted from "a".
    player.mana = cost - 1;
    answer_in_turn({"a", "h", "y"});
    cast_command();
    EXPECT_TRUE(said("精神を集中しすぎて気を失ってしまった！"));
    EXPECT_EQ(player.mana, 0);
    EXPECT_GE(player.timed_paralyzed, 1);
    // The faint is random, so only its range is checked: a cost of 10, for instance, would allow
    // at most 51 turns.
    EXPECT_LE(player.timed_paralyzed, 5 * cost + 1);
    EXPECT_EQ(command_energy, 100);
}

TEST_F(SpellCommands, ARepeatedSpellIsTakenOnlyFromTheChosenBook) {
    learn(0);
    // A recorded cast of spell 12, which belongs to the second book, replayed on the first.
    start_repeat_of('m', 12);
    answer_in_turn({"a"});
    // A value that is no spell, so that the 0 found afterwards must have been written by the
    // chooser.
    int spell = -5;
    EXPECT_TRUE(choose_spell_from_book(spell, 0, "唱える", true, Realm::chaos));
    EXPECT_EQ(spell, 0);

    // A recorded spell of the book itself is replayed without a question.
    start_repeat_of('m', 0);
    // No answers are queued this time: spell 0 lies in the chosen book, so the recorded choice is
    // taken as it is.
    spell = -5;
    EXPECT_TRUE(choose_spell_from_book(spell, 0, "唱える", true, Realm::chaos));
    EXPECT_EQ(spell, 0);
}

TEST_F(SpellCommands, NothingToChooseAndForbiddenBooks) {
    int spell = 0;
    // Two kinds of refusal are told apart through the spell argument: spell_choice_none when there
    // was nothing to offer, and spell_choice_cancelled when the player was asked and pressed ESC.
    EXPECT_FALSE(choose_spell_from_book(spell, 0, "唱える", true, Realm::chaos));
    EXPECT_EQ(spell, spell_choice_none);

    become_caster(Class::red_mage, Realm::none, Realm::none);
    player.level = 50;
    // Book 2 of chaos is closed to a red mage even at level 50, so no prompt appears. The same
    // book of arcane is open and gets as far as the question.
    EXPECT_FALSE(choose_spell_from_book(spell, 2, "唱える", true, Realm::chaos));
    EXPECT_EQ(spell, spell_choice_none);
    answer_in_turn({"\033"});
    EXPECT_FALSE(choose_spell_from_book(spell, 2, "唱える", true, Realm::arcane));
    EXPECT_EQ(spell, spell_choice_cancelled);
}

TEST_F(SpellCommands, APriestIsGrantedASpellAtRandom) {
    become_caster(Class::priest, Realm::life, Realm::none);
    hold_book(Tval::life_book);
    // A priest chooses only the book. The spell is drawn at random, so the checks ask for exactly
    // one learned bit, lying within the first book.
    answer_in_turn({"a"});
    study_command();
    EXPECT_EQ(std::popcount(player.spell_learned_bits[0]), 1);
    EXPECT_LT(player.spell_learned_bits[0], 1U << spells_per_book);
    EXPECT_TRUE(said("の祈りを学んだ。"));
}

TEST_F(SpellCommands, TrainingALearnedSpellRaisesItsGradeAndUsesUpASpell) {
    hold_book(Tval::chaos_book);
    learn(0);
    player.spell_proficiency[0] = 1500;
    player.spells_to_learn = 1;
    // The extra "y" agrees to train a spell already known. Proficiency goes from 1500 to 1600, the
    // top grade, so the second attempt is refused and the count stays at 1.
    answer_in_turn({"a", "a", "y"});
    study_command();
    EXPECT_EQ(player.spell_proficiency[0], 1600);
    EXPECT_EQ(player.spells_learned_count, 1);
    EXPECT_TRUE(said("マジック・ミサイルの熟練度が[達人]に上がった。"));

    player.spells_to_learn = 1;
    answer_in_turn({"a", "a"});
    study_command();
    EXPECT_TRUE(said("その呪文は完全に使いこなせるので学ぶ必要はない。"));
    EXPECT_EQ(player.spells_learned_count, 1);
}

TEST_F(SpellCommands, BrowsingShowsTheInfoLineAndTheDescription) {
    hold_book(Tval::chaos_book);
    learn(0);
    answer_in_turn({"a", "a", "\033", " "});
    browse_command();
    // last_question holds the rows shown at the last prompt. The size is asserted first because
    // row 11, the description, is read below.
    ASSERT_GE(last_question.size(), 12U);
    EXPECT_NE(last_question[2].find("損傷:3d4"), std::string::npos);
    EXPECT_NE(last_question[11].find("弱い魔法の矢を放つ。"), std::string::npos);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(SpellCommands, ABookWithNothingLearnedIsListedWithoutADescriptionAsTheGuideSays) {
    // Only a spell that could be cast is offered for reading, so a book of none shows its list and no prompt.
    hold_book(Tval::chaos_book);
    answer_in_turn({"a", " "});
    browse_command();
    ASSERT_GE(last_question.size(), 3U);
    EXPECT_TRUE(contains_text(last_question[0], "読める呪文がない。")) << last_question[0];
    EXPECT_TRUE(contains_text(last_question[2], "マジック・ミサイル")) << last_question[2];

    // A class that casts without study reads every spell its level reaches, learned or not.
    become_caster(Class::sorcerer, Realm::chaos, Realm::none);
    hold_book(Tval::chaos_book);
    answer_in_turn({"a", "a", "\033", " "});
    browse_command();
    ASSERT_GE(last_question.size(), 12U);
    EXPECT_TRUE(contains_text(last_question[11], "弱い魔法の矢を放つ。")) << last_question[11];

    // Ties the guide's wording to the behaviour shown above, so a change to either has to be
    // matched in the other.
    EXPECT_TRUE(contains_text(beginners_guide(), "説明が読めるのは覚えた呪文だけで(スペルマスターと赤魔道師は"
                                                 "レベルの届いた呪文)、読める呪文のない本では一覧の上に"
                                                 "「読める呪文がない。」と出ます。"));
}

TEST_F(SpellCommands, ChangingTheSecondRealmForgetsItsSpells) {
    player.spell_learn_order[0] = 0;
    // Entries number both realms in one run: 33 is spell 1 of the second realm, the same spell as
    // the bit set in the second word below and the proficiency at spells_per_realm + 1.
    player.spell_learn_order[1] = 33;
    player.spell_learn_order[2] = 1;
    player.spell_learned_bits = {3, 2};
    player.spell_proficiency[spells_per_realm + 1] = 900;
    change_second_realm(Realm::sorcery);
    EXPECT_EQ(player.second_realm, Realm::sorcery);
    EXPECT_EQ(player.spell_learn_order[0], 0);
    // With 33 taken out, the entry behind it moves up, so the order 0, 33, 1 becomes 0, 1 and an
    // empty place.
    EXPECT_EQ(player.spell_learn_order[1], 1);
    EXPECT_EQ(player.spell_learn_order[2], no_learned_spell);
    EXPECT_EQ(player.spell_learned_bits[1], 0U);
    EXPECT_EQ(player.spell_proficiency[spells_per_realm + 1], 0);
    // The realm given up is remembered as a bit, one place below its index.
    EXPECT_EQ(player.former_realms, 1U << (index_of(Realm::life) - 1));
}

} // namespace
