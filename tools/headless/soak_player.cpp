#include "headless/soak_player.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text.h"
#include "creature/bonuses.h"
#include "creature/hunger.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/slot.h"
#include "model/stat.h"
#include "model/store.h"
#include "model/sval.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "object/equipment_slots.h"
#include "object/make/kind_choice.h"
#include "object/object_list.h"
#include "support/scripted_terminal.h"
#include "support/windowless_start.h"
#include "town/store/prices.h"
#include "town/store_stock.h"
#include "world/floor/saved_floors.h"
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

/// What the player remembers of each floor it has stood on: the game itself remembers only some kinds of grid, and
/// nothing of the stairs that were taken or the doors that would not open.
class FloorMemory {
public:
    void update() {
        const creature_record& player = player_creature;
        // A kept floor is known again by its id; the surface and floors that are not kept are new each time. Stairs
        // take no time, so the floor's own id tells a new floor from the last one as well.
        const std::int32_t id = player.standing_floor_id != 0 ? player.standing_floor_id : -player.floor_entry_turn;
        const FloorKey key{dungeon_type, current_level, id};
        arrived_ = player.floor_entry_turn != entry_turn_ || key != key_;
        if (arrived_) {
            entry_turn_ = player.floor_entry_turn;
            key_ = key;
            forget_floors_gone();
            floor_ = &floors_[key];
            if (floor_->seen.empty()) {
                floor_->seen.assign(grid_cells, false);
                floor_->visited = floor_->picked_up = floor_->stair_taken = floor_->blocked = floor_->seen;
            }
            // The stair that one arrives on leads back where one came from.
            floor_->stair_taken[grid_index(player.pos())] = true;
        }
        for (int y = 0; y < floor_height; ++y) {
            for (int x = 0; x < floor_width; ++x) {
                const Flags<CellInfo> info = floor_grid[y][x].info;
                if (info.has(CellInfo::in_view) || info.has(CellInfo::remembered))
                    floor_->seen[grid_index({y, x})] = true;
            }
        }
        floor_->seen[grid_index(player.pos())] = true;
        floor_->visited[grid_index(player.pos())] = true;
    }
    bool seen(Pos pos) const { return floor_->seen[grid_index(pos)]; }
    /// The player has stood there, and saw what can be seen from it.
    bool visited(Pos pos) const { return floor_->visited[grid_index(pos)]; }
    /// Whatever is left there once the player picked up is left for good.
    bool picked_up_at(Pos pos) const { return floor_->picked_up[grid_index(pos)]; }
    void mark_picked_up(Pos pos) { floor_->picked_up[grid_index(pos)] = true; }
    /// A stair already taken from here leads to a floor already seen.
    bool stair_taken(Pos pos) const { return floor_->stair_taken[grid_index(pos)]; }
    void mark_stair_taken(Pos pos) { floor_->stair_taken[grid_index(pos)] = true; }
    /// A door that would not give way however often it was tried.
    bool blocked(Pos pos) const { return floor_->blocked[grid_index(pos)]; }
    /// How often the door there has been walked into, this one included.
    int bump_door(Pos pos) {
        const int bumps = ++floor_->door_bumps[grid_index(pos)];
        if (bumps >= door_bumps_before_giving_up) floor_->blocked[grid_index(pos)] = true;
        return bumps;
    }
    /// Whether the last update found the player just arrived on a floor.
    bool is_new_floor() const { return arrived_; }

    /// A door that neither opens nor breaks after this many tries is left alone.
    static constexpr int door_bumps_before_giving_up = 40;

private:
    using FloorKey = std::tuple<int, int, std::int32_t>;
    struct Floor {
        std::vector<bool> seen;
        std::vector<bool> visited;
        std::vector<bool> picked_up;
        std::vector<bool> stair_taken;
        std::vector<bool> blocked;
        std::map<std::size_t, int> door_bumps;
    };
    /// Only kept floors can be seen again.
    void forget_floors_gone() {
        std::erase_if(floors_, [](const auto& entry) {
            const std::int32_t id = std::get<2>(entry.first);
            return id <= 0 || find_saved_floor(id) == nullptr;
        });
    }
    std::map<FloorKey, Floor> floors_;
    FloorKey key_{-1, -1, -1};
    Floor* floor_ = nullptr;
    std::int32_t entry_turn_ = -1;
    bool arrived_ = false;
};

FloorMemory memory;

