/*
 * Keeps what the player has learnt about species and shows it on screen. Changes to the tracked
 * species or its lore only set a bit in `window_word`, which asks for a redraw without drawing
 * anything. The display functions write straight to the terminal.
 */
#include "monster/recall.h"

#include <utility>

#include "core/format.h"
#include "core/screen_text.h"
#include "creature/character_sheet.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/species.h"
#include "term/screen.h"

namespace {

/// Gives 1 when this is news.
int learn(std::uint8_t& counter, std::uint8_t value) {
    // The old value is compared after the new one is stored, so learning the same thing twice
    // gives 0 the second time.
    return std::exchange(counter, value) != value;
}

} // namespace

void track_species(int species) {
    tracked_species = species;
    window_word |= Window::monster_recall;
}

void refresh_recall_of(int species) {
    if (species == tracked_species) window_word |= Window::monster_recall;
}

bool monster_teaches_lore(const creature_record& monster) {
    // A disguised monster or a hallucinating player would credit the lore to the wrong species.
    return monster.is_visible && monster.shown_species == monster.species && player_creature.timed_hallucinating == 0;
}

int learn_species_lore_by_probe(int species) {
    Species& row = species_info[species];
    SpeciesLore& lore = row.lore;

    int facts = learn(lore.wake, SpeciesLore::fully_known) + learn(lore.ignore, SpeciesLore::fully_known);
    for (int blow = 0; blow < max_blows; ++blow) {
        // Only a slot with neither method nor effect is empty; one with either still counts as a
        // fact.
        if (row.blows[blow].method == BlowMethod::none && row.blows[blow].effect == BlowEffect::none) continue;
        facts += learn(lore.blows[blow], SpeciesLore::fully_known);
    }
    if (!row.has(Trait::keeps_drop_lore_1)) facts += learn(lore.drops[0], 0);
    if (!row.has(Trait::keeps_drop_lore_2)) facts += learn(lore.drops[1], 0);
    facts += learn(lore.power_uses, SpeciesLore::fully_known);
    // Being probed is a fact of its own, counted the first time only.
    facts += !std::exchange(lore.probed, true);

    refresh_recall_of(species);
    return facts;
}

void show_recall_header(int species) {
    const Species& row = species_info[species];
    erase_row(0);
    term_add_string(Colour::white, row.name + " ('");
    term_add_char_wide(row.colour, row.symbol);
    term_add_string(Colour::white, "')/('");
    term_add_char_wide(row.current_colour, row.current_symbol);
    term_add_string(Colour::white, "'):");
    if (!wizard_mode) return;

    term_add_string(Colour::white, " (");
    term_add_string(Colour::light_blue, format_text("%d", species));
    term_add_string(Colour::white, ")");
}

void show_species_recall_window(int species) {
    erase_rows_from(0);
    // Leaves the top row free, which `show_recall_header` erases and fills at the end.
    term_move_cursor(0, 1);
    const std::string& text = species_info[species].text;
    if (!text.empty()) print_wrapped_text(Colour::white, text + '\n');
    print_wrapped_text(Colour::white, "\n");
    show_recall_header(species);
}

void recall_screen_loop(creature_record& creature) {
    view_character_sheet(creature);
}
