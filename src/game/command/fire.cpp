/*
 * Fires the launcher: chooses ammunition and target, moves the missile grid by grid, resolves hits
 * and works out breakage. fire_command checks the launcher and prompts, then fire_missile fills
 * one Volley whose figures are shared by the shots of that command. shoot_once takes a piece off
 * the stack, fly walks it along the line and strike_monster handles a creature met there, with
 * ShotResult carrying back where the flight ended and what became of the missile. The global
 * sniper_shot_type changes behaviour at many of these stages. Concentration feeds into armour,
 * damage and crossbow range until fire_missile clears it after the last shot.
 */
#include "game/command/fire.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/command/missile.h"
#include "game/loop/passes.h"
#include "game/melee/combatants.h"
#include "game/melee/hit_roll.h"
#include "game/melee/slays.h"
#include "game/melee/training.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "magic/power/sniper.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "monster/death/death.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pain.h"
#include "monster/pet/relations.h"
#include "monster/turn/goals.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/launcher.h"
#include "object/object_flags.h"
#include "object/object_list.h"
#include "object/prompt/item_prompt.h"
#include "term/screen.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

constexpr int crossbow_range = 8;
constexpr int bow_range = 13;
constexpr int drive_back_step_ms = 50;

bool shot_is(SniperShot shot) {
    return sniper_shot_type == shot;
}

bool is_crossbow(int sval) {
    return sval == sval::launcher::light_crossbow || sval == sval::launcher::heavy_crossbow;
}

/// Everything that holds for each shot of one command.
struct Volley {
    creature_record& shooter;
    const object_record& launcher;
    // Chance before distance; strike_monster takes off one point for each grid flown.
    int chance = 0;
    int damage = 0;
    int range = 0;
    // Number of grids the missile may cross. A monster driven back by the shot uses up the same
    // allowance.
    int flight_limit = 0;
    Pos target;
};

/// What one shot found on its way.
struct ShotResult {
    // The grid reached and the one before it. When a wall stops the flight the first is the wall
    // itself, and the second is the last grid really entered.
    FlightEnd end;
    bool met_monster = false;
    // Lets a missile that met no monster still roll for breakage, as after shattering a rock.
    bool breaks_anyway = false;
    // Points at a live monster record, so shoot_once asks monster_exists again before using it.
    creature_record* stuck_in = nullptr;
};

// Removing the last piece empties the stack's entry, so callers copy what they need of the
// ammunition first. In the pack the count is described before the removal, while the slot still
// holds the item.
void take_one_piece(ItemRef ammunition) {
    if (ammunition.is_on_floor()) {
        change_floor_item_count(ammunition.floor_index(), -1);
        remove_empty_floor_item(ammunition.floor_index());
    } else {
        change_pack_item_count(-1, ammunition.owner(), ammunition.slot());
        describe_pack_item_count(ammunition.slot(), ammunition.owner());
        remove_empty_pack_item(ammunition.slot(), ammunition.owner());
    }
}

// Works only on a grid with no monster, so a creature standing in such rock is shot at instead.
// The message depends on the remembered flag and therefore has to come before that flag is
// cleared.
bool break_rock(Pos pos) {
    if (!shot_is(SniperShot::rock_breaker) || !grid_has(pos, Terrain::hurt_rock) || monster_at(pos) != nullptr) {
        return false;
    }
    grid_cell& cell = cell_at(pos);
    if (cell.info.has(CellInfo::remembered)) show_message("岩が砕け散った。");
    cell.info.clear(CellInfo::remembered);
    player_creature.update_word |= Update::view | Update::light | Update::monster_light | Update::flow;
    alter_grid_by_action(pos, Terrain::hurt_rock);
    return true;
}

// The order matters for the display: the flash shot lights and memorizes the grid before the
// missile is drawn over it, while the evil shot darkens and forgets the grid afterwards and then
// redraws it.
void mark_flight_grid(const object_record& missile, Pos pos) {
    creature_record& player = player_creature;
    grid_cell& cell = cell_at(pos);
    if (shot_is(SniperShot::flash)) {
        cell.info.set(CellInfo::glowing);
        memorize_grid(player, pos);
        redraw_grid(player, pos);
    }
    draw_missile_at(missile, pos);
    if (shot_is(SniperShot::disarm)) launch_projection(&player, 0, pos, 0, GF_KILL_TRAP, PROJ_AFFECT_GRIDS);
    if (shot_is(SniperShot::evil)) {
        cell.info.clear(CellInfo::glowing | CellInfo::remembered);
        redraw_grid(player, pos);
    }
}

