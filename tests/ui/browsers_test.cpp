/*
 * Drives the knowledge browsers for monsters and terrain with typed keys and checks what they
 * change in the shared tables. Keys and screen checks are queued first, and the browser then uses
 * them up in that order until an escape or Enter closes it. In visual mode it starts on the given
 * entry and edits its look, while in viewing mode the keys first walk to the entry. The clipboards
 * are globals that outlive a browser, which lets one call copy or paste what another left.
 */
#include <string>

#include "model/artifact.h"
#include "model/options.h"
#include "model/species.h"
#include "model/terrain.h"
#include "support/game_test.h"
#include "ui/knowledge/browser_screen.h"
#include "ui/knowledge/browsers.h"

namespace {

class Browsers : public GameTest {
protected:
    Browsers() {
        look_clipboard = {};
        lighting_clipboard.reset();
        // With no sightings left over, the species that a test marks as seen is the one that the
        // keys lead to.
        for (Species& species : species_info) species.lore.sightings = 0;
    }

    /// The only species that the player has seen, in a group of its own symbol.
    int seen_species() {
        const int number = find_species([](const Species& s) { return s.symbol == 'r'; });
        species_info[number].lore.sightings = 1;
        return number;
    }
};

TEST_F(Browsers, AnEditIsKeptWithEnterAndUndoneWithEscape) {
    const int species = seen_species();
    const char symbol = species_info[species].current_symbol;
    bool changed = false;
    // Each 6 moves the symbol one step up, so two of them give symbol + 2, and Enter keeps it.
    type("66\r");
    known_species_browser(changed, BrowseMode::visual, species);
    EXPECT_TRUE(changed);
    EXPECT_EQ(species_info[species].current_symbol, symbol + 2);

    changed = false;
    // The 4 steps back to symbol + 1, but the escape restores the look from before this edit,
    // which is symbol + 2 and not the first symbol.
    type("4\033");
    known_species_browser(changed, BrowseMode::visual, species);
    EXPECT_FALSE(changed);
    EXPECT_EQ(species_info[species].current_symbol, symbol + 2);
}

TEST_F(Browsers, PasteGivesTheCopiedLookAndAnEmptyClipboardNothing) {
    const int species = seen_species();
    const Colour colour = species_info[species].current_colour;
    bool changed = false;
    // Down to the group of the species, into its entries, then paste with nothing copied.
    type("26p\033");
    known_species_browser(changed, BrowseMode::viewing, browse_all);
    EXPECT_EQ(species_info[species].current_colour, colour);

    // The same keys as before now find a colour to paste, so the difference between the two runs
    // comes from the clipboard alone.
    look_clipboard = {static_cast<std::uint8_t>(Colour::violet), 0};
    type("26p\033");
    known_species_browser(changed, BrowseMode::viewing, browse_all);
    EXPECT_EQ(species_info[species].current_colour, Colour::violet);
    EXPECT_TRUE(changed);
}

TEST_F(Browsers, LookingAtASampleLeavesItsArtifactsInTheGame) {
    const int species = seen_species();
    // The search starts at 1 and stops at the first artifact with a name; reaching count() means
    // that there is none.
    int artifact = 1;
    while (artifact < a_info.count() && a_info[artifact].name.empty()) ++artifact;
    ASSERT_LT(artifact, a_info.count());
    a_info[artifact].made = false;
    Species& row = species_info[species];
    row.drop_a[0] = static_cast<std::int16_t>(artifact);
    // The artifact is given a drop chance of 100, so a sample made for the recall has every reason
    // to include it. Its made flag must still be false afterwards, or the artifact could be lost
    // to the real game.
    row.drop_chance[0] = 100;
    row.drop_chance[1] = 0;
    bool changed = false;
    type("26r");
    // This check is queued between the keys, so it looks at the screen after r has opened the
    // recall and before the escapes close it.
    expect_on_screen_then(row.name);
    type("\033\033");
    known_species_browser(changed, BrowseMode::viewing, browse_all);
    EXPECT_FALSE(a_info[artifact].made);
}

TEST_F(Browsers, AKilledUniqueIsShownDead) {
    cheat_know = true;
    int unique = 1;
    while (unique < species_info.count() && !(species_info[unique].is_unique() && !species_info[unique].name.empty()))
        ++unique;
    ASSERT_LT(unique, species_info.count());
    // The other uniques get a huge exp and the chosen one 0, which brings it to row 6, where the
    // check expects it. Its max_alive of 0 is what makes it dead.
    for (Species& species : species_info) {
        if (species.is_unique()) species.exp = 1000000;
    }
    species_info[unique].exp = 0;
    species_info[unique].max_alive = 0;
    bool changed = false;
    const std::string name = species_info[unique].name;
    // The action runs later, while the browser waits for a key, so the list is still on the
    // screen.
    screen.add_action([this, name] {
        EXPECT_NE(row(6).find(name), std::string::npos);
        EXPECT_NE(row(6).find("死亡"), std::string::npos);
    });
    type("\033");
    known_species_browser(changed, BrowseMode::viewing, browse_all);
    cheat_know = false;
}

TEST_F(Browsers, EscapeBringsBackAllThreeLightsOfATerrain) {
    const int floor = feature("FLOOR");
    Feature& terrain = f_info[floor];
    const FeatureSymbols symbols = terrain.current_symbol;
    bool changed = false;
    // Edit the lit look, derive the others from the normal one, then give up.
    type("a6d\033");
    feature_symbols_browser(changed, BrowseMode::visual, floor, 0);
    EXPECT_EQ(terrain.current_symbol, symbols);
    EXPECT_FALSE(changed);
}

TEST_F(Browsers, InsideAnEditOnlyTheEditedLightIsCopiedAndPasted) {
    const int floor = feature("FLOOR");
    Feature& terrain = f_info[floor];
    const FeatureSymbols symbols = terrain.current_symbol;
    const EditedLook other_lights = {static_cast<std::uint8_t>(Colour::red), '*'};
    // The two clipboards hold different symbols on purpose. Pasting during an edit must give the
    // '~' of the single look; a '*' would show that the clipboard of three lights had been used.
    lighting_clipboard = {other_lights, other_lights, other_lights};
    look_clipboard = {0, '~'};
    bool changed = false;
    type("p\r");
    feature_symbols_browser(changed, BrowseMode::visual, floor, 0);
    EXPECT_EQ(terrain.current_symbol[lighting::normal], '~');
    EXPECT_EQ(terrain.current_symbol[lighting::lit], symbols[lighting::lit]);
    EXPECT_EQ(terrain.current_symbol[lighting::dark], symbols[lighting::dark]);

    // A copy of the one look empties the clipboard of all three.
    type("c\r");
    feature_symbols_browser(changed, BrowseMode::visual, floor, 0);
    EXPECT_FALSE(lighting_clipboard.has_value());
    EXPECT_EQ(look_clipboard.symbol, '~');
}

} // namespace
