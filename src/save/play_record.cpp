/*
 * Turns game events into lines of a text diary and appends them to the character's file.
 * `record_play_event` takes the time, reads the quest header where the kind needs one, and has
 * `compose_line` pick a writer from `line_writers` by the kind's index. Until the character has a
 * savefile name, finished lines wait in `held_lines` and go out ahead of the first line that
 * reaches the file. `play_record_place_pending` is state shared with the rest of the game: while
 * it is set, lines get a place label, and the first ordinary event clears it.
 */
#include "save/play_record.h"

#include <vector>

#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/local_time.h"
#include "core/message.h"
#include "core/path.h"
#include "creature/calendar.h"
#include "creature/character_name.h"
#include "data/map_file.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/species.h"
#include "monster/describe.h"
#include "town/quest.h"

namespace {

/// Set when the file cannot be opened; nothing more is written in this run.
bool play_record_suspended = false;
/// Lines of the time before the character had a name, for the head of its record.
std::vector<std::string> held_lines;

// Day 19999 is still printed as a number; from day 20000 on the heading is "*****日目".
constexpr int first_uncounted_day = 20000;
// Winning this round adds the champion line in `arena_line`.
constexpr int champion_round = 39;

// `text` is only a view of the caller's string, so an `EventLine` must not outlive the call that
// made it. `place` is empty when no label is pending, which leaves its column blank.
struct EventLine {
    int number;
    std::string_view text;
    DayTime time;
    std::string place;
};

// Each format must begin with conversions for hour, minute and place, in that order; the extra
// arguments fill whatever follows.
template <typename... Arguments>
std::string stamped(std::string_view format, const EventLine& line, const Arguments&... arguments) {
    return format_text(format, line.time.hour, line.time.minute, line.place, arguments...);
}

// Random quests and the gatekeeper's quest do not count, so their levels are labelled by depth
// like ordinary ones.
bool on_fixed_quest_level() {
    const int quest = quest_index_for_level(current_level);
    return quest != quest_id::none && quest != quest_id::gatekeeper && !is_random_quest_number(quest);
}

// The order decides: the arena wins over the level number, and level 0 counts as the surface
// before any quest is looked up.
std::string place_label() {
    if (in_arena) return "アリーナ:";
    if (current_level == 0) return "地上:";
    if (on_fixed_quest_level()) return "クエスト:";
    return format_text("%d階(%s):", current_level, d_info[dungeon_type].name);
}

/// Where a teleport took the player.
std::string arrival_place() {
    // Reads the current level, so the event must be recorded after the level has changed.
    // `stairs_line` needs the opposite order.
    if (current_level == 0) return "地上";
    return format_text("%d階(%s)", current_level, d_info[dungeon_type].name);
}

// Null for a number not in the list; the name helpers below turn that into an empty string.
const quest_record* quest_of(int number) {
    return quest_list.contains(number) ? &quest_list[number] : nullptr;
}

// The species is checked as well, because a quest may hold a number that is not in the species
// table.
std::string quest_species_name(int number) {
    const quest_record* quest = quest_of(number);
    return quest != nullptr && species_info.contains(quest->species) ? species_info[quest->species].name : "";
}

std::string quest_name(int number) {
    const quest_record* quest = quest_of(number);
    return quest != nullptr ? quest->name : "";
}

// 0 for a dungeon number outside the table.
int deepest_in(int dungeon) {
    return dungeon >= 0 && dungeon < static_cast<int>(deepest_level.size()) ? deepest_level[dungeon] : 0;
}

std::string dungeon_name(int dungeon) {
    return d_info.contains(dungeon) ? d_info[dungeon].name : "";
}

// What each kind of event writes.

std::string new_day_line(const EventLine& line) {
    return line.time.day < first_uncounted_day ? format_text("%d日目\n", line.time.day) : "*****日目\n";
}

// With number 0 the text gets time and place; with any other number it is written bare, as a line
// of its own.
std::string free_text_line(const EventLine& line) {
    return line.number == 0 ? stamped(" %2d:%02d %20s %s\n", line, line.text) : format_text("%s\n", line.text);
}

// The general template has no body, so naming a kind in `line_writers` without a specialization
// fails at link time.
template <PlayEvent kind>
std::string text_line(const EventLine& line);
template <>
std::string text_line<PlayEvent::artifact_found>(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sを発見した。\n", line, line.text);
}
template <>
std::string text_line<PlayEvent::unique_defeated>(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sを倒した。\n", line, line.text);
}
template <>
std::string text_line<PlayEvent::bought>(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sを購入した。\n", line, line.text);
}
template <>
std::string text_line<PlayEvent::sold>(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sを売却した。\n", line, line.text);
}
template <>
std::string text_line<PlayEvent::identified>(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sを識別した。\n", line, line.text);
}

// The quest's name is there because `record_play_event` has read the quest header before any line
// is composed.
std::string quest_completed_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s クエスト「%s」を達成した。\n", line, quest_name(line.number));
}
std::string quest_fled_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s クエスト「%s」から命からがら逃げ帰った。\n", line, quest_name(line.number));
}
std::string quest_entered_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s クエスト「%s」へと突入した。\n", line, quest_name(line.number));
}
std::string random_quest_completed_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s ランダムクエスト(%s)を達成した。\n", line, quest_species_name(line.number));
}
std::string random_quest_fled_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s ランダムクエスト(%s)から逃げ出した。\n", line, quest_species_name(line.number));
}

