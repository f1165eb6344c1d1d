/*
 * Catches a monster in a ball and later sets it free as a pet. The ball's pval is its state: 0
 * means empty, otherwise it is the species held, while xtra3, xtra4 and xtra5 keep the speed and
 * the current and maximum hit points. Catching goes through the global capture_record, which the
 * GF_CAPTURE projection fills and catch_monster copies into the ball.
 */
#include "magic/device/capture_ball.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/message.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "effect/aim.h"
#include "effect/projection/capture.h"
#include "game/target/direction_prompt.h"
#include "magic/device/item_use.h"
#include "model/creature.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/species_rules.h"

namespace {

/// The signed 16-bit fields of the ball hold at most this much.
int clamped_to_field(int value) {
    // Without the limit the later narrowing cast would wrap; 40000 is stored as 32767 rather than
    // as a negative number.
    return std::min<int>(value, std::numeric_limits<std::int16_t>::max());
}

/// A named monster's name is kept in the ball's inscription, after a "#".
void keep_nickname(object_record& ball, int name_index) {
    // Text from an earlier "#" onward is replaced: "abc#old" with the name "Pochi" becomes
    // "abc#Pochi".
    const std::string_view inscription = get_shared_string(ball.inscription);
    const auto mark = find_char_sjis(inscription, '#');
    std::string text(inscription.substr(0, mark.value_or(inscription.size())));
    text += '#';
    text += get_shared_string(name_index);
    ball.inscription = static_cast<std::int16_t>(add_shared_string(text));
}

void catch_monster(object_record& ball) {
    creature_record& player = player_creature;
    const auto direction = ask_device_direction(player, true);
    if (!direction) return;
    // Cleared first, so that a species left from an earlier catch is not taken for a success of
    // this throw.
    capture_record.species = 0;
    launch_ball(player, *direction, GF_CAPTURE, 0, 0);
    if (capture_record.species == 0) return;

    ball.pval = static_cast<std::int16_t>(capture_record.species);
    ball.xtra3 = static_cast<std::uint8_t>(capture_record.speed);
    ball.xtra4 = static_cast<std::int16_t>(clamped_to_field(capture_record.hp));
    ball.xtra5 = static_cast<std::int16_t>(clamped_to_field(capture_record.base_max_hp));
    if (capture_record.pet_name_index != 0) keep_nickname(ball, capture_record.pet_name_index);
}

/// The name after a "#" of the inscription goes back to the monster.
void return_nickname(object_record& ball, creature_record& monster) {
    // "abc#Pochi" gives the name "Pochi" and leaves "abc" on the ball; a "#" with nothing after it
    // changes nothing.
    const std::string_view inscription = get_shared_string(ball.inscription);
    const auto mark = find_char_sjis(inscription, '#');
    if (!mark || *mark + 1 >= inscription.size()) return;
    monster.pet_name_index = static_cast<std::int16_t>(add_shared_string(inscription.substr(*mark + 1)));
    ball.inscription = static_cast<std::int16_t>(add_shared_string(inscription.substr(0, *mark)));
}

void release_monster(object_record& ball) {
    creature_record& player = player_creature;
    const auto direction = ask_plain_direction(player);
    if (!direction) return;
    const Pos pos = step_from(player.pos(), *direction);
    if (!species_can_enter_cell(pos, ball.pval) ||
        !place_monster_with_escorts(&player, pos, ball.pval, Placement::pet | Placement::no_disguise_roll)) {
        // The ball's fields are still untouched here, so the monster stays inside and another
        // release can be tried.
        show_message("おっと、解放に失敗した。");
        return;
    }
    creature_record& monster = monster_list[last_placed_monster];
    // A stored 0 keeps the value that placement gave the new monster. max_hp is copied after these
    // lines because base_max_hp may just have been replaced.
    if (ball.xtra3 != 0) monster.speed = ball.xtra3;
    if (ball.xtra5 != 0) monster.base_max_hp = ball.xtra5;
    if (ball.xtra4 != 0) monster.hp = ball.xtra4;
    monster.max_hp = monster.base_max_hp;
    return_nickname(ball, monster);
    ball.pval = 0;
    ball.xtra3 = 0;
    ball.xtra4 = 0;
    ball.xtra5 = 0;
}

} // namespace

void use_capture_ball(object_record& ball) {
    if (ball.pval == 0) {
        catch_monster(ball);
    } else {
        release_monster(ball);
    }
}
