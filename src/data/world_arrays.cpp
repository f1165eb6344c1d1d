/*
 * Puts the object and monster lists, the text stores, the options and the sub-windows into their
 * starting state. init_world_arrays reads table_sizes and d_info, so both must be loaded before it
 * is called. The option and window helpers then derive their bit masks from the option table and
 * the flag names.
 */
#include "core/macros.h"
#include "core/message_log.h"
#include "core/string_pool.h"
#include "creature/sub_windows.h"
#include "data/startup.h"
#include "model/dungeon.h"
#include "model/flag_words.h"
#include "model/option_table.h"
#include "model/table_sizes.h"
#include "monster/monster_list.h"
#include "monster/turn/timed_lists.h"
#include "object/object_list.h"

namespace {

void set_option_defaults() {
    for (const option_record& option : option_table) {
        if (option.variable == nullptr) continue;
        // The mask gathers the bits that options really use in each word. Options without a bit
        // still get their default below.
        if (option.has_bit()) option_bit_masks[option.word] |= option.mask();
        set_option(option, option.default_value);
    }
}

void set_window_defaults() {
    Flags<Window> named;
    for (std::size_t bit = 0; bit < window_flag_names.size(); ++bit) {
        // Only bits with a name enter the mask: names at 0 and 2 alone would give binary 101.
        if (window_flag_names[bit] != nullptr) named |= Flags<Window>::from_word(1U << bit);
    }
    window_flag_mask.fill(named);
    window_masks[1] = Window::messages;
    window_masks[2] = Window::inventory;
}

} // namespace

void init_world_arrays() {
    object_list_capacity = table_sizes.floor_objects;
    create_object_list();
    // The old vector is replaced, so references to earlier monsters end here.
    monster_list = std::vector<creature_record>(max_m_idx);
    for (auto& list : monster_timed_lists) list.clear();
    deepest_level.assign(d_info.count(), 0);

    clear_macros();
    init_string_pool();
    clear_message_log();
    set_option_defaults();
    set_window_defaults();
}
