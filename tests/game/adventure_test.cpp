#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/text.h"
#include "creature/character_name.h"
#include "game/signals.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/slot.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "platform/front_window.h"
#include "platform/menu_commands.h"
#include "platform/window_events.h"
#include "support/temporary_folder.h"
#include "support/town_play.h"
#include "world/generate/generate_floor.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

creature_record& player = player_creature;

constexpr Pos east = {0, 1};
constexpr int room_half_height = 3;
constexpr int room_half_width = 8;

/// A character born by the birth screens, in a game that walks out of the town into the first dungeon.
class DungeonOuting : public TownPlay {
protected:
    DungeonOuting() {
        // Every command here works on the grid to the east.
        on_question = [this] {
            if (contains_text(row(0), "方向")) return type("6");
            if (contains_text(row(0), "[y/n]")) return type("y");
            ADD_FAILURE() << "an unexpected question\n" << screen.screen_utf8();
            type("\033");
        };
    }

    /// Clears the floor but for a lit room around its middle, and stands the player there.
    void open_room() {
        wipe_floor(player);
        centre = {floor_height / 2, floor_width / 2};
        for (const Pos pos : floor_area()) cell_at(pos) = {.f_idx = feature("PERMANENT")};
        for (int dy = -room_half_height; dy <= room_half_height; ++dy) {
            for (int dx = -room_half_width; dx <= room_half_width; ++dx) {
                const Pos pos = centre + Pos{dy, dx};
                const bool edge = std::abs(dy) == room_half_height || std::abs(dx) == room_half_width;
                cell_at(pos) = {.f_idx = feature(edge ? "GRANITE" : "FLOOR")};
                cell_at(pos).info = CellInfo::glowing | CellInfo::room_grid;
            }
        }
        stand_at(centre);
    }

    void stand_at(Pos pos) {
        player.set_pos(pos);
        player.update_word |= Update::view | Update::light | Update::monsters;
    }

    /// Stands the player in the middle of the room with this terrain to the east.
    void beside(std::string_view tag) {
        stand_at(centre);
        cell_at(centre + east).f_idx = feature(tag);
    }

    creature_record& monster_at_grid(Pos pos, int hp) {
        creature_record* monster = place_single_monster(nullptr, pos, plain_species, Placement::no_disguise_roll);
        if (monster == nullptr) throw std::runtime_error("the monster cannot be placed there");
        monster->hp = monster->max_hp = static_cast<std::int16_t>(hp);
        monster->armour_class = monster->armour_bonus = 0;
        return *monster;
    }

    /// From where the birth left the character in the town, down the stairs of the first dungeon.
    void go_down() {
        ASSERT_EQ(current_level, 0);
        EXPECT_EQ(player.level, 1);
        expect_map_drawn("born in the town");
        std::optional<Pos> entrance;
        for (const Pos pos : floor_area()) {
            if (!entrance && grid_has(pos, Terrain::entrance) && grid_has(pos, Terrain::more)) entrance = pos;
        }
        ASSERT_TRUE(entrance.has_value()) << "the town has a way down";
        stand_at(*entrance);
        type(">");
    }

    static bool monster_stands_at(Pos pos) { return cell_at(pos).monster_index != 0; }

    Pos centre{};
};

/// The character does in the dungeon what an adventurer does by the keys of the commands, and comes home by
/// recall. Each step checks what the keys of the step before did and types the next command.
class Adventure : public DungeonOuting {
public:
    Step step(void (Adventure::*each)()) {
        return [this, each] { (this->*each)(); };
    }

    void meet_a_monster() {
        ASSERT_GT(current_level, 0) << "the stairs lead into a dungeon";
        open_room();
        // One hit fells it, so that it cannot flee in fear of a blow that fell short.
        foe_ = &monster_at_grid(centre + east, 1);
        player.skill_melee = 1000;
        type("6");
    }

