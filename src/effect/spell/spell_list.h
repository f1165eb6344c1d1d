#pragma once

#include <optional>
#include <span>

#include "model/realm.h"

struct creature_record;

/// Prints a menu of spells from a screen row and column; `selected` is the line under the menu's cursor, from 0.
void print_spell(creature_record& creature, Realm realm, std::span<const int> spells, std::optional<int> selected,
                 int row, int column);

void draw_spell_list_window();
void show_kind_in_window(creature_record& creature, int kind);
