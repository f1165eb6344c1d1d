/*
 * Checks on a DrawnFloor which activities a disturbance ends and which monster the health bar
 * follows.
 */
#include "world/disturb.h"

#include "drawn_floor.h"
#include "model/player_turn.h"
#include "model/target.h"

using Disturb = DrawnFloor;

TEST_F(Disturb, EndsRepeatingAndRunningButNotASearch) {
    repeat_count = running_state = travel_active = 5;
    player.action = Action::searching;
    disturb_player(player, false);
    EXPECT_EQ(repeat_count + running_state + travel_active, 0);
    EXPECT_EQ(player.action, Action::searching);
    EXPECT_TRUE(player.update_word.has_all(Update::light_radius | Update::flow));
}

TEST_F(Disturb, TheMountNeverTakesOverTheHealthBar) {
    track_monster_health(2);
    player.mount_index = 3;
    // Monster 3 is the mount, so the request is ignored and the bar stays with 2.
    track_monster_health(3);
    EXPECT_EQ(tracked_monster, 2);
}
