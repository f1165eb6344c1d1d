#pragma once

/// Not 0 while a full-screen display covers the map.
inline int screen_saved_count = 0;

// Both settle the message line. Only the outermost pair saves and restores the screen.
void save_screen_nested();
void restore_screen_nested();

/// Saves the screen and brings it back at the end of the scope.
class [[nodiscard]] SavedScreen {
public:
    SavedScreen() { save_screen_nested(); }
    ~SavedScreen() { restore_screen_nested(); }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

    /// Brings the saved screen back and keeps it saved.
    void restore_and_keep() const {
        restore_screen_nested();
        save_screen_nested();
    }
};
