#include "headless/soak_player.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text.h"
#include "creature/bonuses.h"
#include "creature/hunger.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/slot.h"
#include "model/stat.h"
#include "model/sval.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "object/make/kind_choice.h"
#include "object/object_list.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "world/geometry.h"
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

/// The cells of the largest floor, numbered row by row.
constexpr std::size_t grid_cells = std::size_t{max_floor_height} * max_floor_width;

std::size_t grid_index(Pos pos) {
    return static_cast<std::size_t>(pos.y) * max_floor_width + static_cast<std::size_t>(pos.x);
}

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
        new_floor_ = key != key_;
        if (new_floor_) {
            key_ = key;
            seen_.assign(grid_cells, false);
            visited_ = picked_up_ = seen_;
        }
        for (int y = 0; y < floor_height; ++y) {
            for (int x = 0; x < floor_width; ++x) {
                const Flags<CellInfo> info = floor_grid[y][x].info;
                if (info.has(CellInfo::in_view) || info.has(CellInfo::remembered)) seen_[grid_index({y, x})] = true;
            }
        }
        seen_[grid_index(player_creature.pos())] = true;
        visited_[grid_index(player_creature.pos())] = true;
    }
    bool seen(Pos pos) const { return seen_[grid_index(pos)]; }
    /// The player has stood there, and saw what can be seen from it.
    bool visited(Pos pos) const { return visited_[grid_index(pos)]; }
    /// Whatever is left there once the player picked up is left for good.
    bool picked_up_at(Pos pos) const { return picked_up_[grid_index(pos)]; }
    void mark_picked_up(Pos pos) { picked_up_[grid_index(pos)] = true; }
    /// Whether the last update found the player on another floor than the one before.
    bool is_new_floor() const { return new_floor_; }

