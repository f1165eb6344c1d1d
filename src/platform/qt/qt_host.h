#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/host.h"

class QAction;
class QSoundEffect;
class QWidget;

namespace qt_host {

class Canvas;
class DesktopGrabs;
class DialogsInFront;
class MainWindow;
class ScreenSaver;

class QtHost final : public host::Host {
public:
    /// The desktop's locale tells whether the keyboard is a Japanese one; the toolkit's own is always Japanese.
    explicit QtHost(QLocale desktop);
    ~QtHost() override;

    /// The sub-windows shown again as the game or its main window comes back go behind the main window when that
    /// is the one the player came back to.
    void keep_main_window_above_sub_windows();
    /// The main window opened again from minimized is the one the player came back to, whichever window the desktop
    /// has given the keyboard to by then: the sub-windows shown again with it go behind it.
    void raise_main_window_over_sub_windows();

    /// Events wait here until the host is pumped, so that none reaches the game from inside Qt's own handlers.
    void post(std::function<void(host::Events&)> event);
    /// An open dialog holds the game, and the events that wait for it, until it closes; an event by which the
    /// windows go or come with the one the player acts on reaches the game at once while a dialog is open.
    void post_past_dialog(std::function<void(host::Events&)> event);
    void save_screenshot(const QString& path) const;
    QWidget* top_level(int window) const;

    void set_events(host::Events* events) override { events_ = events; }
    bool create_window(int window, const host::WindowSpec& spec) override;
    void show_window(int window, bool shown, bool maximized) override;
    void set_client_size(int window, int width, int height) override;
    void set_minimum_client_size(int window, int width, int height) override;
    host::WindowPlace window_place(int window) const override;
    void move_window(int window, int x, int y) override;
    host::Extent frame_allowance(int window) const override;
    void set_keep_on_top(int window, bool on_top) override;
    void raise_window(int window) override;

    void fill(int window, host::Rect area, host::Rgb colour) override;
    void frame(int window, host::Rect area, host::Rgb colour) override;
    void invert(int window, host::Rect area) override;
    void draw_text(int window, host::Rect clip, int x, int y, int cell_width, std::string_view cp932, host::Rgb colour,
                   bool transparent, host::Rgb background) override;
    host::ImageId add_image(const host::Pixels& pixels) override;
    std::optional<host::Pixels> read_bitmap(const std::string& path) const override;
    void draw_image(int window, host::ImageId image, host::Rect source, host::Rect target, host::Blend blend) override;

    host::Display display() const override;
    std::optional<host::PaletteId> create_palette(const std::vector<host::Rgb>& entries) override;
    void delete_palette(host::PaletteId palette) override;
    int select_palette(int window, host::PaletteId palette, bool realize) override;
    bool create_screen_saver(std::string_view title) override;
    void destroy_screen_saver() override;

    std::optional<host::FontCell> set_window_font(int window, const host::FontRequest& font) override;
    bool choose_font(int window, host::FontRequest& font) override;
    int menu_bar_width() const override;

    void set_menu(const std::vector<host::MenuItem>& menus) override;
    void set_menu_item(int command, bool enabled, bool checked) override;

    void pump_events(bool wait) override;

    std::optional<std::string> open_file(const host::FileDialog& dialog) override;
    std::optional<std::string> save_file(const host::FileDialog& dialog) override;
    void message_box(std::string_view caption, std::string_view text, bool owned) override;

    void set_clipboard_text(std::string_view cp932) override;
    bool play_sound(const std::string& path) override;
    void beep() override;
    bool open_with_desktop(const std::string& path) override;
    bool japanese_keyboard() const override;
    std::uint64_t milliseconds() const override;
    void sleep(int milliseconds) override;

    host::Events* events() const { return events_; }
    /// The game waits for the player: it is blocked in a wait for events and none is queued for it.
    bool waiting_for_player() const { return blocked_ && posted_.empty(); }
    /// How many shown windows have not yet been framed where they belong.
    int unsettled_windows() const;
    /// The main window's menu bar hides some of its menus behind its button for those that do not fit.
    bool menu_bar_cut() const;

private:
    void deliver_posted();
    void application_state_changed(bool active);
    void let_background_through();
    void settle_places();
    void fill_menu(QWidget* menu, const std::vector<host::MenuItem>& items);
    void take_keys_from_menu_bar();
    void take_keys_from_menu_bar_soon();

    QLocale desktop_;
    host::Events* events_ = nullptr;
    MainWindow* main_ = nullptr;
    ScreenSaver* screen_saver_ = nullptr;
    std::array<Canvas*, host::window_count> canvases_{};
    /// Where a window's frame belongs until the desktop has framed it there.
    std::array<std::optional<QPoint>, host::window_count> wanted_places_{};
    std::array<QElapsedTimer, host::window_count> unframed_since_{};
    /// The window has been moved to where its frame belongs, and waits for the desktop to show it there.
    std::array<bool, host::window_count> moved_into_place_{};
    /// The client size each window was last given.
    std::array<QSize, host::window_count> client_sizes_{};
    std::vector<QImage> images_;
    std::map<int, QAction*> actions_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> sounds_;
    std::deque<std::function<void(host::Events&)>> posted_;
    bool blocked_ = false;
    std::unique_ptr<DesktopGrabs> grabs_;
    std::unique_ptr<DialogsInFront> dialogs_in_front_;
    /// The toolkit took the program to the background while the desktop held the keyboard; the front end has not
    /// been told.
    bool background_held_back_ = false;
};

} // namespace qt_host
