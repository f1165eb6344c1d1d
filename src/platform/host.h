#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the front end needs of the desktop: windows with a backing image, menus, text and bitmap drawing, fonts,
// key and mouse events, dialogs, the clipboard, sound and a clock. Text crosses this line as CP932 bytes; paths
// are the host's own. Windows are numbered as the terminals: 0 the main window, 1-7 the sub-windows.

namespace host {

/// The windows a host keeps, the main window and the sub-windows after it.
inline constexpr int window_count = 8;
inline constexpr int first_sub_window = 1;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A picture held by the host, made from pixels in 0xRRGGBB form, rows from the top.
using ImageId = int;
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
};

/// How a copied image combines with what is under it.
enum class Blend { copy, and_with, or_with };

/// How much wider and higher a window is than its client area: the desktop's frame and, for the main window, its
/// menu bar.
struct Extent {
    int width = 0;
    int height = 0;
};

struct FontRequest {
    std::string face;
    int height = 0;
    /// 0 takes the font's own average width.
    int width = 0;
    int weight = 0;
    /// The largest cell the font dialog may offer, so that the window's fewest cells stay on the screen; 0 where
    /// the screen's size is not known.
    Extent largest_cell;
    /// The narrowest cell it may offer, so that the window's fewest cells show every menu of its bar; 0 for none.
    int least_cell_width = 0;
    /// The font dialog's title, which names the window it sets.
    std::string title;
};

/// The font that a window got; the face may be a fallback for the one asked for.
struct FontCell {
    std::string face;
    int width = 0;
    int height = 0;
};

struct WindowPlace {
    int x = 0;
    int y = 0;
    int outer_width = 0;
    int outer_height = 0;
    bool maximized = false;
    bool minimized = false;
};

struct WindowSpec {
    std::string title;
    int x = 0;
    int y = 0;
    int client_width = 0;
    int client_height = 0;
    /// A small tool window without a menu bar.
    bool tool = false;
};

/// A key as the PC keyboard names it: its virtual-key number, its scan code and whether it is one of the
/// extended keys (the separate cursor block, the keypad's Enter and divide).
struct KeyEvent {
    int virtual_key = 0;
    int scan_code = 0;
    bool extended = false;
    bool control = false;
    bool shift = false;
    bool alt = false;
    /// Sent again by the keyboard's own repeat.
    bool repeat = false;
    /// What the key types, as CP932 bytes; empty for a key that types nothing.
    std::string text;
};

enum class SizeKind { restored, minimized, maximized };
enum class MouseAction { press, move, release };

/// How the screen shows colours. A palette-based screen shows only the colours of the palette realized last.
struct Display {
    int bits_per_pixel = 24;
    bool palette_based = false;
    /// The part of the screen that windows may take, without the desktop's own panels; 0 when it is not known.
    int available_x = 0;
    int available_y = 0;
    int available_width = 0;
    int available_height = 0;
    /// Where the desktop's screens lie, all of them together; empty when it is not known.
    Rect desktop;
};

/// A logical palette held by the host.
using PaletteId = int;

/// What reaches the screen saver's window.
enum class SaverInput { pointer_moved, button, key, close };

struct MenuItem {
    /// 0 for a separator.
    int command = 0;
    std::string label;
    std::vector<MenuItem> items;
    bool checkable = false;
};

struct FileDialog {
    std::string title;
    std::string filter_name;
    std::string pattern;
    std::string folder;
    std::string file;
    std::string default_suffix;
};

/// What the front end answers. The host calls it only from `pump_events` and from the dialogs' own loops,
/// never while it paints: painting copies the backing image.
class Events {
public:
    virtual ~Events() = default;
    virtual void key_down(int window, const KeyEvent& key) = 0;
    /// Text from an input method, or typed text that came without a key.
    virtual void text_input(int window, std::string_view cp932) = 0;
    /// Delivered after the menu has closed.
    virtual void menu_command(int command) = 0;
    virtual void menu_opening() = 0;
    virtual void resized(int window, int client_width, int client_height, SizeKind kind) = 0;
    virtual void close_requested(int window) = 0;
    virtual void mouse(int window, MouseAction action, int x, int y) = 0;
    virtual void activated(bool active) = 0;
    virtual void session_ending() = 0;
    /// This or another program has realized a palette: a window must map its own again.
    virtual void palette_changed(int window) = 0;
    virtual void screen_saver_input(SaverInput input, int x, int y) = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual void set_events(Events* events) = 0;

