#pragma once

#include "model/object.h"

/// Whether the player knows what objects of this kind are.
bool is_kind_aware(const object_record& object);

/// Whether its bonuses and ego are known: it is identified, or of an aware kind that has nothing to hide.
bool is_object_known(const object_record& object);

/// The player learns the object's kind; the first time, that may go into the play record.
void make_kind_aware(const object_record& object);

/// Notes that the player has used an object of this kind.
void mark_kind_tried(const object_record& object);

/// Sets the identified mark in place of any feeling or "empty" mark. It does not make the kind aware.
void mark_identified(object_record& object);

/// Whether every object of this row of `k_info` is known as soon as the kind is.
bool kind_has_easy_knowledge(int kind);
