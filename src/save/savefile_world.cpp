/*
 * Carries the state of the game world through a SaveStream: header, random generator, options,
 * messages, uniques, object kinds, quests, wilderness and artifacts. Each block function serves
 * both directions, so the order of its calls is the layout of its block. Most tables are passed as
 * a count followed by rows; a load accepts a smaller count than the table has, leaving the
 * remaining rows alone, and refuses a larger one through SaveError. The tables must therefore be
 * set up before a load. Two blocks also take a SavefileExtension, which is null when there is none
 * to apply.
 */
#include <algorithm>

#include "core/format.h"
#include "core/message_log.h"
#include "core/random.h"
#include "creature/birth/starting_quests.h"
#include "creature/sub_windows.h"
#include "game/game_setup.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/option_table.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/town.h"
#include "model/wilderness.h"
#include "monster/uniques.h"
#include "save/creature_save.h"
#include "save/load_notes.h"
#include "save/save_stream.h"
#include "save/savefile.h"
#include "save/savefile_blocks.h"
#include "save/savefile_extension.h"

namespace {

constexpr std::uint8_t text_code_written = 3;
constexpr int most_messages = 2047;
constexpr int compressed_messages = 40;
constexpr std::size_t message_buffer = 128;
// The distance between the first and last id, not the number of quests: ten ids in a row give a
// span of 9.
constexpr int random_quest_span = quest_id::last_random - quest_id::first_random;

[[noreturn]] void refuse(int code, std::string_view note) {
    throw SaveError(code, note);
}

[[noreturn]] void refuse(SaveLimitError code, std::string_view note) {
    refuse(static_cast<int>(code), note);
}

struct ModeBit {
    std::uint16_t bit;
    bool* variable;
};

constexpr std::uint16_t wizard_bit = 0x2;
constexpr std::uint16_t unique_bit = 0x4;
// Pairs each cheat's bit with its global, so that mode_bits and apply_mode_bits cannot disagree
// about them. Changing a bit changes the meaning of files already saved.
const ModeBit cheat_bits[] = {{0x100, &cheat_peek},  {0x200, &cheat_hear},  {0x400, &cheat_room}, {0x800, &cheat_xtra},
                              {0x1000, &cheat_know}, {0x2000, &cheat_live}, {0x4000, &cheat_save}};

// Wizard mode together with cheat_peek gives 0x2 | 0x100 = 0x102.
std::uint16_t mode_bits() {
    std::uint16_t bits = (wizard_mode ? wizard_bit : 0) | (unique_mode ? unique_bit : 0);
    for (const ModeBit& cheat : cheat_bits) {
        if (*cheat.variable) bits |= cheat.bit;
    }
    return bits;
}

// A clear bit turns a cheat off but leaves wizard_mode and unique_mode as they are; those two are
// only switched on here.
void apply_mode_bits(std::uint16_t bits) {
    if ((bits & wizard_bit) != 0) wizard_mode = true;
    if ((bits & unique_bit) != 0) unique_mode = true;
    for (const ModeBit& cheat : cheat_bits) *cheat.variable = (bits & cheat.bit) != 0;
}

// Brings the bit words up to date with the option variables. Options without a variable or without
// a bit have no place in the words and are passed over.
void rebuild_option_words() {
    for (const option_record& option : option_table) {
        if (option.variable != nullptr && option.has_bit()) set_option(option, *option.variable);
    }
}

/// Words and their masks: the reader takes a bit only where the file and this build both define it.
using Words = std::array<std::uint32_t, option_word_count>;
void masked_words(SaveStream& stream, Words& words, const Words& valid) {
    // The file's words are read into copies because the merge below still needs the current ones
    // for every bit it does not take.
    Words file_words = words;
    Words file_masks = valid;
    for (std::uint32_t& word : file_words) stream.u32(word);
    for (std::uint32_t& mask : file_masks) stream.u32(mask);
    if (stream.writing()) return;
    for (int w = 0; w < option_word_count; ++w) {
        // Example for one word: current 0101, file 1010, file mask 0011 and valid 0110 give taken
        // 0010 and the result 0111. Only the one bit that both masks share comes from the file.
        const std::uint32_t taken = file_masks[w] & valid[w];
        words[w] = (words[w] & ~taken) | (file_words[w] & taken);
    }
}

// Windows are put into option-sized words so that masked_words can serve both; words past
// window_count stay 0. This needs window_count to be no greater than option_word_count.
Words window_words(const std::array<Flags<Window>, window_count>& masks) {
    Words words{};
    for (int w = 0; w < window_count; ++w) words[w] = masks[w].word();
    return words;
}

// Uniqueness is tested first, so a unique horse gets 1 and not 5.
std::uint8_t population_limit_at_load(const Species& species) {
    if (species.is_unique()) return 1;
    return species.race1 == Race::horse ? 5 : 100;
}

void reset_population_limits() {
    for (Species& species : species_info) {
        // The entry names just max_alive, so the floor and the lore go back to their defaults
        // along with the limit.
        give_species_entry(species, {.max_alive = population_limit_at_load(species)});
    }
}

void check_creature(CreatureReadError result) {
    if (result != CreatureReadError::none) refuse(static_cast<int>(result), "");
}

// Tells whether the entry goes on past its first three fields. Both directions must answer alike
// for the same entry, or every later field is read from the wrong place.
bool quest_has_extra_fields(int number, const quest_record& quest, int span) {
    return quest.status == QuestStatus::taken || quest.status == QuestStatus::completed ||
           (number >= quest_id::first_random && number <= quest_id::first_random + span);
}

void quest_entry(SaveStream& stream, int number, quest_record& quest, int span) {
    stream.u16(quest.status);
    stream.u16(quest.level);
    stream.u8(quest.completion_level);
    // The test relies on the status passed just above, which on a load is already the file's.
    if (!quest_has_extra_fields(number, quest, span)) return;
    stream.u16(quest.killed);
    stream.u16(quest.kill_target);
    stream.u16(quest.type);
    stream.u16(quest.species);
    stream.u16(quest.artifact);
    stream.u8(quest.flags);
    stream.u8(quest.dungeon);
    if (stream.writing()) return;
    // Checked before the lines below use the artifact number as an index.
    if (!species_info.contains(quest.species) || !a_info.contains(quest.artifact) || !d_info.contains(quest.dungeon)) {
        refuse(stream_error_code, "");
    }
    // A random quest stored without a species is given one at load.
    if (quest.type == QuestType::random && quest.species == 0) pick_random_quest_species(quest);
    // Number 0 stands for no artifact. For others the mark is set again here, on the artifact's
    // row, for each quest entry loaded with these fields.
    if (quest.artifact != 0) a_info[quest.artifact].gen_flags |= GenerationFlag::questitem;
}

void give_fresh_wilderness_seeds() {
    for (wilderness_square& square : wilderness_map) square.seed = static_cast<std::uint32_t>(random_below(seed_bound));
}

} // namespace

