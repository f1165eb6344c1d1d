#pragma once

#include <string_view>

#include "core/colour.h"

// Text on the current terminal. The column comes first; a position outside the terminal writes nothing.

void put_text_at(int x, int y, Colour colour, std::string_view text);
/// In white.
void put_text_at_default(int x, int y, std::string_view text);
/// Erases the row from `x` on, then writes there.
void clear_line_and_put_text(int x, int y, std::string_view text);
void clear_line_and_put_text(int x, int y, Colour colour, std::string_view text);

/// Erases row `y` from column `x` to its end, and leaves the cursor there.
void erase_row(int y, int x = 0);
/// Erases every row from `y` to the bottom.
void erase_rows_from(int y);

/// Writes from the cursor and wraps words at the right edge. A line feed starts a new row and ends the text.
void print_wrapped_text(Colour colour, std::string_view text);