// Gives either 1 or one more than the monster's hit points. At level 60 with concentration 7 the
// first roll is below 60 / 10 = 6; a roll of 3 makes the second one random_below(3 + 9 - 7 = 5),
// which must come out 0. Higher concentration shrinks both rolls, and monsters with either
// uniqueness trait are never pierced.
int vital_point_damage(const creature_record& shooter, const creature_record& monster, const std::string& name) {
    const int concentration = shooter.concentration;
    const int level = species_info[monster.species].level;
    const int roll = random_below(level / (concentration + 3));
    const bool pierces = random_below(std::max(roll + 9 - concentration, 1)) == 0 &&
                         !creature_has_trait(Trait::one_of_a_kind, monster) &&
                         !creature_has_trait(Trait::one_alive_at_a_time, monster);
    if (!pierces) return 1;
    show_message_formatted("%sの急所に突き刺さった！", name);
    return monster.hp + 1;
}

int shot_damage(Volley& volley, const object_record& missile, creature_record& monster) {
    creature_record& shooter = volley.shooter;
    int damage = volley.damage;
    // Each point of concentration adds a tenth: 40 damage at concentration 5 becomes 40 * 15 / 10
    // = 60.
    if (shooter.concentration > 0) damage = damage * (shooter.concentration + 10) / 10;
    // Leaves before slays, criticals and the monster's defences, which would otherwise alter the
    // all-or-nothing figure.
    if (shot_is(SniperShot::needle)) return vital_point_damage(shooter, monster, describe_object(missile));
    damage = missile_slay_multiplier(missile, damage, monster);
    damage = std::max(roll_shot_critical(shooter, missile.wgt, missile.tohit, damage), 0);
    return damage_after_monster_defences(monster, damage);
}

// Pushes the monster on along the missile's own line, stopping at the first grid that cannot take
// it or when the flight allowance is spent. Since flown is the caller's counter, a monster hit at
// the very end of the flight does not move.
void drive_back(Volley& volley, creature_record& monster, ShotResult& result, int& flown) {
    const int steps = 4 + random_below(5);
    const Pos origin = volley.shooter.pos();
    for (int step = 0; step < steps && flown < volley.flight_limit; ++step) {
        const Pos next = step_along_line(monster.pos(), origin, volley.target);
        if (!is_on_floor(next) || !creature_can_enter_feature(cell_at(next).f_idx, {}, volley.shooter) ||
            !grid_has(next, Terrain::place) || monster_at(next) != nullptr || next == origin) {
            break;
        }
        ++flown;
        const Pos from = monster.pos();
        // The grid's monster index and the monster's own position must agree, so both grids and
        // the record change together before anything is redrawn.
        cell_at(from).monster_index = 0;
        cell_at(next).monster_index = monster.list_index;
        monster.set_pos(next);
        redraw_grid(player_creature, from);
        redraw_grid(player_creature, next);
        // Keeps the landing place with the monster, so the missile comes down where the push ended
        // and not where it hit.
        result.end = {next, from};
        term_delay(drive_back_step_ms);
    }
}

