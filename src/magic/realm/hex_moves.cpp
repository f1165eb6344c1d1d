/*
 * Runs the two delayed hexes, endurance and revenge, and the shadow's leap to a chosen grid. A
 * delayed hex is started by begin_endurance or declare_revenge, and keep_enduring or await_revenge
 * then spends one turn per call until the stored damage is paid back as hell fire. Both share one
 * kind, one turn counter and one damage total on the caster, so only one can run at a time. The
 * damage total is only read and cleared here.
 */
#include <algorithm>
#include <optional>

#include "core/command_state.h"
#include "core/message.h"
#include "core/random.h"
#include "effect/aim.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/hex_steps.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "monster/monster_list.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

/// The faster the chanter, the sooner a delayed hex comes due.
int delay_for_speed(const creature_record& caster) {
    // Normal speed or slower gives 3, 20 above normal gives 1, and 30 or more above gives 0.
    return std::clamp(3 - (caster.speed - normal_speed) / 10, 0, 3);
}

void report_returned_damage(int damage) {
    if (wizard_mode) show_message_formatted("%d点のダメージを返した。", damage);
}

void forget_delayed_hex(creature_record& caster) {
    caster.set_delayed_hex_kind(DelayedHex::none);
    caster.delayed_hex_turns() = 0;
    caster.revenge_damage() = 0;
}

/// Seven of the eight neighbours: the one to the south-west is not looked at.
bool monster_stands_by(Pos pos) {
    for (const int direction : {8, 2, 6, 4, 9, 7, 3}) {
        const Pos next = step_from(pos, direction);
        if (is_inner_grid(next) && monster_at(next) != nullptr) return true;
    }
    return false;
}

// The bounds test stands first, so that the terrain and cell lookups after it see only inner
// grids. At level 20 the reach is 22 grids.
bool shadow_may_land(const creature_record& caster, Pos pos) {
    return is_inner_grid(pos) && grid_has(pos, Terrain::place) && monster_at(pos) == nullptr && pos != caster.pos() &&
           !cell_at(pos).info.has(CellInfo::vault_grid) && grid_distance(caster.pos(), pos) <= caster.level + 2;
}

} // namespace

bool begin_endurance(creature_record& caster) {
    // Comes to 4 to 9 turns: 0 to 2 by chance, 0 to 3 for speed, and 4 fixed.
    const int turns = random_below(3) + delay_for_speed(caster) + 4;
    // The counter, not the kind, tells whether a hex is pending, so a declared revenge also bars
    // endurance.
    if (caster.delayed_hex_turns() > 0) {
        show_message("すでに我慢をしている。");
        return false;
    }
    caster.set_delayed_hex_kind(DelayedHex::endurance);
    caster.delayed_hex_turns() = static_cast<std::uint8_t>(turns);
    caster.revenge_damage() = 0;
    show_message("じっと耐えることにした。");
    return true;
}

// Call this only while turns remain, since the counter is cut before it is tested.
void keep_enduring(creature_record& caster) {
    constexpr int most_returned = 200;
    --caster.delayed_hex_turns();
    const int returned = std::min(2 * caster.revenge_damage(), most_returned);
    // The wait ends early once the doubled damage reaches the cap, that is, after 100 points
    // taken.
    if (caster.delayed_hex_turns() != 0 && returned != most_returned) return;
    show_message("我慢が解かれた！");
    if (returned > 0) {
        // The radius grows with the damage: 60 returned gives 3, and the full 200 gives 6.
        centred_ball(caster, GF_HELL_FIRE, returned, returned / 50 + 2, centred_flags);
        report_returned_damage(returned);
    }
    forget_delayed_hex(caster);
}

bool declare_revenge(creature_record& caster) {
    // Comes to 2 to 6 turns, shorter than endurance because both the roll and the fixed part are
    // smaller.
    const int turns = random_below(2) + delay_for_speed(caster) + 2;
    if (caster.delayed_hex_turns() > 0) {
        show_message("すでに復讐は宣告済みだ。");
        return false;
    }
    caster.set_delayed_hex_kind(DelayedHex::revenge);
    caster.delayed_hex_turns() = static_cast<std::uint8_t>(turns);
    show_message_formatted("あなたは復讐を宣告した。あと %d ターン。", turns);
    return true;
}

// Unlike endurance, this returns the damage undoubled and without a cap, and it does not end
// before the counter reaches zero.
void await_revenge(creature_record& caster) {
    if (--caster.delayed_hex_turns() != 0) return;
    const int owed = caster.revenge_damage();
    if (owed > 0) {
        command_direction = 0;
        show_message("復讐の時だ！");
        // Cancelling the prompt only brings it up again, so the revenge cannot be dropped once it
        // is due.
        std::optional<int> direction;
        while (!direction) direction = ask_aim_direction(caster);
        launch_ball(caster, *direction, GF_HELL_FIRE, owed, 1);
        report_returned_damage(owed);
    } else {
        show_message("復讐する気が失せた。");
    }
    caster.revenge_damage() = 0;
}

bool shadow_shift(creature_record& caster) {
    std::optional<Pos> destination;
    for (int attempt = 0; attempt < 3; ++attempt) {
        destination = pick_grid_with_cursor(caster);
        if (!destination) return false;
        if (shadow_may_land(caster, *destination)) break;
        show_message("そこには移動できない。");
    }
    // The shadow needs a monster beside the destination. Even then the leap goes astray once in
    // level * level / 2 casts, which is 1 in 200 at level 20.
    if (monster_stands_by(*destination) && random_below(caster.level * caster.level / 2) != 0) {
        teleport_player_near_grid(*destination);
    } else {
        show_message("おっと！");
        teleport_player_by_distance(caster, 30);
    }
    return true;
}
