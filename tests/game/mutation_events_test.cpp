/*
 * Gives a character one mutation at a time and calls mutation_turn_effects until its random event
 * comes, then checks the message and the effect. The fixture supplies a walled room and answers
 * the prompts, expect_event sets up the character and the monster beside it, and steps_until
 * drives the steps, while a table holds a message and a condition for each event. The remaining
 * tests look at the random numbers drawn under anti-magic, the silence of a mutation outside the
 * group, and the words used by natural weapons in melee.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "creature/hunger.h"
#include "game/melee/body_attacks.h"
#include "game/world_step/random_events.h"
#include "magic/power/mutation.h"
#include "magic/power/mutation_table.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/windowless_start.h"
#include "world/geometry.h"

namespace {

// Hit points of the tough monster. Since it starts at exactly this number, anything below it means
// that it was hurt.
constexpr int plenty = 30000;

/// A mutation of the second group, what its event says and what it does.
struct EventCase {
    Trait trait;
    const char* message; ///< Empty for an event that says nothing.
    // Gets the copy of the player made before the first step and the player as it is now. A
    // condition may ignore both and look at the monsters on the floor instead.
    std::function<bool(const creature_record& before, const creature_record& after)> done;
};

class MutationEvents : public GameTest {
protected:
    /// Prompts of the events (the aim of a mana outburst) are left with ESC.
    MutationEvents() {
        // Runs whenever the typed keys have run out, so an event may ask at any step: a -more-
        // prompt gets a space, anything else ESC.
        screen.on_keys_exhausted = [this] { type(waits_at_more_prompt(screen) ? " " : "\033"); };
        build_floor({
            "##################################",
            "#................................#",
            "#................................#",
            "#..............@.................#",
            "#................................#",
            "#................................#",
            "##################################",
        });
    }

    // The table must have a row for the trait, because the result of mutation_row_of is
    // dereferenced unchecked. A failed assertion leaves only this function, so the caller would go
    // on without the mutation.
    void gain(Trait trait) {
        ASSERT_TRUE(add_mutation(player, mutation_kinds[*mutation_row_of(trait)].first_roll, false));
    }

    // Message count at the start of the wait. It is a member because the condition for
    // mut_sheds_mutations, which lists no message, has to read it too.
    int messages = 0;

    /// Gives a hurt character the mutation alone, beside a tough monster, and waits for its event.
    void expect_event(const EventCase& test) {
        // One test runs the whole table, so a failure needs the number of the trait to show which
        // case it belongs to.
        SCOPED_TRACE(static_cast<int>(test.trait));
        // Not a warrior, whose outfit holds a ring against fear.
        become({.class_index = Class::commoner, .level = 25});
        // Removes the mutation of the case before, whose events could otherwise come first and be
        // taken for this one's.
        player.mutation_words = {};
        gain(test.trait);
        // Monsters summoned or scattered by an earlier case must go, because the conditions count
        // from exactly one monster, standing next to the player.
        for (creature_record& monster : living_monsters()) delete_monster_record(monster);
        add_tough_monster(player.pos() + Pos{0, 1}, plenty);
        // Half the hit points and 20 of 50 spell points leave room to move points in either
        // direction between the two, and the cut gives mut_shifting_wounds something to change.
        player.hp = player.max_hp / 2;
        player.max_mana = 50;
        player.mana = 20;
        player.timed_cut = 50;
        // Copied only after all the setup, so that a difference from it comes from the steps
        // alone.
        const creature_record before = player;
        messages = message_count();
        const bool came = steps_until([&] {
            // The count must have moved before the text is looked for, so that a line already in
            // the log does not end the wait at once. An event without a message is recognised by
            // its effect instead.
            return test.message[0] != '\0' ? message_count() != messages && said(test.message)
                                           : test.done(before, player);
        });
        EXPECT_TRUE(came);
        // For an event with a message this checks the effect in the same step that brought the
        // message; for a silent one it repeats the condition that ended the wait.
        EXPECT_TRUE(test.done(before, player));
    }

    static int monster_count() {
        int count = 0;
        for ([[maybe_unused]] const creature_record& monster : living_monsters()) ++count;
        return count;
    }

    /// Runs world steps until the test holds; false when it never did in a generous number of them.
    static bool steps_until(const std::function<bool()>& happened) {
        // No other part of a world step runs between two tries, and the condition is tested
        // straight after each one. The limit suits rare events: one given value of
        // random_below(12000) turns up about 33 times in 400000 rolls.
        for (int step = 0; step < 400000; ++step) {
            mutation_turn_effects();
            if (happened()) return true;
        }
        return false;
    }
};

// Each mutation of the second group in turn, alone, until its event has come: what it says and what it does.
TEST_F(MutationEvents, EachRandomEffectComesAndDoesWhatItSays) {
    // Looks at every living monster rather than a remembered one, so it needs no reference to the
    // monster that expect_event added.
    const auto hurt = [](const creature_record&, const creature_record&) {
        for (const creature_record& monster : living_monsters()) {
            if (monster.hp < plenty) return true;
        }
        return false;
    };
    // The tough monster is the one already there, so a count of 2 or more means that others have
    // arrived.
    const auto summoned = [this](const creature_record&, const creature_record&) { return monster_count() > 1; };
    const std::vector<EventCase> cases = {
        {Trait::mut_rage_fits, "激怒の発作に襲われた！", [](auto&, auto& p) { return p.timed_berserk > 0; }},
        {Trait::mut_fear_fits, "とても暗い... とても恐い！", [](auto&, auto& p) { return p.timed_afraid > 0; }},
        {Trait::mut_random_teleports, "あなたの位置は突然ひじょうに不確定になった...",
         [](auto& b, auto& p) { return p.pos() != b.pos(); }},
        {Trait::mut_drunken_fits, "ヒック！", [](auto&, auto& p) { return p.timed_confused > 0; }},
        {Trait::mut_hallucination_fits, "", [](auto&, auto& p) { return p.timed_hallucinating >= 20; }},
        {Trait::mut_poison_gas, "ブゥーーッ！おっと。", hurt},
        {Trait::mut_mana_outbursts, "エネルギーを解放しなければならない！", hurt},
        {Trait::mut_lures_demons, "あなたはデーモンを引き寄せた！", summoned},
        {Trait::mut_speed_swings, "精力的", [](auto&, auto& p) { return p.timed_fast > 10 || p.timed_slow > 10; }},
        {Trait::mut_scatters_monsters, "突然ほとんど孤独になった気がする。",
         [](auto& b, auto&) {
             for (const creature_record& monster : living_monsters()) {
                 // The monster began one grid from the player's old position, so a distance above
                 // 2 shows that it was moved away.
                 if (grid_distance(monster.pos(), b.pos()) > 2) return true;
             }
             return false;
         }},
        {Trait::mut_feeds_on_light, "影につつまれた。", [](auto&, auto&) { return true; }},
        {Trait::mut_lures_animals, "動物を引き寄せた！", summoned},
        {Trait::mut_chaos_outbursts, "周りの空間が歪んでいる気がする！", hurt},
        // It may shed itself, or find nothing else to shed.
        {Trait::mut_sheds_mutations, "",
         [this](auto&, auto&) {
             // With no message in the table the wait runs on this condition, which therefore has
             // to check for a new message itself. Either of the two lines is a valid outcome.
             return message_count() != messages &&
                    (said("奇妙なくらい普通になった気がする。") || said("普通に奇妙な感じがする。"));
         }},
        {Trait::mut_ghostly_fits, "非物質化した！", [](auto&, auto& p) { return p.timed_wraith_form > 0; }},
        {Trait::mut_shifting_wounds, "", [](auto& b, auto& p) { return p.timed_cut != b.timed_cut; }},
        {Trait::mut_withering_disease, "自分が衰弱していくのが分かる！",
         [](auto& b, auto& p) { return p.stat_current != b.stat_current; }},
        {Trait::mut_lures_dragons, "ドラゴンを引き寄せた！", summoned},
        {Trait::strange_mind, "精神が広がった！", [](auto&, auto& p) { return p.timed_telepathy == p.level; }},
        {Trait::mut_upset_stomach, "胃が痙攣し、食事を失った！",
         [](auto&, auto& p) { return p.food == food_level::hungry; }},
        {Trait::mut_reality_slips, "", [](auto&, auto& p) { return p.alter_reality_countdown > 0; }},
        {Trait::mut_danger_sense, "気がする", [](auto&, auto&) { return true; }},
        {Trait::mut_invulnerable_fits, "無敵な気がする！", [](auto&, auto& p) { return p.timed_invulnerable > 0; }},
        {Trait::mut_blood_to_muscles, "",
         [](auto& b, auto& p) { return p.hp > b.hp && p.mana < b.mana && p.hp + p.mana == b.hp + b.mana; }},
        {Trait::mut_blood_to_head, "",
         [](auto& b, auto& p) { return p.mana > b.mana && p.hp < b.hp && p.hp + p.mana == b.hp + b.mana; }},
        {Trait::mut_stumbles, "足がもつれて転んだ！", [](auto& b, auto& p) { return p.hp < b.hp; }},
    };
    for (const EventCase& test : cases) expect_event(test);
}

// Anti-magic stops an event of magic only after its chance has been rolled, as every other condition does.
TEST_F(MutationEvents, AntiMagicSpoilsAMagicalEventAfterItsChanceIsRolled) {
    struct Case {
        Trait trait;
        // Bound of the roll that decides whether the event comes.
        int chances;
    };
    const Case cases[] = {
        {Trait::mut_mana_outbursts, 9000},  {Trait::mut_lures_demons, 6666},   {Trait::mut_lures_animals, 7000},
        {Trait::mut_chaos_outbursts, 8000}, {Trait::mut_ghostly_fits, 3000},   {Trait::mut_lures_dragons, 3000},
        {Trait::strange_mind, 3000},        {Trait::mut_reality_slips, 12000}, {Trait::mut_invulnerable_fits, 5000},
        {Trait::mut_blood_to_head, 4000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.trait));
        player.mutation_words = {};
        gain(test.trait);
        player.anti_magic = true;
        // For each seed the generator's state after one roll of the chance must equal its state
        // after mutation_turn_effects. An event stopped before its roll would leave the state too
        // early, and one that drew further numbers would leave it too late.
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            std::uint32_t expected = 0;
            {
                // The inner block ends this mode before the next one starts from the same seed.
                // The rolled value is dropped, since only the state it leaves behind matters.
                const SimpleRandomMode seeded(seed);
                (void)random_below(test.chances);
                expected = rng_simple_state;
            }
            const SimpleRandomMode seeded(seed);
            mutation_turn_effects();
            EXPECT_EQ(rng_simple_state, expected) << seed;
        }
    }
}

// Blood turned to muscle moves spell points into hit points without a word.
TEST_F(MutationEvents, BloodToMuscleMovesManaIntoHitPointsSilently) {
    become({.class_index = Class::commoner, .level = 25});
    player.mutation_words = {};
    gain(Trait::mut_blood_to_muscles);
    player.hp = player.max_hp / 2;
    player.max_mana = 50;
    player.mana = 20;
    const creature_record before = player;
    ASSERT_TRUE(steps_until([&] { return player.hp != before.hp; }));
    // The missing half of the hit points must be at least 20 for this to hold: then all 20 spell
    // points go over and 0 are left.
    EXPECT_EQ(player.hp, before.hp + 20);
    EXPECT_EQ(player.mana, 0);
    EXPECT_FALSE(said("気分が良くなった。"));
}

TEST_F(MutationEvents, NoEventComesWithoutAMutationOfTheirGroup) {
    set_mutation(player, Trait::mut_great_strength, true);
    const creature_record before = player;
    // This local hides the fixture's member of the same name, which only expect_event sets.
    const int messages = message_count();
    for (int step = 0; step < 20000; ++step) mutation_turn_effects();
    EXPECT_EQ(message_count(), messages);
    EXPECT_EQ(player.pos(), before.pos());
}

// The natural weapons strike in melee by their own names; the poisonous tail too.
TEST_F(MutationEvents, NaturalWeaponsStrikeByTheirNames) {
    struct Case {
        Trait trait;
        // The word expected between the particle and the verb of the attack message.
        const char* part;
    };
    const Case cases[] = {
        {Trait::mut_horned_head, "角"},         {Trait::mut_sharp_beak, "クチバシ"},
        {Trait::mut_stinging_tail, "尻尾"},     {Trait::mut_elephant_nose, "象の鼻"},
        {Trait::mut_lashing_tentacles, "触手"},
    };
    become({.level = 30});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.part);
        player.mutation_words = {};
        gain(test.trait);
        creature_record& monster = add_tough_monster(player.pos() + Pos{0, 1}, plenty);
        int tries = 0;
        // Blows may miss, so the attack is repeated until the first loss of hit points. The 200th
        // attack fails the test instead of looping on.
        while (monster.hp == plenty) {
            attack_with_body(player, monster);
            ASSERT_LT(++tries, 200);
        }
        EXPECT_TRUE(said(std::string("を") + test.part + "で攻撃した。"));
        // Frees the grid for the next case, which puts its own unhurt monster there.
        delete_monster_record(monster);
    }
}

} // namespace
