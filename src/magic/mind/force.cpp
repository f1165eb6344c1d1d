/*
 * Carries out the powers of the force kind and writes their info columns. The training power
 * builds up a charge stored on the player; the others read it through usable_force, if they scale
 * with it, and end in spend_force, which empties it. Dice and bonuses that both an effect and its
 * info column need come from shared helpers, so the menu and the result agree. A power that asks
 * for a direction or target returns false on cancel, before the charge is touched.
 */
#include <optional>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/bonuses.h"
#include "creature/damage.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/lighting.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/mind/mind_power.h"
#include "magic/mind/mind_power_row.h"
#include "magic/power_info.h"
#include "magic/reachable_target.h"
#include "model/creature.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "monster/visibility.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

/// The flags of a ball that bursts on the trainer's own grid.
constexpr projection_flags centred_ball_flags =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
constexpr int max_push_steps = 5;

/// The force that the powers draw on: heavy armour lets only half of the stored charge through.
int usable_force(const creature_record& player) {
    // Halving rounds down: a charge of 45 counts as 22 in heavy armour. The stored charge itself
    // is not changed here.
    const int charge = player.force_charge();
    return is_armour_too_heavy_for_class(player) ? charge / 2 : charge;
}

/// Every power but the training spends the whole charge.
bool spend_force(creature_record& player) {
    // The charge feeds into the player's bonuses, so they are marked for recalculation whenever it
    // changes. The constant true lets a power end with this call and report itself as used.
    player.update_word |= Update::bonuses;
    player.force_charge() = 0;
    return true;
}

// At level 21 with 60 usable force this gives 4 + 5 + 3 = 12, rolled as 12d4.
int small_dragon_dice(const creature_record& player) {
    return (player.level - 1) / 5 + usable_force(player) / 12 + 3;
}
int short_beam_dice(const creature_record& player) {
    return (player.level - 1) / 5 + usable_force(player) / 10 + 5;
}
// At level 25 with 60 usable force this gives 5 + 5 + 8 = 18, rolled as 18d8.
int shock_wave_dice(const creature_record& player) {
    return (player.level - 5) / 4 + usable_force(player) / 12 + 8;
}
// Added to a fixed 10d6. Multiplying before dividing keeps precision: 50 force at level 21 gives
// 30 + 31 = 61.
int comet_bonus(const creature_record& player) {
    return usable_force(player) * 3 / 5 + player.level * 3 / 2;
}
// One phantom is tried for even without any charge, and one more for each full 100: 250 usable
// force gives 3.
int phantom_count(const creature_record& player) {
    return usable_force(player) / 100 + 1;
}
int long_beam_dice(const creature_record& player) {
    return usable_force(player) * 3 / 10 + player.level / 2 + 10;
}

// The direction is asked first, so that a cancelled prompt costs no charge; the other aimed powers
// keep the same order.
bool small_dragon(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    launch_ball(player, *direction, GF_MISSILE, roll_dice(small_dragon_dice(player), 4), 0);
    return spend_force(player);
}

// Sums two equal dice, so middling damage is likeliest: at level 30 it is 2d15, from 2 to 30. The
// charge does not add to it but is spent all the same.
bool flash(creature_record& player) {
    int damage = 1 + random_below(player.level / 2);
    damage += 1 + random_below(player.level / 2);
    light_surroundings(player, damage, player.level / 10 + 1);
    return spend_force(player);
}

bool levitate(creature_record& player) {
    // 31 plus 0 to 29 is the same as 30 + d30, the form that levitate_info prints. The other timed
    // powers differ from their info columns by one for the same reason.
    set_timed_levitation(player, 31 + usable_force(player) / 5 + random_below(30));
    return spend_force(player);
}

bool short_beam(creature_record& player) {
    // The range grows with level, 3 + 5 = 8 at level 40, and is set before the prompt so that it
    // already holds while the player aims.
    projection_range_override = player.level / 8 + 3;
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, GF_MISSILE, roll_dice(short_beam_dice(player), 5));
    return spend_force(player);
}

