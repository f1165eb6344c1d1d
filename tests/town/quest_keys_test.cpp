/*
 * Plays quests through typed keys. A test hands play_new_game a town and a list of steps; a step
 * looks at what the keys before it did, then types its own. Prompts in between are answered by
 * on_question, and a step that calls again() is repeated, which is how fights of unknown length
 * are played. A castle quest's status in quest_list marks its progress: taken, completed by the
 * task, then finished once reported, when the reward lies on the floor to be picked up.
 */
#include <algorithm>

#include "core/command_state.h"
#include "core/text.h"
#include "creature/experience.h"
#include "debug/floor_debug.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "object/object_list.h"
#include "support/town_play.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

creature_record& player = player_creature;

/// What it takes to finish a quest on its own map.
enum class Task { kill, walk_to_exit, pick_up_artifact };

struct QuestCase {
    const char* name;
    TownPlay::Town town;
    int quest;
    QuestType type;
    Task task;
    /// What the town lays out for it: a kind, or a fixed artifact.
    int reward_kind;
    // Checked against name1 of the reward when it is not 0; only otherwise is reward_kind looked
    // at. With both 0, as for the random quest, just the number carried is checked.
    int reward_artifact;
    std::vector<int> offered_before = {}; ///< By the same castle.
};

// GoogleTest finds this overload through the argument's namespace when it prints a parameter.
// Without it a failed case would be shown as raw bytes.
void PrintTo(const QuestCase& test, std::ostream* out) {
    *out << test.name;
}

class QuestsByKeys : public TownPlay {
protected:
    QuestsByKeys() {
        // Answers prompts that the steps do not expect to handle themselves. The building screen
        // is copied before Escape closes it, since a later step could no longer read it. An
        // unknown question fails the test but still gets an Escape, so that play can go on.
        on_question = [this] {
            if (contains_text(row(0), "[y/n]")) return type("y");
            if (screen_shows("どの能力値を上げますか")) return type("a");
            if (screen_shows("ESC) 建物を出る")) {
                last_building_screen = screen.screen_text();
                return type("\033");
            }
            ADD_FAILURE() << "an unexpected question\n" << screen.screen_utf8();
            type("\033");
        };
    }

    /// The castle offers its quests one after another; those before this one count as done, and the town is built
    /// again to show it.
    static void finish_quests_before(const QuestCase& test) {
        // The status is written straight into quest_list, without playing those quests. For quest
        // 7 this marks 6 and 5, so that the castle has 7 to offer next.
        for (const int earlier : test.offered_before) quest_list[earlier].status = QuestStatus::finished;
        player.leaving_floor = true;
    }

    // Returns the keys for one move towards the goal, worked out afresh from the floor as it now
    // stands; the caller repeats it while the quest is still taken. For a kill, one living hostile
    // monster is enough to go on, and step_into then picks the target through is_foe. With none
    // left, "5" still gives the game a command.
    std::string do_the_task(Task task) {
        if (task == Task::pick_up_artifact) {
            for (const Pos pos : floor_area()) {
                for (const object_record& object : objects_at(pos)) {
                    if (object.name1 == quest_list[current_quest].artifact) return step_onto(pos) + "g";
                }
            }
            ADD_FAILURE() << "no artifact on the floor";
        }
        if (task == Task::walk_to_exit) return step_onto_feature("QUEST_EXIT");
        // Any foe that can be reached: one may stand hemmed in by the others.
        const auto is_foe = [](Pos pos) {
            const creature_record* there = monster_at(pos);
            return there != nullptr && there->is_hostile();
        };
        for (const creature_record& monster : living_monsters()) {
            if (monster.is_hostile()) return step_into(is_foe);
        }
        return "5";
    }

    std::string step_onto_feature(std::string_view tag) {
        const FeatureId wanted = feature(tag);
        return step_into([wanted](Pos pos) { return cell_at(pos).f_idx == wanted; });
    }

    std::string step_onto(Pos target) {
        return step_into([target](Pos pos) { return pos == target; });
    }

