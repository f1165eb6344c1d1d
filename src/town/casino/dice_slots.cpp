/*
 * Plays one round of a slot machine: three independent reels are spun, drawn and turned into odds.
 * A symbol is its place in slot_symbols counted from 1, rarer towards the end, and drawing and
 * payout subtract 1 to index the table. Over the 9261 equally likely outcomes the odds return 8640
 * stakes, about 0.93 of what is put in.
 */
#include <array>
#include <string_view>

#include "core/random.h"
#include "core/screen_text.h"
#include "town/casino/games.h"

namespace {

constexpr int picture_rows = 8;

struct SlotSymbol {
    std::string_view label;
    Colour colour;
    Colour lower_colour; ///< The two lowest rows of the picture.
    std::array<std::string_view, picture_rows> picture;
    int triple_odds;
};

// Changed odds must be repeated in pay_table, which holds its own text. The order matters as well,
// since it sets how often a symbol comes up.
constexpr SlotSymbol slot_symbols[] = {
    {" レモン ",
     Colour::yellow,
     Colour::yellow,
     {"        ", "   ##   ", "  ####  ", " ###### ", " ###### ", "  ####  ", "   ##   ", "        "},
     5},
    {"オレンジ",
     Colour::orange,
     Colour::orange,
     {"   #    ", "  ####  ", " ###### ", "########", "########", " ###### ", "  ####  ", "        "},
     10},
    {" 剣 ",
     Colour::slate,
     Colour::umber,
     {"    #   ", "    #   ", "    #   ", "    #   ", "    #   ", " ###### ", "    #   ", "    #   "},
     20},
    {" 盾 ",
     Colour::slate,
     Colour::slate,
     {" ###### ", " #    # ", " # ## # ", " # ## # ", " #    # ", "  #  #  ", "   ##   ", "        "},
     50},
    {" プラム ",
     Colour::violet,
     Colour::violet,
     {"    #   ", "   #    ", "  ####  ", " ###### ", " ###### ", " ###### ", "  ####  ", "        "},
     200},
    {"チェリー",
     Colour::red,
     Colour::red,
     {"     #  ", "    ##  ", "   # #  ", "  #   # ", " ##   ##", "###  ###", " ##   ##", "        "},
     1000},
};
constexpr int slot_symbol_count = std::ssize(slot_symbols);

constexpr int lemon = 1;
constexpr int lemon_pair_odds = 2;
// Pictures are 8 columns wide, which leaves one blank column between the reels.
constexpr std::array<int, 3> reel_columns = {3, 12, 21};

/// Symbol s (from 1) is drawn with weight 7 - s out of 21.
int spin_reel() {
    // 21 is the sum of the weights 6 down to 1 and must change with the number of symbols. A roll
    // of 13 loses 6, then 5, and the remaining 2 fits the weight 4 of symbol 3.
    int roll = 1 + random_below(21);
    for (int symbol = 1; symbol <= slot_symbol_count; ++symbol) {
        const int weight = slot_symbol_count + 1 - symbol;
        if (roll <= weight) return symbol;
        roll -= weight;
    }
    return slot_symbol_count;
}

void draw_slot_symbol(int symbol, int column) {
    const SlotSymbol& shown = slot_symbols[symbol - 1];
    for (int row = 0; row < picture_rows; ++row) {
        const Colour colour = row >= picture_rows - 2 ? shown.lower_colour : shown.colour;
        put_text_at(column, 8 + row, colour, shown.picture[row].substr(0, picture_rows));
    }
    put_text_at(column, 16, Colour::white, shown.label);
}

struct PayLine {
    std::string_view text;
    Colour colour;
};

constexpr PayLine pay_table[] = {
    {"レモン   レモン            2", Colour::yellow},  {"レモン   レモン   レモン   5", Colour::yellow},
    {"オレンジ オレンジ オレンジ 10", Colour::orange}, {"剣       剣       剣       20", Colour::umber},
    {"盾       盾       盾       50", Colour::slate},  {"プラム   プラム   プラム   200", Colour::violet},
    {"チェリー チェリー チェリー 1000", Colour::red},
};

} // namespace

GameResult play_dice_slots() {
    put_text_at(2, 5, Colour::green, "ダイス・スロット");
    for (int row = 0; row < std::ssize(pay_table); ++row)
        put_text_at(37, 6 + row, pay_table[row].colour, pay_table[row].text);
    put_text_at_default(2, 7, "/--------------------------\\");
    put_text_at_default(2, 17, "\\--------------------------/");

    std::array<int, 3> reels{};
    for (int i = 0; i < 3; ++i) {
        reels[i] = spin_reel();
        draw_slot_symbol(reels[i], reel_columns[i]);
    }
    // Three of a kind comes first, because three lemons also fit the pair below and would pay 2
    // instead of 5. The pair counts on the first two reels only.
    if (reels[0] == reels[1] && reels[1] == reels[2]) return {slot_symbols[reels[0] - 1].triple_odds};
    if (reels[0] == lemon && reels[1] == lemon) return {lemon_pair_odds};
    return {0};
}
