#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/saved_screen.h"

/// The list of a power menu, drawn over the saved screen while it is up. Hiding it brings the screen back.
class ShownPowerList {
public:
    /// Draws the rows, with the cursor on one of them, or with letters when there is none.
    using Draw = std::function<void(std::optional<int> cursor)>;

    explicit ShownPowerList(Draw draw) : draw_(std::move(draw)) {}
    ShownPowerList(const ShownPowerList&) = delete;
    ShownPowerList& operator=(const ShownPowerList&) = delete;
    ~ShownPowerList() { hide(); }

    void show(std::optional<int> cursor) {
        if (!shown_) save_screen_nested();
        shown_ = true;
        draw_(cursor);
    }
    void hide() {
        if (shown_) restore_screen_nested();
        shown_ = false;
    }
    void toggle(std::optional<int> cursor) { shown_ ? hide() : show(cursor); }
    /// Draws the list again after the cursor moved, when it is up.
    void refresh(std::optional<int> cursor) {
        if (shown_) draw_(cursor);
    }

private:
    Draw draw_;
    bool shown_ = false;
};

/// The keys that show or hide the list of a power menu.
constexpr bool is_list_toggle_key(int code) {
    return code == ' ' || code == '*' || code == '?';
}

/// The widest prompt or question of a power menu, in bytes.
inline constexpr int max_power_prompt_bytes = 78;

/// The letter prompt of a power menu: the list keys show or hide the list, a letter takes its entry, a capital one
/// asks first, and any other key beeps.
struct LetterPrompt {
    std::string_view prompt;
    bool z_cancels = false;
    std::function<bool(int entry)> takes;           ///< Whether the entry may be chosen.
    std::function<std::string(int entry)> question; ///< Asked before the entry of a capital letter is taken.
};

/// The entry chosen, or none when the player left the prompt.
std::optional<int> read_letter_choice(const LetterPrompt& letters, ShownPowerList& list);

/// The cursor prompt of a power menu, which the command menu opens: the cursor starts on `first`, the list keys show
/// or hide the list, Enter or x takes the entry under the cursor, and ESC, z or 0 leaves.
struct CursorPrompt {
    std::string_view prompt;
    int first = 0;
    std::function<int(int entry, int step)> move; ///< The entry one step (1 or -1) from another.
    bool empty = false;                           ///< With nothing to choose only leaving does anything.
};

/// The entry chosen, or none when the player left the prompt.
std::optional<int> read_cursor_choice(const CursorPrompt& cursor_prompt, ShownPowerList& list);

/// Reads the choice of a power menu with the cursor when the command menu opened it, else by letter, with the list
/// shown at once where the option asks for it. The list is hidden again when this returns.
std::optional<int> read_power_choice(const ShownPowerList::Draw& draw, const LetterPrompt& letters,
                                     const CursorPrompt& cursor_prompt);
