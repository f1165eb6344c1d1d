#pragma once

#include <array>

/// How one game ended: the multiple of the stake paid back, 0 for a loss.
struct GameResult {
    int odds = 0;
    bool won() const { return odds > 0; }
};

GameResult play_in_between();
GameResult play_craps();
GameResult play_roulette();
GameResult play_dice_slots();
GameResult play_poker();

inline constexpr int deck_size = 53;
inline constexpr int joker_card = 52;
inline constexpr int hand_size = 5;
using PokerHand = std::array<int, hand_size>;

/// The payout of a hand; shows its name.
int poker_hand_rank(const PokerHand& hand);
void shuffle_deck(std::array<int, deck_size>& deck);

bool hand_has_joker(const PokerHand& hand);
bool hand_is_flush(const PokerHand& hand);
/// 0 none, 1 a straight, 2 a straight flush, 3 a royal straight flush.
int hand_straight_kind(const PokerHand& hand);
/// Pairs of natural cards, with the joker's help: 1 one pair up to 7 five of a kind.
int hand_pair_score(const PokerHand& hand);
