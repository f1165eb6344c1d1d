#pragma once

#include <optional>
#include <string_view>

struct store_record;

/// A store as the main terminal shows it, a page of its stock at a time.
class StoreView {
public:
    explicit StoreView(store_record& shown);

    store_record& store;

    /// Everything but the message line.
    void draw_store_frame() const;
    void draw_command_help() const;
    void draw_store_gold() const;
    void draw_store_stock_page() const;

    /// Turns a page forward (1) or back (-1), wrapping around.
    void turn_page(int step);
    void show_page_of(int entry);
    /// Shows the same page again after the stock has shrunk, or the last one if it is gone.
    void show_remaining_stock();

    /// Asks for an entry of the page, which must not be empty.
    std::optional<int> choose_stock_item(std::string_view question) const;
    char letter_of(int entry) const;

private:
    int entries_on_page() const;
    void draw_shop_heading() const;
    void draw_store_stock_line(int entry) const;

    int store_extra_rows_;
    int store_page_size_;
    int store_top_ = 0;
};