/// A hit or a miss on the monster on the missile's grid. True when the flight goes on.
bool strike_monster(Volley& volley, const object_record& missile, creature_record& monster, ShotResult& result,
                    int& flown) {
    creature_record& shooter = volley.shooter;
    result.met_monster = true;
    if (shooter.level < species_info[monster.species].level + 10) train_weapon(shooter, volley.launcher, monster);
    if (shooter.is_riding()) train_mounted_shooting(shooter);

    int armour = total_armour(monster);
    // Concentration thins the armour by a tenth a point: 50 armour at concentration 3 counts as 50
    // * 7 / 10 = 35.
    if (shooter.concentration > 0) armour = armour * (10 - shooter.concentration) / 10;
    if (hit_roll_test(volley.chance - flown, armour, shooter, monster.is_visible)) {
        const std::string missile_name = describe_object(missile);
        announce_missile_hit(missile_name, monster);
        const int damage = shot_damage(volley, missile, monster);
        if (wizard_mode || cheat_xtra) show_damage_figures(monster, damage);
        if (shot_is(SniperShot::explosive)) {
            request_sound_effect(Sound::explode);
            // The blast carries the damage, so the direct damage_creature call below is skipped
            // for the monster struck. Concentration 5 gives a radius argument of (5 + 1) / 2 + 1 =
            // 4.
            launch_projection(&shooter, (shooter.concentration + 1) / 2 + 1, monster.pos(), damage, GF_MISSILE,
                              PROJ_STOP_AT_CREATURE | PROJ_NO_TRACK | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES);
            result.breaks_anyway = true;
            return false;
        }
        if (shot_is(SniperShot::holy)) cell_at(monster.pos()).info.set(CellInfo::glowing);
        const int species = monster.species;
        damage_creature(&shooter, monster, DamageKind::combat, damage, {}, death_phrase_for_species(species, shooter));
        // The damage may have killed the monster, so its record is used further only if it still
        // exists.
        if (monster_exists(monster)) {
            if (missile.is_fixed_artifact()) {
                show_message_formatted("%sは%sに突き刺さった！", missile_name, describe_creature(monster));
                result.stuck_in = &monster;
            }
            show_pain_message(monster, damage);
            if (damage > 0) anger_friendly_monster(monster);
            set_creature_target(monster, shooter.pos());
            if (shot_is(SniperShot::gale)) drive_back(volley, monster, result, flown);
        }
    }
    // Reached after a miss as well as a hit. Passing a monster costs one point of concentration,
    // so the next one is met with less reduction of armour and less extra damage; at zero the
    // missile stops.
    if (shot_is(SniperShot::piercing) && shooter.concentration >= 1) {
        --shooter.concentration;
        return true;
    }
    return false;
}

ShotResult fly(Volley& volley, const object_record& missile) {
    const Pos origin = volley.shooter.pos();
    ShotResult result{{origin, origin}};
    Pos pos = origin;
    // Ends at the target even when the allowance would reach further. The counter is raised in the
    // body and also by drive_back, which is why the loop header has no step.
    for (int flown = 0; flown < volley.flight_limit && pos != volley.target;) {
        const Pos next = step_along_line(pos, origin, volley.target);
        ++flown;
        result.end = {next, pos};
        // Tested before the wall check, because rock that blocks projection would otherwise end
        // the flight unbroken.
        if (break_rock(next)) {
            result.breaks_anyway = true;
            break;
        }
        creature_record* monster = monster_at(next);
        // A monster inside a blocking grid can still be struck; only an empty one stops the
        // missile short of it.
        if (!grid_has(next, Terrain::project) && monster == nullptr) break;
        pos = next;
        mark_flight_grid(missile, pos);
        if (monster != nullptr && !strike_monster(volley, missile, *monster, result, flown)) break;
    }
    return result;
}

void shoot_once(Volley& volley, ItemRef ammunition) {
    // Copied before the stack is reduced, since the entry may be gone once its last piece is
    // taken.
    const object_record missile = ammunition->with_number(1);
    take_one_piece(ammunition);
    request_sound_effect(Sound::shoot);
    run_passes(true);

    const ShotResult result = fly(volley, missile);
    // A fixed artifact lodged in a living monster neither breaks nor lands on the floor. If the
    // monster no longer exists the missile takes the ordinary way below.
    if (result.stuck_in != nullptr && monster_exists(*result.stuck_in)) {
        lodge_missile_in(*result.stuck_in, missile);
        return;
    }
    // A missile that touched nothing has no chance of breaking.
    const int breakage =
        result.met_monster || result.breaks_anyway ? missile_break_percent(volley.shooter, missile) : 0;
    land_missile(missile, breakage, result.end);
}