// Here `number` is the level and the dungeon is the current one; in `deepest_set_line` `number` is
// the dungeon.
std::string deepest_reached_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sの最深階%d階に到達した。\n", line, dungeon_name(dungeon_type), line.number);
}

// The depth is read back from `deepest_level`, so the new value must be stored there before the
// event is recorded.
std::string deepest_set_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s %s%sの最深階を%d階にセットした。\n", line, line.text, dungeon_name(line.number),
                   deepest_in(line.number));
}

// `number` is the signed change of level, added to the level being left: -1 on level 5 gives "4階",
// -1 on level 1 gives "地上". The event must therefore be recorded before `current_level` changes.
// Leaving a fixed quest level reads as "地上" whatever the number.
std::string stairs_line(const EventLine& line) {
    const int destination = current_level + line.number;
    const std::string to =
        destination == 0 || on_fixed_quest_level() ? std::string("地上") : format_text("%d階", destination);
    return stamped(" %2d:%02d %20s %sへ%s。\n", line, to, line.text);
}

// Any number but 0 means a recall up to the surface; 0 means one down to the deepest level reached
// in `dungeon_type`.
std::string recall_line(const EventLine& line) {
    if (line.number != 0) return stamped(" %2d:%02d %20s 帰還を使って地上へと戻った。\n", line);
    return stamped(" %2d:%02d %20s 帰還を使って%sの%d階へ下りた。\n", line, dungeon_name(dungeon_type),
                   deepest_in(dungeon_type));
}

std::string level_teleport_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s レベル・テレポートで脱出した。\n", line);
}

// The sign carries the result: -7 is a defeat in round 7 by the opponent in `text`, 7 a victory
// over it.
std::string arena_line(const EventLine& line) {
    if (line.number < 0) {
        return stamped(" %2d:%02d %20s 闘技場の%d回戦で、%sの前に敗れ去った。\n", line, -line.number, line.text);
    }
    std::string text = stamped(" %2d:%02d %20s 闘技場の%d回戦(%s)に勝利した。\n", line, line.number, line.text);
    if (line.number == champion_round) text += "                 闘技場のすべての敵に勝利し、チャンピオンとなった。\n";
    return text;
}

std::string level_up_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s レベルが%dに上がった。\n", line, line.number);
}

// With a number other than 0 only the text and the real date and time are written, without game
// time or place.
std::string time_stamp_line(const EventLine& line) {
    if (line.number != 0) return format_text("%s %s\n", line.text, local_date_and_time());
    return stamped(" %2d:%02d %20s %s %s\n", line, line.text, local_date_and_time());
}

std::string wizard_teleport_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sへとウィザード・テレポートで移動した。\n", line, arrival_place());
}

std::string pattern_teleport_line(const EventLine& line) {
    return stamped(" %2d:%02d %20s %sへとパターンの力で移動した。\n", line, arrival_place());
}

// Indexed by the value of `PetEvent`, which `record_named_pet_event` passes as the number. A new
// event needs its text at the same position, with exactly one %s for the pet's name.
constexpr const char* pet_event_formats[] = {
    "%sを旅の友にすることに決めた。\n",
    "%sの名前を消した。\n",
    "%sを解放した。\n",
    "%sが死んでしまった。\n",
    "%sをおいて別のマップへ移動した。\n",
    "%sとはぐれてしまった。\n",
    "%sが*破壊*によって消え去った。\n",
    "%sが岩石に押し潰された。\n",
    "%sが抹殺によって消え去った。\n",
    "%sがデバッグコマンドによって消え去った。\n",
    "%sがテレポート・レベルによって消え去った。\n",
    "%sを爆破した。\n",
    "%sの病気が治り旅から外れた。\n",
    "%sがモンスター情報圧縮によって消え去った。\n",
    "%sの召喚者が既にいないため消え去った。\n",
};

// A number outside the table still ends its line, with only time and place on it.
std::string pet_line(const EventLine& line) {
    const bool known = line.number >= 0 && line.number < static_cast<int>(std::size(pet_event_formats));
    return stamped(" %2d:%02d %20s ", line) + (known ? format_text(pet_event_formats[line.number], line.text) : "\n");
}

using LineWriter = std::string (*)(const EventLine&);