    /// Takes the quest at the castle, does it on its own map, comes back up, reports it and picks up the reward.
    std::vector<Step> quest_on_its_map(const QuestCase& test) {
        // The steps are run after this function has returned, so they capture the number and the
        // case by value. A reference to the local q would dangle by then.
        const int q = test.quest;
        return {
            [this, test] {
                gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
                finish_quests_before(test);
                type("\033");
            },
            [this] { type(walk_into("BUILDING_1") + "q"); },
            [this, q, test] {
                expect_map_drawn(test.name);
                EXPECT_EQ(quest_list[q].status, QuestStatus::taken) << test.name;
                EXPECT_EQ(quest_list[q].type, test.type) << test.name;
                type(step_onto_feature("QUEST_ENTER") + ">");
            },
            [this, q, test] {
                // The exit leads straight back to town; otherwise the player climbs the stairs once the task is
                // done, as often as it takes: a foe may stand on them, or a spell cut short the climb.
                if (current_quest == 0 && quest_list[q].status != QuestStatus::taken) return type("\033");
                ASSERT_EQ(current_quest, q) << test.name;
                // Each pass plays one command, then the step runs again until the check above
                // finds the player back in town with the quest no longer taken. The count fails
                // the test on the 1000th pass, so a quest that cannot be finished does not loop
                // for ever.
                again();
                ASSERT_LT(++commands, max_commands) << test.name;
                // Hit points are filled up before each command, so wounds do not add up over a
                // long fight.
                player.hp = player.max_hp;
                if (quest_list[q].status == QuestStatus::taken) return type(do_the_task(test.task));
                type(step_onto_feature("QUEST_UP") + "<");
            },
            [this, q, test] {
                EXPECT_EQ(current_quest, 0) << test.name;
                expect_map_drawn(test.name);
                EXPECT_EQ(quest_list[q].status, QuestStatus::completed) << test.name;
                type(walk_into("BUILDING_1") + "q");
            },
            [this, q, test] {
                expect_map_drawn(test.name);
                // The castle itself sets a completed quest to rewarded, as quest_test.cpp checks;
                // by the time the town is drawn again the status reads finished.
                EXPECT_EQ(quest_list[q].status, QuestStatus::finished) << test.name;
                type(pick_up_reward());
            },
            [this, test] { expect_reward_carried(test); },
        };
    }

    /// Steps onto the first pile that passes the test, such as the reward that the town shows after a quest was
    /// reported, and picks up its first object.
    std::string pick_up_reward(const std::function<bool(Pos)>& where = [](Pos) { return true; }) {
        for (const Pos pos : floor_area()) {
            if (!grid_has(pos, Terrain::move) || !where(pos)) continue;
            for (const object_record& object : objects_at(pos)) {
                // The object is copied and the pack counted before the keys are sent, because the
                // pile is gone once "g" has run. The next step compares against both: with 2 of
                // the same sort carried and a pile of 3, it expects 5.
                reward = object;
                carried_before = pack_count_of(object.tval, object.sval);
                return step_onto(pos) + "g";
            }
        }
        ADD_FAILURE() << "no reward on the floor";
        return "";
    }

    void expect_reward_carried(const QuestCase& test) const {
        EXPECT_EQ(pack_count_of(reward.tval, reward.sval), carried_before + reward.number) << test.name;
        if (test.reward_artifact != 0) {
            EXPECT_EQ(reward.name1, test.reward_artifact) << test.name;
        } else if (test.reward_kind != 0) {
            EXPECT_EQ(reward.kind, test.reward_kind) << test.name;
        }
    }

    object_record reward;
    int carried_before = 0;

    static constexpr int max_commands = 1000;
    // Counts over the whole test and not for one step. GoogleTest makes a new fixture for each
    // test, so it starts from 0 every time.
    int commands = 0;
    // What the building showed when on_question last left it.
    std::string last_building_screen;
};

