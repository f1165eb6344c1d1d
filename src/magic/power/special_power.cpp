/*
 * Runs the player's special powers: it lists them, lets one be chosen, rolls for success, performs
 * it and charges for it. command_special_power holds the order together. check_power_usable
 * records the price in pending_power_cost and sets command_energy, the chosen power then acts, and
 * pay_power_cost takes the price last. A refused or cancelled power costs neither time nor mana,
 * while a failed roll costs both. The failure rate in the list is computed from the same
 * difficulty as the roll, so the two have to be changed together.
 */
#include "magic/power/special_power.h"

#include <optional>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "magic/shown_power_list.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "world/current_dungeon.h"

namespace {

/// Entries of the left column; the rest go on the right.
constexpr int rows_per_column = 18;
// Two columns of 18 rows hold 36 entries, the limit set by max_power_entries.
constexpr int right_column = 40;
// After the letters come the ten digits, which gives 36 labels, again just enough for a full list.
constexpr int letter_count = 26;
// Keeps half of an adjusted difficulty at 2 or more, so power_success_chance can divide by it.
constexpr int least_difficulty = 5;
constexpr int most_level_bonus = 10;

/// The difficulty of the roll, after stun or the levels above the power's own.
int adjusted_difficulty(const creature_record& player, const power_entry& entry) {
    // Stun adds its full value and also cancels the bonus for level. Otherwise every three levels
    // above the requirement take off one point, up to ten: difficulty 14 for a level 5 power falls
    // to 9 at level 20. A difficulty of 12 with 35 levels to spare drops by the full 10 to 2 and
    // is then lifted to 5.
    int difficulty = entry.difficulty;
    if (player.timed_stun != 0) {
        difficulty += player.timed_stun;
    } else if (player.level > entry.level) {
        difficulty -= std::min((player.level - entry.level) / 3, most_level_bonus);
    }
    return std::max(difficulty, least_difficulty);
}

// Index 25 is 'z', 26 is '0' and 35 is '9'. entry_of_key has to remain the inverse of this.
char entry_label(int index) {
    return static_cast<char>(index < letter_count ? 'a' + index : '0' + index - letter_count);
}

std::string list_prompt(int count) {
    const int last = count - 1;
    // The label of the last entry, by the same scheme as entry_label: 28 entries end at '0' + 28 -
    // 26 - 1, which is '1'.
    const char last_label = static_cast<char>(count <= letter_count ? 'a' + last : '0' + count - letter_count - 1);
    return cut_text(format_text("(特殊能力 %c-%c, *'で一覧, ESCで中断) どの特殊能力を使いますか？", 'a', last_label),
                    77);
}

void draw_power_list(const std::vector<power_entry>& list, std::optional<int> cursor) {
    const char* head = std::ssize(list) < rows_per_column
                           ? "                            Lv   MP 失率"
                           : "                            Lv   MP 失率                            Lv   MP 失率";
    clear_line_and_put_text(0, 1, head);
    for (int index = 0; index < std::ssize(list); ++index) {
        const power_entry& entry = list[index];
        // Without a cursor each entry shows its letter; with one, the letters give way to a marker
        // on the current row.
        const std::string prefix = !cursor            ? format_text(" %c) ", entry_label(index))
                                   : index == *cursor ? std::string(" 》 ")
                                                      : std::string("    ");
        const int column = index < rows_per_column ? 0 : right_column;
        // Entry 18 starts the right column at the same row as entry 0, row 2.
        const int row = index < rows_per_column ? index + 2 : index - rows_per_column + 2;
        clear_line_and_put_text(column, row,
                                prefix + format_text("%-23.23s %2d %4d %3d%%", entry.name, entry.level, entry.cost,
                                                     100 - power_success_chance(entry)));
    }
}

/// The menu that the command menu opens: a cursor, and no letters.
std::optional<int> choose_with_cursor(const std::vector<power_entry>& list, const std::string& prompt) {
    const int count = static_cast<int>(list.size());
    const SavedScreen saved;
    int cursor = 0;
    for (;;) {
        draw_power_list(list, cursor);
        const std::optional<int> code = ask_for_key(prompt);
        if (!code || *code == '0') return std::nullopt;
        // With nothing to choose, only leaving is allowed.
        if (count == 0) {
            // This guard also keeps the cursor movements below from taking a remainder by zero.
            beep_and_discard_keys();
            continue;
        }
        switch (*code) {
        case key::enter:
        case 'x':
        case 'X': return cursor;
        case '2':
        case 'j':
        case 'J': cursor = (cursor + 1) % count; break;
        case '8':
        case 'k':
        // Adding count before subtracting keeps the left operand from going negative, so moving up
        // from entry 0 lands on the last one.
        case 'K': cursor = (cursor + count - 1) % count; break;
        case '4':
        case '6':
        case 'h':
        case 'l':
        case 'H':
        case 'L':
            // Left and right do the same thing: they switch to the other column on the same row.
            // With 25 entries, entry 3 goes to 21, but entry 10 stays put because there is no
            // entry 28.
            if (cursor >= rows_per_column) {
                cursor -= rows_per_column;
            } else if (cursor + rows_per_column < count) {
                cursor += rows_per_column;
            }
            break;
        default: break;
        }
    }
}

/// The entry that a key of the letter menu names; `key - 22` puts the digits after the letters.
int entry_of_key(int code, int count) {
    // Enter is a shortcut only when the list has a single power. A result may lie outside the
    // list, so the caller has to check its range.
    if (code == key::enter && count == 1) return 0;
    if (is_lower(code)) return code - 'a';
    if (is_upper(code)) return code - 'A';
    return code - 22;
}

std::optional<int> choose_by_letter(const std::vector<power_entry>& list, const std::string& prompt) {
    const int count = static_cast<int>(list.size());
    ShownPowerList shown([&list](std::optional<int> cursor) { draw_power_list(list, cursor); });
    if (always_show_list) shown.show(std::nullopt);
    for (;;) {
        const std::optional<int> code = ask_for_key(prompt);
        if (!code) return std::nullopt;
        if (is_list_toggle_key(*code)) {
            shown.toggle(std::nullopt);
            continue;
        }
        const int index = entry_of_key(*code, count);
        // Must come before the confirmation, which reads the name from list[index].
        if (index < 0 || index >= count) {
            beep_and_discard_keys();
            continue;
        }
        if (is_upper(*code) && !ask_yes_no(cut_text(format_text("%sを使いますか？ ", list[index].name), 77))) continue;
        return index;
    }
}

std::optional<int> choose_power(const std::vector<power_entry>& list) {
    // What is remembered is the position in the list, not the power's number, so it is checked
    // against the length of the present list. A position that no longer fits is dropped and the
    // menu opens instead.
    if (const std::optional<int> repeated = pop_repeat_key()) {
        if (*repeated >= 0 && *repeated < std::ssize(list)) return repeated;
    }
    const std::string prompt = list_prompt(static_cast<int>(list.size()));
    const std::optional<int> choice =
        command_from_menu ? choose_with_cursor(list, prompt) : choose_by_letter(list, prompt);
    if (choice) push_repeat_key(*choice);
    return choice;
}

/// Half the cost and up to half again; what mana cannot pay comes out of the hit points.
void pay_power_cost(creature_record& player) {
    const int cost = pending_power_cost;
    if (cost == 0) return;
    // A cost of 10 takes 6 to 10 points. With 4 mana left and 9 to pay, the mana goes to 0 and the
    // other 5 points become fatigue damage.
    const int paid = cost / 2 + 1 + random_below(cost / 2);
    if (player.mana >= paid) {
        player.mana -= paid;
    } else {
        const int missing = paid - player.mana;
        player.mana = 0;
        damage_creature(nullptr, player, DamageKind::fatigue, missing, "過度の集中");
    }
    redraw_word |= Redraw::hit_points | Redraw::mana;
    window_word |= Window::spells | Window::character;
}

bool perform_power(int number) {
    return number < 0 ? perform_race_or_class_power(number) : perform_trait_power(number);
}

} // namespace