    void strike_until_it_falls() {
        // Melee: the step into the monster attacks it until it falls.
        if (monster_stands_at(centre + east)) {
            ASSERT_LT(++swings_, 100);
            type("6");
            return again();
        }
        EXPECT_EQ(player.pos(), centre) << "the attack did not move the attacker";
        EXPECT_FALSE(monster_exists(*foe_)) << "slain, not fled";
        // Even a wound earns a fraction of a point, so the credit alone would not show the kill.
        EXPECT_TRUE(player.exp > 0 || player.exp_fraction > 0) << "the kill was credited";
        object_record dagger = make_plain_object(Tval::sword, sval::sword::dagger);
        dagger.ident |= Ident::known;
        add_object_to_grid(dagger, player.pos());
        count_before_ = pack_count_of(Tval::sword, sval::sword::dagger);
        type("g");
    }

    void wield_the_dagger() {
        EXPECT_EQ(pack_count_of(Tval::sword, sval::sword::dagger), count_before_ + 1) << "picked up";
        EXPECT_TRUE(objects_at(player.pos()).empty());
        // The dagger takes the place of the weapon in the first hand.
        type("w" + item_key(pack_slot_of(Tval::sword, sval::sword::dagger)) + "a");
    }

    void open_a_door() {
        EXPECT_TRUE(player.inventory[slot::first_hand].is(Tval::sword, sval::sword::dagger)) << "wielded";
        beside("CLOSED_DOOR");
        type("o");
    }

    void disarm_a_trap() {
        EXPECT_EQ(cell_at(centre + east).f_idx, feature("OPEN_DOOR"));
        beside("TRAP_PIT");
        player.skill_disarm = 500;
        type("D");
    }

    void dig_through_rubble() {
        EXPECT_FALSE(grid_has(centre + east, Terrain::trap)) << "disarmed";
        EXPECT_EQ(player.pos(), centre + east) << "and stepped onto";
        beside("RUBBLE");
        player.skill_digging = 10000;
        type("T");
    }

    void fire_a_shot() {
        EXPECT_TRUE(grid_has(centre + east, Terrain::move)) << "the rubble is dug away";
        stand_at(centre);
        // Known already, so that no feeling about it breaks the rest below.
        player.inventory[slot::launcher] = make_plain_object(Tval::launcher, sval::launcher::sling);
        player.inventory[slot::launcher].ident |= Ident::known;
        ++player.equip_count;
        player.update_word |= Update::bonuses;
        object_record pouch = make_plain_object(Tval::shot, sval::ammo::normal).with_number(5);
        pouch.ident |= Ident::known;
        const int shots = carry_into_pack(player, pouch);
        count_before_ = pack_count_of(Tval::shot, sval::ammo::normal);
        target_ = centre + Pos{0, 4};
        foe_ = &monster_at_grid(target_, 30000);
        hp_before_ = foe_->hp;
        player.skill_shooting = 1000;
        type("f" + item_key(shots) + "6");
    }

    void throw_a_dagger() {
        EXPECT_EQ(pack_count_of(Tval::shot, sval::ammo::normal), count_before_ - 1) << "one shot fired";
        ASSERT_NE(foe_, nullptr);
        EXPECT_LT(foe_->hp, hp_before_) << "the shot hit";
        // A fresh target, where the first one stood.
        delete_monster_record(*foe_);
        foe_ = &monster_at_grid(target_, 30000);
        const int dagger = carry_into_pack(player, make_plain_object(Tval::sword, sval::sword::dagger).with_number(1));
        count_before_ = pack_count_of(Tval::sword, sval::sword::dagger);
        player.skill_throwing = 1000;
        type("v" + item_key(dagger) + "6");
    }

