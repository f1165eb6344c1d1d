/*
 * Carries out the ninja's powers and builds their descriptive texts. A power number indexes
 * ninja_powers, where each effect stands beside an optional text function, and ninja_power_effect
 * and ninja_power_info pass that table on. An effect returns false when the player backs out or
 * lacks what it needs, and true once it has been used, even if nothing was hit. Escapes that also
 * strike burst around the old position first and teleport afterwards. The longest chain is the
 * hook, which goes from target choice through the path search to moving the monster and refreshing
 * the display.
 */
#include <optional>
#include <vector>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "game/command/throw.h"
#include "game/melee/melee.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/mind/mind_power.h"
#include "magic/mind/mind_power_row.h"
#include "magic/power/power_effects.h"
#include "magic/power_info.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/item_ref.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "monster/visibility.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/mapping.h"
#include "world/sight/view.h"

namespace {

constexpr int detection_range = 30;
/// How far the fiery and misty escapes take the ninja.
constexpr int escape_distance = 30;
// Shared by the flame and mist escapes, whose bursts are centred on the player's own grid.
constexpr projection_flags centred_ball_flags =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
constexpr int spike_volley = 8;
// Bounds the search in grid_around, so that it ends even if the random picks keep returning the
// player's grid.
constexpr int max_grid_tries = 1000;

void vanish(creature_record& player, int distance) {
    teleport_player_by_distance(player, distance);
}

int kaen_damage(int level) {
    return level + 50;
}
// Multiplying before dividing keeps the precision: at level 34 this is 68 / 3 + 75, or 97.
int mist_damage(int level) {
    return level * 2 / 3 + 75;
}
int beam_dice(int level) {
    return level / 8 + 6;
}

bool create_darkness(creature_record& player) {
    darken_surroundings(player, 0, 3);
    return true;
}

// Detection widens with level: monsters at any level, traps, doors and stairs from 5, floor
// objects from 15, and the whole level is lit from 45.
bool detect_near(creature_record& player) {
    if (player.level > 44) light_whole_level(player, true);
    reveal_monsters(player, detection_range);
    if (player.level > 4) {
        reveal_traps(player, detection_range, true);
        reveal_doors(player, detection_range);
        reveal_stairs(player, detection_range);
    }
    if (player.level > 14) reveal_floor_objects(player, detection_range);
    return true;
}

bool hide_in_leaves(creature_record& player) {
    vanish(player, 10);
    return true;
}

bool substitution(creature_record& player) {
    // Using the power again while the stance is on changes nothing and shows no message, but still
    // counts as used.
    if (player.defence_bits.has(DefenceBit::substitution)) return true;
    show_message("敵の攻撃に対して敏感になった。");
    player.defence_bits |= DefenceBit::substitution;
    redraw_word |= Redraw::effects;
    return true;
}

bool rise_up(creature_record& player) {
    vanish(player, player.level * 5);
    return true;
}

// Asks for a plain direction rather than an aim, because the blow goes to the grid one step away.
// strike_and_flee is given that grid.
bool hit_and_away(creature_record& player) {
    const std::optional<int> direction = ask_direction(player);
    if (!direction) return false;
    strike_and_flee(player, step_from(player.pos(), *direction));
    return true;
}

bool bind_monster(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    burst_ball_at_target(player, *direction, GF_STASIS, player.level * 2, 0);
    return true;
}

bool ancient_knowledge(creature_record& player) {
    // The outcome of the item choice is the outcome of the power, so a false from there is passed
    // on.
    return identify_chosen_item(player);
}

bool floating(creature_record& player) {
    set_timed_levitation(player, 21 + random_below(20));
    return true;
}

bool hide_in_flame(creature_record& player) {
    // The fire must go off before the teleport, since it is centred on player.pos(), which vanish
    // changes. At level 17 it has radius 3 and damage 67.
    launch_projection(&player, player.level / 10 + 2, player.pos(), kaen_damage(player.level), GF_FIRE,
                      centred_ball_flags);
    vanish(player, escape_distance);
    set_timed_resist_fire(player, player.level);
    return true;
}

bool nyusin(creature_record& player) {
    return dash_into_melee(player);
}

std::optional<int> first_spike_slot(const creature_record& player) {
    // Returns the lowest matching slot. The loop variable hides the name slot, but slot::pack_size
    // still works because lookup before :: ignores variables.
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        if (player.inventory[slot].tval == Tval::spike) return slot;
    }
    return std::nullopt;
}

