/*
 * Checks that bolt_glyph takes a base symbol from the direction of a step and adds an offset for
 * the effect's colour.
 */
#include <gtest/gtest.h>

#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "data/front_end_names.h"
#include "data/pref_file.h"
#include "effect/projection/drawing.h"
#include "effect/projection/effect_names.h"
#include "model/effect_type.h"

TEST(ProjectionDrawing, PicksThePictureByStepAndColour) {
    init_string_pool();
    // Each symbol equals its own index, so the expected sums below read as table positions: 48 + 4
    // for fire coloured "r" and a step of zero.
    for (int entry = 0; entry < 128; ++entry) misc_symbol_chars[entry] = static_cast<char>(entry);
    effect_colour_strings[*find_effect_type("GF_FIRE")] = add_shared_string("r");
    const auto entry = [](Pos step, effect_type effect) { return bolt_glyph({5, 5}, Pos{5, 5} + step, effect).symbol; };

    EXPECT_EQ(entry({0, 0}, GF_FIRE), 48 + 4);
    EXPECT_EQ(entry({-1, 0}, GF_FIRE), 64 + 4);
    EXPECT_EQ(entry({0, 1}, GF_FIRE), 80 + 4);
    EXPECT_EQ(entry({-1, 1}, GF_FIRE), 96 + 4);
    EXPECT_EQ(entry({1, 1}, GF_COLD), 112 + 1);

    const ScopedValue large_tiles(graf_name, "new");
    EXPECT_EQ(entry({0, 0}, GF_FIRE), 48);
    EXPECT_FALSE(find_effect_type("GF_NONE"));
}