    void rest_as_needed() {
        EXPECT_EQ(pack_count_of(Tval::sword, sval::sword::dagger), count_before_ - 1) << "one dagger thrown";
        EXPECT_LT(foe_->hp, hp_before_) << "the dagger hit";
        delete_monster_record(*foe_);
        player.hp = std::max(player.max_hp / 3, 1);
        hp_before_ = player.hp;
        turn_before_ = turn_counter;
        type("R&\r");
    }

    void run_across_the_room() {
        EXPECT_EQ(player.hp, player.max_hp) << "rested as needed";
        EXPECT_GT(turn_counter, turn_before_);
        EXPECT_EQ(player.action, Action::none);
        stand_at(centre + Pos{0, 1 - room_half_width});
        type(".6");
    }

    void travel_to_a_grid() {
        EXPECT_GT(player.pos().x, centre.x) << "ran past the middle of the room";
        EXPECT_EQ(player.pos().y, centre.y);
        stand_at(centre);
        target_ = centre + Pos{-2, -4};
        type("`7744.");
    }

    void read_recall() {
        EXPECT_EQ(player.pos(), target_) << "travelled to the picked grid";
        const int scroll = carry_into_pack(player, make_plain_object(Tval::scroll, sval::scroll::recall));
        type("r" + item_key(scroll) + "R&\r");
    }

    void arrive_home() {
        EXPECT_EQ(current_level, 0) << "recalled to the surface";
        EXPECT_EQ(player.recall_countdown, 0);
        expect_map_drawn("home again");
    }

private:
    int swings_ = 0;
    int count_before_ = 0;
    int hp_before_ = 0;
    std::int32_t turn_before_ = 0;
    Pos target_{};
    creature_record* foe_ = nullptr;
};

TEST_F(Adventure, FromBirthThroughTheTownIntoTheDungeonAndHomeByRecall) {
    play_new_game(Town::reedferry, {
                                       [this] { go_down(); },
                                       step(&Adventure::meet_a_monster),
                                       step(&Adventure::strike_until_it_falls),
                                       step(&Adventure::wield_the_dagger),
                                       step(&Adventure::open_a_door),
                                       step(&Adventure::disarm_a_trap),
                                       step(&Adventure::dig_through_rubble),
                                       step(&Adventure::fire_a_shot),
                                       step(&Adventure::throw_a_dagger),
                                       step(&Adventure::rest_as_needed),
                                       step(&Adventure::run_across_the_room),
                                       step(&Adventure::travel_to_a_grid),
                                       step(&Adventure::read_recall),
                                       step(&Adventure::arrive_home),
                                   });
}

/// Two ways a game is cut short while the player is away from the keys.
struct Termination {
    const char* name;
    std::function<std::string()> end; ///< Gives the keys during which the end takes effect.
};

const Termination terminations[] = {
    // The request is only noted by the handler; the rest that follows gets as far as the next game turn.
    {"TerminationRequest",
     [] {
         std::raise(SIGTERM);
         return std::string("R&\r");
     }},
    // Noted as a command waits for its answer, where no game turn comes to act on it.
    {"TerminationRequestDuringAPrompt",
     [] {
         std::raise(SIGTERM);
         return std::string("`");
     }},
    {"HostEndingTheSession",
     [] {
         game_started = true;
         WindowEvents().session_ending();
         return std::string();
     }},
};

class CutShort : public DungeonOuting, public testing::WithParamInterface<Termination> {
protected:
    CutShort() { install_signal_handlers(); }
    ~CutShort() override {
        game_started = false;
        for (const int signal_number : {SIGTERM, SIGINT, SIGFPE, SIGILL, SIGSEGV}) std::signal(signal_number, SIG_DFL);
    }
};

