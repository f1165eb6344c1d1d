#include <functional>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/file.h"
#include "creature/action.h"
#include "creature/character_name.h"
#include "effect/spell/spell_cost.h"
#include "game/exact_points.h"
#include "game/loop/turn_upkeep.h"
#include "magic/power/special_power.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/realm.h"
#include "model/saved_floor.h"
#include "model/store.h"
#include "save/save_files.h"
#include "save/savefile.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "town/store_stock.h"
#include "world/floor/saved_floors.h"
#include "world/generate/generate_floor.h"

namespace {

/// A song or a chant, cast by the cast command, kept up over turns, carried through a save and a load, and stopped
/// by the special power command.
class RunningMagic : public GameTest {
protected:
    RunningMagic() {
        savefile_path = folder.path_of("save");
        init_saved_floor_files(true);
        turn_counter = 5000;
        player.name = "テスト";
        create_all_stores();
    }

    void become_caster(Class which, Realm realm, Tval book) {
        become({.class_index = which, .first_realm = realm, .level = 30});
        build_floor({"#########", "#.......#", "#...@...#", "#.......#", "#########"});
        player.standing_floor_id = static_cast<std::int16_t>(new_saved_floor());
        find_saved_floor(player.standing_floor_id)->last_visit_turn = 4500;
        empty_inventory();
        give(book, 0);
        for (const Stat stat : all_stats) player.stat_index[stat] = high_stat_index;
        just_loaded = false;
    }

    /// Holds only the book of the spell, knows only that spell, and has the stats to cast it.
    void know_only(Tval book, int spell) {
        empty_inventory();
        give(book, spell / spells_per_book);
        player.spell_learned_bits[0] = 1U << spell;
        for (const Stat stat : all_stats) player.stat_current[stat] = 18 + 100;
        settle();
    }

    /// The letter of the spell in the menu of its book.
    static char spell_key(int spell) { return static_cast<char>('a' + spell % spells_per_book); }

    /// Casts the spell of the first book until it works; a failed cast is paid and starts nothing.
    void cast_until_running(char spell, const std::function<bool()>& running) {
        for (int tries = 0; tries < 10 && !running(); ++tries) {
            player.mana = player.max_mana;
            player.mana_fraction = 0;
            answer_in_turn({"a", std::string(1, spell)});
            command_energy = 0;
            cast_command();
            EXPECT_EQ(command_energy, normal_action_energy);
        }
        ASSERT_TRUE(running());
    }

    /// What a game has after it was saved, the program ended and a new one loaded the savefile.
    void save_and_load() {
        ASSERT_TRUE(save_game_file());
        for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
        wipe_floor(player);
        for (saved_floor_record& record : saved_floors) record = {};
        player = {};
        turn_counter = 0;
        for (quest_record& quest : quest_list) quest = {};
        for (store_record& store : store_list) store.stock.clear();
        just_loaded = true;
        ASSERT_EQ(load_savefile(), 0);
    }

    /// The mana that one turn's upkeep takes.
    static ExactPoints upkeep_paid() {
        const ExactPoints before = exact_mana(player_creature);
        run_turn_upkeep(player_creature);
        return before - exact_mana(player_creature);
    }

    void use_first_power() {
        answer_in_turn({"a"});
        use_special_power();
    }

    int cost_of(Realm realm, int spell) {
        return adjusted_spell_mana_cost(player, realm, spell, realm_spell_row(player.class_index, realm, spell).mana);
    }