void version_and_header_blocks(SaveStream& stream) {
    for (const std::uint32_t byte : {0, 0, 2, 0}) stream.constant(byte, 1);
    stream.constant(0, 4);
    stream.u32(save_time);
    stream.u16(lives_count);
    stream.u16(save_count);
    stream.constant(0, 4);
    stream.constant(0, 2);
    stream.constant(0, 1);
    // The code read is kept in the stream, so it is known before the later blocks read their
    // texts.
    const auto code = static_cast<SaveTextCode>(stream.constant(text_code_written, 1));
    if (stream.reading()) stream.text_code = code;
}

void random_generator_block(SaveStream& stream) {
    stream.constant(0, 2);
    stream.u16(rng_index);
    for (std::uint32_t& word : rng_table) stream.u32(word);
    if (stream.writing()) return;
    // The index points into rng_table, so an index equal to the table's size is already out of
    // range.
    if (rng_index >= rng_table_size) refuse(stream_error_code, "");
    rng_simple_mode = false;
    note_load_progress("乱数情報をロードしました");
}

void option_block(SaveStream& stream) {
    // The words, not the variables, go into the file; without this step a save could store
    // outdated settings.
    if (stream.writing()) rebuild_option_words();
    stream.skip(16);
    stream.u8(base_delay);
    stream.u8(hitpoint_warning);
    stream.u8(mana_warning);
    const auto bits = static_cast<std::uint16_t>(stream.constant(mode_bits(), 2));
    if (stream.reading()) apply_mode_bits(bits);
    stream.u8(autosave_l);
    stream.u8(autosave_t);
    stream.u16(autosave_frequency);
    masked_words(stream, option_bit_words, option_bit_masks);
    // Has to wait until the file's bits have been merged into the words.
    if (stream.reading()) apply_option_bits();
    Words windows = window_words(window_masks);
    masked_words(stream, windows, window_words(window_flag_mask));
    // On a save masked_words leaves the words unchanged, so this puts back the same masks; on a
    // load it stores the merged ones.
    for (int w = 0; w < window_count; ++w) window_masks[w] = Flags<Window>::from_word(windows[w]);
    if (stream.reading()) note_load_progress("オプションをロードしました");
}

