/*
 * Carries out a throw from the choice of an object to the place where it comes to rest. A working
 * record holds a copy of one piece, where it came from, and the course and outcome of the flight.
 * The piece leaves its stack before the flight; the flight then fills in the path, the last two
 * grids and whether a wall or monster was met, and the landing decides from these what breaks,
 * comes back or drops. Refusals and a cancelled aim come before anything is taken or energy is
 * set.
 */
#include "game/command/throw.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/hands.h"
#include "creature/stat_tables.h"
#include "effect/aim.h"
#include "effect/item/potion_shatter.h"
#include "effect/projection/path.h"
#include "game/command/fire.h"
#include "game/command/missile.h"
#include "game/command/wield.h"
#include "game/melee/combatants.h"
#include "game/melee/hit_roll.h"
#include "game/target/direction_prompt.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/death/death.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pain.h"
#include "monster/pet/relations.h"
#include "monster/placement/summoning.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/item_count.h"
#include "object/object_flags.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/prompt/item_prompt.h"
#include "object/stacking.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

/// How well a returning object is caught, by dexterity; biased by 128.
constexpr std::array<int, 38> catching_table = {125, 126, 126, 127, 127, 128, 128, 128, 128, 128, 128, 128, 128,
                                                129, 130, 131, 131, 131, 131, 131, 132, 132, 132, 132, 133, 134,
                                                135, 136, 137, 137, 138, 139, 140, 141, 142, 143, 143, 144};

// Each axis of a random target is drawn from -50 to 50 around the thrower.
constexpr int random_target_spread = 50;

bool is_returning_artifact(const object_record& object) {
    return object.name1 == artifact_id::returning_weapon || object.name1 == artifact_id::returning_heroism_weapon;
}

// An ordinary throw offers items through a prompt. A weapon throw asks only when both hands hold a
// weapon and otherwise takes the armed hand without asking.
std::optional<ItemRef> choose_object(creature_record& thrower, bool weapon_throw) {
    if (!weapon_throw) {
        return prompt_select_item(thrower,
                                  {.question = "どのアイテムを投げますか? ", .none_message = "投げるアイテムがない。"});
    }
    if (is_melee_weapon_in_slot(thrower, slot::first_hand) && is_melee_weapon_in_slot(thrower, slot::second_hand)) {
        return prompt_select_item(thrower, {.question = "どの武器を投げますか? ",
                                            .none_message = "投げる武器がない。",
                                            .sources = ItemSource::equipment,
                                            .hook = is_throwable_weapon});
    }
    // With no weapon in either hand this still names the second one; the caller checks that the
    // slot holds an object.
    const int hand = is_melee_weapon_in_slot(thrower, slot::first_hand) ? slot::first_hand : slot::second_hand;
    return ItemRef::in_inventory(thrower, hand);
}

/// The flight and its end, with the path kept for a returning object.
struct Throw {
    creature_record& thrower;
    // A copy of a single piece, so it stays whole when the source slot shrinks or empties.
    object_record missile;
    ItemRef source;
    bool weapon_throw = false;
    bool returns = false;
    int multiplier = 0;
    int range = 0;
    // Grids this throw may really fly: the range, or one more for a target within the aim's reach.
    int flight_limit = 0;
    int chance = 0;
    Pos target;
    // Grids entered in order, without the thrower's own. A wall that stopped the flight is not
    // among them.
    std::vector<Pos> path;
    FlightEnd end;
    // Set when a monster stood in the way, even if the throw missed it.
    bool met_monster = false;
    bool hit_wall = false;
};

// Looks only at the slot number, so the answer is the same after the slot has been emptied.
bool is_wielded_source(const Throw& toss) {
    return toss.source.is_in_inventory() && slot::is_equipment(toss.source.slot());
}

// The order matters: slaying and criticals work on the dice, the object's own bonus is added next,
// and the multiplier then raises all of it. The thrower's melee bonus comes after and is not
// multiplied.
int throw_damage(Throw& toss, creature_record& monster) {
    creature_record& thrower = toss.thrower;
    const object_record& missile = toss.missile;
    int damage = roll_dice(missile.dd, missile.ds);
    damage = slay_multiplier(thrower, missile, damage, monster, MeleeTechnique::none, true);
    damage = roll_shot_critical(thrower, missile.wgt, missile.tohit, damage);
    // The size of the bonus counts and not its sign, so -5 adds 5 just as +5 does.
    damage += std::abs(missile.todam);
    if (toss.weapon_throw) {
        // Turns the slot into an index for the blows, 0 for the first hand and 1 for the second.
        // The clamp keeps other equipment slots within the two entries.
        const int hand = is_wielded_source(toss) ? toss.source.slot() - slot::first_hand : 0;
        // With 12 damage, 2 blows, multiplier 1 and a melee bonus of 10 this gives 12 * (2 + 1) +
        // 10 = 46.
        damage = damage * (thrower.blows[std::clamp(hand, 0, 1)] + toss.multiplier) + thrower.melee_to_dam;
    } else if (object_has_flag(missile, ObjectFlag::throw_)) {
        damage = damage * (toss.multiplier + 3) + thrower.melee_to_dam;
    } else {
        damage *= toss.multiplier;
    }
    if (thrower.class_index == Class::ninja && missile.tval == Tval::spike) {
        // Grows with the square of the level: 1 at level 1, from 61 / 55, and 100 at level 50,
        // from 5500 / 55.
        damage += ((thrower.level + 30) * (thrower.level + 30) - 900) / 55;
    }
    // Penalties may have pushed the sum below zero, so it is raised to 0 before the barrier is
    // reckoned with.
    return adjust_damage_for_barrier(monster, std::max(damage, 0), false);
}