/// The chance to hit before the distance is counted.
int shooting_chance(const creature_record& shooter, const object_record& launcher, const object_record& missile) {
    const int bonus = launcher.tohit + missile.tohit + shooter.missile_to_hit;
    const int proficiency = shooter.proficiency_with(launcher.tval, launcher.sval);
    // Crossbows count proficiency from 0, other launchers from 4000 and twice as steeply. At 8000
    // both add 20 before the factor of 3; at 0 a crossbow adds nothing while the others lose 20.
    if (is_crossbow(launcher.sval)) return shooter.skill_shooting + (proficiency / 400 + bonus) * 3;
    return shooter.skill_shooting + ((proficiency - 4000) / 200 + bonus) * 3;
}

void end_concentration(creature_record& shooter) {
    if (shooter.concentration == 0) return;
    shooter.concentration = 0;
    note_concentration_change(shooter);
}

} // namespace

void fire_missile(ItemRef ammunition, object_record& launcher) {
    creature_record& shooter = player_creature;
    // A double shot needs two pieces; with one left it turns into an ordinary shot for the rest of
    // the command.
    if (shot_is(SniperShot::double_shot) && ammunition->number < 2) sniper_shot_type = SniperShot::none;

    const object_record& missile = *ammunition;
    Volley volley{shooter, launcher};
    volley.chance = shooting_chance(shooter, launcher, missile);
    // Rolled once, so both missiles of a double shot start from the same damage.
    const int base = roll_dice(missile.dd, missile.ds);
    const int energy = launcher_shot_energy(launcher.sval);
    int multiplier = launcher_multiplier(launcher.sval) + (shooter.extra_might ? 1 : 0);
    // From here the multiplier is in hundredths. A launcher multiplier of 3 at 100 percent gives
    // 300, so a sum of 18 makes 300 * 18 / 100 = 54 damage, and a bow's range is 13 + 300 / 80 =
    // 16.
    multiplier *= shooting_strength_percent(shooter);
    volley.damage = multiplier * (launcher.todam + missile.todam + base) / 100;
    volley.range = bow_range + multiplier / 80;
    if (is_crossbow(launcher.sval)) {
        volley.range =
            crossbow_range + multiplier / 80 + (shooter.concentration > 0 ? (shooter.concentration + 1) / 2 : 0);
    }

    projection_range_override = volley.range + 1;
    const std::optional<int> direction = ask_aim_direction(shooter);
    // Put back before the cancel check, so the wider range does not outlive the prompt on either
    // way out.
    projection_range_override = 0;
    if (!direction) {
        if (shot_is(SniperShot::shoot_and_away)) sniper_shot_type = SniperShot::none;
        return;
    }
    volley.target = aimed_grid(shooter.pos(), *direction);
    // Aiming at oneself, like cancelling, returns before energy is set or missile_fired raised,
    // and the ammunition is kept.
    if (volley.target == shooter.pos()) return;
    // The aim offers targets one grid beyond the launcher's range. A shot whose target is the path's last grid may fly
    // that grid, so that every target offered can be reached; any other shot comes down at the range.
    const std::vector<Pos> path =
        projection_path(shooter.pos(), volley.target, volley.range + 1, PROJ_PASS_TARGET | PROJ_IGNORE_WALLS);
    const int path_length = static_cast<int>(path.size());
    // With a range of 16 the path asked for has up to 17 grids. A target on the 17th gives a limit
    // of 17, while a path of 17 that ends elsewhere gives 16. An empty path gives -1, so the loop
    // in fly does not run.
    volley.flight_limit = !path.empty() && path.back() == volley.target ? path_length : path_length - 1;

    missile_fired = true;
    // Shots are counted in hundredths, as the launcher's energy is: 100 shots a turn make a shot one turn.
    command_energy = static_cast<std::int16_t>(shooter.shots > 0 ? energy / shooter.shots : energy);
    // Halved, rounding up, before either missile flies: concentration 5 leaves 3 for both.
    if (shot_is(SniperShot::double_shot)) shooter.concentration = (shooter.concentration + 1) / 2;
    const int shots = shot_is(SniperShot::double_shot) ? 2 : 1;
    // Checks the stack before each shot, as the first may have used it up.
    for (int shot = 0; shot < shots && ammunition->exists(); ++shot) shoot_once(volley, ammunition);
    end_concentration(shooter);
}

