#include <gtest/gtest.h>

#include "data/terrain_tags.h"
#include "model/terrain.h"
#include "object/visual_mappings.h"
#include "support/game_test.h"
#include "term/screen.h"

namespace {

class TileLooks : public LibraryTest {
protected:
    void TearDown() override {
        graphics_mode_active = false;
        reset_visual_mappings();
        LibraryTest::TearDown();
    }
};

/// A town's building entrance is drawn as `+` in text, and a player reads its tile as the door it is.
TEST_F(TileLooks, ABuildingEntranceIsDrawnAsADoorInTheTileSets) {
    graphics_mode_active = true;
    reset_visual_mappings();
    const Feature& door = f_info[feature_of_tag("CLOSED_DOOR")];
    int entrances = 0;
    for (int number = 0; number < f_info.count(); ++number) {
        const Feature& feature = f_info[number];
        if (!feature.has(Terrain::bldg) || feature.symbol[lighting::normal] != '+') continue;
        ++entrances;
        EXPECT_EQ(feature.current_symbol[lighting::normal], door.current_symbol[lighting::normal]) << feature.tag;
    }
    EXPECT_GT(entrances, 0);
}

} // namespace
