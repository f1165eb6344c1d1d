#pragma once

#include "model/pos.h"
#include "object/prompt/item_filter.h"

/// How a list is drawn over the current terminal.
struct ItemMenu {
    int cursor_line = 0; ///< In menu mode, the marked entry, counted from 1.
    bool right_aligned = true;
    ItemHook hook = {};
};

// The slots that the two lists show, in the order of their rows.
std::vector<int> listed_pack_slots(creature_record& creature, const ItemHook& hook);
std::vector<int> listed_equipment_slots(creature_record& creature, const ItemHook& hook);

// Each lists what passes the item filter, and gives the slot or object index of the cursor line in menu mode, else 0.

int show_pack_menu(creature_record& creature, const ItemMenu& menu = {});
int show_equipment_menu(creature_record& creature, const ItemMenu& menu = {});

/// `width` is the least width to use, and receives the width used.
int floor_item_menu(Pos pos, int& width, const ItemMenu& menu = {});

// The player's lists, drawn into the current sub-window.

void draw_pack_window();
void draw_equipment_window();

/// Makes the sub-windows that show the pack show the equipment, and the reverse.
void swap_pack_equipment_windows();