bool magic_resistance(creature_record& player) {
    set_timed_magic_resistance(player, 21 + usable_force(player) / 5 + random_below(20));
    return spend_force(player);
}

// Adds level + 70 to the charge, then rolls against the new total. At level 20 each training adds
// 90 and the limit is 200: totals of 90 and 180 cannot fail, while 270 runs wild on 70 rolls out
// of 270.
bool train_force(creature_record& player) {
    show_message("気を練った。");
    player.update_word |= Update::bonuses;
    player.force_charge() += player.level + 70;
    // A copy of the raw charge, not the usable half: heavy armour does not soften a runaway. Both
    // the burst and the player's own damage take half of it.
    const int charge = player.force_charge();
    if (1 + random_below(charge) <= player.level * 4 + 120) return true;
    show_message("気が暴走した！");
    launch_projection(&player, 10, player.pos(), charge / 2, GF_MANA, centred_ball_flags);
    damage_creature(nullptr, player, DamageKind::direct, charge / 2, "気の暴走");
    // A runaway empties the charge, yet it still counts as a used power, so time and cost are
    // taken.
    return spend_force(player);
}

bool force_aura(creature_record& player) {
    set_timed_force_aura(player, 16 + usable_force(player) / 7 + random_below(player.level / 2));
    return spend_force(player);
}

/// Where a pushed monster comes to rest: at most five steps on, short of walls, monsters and the player.
Pos push_destination(const creature_record& player, Pos from, int direction) {
    // Each step is tested before it is taken, so the result is the last free grid, or the starting
    // grid itself when the first step is already blocked.
    Pos to = from;
    for (int step = 0; step < max_push_steps; ++step) {
        const Pos next = step_from(to, direction);
        if (!grid_has(next, Terrain::place) || cell_at(next).monster_index != 0 || next == player.pos()) break;
        to = next;
    }
    return to;
}

// Moves the monster along the direction of the wave unless it resists. The damage passed in is
// what was rolled for the beam, so a stronger wave also pushes more surely.
void push_monster(creature_record& player, creature_record& monster, int direction, int damage) {
    const std::string name = describe_creature(monster);
    const int level = species_info[monster.species].level;
    const int resistance = 1 + random_below(level * 3 / 2);
    // With damage 60 against a level 40 monster, a roll of 1 to 60 must beat one of 30 to 59 to
    // hold its ground.
    if (resistance > damage / 2 + random_below(damage / 2)) {
        show_message_formatted("%sは飛ばされなかった。", name);
        return;
    }
    const Pos from = monster.pos();
    const Pos to = push_destination(player, from, direction);
    // With no room behind it the monster stays where it is, and no message is shown.
    if (to == from) return;
    show_message_formatted("%sを吹き飛ばした！", name);
    // The index must be copied to the new grid before the old one is cleared. The monster's own
    // position follows, so that the map and the record agree by the time the view and both grids
    // are refreshed.
    cell_at(to).monster_index = cell_at(from).monster_index;
    cell_at(from).monster_index = 0;
    monster.set_pos(to);
    update_monster_view(player, monster, true);
    redraw_grid(player, from);
    redraw_grid(player, to);
    // A monster that sheds light or darkness has carried it along, so the lighting of the floor
    // must be worked out again.
    if (has_light_trait(monster) || has_darkness_trait(monster)) player.update_word |= Update::monster_light;
}

bool shock_wave(creature_record& player) {
    projection_range_override = 1;
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    const int damage = roll_dice(shock_wave_dice(player), 8);
    aim_bolt_from_player(*direction, beam_flags, GF_MISSILE, damage);
    // The grid is looked up after the beam has struck, so the push applies to whatever monster
    // stands there now.
    if (creature_record* monster = monster_at(step_from(player.pos(), *direction)))
        push_monster(player, *monster, *direction, damage);
    return spend_force(player);
}

bool comet(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The ball widens from 2 to 3 at level 30.
    launch_ball(player, *direction, GF_MISSILE, roll_dice(10, 6) + comet_bonus(player), player.level >= 30 ? 3 : 2);
    return spend_force(player);
}

