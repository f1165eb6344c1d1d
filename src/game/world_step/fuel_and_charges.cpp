/*
 * Uses up the fuel of the worn light and counts down the recharge of worn items and rods. Burning
 * and recharging are separate entry points, and the notices for both are shared functions that
 * must be called after the value has changed. Fuel is kept in the light's xtra4, and an item has
 * recharged when its timeout reaches 0.
 */
#include <algorithm>

#include "core/message.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "game/world_step/upkeep.h"
#include "game/world_step/world_step.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/game_time.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "world/disturb.h"

namespace {

/// A long-lasting light burns only in every other world step.
bool burns_in_this_step(const object_record& light) {
    // The long-lasting light rests when the turn is a multiple of two world steps, which gives
    // every other step only if calls come on world step boundaries.
    return light.name2 != ego_id::light_long_lasting || turn_counter % (2 * turns_per_world_step) != 0;
}

bool fading_warning_is_due(const object_record& light) {
    const int interval = light.name2 == ego_id::light_long_lasting ? 5 : 10;
    // An ordinary light warns at 90, 80 and so on, a long-lasting one at 45, 40 and so on. The
    // last test stops a repeated warning in the step where the fuel stands still.
    return light.xtra4 < 10 * interval && light.xtra4 % interval == 0 && burns_in_this_step(light);
}

void note_recharge(Window list) {
    window_word |= list;
    overview_regen_countdown = overview_regen_turns;
}

void recharge_worn_item(object_record& object) {
    // An idle item leaves before the decrement, so the notice comes just once, in the step that
    // reaches 0.
    if (object.timeout <= 0 || --object.timeout > 0) return;
    notice_recharged(object);
    note_recharge(Window::equipment);
}

bool is_charging_rod(const object_record& object) {
    return object.tval == Tval::rod && object.timeout != 0;
}

/// A stack's timeout is the sum of its rods', and every rod that is still charging works some of it off.
void recharge_carried_rods(object_record& rods) {
    // A kind with no recharge time counts as 1, which keeps the divisions below from dividing by
    // zero.
    const int time_per_rod = std::max<int>(k_info[rods.kind].pval, 1);
    // Rounded up and capped by the stack: at 10 per rod, a timeout of 25 means 3 rods are
    // charging, so the stack drops to 22.
    const int charging = std::min<int>((rods.timeout + time_per_rod - 1) / time_per_rod, rods.number);
    rods.timeout = std::max(rods.timeout - charging, 0);
    if (rods.timeout == 0) notice_recharged(rods);
    // The list shows how many of the stack are charging, which changes only when a rod is ready again.
    if (rods.timeout == 0 || rods.timeout % time_per_rod != 0) note_recharge(Window::inventory);
}

} // namespace

void burn_light_fuel() {
    object_record& light = player_creature.inventory[slot::light];
    if (light.tval != Tval::light || has_artifact_name(light) || light.sval == sval::light::everlasting_lamp) return;
    // An empty light leaves here, so the message that it went out is not repeated every step.
    if (light.xtra4 <= 0) return;
    if (burns_in_this_step(light)) --light.xtra4;
    notice_light_fuel(light);
}

void notice_light_fuel(object_record& light) {
    creature_record& player = player_creature;
    // From 100 up the equipment list is refreshed only at full hundreds, below that on every call.
    if (light.xtra4 < 100 || light.xtra4 % 100 == 0) window_word |= Window::equipment;

    if (player.timed_blind != 0) {
        // It keeps a last spark, so that the player sees it go out.
        if (light.xtra4 == 0) light.xtra4 = 1;
    } else if (light.xtra4 == 0) {
        disturb_player(player, false);
        show_message("明かりが消えてしまった！");
        player.update_word |= Update::bonuses | Update::light_radius;
    } else if (fading_warning_is_due(light)) {
        if (disturb_minor) disturb_player(player, false);
        show_message("明かりが微かになってきている。");
    }
}

void recharge_timeouts() {
    auto& inventory = player_creature.inventory;
    for (int worn = slot::first_equipment; worn < slot::count; ++worn) recharge_worn_item(inventory[worn]);
    for (int carried = 0; carried < slot::pack_size; ++carried) {
        if (is_charging_rod(inventory[carried])) recharge_carried_rods(inventory[carried]);
    }
    for (object_record& object : LiveObjects{}) {
        // Rods in this list work off one point for each rod in the stack, charging or not, and
        // without a notice.
        if (is_charging_rod(object)) object.timeout = std::max(object.timeout - object.number, 0);
    }
}

void notice_recharged(const object_record& object) {
    // The player asks for the notice by inscribing the item with two exclamation marks.
    if (!contains_text(get_shared_string(object.inscription), "!!")) return;
    show_message_formatted("%sは再充填された。", short_object_name(object));
    disturb_player(player_creature, false);
}
