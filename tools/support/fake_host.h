#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/bitmap_file.h"
#include "platform/host.h"

/// A desktop that draws nothing and whose clock moves only when the front end sleeps. It keeps the message boxes
/// it was asked to show.
class FakeHost : public host::Host {
public:
    std::uint64_t now = 0;
    std::vector<std::string> boxes;
    host::Display screen;
    /// Every palette made, by its number.
    std::vector<std::vector<host::Rgb>> palettes;
    std::vector<host::PaletteId> deleted_palettes;
    /// How many entries a realized palette maps.
    int mapped_entries = 1;
    struct Selection {
        int window;
        host::PaletteId palette;
        bool realized;
    };
    std::vector<Selection> selections;
    std::vector<int> shown_windows;
    std::vector<int> hidden_windows;
    bool saver_possible = true;
    bool saver_shown = false;

    void set_events(host::Events*) override {}
    bool create_window(int, const host::WindowSpec&) override { return true; }
    void show_window(int window, bool shown, bool) override {
        (shown ? shown_windows : hidden_windows).push_back(window);
    }
    void set_client_size(int, int, int) override {}
    void set_minimum_client_size(int, int, int) override {}
    /// Where each window is, as the front end put it.
    std::array<host::WindowPlace, 8> places{};
    host::WindowPlace window_place(int window) const override { return places[window]; }
    void move_window(int window, int x, int y) override {
        places[window].x = x;
        places[window].y = y;
    }
    host::Extent frame_extent;
    host::Extent frame_allowance(int) const override { return frame_extent; }
    /// Which windows are kept above the others.
    std::array<bool, 8> on_top{};
    void set_keep_on_top(int window, bool kept) override { on_top[window] = kept; }
    void raise_window(int) override {}
    void fill(int, host::Rect, host::Rgb) override {}
    void frame(int, host::Rect, host::Rgb) override {}
    void invert(int, host::Rect) override {}
    struct TextCall {
        host::Rect clip;
        int x;
        int y;
        std::string text;
        bool transparent;
        int window;
    };
    std::vector<TextCall> texts;
    void draw_text(int window, host::Rect clip, int x, int y, int, std::string_view text, host::Rgb, bool transparent,
                   host::Rgb) override {
        texts.push_back({clip, x, y, std::string(text), transparent, window});
    }
    std::vector<host::Pixels> added_images;
    /// The desktop reads the bitmaps that the game's own reader takes.
    std::optional<host::Pixels> read_bitmap(const std::string& path) const override {
        const auto bitmap = read_bitmap_file(path);
        if (!bitmap) return std::nullopt;
        return bitmap->pixels;
    }
    host::ImageId add_image(const host::Pixels& pixels) override {
        added_images.push_back(pixels);
        return static_cast<host::ImageId>(added_images.size() - 1);
    }
    std::vector<host::Rect> image_targets;
    struct ImageCall {
        host::ImageId image;
        host::Rect source;
        host::Blend blend;
    };
    std::vector<ImageCall> images;
    void draw_image(int, host::ImageId image, host::Rect source, host::Rect target, host::Blend blend) override {
        image_targets.push_back(target);
        images.push_back({image, source, blend});
    }
    host::Display display() const override { return screen; }
    std::optional<host::PaletteId> create_palette(const std::vector<host::Rgb>& entries) override {
        if (!screen.palette_based) return std::nullopt;
        palettes.push_back(entries);
        return static_cast<host::PaletteId>(palettes.size() - 1);
    }
    void delete_palette(host::PaletteId palette) override { deleted_palettes.push_back(palette); }
    int select_palette(int window, host::PaletteId palette, bool realize) override {
        selections.push_back({window, palette, realize});
        return realize ? mapped_entries : 0;
    }
    bool create_screen_saver(std::string_view) override { return saver_shown = saver_possible; }
    void destroy_screen_saver() override { saver_shown = false; }
    /// Cells of 8 x 16 pixels whatever the size asked, or with this, half the size wide and one more high; with
    /// `tall_cells` as well, a quarter higher again, as the ink of a whole character set makes them.
    bool cells_follow_size = false;
    bool tall_cells = false;
    int fonts_made = 0;
    std::optional<host::FontCell> set_window_font(int, const host::FontRequest& font) override {
        ++fonts_made;
        if (cells_follow_size) {
            return host::FontCell{font.face, font.height / 2, (tall_cells ? font.height * 5 / 4 : font.height) + 1};
        }
        return host::FontCell{font.face, 8, 16};
    }
    /// The face that the font dialog gives; without one the dialog is cancelled. With it, the size it gives, and
    /// the largest cell it was asked to offer and the title it was given.
    std::optional<std::string> chosen_face;
    std::optional<int> chosen_height;
    host::Extent offered_cell;
    int offered_least_width = 0;
    std::string font_dialog_title;
    bool choose_font(int, host::FontRequest& font) override {
        font_dialog_title = font.title;
        offered_cell = font.largest_cell;
        offered_least_width = font.least_cell_width;
        if (chosen_face) font.face = *chosen_face;
        if (chosen_height) font.height = *chosen_height;
        return chosen_face.has_value();
    }
    void set_menu(const std::vector<host::MenuItem>&) override {}
    void set_menu_item(int, bool, bool) override {}
    int menu_width = 0;
    int menu_bar_width() const override { return menu_width; }
    void pump_events(bool) override {}
    /// Every file dialog asked for, each cancelled.
    std::vector<host::FileDialog> file_dialogs;
    std::optional<std::string> open_file(const host::FileDialog& dialog) override {
        file_dialogs.push_back(dialog);
        return std::nullopt;
    }
    std::optional<std::string> save_file(const host::FileDialog& dialog) override {
        file_dialogs.push_back(dialog);
        return std::nullopt;
    }
    void message_box(std::string_view, std::string_view text, bool) override { boxes.emplace_back(text); }
    std::vector<std::string> clipboard;
    void set_clipboard_text(std::string_view text) override { clipboard.emplace_back(text); }
    bool play_sound(const std::string&) override { return true; }
    void beep() override {}
    bool open_with_desktop(const std::string&) override { return false; }
    bool japanese_keyboard() const override { return true; }
    std::uint64_t milliseconds() const override { return now; }
    void sleep(int milliseconds) override { now += milliseconds; }
};