bool dispelling_wave(creature_record& player) {
    // Leaving the targeting prompt cancels the power. After a target is accepted the charge is
    // spent even if no monster can be reached.
    if (!interactive_target(player, TargetMode::target)) return false;
    if (creature_record* monster = reachable_target_monster(player)) dispel_timed_effects(*monster);
    return spend_force(player);
}

bool summon_phantoms(creature_record& player) {
    bool any = false;
    // The |= does not short-circuit, so every summoning is tried even after one has succeeded; one
    // success is enough for the greeting.
    for (int count = phantom_count(player); count > 0; --count)
        any |= summon_by_type(nullptr, player.pos(), player.level, summon_type::phantom_servant, Placement::pet);
    show_message(any ? "御用でございますが、御主人様？" : "何も現れなかった。");
    return spend_force(player);
}

bool purgatory_flame(creature_record& player) {
    launch_projection(&player, 10, player.pos(), 2 * (usable_force(player) + player.level) + 200, GF_FIRE,
                      centred_ball_flags);
    return spend_force(player);
}

bool long_beam(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, GF_MANA, roll_dice(long_beam_dice(player), 15));
    return spend_force(player);
}

bool lightspeed(creature_record& player) {
    set_timed_lightspeed(player, 17 + usable_force(player) / 20 + random_below(16));
    return spend_force(player);
}

std::string small_dragon_info(const creature_record& player) {
    return format_text(" %s%dd4", info_label::damage, small_dragon_dice(player));
}
std::string levitate_info(const creature_record& player) {
    return format_text(" %s%d+d30", info_label::duration, usable_force(player) / 5 + 30);
}
std::string short_beam_info(const creature_record& player) {
    return format_text(" %s%dd5", info_label::damage, short_beam_dice(player));
}
std::string magic_resistance_info(const creature_record& player) {
    return format_text(" %s%d+d20", info_label::duration, usable_force(player) / 5 + 20);
}
// At level 20 with 70 usable force this shows 25+d10, matching the 26 to 35 that force_aura sets.
std::string force_aura_info(const creature_record& player) {
    return format_text(" %s%d+d%d", info_label::duration, usable_force(player) / 7 + 15, player.level / 2);
}
std::string shock_wave_info(const creature_record& player) {
    return format_text(" %s%dd8", info_label::damage, shock_wave_dice(player));
}
std::string comet_info(const creature_record& player) {
    return format_text(" %s10d6+%d", info_label::damage, comet_bonus(player));
}
std::string phantoms_info(const creature_record& player) {
    return format_text(" 最大%d体", phantom_count(player));
}
// Half of the damage at the centre, which is what a neighbour takes.
std::string purgatory_flame_info(const creature_record& player) {
    return format_text(" %s%d", info_label::damage, usable_force(player) + player.level + 100);
}
std::string long_beam_info(const creature_record& player) {
    return format_text(" %s%dd15", info_label::damage, long_beam_dice(player));
}
std::string lightspeed_info(const creature_record& player) {
    return format_text(" 行動:%d+d16回", usable_force(player) / 20 + 16);
}

// The position is the power number and must follow the force row of mind_power_table. The training
// sits at 5, the number that the command code tests for. Entries without a second function show an
// empty info column.
constexpr std::array<MindPowerAct, 14> force_powers = {{
    {small_dragon, small_dragon_info},
    {flash},
    {levitate, levitate_info},
    {short_beam, short_beam_info},
    {magic_resistance, magic_resistance_info},
    {train_force},
    {force_aura, force_aura_info},
    {shock_wave, shock_wave_info},
    {comet, comet_info},
    {dispelling_wave},
    {summon_phantoms, phantoms_info},
    {purgatory_flame, purgatory_flame_info},
    {long_beam, long_beam_info},
    {lightspeed, lightspeed_info},
}};

} // namespace

bool force_power_effect(creature_record& player, int power) {
    return run_mind_power(force_powers, player, power);
}

std::string force_power_info(const creature_record& player, int power) {
    return mind_power_info_of(force_powers, player, power);
}
