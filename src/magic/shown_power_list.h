#pragma once

#include <functional>
#include <optional>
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
