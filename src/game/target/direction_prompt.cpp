/*
 * Turns key presses, a remembered direction or a replayed key into one direction for an action.
 * Aiming goes through `read_aim_direction`, which may open the targeting cursor, while steps go
 * through `choose_step_direction`. Both paths store the player's choice in the shared
 * `command_direction` and only then let confusion or a mount replace it, so the direction returned
 * can differ from the one stored. A choice is pushed as a repeat key only when no key was
 * replayed.
 */
#include "game/target/direction_prompt.h"

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "effect/projection/path.h"
#include "game/target/targeting.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"

namespace {

constexpr int no_direction = 0;
constexpr int confused_step_percent = 75;

bool is_direction(int value) {
    return value >= 1 && value <= 9;
}

int aim_direction_of_key(creature_record& creature, int code) {
    if (code == key::enter && command_from_menu) return direction_target;
    if (is_one_of(code, key::enter, ' ', '*')) {
        // `interactive_target` clears the old target before it runs, so leaving it without a
        // choice gives `no_direction` and the caller asks again.
        return interactive_target(creature, TargetMode::target) ? direction_target : no_direction;
    }
    if (is_one_of(code, 't', 'T', '5', '0', '.')) return direction_target;
    return key_to_direction(code);
}

std::optional<int> read_aim_direction(creature_record& creature) {
    while (true) {
        // Chosen on each pass, because the targeting cursor may have set or dropped the target
        // since the last prompt.
        const char* prompt = check_current_target() ? "方向 ('5'でターゲットへ, '*'でターゲット再選択, ESCで中断)? "
                                                    : "方向 ('*'でターゲット選択, ESCで中断)? ";
        const std::optional<int> code = ask_for_key(prompt, true);
        if (!code) return std::nullopt;

        const int direction = aim_direction_of_key(creature, *code);
        // A target key counts only while the target is still valid; '5' without one beeps and asks
        // again.
        if (direction == direction_target ? check_current_target() : direction != no_direction) return direction;
        beep_and_discard_keys();
    }
}

/// Remembers the choice, and gives where the aim really goes.
int settle_aim(const creature_record& creature, int chosen) {
    command_direction = chosen;
    if (creature.timed_confused == 0) return chosen;

    // A confused aim is always redrawn, unlike a step, which escapes the roll in 25% of cases. The
    // draw may hit the chosen direction, and then no message appears.
    const int direction = random_choice(neighbour_directions);
    if (direction != chosen) show_message("あなたは混乱している。");
    return direction;
}

std::optional<int> read_step_direction() {
    while (const std::optional<int> code = ask_for_key("方向 (ESCで中断)? ", true)) {
        if (const int direction = key_to_direction(*code)) return direction;
        beep_and_discard_keys();
    }
    return std::nullopt;
}

/// The direction that the player means, before confusion or a mount has its say.
std::optional<int> choose_step_direction(bool allow_here) {
    const std::optional<int> replayed = pop_repeat_key();
    // A replayed key outranks `command_direction`. Either value counts only from 1 to 9; anything
    // else, such as 0, leads to the prompt.
    std::optional<int> direction = replayed.value_or(command_direction);
    if (!is_direction(*direction)) direction = read_step_direction();
    // A cancelled prompt or a refused `direction_here` leaves before the lines below, so nothing
    // is stored or pushed.
    if (!direction || (direction == direction_here && !allow_here)) return std::nullopt;

    command_direction = *direction;
    if (!replayed) push_repeat_key(*direction);
    return direction;
}

int turn_aside_by_confusion(int chosen) {
    if (!percent_chance(confused_step_percent)) return chosen;

    const int direction = random_choice(neighbour_directions);
    if (direction != chosen) show_message("あなたは混乱している。");
    return direction;
}

bool mount_strays(const creature_record& mount) {
    // A confused mount is judged by this roll alone; its species traits are not looked at.
    if (mount.timed_confused != 0) return percent_chance(confused_step_percent);

    const Species& species = species_info[mount.species];
    if (!species.has(Trait::erratic_half)) return false;
    // With both traits the mount strays in 62.5% of cases: 50% on the first roll, plus 25% of the
    // remaining 50%. With `erratic_half` alone only the 25% roll is made.
    return (species.has(Trait::erratic_quarter) && percent_chance(50)) || percent_chance(25);
}

int turn_aside_by_mount(const creature_record& mount, int chosen) {
    if (!mount_strays(mount)) return chosen;

    const int direction = random_choice(neighbour_directions);
    if (direction != chosen) {
        show_message_formatted(mount.timed_confused != 0 ? "%sは混乱している。" : "%sは思い通りに動いてくれない。",
                               describe_creature(mount));
    }
    return direction;
}

} // namespace

std::optional<int> ask_aim_direction(creature_record& creature) {
    std::optional<int> chosen = use_old_target && check_current_target() ? direction_target : command_direction;
    const std::optional<int> replayed = pop_repeat_key();
    // A replayed `direction_target` is dropped when the target is no longer valid. `chosen` then
    // keeps the value from above, and the player is asked if that is not a direction.
    if (replayed && (replayed != direction_target || check_current_target())) chosen = replayed;

    if (!is_direction(*chosen)) chosen = read_aim_direction(creature);
    if (!chosen) {
        projection_range_override = 0;
        return std::nullopt;
    }

    // Pushed before confusion acts, so a replay starts from what the player meant and is rolled
    // afresh.
    if (!replayed) push_repeat_key(*chosen);
    return settle_aim(creature, *chosen);
}

// Neither takes nor pushes a repeat key, and leaves `projection_range_override` alone on cancel.
// The choice still ends up in `command_direction`.
std::optional<int> ask_aim_direction_special() {
    const std::optional<int> chosen = read_aim_direction(player_creature);
    if (!chosen) return std::nullopt;
    return settle_aim(player_creature, *chosen);
}

std::optional<int> ask_direction(creature_record& creature, bool allow_here) {
    const std::optional<int> chosen = choose_step_direction(allow_here);
    if (!chosen) return std::nullopt;
    // A confused rider is handled first, so the mount gets no roll of its own.
    if (creature.timed_confused != 0) return turn_aside_by_confusion(*chosen);
    if (creature.is_riding()) return turn_aside_by_mount(monster_list[creature.mount_index], *chosen);
    return chosen;
}

std::optional<int> ask_plain_direction(creature_record& creature) {
    const std::optional<int> chosen = choose_step_direction(false);
    if (!chosen || creature.timed_confused == 0) return chosen;
    return turn_aside_by_confusion(*chosen);
}
