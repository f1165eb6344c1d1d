/*
 * Shows the additions of one category and returns the one the player picks, as a pointer into the
 * table behind `smithing_additions`. A stored answer is tried first; otherwise `command_from_menu`
 * decides between a menu with a cursor and one with letters. Both menus draw through the same
 * function and hand back a position among the category's rows, and that position is what a
 * repeated command replays.
 */
#include "object/smith/addition_menu.h"

#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/options.h"
#include "object/smith/added_essence.h"

namespace {

using Offers = std::vector<const smithing_addition*>;

constexpr std::string_view question = "('*'で一覧, ESCで中断) どの能力を付加しますか？";
constexpr int list_column = 10;
// Offers start on row 2, so 22 fit up to this row. The resistance category has exactly 22 and
// fills the list.
constexpr int last_list_row = 23;

bool is_affordable(const smithing_addition& addition) {
    return stock_covers(addition, addition.cost);
}

/// The essences that an addition spends, as its line in the list names them.
std::string essence_note(const smithing_addition& addition) {
    switch (addition.value) {
    case added_essence::fire_aura: return "(焼棄+耐火炎)";
    case added_essence::lightning_aura: return "(電撃+耐電撃)";
    case added_essence::cold_aura: return "(凍結+耐冷気)";
    case added_essence::all_resistances:
    case strengthening::element_proof: return "(耐火炎+耐冷気+耐電撃+耐酸)";
    default: return format_text("(%s)", essence_name(addition.essences.front()));
    }
}

std::string offer_line(std::string_view marker, const smithing_addition& addition) {
    const std::string label = format_text("%s %s%s", marker, addition.name, essence_note(addition));
    if (addition.essences.size() > 1) return format_text("%-49s %3d/(?\?)", label, addition.cost);
    return format_text("%-49s %3d/%d", label, addition.cost, essence_stock(addition.essences.front()));
}

/// With letters, or with a cursor if there is one.
void draw_offers(const Offers& offers, std::optional<int> cursor) {
    for (int row = 1; row <= last_list_row; ++row) erase_row(row, list_column);
    put_text_at_default(list_column, 1, format_text("   %-43s %6s/%s", "能力(必要エッセンス)", "必要数", "所持数"));

    for (int i = 0; i < std::ssize(offers); ++i) {
        const std::string marker = !cursor ? format_text("%c)", 'a' + i) : i == *cursor ? "》" : "  ";
        const Colour colour = is_affordable(*offers[i]) ? Colour::white : Colour::red;
        put_text_at(list_column, 2 + i, colour, offer_line(marker, *offers[i]));
    }
}

std::optional<int> choose_by_letter(const Offers& offers) {
    std::optional<SavedScreen> map_under_list;
    const auto toggle_list = [&] {
        // An engaged `map_under_list` means that the list is showing. The screen is saved before
        // the list is drawn over it.
        if (map_under_list) return map_under_list.reset();
        map_under_list.emplace();
        draw_offers(offers, std::nullopt);
    };

    if (always_show_list) toggle_list();
    // A small letter picks at once and a capital asks first. A refusal, like a beep, goes back to
    // waiting for a key.
    while (const auto code = ask_for_key(question)) {
        const int position = to_lower(*code) - 'a';
        if (is_one_of(*code, ' ', '*', '?')) {
            toggle_list();
        } else if (position < 0 || position >= std::ssize(offers) || !is_affordable(*offers[position])) {
            beep_and_discard_keys();
        } else if (!is_upper(*code) || ask_yes_no(format_text("%sを付加しますか？ ", offers[position]->name))) {
            return position;
        }
    }
    return std::nullopt;
}

std::optional<int> choose_by_cursor(const Offers& offers) {
    const SavedScreen saved;
    // The moves take the remainder by `count`, so there must be at least one offer.
    const int count = static_cast<int>(offers.size());
    int cursor = 0;
    while (true) {
        draw_offers(offers, cursor);
        switch (to_lower(ask_for_key(question).value_or(key::escape))) {
        case key::escape:
        case '0': return std::nullopt;
        case '2':
        case 'j': cursor = (cursor + 1) % count; break;
        case '8':
        // Adding `count` keeps the sum from going negative: from 0 of 18 offers it gives 17 % 18 =
        // 17, the last one.
        case 'k': cursor = (cursor + count - 1) % count; break;
        case '4':
        case 'h': cursor = 0; break;
        case '6':
        case 'l': cursor = count - 1; break;
        case 'x':
        case key::enter:
        case key::line_feed:
            if (is_affordable(*offers[cursor])) return cursor;
            beep_and_discard_keys();
            break;
        }
    }
}

} // namespace

const smithing_addition* choose_smithing_addition(EssenceCategory category) {
    Offers offers;
    for (const smithing_addition& addition : smithing_additions()) {
        if (addition.category == category) offers.push_back(&addition);
    }
    // The stored key is a position within this category. One that is out of range is dropped, and
    // the menu opens instead.
    if (const auto stored = pop_repeat_key(); stored && *stored >= 0 && *stored < std::ssize(offers)) {
        return offers[*stored];
    }

    const auto position = command_from_menu ? choose_by_cursor(offers) : choose_by_letter(offers);
    if (!position) return nullptr;
    push_repeat_key(*position);
    return offers[*position];
}