// The last column follows the order in which a castle offers its quests, which is not that of
// their numbers: at Salga, 6 comes before 5 and 5 before 7.
const QuestCase own_map_quests[] = {
    {"kill all", TownPlay::Town::reedferry, 1, QuestType::kill_all, Task::kill, 202, 0},
    {"kill on a level", TownPlay::Town::reedferry, 2, QuestType::kill_on_level, Task::kill, 0, 252, {1}},
    {"kill a number", TownPlay::Town::reedferry, 4, QuestType::kill_number, Task::kill, 378, 0, {1, 2, 3}},
    {"reach the exit", TownPlay::Town::salga, 6, QuestType::find_exit, Task::walk_to_exit, 426, 0},
    {"find the artifact", TownPlay::Town::salga, 7, QuestType::find_artifact, Task::pick_up_artifact, 520, 0, {6, 5}},
};

// WithParamInterface only adds GetParam. TestWithParam would bring in a second testing::Test
// beside the one that QuestsByKeys already has, and the plain TEST_F tests can go on using
// QuestsByKeys without a parameter.
class QuestOnItsMap : public QuestsByKeys, public testing::WithParamInterface<QuestCase> {};

TEST_P(QuestOnItsMap, IsTakenFinishedAndRewarded) {
    play_new_game(GetParam().town, quest_on_its_map(GetParam()));
}

// The case name becomes the end of the test's name, where GoogleTest allows only letters, digits
// and underscores. Names must therefore be free of other signs and still differ once blanks are
// replaced.
INSTANTIATE_TEST_SUITE_P(Quests, QuestOnItsMap, testing::ValuesIn(own_map_quests),
                         [](const testing::TestParamInfo<QuestCase>& info) {
                             return replace_text(info.param.name, " ", "_");
                         });

TEST_F(QuestsByKeys, TheTownBuiltAgainForATakenQuestPutsThePlayerBackAtTheCastleDoor) {
    play_new_game(Town::reedferry, {
                                       [&] { type(walk_into("BUILDING_1") + "q"); },
                                       [&] {
                                           ASSERT_EQ(quest_list[1].status, QuestStatus::taken);
                                           // Being taken from the castle led to a fresh map, so
                                           // this checks where the player was set down on it.
                                           EXPECT_TRUE(grid_has(player.pos(), Terrain::bldg));
                                           type("\033");
                                       },
                                   });
}

constexpr int cull = 3;

TEST_F(QuestsByKeys, ASpeciesQuestCountsKillsAnywhereAndIsRewarded) {
    const QuestCase test = {
        "kill a species", Town::reedferry, cull, QuestType::kill_species, Task::kill, 501, 0, {1, 2}};
    quest_record& quest = quest_list[cull];
    // Unlike in quest_on_its_map, the steps may capture by reference: they run inside this call,
    // while the locals of the test are still alive.
    play_new_game(test.town,
                  {
                      [&] {
                          gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
                          finish_quests_before(test);
                          type("\033");
                      },
                      [&] { type(walk_into("BUILDING_1") + "q"); },
                      [&] {
                          expect_map_drawn(test.name);
                          ASSERT_EQ(quest.status, QuestStatus::taken);
                          EXPECT_EQ(quest.type, QuestType::kill_species);
                          EXPECT_NE(quest.species, 0);
                          EXPECT_TRUE(quest.kill_target >= 1 && quest.kill_target <= 4);
                          EXPECT_EQ(quest.killed, 0);
                          type("\033");
                      },
                      [&] {
                          // The quarry is brought in one at a time, on the town's own floor.
                          if (quest.status != QuestStatus::taken) return type(walk_into("BUILDING_1") + "q");
                          // A pass either attacks a living quarry or, if there is none, sets one
                          // down and sends Escape; the next pass then finds it. A target of 3 thus
                          // takes at least three placings, one after each kill.
                          again();
                          ASSERT_LT(++commands, max_commands);
                          player.hp = player.max_hp;
                          for (const creature_record& monster : living_monsters()) {
                              if (monster.species == quest.species) return type(attack(monster));
                          }
                          // The first grid where it can live: the species may be one that keeps to the water.
                          for (const Pos pos : inner_floor_area()) {
                              // Taken grids and the player's own are passed over. A null result
                              // means that the species could not be placed there, so the search
                              // goes on and stops at the first success, leaving one new monster.
                              if (cell_at(pos).monster_index != 0 || pos == player.pos()) continue;
                              if (place_single_monster(nullptr, pos, quest.species, Placement::no_disguise_roll) !=
                                  nullptr)
                                  break;
                          }
                          type("\033");
                      },
                      [&] {
                          expect_map_drawn(test.name);
                          EXPECT_EQ(quest.status, QuestStatus::finished);
                          type(pick_up_reward());
                      },
                      [&] { expect_reward_carried(test); },
                  });
}