void message_block(SaveStream& stream) {
    int count = std::min(message_count(), most_messages);
    if (compress_savefile && count > compressed_messages) count = compressed_messages;
    // The cast makes a stored count of 0xFFFF into -1, for which the loop below does not run.
    count = static_cast<std::int16_t>(stream.constant(count, 2));
    // Age 0 is the newest message. Going from the oldest down lets a load add each one to the log
    // in the order they first appeared.
    for (int age = count - 1; age >= 0; --age) {
        std::string text = stream.writing() ? get_recent_message(age) : std::string();
        stream.text(text, message_buffer);
        if (stream.reading()) add_to_message_log(text);
    }
    if (stream.reading()) note_load_progress("メッセージをロードしました");
}

void unique_block(SaveStream& stream, const SavefileExtension* extension) {
    if (stream.writing()) {
        stream.constant(unique_creature_count(), 2);
        for (const creature_record& unique : unique_creature_records) write_save_creature(stream, unique);
        return;
    }
    // The reset comes first because it gives every species its default entry and would wipe what
    // the extension sets. Without an extension the defaults stand.
    reset_population_limits();
    if (extension != nullptr) apply_species_extension(*extension);
    const std::uint32_t count = stream.constant(0, 2);
    // A count that the rest of the file cannot hold would only make the reader allocate in vain.
    constexpr std::size_t smallest_creature_record = 1000;
    // With 50000 bytes left, a count of 51 is refused, since 50000 / 1000 = 50.
    if (count > stream.remaining() / smallest_creature_record) refuse(stream_error_code, "");
    unique_creature_records.assign(count, {});
    for (creature_record& unique : unique_creature_records) check_creature(read_save_creature(stream, unique));
    note_load_progress(format_text("ユニークモンスターをロードしました:%u", count));
}

/// The byte kept for each object kind.
constexpr std::uint32_t kind_aware_bit = 0x1;
constexpr std::uint32_t kind_tried_bit = 0x2;

void object_kind_block(SaveStream& stream) {
    const std::uint32_t count = stream.constant(k_info.count(), 2);
    if (stream.reading() && count > static_cast<std::uint32_t>(k_info.count())) {
        refuse(SaveLimitError::too_many_kinds, format_text("アイテムの種類が多すぎる(%u)！", count));
    }
    for (std::uint32_t kind = 0; kind < count; ++kind) {
        ObjectKind& row = k_info[static_cast<int>(kind)];
        // On a save the same byte comes back and the flags keep their values; on a load it is the
        // file's byte. A kind both aware and tried is stored as 3.
        const auto bits = stream.constant((row.aware ? kind_aware_bit : 0U) | (row.tried ? kind_tried_bit : 0U), 1);
        row.aware = (bits & kind_aware_bit) != 0;
        row.tried = (bits & kind_tried_bit) != 0;
    }
    if (stream.reading()) note_load_progress(format_text("アイテムの記録をロードしました:%u", count));
}