void strike(Throw& toss, creature_record& monster, int flown) {
    // Set before the hit roll, because breakage and potions depend on the meeting and not on a
    // hit.
    toss.met_monster = true;
    // Each grid flown takes one point off the chance.
    if (!hit_roll_test(toss.chance - flown, total_armour(monster), toss.thrower, monster.is_visible)) return;
    announce_missile_hit(describe_object(toss.missile), monster);
    const int damage = throw_damage(toss, monster);
    if (wizard_mode || cheat_xtra) show_damage_figures(monster, damage);
    const int species = monster.species;
    damage_creature(&toss.thrower, monster, DamageKind::combat, damage, {},
                    death_phrase_for_species(species, toss.thrower));
    // A monster that died gets no pain message and cannot be angered.
    if (!monster_exists(monster)) return;
    show_pain_message(monster, damage);
    // A thrown potion does not anger by its impact; its shattering settles that later.
    if (damage > 0 && toss.missile.tval != Tval::potion) anger_friendly_monster(monster);
}

void fly(Throw& toss) {
    const Pos origin = toss.thrower.pos();
    Pos pos = origin;
    // Covers a flight without a single step, as when the target is the thrower's own grid.
    toss.end = {origin, origin};
    for (int flown = 0; flown < toss.flight_limit && pos != toss.target;) {
        const Pos next = step_along_line(pos, origin, toss.target);
        ++flown;
        // Noted before the wall test, so that last may be a wall while before is the open grid in
        // front of it.
        toss.end = {next, pos};
        creature_record* monster = monster_at(next);
        if (!grid_has(next, Terrain::project)) {
            toss.hit_wall = true;
            // A wall stops figurines and potions at once. Other missiles fly on into it if a
            // monster is there, and can strike it.
            if (toss.missile.tval == Tval::figurine || toss.missile.tval == Tval::potion || monster == nullptr) break;
        }
        pos = next;
        toss.path.push_back(pos);
        draw_missile_at(toss.missile, pos);
        if (monster != nullptr) {
            strike(toss, *monster, flown);
            break;
        }
    }
}

// Follows the same rule as the dropping of missiles, for effects that need the grid itself.
Pos landing_grid(const Throw& toss) {
    return grid_has(toss.end.last, Terrain::project) ? toss.end.last : toss.end.before;
}

void release_figure(const Throw& toss) {
    const object_record& figure = toss.missile;
    const bool cursed = figure.is_cursed();
    // A cursed figurine gives up its monster without making it a pet, and the player gets a
    // warning.
    const placement_mode mode = cursed ? placement_mode{} : placement_mode(Placement::pet);
    if (!summon_named_species(nullptr, landing_grid(toss), figure.pval, mode)) {
        show_message("人形は捻じ曲がり砕け散ってしまった！");
    } else if (cursed) {
        show_message("これはあまり良くない気がする。");
    }
}

/// True when the potion broke, and so is not to be dropped.
bool smash_potion(const Throw& toss, int breakage) {
    // Meeting a monster or a wall always breaks the potion. The landing passes a breakage of 0
    // when no monster was met, so after a free flight the roll of 1 to 100 is never lower and the
    // potion stays whole.
    if (!toss.met_monster && !toss.hit_wall && random_below(100) + 1 >= breakage) return false;
    show_message_formatted("%sは砕け散った！", describe_object(toss.missile));
    const Pos pos = landing_grid(toss);
    if (potion_shatter_effect(toss.missile.kind, pos)) {
        // Looked up after the effect, which may have killed or moved whoever stood there.
        creature_record* monster = monster_at(pos);
        if (monster != nullptr && monster->is_friendly() && !monster->is_invulnerable()) {
            show_message_formatted("%sは怒った！", describe_creature(*monster));
            make_monster_hostile(*monster);
        }
    }
    return true;
}