    // Windows. Sizes are of the client area, positions of the outer corner.
    virtual bool create_window(int window, const WindowSpec& spec) = 0;
    virtual void show_window(int window, bool shown, bool maximized = false) = 0;
    virtual void set_client_size(int window, int width, int height) = 0;
    virtual void set_minimum_client_size(int window, int width, int height) = 0;
    virtual WindowPlace window_place(int window) const = 0;
    /// Puts the window's outer corner at a place of the screen, not changing its size or Z order.
    virtual void move_window(int window, int x, int y) = 0;
    /// What the desktop adds around the window's client area, or would add once it is shown.
    virtual Extent frame_allowance(int window) const = 0;
    virtual void set_keep_on_top(int window, bool on_top) = 0;
    virtual void raise_window(int window) = 0;

    // Drawing into a window's backing image; the host shows what changed when it next handles events.
    virtual void fill(int window, Rect area, Rgb colour) = 0;
    virtual void frame(int window, Rect area, Rgb colour) = 0;
    virtual void invert(int window, Rect area) = 0;
    /// Draws text with the window's font, one byte to a cell of `cell_width` and a double-byte character across
    /// two, clipped to `clip`. Without `transparent` the clip area is filled with `background` first.
    virtual void draw_text(int window, Rect clip, int x, int y, int cell_width, std::string_view cp932, Rgb colour,
                           bool transparent, Rgb background) = 0;
    virtual ImageId add_image(const Pixels& pixels) = 0;
    /// The desktop's own reader of bitmap files, whatever their depth and compression; nothing when the file
    /// cannot be read as one.
    virtual std::optional<Pixels> read_bitmap(const std::string& path) const = 0;
    virtual void draw_image(int window, ImageId image, Rect source, Rect target, Blend blend) = 0;

    // Palettes, on a screen that has them.
    virtual Display display() const = 0;
    /// Nothing when the screen has no palettes or the palette cannot be made.
    virtual std::optional<PaletteId> create_palette(const std::vector<Rgb>& entries) = 0;
    virtual void delete_palette(PaletteId palette) = 0;
    /// Makes a window draw with a palette; with `realize` its colours are mapped into the screen's, and the
    /// answer is how many entries that mapped.
    virtual int select_palette(int window, PaletteId palette, bool realize) = 0;

    /// A black window over the whole screen that hides the pointer; false when it cannot be made.
    virtual bool create_screen_saver(std::string_view title) = 0;
    virtual void destroy_screen_saver() = 0;

    // Fonts.
    virtual std::optional<FontCell> set_window_font(int window, const FontRequest& font) = 0;
    /// The desktop's font chooser for fixed-pitch fonts; false when cancelled.
    virtual bool choose_font(int window, FontRequest& font) = 0;

    // Menus of the main window.
    virtual void set_menu(const std::vector<MenuItem>& menus) = 0;
    virtual void set_menu_item(int command, bool enabled, bool checked) = 0;
    /// The least width of the main window's client area that shows every menu of its bar; 0 while it has none.
    virtual int menu_bar_width() const = 0;

    /// Handles window events; with `wait`, sleeps until there is one.
    virtual void pump_events(bool wait) = 0;

    // Dialogs.
    virtual std::optional<std::string> open_file(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> save_file(const FileDialog& dialog) = 0;
    virtual void message_box(std::string_view caption, std::string_view text, bool owned) = 0;

    virtual void set_clipboard_text(std::string_view cp932) = 0;
    /// Starts a wave file and does not wait for it; false when it cannot be played.
    virtual bool play_sound(const std::string& path) = 0;
    virtual void beep() = 0;
    /// Hands a file to the desktop's opener.
    virtual bool open_with_desktop(const std::string& path) = 0;

    /// The keyboard has the Japanese layout.
    virtual bool japanese_keyboard() const = 0;

    virtual std::uint64_t milliseconds() const = 0;
    virtual void sleep(int milliseconds) = 0;
};

} // namespace host