private:
    using FloorKey = std::tuple<int, int, std::int32_t>;
    FloorKey key_{-1, -1, -1};
    std::vector<bool> seen_;
    std::vector<bool> visited_;
    std::vector<bool> picked_up_;
    bool new_floor_ = false;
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
    std::vector<int> first(grid_cells, -1);
    std::deque<Pos> frontier{start};
    first[grid_index(start)] = 0;
    while (!frontier.empty()) {
        const Pos pos = frontier.front();
        frontier.pop_front();
        if (pos != start && wanted(pos)) return first[grid_index(pos)];
        for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
            const Pos next = pos + neighbour_steps[way];
            if (!on_floor(next) || first[grid_index(next)] >= 0) continue;
            if (!is_walkable(next) && !wanted(next)) continue;
            first[grid_index(next)] = pos == start ? neighbour_directions[way] : first[grid_index(pos)];
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

bool borders_the_unknown(Pos pos) {
    return is_walkable(pos) && !memory.visited(pos) && std::ranges::any_of(neighbour_steps, [pos](Pos step) {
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

/// Light things that sensible play has a use for.
bool is_worth_picking_up(const object_record& object) {
    return is_one_of(object.tval, Tval::potion, Tval::scroll, Tval::flask, Tval::food, Tval::gold);
}

/// Picking up stops short of the weight that slows the player.
constexpr int weight_margin = 50;

bool holds_wanted_object(Pos pos) {
    const creature_record& player = player_creature;
    if (player.carried_weight + weight_margin > carrying_capacity(player)) return false;
    if (!memory.seen(pos) || !floor_grid[pos.y][pos.x].info.has(CellInfo::in_view)) return false;
    if (memory.picked_up_at(pos)) return false;
    for (const object_record& object : objects_at(pos)) {
        if (is_worth_picking_up(object)) return true;
    }
    return false;
}

bool is_up_stair(Pos pos) {
    const Feature& feature = apparent_feature_at(pos);
    return feature.has(Terrain::less) && feature.has(Terrain::stairs) && memory.seen(pos);
}

bool is_shop_entrance(Pos pos, char symbol) {
    const Feature& feature = apparent_feature_at(pos);
    return memory.seen(pos) && feature.has(Terrain::store) && feature.symbol[lighting::normal] == symbol;
}

char shop_symbol_here() {
    const Feature& feature = feature_at(player_creature.pos());
    return feature.has(Terrain::store) ? feature.symbol[lighting::normal] : 0;
}

/// Oil thrown further than this mostly misses.
constexpr int flask_range = 6;
/// Foes further away are left alone.
constexpr int chase_range = 8;

bool foe_is_near(int range) {
    const Pos here = player_creature.pos();
    for (const Pos pos : Area::around(here, range)) {
        if (on_floor(pos) && holds_visible_foe(pos) && grid_distance(here, pos) <= range) return true;
    }
    return false;
}

/// How far the nearest foe in sight stands from `pos`.
int nearest_foe_distance(Pos pos) {
    int nearest = std::numeric_limits<int>::max();
    for (const Pos at : Area::around(player_creature.pos(), chase_range)) {
        if (on_floor(at) && holds_visible_foe(at)) nearest = std::min(nearest, grid_distance(pos, at));
    }
    return nearest;
}

/// Below this a character does not go shopping.
constexpr int shopping_gold = 50;

/// In the order of need: oil to throw, then healing, then a way out.
constexpr ShoppingItem shopping_list[] = {
    {'1', Tval::flask, sval::flask::oil, 6},
    {'1', Tval::food, sval::food::ration, 2},
    {'4', Tval::potion, sval::potion::cure_light_wounds, 4},
    {'5', Tval::scroll, sval::scroll::short_teleport, 3},
};

/// A shallow enough floor for a character of this level, which keeps sensible play from diving to its death.
int depth_for_level(int level) {
    return level / 2 + 1;
}

auto is_kind(Tval tval, int sval) {
    return [tval, sval](const object_record& object) { return object.is(tval, sval); };
}

/// The letter of the first pack slot that holds what `wanted` accepts.
template <typename Wanted>
std::optional<std::string> pack_letter(Wanted wanted) {
    const creature_record& player = player_creature;
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        const object_record& object = player.inventory[slot];
        if (object.number > 0 && wanted(object)) return std::string(1, static_cast<char>('a' + slot));
    }
    return std::nullopt;
}

/// The letter of the shop's entry whose name holds `name`.
std::optional<char> stock_letter(const ScriptedTerminal& screen, std::string_view name) {
    for (int y = 0; y < 24; ++y) {
        const std::string row = screen.row(y);
        if (row.size() > 3 && row[1] == ')' && is_letter(row[0]) && contains_text(row, name)) return row[0];
    }
    return std::nullopt;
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
    // A shop's last price is taken as it stands.
    if (!style_.random_keys && contains_text(screen.row(0), "提示する金額")) return "\\r";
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
    // Sensible play is the ordinary game, as the branded one; random play also tries the uniques' mode.
    if (!style_.random_keys && screen_shows(screen, "プレイモードを選択")) return std::string(1, letters.front());
    if (screen_shows(screen, "職業を選択")) return std::string(1, letters[style_.class_choice % letters.size()]);
    return std::string(1, letters[below(static_cast<int>(letters.size()))]);
}

std::string SoakPlayer::next_command(const ScriptedTerminal& screen) {
    if (style_.random_keys && chance(10)) return random_command();
    if (screen_shows(screen, " ESC) 店を出る")) return store_command(screen);
    return sensible_command();
}

/// Rescue, a throw, flight or a step towards the foe; nothing when the foe is left alone.
std::optional<std::string> SoakPlayer::fight_keys(int foe_direction) {
    const creature_record& player = player_creature;
    if (const auto rescue = rescue_keys()) return *rescue;
    // In town only those who come close are fought: the townsfolk are not worth a chase.
    const bool worth_a_chase = current_level != 0 && foe_is_near(chase_range);
    if (worth_a_chase) {
        if (const auto throw_keys = throw_at_foe()) return *throw_keys;
    }
    if (player.hp * 3 < player.max_hp) {
        if (const auto escape = flee_keys()) return *escape;
    }
    if (worth_a_chase || foe_is_near(1)) return step_keys(foe_direction);
    return std::nullopt;
}

/// Towards the depth that the level can take, to the objects worth having and to what is not yet seen.
std::string SoakPlayer::explore_keys() {
    const creature_record& player = player_creature;
    const Pos here = player.pos();
    const int wanted_depth = depth_for_level(player.level);
    const bool wants_down = current_level < wanted_depth;
    // One floor too deep is explored before it is left.
    const bool wants_up = current_level > wanted_depth + 1;
    if (wants_down && is_down_stair(here)) return ">";
    if (wants_up && is_up_stair(here)) return "<";
    if ((wants_down || wants_up) && chance(60)) {
        if (const auto stair = first_step_towards(wants_down ? is_down_stair : is_up_stair)) return step_keys(*stair);
    }
    if (holds_wanted_object(here)) {
        memory.mark_picked_up(here);
        return "g";
    }
    if (const auto item = first_step_towards(holds_wanted_object)) return step_keys(*item);
    if (const auto unknown = first_step_towards(borders_the_unknown)) return step_keys(*unknown);
    // The floor is explored: take any stair for a fresh floor, and come back by the next.
    if (is_down_stair(here)) return ">";
    if (is_up_stair(here)) return "<";
    if (const auto stair = first_step_towards(wants_up ? is_up_stair : is_down_stair)) return step_keys(*stair);
    if (const auto stair = first_step_towards(is_up_stair)) return step_keys(*stair);
    return step_keys(neighbour_directions[below(8)]);
}

std::string SoakPlayer::sensible_command() {
    memory.update();
    creature_record& player = player_creature;
    if (!is_outdoors()) shops_visited_.clear();
    if (player.food < food_level::hungry) {
        if (const auto food = pack_letter([](const object_record& object) { return object.tval == Tval::food; }))
            return "E" + *food;
    }
    if (const auto foe = first_step_towards(holds_visible_foe)) {
        if (const auto keys = fight_keys(*foe)) return *keys;
    }
    if (player.hp * 10 < player.max_hp * 7 || player.mana * 2 < player.max_mana) return "R&\\r";
    if (const auto trying = try_unknown_item()) return *trying;
    if (const auto shop = walk_to_shop()) return *shop;
    // A floor just entered is seen only once a turn has passed on it.
    if (memory.is_new_floor()) return ",";
    return explore_keys();
}

std::optional<std::string> SoakPlayer::rescue_keys() {
    const creature_record& player = player_creature;
    if (player.hp * 3 > player.max_hp) return std::nullopt;
    if (const auto potion = pack_letter(is_kind(Tval::potion, sval::potion::cure_light_wounds))) return "q" + *potion;
    if (const auto potion = pack_letter(is_kind(Tval::potion, sval::potion::cure_serious_wounds))) return "q" + *potion;
    if (const auto scroll = pack_letter(is_kind(Tval::scroll, sval::scroll::short_teleport))) return "r" + *scroll;
    return std::nullopt;
}

std::optional<std::string> SoakPlayer::flee_keys() {
    const Pos here = player_creature.pos();
    if (is_up_stair(here)) return "<";
    if (is_down_stair(here)) return ">";
    std::optional<int> best;
    int best_distance = nearest_foe_distance(here);
    for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
        const Pos next = here + neighbour_steps[way];
        if (!on_floor(next) || !is_walkable(next) || monster_at(next) != nullptr) continue;
        if (const int distance = nearest_foe_distance(next); distance > best_distance) {
            best_distance = distance;
            best = neighbour_directions[way];
        }
    }
    if (!best) return std::nullopt;
    return step_keys(*best);
}

std::optional<std::string> SoakPlayer::throw_at_foe() {
    const auto flask = pack_letter(is_kind(Tval::flask, sval::flask::oil));
    if (!flask || !foe_is_near(flask_range)) return std::nullopt;
    return "v" + *flask + "*t";
}

std::optional<std::string> SoakPlayer::try_unknown_item() {
    const auto unknown = [](Tval tval) {
        return [tval](const object_record& object) { return object.tval == tval && !k_info[object.kind].aware; };
    };
    if (const auto potion = pack_letter(unknown(Tval::potion))) return "q" + *potion;
    if (const auto scroll = pack_letter(unknown(Tval::scroll))) return "r" + *scroll + "\\e";
    return std::nullopt;
}

std::optional<std::string> SoakPlayer::walk_to_shop() {
    if (current_level != 0 || !is_outdoors() || player_creature.gold < shopping_gold) return std::nullopt;
    for (const ShoppingItem& item : shopping_list) {
        if (shops_visited_.contains(item.shop)) continue;
        const char shop = item.shop;
        const auto door = first_step_towards([shop](Pos pos) { return is_shop_entrance(pos, shop); });
        if (!door) continue;
        return step_keys(*door);
    }
    return std::nullopt;
}

std::string SoakPlayer::store_command(const ScriptedTerminal& screen) {
    const char shop = shop_symbol_here();
    shops_visited_.insert(shop);
    for (const ShoppingItem& item : shopping_list) {
        if (item.shop != shop || bought_.contains(&item)) continue;
        bought_.insert(&item);
        const ObjectKind& kind = k_info[lookup_object_kind(item.tval, item.sval)];
        if (const auto letter = stock_letter(screen, kind.name)) {
            return "p" + std::string(1, *letter) + std::to_string(item.count) + "\\r";
        }
    }
    bought_.clear();
    return "\\e";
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