    TemporaryFolder folder;
};

TEST_F(RunningMagic, ASongIsPaidEachTurnSurvivesASaveAndStops) {
    become_caster(Class::bard, Realm::music, Tval::music_book);
    player.spell_learned_bits[0] = 1U << 4;
    cast_until_running('e', [] { return player_creature.sings(Song::life); });
    EXPECT_TRUE(said("歌を通して体に活気が戻ってきた．．．"));
    EXPECT_EQ(player.action, Action::singing);

    // Half the adjusted cost a turn, to the fraction; the song heals as it goes.
    player.mana = player.max_mana;
    player.hp = player.max_hp / 2;
    const ExactPoints turn_cost = cost_of(Realm::music, 4) * one_point / 2;
    for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(upkeep_paid(), turn_cost) << turn;
    EXPECT_GT(player.hp, player.max_hp / 2);

    const ExactPoints mana = exact_mana(player);
    save_and_load();
    EXPECT_EQ(player.song_in_play(), Song::life);
    EXPECT_EQ(player.song_spell(), 4);
    EXPECT_EQ(player.action, Action::singing);
    EXPECT_EQ(exact_mana(player), mana);
    // The turn in which the game was saved was paid for already.
    EXPECT_EQ(upkeep_paid(), 0);
    EXPECT_EQ(upkeep_paid(), turn_cost);

    use_first_power();
    EXPECT_TRUE(said("歌うのをやめた。"));
    EXPECT_EQ(player.song_in_play(), Song::none);
    EXPECT_EQ(player.action, Action::none);
    EXPECT_EQ(upkeep_paid(), 0);
}

TEST_F(RunningMagic, AChantIsPaidEachTurnSurvivesASaveAndStops) {
    become_caster(Class::high_mage, Realm::hex, Tval::hex_book);
    player.spell_learned_bits[0] = 1U << 2;
    cast_until_running('c', [] { return player_creature.chants(Hex::demonic_aura); });
    EXPECT_TRUE(said("体が炎のオーラで覆われた。"));
    EXPECT_EQ(player.action, Action::chanting);
    settle();
    EXPECT_TRUE(player.fire_aura);

    // A third of the adjusted cost a turn.
    player.mana = player.max_mana;
    const int cost = cost_of(Realm::hex, 2);
    ExactPoints paid = 0;
    for (int turn = 0; turn < 3; ++turn) paid += upkeep_paid();
    EXPECT_NEAR(static_cast<double>(paid) / one_point, cost, 0.01);

    const ExactPoints mana = exact_mana(player);
    save_and_load();
    EXPECT_TRUE(player.chants(Hex::demonic_aura));
    EXPECT_EQ(player.chant_count(), 1);
    EXPECT_EQ(player.action, Action::chanting);
    EXPECT_EQ(exact_mana(player), mana);
    settle();
    EXPECT_TRUE(player.fire_aura);
    EXPECT_EQ(upkeep_paid(), 0);
    EXPECT_GT(upkeep_paid(), 0);

    use_first_power();
    EXPECT_TRUE(said("炎のオーラが消え去った。"));
    EXPECT_EQ(player.chant_word(), 0U);
    EXPECT_EQ(player.action, Action::none);
    settle();
    EXPECT_FALSE(player.fire_aura);
    EXPECT_EQ(upkeep_paid(), 0);
}

// Every song that a bard of the mortal limit sings, by its spell and the code that the running song keeps.
TEST_F(RunningMagic, EverySongRunsUnderItsCodeThroughASave) {
    const std::pair<int, Song> songs[] = {
        {0, Song::slowness},
        {1, Song::blessing},
        {3, Song::stunning},
        {4, Song::life},
        {6, Song::fear},
        {7, Song::heroism},
        {8, Song::detection},
        {9, Song::soul},
        {10, Song::knowledge},
        {11, Song::stealth},
        {12, Song::confusion},
        {13, Song::doom},
        {16, Song::disintegration},
        {17, Song::resistance},
        {18, Song::speed},
        {24, Song::destruction},
        {25, Song::stasis},
    };
    for (const auto& [spell, code] : songs) {
        SCOPED_TRACE(spell);
        become_caster(Class::bard, Realm::music, Tval::music_book);
        know_only(Tval::music_book, spell);
        ASSERT_GE(player.max_mana, cost_of(Realm::music, spell));
        const Song song = code;
        cast_until_running(spell_key(spell), [song] { return player_creature.sings(song); });
        EXPECT_EQ(player.song_spell(), spell);

        player.mana = player.max_mana;
        const ExactPoints turn_cost = cost_of(Realm::music, spell) * one_point / 2;
        EXPECT_EQ(upkeep_paid(), turn_cost);
        save_and_load();
        EXPECT_EQ(player.song_in_play(), code);
        EXPECT_EQ(player.song_spell(), spell);
        EXPECT_EQ(upkeep_paid(), 0);
        EXPECT_EQ(upkeep_paid(), turn_cost);
        use_first_power();
        EXPECT_EQ(player.song_in_play(), Song::none);
    }
}

// Every chant that a chanter of the mortal limit knows, kept through a save.
TEST_F(RunningMagic, EveryChantRunsThroughASave) {
    for (const int spell : {0, 1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 16, 17, 19, 24}) {
        SCOPED_TRACE(spell);
        become_caster(Class::high_mage, Realm::hex, Tval::hex_book);
        know_only(Tval::hex_book, spell);
        const Hex chant = static_cast<Hex>(spell);
        cast_until_running(spell_key(spell), [chant] { return player_creature.chants(chant); });

        player.mana = player.max_mana;
        EXPECT_GT(upkeep_paid(), 0);
        save_and_load();
        EXPECT_EQ(player.chant_word(), 1U << spell);
        EXPECT_EQ(player.chant_count(), 1);
        EXPECT_EQ(player.action, Action::chanting);
        EXPECT_EQ(upkeep_paid(), 0);
        EXPECT_GT(upkeep_paid(), 0);
        use_first_power();
        EXPECT_EQ(player.chant_word(), 0U);
    }
}

// What runs out turn by turn was paid for in the turn in which the game was saved: the first turn after a load
// takes nothing more, the next one does.
TEST_F(RunningMagic, WhatRunsOutTurnByTurnIsNotPaidTwiceForTheTurnOfTheSave) {
    struct Case {
        const char* what;
        Class which;
        std::function<void()> start;
        std::function<ExactPoints()> left;
    };
    const Case cases[] = {
        {"stored force", Class::forcetrainer, [] { player_creature.force_charge() = 90; },
         [] { return ExactPoints{player_creature.force_charge()}; }},
        {"lightspeed", Class::warrior, [] { player_creature.timed_lightspeed = 5; },
         [] { return ExactPoints{player_creature.timed_lightspeed}; }},
        {"learning", Class::blue_mage, [] { set_creature_action(player_creature, Action::learning); },
         [] { return exact_mana(player_creature); }},
        {"empty mind", Class::samurai, [] { player_creature.defence_bits |= DefenceBit::form_empty_mind; },
         [] { return exact_mana(player_creature); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        become_caster(row.which, Realm::none, Tval::life_book);
        player.mana = player.max_mana = 100;
        row.start();
        run_turn_upkeep(player);
        const ExactPoints at_the_save = row.left();
        save_and_load();
        EXPECT_EQ(row.left(), at_the_save);
        run_turn_upkeep(player);
        EXPECT_EQ(row.left(), at_the_save);
        run_turn_upkeep(player);
        EXPECT_LT(row.left(), at_the_save);
    }
}

} // namespace
