/*
 * Ranks a five-card poker hand that may hold a joker, and shuffles the deck it comes from. A
 * natural card is an index: dividing by 13 gives the suit, and the remainder gives the value, from
 * 0 for the ace to 12 for the king. The ranking asks for straights first, then a flush, then equal
 * values, and the first match supplies the name drawn and the payout returned.
 */
#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/random.h"
#include "core/screen_text.h"
#include "term/screen.h"
#include "town/casino/games.h"

namespace {

constexpr int suit_size = 13;
constexpr int ace = 0;
constexpr int ten = 9;
constexpr int jack = 10;
constexpr int queen = 11;
constexpr int king = 12;

bool is_natural(int card) {
    return card != joker_card;
}

int value_of(int card) {
    return card % suit_size;
}

bool hand_has_value(const PokerHand& hand, int value) {
    return std::ranges::any_of(hand, [&](int card) { return is_natural(card) && value_of(card) == value; });
}

// Yields 13, one past the king, when no natural card is present.
int lowest_natural_value(const PokerHand& hand) {
    int lowest = suit_size;
    for (const int card : hand) {
        if (is_natural(card)) lowest = std::min(lowest, value_of(card));
    }
    return lowest;
}

/// How many of these values the hand lacks.
int missing_values(const PokerHand& hand, int first, int last) {
    int missing = 0;
    for (int value = first; value <= last; ++value) missing += hand_has_value(hand, value) ? 0 : 1;
    return missing;
}

// Tests values alone, so the caller must have established the flush. With an ace, a joker may fill
// one gap from ten to king; without one, the joker must itself be the ace.
bool is_royal(const PokerHand& hand, int lowest) {
    const bool joker = hand_has_joker(hand);
    if (lowest == ace) return missing_values(hand, ten, king) <= (joker ? 1 : 0);
    return lowest == ten && joker && missing_values(hand, jack, king) == 0;
}

struct NamedHand {
    int score;
    std::string_view name;
    int payout;
};

constexpr NamedHand pair_hands[] = {
    {1, "ワンペア", 0}, {2, "ツーペア", 1}, {3, "スリーカード", 1}, {4, "フルハウス", 12}, {6, "フォーカード", 16},
};

constexpr int five_of_a_kind = 7;

NamedHand rank_hand(const PokerHand& hand) {
    switch (hand_straight_kind(hand)) {
    case 3: return {0, "ロイヤルストレートフラッシュ", 200};
    case 2: return {0, "ストレートフラッシュ", 80};
    case 1: return {0, "ストレート", 4};
    default: break;
    }
    // A flush holding a joker also has a pair score of at least 1, so it must be caught before the
    // pair table.
    if (hand_is_flush(hand)) return {0, "フラッシュ", 8};
    const int score = hand_pair_score(hand);
    if (score == five_of_a_kind) {
        return lowest_natural_value(hand) == ace ? NamedHand{0, "ファイブエース", 3000}
                                                 : NamedHand{0, "ファイブカード", 400};
    }
    for (const NamedHand& named : pair_hands) {
        if (named.score == score) return named;
    }
    return {0, "", 0};
}

} // namespace

bool hand_has_joker(const PokerHand& hand) {
    return std::ranges::find(hand, joker_card) != hand.end();
}

bool hand_is_flush(const PokerHand& hand) {
    int suit = -1;
    for (const int card : hand) {
        if (!is_natural(card)) continue;
        if (suit >= 0 && card / suit_size != suit) return false;
        suit = card / suit_size;
    }
    return true;
}

int hand_straight_kind(const PokerHand& hand) {
    const int lowest = lowest_natural_value(hand);
    const bool flush = hand_is_flush(hand);
    if (flush && is_royal(hand, lowest)) return 3;
    // The run may lack one value if a joker can fill it: 4, 5, 7, 8 and a joker lack only 6.
    if (missing_values(hand, lowest, lowest + 4) > (hand_has_joker(hand) ? 1 : 0)) return 0;
    return flush ? 2 : 1;
}

// Counts pairs of equal cards: a full house gives 3 + 1 = 4, four of a kind gives 6. The joker
// then joins the largest group, so three of a kind, 3, becomes 6, and four of a kind becomes 7.
int hand_pair_score(const PokerHand& hand) {
    int pairs = 0;
    for (int i = 0; i < hand_size; ++i) {
        for (int j = i + 1; j < hand_size; ++j) {
            if (is_natural(hand[i]) && is_natural(hand[j]) && value_of(hand[i]) == value_of(hand[j])) ++pairs;
        }
    }
    if (!hand_has_joker(hand)) return pairs;
    constexpr std::pair<int, int> with_joker[] = {{0, 1}, {1, 3}, {2, 4}, {3, 6}, {6, 7}};
    for (const auto& [without, with] : with_joker) {
        if (pairs == without) return with;
    }
    return pairs;
}

int poker_hand_rank(const PokerHand& hand) {
    const NamedHand named = rank_hand(hand);
    term_erase_cells(3, 4, 28);
    put_text_at(3, 4, Colour::yellow, std::string(named.name));
    return named.payout;
}

void shuffle_deck(std::array<int, deck_size>& deck) {
    std::iota(deck.begin(), deck.end(), 0);
    // Each place swaps with itself or a later one, so settled cards stay put.
    for (int i = 0; i < deck_size; ++i) std::swap(deck[i], deck[i + random_below(deck_size - i)]);
}