bool is_walkable(Pos pos) {
    if (!memory.seen(pos) || memory.blocked(pos)) return false;
    const Feature& feature = apparent_feature_at(pos);
    return feature.has(Terrain::move) || feature.has(Terrain::door);
}

bool on_floor(Pos pos) {
    return pos.y > 0 && pos.x > 0 && pos.y < floor_height - 1 && pos.x < floor_width - 1;
}

/// How many grids beside this one could hold a foe.
int open_neighbours(Pos pos) {
    return static_cast<int>(std::ranges::count_if(neighbour_steps, [pos](Pos step) {
        const Pos next = pos + step;
        return on_floor(next) && is_walkable(next);
    }));
}

/// A grid where at most two others can stand beside the player.
bool is_narrow(Pos pos) {
    return is_walkable(pos) && open_neighbours(pos) <= 2;
}

/// A shortest walk over known ground to a grid that `wanted` accepts.
template <typename Wanted>
std::optional<Route> route_towards(Wanted wanted) {
    const Pos start = player_creature.pos();
    // The way each grid was entered, as an index into `neighbour_steps`.
    std::vector<int> entered_by(grid_cells, -1);
    std::deque<Pos> frontier{start};
    entered_by[grid_index(start)] = static_cast<int>(neighbour_steps.size());
    while (!frontier.empty()) {
        const Pos pos = frontier.front();
        frontier.pop_front();
        if (pos != start && wanted(pos)) {
            std::vector<int> ways;
            for (Pos at = pos; at != start; at = at - neighbour_steps[entered_by[grid_index(at)]])
                ways.push_back(entered_by[grid_index(at)]);
            const auto same =
                std::ranges::find_if(ways.rbegin(), ways.rend(), [&](int way) { return way != ways.back(); });
            return Route{neighbour_directions[ways.back()], static_cast<int>(same - ways.rbegin()),
                         static_cast<int>(ways.size())};
        }
        for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
            const Pos next = pos + neighbour_steps[way];
            if (!on_floor(next) || entered_by[grid_index(next)] >= 0) continue;
            if (!is_walkable(next) && !wanted(next)) continue;
            entered_by[grid_index(next)] = static_cast<int>(way);
            frontier.push_back(next);
        }
    }
    return std::nullopt;
}

template <typename Wanted>
std::optional<int> first_step_towards(Wanted wanted) {
    const auto route = route_towards(wanted);
    if (!route) return std::nullopt;
    return route->direction;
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

bool is_any_stair(Pos pos) {
    return is_down_stair(pos) || is_up_stair(pos);
}

bool is_shop_entrance(Pos pos, char symbol) {
    const Feature& feature = apparent_feature_at(pos);
    return memory.seen(pos) && feature.has(Terrain::store) && feature.symbol[lighting::normal] == symbol;
}

char shop_symbol_here() {
    const Feature& feature = feature_at(player_creature.pos());
    return feature.has(Terrain::store) ? feature.symbol[lighting::normal] : 0;
}

/// A locked door is picked this many times before it is bashed.
constexpr int door_tries_before_bashing = 4;
/// A walk that goes this many steps the same way is made as a run.
constexpr int shortest_run = 3;

bool foe_in_sight() {
    for (int index = 1; index < monster_list_end; ++index) {
        const creature_record& monster = monster_list[index];
        if (monster.species != 0 && monster.is_visible && monster.is_hostile()) return true;
    }
    return false;
}

/// A stair this close is the way out of a fight that goes badly.
constexpr int nearby_stair_steps = 6;
/// This many foes in sight are a crowd, not to be met in the open.
constexpr int crowd_size = 3;
/// A corridor further away than this is not worth the walk.
constexpr int farthest_retreat = 6;
/// Foes that do not come are gone after.
constexpr int longest_wait_for_foes = 6;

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

int adjacent_foe_count() {
    const Pos here = player_creature.pos();
    return static_cast<int>(std::ranges::count_if(
        neighbour_steps, [here](Pos step) { return on_floor(here + step) && holds_visible_foe(here + step); }));
}

/// Losing more than one part in this many of the maximum in one command is more than a potion mends.
constexpr int outmatching_blow = 6;

/// The foes in sight within chase range.
int visible_foe_count() {
    int count = 0;
    for (const Pos pos : Area::around(player_creature.pos(), chase_range)) {
        if (on_floor(pos) && holds_visible_foe(pos)) ++count;
    }
    return count;
}

/// A step to a free grid beside the player where fewer foes could stand around it than here.
std::optional<int> narrower_step() {
    const Pos here = player_creature.pos();
    std::optional<int> best;
    int least_room = open_neighbours(here);
    for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
        const Pos next = here + neighbour_steps[way];
        if (!on_floor(next) || !is_walkable(next) || monster_at(next) != nullptr) continue;
        if (const int room = open_neighbours(next); room < least_room) {
            least_room = room;
            best = neighbour_directions[way];
        }
    }
    return best;
}

