#pragma once

#include <string>
#include <string_view>

struct creature_record;

/// The text centred in the 31 columns of the stone. A text wider than the stone is left as it is.
std::string center_in_tombstone(std::string_view text);

void show_tombstone(const creature_record& creature);

/// Lets the player save a dump, then shows the sheet, the equipment and the pack. ESC ends it at any point.
void show_death_info(creature_record& creature);

/// The winner's crown. It turns the end of the game into a retirement, with the winner's level and riches.
void show_winner_crown(creature_record& creature);
