#pragma once

#include <string_view>

#include "model/realm.h"

struct creature_record;

// What `choose_spell_from_book` leaves in its spell when it gives false.
inline constexpr int spell_choice_cancelled = -1;
inline constexpr int spell_choice_none = -2; ///< Nothing in the book can be chosen.

/// Lets the player choose one of the eight spells of a book of the realm. `verb` is the plain form, such as "唱える".
/// When `for_casting`, only spells that the player can cast are offered.
bool choose_spell_from_book(int& spell, int book_sval, std::string_view verb, bool for_casting, Realm realm);

/// Whether the player may use the spells of this book of the realm at all.
bool player_may_use_realm_book(const creature_record& player, Realm realm, int book_sval);
