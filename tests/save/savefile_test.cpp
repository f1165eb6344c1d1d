#include "save/savefile.h"

#include "core/path.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "world/floor/saved_floors.h"

namespace {

class Savefile : public GameTest {
protected:
    Savefile() {
        savefile_path = folder.path_of("save");
        init_saved_floor_files(true);
    }
    TemporaryFolder folder;
};

TEST_F(Savefile, SmokeRoundTrip) {
    turn_counter = 1234;
    player.name = "テスト";
    ASSERT_TRUE(save_game_file());
    EXPECT_TRUE(file_exists(savefile_path));
    player.name.clear();
    turn_counter = 0;
    EXPECT_EQ(load_savefile(), 0);
    EXPECT_EQ(player.name, "テスト");
    EXPECT_EQ(turn_counter, 1234);
}

} // namespace
