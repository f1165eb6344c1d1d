/*
 * Runs the creation of characters, by dialog and automatically, against the game's own data, and
 * then checks what the newborn carry and what the guide tells beginners. In the dialog tests a
 * queue of replies is prepared first; whenever the game waits without keys, the reply at the front
 * is compared with the screen and its keys are typed. The automatic tests call
 * create_creature_by_birth or create_player_quickly and look at the resulting record. Many of them
 * also look at global state, such as the made mark of an artifact or the clock, because a birth
 * has effects outside the creature.
 */
#include "creature/birth/birth.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <numeric>
#include <tuple>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/birth/auto_roller.h"
#include "creature/birth/choice_record.h"
#include "creature/birth/history.h"
#include "creature/birth/starting_items.h"
#include "creature/bonuses.h"
#include "creature/calendar.h"
#include "creature/character_name.h"
#include "creature/class_table.h"
#include "creature/stats.h"
#include "creature/traits.h"
#include "effect/spell/spell_cost.h"
#include "game/game_setup.h"
#include "magic/realm/spell_table.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/race_info.h"
#include "model/slot.h"
#include "model/species_id.h"
#include "model/store.h"
#include "model/store_preset.h"
#include "model/sval.h"
#include "model/wilderness.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/equipment_slots.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "support/game_test.h"
#include "term/key_queue.h"
#include "term/screen.h"
#include "town/arena.h"
#include "town/store_stock.h"

namespace {

/// When the game waits on a screen that shows `prompt`, `before` runs and `keys` are typed.
struct Reply {
    std::string prompt;
    std::string keys;
    // Does nothing by default; a test uses it to look at the screen or the player before the keys
    // change them.
    std::function<void()> before = [] {};
};

class Birth : public LibraryTest {
protected:
    Birth() {
        // The handler in place so far is kept inside the new one and takes over when no reply
        // fits, so that an unexpected prompt is still dealt with there.
        screen.on_keys_exhausted = [this, otherwise = screen.on_keys_exhausted] {
            // The options screen is left with escape wherever it turns up, without using up a
            // reply.
            if (screen_shows("初期オプション")) return type("\033");
            // Only the front reply is tried, so prompts must come in the order in which they were
            // queued.
            if (replies.empty() || !screen_shows(replies.front().prompt)) return otherwise();
            replies.front().before();
            type(replies.front().keys);
            // Removed last, because the action and the keys just used live in this entry.
            replies.pop_front();
        };
    }

    void reply(std::initializer_list<Reply> more) { replies.insert(replies.end(), more); }

    void reply_as_human_warrior() {
        reply({{"種族を選択", "a"},
               {"第二種族", "a"},
               {"性別", "b"},
               {"職業を選択", "a"},
               {"性格", "a"},
               {"開始地点", "a"}});
    }

    /// Accepts the roll on the screen and everything after it, then runs the whole dialog.
    void finish_birth() {
        // These replies go to the end of the queue, so a test must add its own before it calls
        // this.
        reply({{"この数値に決定", "\r"}, {"名前: ", "Ann\r"}, {"編集モード", "\r"}, {"ゲーム開始", "\r"}});
        species_info[species_id::player_template].patron = no_patron;
        create_creature_by_birth(species_id::player_template, BirthMode::player, player);
        // A reply that is left over means that its prompt never appeared.
        EXPECT_TRUE(replies.empty());
    }

