#pragma once

#include "platform/host.h"

/// Turns the host's events into keys for the game, menu commands, resized terminals and the clipboard.
class WindowEvents final : public host::Events {
public:
    void key_down(int window, const host::KeyEvent& key) override;
    void text_input(int window, std::string_view cp932) override;
    void menu_command(int command) override;
    void menu_opening() override;
    void resized(int window, int client_width, int client_height, host::SizeKind kind) override;
    void close_requested(int window) override;
    void mouse(int window, host::MouseAction action, int x, int y) override;
    void activated(bool active) override;
    void session_ending() override;
    void palette_changed(int window) override;
    void screen_saver_input(host::SaverInput input, int x, int y) override;
};

/// The cells that fit a client area, held at the window's limits.
void cells_for_client(int index, int client_width, int client_height, int& cols, int& rows);

/// Gives a window the cells that the front end chose for it, at its present cell size: its terminal and size
/// follow, and the game fills the sub-windows again.
void set_window_cells(int index, int cols, int rows);
