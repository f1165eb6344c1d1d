/*
 * Stands in for the desktop so that front-end code can run without windows, sound or real time.
 * Requests are accepted and dropped or given a fixed answer; the clock and the message boxes are
 * the state it keeps, and both are public for a test to read or set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

/// A desktop that draws nothing and whose clock moves only when the front end sleeps. It keeps the message boxes
/// it was asked to show.
class FakeHost final : public host::Host {
public:
    // Time in milliseconds, starting at 0. A loop that waits for a later time without calling
    // `sleep` would not end.
    std::uint64_t now = 0;
    std::vector<std::string> boxes;

    // The receiver is not stored, so no key, mouse or window event comes from this host.
    void set_events(host::Events*) override {}
    bool create_window(int, const host::WindowSpec&) override { return true; }
    void show_window(int, bool, bool) override {}
    void set_client_size(int, int, int) override {}
    void set_minimum_client_size(int, int, int) override {}
    host::WindowPlace window_place(int) const override { return {}; }
    void set_keep_on_top(int, bool) override {}
    void raise_window(int) override {}
    void fill(int, host::Rect, host::Rgb) override {}
    void frame(int, host::Rect, host::Rgb) override {}
    void invert(int, host::Rect) override {}
    void draw_text(int, host::Rect, int, int, int, std::string_view, host::Rgb, bool, host::Rgb) override {}
    // Every image gets the same number; callers can't tell images apart by it.
    host::ImageId add_image(const host::Pixels&) override { return 0; }
    void draw_image(int, host::ImageId, host::Rect, host::Rect, host::Blend) override {}
    std::optional<host::FontCell> set_window_font(int, const host::FontRequest& font) override {
        // The cell is 8 x 16 whatever size was asked for, and the face comes back as requested.
        return host::FontCell{font.face, 8, 16};
    }
    bool choose_font(int, host::FontRequest&) override { return false; }
    void set_menu(const std::vector<host::MenuItem>&) override {}
    void set_menu_item(int, bool, bool) override {}
    void pump_events(bool) override {}
    std::optional<std::string> open_file(const host::FileDialog&) override { return std::nullopt; }
    std::optional<std::string> save_file(const host::FileDialog&) override { return std::nullopt; }
    // Copies the text, since a view may not outlive the call; the first argument is dropped.
    void message_box(std::string_view, std::string_view text, bool) override { boxes.emplace_back(text); }
    void set_clipboard_text(std::string_view) override {}
    bool play_sound(const std::string&) override { return true; }
    void beep() override {}
    bool open_with_desktop(const std::string&) override { return false; }
    bool japanese_keyboard() const override { return true; }
    std::uint64_t milliseconds() const override { return now; }
    void sleep(int milliseconds) override { now += milliseconds; }
};