TEST_P(CutShort, TheGameResumesFromItsEmergencySave) {
    const Termination& termination = GetParam();
    {
        Pos stood{};
        int level = 0;
        play_new_game(Town::reedferry, {
                                           [this] { go_down(); },
                                           [&] {
                                               ASSERT_GT(current_level, 0);
                                               open_room();
                                               level = current_level;
                                               stood = player.pos();
                                               // Nothing but the emergency save can know of this.
                                               player.gold = 12345;
                                               type(termination.end());
                                           },
                                           [&] { ADD_FAILURE() << "the game went on"; },
                                       });
        ASSERT_FALSE(savefile_path.empty());
        player.gold = 0;
        current_level = 0;
        play_saved_game({
            [&] {
                EXPECT_EQ(player.gold, 12345);
                EXPECT_EQ(current_level, level);
                EXPECT_EQ(player.pos(), stood);
                EXPECT_FALSE(player.is_dead);
                EXPECT_EQ(panic_save_mark, 0);
                expect_map_drawn("resumed");
                type("6");
            },
            [&] { EXPECT_EQ(player.pos(), stood + east) << "and plays on"; },
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, CutShort, testing::ValuesIn(terminations),
                         [](const testing::TestParamInfo<Termination>& info) { return std::string(info.param.name); });

/// The ways a player saves and quits; each gives the keys during which it takes effect.
const Termination quittings[] = {
    {"SaveAndQuitKey", [] { return std::string("\x18"); }},
    // The window's requests are queued ahead of the keys that follow them.
    {"CloseButton",
     [] {
         game_started = true;
         WindowEvents().close_requested(main_window);
         return std::string("\033");
     }},
    {"FileMenuExit",
     [] {
         game_started = true;
         handle_menu_command(menu_command::exit);
         return std::string("\033");
     }},
};

class QuitSave : public DungeonOuting, public testing::WithParamInterface<Termination> {
protected:
    QuitSave() {
        on_question = [this, asked = on_question] {
            if (contains_text(row(0), "リターンキーか ESC キーを押して下さい。")) {
                EXPECT_TRUE(contains_text(row(0), "ゲームをセーブしています... 終了")) << row(0);
                return type("\033");
            }
            asked();
        };
    }
    ~QuitSave() override { game_started = false; }
    TemporaryFolder folder;
};

TEST_P(QuitSave, ASaveThatFailsOnTheWayOutKeepsTheGameGoingUntilOneSucceeds) {
    const Termination& quitting = GetParam();
    const std::string folder_to_make = folder.path_of("saves");
    Pos stood{};
    bool went_on = false;
    play_new_game(Town::reedferry, {
                                       [&] {
                                           // The save folder is missing, as a full disk or a read-only folder would
                                           // refuse the save.
                                           savefile_path = build_file_path(folder_to_make, "Ann");
                                           stood = player.pos();
                                           player.gold = 12345;
                                           type(quitting.end());
                                       },
                                       [&] {
                                           went_on = true;
                                           EXPECT_TRUE(said("ゲームをセーブしています... 失敗！"));
                                           EXPECT_TRUE(player.is_playing);
                                           EXPECT_FALSE(player.is_dead);
                                           EXPECT_EQ(player.gold, 12345);
                                           EXPECT_EQ(player.pos(), stood);
                                           expect_map_drawn("after the failed save");
                                           type("6");
                                       },
                                       [&] {
                                           EXPECT_EQ(player.pos(), stood + east) << "and plays on";
                                           std::filesystem::create_directory(folder_to_make);
                                           type(quitting.end());
                                       },
                                       [&] { ADD_FAILURE() << "the game went on after a save that succeeded"; },
                                   });
    ASSERT_TRUE(went_on) << "the game ended at the save that failed";
    ASSERT_TRUE(std::filesystem::exists(build_file_path(folder_to_make, "Ann")));
    player.gold = 0;
    play_saved_game({
        [&] {
            EXPECT_EQ(player.gold, 12345);
            EXPECT_EQ(player.pos(), stood + east);
            type("\x18");
        },
    });
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitSave, testing::ValuesIn(quittings),
                         [](const testing::TestParamInfo<Termination>& info) { return std::string(info.param.name); });

} // namespace