int catch_odds(const Throw& toss) {
    const creature_record& thrower = toss.thrower;
    // The 107 takes in the table's bias of 128: an entry of 128 gives 21 to 50. A weapon throw
    // adds 5 to 9, and a returning artifact thrown that way 100 more.
    int back = random_below(30) - 107 + entry_or_last(catching_table, thrower.stat_index[Stat::dexterity]);
    if (toss.weapon_throw) back += 5 + random_below(5);
    if (toss.weapon_throw && is_returning_artifact(toss.missile)) back += 100;
    return back;
}

/// True when the object came back into the thrower's hands or pack.
bool come_back(Throw& toss) {
    const std::string name = describe_object(toss.missile);
    const int back = catch_odds(toss);
    const bool sure = toss.weapon_throw && is_returning_artifact(toss.missile);
    // Below 31 the object does not return, from 31 to 37 it returns but is fumbled, and from 38 it
    // is caught. Even a good roll fails once in a hundred, except for an artifact in a weapon
    // throw, whose total starts at 123 with the lowest table entry.
    if (back < 31 || (!sure && one_in(100))) {
        show_message_formatted("%sが返ってこなかった！", name);
        return false;
    }
    // The recorded path is drawn backwards, from the farthest grid to the thrower.
    for (auto pos = toss.path.rbegin(); pos != toss.path.rend(); ++pos) draw_missile_at(toss.missile, *pos);
    creature_record& thrower = toss.thrower;
    const bool from_floor = toss.source.is_on_floor();
    // From here on a false result makes the object drop at the thrower's feet and no longer at the
    // far end.
    toss.end = {thrower.pos(), thrower.pos()};
    if (from_floor) {
        show_message_formatted("%sが返ってきた。", name);
        // What was taken from the floor goes back to it, so this does not count as caught.
        return false;
    }
    if (back < 38 || thrower.timed_blind != 0) {
        show_message_formatted("%sを受け損ねた！", name);
        return false;
    }
    show_message_formatted("%sが手元に返ってきた。", name);
    const int which = toss.source.slot();
    // The object returns to the hand that threw it if that hand is still empty; otherwise it goes
    // into the pack.
    if (slot::is_hand(which) && !thrower.inventory[which].exists()) {
        thrower.inventory[which] = toss.missile;
        thrower.carried_weight += toss.missile.wgt;
        ++thrower.equip_count;
        thrower.update_word |= Update::bonuses | Update::light_radius | Update::mana;
        window_word |= Window::equipment;
    } else {
        carry_into_pack(thrower, toss.missile);
    }
    return true;
}

void take_piece(Throw& toss) {
    object_record& source = *toss.source;
    // Charges are shared out while the source still has its full count, before the piece is taken
    // away.
    if (source.tval == Tval::wand || source.tval == Tval::rod) split_device_charges(source, toss.missile, 1);
    if (toss.source.is_on_floor()) {
        change_floor_item_count(toss.source.floor_index(), -1);
        // With a returning missile the count is not announced, as the piece may be back in a
        // moment.
        if (!toss.returns) describe_floor_item_count(toss.source.floor_index());
        remove_empty_floor_item(toss.source.floor_index());
        return;
    }
    creature_record& owner = toss.source.owner();
    change_pack_item_count(-1, owner, toss.source.slot());
    if (!toss.returns) describe_pack_item_count(toss.source.slot(), owner);
    remove_empty_pack_item(toss.source.slot(), owner);
    if (slot::is_equipment(toss.source.slot())) redraw_word |= Redraw::equipment;
}

// A curse matters only for worn objects. In the arena, weapon throws and spikes are still allowed.
bool refuses(ItemRef item, bool weapon_throw) {
    if (item.is_in_inventory() && slot::is_equipment(item.slot()) && item->is_cursed()) {
        show_message("ふーむ、どうやら呪われているようだ。");
        return true;
    }
    if (in_arena && !weapon_throw && item->tval != Tval::spike) {
        show_message("アリーナではアイテムを使えない！");
        show_message();
        return true;
    }
    return false;
}

/// Where the throw goes, and how many grids it may fly there: the aim offers targets one grid beyond the range, so
/// a throw at a target within the aim's reach may fly that grid further and every target offered can be reached.
std::optional<std::pair<Pos, int>> choose_target(creature_record& thrower, int range, bool named) {
    // When the caller named the object there is no aiming, and the throw goes to a random grid
    // near the thrower.
    if (named) {
        const Pos offset{random_below(2 * random_target_spread + 1) - random_target_spread,
                         random_below(2 * random_target_spread + 1) - random_target_spread};
        return std::pair{thrower.pos() + offset, range};
    }
    // A global setting that would affect later aiming, so both ways out below put it back to 0.
    projection_range_override = range + 1;
    const std::optional<int> direction = ask_aim_direction(thrower);
    if (!direction) {
        projection_range_override = 0;
        return std::nullopt;
    }
    const Pos target = aimed_grid(thrower.pos(), *direction);
    // Tested while the wider range is still in force, so that it agrees with what the aim offered.
    const bool within_aim = *direction == direction_target && projection_reaches(thrower.pos(), target);
    projection_range_override = 0;
    return std::pair{target, within_aim ? range + 1 : range};
}

