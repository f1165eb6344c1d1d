/*
 * Finds the row for an activation and carries it out: message, direction, effect, then recharge.
 * The effect reports back through the flags in ActivationUse, which decide whether the timeout is
 * set.
 */
#include "magic/device/activation_rows.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "game/target/direction_prompt.h"

void start_recharge(object_record& object, Recharge recharge, int level) {
    if (recharge.is_none()) return;
    // With base 100, extra 50 and 2 for each level, level 30 gives 160 to 210.
    object.timeout = recharge.base + random_below(recharge.extra + 1) + recharge.per_level * level;
}

const ActivationRow* find_activation_row(std::span<const ActivationRow> rows, int key) {
    const auto row = std::ranges::find(rows, key, &ActivationRow::key);
    // The pointer leads into the caller's table, and the first row wins if a key occurs twice.
    return row == rows.end() ? nullptr : &*row;
}

bool carry_out_activation(const ActivationRow& row, object_record& object) {
    creature_record& player = player_creature;
    ActivationUse use{.player = player, .object = object, .level = player.level};
    if (row.aim != Aim::before_message && !row.message.empty()) show_message(row.message);
    if (row.aim != Aim::none) {
        const auto direction = ask_aim_direction(player);
        if (!direction) return false;
        use.direction = *direction;
        // Shown only now, so leaving the direction prompt leaves no message behind.
        if (row.aim == Aim::before_message && !row.message.empty()) show_message(row.message);
    }
    // Noted before the effect runs, since the object may be something else afterwards and must
    // then not receive this timeout.
    const int kind = object.kind;
    row.effect(use);
    if (use.cancelled) return false;
    // The effect may have struck the object itself.
    if (use.recharge && object.kind == kind) start_recharge(object, row.recharge, use.level);
    return true;
}
