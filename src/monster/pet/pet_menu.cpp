/*
 * Builds and runs the menu of pet commands. pet_command_menu asks available_commands for a list of
 * labels paired with functions, lets choose_command return an index into it, and runs that entry.
 * The index may come from a repeated command, from a cursor or from a letter, and it is what gets
 * stored for repeating. The commands change the player's pet distance and option flags and the
 * shared pet_target_index. Leaving the menu without a choice costs no energy.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/hands.h"
#include "creature/pending.h"
#include "game/target/targeting.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/target.h"
#include "monster/carried_objects.h"
#include "monster/monster_list.h"
#include "monster/pet/pets.h"
#include "monster/pet/riding.h"

namespace {

// A menu entry. `run` takes no arguments, so whatever it needs is captured when the list is built.
struct PetCommand {
    std::string label;
    std::function<void()> run;
    bool in_force = false;
};

using PetCommands = std::vector<PetCommand>;

/// How far from the player the pets may roam; a negative distance is kept from the player.
struct Formation {
    const char* label;
    int distance;
    // Whether taking this formation also clears the pets' target.
    bool calls_off_attack = false;
};

// Shared by the formation table and choose_pet_target, so that picking a target shows up as this
// formation in the menu.
constexpr int seek_and_destroy_distance = 255;

// The distances must differ from each other, because the menu recognises the formation in force by
// its distance alone.
constexpr Formation formations[] = {
    {"近くにいろ", 1, true}, {"ついて来い", 6, true}, {"敵を見つけて倒せ", seek_and_destroy_distance},
    {"少し離れていろ", -10}, {"離れていろ", -25},
};

/// A behaviour switch, labelled by its state.
struct PetSwitch {
    const char* label_on;
    const char* label_off;
    PetOption option;
};

constexpr PetSwitch pet_switches[] = {
    {"ドアを開ける (現在:ON)", "ドアを開ける (現在:OFF)", PetOption::open_doors},
    {"アイテムを拾う (現在:ON)", "アイテムを拾う (現在:OFF)", PetOption::pick_up_items},
    {"テレポート系魔法を使う (現在:ON)", "テレポート系魔法を使う (現在:OFF)", PetOption::teleport},
    {"攻撃魔法を使う (現在:ON)", "攻撃魔法を使う (現在:OFF)", PetOption::attack_spells},
    {"召喚魔法を使う (現在:ON)", "召喚魔法を使う (現在:OFF)", PetOption::summon_spells},
    {"プレイヤーを巻き込む範囲魔法を使う (現在:ON)", "プレイヤーを巻き込む範囲魔法を使う (現在:OFF)",
     PetOption::area_spells},
};

// Releasing pets does not lower pet_count, so pet_upkeep has to run afterwards to count them anew
// and update the cost.
void dismiss_if_any() {
    if (pet_count == 0) return show_message("ペットがいない！");
    dismiss_pets_command();
    pet_upkeep();
}

// Uses the species the monster appears to be, not its real one, and hides even that from a
// hallucinating player.
std::string pet_target_name() {
    if (pet_target_index == 0) return "指定なし";
    if (player_creature.timed_hallucinating != 0) return "何か奇妙な物";
    return species_info[monster_list[pet_target_index].shown_species].name;
}

void choose_pet_target() {
    // Cleared before asking, so giving up, or pointing at an empty grid or an unseen monster,
    // leaves the pets without a target.
    pet_target_index = 0;
    if (!interactive_target(player_creature, TargetMode::target)) return;
    const creature_record* monster = monster_at(target_pos);
    if (monster == nullptr || !monster->is_visible) return;
    pet_target_index = monster->list_index;
    // Lifts a tighter formation, so that the pets are not held near the player while they have a
    // target.
    player_creature.pet_keep_distance = seek_and_destroy_distance;
}

void take_formation(const Formation& formation) {
    player_creature.pet_keep_distance = formation.distance;
    if (formation.calls_off_attack) pet_target_index = 0;
}

// The flag is flipped first, so the test below passes only when picking up items has just been
// switched off. The pets then drop what they carry.
void toggle(PetOption option) {
    player_creature.pet_option_flags ^= option;
    if (option != PetOption::pick_up_items || player_creature.pet_option_flags.has(option)) return;
    for (creature_record& monster : living_monsters_last_first()) {
        if (monster.is_pet()) drop_carried_objects(monster);
    }
}

void toggle_grip() {
    toggle(PetOption::free_hands);
    // The grip affects the player's bonuses, so they are marked and worked out at once.
    player_creature.update_word |= Update::bonuses;
    process_all_pending(player_creature);
}

// The weapon's hand must be one that fights, the other hand's slot must be empty, and the weapon
// must weigh at least 100 or be a polearm.
bool could_grip_with_both_hands(const creature_record& rider, int hand) {
    const object_record& weapon = rider.inventory[slot::of_hand(hand)];
    return rider.hand_fights[hand] && is_melee_weapon_in_slot(rider, slot::of_hand(hand)) &&
           (weapon.wgt >= 100 || weapon.tval == Tval::polearm) && !rider.inventory[slot::of_hand(1 - hand)].exists();
}

/// What the rider could do with the hand that holds the reins, or stop doing; null for nothing.
const char* grip_label(const creature_record& rider) {
    if (!rider.is_riding()) return nullptr;
    // Each label names the change the command would make, so with the flag set it offers to go
    // back.
    const bool free_hands = rider.pet_option_flags.has(PetOption::free_hands);
    if (could_grip_with_both_hands(rider, 0) || could_grip_with_both_hands(rider, 1)) {
        return free_hands ? "武器を片手で持つ" : "武器を両手で持つ";
    }
    // Without a weapon fit for both hands, only these classes have a choice, and it concerns
    // fighting unarmed.
    if (!is_one_of(rider.class_index, Class::monk, Class::forcetrainer, Class::berserker)) return nullptr;

    const Flags<FreeHand> empty = empty_hands_mask(rider, false);
    if (empty.has_all(FreeHand::first | FreeHand::second)) return free_hands ? "片手で格闘する" : "両手で格闘する";
    // At this point at most one hand is empty. If none is, or a melee weapon is held, there is
    // nothing to switch.
    if (empty.none() || is_melee_weapon_in_slot(rider, slot::first_hand) ||
        is_melee_weapon_in_slot(rider, slot::second_hand)) {
        return nullptr;
    }
    return free_hands ? "格闘を行わない" : "格闘を行う";
}

// The order here fixes each entry's letter and its number for repeating. The grip entry is last
// because it is not always present, so the 15 before it keep their places.
PetCommands available_commands(const creature_record& player) {
    PetCommands commands = {
        {"ペットを放す", dismiss_if_any},
        {format_text("ペットのターゲットを指定 (現在：%s)", pet_target_name()), choose_pet_target},
    };
    for (const Formation& formation : formations) {
        // The reference is to an element of a constant table, so it is still valid when the
        // command runs after this loop has ended.
        commands.push_back({formation.label, [&formation] { take_formation(formation); },
                            player.pet_keep_distance == formation.distance});
    }
    for (const PetSwitch& entry : pet_switches) {
        const char* label = player.pet_option_flags.has(entry.option) ? entry.label_on : entry.label_off;
        commands.push_back({label, [&entry] { toggle(entry.option); }});
    }
    commands.push_back({player.is_riding() ? "ペットから降りる" : "ペットに乗る", [] { ride_command(false); }});
    commands.push_back({"ペットに名前をつける", rename_pet});
    if (const char* label = grip_label(player)) commands.push_back({label, toggle_grip});
    return commands;
}

/// With a cursor the entries are not lettered. A star marks the formation in force.
void draw_commands(const PetCommands& commands, std::optional<int> cursor) {
    int entry = 0;
    for (const PetCommand& command : commands) {
        const std::string tag = !cursor ? format_text("%c)", 'a' + entry) : entry == *cursor ? "》" : "  ";
        // The entry number is raised before it is used as the row, so entry 0 lands on row 1 and
        // row 0 stays free for the prompt.
        clear_line_and_put_text(0, ++entry, format_text("%c%s %s", command.in_force ? '*' : ' ', tag, command.label));
    }
    erase_row(entry + 1);
}

std::optional<int> choose_with_cursor(const PetCommands& commands) {
    const int count = static_cast<int>(commands.size());
    const SavedScreen saved;
    for (int cursor = 0;;) {
        draw_commands(commands, cursor);
        const auto code = ask_for_key("(コマンド、ESC=終了) コマンドを選んでください:");
        if (!code || *code == '0') return std::nullopt;

        switch (to_lower(*code)) {
        case '8':
        // Adding the count before subtracting keeps the remainder from going negative: from 0 in a
        // list of 15 this gives 14, the last entry.
        case 'k': cursor = (cursor + count - 1) % count; break;
        case '2':
        case 'j': cursor = (cursor + 1) % count; break;
        case '4':
        case 'h': cursor = 0; break;
        case '6':
        case 'l': cursor = count - 1; break;
        case 'x':
        case key::enter:
        case key::line_feed: return cursor;
        default: beep_and_discard_keys();
        }
    }
}

// Returns the index of the entry typed. A small letter chooses at once, while a capital asks for
// confirmation and returns to the prompt if refused.
std::optional<int> choose_by_letter(const PetCommands& commands) {
    const int count = static_cast<int>(commands.size());
    const std::string prompt =
        format_text("(コマンド %c-%c、'*'=一覧、ESC=終了) コマンドを選んでください:", 'a', 'a' + count - 1);
    const SavedScreen saved;
    for (bool listed = always_show_list;;) {
        if (listed) draw_commands(commands, std::nullopt);
        const auto code = ask_for_key(prompt);
        if (!code) return std::nullopt;

        const int entry = to_lower(*code) - 'a';
        // Tested before the range, because a star is not a letter and would be turned away as out
        // of range.
        if (*code == '*') {
            listed = !listed;
            // Takes the list off the screen; if it is now wanted, the next pass draws it.
            saved.restore_and_keep();
        } else if (entry < 0 || entry >= count) {
            beep_and_discard_keys();
        } else if (!is_upper(*code) || ask_yes_no(format_text("%sを使いますか？ ", commands[entry].label))) {
            return entry;
        }
    }
}

std::optional<int> choose_command(const PetCommands& commands) {
    const std::optional<int> repeated = pop_repeat_key();
    // The list may be shorter than when the number was stored, for instance without the grip
    // entry, so a number out of range falls through to asking.
    if (repeated && *repeated >= 0 && *repeated < std::ssize(commands)) return repeated;

    const std::optional<int> choice = command_from_menu ? choose_with_cursor(commands) : choose_by_letter(commands);
    if (choice) push_repeat_key(*choice);
    return choice;
}

} // namespace

void pet_command_menu() {
    const PetCommands commands = available_commands(player_creature);
    if (const std::optional<int> choice = choose_command(commands)) {
        commands[*choice].run();
    } else {
        // Backing out must not use up the player's turn.
        command_energy = 0;
    }
}
