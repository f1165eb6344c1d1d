#pragma once

#include <string_view>

#include "model/realm.h"
#include "model/tval.h"

struct creature_record;
struct object_record;

void browse_command();
void study_command();
void cast_command();

/// What a class with this kind of book calls its spells.
std::string_view spell_noun_for_class(Tval book_kind);

/// The kind of book that the creature's class casts from, and what it calls its spells.
Tval class_book_kind(const creature_record& creature);
std::string_view class_spell_noun(const creature_record& creature);

/// The study prompt's test: a book of one of the player's realms, or of a realm that the class may take up.
bool book_fits_player(creature_record& creature, const object_record& object);

/// True when no book at hand, in the pack or seen underfoot, is of use to the player's class.
bool lacks_usable_book();

/// Offers the force powers to a ForceTrainer without a book: browsed or used.
void ask_force_training_browse(bool browse);

/// Gives up the second realm, with its spells and proficiency, for another.
void change_second_realm(Realm new_realm);