void quest_blocks(SaveStream& stream, const SavefileExtension* extension) {
    // Every square gets a new seed, so squares outside the area held by the file have one too.
    // wilderness_block must come later, as it overwrites the seeds of the squares that the file
    // does hold.
    if (stream.reading()) give_fresh_wilderness_seeds();
    const std::uint32_t towns = stream.constant(town_list.count(), 2);
    if (stream.reading()) {
        if (towns > static_cast<std::uint32_t>(town_list.count()))
            refuse(SaveLimitError::world_too_large, format_text("町が多すぎる(%u)！", towns));
        note_load_progress(format_text("街の記録数を確認:%u", towns));
    }
    const std::uint32_t quests = stream.constant(quest_list.count(), 2);
    if (stream.reading()) {
        if (quests > static_cast<std::uint32_t>(quest_list.count())) {
            refuse(SaveLimitError::world_too_large, format_text("クエストが多すぎる(%u)！", quests));
        }
        note_load_progress(format_text("クエストの記録数を確認:%u", quests));
        // Applied before the entries are read, so a value set by both ends up as the entry has it.
        if (extension != nullptr) apply_quest_extension(*extension);
    }
    // A load goes by the file's span rather than this build's, because it decides which of the
    // file's entries carry the extra fields.
    const int span = static_cast<int>(stream.constant(random_quest_span, 1));
    for (std::uint32_t number = 0; number < quests; ++number) {
        quest_entry(stream, static_cast<int>(number), quest_list[static_cast<int>(number)], span);
    }
}

void wilderness_block(SaveStream& stream) {
    // Read into a local, so that wilderness_position changes only after the size and the position
    // have been accepted.
    Pos position = wilderness_position;
    stream.u32(position.x);
    stream.u32(position.y);
    stream.u8(overview_map_mode);
    stream.u8(ambush_pending);
    std::int32_t width = wilderness_width;
    std::int32_t height = wilderness_height;
    stream.u32(width);
    stream.u32(height);
    if (stream.reading()) {
        if (width < 0 || height < 0 || width > wilderness_width || height > wilderness_height) {
            refuse(SaveLimitError::world_too_large, format_text("荒野が大きすぎる(X:%u/%u) (Y:%u/%u)！", width,
                                                                wilderness_width, height, wilderness_height));
        }
        if (!is_in_wilderness(position)) refuse(stream_error_code, "");
        wilderness_position = position;
    }
    // Columns are the outer loop, and all seeds come before all known marks: a map 2 wide and 3
    // high stores the three seeds of x = 0, the three of x = 1, then six marks in the same order.
    // The file's size bounds the loops, which may be less than the map's.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) stream.u32(wilderness_at({y, x}).seed);
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) stream.u8(wilderness_at({y, x}).known);
    }
    if (stream.reading()) note_load_progress("クエスト情報をロードしました");
}

void artifact_block(SaveStream& stream) {
    const std::uint32_t count = stream.constant(a_info.count(), 2);
    if (stream.reading() && count > static_cast<std::uint32_t>(a_info.count())) {
        refuse(SaveLimitError::too_many_artifacts, format_text("伝説のアイテムが多すぎる(%u)！", count));
    }
    for (std::uint32_t number = 0; number < count; ++number) {
        Artifact& artifact = a_info[static_cast<int>(number)];
        stream.u8(artifact.made);
        stream.u16(artifact.floor_id);
    }
    if (stream.reading()) note_load_progress("伝説のアイテムをロードしました");
}
