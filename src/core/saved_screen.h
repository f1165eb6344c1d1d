#pragma once

/// Not 0 while a full-screen display covers the map.
inline int screen_saved_count = 0;

// Both settle the message line. Only the outermost pair saves and restores the screen.
void save_screen_nested();
void restore_screen_nested();

/// Whether a saved screen inside another puts back what it covered: a list over a full-screen display such as a
/// store's must go once it is closed, while that display's own windows are left for it to redraw.
enum class WhenNested { leave_drawn, put_back };

/// Saves the screen and brings it back at the end of the scope.
class [[nodiscard]] SavedScreen {
public:
    explicit SavedScreen(WhenNested nested = WhenNested::leave_drawn);
    ~SavedScreen();
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

    /// Brings the saved screen back and keeps it saved.
    void restore_and_keep() const;

private:
    bool puts_back_covered_;
};
