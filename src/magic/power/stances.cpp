/*
 * Lets a Monk take a stance or a Samurai take a form through one shared menu. Each public function
 * first checks that the player is fit to do so, then passes run_posture_menu a constant table
 * holding everything that differs between the two classes. The menu reads keys until one leaves
 * the posture, takes a permitted one or escapes. The posture held is kept both as the player's
 * action and as one bit in defence_bits, and take_posture sets the two together.
 */
#include <span>

#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/display/postures.h"
#include "magic/power/class_powers.h"
#include "model/creature.h"

namespace {

/// What differs between the Monk's stances and the Samurai's forms.
struct PostureMenu {
    // Runs parallel to `levels`: both are read with the same index, so there must be a level for
    // every posture.
    std::span<const Posture> postures;
    std::span<const int> levels; ///< The level from which each posture is offered.
    Action action;
    // All the bits of this group, cleared before a new one is set so that no more than one posture
    // of the group is held.
    Flags<DefenceBit> all_bits;
    const char* leave_line;
    const char* row_format;
    const char* question;
    const char* taken_format;
    Flags<Update> update_on_change;
    Flags<Redraw> redraw;
};

constexpr int stance_levels[] = {25, 30, 35, 40};

const PostureMenu monk_menu = {
    monk_stances,
    stance_levels,
    Action::stance,
    DefenceBit::any_stance,
    " a) 構えをとく",
    " %c) %-12s  %s",
    "        どの構えをとりますか？",
    "%sの構えをとった。",
    Update::bonuses,
    Redraw::action,
};

const PostureMenu samurai_menu = {
    samurai_forms,
    stance_levels,
    Action::form,
    DefenceBit::any_form,
    " a) 型を崩す",
    " %c) %sの型    %s",
    "        どの型で構えますか？",
    "%sの型で構えた。",
    Update::bonuses | Update::monsters,
    Redraw::effects | Redraw::action,
};

void draw_posture_menu(const creature_record& player, const PostureMenu& menu) {
    put_text_at_default(0, 2, menu.leave_line);
    // Postures above the player's level are left out, but the others keep their row and letter.
    // Letters start at 'b' because 'a' is for leaving the posture.
    for (int index = 0; index < std::ssize(menu.postures); ++index) {
        if (menu.levels[index] > player.level) continue;
        put_text_at_default(0, 3 + index, format_text(menu.row_format, 'b' + index, menu.postures[index].name, ""));
    }
    clear_line_and_put_text(0, 1, menu.question);
}

void take_posture(creature_record& player, const PostureMenu& menu, int index) {
    set_creature_action(player, menu.action);
    const DefenceBit bit = menu.postures[index].bit;
    // Taking the posture already held changes no bits and asks for no recalculation; only the
    // message and the redraw follow.
    if (player.defence_bits.has(bit)) {
        show_message("構え直した。");
    } else {
        player.defence_bits &= ~menu.all_bits;
        player.update_word |= menu.update_on_change;
        show_message_formatted(menu.taken_format, menu.postures[index].name);
        player.defence_bits |= bit;
    }
    redraw_word |= menu.redraw;
}

/// The posture that a key names, when the player's level allows it; 'b' needs no level of its own.
std::optional<int> posture_of_key(const creature_record& player, const PostureMenu& menu, int code) {
    const int index = to_lower(code) - 'b';
    // The range has to be checked first, as the next line uses the index to read the level. With
    // the player at level 32, 'c' (30) is accepted and 'd' (35) is not.
    if (index < 0 || index >= std::ssize(menu.postures)) return std::nullopt;
    if (index > 0 && player.level < menu.levels[index]) return std::nullopt;
    return index;
}

bool run_posture_menu(creature_record& player, const PostureMenu& menu) {
    show_message();
    const SavedScreen saved;
    draw_posture_menu(player, menu);
    for (;;) {
        const int code = read_key();
        // Escape is the only way to get false. Choosing to leave a posture gives true even if none
        // was held, and keys without a meaning are simply ignored.
        if (code == key::escape) return false;
        if (to_lower(code) == 'a') {
            if (player.action == menu.action) {
                set_creature_action(player, Action::none);
            } else {
                show_message("もともと構えていない。");
            }
            break;
        }
        if (const std::optional<int> index = posture_of_key(player, menu, code)) {
            take_posture(player, menu, *index);
            break;
        }
    }
    show_message();
    return true;
}

} // namespace

bool choose_monk_stance() {
    creature_record& player = player_creature;
    if (player.timed_confused != 0) {
        show_message("混乱していて構えられない！");
        return false;
    }
    return run_posture_menu(player, monk_menu);
}

bool choose_samurai_stance() {
    creature_record& player = player_creature;
    if (player.timed_confused != 0) {
        show_message("混乱していて構えられない！");
        return false;
    }
    // Unlike the Monk's stances, the forms are also refused to a stunned or frightened player.
    if (player.timed_stun != 0) {
        show_message("意識がはっきりとしない。");
        return false;
    }
    if (player.timed_afraid != 0) {
        show_message("体が震えて構えられない！");
        return false;
    }
    return run_posture_menu(player, samurai_menu);
}