// Indexed by `PlayEvent`, so the entries must stand in the order of its values.
constexpr LineWriter line_writers[] = {
    new_day_line,
    free_text_line,
    text_line<PlayEvent::artifact_found>,
    text_line<PlayEvent::unique_defeated>,
    quest_completed_line,
    quest_fled_line,
    random_quest_completed_line,
    random_quest_fled_line,
    deepest_reached_line,
    deepest_set_line,
    stairs_line,
    recall_line,
    quest_entered_line,
    level_teleport_line,
    text_line<PlayEvent::bought>,
    text_line<PlayEvent::sold>,
    arena_line,
    text_line<PlayEvent::identified>,
    level_up_line,
    time_stamp_line,
    wizard_teleport_line,
    pet_line,
    pattern_teleport_line,
};
// Compares the length only; two swapped entries would still compile and write each other's text. A
// kind added after `pattern_teleport` also passes, and `record_play_event` refuses it until it has
// a writer.
static_assert(std::size(line_writers) == index_of(PlayEvent::pattern_teleport) + 1);

// Relies on the four kinds from `quest_completed` to `random_quest_fled` being neighbours in
// `PlayEvent`.
bool names_a_quest(PlayEvent kind) {
    return (kind >= PlayEvent::quest_completed && kind <= PlayEvent::random_quest_fled) ||
           kind == PlayEvent::quest_entered;
}

// Only fixed quests can be silent here; lines of random quests are never hidden.
bool is_hidden_quest_line(PlayEvent kind, int number) {
    const bool fixed_quest_line =
        kind == PlayEvent::quest_completed || kind == PlayEvent::quest_fled || kind == PlayEvent::quest_entered;
    const quest_record* quest = quest_of(number);
    return fixed_quest_line && quest != nullptr && quest->flags.has(QuestFlag::silent);
}

/// The quest file gives the quest its name and flags.
void read_quest_header(int number) {
    // A random quest is read under `quest_id::none` instead of its own number.
    const quest_record* quest = quest_of(number);
    const bool random = quest != nullptr && quest->type == QuestType::random;
    process_quest_file(random ? quest_id::none : number, MapFileMode::quest_data);
}

// These events leave the label pending, so that the next ordinary event still shows where it
// happened.
bool keeps_place_label(PlayEvent kind, int number) {
    return kind == PlayEvent::new_day || kind == PlayEvent::time_stamp || (kind == PlayEvent::free_text && number != 0);
}

// The label has to be taken before the flag is cleared, or it would never be printed.
std::string compose_line(PlayEvent kind, int number, std::string_view text, DayTime time) {
    EventLine line{number, text, time, play_record_place_pending ? place_label() : std::string()};
    if (!keeps_place_label(kind, number)) play_record_place_pending = false;
    return line_writers[index_of(kind)](line);
}

} // namespace

std::string play_record_path() {
    return build_file_path(user_dir, format_text("playrecord-%s.txt", savefile_base_name));
}

// True also when a silent quest's line is left out or a line is only held, since neither is a
// failure. False means the record is suspended, the kind has no writer, or the file could not be
// opened or closed properly.
bool record_play_event(PlayEvent kind, int number, std::string_view text) {
    const DayTime time = game_turn_to_day_time();
    if (play_record_suspended || index_of(kind) >= static_cast<int>(std::size(line_writers))) return false;
    // Must come before the check for silent quests and before composing, as both use what the
    // header fills in.
    if (names_a_quest(kind)) read_quest_header(number);
    if (is_hidden_quest_line(kind, number)) return true;

    // The line is composed now rather than when the name is known, so it keeps the time and place
    // of the event.
    if (savefile_base_name.empty()) {
        held_lines.push_back(compose_line(kind, number, text, time));
        return true;
    }
    const std::string path = play_record_path();
    File file = open_file_by_name(path, "a");
    // Leaving here composes nothing, so a pending place label stays pending. The flag keeps later
    // events from repeating the message.
    if (!file) {
        show_message_formatted("%s を開くことができませんでした。プレイ記録を一時停止します。", path_as_text(path));
        show_message();
        play_record_suspended = true;
        return false;
    }
    // Held lines are older than the current one and so go first; clearing them keeps the next
    // event from writing them again.
    for (const std::string& held : held_lines) file.write(held);
    held_lines.clear();
    file.write(compose_line(kind, number, text, time));
    return file.close();
}

// Both variables last as long as the program, so a second run would otherwise inherit the first
// one's suspension and lines.
void restart_play_record() {
    play_record_suspended = false;
    held_lines.clear();
}

void record_named_pet_event(PetEvent event, const creature_record& pet) {
    if (!record_named_pet || !pet.is_pet() || pet.pet_name_index == 0) return;
    // As the player knows it: a pet out of sight is "something".
    record_play_event(PlayEvent::pet, index_of(event), describe_creature(pet, Describe::indefinite));
}
