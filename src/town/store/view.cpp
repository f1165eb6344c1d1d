/*
 * Draws a store on the terminal and lets the player page through its stock and pick an entry from
 * it. The constructor fits the layout to the terminal height, and the drawing methods then work
 * from that page size and from the index of the first entry shown. Page changes go through
 * show_page_of, which keeps that index on a page boundary and redraws the rows. Rows, letters and
 * choices are all counted from the top of the page, so letter_of and index_of_letter must stay
 * inverses of each other.
 */
#include "town/store/view.h"

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/titles.h"
#include "data/pref_file.h"
#include "model/options.h"
#include "model/species.h"
#include "model/store.h"
#include "object/describe/describe_object.h"
#include "object/weight_text.h"
#include "term/screen.h"
#include "town/indoors.h"
#include "town/purse.h"
#include "town/store/prices.h"
#include "world/map/appearance.h"

namespace {

constexpr int standard_rows = 24;
// With 40 extra rows a page holds 12 + 40 = 52 entries, exactly as many as a-z and A-Z can label.
// A higher limit would leave entries without a letter.
constexpr int most_extra_rows = 40;
// Twelve entries fill rows 6 to 17 of a 24-row terminal, which leaves row 18 for the mark below a
// full page and row 19 for the gold.
constexpr int standard_page_size = 12;
constexpr int heading_row = 5;
constexpr int first_stock_row = 6;
// These two move down with the extra rows.
constexpr int gold_row = 19;
constexpr int command_row = 20;
constexpr int alphabet_size = 26;

// Maps a-z to 0-25 and A-Z to 26-51, so 'C' gives 28. The result may lie beyond the page, and the
// caller has to compare it with the number of entries.
std::optional<int> index_of_letter(int letter) {
    if (is_lower(letter)) return letter - 'a';
    if (is_upper(letter)) return letter - 'A' + alphabet_size;
    return std::nullopt;
}

// Both forms end in two columns after the number, a full-width mark or two spaces, so that the
// prices line up.
std::string price_text(const store_record& store, const object_record& object) {
    const std::int32_t price = capped_gold(shown_store_price(store, object));
    return object.ident.has(Ident::fixed_price) ? format_text("%9ld固", price) : format_text("%9ld  ", price);
}

/// Gives the column after the symbol.
int draw_item_symbol(int x, int y, const object_record& object) {
    const Look look = object_look(object);
    term_set_cell_wide(x, y, look.colour, look.symbol);
    return x + (bigtile_active ? 3 : 2);
}

void draw_column(int x, int y, std::initializer_list<const char*> lines) {
    for (const char* line : lines) clear_line_and_put_text(x, y++, line);
}

} // namespace

// The page size is computed from the extra rows, so store_extra_rows_ must stay declared before
// store_page_size_. The height is read once: 30 rows give 6 extra rows and pages of 18 for the
// life of the view.
StoreView::StoreView(store_record& shown)
    : store(shown), store_extra_rows_(std::clamp(term_get_size().height - standard_rows, 0, most_extra_rows)),
      store_page_size_(standard_page_size + store_extra_rows_) {}

// Erases the command help along with the rest, so draw_command_help has to follow when the help
// should stay visible.
void StoreView::draw_store_frame() const {
    erase_rows_from(1);
    if (store.is_shop()) {
        draw_shop_heading();
    } else {
        put_text_at_default(1, 2, store.is_home() ? "[我が家]" : "[博物館]");
        put_text_at_default(4, heading_row, "アイテムの一覧");
        if (show_weights) put_text_at_default(72, heading_row, "重さ");
    }
    draw_store_gold();
    draw_store_stock_page();
}

void StoreView::draw_shop_heading() const {
    const int preset = static_cast<int>(store.name);
    const std::string name = store_pre_info.contains(preset) ? store_pre_info[preset].name : "";
    put_text_at_default(
        3, 2, format_text("[%s](%ld - %d/%d)", name, store.wealth, store.stock_count(), store.stock_capacity));
    if (species_info.contains(store.owner)) {
        const Species& owner = species_info[store.owner];
        put_text_at_default(5, 3, format_text("%s (%s)", owner.name, race_name(owner.race1)));
    }
    put_text_at_default(7, heading_row, "商品の一覧");
    if (show_weights) put_text_at_default(62, heading_row, "重さ");
    put_text_at_default(73, heading_row, "価格");
}

void StoreView::draw_command_help() const {
    const int y = store_extra_rows_ + command_row + 1;
    draw_column(0, y, {" ESC) 店を出る"});
    if (store.stock_count() > store_page_size_) draw_column(0, y + 1, {" -)前ページ", " スペース) 次ページ"});

    if (store.is_home()) {
        draw_column(27, y, {"g) アイテムを取る", "d) アイテムを置く", "x) 家のアイテムを調べる"});
    } else if (store.is_museum()) {
        draw_column(27, y, {"d) アイテムを置く", "r) アイテムの展示をやめる", "x) 博物館のアイテムを調べる"});
    } else {
        draw_column(30, y, {"p) 商品を買う", "s) アイテムを売る", "x) 商品を調べる"});
        draw_column(56, y + 2, {"l) 店主の様子を伺う"});
    }
    draw_column(56, y,
                {"i/e) 持ち物/装備の一覧", rogue_like_commands ? "w/T) 装備する/はずす" : "w/t) 装備する/はずす"});
    clear_line_and_put_text(0, store_extra_rows_ + command_row, "コマンド:");
}