// Works out the odds of the roll in check_power_usable exactly instead of sampling it. For each
// effort from 1 to the stat it counts how many of the `half` equally likely thresholds, half + 1
// to 2 * half, that effort reaches. With difficulty 10 and stat 10, half is 5 and efforts 6 to 10
// reach 1 to 5 thresholds, 15 in all, so the chance is 1500 / 5 / 10 = 30 percent.
int power_success_chance(const power_entry& entry) {
    const creature_record& player = player_creature;
    if (player.level < entry.level || player.timed_confused != 0) return 0;
    if (entry.difficulty == 0) return 100;

    const int half = adjusted_difficulty(player, entry) / 2;
    const int stat = player.stat_current[entry.stat];
    int sum = 0;
    for (int value = 1; value <= stat; ++value) {
        if (value - half > 0) sum += std::min(value - half, half);
    }
    return stat > 0 ? sum * 100 / half / stat : 0;
}

PowerAttempt check_power_usable(const power_entry& entry) {
    creature_record& player = player_creature;
    pending_power_cost = entry.cost;
    // The part of the cost that hit points would have to cover. With cost 20, 5 mana and 12 hit
    // points it is 15, more than the player has, so the player is asked first.
    const int shortfall = player.mana < entry.cost ? entry.cost - player.mana : 0;
    if (player.level < entry.level) {
        show_message_formatted("この能力を使用するにはレベル %d に達していなければなりません。", entry.level);
        command_energy = 0;
        return PowerAttempt::refused;
    }
    if (player.timed_confused != 0) {
        show_message("混乱していてその能力は使えない。");
        command_energy = 0;
        return PowerAttempt::refused;
    }
    if (player.hp < shortfall && !ask_yes_no("本当に今の衰弱した状態でこの能力を使いますか？")) {
        command_energy = 0;
        return PowerAttempt::refused;
    }

    const int difficulty = entry.difficulty != 0 ? adjusted_difficulty(player, entry) : 0;
    // From here on the turn is spent, whether the roll succeeds or fails.
    command_energy = normal_action_energy;
    const int stat = player.stat_current[entry.stat];
    const int effort = 1 + random_below(stat);
    // Any change to this comparison must be carried over to power_success_chance, or the list will
    // show the wrong failure rate.
    if (effort >= difficulty / 2 + 1 + random_below(difficulty / 2)) return PowerAttempt::use;

    if (flush_failure) discard_keys_pending = true;
    show_message("充分に集中できなかった。");
    return PowerAttempt::failed;
}