constexpr int tunnel = 6;

TEST_F(QuestsByKeys, LeavingAOnceOnlyQuestFailsItAndTheCastleSaysSo) {
    quest_record& quest = quest_list[tunnel];
    play_new_game(Town::salga, {
                                   [&] { type(walk_into("BUILDING_1") + "q"); },
                                   [&] {
                                       ASSERT_EQ(quest.status, QuestStatus::taken);
                                       EXPECT_TRUE(quest.flags.has(QuestFlag::once));
                                       type(step_onto_feature("QUEST_ENTER") + ">");
                                   },
                                   [&] {
                                       ASSERT_EQ(current_quest, tunnel);
                                       // The stairs are taken at once, with the task undone. As
                                       // the quest carries the once flag, leaving it like this
                                       // counts as a failure.
                                       type("<");
                                   },
                                   [&] {
                                       EXPECT_EQ(current_quest, 0);
                                       expect_map_drawn("back from the failure");
                                       EXPECT_EQ(quest.status, QuestStatus::failed);
                                       type(walk_into("BUILDING_1") + "q");
                                   },
                                   [&] {
                                       expect_map_drawn("the failure");
                                       EXPECT_EQ(quest.status, QuestStatus::failure_reported);
                                       // The building has been closed by now, so its text is read
                                       // from the copy that on_question kept. This visit only
                                       // reports the failure; it takes another visit to get quest
                                       // 5.
                                       EXPECT_TRUE(contains_text(last_building_screen, "地下道は埋められてしまった。"));
                                       // The castle goes on to the next quest.
                                       type(walk_into("BUILDING_1") + "q");
                                   },
                                   [&] { EXPECT_EQ(quest_list[5].status, QuestStatus::taken); },
                               });
}

constexpr int first_trial = quest_id::first_random;

// No castle is involved: the quest is already taken when the game starts, and killing the guardian
// finishes it on the spot. The reward then lies on the dungeon floor and not in town.
TEST_F(QuestsByKeys, ARandomQuestEndsWithItsGuardianAndLeavesAReward) {
    quest_record& quest = quest_list[first_trial];
    Pos fallen{};
    play_new_game(Town::reedferry,
                  {
                      [&] {
                          ASSERT_EQ(quest.status, QuestStatus::taken);
                          EXPECT_EQ(quest.type, QuestType::random);
                          gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
                          // As the debug command for a jump to a level would.
                          dungeon_type = dungeon_id::random_quests;
                          // The jump gets its level through the repeat count and its dungeon
                          // through dungeon_type, so both are set before the call.
                          command_repeat_count = quest.level;
                          debug_jump_level();
                          type("\033");
                      },
                      [&] {
                          ASSERT_EQ(current_level, quest.level);
                          if (quest.status != QuestStatus::taken) return type("\033");
                          again();
                          ASSERT_LT(++commands, max_commands);
                          player.hp = player.max_hp;
                          for (const creature_record& monster : living_monsters()) {
                              if (monster.species != quest.species) continue;
                              // Noted before every attack, since the guardian's record can no
                              // longer be asked once it is dead. The reward is then looked for
                              // within 3 grids of here, which keeps other objects on the level
                              // from being taken for it.
                              fallen = monster.pos();
                              return type(attack(monster));
                          }
                          ADD_FAILURE() << "the guardian is not on the floor";
                      },
                      [&] {
                          EXPECT_EQ(quest.status, QuestStatus::finished);
                          EXPECT_TRUE(said("クエストを達成した！"));
                          type(pick_up_reward([&](Pos pos) { return grid_distance(pos, fallen) <= 3; }));
                      },
                      [&] { expect_reward_carried({.name = "the random quest"}); },
                  });
}

} // namespace