/// How far the nearest foe in sight stands from `pos`.
int nearest_foe_distance(Pos pos) {
    int nearest = std::numeric_limits<int>::max();
    for (const Pos at : Area::around(player_creature.pos(), chase_range)) {
        if (on_floor(at) && holds_visible_foe(at)) nearest = std::min(nearest, grid_distance(pos, at));
    }
    return nearest;
}

bool burns_in_daylight() {
    return is_outdoors() && is_daytime() && creature_has_trait(Trait::weak_to_light, player_creature);
}

/// Below this a character does not go shopping.
constexpr int shopping_gold = 50;

/// In the order of need: oil to throw, then healing, then a way out.
constexpr ShoppingItem shopping_list[] = {
    {'1', Tval::flask, sval::flask::oil, 6},
    {'1', Tval::food, sval::food::ration, 8},
    {'4', Tval::potion, sval::potion::cure_light_wounds, 5},
    {'5', Tval::scroll, sval::scroll::short_teleport, 5},
};

/// A shallow enough floor for a character of this level, which keeps sensible play from diving to its death.
int depth_for_level(int level) {
    return level / 3 + 1;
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

/// The shop whose armour sensible play buys for every part of the body that goes bare.
constexpr char armoury = '2';

/// The slot where armour would go, if it goes where nothing is worn yet and weighs little enough.
std::optional<int> bare_slot_for(const object_record& object) {
    const creature_record& player = player_creature;
    if (!is_armour_tval(object.tval) || object.ac + object.toac <= 0) return std::nullopt;
    if (player.carried_weight + object.wgt + weight_margin > carrying_capacity(player)) return std::nullopt;
    const int slot = equip_slot_for_object(player, object);
    if (slot == slot::none || player.inventory[slot].exists()) return std::nullopt;
    return slot;
}

/// The entry of the shop's first page with the most armour for a bare slot that the player can pay for at the price
/// the shop lists, which the purchase asks.
std::optional<int> armour_to_buy(const store_record& store, const ScriptedTerminal& screen) {
    std::optional<int> best;
    for (int entry = 0; entry < store.stock_count(); ++entry) {
        const object_record& object = store.stock[entry];
        const char letter = static_cast<char>('a' + entry);
        if (!contains_text(screen.screen_text(), std::string(1, letter) + ") ")) break;
        if (!bare_slot_for(object) || shown_store_price(store, object) > player_creature.gold) continue;
        if (!best || object.ac > store.stock[*best].ac) best = entry;
    }
    return best;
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

std::string SoakPlayer::sensible_command() {
    memory.update();
    creature_record& player = player_creature;
    hp_lost_ = memory.is_new_floor() ? 0 : std::max(last_hp_ - player.hp, 0);
    last_hp_ = player.hp;
    if (!is_outdoors()) shops_visited_.clear();
    if (player.food < food_level::hungry) {
        if (const auto food = pack_letter([](const object_record& object) { return object.tval == Tval::food; }))
            return "E" + *food;
    }
    if (const auto foe = first_step_towards(holds_visible_foe)) {
        if (const auto fight = fight_keys(*foe)) return *fight;
    } else {
        waited_for_foes_ = 0;
    }
    // Something unseen that hurts, or the sun on a body that it burns, is left behind by the nearest stair.
    const bool hurt_by_unseen =
        hp_lost_ > 0 && player.timed_poisoned == 0 && player.timed_cut == 0 && player.food >= food_level::weak;
    if (hurt_by_unseen || burns_in_daylight()) {
        if (const auto stair = leave_floor_keys()) return *stair;
    }
    if (player.hp * 10 < player.max_hp * 7 || player.mana * 2 < player.max_mana) return "R&\\r";
    if (const auto trying = try_unknown_item()) return *trying;
    if (const auto wearing = wear_keys()) return *wearing;
    if (const auto shop = walk_to_shop()) return *shop;
    // A floor just entered is seen only once a turn has passed on it.
    if (memory.is_new_floor()) return ",";
    return explore_or_change_floor();
}

namespace {

bool is_stair(Pos pos, bool down) {
    return down ? is_down_stair(pos) : is_up_stair(pos);
}

/// A stair not yet taken leads to a fresh floor; one taken leads back to a floor already seen.
auto untaken_stair(bool down) {
    return [down](Pos pos) { return is_stair(pos, down) && !memory.stair_taken(pos); };
}

} // namespace

std::string SoakPlayer::explore_or_change_floor() {
    const Pos here = player_creature.pos();
    const int wanted_depth = depth_for_level(player_creature.level);
    const bool wants_down = current_level < wanted_depth;
    // One floor too deep is explored before it is left.
    const bool wants_up = current_level > wanted_depth + 1;
    if (wants_down || wants_up) {
        if (untaken_stair(wants_down)(here)) return change_floor(wants_down);
        if (chance(60)) {
            if (const auto stair = route_towards(untaken_stair(wants_down))) return walk_keys(*stair);
        }
    }
    if (holds_wanted_object(here)) {
        memory.mark_picked_up(here);
        return "g";
    }
    if (const auto item = route_towards(holds_wanted_object)) return walk_keys(*item);
    if (const auto unknown = route_towards(borders_the_unknown)) return walk_keys(*unknown);
    // The floor is explored: downwards while the depth allows, to a fresh floor if there is a way to one.
    const bool down_first = current_level <= wanted_depth;
    for (const bool down : {down_first, !down_first}) {
        if (untaken_stair(down)(here)) return change_floor(down);
        if (const auto stair = route_towards(untaken_stair(down))) return walk_keys(*stair);
    }
    for (const bool down : {down_first, !down_first}) {
        if (is_stair(here, down)) return change_floor(down);
        if (const auto stair = route_towards([down](Pos pos) { return is_stair(pos, down); })) return walk_keys(*stair);
    }
    return step_keys(neighbour_directions[below(8)]);
}

std::optional<std::string> SoakPlayer::leave_floor_keys() {
    const Pos here = player_creature.pos();
    if (is_down_stair(here)) return take_stair(">");
    if (is_up_stair(here) && current_level != 0) return take_stair("<");
    if (const auto stair = route_towards(is_any_stair)) return walk_keys(*stair);
    return std::nullopt;
}

std::string SoakPlayer::change_floor(bool down) {
    // One goes down rested, but rests only once on the stair: what breaks the rest would break the next one too.
    const creature_record& player = player_creature;
    const Pos here = player.pos();
    if (down && player.hp < player.max_hp && rested_at_ != here) {
        rested_at_ = here;
        return "R&\\r";
    }
    return take_stair(down ? ">" : "<");
}

std::string SoakPlayer::take_stair(std::string_view keys) {
    memory.mark_stair_taken(player_creature.pos());
    return std::string(keys);
}

std::string SoakPlayer::walk_keys(const Route& route) {
    const Pos here = player_creature.pos();
    const Pos next = step_from(here, route.direction);
    const Feature& feature = apparent_feature_at(next);
    if (feature.has(Terrain::door) && !feature.has(Terrain::move)) {
        // A locked door is tried a few times, then it is broken down; a stuck one can only be broken.
        const bool bash = memory.bump_door(next) > door_tries_before_bashing || !feature.has(Terrain::open);
        return (bash ? "B" : "") + step_keys(route.direction);
    }
    // A run that went nowhere is not tried again from the same grid.
    const bool ran_in_vain = last_run_from_ == here;
    last_run_from_.reset();
    if (route.straight_steps < shortest_run || ran_in_vain || foe_in_sight()) return step_keys(route.direction);
    last_run_from_ = here;
    return "." + step_keys(route.direction);
}

std::optional<std::string> SoakPlayer::fight_keys(int toward_foe) {
    const creature_record& player = player_creature;
    if (const auto rescue = rescue_keys()) return *rescue;
    if (player.hp * 3 < player.max_hp) {
        if (const auto escape = flee_keys()) return *escape;
    }
    if (foe_is_near(1)) {
        // Surrounded in the open, one steps back into a narrow place, where fewer can reach.
        if (adjacent_foe_count() >= 2 && !is_narrow(player.pos())) {
            if (const auto narrow = narrower_step()) return step_keys(*narrow);
        }
        return step_keys(toward_foe);
    }
    // In town only those who come close are fought: the townsfolk are not worth a chase.
    if (current_level == 0 || !foe_is_near(chase_range)) return std::nullopt;
    if (const auto throw_keys = throw_at_foe()) return *throw_keys;
    // Hurt, one keeps away from what has not reached one yet.
    if (player.hp * 2 < player.max_hp) {
        if (const auto escape = flee_keys()) return *escape;
    }
    // A crowd is met where only a few of it can reach: in a corridor, waiting for it to come.
    if (visible_foe_count() >= crowd_size && waited_for_foes_ < longest_wait_for_foes) {
        const Pos here = player.pos();
        if (!is_narrow(here)) {
            const auto narrow = route_towards([here](Pos pos) {
                return is_narrow(pos) && grid_distance(here, pos) <= farthest_retreat && nearest_foe_distance(pos) > 1;
            });
            if (narrow && narrow->length <= farthest_retreat) return step_keys(narrow->direction);
        } else {
            ++waited_for_foes_;
            return ",";
        }
    }
    return step_keys(toward_foe);
}

std::optional<std::string> SoakPlayer::rescue_keys() {
    const creature_record& player = player_creature;
    // Several foes at once, or one that hits harder than a potion heals, outlast any potion.
    const bool outmatched = adjacent_foe_count() >= 2 || hp_lost_ * outmatching_blow > player.max_hp;
    const bool badly_hurt = player.hp * 3 < player.max_hp;
    if (!badly_hurt && !(outmatched && player.hp * 2 < player.max_hp)) return std::nullopt;
    if (const auto stair = stair_underfoot_keys()) return *stair;
    const auto potion = pack_letter([](const object_record& object) {
        return object.is(Tval::potion, sval::potion::cure_light_wounds) ||
               object.is(Tval::potion, sval::potion::cure_serious_wounds);
    });
    const auto scroll = pack_letter(is_kind(Tval::scroll, sval::scroll::short_teleport));
    if (scroll && (outmatched || !potion)) return "r" + *scroll;
    if (potion && badly_hurt) return "q" + *potion;
    return std::nullopt;
}

std::optional<std::string> SoakPlayer::stair_underfoot_keys() {
    // A stair is the surest way out, unless it was just taken: the foes behind it are where they were.
    const Pos here = player_creature.pos();
    if (memory.is_new_floor()) return std::nullopt;
    if (is_down_stair(here)) return take_stair(">");
    if (is_up_stair(here) && current_level != 0) return take_stair("<");
    return std::nullopt;
}

std::optional<std::string> SoakPlayer::flee_keys() {
    const Pos here = player_creature.pos();
    if (const auto stair = stair_underfoot_keys()) return *stair;
    const auto stair = route_towards(is_any_stair);
    if (stair && stair->length <= nearby_stair_steps) return step_keys(stair->direction);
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

std::optional<std::string> SoakPlayer::wear_keys() {
    // Armour that could not be put on once is not tried again from the same slot of the pack.
    const creature_record& player = player_creature;
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        const object_record& object = player.inventory[slot];
        if (object.number == 0 || !bare_slot_for(object)) continue;
        if (!wear_tried_.insert({slot, object.kind}).second) continue;
        return "w" + std::string(1, static_cast<char>('a' + slot));
    }
    return std::nullopt;
}

std::optional<std::string> SoakPlayer::walk_to_shop() {
    if (current_level != 0 || !is_outdoors() || player_creature.gold < shopping_gold || burns_in_daylight())
        return std::nullopt;
    for (const ShoppingItem& item : shopping_list) {
        if (shops_visited_.contains(item.shop)) continue;
        const char shop = item.shop;
        const auto door = first_step_towards([shop](Pos pos) { return is_shop_entrance(pos, shop); });
        if (!door) continue;
        return step_keys(*door);
    }
    if (!shops_visited_.contains(armoury)) {
        if (const auto door = first_step_towards([](Pos pos) { return is_shop_entrance(pos, armoury); }))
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
    if (shop == armoury) {
        const store_record* store = store_for_entrance(current_town, feature_at(player_creature.pos()).subtype);
        if (store != nullptr) {
            if (const auto entry = armour_to_buy(*store, screen)) {
                const bool asks_amount = store->stock[*entry].number > 1;
                return "p" + std::string(1, static_cast<char>('a' + *entry)) + (asks_amount ? "1\\r" : "");
            }
        }
    }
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