void stop_song_and_chants() {
    creature_record& player = player_creature;
    // The same slot, class_ints[0], marks a running song for a bard and running chants for the hex
    // realm, so the class or realm has to be tested along with it.
    if (player.class_index == Class::bard && player.class_ints[0] != 0) end_song(player);
    if (player.first_realm == Realm::hex && player.class_ints[0] != 0) stop_all_chants(player);
}

bool magic_blocked_here() {
    const creature_record& player = player_creature;
    // The causes are tried in order and only the first one that applies is reported. The dungeon's
    // own ban counts only at levels above 0.
    if (current_level > 0 && dungeon_has(DungeonFlag::no_magic)) {
        show_message("ダンジョンが魔法を吸収した！");
        show_message();
    } else if (player.anti_magic) {
        show_message("反魔法バリアが魔法を邪魔した！");
    } else if (player.timed_berserk != 0) {
        show_message("狂戦士化していて頭が回らない！");
    } else {
        return true;
    }
    return false;
}

void command_special_power() {
    creature_record& player = player_creature;
    if (player.timed_confused != 0) {
        show_message("混乱していて特殊能力を使えません！");
        command_energy = 0;
        return;
    }
    // Comes after the confusion check, so a confused player's action is left alone, but before the
    // list is made, so it takes effect even if the player then cancels.
    end_action_in_form(player, DefenceBit::form_demon | DefenceBit::form_empty_mind);

    const std::vector<power_entry> list = special_power_list(player);
    const std::optional<int> choice = choose_power(list);
    if (!choice) {
        command_energy = 0;
        return;
    }
    const power_entry& entry = list[*choice];
    const PowerAttempt attempt = check_power_usable(entry);
    if (attempt == PowerAttempt::refused) return;
    // A failed roll skips the power but still reaches the payment below. A power that was
    // cancelled gives the turn back and is not paid for.
    if (attempt == PowerAttempt::use && !perform_power(entry.number)) {
        command_energy = 0;
        return;
    }
    pay_power_cost(player);
}