void fire_command() {
    creature_record& player = player_creature;
    // The flag outlives a command, so it is cleared before any of the early returns.
    missile_fired = false;
    object_record& launcher = player.inventory[slot::launcher];
    if (!launcher.exists() || launcher.tval != Tval::launcher) {
        show_message("射撃用の武器を持っていない。");
        discard_keys_pending = true;
        return;
    }
    if (launcher.sval == sval::launcher::rocket_launcher) {
        show_message("この武器は発動して使うもののようだ。");
        discard_keys_pending = true;
        return;
    }
    end_action_in_form(player);
    const std::optional<ItemRef> ammunition =
        prompt_select_item(player, {.question = "どれを撃ちますか? ",
                                    .none_message = "発射されるアイテムがありません。",
                                    .sources = pack_or_floor,
                                    .tval = launcher_ammo_tval(launcher.sval)});
    if (!ammunition) {
        discard_keys_pending = true;
        return;
    }
    fire_missile(*ammunition, launcher);

    // The after-effects belong to a sniper's shot that really left; a cancelled aim ends here.
    if (!missile_fired || player.class_index != Class::sniper) return;
    if (shot_is(SniperShot::shoot_and_away)) teleport_player_by_distance(player, player.concentration * 2 + 10);
    if (shot_is(SniperShot::saint_star)) {
        show_message("射撃の反動が体を襲った。");
        // Slowness and stunning are added to what the player already suffers, so repeated use
        // builds them up.
        set_timed_slow(player, player.timed_slow + 7 + random_below(7));
        set_timed_stun(player, player.timed_stun + 1 + random_below(25));
    }
}

// Works in units of plain_multiplier, taking the better of slay and brand and not their product.
// It can also spend the shooter's mana, so it must be called once per hit and not just to preview
// a figure.
int missile_slay_multiplier(const object_record& ammunition, int damage, const creature_record& target) {
    if (ammunition.tval != Tval::shot && ammunition.tval != Tval::arrow && ammunition.tval != Tval::bolt) return damage;
    creature_record& shooter = player_creature;
    const ObjectFlags flags = object_flag_words(ammunition);
    int m = best_slay_multiplier(flags, target, Delivery::shot);
    if (kills_dragon(flags, target) && ammunition.name1 == artifact_id::dragon_bane_arrow &&
        shooter.inventory[slot::launcher].name1 == artifact_id::dragon_bane_bow &&
        target.species == species_id::arrow_doomed_dragon) {
        // Needs the right arrow, bow and monster together, and comes before the brand comparison
        // so that the raised slay is what competes.
        m *= 5;
    }
    m = std::max(m, best_shot_brand_multiplier(flags, target));

    // The strict comparison covers the extra point in the cost: with 90 maximum mana the shot
    // needs more than 3 and spends 4, so mana cannot go below zero.
    if (flags.has(ObjectFlag::force_weapon) && shooter.mana > shooter.max_mana / 30) {
        shooter.mana -= shooter.max_mana / 30 + 1;
        redraw_word |= Redraw::mana;
        m = m * 5 / 2;
    }
    if (sniper_shot_type != SniperShot::none) m = sniper_technique_multiplier(m, target);
    return damage * m / plain_multiplier;
}

int missile_break_percent(const creature_record& creature, const object_record& object) {
    // A sniper technique listed here settles the matter before the missile's kind or the archer's
    // skill is looked at.
    switch (sniper_shot_type) {
    case SniperShot::rock_breaker:
    case SniperShot::piercing:
    case SniperShot::explosive:
    case SniperShot::saint_star:
    case SniperShot::needle: return 100;
    case SniperShot::evil:
    case SniperShot::holy: return 40;
    default: break;
    }
    // An archer of level 29 gets 28 / 7 + 4 = 8, leaving bolts and shots at 2 percent and arrows
    // at 4.
    const int archery = creature.class_index == Class::archer ? (creature.level - 1) / 7 + 4 : 0;
    switch (object.tval) {
    case Tval::flask:
    case Tval::potion:
    case Tval::bottle:
    case Tval::food:
    case Tval::junk: return 100;
    case Tval::bone:
    case Tval::light:
    case Tval::scroll: return 50;
    case Tval::spike:
    case Tval::wand: return 25;
    case Tval::shot:
    case Tval::bolt: return 10 - archery;
    case Tval::arrow: return (10 - archery) * 2;
    default: return 10;
    }
}