// Running out of spikes midway leaves the throws already made as they were, and the power unpaid.
bool eight_spikes(creature_record& player) {
    for (int thrown = 0; thrown < spike_volley; ++thrown) {
        // Looked up afresh for every throw, as a throw may use up the last spike of a stack and
        // leave the earlier slot number stale.
        const std::optional<int> slot = first_spike_slot(player);
        if (!slot) {
            show_message(thrown == 0 ? "くさびを持っていない。" : "くさびがなくなった。");
            // An empty pack stops here on the first pass, before command_energy is touched.
            // Running out later also returns false, but with the energy of one action already set.
            return false;
        }
        throw_object(player, 1, false, ItemRef::in_inventory(player, *slot));
        // Assigned rather than added, so the volley is charged as one normal action however many
        // spikes fly.
        command_energy = normal_action_energy;
    }
    return true;
}

/// A grid that a monster may be pulled onto: open floor, neither the Pattern nor a mirror or rune, and empty.
bool fit_to_land_on(const creature_record& player, Pos pos) {
    const grid_cell& cell = cell_at(pos);
    return is_inner_grid(pos) && grid_has(pos, Terrain::place) && !grid_has(pos, Terrain::pattern) &&
           cell.monster_index == 0 && pos != player.pos() && !cell.info.has(CellInfo::placed_feature);
}

/// The last grid of the path from the monster toward the player where it may land; its own grid if none.
Pos pull_destination(const creature_record& player, Pos from) {
    // The path may be twice as long during a monster battle, 36 grids instead of 18.
    const int range = in_monster_battle ? 36 : 18;
    const std::vector<Pos> path = projection_path(from, player.pos(), range, {});
    Pos landing = from;
    // Starts at the second grid of the path, so the first is never chosen. A path of one grid or
    // none skips the loop and leaves the monster where it is.
    for (std::size_t step = 1; step < path.size(); ++step) {
        // Unfit grids are passed over instead of ending the search, so a monster can be pulled
        // past an occupied grid to a free one nearer the player.
        if (fit_to_land_on(player, path[step])) landing = path[step];
    }
    return landing;
}

void pull_monster(creature_record& player, creature_record& monster) {
    show_message_formatted("%sを引き戻した。", describe_creature(monster));
    const Pos from = monster.pos();
    const Pos to = pull_destination(player, from);
    // The index has to be read before the old cell is cleared, because that cell is where it is
    // looked up.
    const int index = cell_at(from).monster_index;
    cell_at(from).monster_index = 0;
    // Clearing first and writing second also covers a pull that goes nowhere: when both positions
    // are the same grid, this line puts the index back. The cell and the monster's own position
    // must end up agreeing.
    cell_at(to).monster_index = static_cast<std::int16_t>(index);
    monster.set_pos(to);
    // A pulled monster is freed from paralysis, even if it did not move.
    set_timed_paralyzed(monster, 0);
    // Needs the new position, so it follows set_pos, and it comes before the is_visible test below
    // so that the test sees the refreshed state.
    update_monster_view(player, monster, true);
    redraw_grid(player, from);
    redraw_grid(player, to);
    // The light that the monster carries moves with it, which the player's view must learn.
    if (has_light_trait(monster) || has_darkness_trait(monster)) player.update_word |= Update::monster_light;
    if (!monster.is_visible) return;
    // While the player hallucinates, the recall window is not switched to this species. Health
    // tracking goes on regardless.
    if (player.timed_hallucinating == 0) {
        window_word |= Window::monster_recall;
        tracked_species = monster.shown_species;
    }
    track_monster_health(index);
}

bool chain_hook(creature_record& player) {
    // A completed choice leaves its grid in target_pos, which the rest of the function reads.
    if (!interactive_target(player, TargetMode::target)) return false;
    creature_record* monster = monster_at(target_pos);
    // An empty grid or the player's own mount cannot be hooked. As with a target out of view or
    // out of reach, the power is used up without effect; only cancelling the choice returns false.
    if (monster == nullptr || cell_at(target_pos).monster_index == player.mount_index) return true;
    if (!grid_in_view(target_pos) || !projection_reaches(player.pos(), target_pos)) return true;
    pull_monster(player, *monster);
    return true;
}

bool smoke_ball(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    launch_ball(player, *direction, GF_OLD_CONF, player.level * 3, 3);
    return true;
}

bool swap_pos(creature_record& player) {
    // The override is meant for this one prompt. It is reset before the result is tested, so a
    // cancelled prompt does not leave it set for later aiming.
    projection_range_override = -1;
    const std::optional<int> direction = ask_aim_direction(player);
    projection_range_override = 0;
    if (!direction) return false;
    swap_places_with_target(player, *direction);
    return true;
}

bool explosive_rune(creature_record& player) {
    inscribe_explosive_rune(player);
    return true;
}

bool hide_in_mud(creature_record& player) {
    // Equals level / 2 + d(level / 2), as hide_in_mud_info shows: at level 32, 17 to 32 turns.
    // Below level 2 the random range would be zero.
    set_timed_pass_wall(player, player.level / 2 + 1 + random_below(player.level / 2));
    set_timed_resist_acid(player, player.level);
    return true;
}

