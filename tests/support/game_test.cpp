/*
 * Builds the two layers of test fixture that play on the shipped tables: one starts the library
 * with a known random sequence, the other puts a newborn character on a small hand-drawn floor.
 * Both work on the game's global state, so construction runs in a fixed order: terminal script,
 * library, seed, command state, character, then floor. Most helpers change that state directly and
 * then run the game's own pending passes, so that derived values agree with what was set. When the
 * script has no keys left, control comes back through the terminal's callback, which can be
 * wrapped in layers, each handing on what it does not answer.
 */
#include "support/game_test.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/pending.h"
#include "data/terrain_tags.h"
#include "game/panel.h"
#include "magic/power/special_power.h"
#include "model/dungeon_id.h"
#include "model/fixed_features.h"
#include "model/floor_change_mode.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "monster/placement/placement.h"
#include "object/make/make_object.h"
#include "object/pack.h"
#include "support/windowless_start.h"
#include "term/screen.h"
#include "world/current_dungeon.h"
#include "world/generate/generate_floor.h"

namespace {

// The least height and width of a built floor; larger drawings extend it.
constexpr int fixture_floor_size = 40;
constexpr int caster_mana = 200;

// Three letters give the same floor terrain. What sets them apart is done in build_floor(): a
// blank gets no light or room flags, and '@' also places the player.
const std::map<char, std::string_view> standard_letters = {
    {'@', "FLOOR"},      {'.', "FLOOR"},       {' ', "FLOOR"},      {'#', "GRANITE"},
    {'X', "PERMANENT"},  {'+', "CLOSED_DOOR"}, {'\'', "OPEN_DOOR"}, {'<', "UP_STAIR"},
    {'>', "DOWN_STAIR"}, {'~', "DEEP_WATER"},  {'T', "TREE"},       {':', "RUBBLE"}};

} // namespace

LibraryTest::LibraryTest() {
    // Wraps the handler that the base constructor installed, so a more-prompt costs the script
    // nothing and any other wait still fails the test.
    screen.on_keys_exhausted = [this, fail = screen.on_keys_exhausted] {
        if (waits_at_more_prompt(screen)) return screen.add_keys(" ");
        fail();
    };
    start_up_without_window(library);
    // Seeding mixes from wherever the table's index stands, so the index left by an earlier test in the same
    // process is cleared first: every test draws the same sequence, alone or after others.
    rng_index = 0;
    // The seed has to come after start-up, so that random numbers drawn while starting do not
    // shift the sequence a test sees.
    seed_random(1);
    rng_simple_mode = false;
}

void LibraryTest::answer_in_turn(std::vector<std::string> answers) {
    // The handler in force is captured before it is replaced. It still serves more-prompts, and
    // every wait after the last answer, so calls can be stacked: an earlier list takes over once
    // this one is used up.
    screen.on_keys_exhausted = [this, answers, next = 0U, otherwise = screen.on_keys_exhausted]() mutable {
        if (waits_at_more_prompt(screen) || next == answers.size()) return otherwise();
        // The rows are copied before the answer is typed, while the question still stands on the
        // screen.
        last_question.clear();
        for (int y = 0; y < term_get_size().height; ++y) last_question.push_back(row(y));
        type(answers[next++]);
    };
}

testing::AssertionResult LibraryTest::said(std::string_view text) {
    std::string log;
    // Age 0 is the newest message, so counting down puts the log in the order it was said. The
    // line ends serve the failure report only; the search runs without them, so a match may also
    // span two neighbouring messages.
    for (int age = message_count() - 1; age >= 0; --age) log += get_recent_message(age) + '\n';
    // A long message is logged in pieces.
    return testing::AssertionResult(contains_text(replace_text(log, "\n", ""), text))
           << "looking for \"" << cp932_to_utf8(text) << "\" in\n"
           << cp932_to_utf8(log);
}

