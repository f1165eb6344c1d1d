#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "model/pos.h"
#include "model/tval.h"

class ScriptedTerminal;

/// A shortest walk: its first step, as a keypad digit, how many steps go the same way from here, and how many it has.
struct Route {
    int direction = 0;
    int straight_steps = 0;
    int length = 0;
};

/// What sensible play buys in town, and at which shop, by the shop's symbol.
struct ShoppingItem {
    char shop;
    Tval tval;
    int sval;
    int count;
};

/// How a soak game is played.
struct SoakStyle {
    bool random_keys = true; ///< Mix random keys into the play.
    int class_choice = 0;    ///< Which entry of the class menu is taken, counted round.
};

/// Plays one game from the screen it sees and the state it can read, a command at a time.
class SoakPlayer {
public:
    SoakPlayer(std::uint32_t seed, SoakStyle style) : dice_(seed), style_(style) {}

    /// The keys that get past a more-prompt, a question or a screen of the birth dialog; none when the game waits
    /// for a command.
    std::optional<std::string> answer(const ScriptedTerminal& screen);
    /// The key text of one command, chosen from what the player can see.
    std::string next_command(const ScriptedTerminal& screen);
    /// A key for a prompt that a command has left open.
    std::string answer_prompt();

private:
    std::string answer_menu(const ScriptedTerminal& screen);
    std::string sensible_command();
    std::string explore_or_change_floor();
    std::optional<std::string> leave_floor_keys();
    std::string change_floor(bool down);
    std::string take_stair(std::string_view keys);
    std::string walk_keys(const Route& route);
    std::string store_command(const ScriptedTerminal& screen);
    std::optional<std::string> fight_keys(int toward_foe);
    std::optional<std::string> rescue_keys();
    std::optional<std::string> throw_at_foe();
    std::optional<std::string> stair_underfoot_keys();
    std::optional<std::string> flee_keys();
    std::optional<std::string> try_unknown_item();
    std::optional<std::string> walk_to_shop();
    std::optional<std::string> wear_keys();
    std::string random_command();
    bool chance(int percent) { return std::uniform_int_distribution(1, 100)(dice_) <= percent; }
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(dice_); }

    std::mt19937 dice_;
    SoakStyle style_;
    int menus_answered_ = 0;
    int prompt_answers_ = 0;
    int last_hp_ = 0;
    int hp_lost_ = 0;                  ///< Hit points lost since the last command.
    int waited_for_foes_ = 0;          ///< Commands spent waiting in a narrow place for foes to come.
    std::optional<Pos> last_run_from_; ///< Where the last command started a run, if it did.
    std::optional<Pos> rested_at_;     ///< The stair where the player last rested before going down.
    std::set<char> shops_visited_;     ///< Since the last time below ground.
    std::set<const ShoppingItem*> bought_;
    std::set<std::pair<int, int>> wear_tried_; ///< Pack slots and kinds of armour that were put on, or tried.
};