bool hide_in_mist(creature_record& player) {
    const int damage = mist_damage(player.level);
    const int radius = player.level / 5 + 2;
    // Three bursts in turn from the same centre, each at full damage, and all before the teleport
    // moves the player. At level 34 the radius is 8.
    for (const effect_type effect : {GF_POIS, GF_OLD_DRAIN, GF_CONFUSION})
        launch_projection(&player, radius, player.pos(), damage, effect, centred_ball_flags);
    vanish(player, escape_distance);
    return true;
}

// The second draw happens only when the first rules out fire. The odds are one half fire, one
// third plasma and one sixth nether.
effect_type purgatory_element() {
    if (random_below(2) == 0) return GF_FIRE;
    return random_below(3) != 0 ? GF_PLASMA : GF_NETHER;
}

Pos grid_around(const creature_record& player) {
    // Starting from the player's own grid makes the loop run at least once. If every try fails,
    // that grid is what the caller gets.
    Pos pos = player.pos();
    for (int attempt = 0; attempt < max_grid_tries && pos == player.pos(); ++attempt)
        pos = random_grid_near(player.pos(), 4);
    return pos;
}

bool purgatory_flame(creature_record& player) {
    constexpr projection_flags flags = PROJ_BEAM | PROJ_PASS_TARGET | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES;
    // Three rolls of 0 to 8 on top of 3 give 3 to 27 beams, with middling counts the most common.
    int beams = 3;
    for (int part = 0; part < 3; ++part) beams += random_below(9);
    const int dice = beam_dice(player.level);
    for (int beam = 0; beam < beams; ++beam) {
        // The element, then the grid, then the damage: each beam draws them in this order.
        const effect_type element = purgatory_element();
        const Pos aim = grid_around(player);
        // The dice are the only random draw left among these arguments. Drawing the element and
        // grid inside the call as well would leave their order open, since C++ does not fix the
        // order in which arguments are evaluated.
        launch_projection(&player, 0, aim, roll_dice(dice, 10), element, flags);
    }
    return true;
}

bool alter_ego(creature_record& player) {
    set_timed_multi_shadow(player, 7 + random_below(6));
    return true;
}

std::string short_vanish_info(const creature_record&) {
    return format_text(" %s10", info_label::range);
}
std::string long_vanish_info(const creature_record& player) {
    return format_text(" %s%d", info_label::range, player.level * 5);
}
// Uses the shared constant of the effect, so a change of the distance also reaches this text.
std::string hit_and_away_info(const creature_record&) {
    return format_text(" %s%d", info_label::range, strike_and_flee_distance);
}
std::string floating_info(const creature_record&) {
    return format_text(" %s20+d20", info_label::duration);
}
// Half of the damage at the centre, which is what a neighbour takes.
std::string hide_in_flame_info(const creature_record& player) {
    return format_text(" %s%d", info_label::damage, kaen_damage(player.level) / 2);
}
std::string hide_in_mud_info(const creature_record& player) {
    return format_text(" %s%d+d%d", info_label::duration, player.level / 2, player.level / 2);
}
// Shows half of one burst's centre damage and the number of bursts: at level 34, 97 / 2 gives
// 48*3.
std::string hide_in_mist_info(const creature_record& player) {
    return format_text(" %s%d*3", info_label::damage, mist_damage(player.level) / 2);
}
std::string purgatory_flame_info(const creature_record& player) {
    return format_text(" %s%dd10", info_label::damage, beam_dice(player.level));
}
std::string alter_ego_info(const creature_record&) {
    return format_text(" %s6+d6", info_label::duration);
}

// The position in this list is the power number, and must match the ninjutsu rows of
// mind_power_table. A power inserted on one side alone would run under another's name and cost.
constexpr std::array<MindPowerAct, 20> ninja_powers = {{
    {create_darkness},
    {detect_near},
    {hide_in_leaves, short_vanish_info},
    {substitution},
    {rise_up, long_vanish_info},
    {hit_and_away, hit_and_away_info},
    {bind_monster},
    {ancient_knowledge},
    {floating, floating_info},
    {hide_in_flame, hide_in_flame_info},
    {nyusin},
    {eight_spikes},
    {chain_hook},
    {smoke_ball},
    {swap_pos},
    {explosive_rune},
    {hide_in_mud, hide_in_mud_info},
    {hide_in_mist, hide_in_mist_info},
    {purgatory_flame, purgatory_flame_info},
    {alter_ego, alter_ego_info},
}};

} // namespace

bool ninja_power_effect(creature_record& player, int power) {
    return run_mind_power(ninja_powers, player, power);
}

std::string ninja_power_info(const creature_record& player, int power) {
    return mind_power_info_of(ninja_powers, player, power);
}