/// How far the thrower's strength sends the missile: a light one or one made for throwing goes further.
int throw_range(const Throw& toss) {
    const int mul = 2 * toss.multiplier + 8;
    // Anything lighter than 10 counts as 10, which also keeps the divisor above zero after
    // halving.
    int divisor = std::max<int>(toss.missile.wgt, 10);
    if (object_has_flag(toss.missile, ObjectFlag::throw_) || toss.weapon_throw) divisor /= 2;
    const int reach = entry_or_last(strength_reach_table, toss.thrower.stat_index[Stat::strength]);
    // With multiplier 1 mul is 10, which is also the longest range. A strength reach of 80 and a
    // weight of 200 give 100 * 10 / 200 = 5, and halving the divisor brings that to 10.
    return std::min(mul, (reach + 20) * mul / divisor);
}

/// Rogues and ninjas throw faster as they rise in level.
int throw_energy(const creature_record& thrower) {
    int energy = normal_action_energy;
    if (thrower.class_index == Class::rogue || thrower.class_index == Class::ninja) energy -= thrower.level;
    return energy;
}

int throw_chance(const Throw& toss) {
    const creature_record& thrower = toss.thrower;
    int chance = thrower.missile_to_hit * 3 + thrower.skill_throwing;
    // The object's own accuracy helps only if it is made for throwing.
    if (object_has_flag(toss.missile, ObjectFlag::throw_)) chance += toss.missile.tohit * 3;
    if (thrower.class_index == Class::ninja &&
        (toss.missile.tval == Tval::spike ||
         (toss.missile.tval == Tval::sword && object_has_flag(toss.missile, ObjectFlag::throw_)))) {
        // Doubles the whole sum: a to-hit of 10 and a skill of 60 give 90, a throwing sword with
        // +5 makes it 105, and a ninja then has 210.
        chance *= 2;
    }
    return chance;
}

/// After the flight: a figurine frees its monster, a potion shatters, a returning missile comes back, and whatever
/// is left breaks or lands where the flight ended.
void come_down(Throw& toss, bool wielded) {
    // A missile that met no monster does not break by chance, even if it hit a wall.
    int breakage = toss.met_monster ? missile_break_percent(toss.thrower, toss.missile) : 0;
    if (toss.missile.tval == Tval::figurine && !in_arena) {
        breakage = 100;
        release_figure(toss);
    }
    if (toss.missile.tval == Tval::potion) {
        if (smash_potion(toss, breakage)) return;
        // A potion that survived its flight is dropped without a second chance to break.
        breakage = 0;
    }

    bool caught = false;
    if (toss.returns) {
        breakage = never_breaks;
        caught = come_back(toss);
    }
    // The hand stayed empty, so the other one may have to take over. For a caught weapon the grip
    // is left alone.
    if (wielded && !caught) {
        settle_weapon_grip(toss.thrower, toss.source.slot());
        android_experience_from_equipment(toss.thrower);
    }
    if (!caught) land_missile(toss.missile, breakage, toss.end);
}

} // namespace

bool is_throwable_weapon(const creature_record&, const object_record& object) {
    return is_melee_weapon_tval(object.tval);
}

bool throw_object(creature_record& thrower, int multiplier, bool returning, std::optional<ItemRef> item) {
    end_action_in_form(thrower);
    // Recorded before the prompt fills the item in, since it decides between a random target and
    // the player's aim.
    const bool named = item.has_value();
    if (!item) item = choose_object(thrower, returning);
    if (!item || !(*item)->exists()) {
        discard_keys_pending = true;
        return false;
    }
    if (refuses(*item, returning)) return false;

    Throw toss{thrower, (*item)->with_number(1), *item, returning};
    // Mighty throwing adds 3 to the multiplier, which raises both the range and the damage.
    toss.multiplier = thrower.mighty_throw ? multiplier + 3 : multiplier;
    toss.range = throw_range(toss);
    const auto target = choose_target(thrower, toss.range, named);
    // Cancelling the aim leaves the object in place and sets no energy.
    if (!target) return false;
    std::tie(toss.target, toss.flight_limit) = *target;

    toss.returns = is_returning_artifact(toss.missile) || returning;
    const bool wielded = is_wielded_source(toss);
    // The piece has to leave its slot before the flight, since a returning weapon looks for an
    // empty hand.
    take_piece(toss);
    command_energy = static_cast<std::int16_t>(throw_energy(thrower));
    toss.chance = throw_chance(toss);
    fly(toss);
    come_down(toss, wielded);
    return true;
}
