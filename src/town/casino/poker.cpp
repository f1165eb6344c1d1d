/*
 * Plays one round of draw poker: five cards are dealt, the player marks some, those are replaced
 * once, and the final hand sets the odds. Cards 0 to 51 give the suit by card / 13 and the value
 * by card % 13, with the ace at 0; 52 is the joker. play_poker holds the deck, hand and marks, and
 * feeds keys as moves to Cursor.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "town/casino/games.h"

namespace {

constexpr int card_width = 16;
constexpr int face_rows = 7;
// The button takes the index after the last card, so one number covers all places of the cursor.
constexpr int decide_button = hand_size;

struct Suit {
    std::string_view symbol;
    Colour colour;
};

constexpr Suit suits[] = {
    {"★", Colour::yellow}, {"●", Colour::light_red}, {"¶", Colour::light_blue}, {"†", Colour::light_green}};

constexpr std::array<std::string_view, 13> value_labels = {"Ａ", "２", "３", "４", "５", "６", "７",
                                                           "８", "９", "10", "Ｊ", "Ｑ", "Ｋ"};

/// Where the pips of each value stand: '*' marks one, in rows 1 to 5 of the face, on a grid of three columns.
constexpr std::array<std::array<std::string_view, 5>, 10> pip_layouts = {{
    {"   ", "   ", " * ", "   ", "   "},
    {" * ", "   ", "   ", "   ", " * "},
    {" * ", "   ", " * ", "   ", " * "},
    {"* *", "   ", "   ", "   ", "* *"},
    {"* *", "   ", " * ", "   ", "* *"},
    {"* *", "   ", "* *", "   ", "* *"},
    {"* *", " * ", "* *", "   ", "* *"},
    {"* *", " * ", "* *", " * ", "* *"},
    {"* *", "* *", " * ", "* *", "* *"},
    {"* *", "* *", "* *", "* *", "* *"},
}};

constexpr std::array<std::string_view, face_rows> joker_face = {
    "            ", "     Ｊ     ", "     Ｏ     ", "     Ｋ     ", "     Ｅ     ", "     Ｒ     ", "            "};

/// Twelve columns: a blank, then three places of two columns with two blanks between them, and a blank.
std::string pip_row(std::string_view layout, std::string_view symbol) {
    std::string row = " ";
    for (int place = 0; place < 3; ++place) {
        // The blank is as wide as a suit symbol, two columns, which keeps the row at twelve.
        row += layout[place] == '*' ? std::string(symbol) : std::string("  ");
        row += place < 2 ? "  " : " ";
    }
    return row;
}

// Card 37 has suit 2 and value 11, a queen. The joker must not come here: 52 / 13 is 4, one past
// the last suit.
std::array<std::string, face_rows> natural_face(int card) {
    const int value = card % 13;
    const std::string_view symbol = suits[card / 13].symbol;
    std::array<std::string, face_rows> face;
    face[0] = std::string(value_labels[value]) + std::string(10, ' ');
    face[face_rows - 1] = std::string(10, ' ') + std::string(value_labels[value]);
    for (int row = 1; row < face_rows - 1; ++row) {
        if (value < 10) {
            face[row] = pip_row(pip_layouts[value][row - 1], symbol);
        } else {
            const bool middle = row == 3;
            face[row] = middle ? "    " + std::string(value_labels[value]) + std::string(symbol) + "    "
                               : std::string(12, ' ');
        }
    }
    return face;
}

// Five cards of 16 columns fill 80. The frame takes two columns on each side and leaves 12 for the
// face.
void draw_card(int position, int card) {
    const int left = card_width * position;
    put_text_at_default(left, 5, "┏━━━━━━┓");
    put_text_at_default(left, 13, "┗━━━━━━┛");
    const bool joker = card == joker_card;
    const Colour colour = joker ? Colour::violet : suits[card / 13].colour;
    const std::array<std::string, face_rows> face = joker ? std::array<std::string, face_rows>{} : natural_face(card);
    for (int row = 0; row < face_rows; ++row) {
        put_text_at_default(left, 6 + row, "┃");
        put_text_at(left + 2, 6 + row, colour, joker ? std::string(joker_face[row]) : face[row]);
        put_text_at_default(left + 14, 6 + row, "┃");
    }
}

void draw_poker_hand(const PokerHand& hand) {
    for (int i = 0; i < hand_size; ++i) draw_card(i, hand[i]);
}

void draw_poker_marks(int cursor, const std::array<bool, hand_size>& change) {
    for (int i = 0; i < hand_size; ++i) {
        // White stands for a card to be replaced, light blue for one to be kept. Under the cursor
        // only the word tells them apart.
        const Colour unselected = change[i] ? Colour::white : Colour::light_blue;
        put_text_at(5 + card_width * i, 14, cursor == i ? Colour::yellow : unselected, change[i] ? "かえる" : "のこす");
    }
    put_text_at(38, 16, cursor == decide_button ? Colour::yellow : Colour::white, "決定");
}

enum class Move { none, left, right, down, up, select };

Move move_for_key(int key) {
    struct KeyMove {
        std::string_view keys;
        Move move;
    };
    // The control characters are separate literals because a hex escape swallows the hex digits
    // after it: 02 followed directly by 4 would become the single character 0x24.
    static const KeyMove moves[] = {
        {{"\x02"
          "4hH"},
         Move::left},
        {{"\x06"
          "6lL"},
         Move::right},
        {{"\x0e"
          "2jJ"},
         Move::down},
        {{"\x10"
          "8kK"},
         Move::up},
        {{"\r\n "}, Move::select},
    };
    for (const KeyMove& entry : moves) {
        // The cast keeps only the low byte, so codes above 0xff must be dropped before the call,
        // as play_poker does. Otherwise 0x134 would pass for the digit 4.
        if (entry.keys.find(static_cast<char>(key)) != std::string_view::npos) return entry.move;
    }
    return Move::none;
}

/// The cursor moves over the five cards and the button below them.
struct Cursor {
    int at = decide_button;
    int remembered_card = 2;

    void apply(Move move) {
        switch (move) {
        // Adding hand_size - 1 steps left without going negative: from card 0, 4 % 5 gives 4. From
        // the button, left enters at the last card and right at the first.
        case Move::left: at = at == decide_button ? hand_size - 1 : (at + hand_size - 1) % hand_size; break;
        case Move::right: at = at == decide_button ? 0 : (at + 1) % hand_size; break;
        case Move::down:
            if (at != decide_button) remembered_card = at, at = decide_button;
            break;
        case Move::up:
            if (at == decide_button) at = remembered_card;
            break;
        default: break;
        }
    }
};

} // namespace

GameResult play_poker() {
    std::array<int, deck_size> deck{};
    shuffle_deck(deck);
    PokerHand hand{};
    std::copy_n(deck.begin(), hand_size, hand.begin());
    int next_card = hand_size;

    std::array<bool, hand_size> change{};
    clear_line_and_put_text(0, 0, "残すカードを決めて下さい(方向で移動, スペースで選択)。");
    draw_poker_hand(hand);
    // Called for the name it shows; the payout of the first hand is not used.
    poker_hand_rank(hand);
    Cursor cursor;
    draw_poker_marks(cursor.at, change);
    while (true) {
        const int key = read_key();
        if (key > 0xff) continue;
        const Move move = move_for_key(key);
        if (move == Move::none) continue;
        // Selecting the button is the only way out of this loop; there is no key to cancel the
        // round.
        if (move == Move::select && cursor.at == decide_button) break;
        if (move == Move::select) {
            change[cursor.at] = !change[cursor.at];
        } else {
            cursor.apply(move);
        }
        draw_poker_marks(cursor.at, change);
    }

    erase_row(0);
    for (int i = 0; i < hand_size; ++i) {
        // Replacements follow the five dealt cards in deck order: marking positions 1 and 3 puts
        // deck[5] and deck[6] there. Index 9 is the highest reached, so the deck cannot run out.
        if (change[i]) hand[i] = deck[next_card++];
    }
    draw_poker_hand(hand);
    return {poker_hand_rank(hand)};
}
