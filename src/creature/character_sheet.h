#pragma once

struct creature_record;

enum class SheetPage {
    main = 0,
    profile = 1,
    equipment = 2,
    pack = 3,
    resistances = 4, ///< With the stats panel.
    abilities = 5,
    senses = 6, ///< Telepathy, sustains and item powers.
    slays = 7,
    mutations = 8, ///< Only with the option `display_mutations`.
};

/// Clears the current terminal and draws one page. Numbers beyond the last page wrap around.
void display_character_sheet(SheetPage page, creature_record& creature);

/// Lets the player leaf through the pages.
void view_character_sheet(creature_record& creature);