std::string LibraryTest::read_user_file(std::string_view name) {
    std::ifstream file(build_file_path(user_dir, name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string LibraryTest::beginners_guide() {
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    return guide;
}

int LibraryTest::occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search resumes one byte after each hit, not after its end: "aa" stands twice in "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

FeatureId LibraryTest::feature(std::string_view tag) {
    return find_terrain_by_tag(tag).value();
}

// Row 0 is skipped because 0 stands for "none found yet". The comparison is strict, so of equally
// shallow species the lowest number wins: levels 5, 3 and 3 at rows 4, 7 and 9 give 7.
int LibraryTest::find_species(const std::function<bool(const Species&)>& fits) {
    int found = 0;
    for (int number = 1; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        if (species.name.empty() || species.is_unique() || !fits(species)) continue;
        if (found == 0 || species.level < species_info[found].level) found = number;
    }
    if (found == 0) throw std::runtime_error("no species fits");
    return found;
}

GameTest::GameTest() {
    // As before each command of a game: no direction, count, cost, rest or run carried over from an earlier test.
    current_command_key = command_repeat_count = command_direction = 0;
    command_energy = repeat_count = resting_count = running_state = 0;
    travel_active = 0;
    // The character must exist before the floor is built, since build_floor() moves the player and
    // runs the passes on that record.
    begin_quick_game();
    term_clear_all();
    dungeon_type = dungeon_id::labyrinth;
    current_level = 1;
    select_dungeon_features(dungeon_type);
    build_floor({
        "#############",
        "#...........#",
        "#...........#",
        "#.....@.....#",
        "#...........#",
        "#...........#",
        "#############",
    });
}

// The position is read before the creation and put back after it, so the grid that the test drew
// stays valid around the new character. View and light are then worked out afresh from there.
void GameTest::become(const Character& character) {
    const Pos pos = player.pos();
    create_player_quickly(character);
    player.set_pos(pos);
    player.update_word |= Update::view | Update::light;
    settle();
}

void GameTest::become_ready(Class which, int level, int hp) {
    become({.class_index = which, .level = level});
    settle();
    // These values are written after the passes have run, so that none still pending from the
    // creation overwrites them. A pass that a test raises later may work them out again.
    player.stat_index.fill(high_stat_index);
    player.mana = player.max_mana = caster_mana;
    player.hp = player.max_hp = hp;
    command_energy = 0;
    command_direction = 0;
}

// Needs at least one row, and takes the width from the first, so later rows should not be longer.
// A letter in neither table throws from at(). With several '@' the last one counts; with none, the
// player keeps the old position.
void GameTest::build_floor(std::initializer_list<std::string_view> rows, const std::map<char, std::string_view>& more) {
    wipe_floor(player);
    // The extra one leaves a rock edge beyond the drawing: 7 rows of 13 give the minimum of 40 by
    // 40, while 45 columns give a width of 46.
    floor_height = static_cast<std::int16_t>(std::max<std::size_t>(fixture_floor_size, rows.size() + 1));
    floor_width = static_cast<std::int16_t>(std::max<std::size_t>(fixture_floor_size, rows.begin()->size() + 1));
    for (const Pos pos : floor_area()) cell_at(pos) = {.f_idx = terrain_permanent};

    Pos pos;
    for (const std::string_view row : rows) {
        for (pos.x = 0; pos.x < text_width(row); ++pos.x) {
            const char letter = row[pos.x];
            // Set before the test for inner grids, so walls on the edge are lit and belong to the
            // room too, though their terrain stays permanent rock.
            if (letter != ' ') cell_at(pos).info = CellInfo::glowing | CellInfo::room_grid;
            if (!is_inner_grid(pos)) continue;
            cell_at(pos).f_idx = feature(more.contains(letter) ? more.at(letter) : standard_letters.at(letter));
            if (letter == '@') player.set_pos(pos);
        }
        ++pos.y;
    }

    floor_ready = floor_in_play = character_ready = true;
    // As on arrival: no way onward is left over from a floor of an earlier test.
    floor_change_mode.clear();
    // The panel starts past the last row and column, so where an earlier floor left it plays no
    // part, and is then brought to the player.
    panel_first_row = floor_height;
    panel_first_col = floor_width;
    recompute_panel_bounds();
    recenter_map_panel(player);
    player.update_word |= Update::forget_view | Update::forget_light | Update::view | Update::light | Update::flow;
    redraw_word |= Redraw::map | Redraw::basic | Redraw::extras;
    settle();
    // Cleared last, so that said() does not find messages that the set-up itself caused.
    clear_message_log();
}

// Species 0 stands for the plain one. The flag against disguise rolls is added to whatever mode
// the test asks for, and a refused placement throws instead of handing back a null monster.
creature_record& GameTest::add_monster(Pos pos, int species, placement_mode mode) {
    creature_record* monster =
        place_single_monster(nullptr, pos, species != 0 ? species : plain_species, mode | Placement::no_disguise_roll);
    if (monster == nullptr) throw std::runtime_error("the monster cannot be placed there");
    return *monster;
}

creature_record& GameTest::build_room_with_target(int hp) {
    build_floor({
        "#############",
        "#...........#",
        "#...........#",
        "#.....@.....#",
        "#...........#",
        "#...........#",
        "#############",
    });
    // Positions are row first: the '@' is at row 3, column 6, so {3, 7} is the next grid to the
    // east.
    return add_tough_monster({3, 7}, hp);
}

creature_record& GameTest::add_tough_monster(Pos pos, int hp) {
    creature_record& monster = add_monster(pos);
    monster.hp = monster.max_hp = hp;
    return monster;
}

void GameTest::start_command(char key) {
    current_command_key = key;
    record_repeat_key();
}

void GameTest::start_repeat_of(char key, int answer) {
    start_command(key);
    push_repeat_key(answer);
    start_command('n');
}

void GameTest::use_special_power() {
    // Cleared first, so that a cost or direction left by an earlier command is not taken for this
    // one's.
    command_energy = 0;
    command_direction = 0;
    start_command('U');
    command_special_power();
}

int GameTest::give(Tval tval, int sval, int number) {
    return carry_into_pack(player, make_plain_object(tval, sval).with_number(number));
}

void GameTest::empty_inventory() {
    player.inventory = {};
    // The counts and the weight are kept apart from the items, so they must be zeroed with them.
    // The bonuses and light that the equipment gave go when the flagged passes run.
    player.pack_count = player.equip_count = 0;
    player.carried_weight = 0;
    player.update_word |= Update::bonuses | Update::light_radius;
    settle();
}

void GameTest::settle() {
    // Notices go first, so that any update they raise is still handled by the pending passes of
    // the same call.
    process_notice_flags(player);
    process_all_pending(player);
}
