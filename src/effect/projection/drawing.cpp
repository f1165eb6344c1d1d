/*
 * Chooses the colour and symbol for a piece of a projection and prints it. The direction of the
 * step selects a block in the visual tables, and the colour of the effect selects the entry within
 * that block. The colour comes from a fixed list for the large tile set and otherwise from the
 * letters that the preferences assign to the effect.
 */
#include "effect/projection/drawing.h"

#include <array>

#include "core/random.h"
#include "core/string_pool.h"
#include "data/front_end_names.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "model/options.h"
#include "term/screen.h"
#include "world/map/drawing.h"

namespace {

// Where the pictures of each shape begin in the visual tables; the colour is added.
constexpr int resting_pictures = 48;
// The blocks lie 16 entries apart, so a colour index of 16 or more would run into the pictures of
// the next shape.
constexpr int vertical_pictures = 64;
constexpr int horizontal_pictures = 80;
constexpr int rising_pictures = 96;
constexpr int falling_pictures = 112;

int pictures_for_step(Pos step) {
    if (step == Pos{}) return resting_pictures;
    if (step.x == 0) return vertical_pictures;
    if (step.y == 0) return horizontal_pictures;
    if (step.y == -step.x) return rising_pictures;
    // A step that is neither straight nor an exact diagonal, such as two across and one down, has
    // no picture of its own and uses the resting one.
    return step.y == step.x ? falling_pictures : resting_pictures;
}

/// The large tile set has a picture of its own for each family of effects, which the colour selects.
Colour large_tile_colour(effect_type effect) {
    switch (effect) {
    case GF_FIRE:
    case GF_METEOR:
    case GF_HOLY_FIRE:
    case GF_HELL_FIRE: return Colour::dark;
    case GF_ELEC: return Colour::slate;
    case GF_POIS: return Colour::orange;
    case GF_ACID:
    case GF_WATER: return Colour::red;
    case GF_DISENCHANT:
    case GF_DISINTEGRATE: return Colour::green;
    case GF_PSY_SPEAR:
    case GF_LITE:
    case GF_LITE_WEAK:
    case GF_PHOTO: return Colour::blue;
    case GF_DARK:
    case GF_DARK_WEAK:
    case GF_NETHER:
    case GF_DEATH_RAY:
    case GF_HAND_DOOM: return Colour::umber;
    case GF_SHARDS: return Colour::light_dark;
    case GF_SOUND:
    case GF_FORCE:
    case GF_INERTIA:
    case GF_TIME:
    case GF_GRAVITY:
    case GF_PSI:
    case GF_PSI_DRAIN:
    case GF_TELEKINESIS:
    case GF_DOMINATION:
    case GF_DRAIN_MANA:
    case GF_MIND_BLAST:
    case GF_BRAIN_SMASH: return Colour::light_white;
    case GF_PLASMA: return Colour::yellow;
    case GF_NEXUS: return Colour::light_red;
    case GF_MANA:
    case GF_CAUSE_1:
    case GF_CAUSE_2:
    case GF_CAUSE_3:
    case GF_CAUSE_4:
    case GF_CAPTURE:
    case GF_SEEKER:
    case GF_SUPER_RAY: return Colour::light_blue;
    case GF_MISSILE:
    case GF_ARROW:
    case GF_ROCKET:
    case GF_ATTACK: return Colour::light_umber;
    // These three roll again on each call, so the pieces of a single projection can differ in
    // colour.
    case GF_CONFUSION: return random_hue_colour(4);
    case GF_CHAOS: return random_hue_colour(15);
    case GF_NUKE: return random_hue_colour(2);
    default: return Colour::white;
    }
}

} // namespace

Colour projection_colour(effect_type effect) {
    // This tile set ignores the preference letters altogether.
    if (graf_name == "new") return large_tile_colour(effect);
    const std::string_view letters = get_shared_string(effect_colour_strings[effect]);
    // An effect without letters is drawn white; the test also keeps the random choice from an
    // empty string.
    if (letters.empty()) return Colour::white;
    // Each position in the string is equally likely, so a letter that fills two of three places
    // comes up two times in three. A letter that names no colour gives white.
    return colour_letter_to_index(random_choice(letters)).value_or(Colour::white);
}

Colour random_hue_colour(int hues) {
    static constexpr std::array order = {
        Colour::red,         Colour::green,     Colour::blue,        Colour::yellow,      Colour::orange,
        Colour::violet,      Colour::light_red, Colour::light_green, Colour::light_blue,  Colour::umber,
        Colour::light_umber, Colour::slate,     Colour::white,       Colour::light_white, Colour::light_dark};
    const int hue = random_below(hues);
    // With 2 hues the result is red or green, and 15 use the whole list. A higher count can roll
    // past its end, which gives white.
    return hue < std::ssize(order) ? order[hue] : Colour::white;
}

Look bolt_glyph(Pos from, Pos to, effect_type effect) {
    // For example, a vertical step in a colour of index 3 reads entry 64 + 3 = 67 of both tables.
    const int entry = pictures_for_step(to - from) + index_of(projection_colour(effect));
    return {misc_symbol_colours[entry], misc_symbol_chars[entry]};
}

void draw_bolt_piece(Pos from, Pos to, effect_type effect) {
    const Look piece = bolt_glyph(from, to, effect);
    print_at_grid(player_creature, to, piece.colour, piece.symbol);
}

void wait_animation_step() {
    if (animation_delay_ms() > 0) term_delay(animation_delay_ms());
}