    std::deque<Reply> replies;
    // The dialog works on this global record, so the actions of a reply can watch it between two
    // keys.
    creature_record& player = player_creature;
};

class BirthRecord : public GameTest {};

TEST_F(BirthRecord, TheChoicesStandUnderTheTextOfTheStampedLinesWithoutAStampOfTheirOwn) {
    savefile_base_name = "Ann";
    record_play_event(PlayEvent::free_text, 1, "");
    // What is read below must come from record_birth_choices alone.
    std::filesystem::remove(play_record_path());
    record_birth_choices(player);

    File file = open_file_by_name(play_record_path(), "r");
    // The stamp's columns add up to 28: a space, five for the time, a space, twenty for the place
    // and a last space. A choice that starts in column 28 is lined up with the stamped lines and
    // has only blanks where their stamp would be.
    const std::string stamped_margin = format_text(" %2d:%02d %20s ", 6, 0, "");
    int choices = 0;
    while (const auto line = read_text_line(file)) {
        if (!contains_text(*line, "を選択した。")) continue;
        ++choices;
        EXPECT_EQ(line->find_first_not_of(' '), stamped_margin.size()) << cp932_to_utf8(*line);
    }
    EXPECT_GE(choices, 4);
}

TEST_F(Birth, EverySpeciesIsBornWithoutTouchingTheGame) {
    // Values a fresh game would not have, so that a birth which resets or reuses them is caught by
    // the checks at the end.
    current_quest = 5;
    arena_fight_index = 7;
    ASSERT_GT(deepest_level.size(), 1U);
    deepest_level[1] = 9;
    // One record serves for all the species, so anything a birth fails to set anew would be
    // carried over from the one before.
    creature_record creature;
    for (int species = 0; species < species_info.count(); ++species) {
        // A number without a name is a gap in the species list.
        if (species_info[species].name.empty()) continue;
        SCOPED_TRACE(species);
        create_creature_by_birth(species, BirthMode::automatic, creature);
        // The lower race always comes first, which lets a mixture be looked up in one order only.
        EXPECT_LE(creature.race1, creature.race2);
        EXPECT_LE(creature.sex, Sex::both);
        EXPECT_GE(creature.hit_die, 1);
        EXPECT_EQ(creature.level_highest, creature.level);
        // The caps differ from creature to creature but share a fixed sum, 708, or 118 on average
        // for the six stats.
        EXPECT_EQ(std::accumulate(creature.stat_cap.begin(), creature.stat_cap.end(), 0), 708);
    }
    EXPECT_EQ(current_quest, 5);
    EXPECT_EQ(arena_fight_index, 7);
    EXPECT_EQ(deepest_level[1], 9);
}

TEST_F(Birth, TheDialogCanStartAgainAndChooseAtRandom) {
    autoroller = false;
    // S at the second race goes back to the first, which is why that prompt is answered twice. The
    // race drawn by * is thus thrown away, and human and elf are what count.
    reply({{"種族を選択", "*"}, {"第二種族", "S"}, {"種族を選択", "a"}, {"第二種族", "b"}, {"性別", "b"}});
    // A mage chooses two realms, and the same prompt comes for both. The first entry is a
    // different realm the second time: life, then sorcery.
    reply({{"職業を選択", "b"}, {"領域", "a"}, {"領域", "a"}, {"性格", "*"}, {"開始地点", "b"}});
    finish_birth();

    EXPECT_TRUE(is_player_creature(player));
    EXPECT_EQ(player.race2, Race::elf);
    EXPECT_EQ(player.sex, Sex::female);
    EXPECT_EQ(player.class_index, Class::mage);
    EXPECT_EQ(player.first_realm, Realm::life);
    EXPECT_EQ(player.second_realm, Realm::sorcery);
    EXPECT_EQ(player.start_wilderness_x, 86);
    // The name may have been given something in front, so only its end is compared.
    EXPECT_TRUE(player.name.ends_with("Ann"));
}

// Each name in the narrow birth menus leaves the column before the frame blank, as the shorter ones do.
TEST_F(Birth, EveryNameInTheNarrowMenusStandsClearOfTheFrame) {
    autoroller = false;
    constexpr int frame_column = 23;
    const auto clear_of_frame = [&] {
        for (int y = 5; y < 5 + 18; ++y) {
            const std::string text = row(y);
            // Only rows with the frame in its column and the ] of an entry's letter belong to the
            // menu. The column can be used as an index because a wide character takes two columns
            // and two bytes alike.
            if (text.size() <= frame_column || text[frame_column] != '|' || !contains_text(text, "]")) continue;
            EXPECT_EQ(text[frame_column - 1], ' ') << cp932_to_utf8(text);
        }
    };
    reply({{"種族を選択", "a", clear_of_frame}, {"第二種族", "a", clear_of_frame}, {"性別", "b", clear_of_frame}});
    reply({{"職業を選択", "a", clear_of_frame}, {"性格", "a", clear_of_frame}, {"開始地点", "a", clear_of_frame}});
    finish_birth();
}

TEST_F(Birth, EveryMixingPartnerIsOfferedAsASecondRace) {
    autoroller = false;
    const auto offers_deep_ones = [&] { EXPECT_TRUE(screen_shows(race_info[Race::deep_one].name)); };
    // The first reply turns to the next page with 6, which brings the same prompt again. Only then
    // is the screen searched for the deep ones, and a takes the first entry of that page.
    reply({{"種族を選択", "a"}, {"第二種族", "6"}, {"第二種族", "a", offers_deep_ones}});
    reply({{"性別", "b"}, {"職業を選択", "a"}, {"性格", "a"}, {"開始地点", "a"}});
    finish_birth();
    EXPECT_FALSE(player.is_pure_race());
}

TEST_F(Birth, ThePreviousRollComesBack) {
    autoroller = false;
    creature_record first;
    reply_as_human_warrior();
    // The first roll is copied before r replaces it. The other prompt appears once there is a roll
    // to return to, and p brings that one back whole, hit points included.
    reply({{"次の数値", "r", [&] { first = player; }},
           {"前の数値", "p", [&] { EXPECT_NE(player.hp_table, first.hp_table); }}});
    finish_birth();
    EXPECT_EQ(player.hp_table, first.hp_table);
}

/// Whether the creature carries fixed artifact 1.
bool holds_artifact(const creature_record& creature) {
    return std::ranges::any_of(creature.inventory, [](const object_record& object) { return object.name1 == 1; });
}

TEST_F(Birth, APassedOverRollGivesBackItsArtifacts) {
    autoroller = false;
    Species& template_species = species_info[species_id::player_template];
    // With a chance of 100 a roll would always bring the artifact, except that one already marked
    // as made cannot be given again.
    template_species.drop_a[0] = 1;
    template_species.drop_chance[0] = 100;
    reply_as_human_warrior();
    // The second and third rolls find the artifact only if the roll before them gave it back.
    reply({{"次の数値", "r", [&] { EXPECT_TRUE(holds_artifact(player)); }},
           {"前の数値", "r", [&] { EXPECT_TRUE(holds_artifact(player)); }},
           {"前の数値", "p", [&] { EXPECT_TRUE(holds_artifact(player)); }}});
    finish_birth();
    EXPECT_TRUE(holds_artifact(player));
    EXPECT_TRUE(a_info[1].made);

    // A temporary birth must leave the mark as it found it. It is tried with the mark set, which
    // has to stay, and then cleared: the creature does get the artifact, but the mark is not left
    // behind.
    creature_record shown;
    create_creature_by_birth(species_id::player_template, BirthMode::automatic | BirthMode::temporary, shown);
    EXPECT_TRUE(a_info[1].made) << "the player keeps it";
    a_info[1].made = false;
    create_creature_by_birth(species_id::player_template, BirthMode::automatic | BirthMode::temporary, shown);
    EXPECT_TRUE(holds_artifact(shown));
    EXPECT_FALSE(a_info[1].made);
}

TEST_F(Birth, NoCandidateGodMeansNoPatron) {
    Species& species = species_info[species_id::player_template];
    // The patron is left to be chosen at birth. With the rank of that race's god at 0 nobody
    // qualifies, and the search has to end in no_patron.
    species.race1 = species.race2 = Race::melnibone;
    species.patron = species_value_variable;
    species_info[species_id::patron_of_race_7].divine_rank = 0;
    creature_record creature;
    create_creature_by_birth(species_id::player_template, BirthMode::automatic, creature);
    EXPECT_EQ(creature.patron, no_patron);
}

TEST_F(Birth, AChildOfTwoRacesCanWearTheArmourOfTheVillageShops) {
    // Wearing takes a fit from 76% to 149%; the shops make everything in the standard size.
    constexpr int tightest_worn_fit = 76;
    constexpr int loosest_worn_fit = 149;
    const object_record boots = make_plain_object(Tval::boots, sval::boots::soft_leather, standard_object_size);
    Species& species = species_info[species_id::player_template];
    species.race1 = Race::human;
    for (const Race second : {Race::elf, Race::dwarf}) {
        species.race2 = second;
        // Height and weight are rolled anew for each child, so a single birth would prove little.
        for (int child = 0; child < 20; ++child) {
            creature_record creature;
            create_creature_by_birth(species_id::player_template, BirthMode::automatic, creature);
            SCOPED_TRACE(format_text("race %d, %dcm %dkg", index_of(second), creature.height, creature.weight));
            ASSERT_FALSE(creature.is_pure_race());
            const int fit = measure_slot_fit(creature, slot::legs, boots);
            EXPECT_GE(fit, tightest_worn_fit);
            EXPECT_LE(fit, loosest_worn_fit);
        }
    }
}

TEST_F(Birth, TheAutoRollersMeetTheirLimits) {
    autoroller = autochara = true;
    reply_as_human_warrior();
    // On the first screen 2 moves down, m sets the highest minimum, 17, and 4 lowers it by one,
    // hence 16 for intelligence. On the second, 222 reaches the social class, and 49 steps up from
    // 1 make 50.
    reply({{"最低限得たい", "42m4\033"}, {"体格/地位", "222" + std::string(49, '+') + "\033"}});
    finish_birth();
    EXPECT_GE(player.stat_undrained[Stat::strength], 17);
    EXPECT_GE(player.stat_undrained[Stat::intelligence], 16);
    EXPECT_GE(player.social_class, 50);
}

using AutoRoller = GameTest;

TEST_F(AutoRoller, TheRollCountRunsOnFromOneRunToTheNext) {
    autoroller = true;
    autochara = false;
    // No roll of six stats within their sum reaches 17 in every one.
    answer_in_turn({"m2m2m2m2m2m\033"});
    ASSERT_TRUE(set_autoroller_stat_minimums(player));
    for (const char* count : {"      5431", "     10862"}) {
        // Pressed already, so that the first look at the keys sees it.
        term_queue_key('x');
        // The goal cannot be met, so the waiting key is what ends the run. It is seen at the same
        // point both times, after 5431 rolls, and the second count is the sum, 2 * 5431 = 10862.
        run_auto_roller(player);
        EXPECT_EQ(row(10).substr(62, 10), count);
    }
}

TEST_F(AutoRoller, TheGuideTellsTheMinimumScreensHighStatsInTheFormOfTheOtherScreens) {
    // The minimum screen writes a stat above 18 as 18/10, 18/20 ...; the sheet and the sidebar as 19.0, 20.0 ...
    EXPECT_EQ(format_stat_value(18 + 10), "  19.0");
    EXPECT_EQ(format_stat_value(18 + 20), "  20.0");
    EXPECT_TRUE(contains_text(beginners_guide(), "能力値の最低値の画面の 18/10, 18/20 … は、ほかの画面の 19.0, 20.0 … "
                                                 "にあたります (この画面の ? で説明が読めます)。"));
}

TEST_F(AutoRoller, EverySocialClassIsOfferedEvenWhenTheSpeciesFixesIt) {
    // The species fixes the class at 30, yet the screen has to offer the whole range from 1 to
    // 100.
    species_info[player.species].social_class = 30;
    answer_in_turn({"\033"});
    ASSERT_TRUE(set_autoroller_body_limits(player));
    EXPECT_TRUE(contains_text(last_question[17], "地位         (  1 - 100)")) << last_question[17];
}

TEST_F(AutoRoller, TheCursorStandsOnTheValueThatIsLit) {
    using SettingsScreen = bool (*)(const creature_record&);
    struct Case {
        // The two settings screens have the same signature, so one table can hold cases for both.
        SettingsScreen screen;
        std::string keys;
        int x;
        int y;
    };
    // On the units digit of the value the keys change, or at the start of the accept line.
    const Case cases[] = {
        {set_autoroller_stat_minimums, "", 24, 14},        {set_autoroller_stat_minimums, "j6", 24, 15},
        {set_autoroller_stat_minimums, "22222", 24, 19},   {set_autoroller_stat_minimums, "222222", 35, 20},
        {set_autoroller_stat_minimums, "2222228", 24, 19}, {set_autoroller_body_limits, "", 52, 14},
        {set_autoroller_body_limits, "6", 60, 14},         {set_autoroller_body_limits, "2+", 52, 15},
        {set_autoroller_body_limits, "2222", 35, 20},
    };
    for (const Case& test : cases) {
        TermPoint seen;
        type(test.keys);
        // Placed between the keys and the escape, so it sees the cursor where the keys left it,
        // before the screen closes.
        screen.add_action([&] { seen = term_get_cursor(); });
        type("\033");
        ASSERT_TRUE(test.screen(player)) << test.keys;
        EXPECT_EQ(seen.x, test.x) << "after \"" << test.keys << "\"";
        EXPECT_EQ(seen.y, test.y) << "after \"" << test.keys << "\"";
    }
}

TEST_F(Birth, TheHistoryEditorNeverLeavesHalfACharacter) {
    create_creature_by_birth(species_id::player_template, BirthMode::player | BirthMode::automatic, player);
    set_history_text(player, "あいうえ");
    // Typing overwrites, and the half left of a wide character turns into a blank. x takes half of
    // あ, and 表 covers the blank and half of い. Two steps forward pass the remaining blank and う,
    // and the backspace blanks う. That leaves three blanks before え.
    reply({{"編集モード", "x表\x06\x06\b\r"}});
    edit_history_profile(player);
    EXPECT_EQ(player.history[0], fit_text("x表   え", history_line_width));

    const auto edited = player.history;
    // Escape gives up the edit, so the three letters must leave no trace.
    reply({{"編集モード", "zzz\033"}});
    edit_history_profile(player);
    EXPECT_EQ(player.history, edited);
}

TEST_F(Birth, AQuickStartKeepsTheCharacterButNotTheLastGame) {
    EXPECT_FALSE(offer_quick_start());

    create_creature_by_birth(species_id::player_template, BirthMode::player | BirthMode::automatic, player);
    previous_character = player;
    // An artifact in the former character's pack has to be marked as made in the new game; the
    // last check looks for that.
    previous_character.inventory[slot::overflow].name1 = 1;
    quick_start_available = true;
    // From here on the state is filled with remains of the ended game, all of which the quick
    // start must replace.
    player.gold = -1;
    arena_fight_index = 7;
    deepest_level[1] = 9;
    play_time_seconds = 600;
    // The clock and the record of the game that ended; the new game's lines must not carry its time.
    turn_counter += turns_per_day / 4;
    savefile_base_name = "Ann";
    record_ident = true;
    // With the kinds forgotten and record_ident on, learning the kit again writes lines to the
    // record, which gives the loop below something to read.
    clear_kind_knowledge();
    record_play_event(PlayEvent::free_text, 1, "");
    const std::string record_path = play_record_path();
    // Leaves only lines written by the quick start itself.
    std::filesystem::remove(record_path);

    reply({{"クイック・スタートを使いますか", "y"}});
    EXPECT_TRUE(offer_quick_start());
    const DayTime start = game_turn_to_day_time();
    File record = open_file_by_name(record_path, "r");
    int lines = 0;
    while (const auto line = read_text_line(record)) {
        ++lines;
        // The first six characters are the time of day, which must be that of the new game's
        // start, not the quarter of a day later set above.
        EXPECT_EQ(line->substr(0, 6), format_text(" %2d:%02d", start.hour, start.minute)) << *line;
    }
    EXPECT_GT(lines, 0) << "the kit's kinds become known again";
    EXPECT_EQ(player.gold, previous_character.gold);
    EXPECT_EQ(wilderness_position.x, player.start_wilderness_x);
    EXPECT_EQ(arena_fight_index, 0);
    EXPECT_EQ(deepest_level[1], 0);
    EXPECT_EQ(play_time_seconds, 0U);
    EXPECT_TRUE(a_info[1].made);
}

} // namespace