void StoreView::draw_store_gold() const {
    draw_gold_line(store_extra_rows_ + gold_row);
}

void StoreView::draw_store_stock_page() const {
    clear_building_rows(first_stock_row, first_stock_row + store_page_size_);
    for (int i = 0; i < entries_on_page(); ++i) draw_store_stock_line(store_top_ + i);

    // The page number sits in the heading row, above the stock rows, and must be erased separately
    // or it would linger once the stock fits on one page.
    term_erase_cells(20, heading_row, 10);
    if (store.stock_count() > store_page_size_) {
        put_text_at_default(3, first_stock_row + entries_on_page(), "-続く-");
        put_text_at_default(20, heading_row, format_text("(%dページ)  ", store_top_ / store_page_size_ + 1));
    }
    if (store.is_shop()) return;
    put_text_at_default(27, store_extra_rows_ + gold_row,
                        format_text("アイテム数:  %4d/%4d", store.stock_count(), store.stock_capacity));
}

// Takes an index into the whole stock. With pages of 12, entry 13 lands on row 7 with the letter
// b.
void StoreView::draw_store_stock_line(int entry) const {
    const object_record& object = store.stock[entry];
    const int y = first_stock_row + entry % store_page_size_;
    put_text_at_default(0, y, format_text("%c) ", letter_of(entry)));

    const int x = show_item_graph ? draw_item_symbol(3, y, object) : 3;
    // The name is cut to leave room for the columns on the right: in a shop without weights, 65
    // columns from column 3 end at 67, just before the price at 68. Weight and price are written
    // after the name, so they win where a long one reaches them.
    const int width = store.is_shop() ? (show_weights ? 58 : 65) : (show_weights ? 65 : 75);
    put_text_at(x, y, tval_colours[index_of(object.tval)], cut_text(describe_object(object), width));

    if (!store.is_shop()) {
        if (show_weights) put_text_at_default(67, y, weight_text(object.wgt));
        return;
    }
    const int tenths = to_tenths_of_kilogram(object.wgt);
    if (show_weights) put_text_at_default(60, y, format_text("%3d.%1d", tenths / 10, tenths % 10));
    put_text_at_default(68, y, price_text(store, object));
}

void StoreView::turn_page(int step) {
    // Rounds up, so 25 entries on pages of 12 make 3 pages. An empty stock makes 0 and returns
    // below, before the division by the page count.
    const int pages = (store.stock_count() + store_page_size_ - 1) / store_page_size_;
    if (pages <= 1) return show_message("これで全部です。");
    // Adding the page count keeps the sum from going negative: from the first of 3 pages, step -1
    // gives (0 - 1 + 3) % 3 = 2, the last page.
    show_page_of((store_top_ / store_page_size_ + step + pages) % pages * store_page_size_);
}

void StoreView::show_page_of(int entry) {
    // Rounds down to the start of the page, so entry 30 on pages of 12 gives 24.
    store_top_ = entry / store_page_size_ * store_page_size_;
    draw_store_stock_page();
}

void StoreView::show_remaining_stock() {
    // If the page at 24 loses its last entry, 23 is the highest index left and the page at 12 is
    // shown. An empty stock gives -1, which is raised to 0.
    show_page_of(std::max(std::min(store_top_, store.stock_count() - 1), 0));
}

std::optional<int> StoreView::choose_stock_item(std::string_view question) const {
    const int count = entries_on_page();
    // A repeated choice is an offset within the page, not a stock index. One that no longer fits
    // the page is dropped and the player is asked instead.
    if (const auto repeated = pop_repeat_key(); repeated && *repeated >= 0 && *repeated < count)
        return store_top_ + *repeated;

    const std::string prompt = format_text("(%s:%c-%c, ESCで中断) %s", store.is_shop() ? "商品" : "アイテム", 'a',
                                           letter_of(count - 1), question);
    while (const auto letter = ask_for_key(prompt)) {
        if (const auto index = index_of_letter(*letter); index && *index < count) {
            push_repeat_key(*index);
            return store_top_ + *index;
        }
        beep_and_discard_keys();
    }
    return std::nullopt;
}

char StoreView::letter_of(int entry) const {
    const int index = entry % store_page_size_;
    return static_cast<char>(index < alphabet_size ? 'a' + index : 'A' + index - alphabet_size);
}

int StoreView::entries_on_page() const {
    // With 25 entries and the page starting at 24 this gives 1, and an empty stock gives 0.
    return std::clamp(store.stock_count() - store_top_, 0, store_page_size_);
}
