#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/colour.h"

struct menu_choice {
    std::string label;
    int value = 0;
    /// Chooses the entry from any page. With 0 the entry is lettered by its place on its page.
    char letter = 0;
    Colour colour = Colour::light_dark;
    Colour selected_colour = Colour::white;
};

struct PagedMenuLayout {
    int top_row = 0; ///< The row of the first entry; the frame lies around the entries.
    int page_size = 0;
    int width = 0;
};

/// Gives the value of the chosen entry. There is no cancel key, so `choices` must not be empty.
/// `describe` is called with the value of the highlighted entry whenever the menu is drawn.
int run_paged_menu(std::span<const menu_choice> choices, PagedMenuLayout layout,
                   const std::function<void(int value)>& describe = {});