namespace {

/// What a character of this race lives on, as the game feeds it.
struct Diet {
    Trait trait;
    Tval tval;
};

// The first trait that fits decides, so a race with two diets is checked for the food listed
// earlier.
constexpr Diet diets[] = {
    {Trait::eats_rations, Tval::food},
    {Trait::eats_corpses, Tval::corpse},
    {Trait::drinks_water, Tval::potion},
    {Trait::drinks_oil, Tval::flask},
};

// The number is tested too, since a slot holding nothing has a number of 0.
bool carries(const creature_record& creature, Tval tval) {
    return std::ranges::any_of(
        creature.inventory, [tval](const object_record& object) { return object.number > 0 && object.tval == tval; });
}

using NewCharacters = LibraryTest;

TEST_F(NewCharacters, EveryClassOfEveryPlayableRaceStartsWithLightFoodAndKit) {
    begin_quick_game();
    for (int race = 0; race < race_count; ++race) {
        if (!race_info[race].is_playable()) continue;
        for (int row = 0; row < class_count; ++row) {
            const Class class_index = static_cast<Class>(row);
            if (!class_table[class_index].selectable) continue;
            SCOPED_TRACE(format_text("race %d, class %d", race, row));
            create_player_quickly({.class_index = class_index, .race = static_cast<Race>(race)});
            const creature_record& player = player_creature;

            EXPECT_GT(player.equip_count, 0);
            const bool lives_in_darkness =
                class_index == Class::ninja || creature_has_trait(Trait::form_vampire, player);
            // A ninja or a vampire goes without, unless the race brings a light of its own.
            if (!lives_in_darkness) {
                EXPECT_TRUE(carries(player, Tval::light));
            }
            const auto diet =
                std::ranges::find_if(diets, [&](const Diet& each) { return creature_has_trait(each.trait, player); });
            // Stops here when no diet fits, as the next line would otherwise read past the end of
            // the table.
            ASSERT_NE(diet, std::end(diets)) << "the race lives on nothing";
            EXPECT_TRUE(carries(player, diet->tval));
        }
    }
}

// A newborn caster has little mana, two points at an intelligence of 8. The spells of a book realm that it may learn at
// its first spell level, a priest's prayer drawn for it among them, each cost it the least a spell costs, so that the
// first one it learns can be cast at once.
TEST_F(NewCharacters, EveryBookSpellWithinReachAtTheFirstSpellLevelCostsTheLeast) {
    begin_quick_game();
    for (int row = 0; row < class_count; ++row) {
        const Class class_index = static_cast<Class>(row);
        if (!class_table[class_index].selectable || m_info[class_row(class_index)].book_kind == Tval{}) continue;
        const ClassInfo& info = class_table[class_index];
        // The sorcerer and the red mage hold no realm and cast from any book.
        int usual_first = 0;
        while (usual_first < realm_count && !info.first_realms.has(static_cast<Realm>(usual_first))) ++usual_first;
        if (usual_first == realm_count) continue;
        for (int realm = 0; realm < realm_count; ++realm) {
            const Realm held = static_cast<Realm>(realm);
            // A realm allowed as the first is tested there. One allowed only as the second is
            // paired with the lowest first realm the class may take, found above.
            const bool as_first = info.first_realms.has(held);
            if (!is_magic_realm(held) || (!as_first && !info.second_realms.has(held))) continue;
            create_player_quickly({.class_index = class_index,
                                   .first_realm = as_first ? held : static_cast<Realm>(usual_first),
                                   .second_realm = as_first ? Realm::none : held,
                                   .level = std::max(m_info[class_row(class_index)].first_spell_level, 1)});
            const creature_record& player = player_creature;
            for (int spell = 0; spell < spells_per_realm; ++spell) {
                const spell_row cast = realm_spell_row(class_index, held, spell);
                if (cast.level > player.level) continue;
                SCOPED_TRACE(format_text("class %d, realm %d, spell %d", row, realm, spell));
                // The cost is worked out once from the spell's own mana and once from a mana of 1.
                // If both agree, the spell costs this caster as little as a spell can.
                EXPECT_EQ(adjusted_spell_mana_cost(player, held, spell, cast.mana),
                          adjusted_spell_mana_cost(player, held, spell, 1));
            }
        }
    }
}

TEST_F(NewCharacters, EveryClassTextThatSendsACasterToAnotherStatSaysThatManaComesFromIntelligence) {
    // Every class but the samurai takes its mana from intelligence, whatever stat its spells need, so a newcomer
    // who raises wisdom alone for a priest, or charisma alone for a bard, gets 1 MP and casts nothing.
    begin_quick_game();
    const PerStat<std::string_view> needed = {
        {{"腕力が必要", "知能が必要", "賢さが必要", "器用さが必要", "耐久力が必要", "魅力が必要"}}};
    for (int row = 0; row < class_count; ++row) {
        const Class class_index = static_cast<Class>(row);
        const ClassInfo& info = class_table[class_index];
        const Stat spell_stat = m_info[class_row(class_index)].spell_stat;
        // A text that does not mention the need for another stat makes no promise that would have
        // to be corrected, so it is passed over.
        if (!info.selectable || class_index == Class::samurai || spell_stat == Stat::intelligence ||
            !contains_text(info.text, needed[spell_stat]))
            continue;
        EXPECT_TRUE(contains_text(info.text, "MP は知能")) << info.name;
    }
}

TEST_F(NewCharacters, EveryClassTextNamesTheStatItsSpellsTakeAndNoOther) {
    // A caster's text names the stat its spells are learned and cast by ("…が必要"); intelligence may stand
    // beside it only as the source of mana, so a text that named the wrong stat would send a newcomer astray.
    begin_quick_game();
    const PerStat<std::string_view> needed = {
        {{"腕力が必要", "知能が必要", "賢さが必要", "器用さが必要", "耐久力が必要", "魅力が必要"}}};
    for (int row = 0; row < class_count; ++row) {
        const Class class_index = static_cast<Class>(row);
        const ClassInfo& info = class_table[class_index];
        if (!info.selectable) continue;
        const Stat spell_stat = m_info[class_row(class_index)].spell_stat;
        for (const Stat stat : all_stats) {
            // The right stat is skipped, not demanded: a class without spells has no such phrase,
            // and that is fine.
            if (stat == spell_stat) continue;
            EXPECT_FALSE(contains_text(info.text, needed[stat])) << info.name << ": " << needed[stat];
        }
    }
}

/// The beginner's guide, a sentence to an entry.
std::vector<std::string> guide_sentences() {
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    std::vector<std::string> sentences;
    for (std::size_t start = 0, end = 0; start < guide.size(); start = end + 1) {
        // A last piece without 。 runs to the end of the guide; the lines were joined beforehand
        // because a sentence may cross from one to the next.
        end = std::min(guide.find("。", start), guide.size());
        sentences.push_back(guide.substr(start, end - start));
    }
    return sentences;
}

/// The shops that the sentence names by their door's digit in the town the guide starts in; each must deal in a
/// kind of this class of objects.
int shops_named_that_deal_in(std::string_view sentence, Tval tval) {
    constexpr int reed_ferry = 1;
    constexpr int entrance_subtypes = 9;
    int shops_named = 0;
    for (int subtype = 0; subtype < entrance_subtypes; ++subtype) {
        const store_record* store = store_for_entrance(reed_ferry, subtype);
        // An entrance without a store, or with one the store table does not know, cannot be named
        // by the guide.
        if (store == nullptr || !store_pre_info.contains(static_cast<int>(store->name))) continue;
        // Doors are numbered from 1 and subtypes from 0, hence the added one.
        const std::string named =
            format_text("%d の%s", subtype + 1, store_pre_info[static_cast<int>(store->name)].name);
        if (!contains_text(sentence, named)) continue;
        ++shops_named;
        // Checked for every shop the sentence names, while the count returned lets the caller
        // insist on at least one.
        EXPECT_TRUE(std::ranges::any_of(store->kinds, [tval](int kind) { return k_info[kind].tval == tval; }))
            << cp932_to_utf8(named);
    }
    return shops_named;
}

// A bowman born without arrows has nothing to shoot until he buys some, and the sheet's shooting line reads 0; many
// classes are born without armour, at AC 0. The beginner's guide says so, and where to buy them.
TEST_F(NewCharacters, TheGuideSaysWhereAClassBornWithoutArrowsOrArmourBuysThem) {
    const std::vector<std::string> sentences = guide_sentences();
    // Gives the first sentence that contains both texts, or the end of the list.
    const auto sentence_with = [&](std::string_view first, std::string_view second) {
        return std::ranges::find_if(sentences, [&](const std::string& sentence) {
            return contains_text(sentence, first) && contains_text(sentence, second);
        });
    };

    begin_quick_game();
    int without_arrows = 0;
    int without_armour = 0;
    for (int row = 0; row < class_count; ++row) {
        const Class class_index = static_cast<Class>(row);
        if (!class_table[class_index].selectable) continue;
        create_player_quickly({.class_index = class_index});
        const creature_record& player = player_creature;
        if (player.inventory[slot::body].number == 0) ++without_armour;
        // Only a class that has a launcher for arrows and no arrow in its pack needs the warning.
        if (player.inventory[slot::launcher].number == 0 || player.ammo_kind != Tval::arrow ||
            carries(player, Tval::arrow))
            continue;
        ++without_arrows;
        const auto told = sentence_with(class_table[class_index].name, "矢は持っていません");
        ASSERT_NE(told, sentences.end()) << "the guide does not warn a "
                                         << cp932_to_utf8(class_table[class_index].name);
        // The shops stand in the sentence after the warning, so there has to be one before told[1]
        // is read.
        ASSERT_NE(told + 1, sentences.end());
        EXPECT_GT(shops_named_that_deal_in(told[1], Tval::arrow), 0) << cp932_to_utf8(told[1]);
    }
    // Without this the test would pass even if no class had met the condition.
    EXPECT_GT(without_arrows, 0);

    ASSERT_GT(without_armour, 0);
    const auto armour = sentence_with("鎧を持たずに", "鎧は");
    ASSERT_NE(armour, sentences.end()) << "the guide does not say that a class may be born without armour";
    EXPECT_GT(shops_named_that_deal_in(*armour, Tval::soft_armour), 0) << cp932_to_utf8(*armour);
    // The sign of it is the body's line of the equipment list, as it reads empty: the AC can be above 0 even so, as a
    // ranger's bow may guard.
    const std::string body_label = equip_slot_label(player_creature, slot::body);
    const std::string body_line = format_text("「%s」が %s", body_label.substr(body_label.find_first_not_of(' ')),
                                              describe_object(object_record{}));
    EXPECT_TRUE(contains_text(*armour, body_line)) << cp932_to_utf8(body_line) << " in " << cp932_to_utf8(*armour);
}

} // namespace

