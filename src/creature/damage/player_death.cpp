/*
 * Ends the player's life: sets the flags that say so, words the cause, writes it to the play
 * record and hears the last words. A defeat in the arena branches off early and is merely told and
 * recorded. The global winner_flag affects both the wording of the cause and whether the death
 * counts as a winner's, so both are worked out before it is cleared. The cause must in turn be
 * stored in the player before record_death, which reads it from there.
 */
#include "creature/damage/player_death.h"

#include <algorithm>

#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest_id.h"
#include "model/sound.h"
#include "model/species.h"
#include "save/play_record.h"
#include "term/screen.h"
#include "town/arena.h"
#include "town/quest.h"
#include "ui/screen_photo.h"

namespace {

// Callers mark a death by the player's own hand with exactly this text, which is compared as a
// string.
constexpr std::string_view seppuku = "Seppuku";
// Both limits count bytes, and a Japanese character takes more than one.
constexpr int max_cause_bytes = 79;
constexpr int max_last_words_bytes = 1023;

void concede_arena_fight() {
    const std::string& victor = species_info[arena_table[arena_fight_index].species].name;
    show_message_formatted("あなたは%sの前に敗れ去った。", victor);
    show_message();
    // The value stays below zero even for the first fight: index 0 gives -1 and index 4 gives -5,
    // where a plain change of sign would leave 0 as it is.
    if (record_arena) record_play_event(PlayEvent::arena, -1 - arena_fight_index, victor);
}

std::string cause_of_death(const creature_record& player, std::string_view hit_from) {
    if (hit_from == seppuku) return std::string(winner_flag != 0 ? seppuku : "切腹");
    // Paralysis in a player with free_action is worded as being a statue. Without paralysis the
    // prefix is empty.
    const char* helpless = player.timed_paralyzed == 0 ? "" : player.free_action ? "彫像状態で" : "麻痺状態で";
    const char* distorted = player.timed_hallucinating != 0 ? "幻覚に歪んだ" : "";
    return cut_text(format_text("%s%s%s", helpless, distorted, hit_from), max_cause_bytes);
}

std::string place_of_death() {
    if (current_level == 0) return "地上";
    const int quest = quest_index_for_level(current_level);
    // Random quests and the gatekeeper's level are given by floor number like ordinary levels, so
    // level 12 reads 12階.
    if (!is_one_of(quest, quest_id::none, quest_id::gatekeeper) && !is_random_quest_number(quest)) return "クエスト";
    return format_text("%d階", current_level);
}

void record_death(const creature_record& player, bool won) {
    record_play_event(PlayEvent::free_text, 0,
                      won ? "勝利の後切腹した。"
                          : format_text("%sで%sに殺された。", place_of_death(), player.death_cause));
    record_play_event(PlayEvent::time_stamp, 1, "-------- ゲームオーバー --------");
    record_play_event(PlayEvent::free_text, 1, "\n\n\n\n");
}

std::string plain_death_message(const creature_record& player) {
    return format_text("あなたは%sました。", is_android(player) ? "壊れ" : "死に");
}

std::string ask_for_last_words(bool won) {
    // A random line is offered as a starting text, or an empty one when the file yields none.
    std::string words = random_line_from_file(won ? "seppuku_j.txt" : "death_j.txt").value_or("");
    while (true) {
        clear_line_and_put_text(0, 0, won ? "辞世の句: " : "断末魔の叫び: ");
        const std::optional<std::string> edited = edit_text_line(words, max_last_words_bytes);
        erase_row(0);
        words = edited.value_or("");
        // Cancelling empties the text and asks again, so the loop ends only with an accepted line,
        // which may be empty. A winner must also confirm, and after a refusal gets the edited text
        // back to work on.
        if (edited && (!won || ask_yes_no("よろしいですか？"))) return words;
    }
}

void scatter_petals(TermSize size) {
    for (int petal = 0; petal < 40; ++petal) {
        const int y = random_below(size.height);
        // Even columns, 0 to 78 on a screen 80 wide, leave space for a two-column glyph at the
        // right edge and keep petals from half covering one another.
        const int x = 2 * random_below(size.width / 2);
        put_text_at(x, y, Colour::violet, "υ");
    }
}

std::string_view without_quotes(std::string_view text) {
    constexpr std::string_view opening = "「";
    if (text.starts_with(opening)) text.remove_prefix(opening.size());
    // The search steps by whole characters, since a plain byte search could match across two
    // neighbours. Text without a closing quote is kept to its end, and the result points into the
    // caller's text.
    return text.substr(0, find_substring_sjis(text, "」").value_or(text.size()));
}

/// Writes the verses downwards, from right to left.
void show_death_poem(std::string_view poem) {
    struct VersePlace {
        int row;
        int characters_from_right;
    };
    constexpr VersePlace places[] = {{3, 5}, {4, 7}, {5, 9}, {4, 12}, {5, 14}, {4, 17}, {5, 19}, {6, 21}, {4, 23}};

    const TermSize size = term_get_size();
    term_clear_all();
    scatter_petals(size);
    const std::vector<std::string_view> verses = split_text(without_quotes(poem), ' ');
    // Verses beyond the ninth have no place and are left out.
    for (std::size_t i = 0; i < std::min(verses.size(), std::size(places)); ++i) {
        // Characters are counted as two columns. At a width of 80 the first verse stands at 60 -
        // 10 - 2 = 48 and the ninth at 60 - 46 - 2 = 12.
        const int x = 3 * size.width / 4 - 2 * places[i].characters_from_right - 2;
        term_put_text_vertical(x, places[i].row, whole_text, verses[i]);
    }
    put_text_at_default(size.width - 1, size.height - 1, " ");
    // Keys typed earlier must not dismiss the poem before it can be read.
    discard_keys_pending = true;
    read_key();
}

void speak_last_words(creature_record& player, bool won) {
    player.parting_message = ask_for_last_words(won);
    // An empty answer stays empty in parting_message; only the text shown falls back to the plain
    // message.
    const std::string words = player.parting_message.empty() ? plain_death_message(player) : player.parting_message;
    if (won) {
        show_death_poem(words);
    } else {
        show_message(words);
    }
}

} // namespace

void carry_out_player_death(std::string_view hit_from) {
    creature_record& player = player_creature;
    request_sound_effect(Sound::death);
    // Set before the arena branch, so a lost arena fight leaves the floor with the same flags.
    player.leaving_floor = player.is_dead = true;
    if (in_arena) return concede_arena_fight();

    const bool won = winner_flag != 0 && hit_from == seppuku;
    player.death_cause = cause_of_death(player, hit_from);
    winner_flag = 0;
    record_death(player, won);

    discard_keys_pending = true;
    if (ask_yes_no("画面を保存しますか？")) save_screen_photo_command(player);
    // Cleared here so that no older message remains when last_words is off.
    player.parting_message.clear();
    discard_keys_pending = true;

    if (last_words) {
        speak_last_words(player, won);
    } else {
        show_message(plain_death_message(player));
        show_message();
    }
}
