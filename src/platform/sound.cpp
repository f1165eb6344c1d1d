/*
 * Reads which wave files belong to each sound number and plays one of them at random.
 * load_sound_config fills sound_files, and play_sound_file only reads that table, so loading has
 * to come first for anything to be heard. Both build paths through build_confined_path, and the
 * table holds bare names relative to sound_dir.
 */
#include "platform/sound.h"

#include "core/path.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "platform/ini_file.h"

namespace {

constexpr std::string_view sound_section = "Sound";
constexpr int max_sound_value = 1024;

} // namespace

// The position is the sound number and the text is its key in sound.cfg: "hit" is 1 and "glass" is
// 65. A name inserted in the middle would shift the numbers of all that follow.
const std::array<std::string_view, sound_count> sound_name_table = {
    "",         "hit",    "miss",     "flee",     "drop",    "kill",    "level",  "death",   "study",  "teleport",
    "shoot",    "quaff",  "zap",      "walk",     "tpother", "hitwall", "eat",    "store1",  "store2", "store3",
    "store4",   "dig",    "opendoor", "shutdoor", "tplevel", "scroll",  "buy",    "sell",    "warn",   "rocket",
    "n_kill",   "u_kill", "quest",    "heal",     "x_heal",  "bite",    "claw",   "m_spell", "summon", "breath",
    "ball",     "m_heal", "atkspell", "evil",     "touch",   "sting",   "crush",  "slime",   "wail",   "winner",
    "fire",     "acid",   "elec",     "cold",     "illegal", "fail",    "wakeup", "invuln",  "fall",   "pain",
    "destitem", "moan",   "show",     "unused",   "explode", "glass",
};

// The words are views into the text and are valid only as long as it lives. Reading stops after
// eight, so a ninth name is ignored.
std::vector<std::string_view> split_whitespace_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (words.size() < files_per_sound) {
        while (i < text.size() && is_space(text[i])) ++i;
        // Reached after trailing white space or on an empty text; without it an empty word would
        // be added.
        if (i == text.size()) break;
        const std::size_t start = i;
        while (i < text.size() && !is_space(text[i])) ++i;
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

void load_sound_config() {
    const IniFile config = IniFile::read(build_file_path(sound_dir, "sound.cfg"));
    for (int number = 0; number < sound_count; ++number) {
        // Held in a named string because the words below point into it.
        const std::string value = config.text(sound_section, sound_name_table[number], "", max_sound_value);
        const auto words = split_whitespace_words(value);
        // The slot stays below files_per_sound because the split returns no more words than that.
        for (std::size_t slot = 0; slot < words.size(); ++slot) {
            // A name that leaves the sound folder is as good as missing.
            const std::string word(words[slot]);
            if (is_plain_file(build_confined_path(sound_dir, word))) sound_files[number][slot] = word;
        }
    }
}

int play_sound_file(int number) {
    // The range test has to precede any use of the table: 66 is already past its end.
    if (!sound_active || number < 0 || number >= sound_count) return 1;
    int filled = 0;
    while (filled < files_per_sound && !sound_files[number][filled].empty()) ++filled;
    if (filled == 0) return 1;
    // With three names filled in, the choice falls on slots 0 to 2.
    const std::string& file = sound_files[number][random_below_time_seeded(filled)];
    return front_host->play_sound(build_confined_path(sound_dir, file)) ? 0 : -1;
}
