#pragma once

#include <cstdint>

#include "model/tval.h"

struct object_record;

/// The workbench screen: the object's numbers, its four flag words and the rarity of its kind by depth.
void print_object_statistics(const object_record& object);

/// How often the kind comes up at each depth, in bars of stars down the left edge.
void print_rarity_graph(Tval tval, int sval);

/// One cell per bit of the word from `column` on: '*' for a set bit, '-' for a clear one.
void print_flag_marks(int column, std::uint32_t word, int row);
