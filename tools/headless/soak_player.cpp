#include "headless/soak_player.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text.h"
#include "creature/hunger.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/stat.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "world/grid_terrain.h"

namespace {

/// A screen of the birth dialog and the like, and the keys that get past it.
struct ScreenAnswer {
    std::string_view shows;
    std::string_view keys;
};

constexpr ScreenAnswer fixed_answers[] = {
    {"最低限得たい能力値", "\\e"}, {"['r' 次の数値", "\\r"},  {"編集モード", "\\e"},
    {"Enter ゲーム開始", "\\r"},   {"初期オプション", "\\e"}, {"[y/n]", "y"},
};

/// Keys that a random command may begin with; those that end the game or leave it are left out.
constexpr std::string_view random_command_keys = "ABCDEFGIJLMRSTUVabcdefgijklmnopqrstuvwxz,.;+-*/~{}<>?";
constexpr std::string_view random_answer_keys[] = {"a", "b", "c", "d", "0", "1",   "5",
                                                   "9", "y", "n", " ", "*", "\\e", "\\r"};

bool screen_shows(const ScriptedTerminal& screen, std::string_view text) {
    return contains_text(screen.screen_text(), text);
}

/// The choice letters of the menu on screen, in order, without the random and restart entries.
std::string menu_letters(const ScriptedTerminal& screen) {
    std::string letters;
    for (int y = 0; y < 24; ++y) {
        const std::string row = screen.row(y);
        for (std::size_t at = row.find('['); at != std::string::npos; at = row.find('[', at + 1)) {
            if (at + 2 >= row.size() || row[at + 2] != ']') continue;
            const char letter = row[at + 1];
            if (std::isalnum(static_cast<unsigned char>(letter)) && letter != 'S' && letter != 'Q') letters += letter;
        }
    }
    return letters;
}

/// The grids that the player has seen on this floor; the game itself remembers only some kinds.
class FloorMemory {
public:
    void update() {
        const FloorKey key{dungeon_type, current_level, player_creature.floor_entry_turn};
        if (key != key_) {
            key_ = key;
            seen_.assign(static_cast<std::size_t>(max_floor_height * max_floor_width), false);
        }
        for (int y = 0; y < floor_height; ++y) {
            for (int x = 0; x < floor_width; ++x) {
                const Flags<CellInfo> info = floor_grid[y][x].info;
                if (info.has(CellInfo::in_view) || info.has(CellInfo::remembered)) seen_[index({y, x})] = true;
            }
        }
        seen_[index(player_creature.pos())] = true;
    }
    bool seen(Pos pos) const { return seen_[index(pos)]; }

private:
    using FloorKey = std::tuple<int, int, std::int32_t>;
    static std::size_t index(Pos pos) { return static_cast<std::size_t>(pos.y * max_floor_width + pos.x); }
    FloorKey key_{-1, -1, -1};
    std::vector<bool> seen_;
};

FloorMemory memory;

bool is_walkable(Pos pos) {
    if (!memory.seen(pos)) return false;
    const Feature& feature = apparent_feature_at(pos);
    return feature.has(Terrain::move) || feature.has(Terrain::door);
}

bool on_floor(Pos pos) {
    return pos.y > 0 && pos.x > 0 && pos.y < floor_height - 1 && pos.x < floor_width - 1;
}

/// The first step of a shortest walk to a grid that `wanted` accepts, as a keypad digit.
template <typename Wanted>
std::optional<int> first_step_towards(Wanted wanted) {
    const Pos start = player_creature.pos();
    std::vector<int> first(static_cast<std::size_t>(max_floor_height * max_floor_width), -1);
    const auto index = [](Pos pos) { return static_cast<std::size_t>(pos.y * max_floor_width + pos.x); };
    std::deque<Pos> frontier{start};
    first[index(start)] = 0;
    while (!frontier.empty()) {
        const Pos pos = frontier.front();
        frontier.pop_front();
        if (pos != start && wanted(pos)) return first[index(pos)];
        for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
            const Pos next = pos + neighbour_steps[way];
            if (!on_floor(next) || first[index(next)] >= 0) continue;
            if (!is_walkable(next) && !wanted(next)) continue;
            first[index(next)] = pos == start ? neighbour_directions[way] : first[index(pos)];
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

bool borders_the_unknown(Pos pos) {
    return is_walkable(pos) && std::ranges::any_of(neighbour_steps, [pos](Pos step) {
               const Pos next = pos + step;
               return on_floor(next) && !memory.seen(next);
           });
}

bool holds_visible_foe(Pos pos) {
    const int index = floor_grid[pos.y][pos.x].monster_index;
    if (index <= 0 || index >= monster_list_end) return false;
    const creature_record& monster = monster_list[index];
    return monster.species != 0 && monster.is_visible && monster.is_hostile();
}

bool is_down_stair(Pos pos) {
    const Feature& feature = apparent_feature_at(pos);
    return feature.has(Terrain::more) && memory.seen(pos);
}

std::string step_keys(int direction) {
    return std::string(1, static_cast<char>('0' + direction));
}

} // namespace

std::optional<std::string> SoakPlayer::answer(const ScriptedTerminal& screen) {
    if (waits_at_more_prompt(screen)) return " ";
    if (contains_text(screen.row(0), "[y/n]")) return "y";
    // Escape gets past neither the last words of the dead nor the stat of a level-up, which is strength for sensible
    // play and any for the rest.
    if (contains_text(screen.row(0), "断末魔の叫び")) return "\\r";
    if (screen_shows(screen, "どの能力値を上げますか"))
        return std::string(1, static_cast<char>('a' + (style_.random_keys ? below(stat_count) : 0)));
    if (!player_creature.is_playing) return answer_menu(screen);
    return std::nullopt;
}

std::string SoakPlayer::answer_menu(const ScriptedTerminal& screen) {
    for (const ScreenAnswer& answer : fixed_answers) {
        if (screen_shows(screen, answer.shows)) return std::string(answer.keys);
    }
    const std::string letters = menu_letters(screen);
    if (letters.empty()) return "\\e\\r";
    ++menus_answered_;
    if (screen_shows(screen, "職業を選択")) return std::string(1, letters[style_.class_choice % letters.size()]);
    return std::string(1, letters[below(static_cast<int>(letters.size()))]);
}

std::string SoakPlayer::next_command() {
    if (style_.random_keys && chance(10)) return random_command();
    return sensible_command();
}

std::string SoakPlayer::sensible_command() {
    memory.update();
    creature_record& player = player_creature;
    const Pos here = player.pos();
    if (player.food < food_level::hungry) return "Ea";
    if (const auto foe = first_step_towards(holds_visible_foe)) {
        if (player.hp * 3 > player.max_hp || chance(50)) return step_keys(*foe);
    }
    if (player.hp * 2 < player.max_hp) return "R&\\r";
    if (is_down_stair(here) && chance(30)) return ">";
    if (chance(60)) {
        if (const auto stair = first_step_towards(is_down_stair)) return step_keys(*stair);
    }
    if (const auto unknown = first_step_towards(borders_the_unknown)) return step_keys(*unknown);
    if (const auto stair = first_step_towards(is_down_stair)) return step_keys(*stair);
    return step_keys(neighbour_directions[below(8)]);
}

std::string SoakPlayer::answer_prompt() {
    // Some prompts take nothing but Return, such as the last words.
    if (++prompt_answers_ % 5 == 0) return "\\r";
    if (!style_.random_keys || chance(60)) return "\\e";
    return std::string(random_answer_keys[below(static_cast<int>(std::size(random_answer_keys)))]);
}

std::string SoakPlayer::random_command() {
    std::string keys(1, random_command_keys[below(static_cast<int>(random_command_keys.size()))]);
    for (int extra = below(4); extra > 0; --extra)
        keys += random_answer_keys[below(static_cast<int>(std::size(random_answer_keys)))];
    return keys + "\\e";
}
