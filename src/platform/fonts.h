#pragma once

struct front_window;

/// Makes the record's font from its description; false when there is none. The cell is the description's size
/// when it gives both, else the font's own.
bool create_window_font(front_window& record);

/// With no size of the player's own, the font is made as large as lets the window's cells take about two thirds
/// of the screen's available height, and never more than the screen; a screen of unknown size keeps the size.
void fit_font_to_screen(front_window& record);

/// The font of the INI file's name and size, with the window's cells and size. Without a size there, a main
/// window takes one that fits the screen and a sub-window the main window's font, which is made first.
void set_up_window_font(front_window& record);

/// A sub-window with no font of its own, shown for the first time, takes the main window's font as it is then,
/// which the player may have chosen since the start.
void take_main_window_font(front_window& record);

/// A main window kept at a font so small that its fewest cells cut its menu bar takes the least size that shows
/// the bar whole, at the same cells.
void keep_menu_bar_whole(front_window& record);

/// The desktop's font chooser, offering the sizes at which the window's fewest cells fit the screen and, for the
/// main window, show its whole menu bar; a chosen font is drawn cell by cell in cells of its own size.
void choose_window_font(front_window& record);