namespace {

using StartingItems = GameTest;

TEST_F(StartingItems, OneOfAStackOnTheFloorIsPutOnAtATime) {
    empty_inventory();
    // The drop returns the pile's number in object_list. A floor object is passed to
    // equip_from_pack_slot as the negative of that number, which is why 0 would not do.
    const int pile =
        drop_object_near(make_plain_object(Tval::ring, sval::ring::resist_fire).with_number(3), -1, player.pos());
    ASSERT_GT(pile, 0);

    for (const int ring_slot : {slot::first_ring, slot::second_ring}) {
        EXPECT_EQ(equip_from_pack_slot(player, -pile), ring_slot);
        const object_record& worn = player.inventory[ring_slot];
        // The ring put on is a single one and must not keep the links of the pile it came from: no
        // holder and no next object.
        EXPECT_EQ(std::tuple(int{worn.number}, int{worn.holder}, int{worn.next_object}), std::tuple(1, 0, 0));
    }
    EXPECT_EQ(object_list[pile].number, 1);
    EXPECT_EQ(player.equip_count, 2);
    // One ring is still on the floor, so the refusal comes from the full hands and not from an
    // empty pile.
    EXPECT_EQ(equip_from_pack_slot(player, -pile), slot::none) << "both hands have their ring";
}

} // namespace
