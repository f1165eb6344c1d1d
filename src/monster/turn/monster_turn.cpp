/*
 * Runs one monster's turn from start to finish. First come checks that can end the turn or remove
 * the monster, then breeding, noises and spells, and last a list of directions tried one by one
 * until a step says to stop. A `TurnState` carries what the early checks settled to the later
 * stages, and its `step` part is passed to each attempted move. Several stages can delete the
 * monster's record, so their result or `monster_exists` must be checked before the monster is used
 * again.
 */
#include "monster/turn/monster_turn.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/random_line.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "magic/realm/chant.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/summon_type.h"
#include "monster/death/death.h"
#include "monster/death/quest_kill.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "monster/placement/shape_changer.h"
#include "monster/placement/summoning.h"
#include "monster/species_rules.h"
#include "monster/spell/casting.h"
#include "monster/turn/goals.h"
#include "monster/turn/step.h"
#include "monster/turn/timed_lists.h"
#include "monster/turn/turns.h"
#include "save/play_record.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

// Breeding stops for all monsters while `breeder_count` is at this number.
constexpr int max_breeders = 100;
constexpr int pet_chase_distance = 10;
/// How many random steps a monster tries when it does not head anywhere.
constexpr int random_tries = 4;

/// What the checks before the move have settled.
struct TurnState {
    bool seen = false;
    // Cleared only when a shadowed player goes unnoticed. The monster then wanders at random, does
    // not speak, and gets fewer chances to cast.
    bool aware = true;
    MonsterStepState step;
};

bool in_view_and_reachable(const creature_record& monster, const creature_record& player) {
    return grid_in_view(monster.pos()) && projection_reaches(monster.pos(), player.pos());
}

void throw_rider(creature_record& player, int damage, bool force) {
    if (fall_off_mount(player, damage, force)) show_message("地面に落とされた。");
}

void vanish(creature_record& monster, bool seen) {
    if (seen) show_message_formatted("%sは消え去った！", describe_creature(monster));
}

/// A summoned monster does not outlive its summoner.
bool leaves_with_summoner(creature_record& monster, bool seen) {
    if (monster.parent_index == 0 || monster_exists(monster_list[monster.parent_index])) return false;
    vanish(monster, seen);
    record_named_pet_event(PetEvent::summoner_gone, monster);
    delete_monster_record(monster);
    return true;
}

/// A creature that is barely here loses turns, and may fade away for good.
bool flickers_away(creature_record& player, creature_record& monster, bool seen) {
    if (!creature_has_trait(Trait::flickers_out, monster)) return false;
    // True covers both a lost turn and a monster gone for good. Half of the turns are simply lost;
    // on the others the chance of fading depends on the slot, so index 205 gives 1 in 15, or 1 in
    // 30 over all turns.
    if (one_in(2)) return true;
    // The chance of fading is drawn for a unique too, which never fades.
    if (!one_in(monster.list_index % 100 + 10) || species_of(monster).is_unique()) return false;
    vanish(monster, seen);
    handle_monster_death(player, monster, false);
    // Worked out before the deletion, because the record cannot be asked afterwards.
    const bool unseen_pet = monster.is_pet() && !seen;
    delete_monster_record(monster);
    if (unseen_pet) show_message("少しの間悲しい気分になった。");
    return true;
}

/// An ally of note that is badly hurt leaves the floor. True when it has gone.
bool hurt_ally_retreats(creature_record& player, creature_record& monster, const TurnState& state) {
    const bool notable = species_of(monster).is_unique() || monster.has_race(Race::horse);
    if (monster.is_hostile() || !notable || in_monster_battle) return false;
    // With 300 `max_hp`, 100 hit points are enough to stay and 99 are not. Recovering to a third
    // also resets the count of a mount's escape attempts.
    if (monster.hp * 3 >= monster.max_hp) {
        if (state.step.is_mount) mount_escape_count = 0;
        return false;
    }
    if (state.step.is_mount) {
        // A mount struggles on two turns, each time with a warning and an otherwise normal turn,
        // and breaks free on the third. The rider is thrown before the record goes, while there is
        // still a mount to fall from.
        if (mount_escape_count < 2) {
            show_message_formatted("%sは傷の痛さの余りあなたの束縛から逃れようとしている。",
                                   describe_creature(monster));
            ++mount_escape_count;
            disturb_player(player, true);
            return false;
        }
        show_message_formatted("%sはあなたの束縛から脱出した。", describe_creature(monster));
        throw_rider(player, -1, false);
    }
    if (state.seen) {
        const std::string name = describe_creature(monster);
        const bool says_goodbye = creature_has_trait(Trait::talks, monster) &&
                                  !species_id::is_among(monster.species, species_id::silent_retreaters) &&
                                  in_view_and_reachable(monster, player);
        if (says_goodbye) show_message_formatted("%^s「ピンチだ！退却させてもらう！」", name);
        show_message_formatted("%^sがテレポート・レベルの巻物を読んだ。", name);
        show_message_formatted("%^sが消え去った。", name);
    }
    check_quest_on_kill(monster, player);
    delete_monster_record(monster);
    return true;
}

/// False while it sleeps on.
bool wakes_up(const creature_record& player, creature_record& monster) {
    if (monster.timed_paralyzed == 0) return true;
    // Here only a player who aggravates ends the sleep; otherwise the turn is over.
    if (!player_aggravates(player)) return false;
    set_timed_paralyzed(monster, 0);
    tell_of_waking(monster);
    return true;
}

void turn_against_player(const creature_record& player, creature_record& monster, bool seen) {
    if (in_monster_battle) return;
    // Friendly monsters turn on a player who aggravates, while pets turn when they have
    // `immune_all`. The player is told about a pet even when it is out of sight.
    const bool turns = (monster.is_friendly() && player_aggravates(player)) || (monster.is_pet() && monster.immune_all);
    if (!turns) return;
    if (monster.is_pet() || seen) {
        const DescribeMode mode = monster.is_pet() ? DescribeMode(Describe::assume_visible) : DescribeMode{};
        show_message_formatted("%^sは突然敵にまわった！", describe_creature(monster, mode));
    }
    make_monster_hostile(monster);
}

/// True when a birth used the turn.
bool breeds(creature_record& player, creature_record& monster) {
    if (!creature_has_trait(Trait::breeds, monster) || breeder_count >= max_breeders) return false;
    int crowd = 0;
    for (const Pos pos : Area::around(monster.pos(), 1)) {
        if (is_on_floor(pos) && cell_at(pos).monster_index != 0) ++crowd;
    }
    if (hex_barrier_blocks_breeding(monster.list_index, player)) return false;
    // The monster's own grid is counted, so a lone breeder has a crowd of 1 and a chance of 1 in
    // 8. A crowd of 3 gives 1 in 24, and 4 or more rules a birth out.
    if (crowd >= 4 || random_below(8 * crowd) != 0) return false;
    return breed_monster(monster, monster.is_pet() ? placement_mode(Placement::pet) : placement_mode{}, false);
}

bool spell_chance(const creature_record& monster) {
    // Rolls 1 to 100, so a frequency of 0 never passes and 100 always does. Each call is a fresh
    // roll, and one turn may make several.
    return random_below(100) + 1 <= species_of(monster).spell_freq;
}

void spread_molds(creature_record& monster) {
    if (monster.species != species_id::mold_spreader || !creature_has_trait(Trait::cast_species_special, monster)) {
        return;
    }
    if (in_arena || in_monster_battle || !spell_chance(monster)) return;
    const int level = std::max<int>(species_of(monster).level, 1);
    placement_mode mode = Placement::group;
    if (monster.is_pet()) mode |= Placement::pet;
    // Up to six summons in one go, with the summoner checked before each because it is passed on
    // by pointer. This does not use up the turn.
    for (int count = 0; count < 6 && monster_exists(monster); ++count) {
        summon_by_type(&monster, monster.pos(), level, summon_type::mold, mode);
    }
}

const char* speech_file(const creature_record& monster) {
    // Fear comes first, so a frightened pet speaks as a frightened monster and not as a pet.
    if (monster.timed_afraid != 0) return "monfear_j.txt";
    if (monster.is_pet()) return "monpet_j.txt";
    if (monster.is_friendly()) return "monfrien_j.txt";
    return "monspeak_j.txt";
}

void make_noises(creature_record& player, const creature_record& monster, const TurnState& state) {
    if (in_monster_battle) return;
    if (monster.shown_species == species_id::heavy_treader && one_in(20) && !monster.is_visible &&
        monster.player_distance <= max_sight) {
        if (disturb_minor) disturb_player(player, false);
        show_message("重厚な足音が聞こえた。");
    }
    // Speaking needs a clear line to the player but not a visible speaker; an unseen one is named
    // only as "it". A species without a line stays silent.
    if (!creature_has_trait(Trait::talks, monster) || !state.aware || !one_in(8)) return;
    if (!in_view_and_reachable(monster, player)) return;
    const auto line = random_line_from_file(speech_file(monster), monster.shown_species);
    if (!line) return;
    const std::string name = monster.is_visible ? describe_creature(monster) : std::string("それ");
    show_message_formatted("%^s%s", name, *line);
}

/// The spell requests before the move. True when one of them acted.
bool casts_before_moving(creature_record& player, creature_record& monster, const TurnState& state) {
    if (!spell_chance(monster)) return false;
    const creature_record* aimed = monster.target() != Pos{0, 0} ? monster_at(monster.target()) : nullptr;
    const bool enemy_in_reach =
        aimed != nullptr && monsters_are_at_war(monster, *aimed) && projection_reaches(monster.pos(), monster.target());
    // Taken together, an aware monster gets two tries and an unaware one gets a single try,
    // whether or not an enemy is in reach. `monster_exists` stands between them because a failed
    // first try may still have cost the monster its place.
    const bool first = enemy_in_reach || state.aware;
    const bool second = enemy_in_reach ? state.aware : true;
    if (first && monster_cast_spell_at_player(monster, player)) return true;
    return monster_exists(monster) && second && monster_cast_spell_at_player(monster, player);
}

bool moves_at_random(const creature_record& monster, const TurnState& state) {
    if (monster.timed_confused != 0 || !state.aware) return true;
    const bool quarter = creature_has_trait(Trait::erratic_quarter, monster);
    const bool half = creature_has_trait(Trait::erratic_half, monster);
    // The rolls add up: with both traits a monster escapes all three with 0.25 * 0.5 * 0.75, about
    // 9%, so it moves at random some 91% of the time. One trait alone gives 50% or 25%.
    if (quarter && half && random_below(100) < 75) return true;
    if (half && random_below(100) < 50) return true;
    if (quarter && random_below(100) < 25) return true;
    // A stationary monster picks real directions only when the player is next to it.
    return creature_has_trait(Trait::stationary, monster) && monster.player_distance > 1;
}

/// False when the monster has nowhere to go.
bool choose_directions(creature_record& player, creature_record& monster, const TurnState& state,
                       MoveDirections& directions) {
    // Zeroes end the list, so whatever is written below needs no terminator of its own.
    directions.fill(0);
    if (moves_at_random(monster, state)) {
        std::fill_n(directions.begin(), random_tries, random_move_direction);
        return true;
    }
    if (monster.is_pet()) {
        const int follow = player.pet_keep_distance;
        const bool avoid = follow < 0 && monster.player_distance <= -follow;
        const bool lonely = !avoid && monster.player_distance > follow;
        // A found enemy replaces the first three random entries and leaves the fourth. An enemy
        // straight to the right gives 6, 9, 3 and then one random try.
        std::fill_n(directions.begin(), random_tries, random_move_direction);
        if (choose_monster_target(player, monster, directions)) return true;
        if (avoid || lonely || monster.player_distance > pet_chase_distance) {
            // The player's own setting is lowered for this one call, 20 becoming 10 while -7
            // stays, and must be put back; leaving in between would change it for good. If the
            // call finds no heading, the random tries remain.
            const std::int16_t kept = player.pet_keep_distance;
            player.pet_keep_distance = static_cast<std::int16_t>(std::min(follow, pet_chase_distance));
            choose_monster_move_directions(monster, player, directions);
            player.pet_keep_distance = kept;
        }
        return true;
    }
    if (monster.is_friendly()) {
        std::fill_n(directions.begin(), random_tries, random_move_direction);
        choose_monster_target(player, monster, directions);
        return true;
    }
    return choose_monster_move_directions(monster, player, directions);
}

/// The checks that may end the turn before anything is done. True when the turn goes on.
bool survives_the_start(creature_record& player, creature_record& monster, TurnState& state) {
    if (state.step.is_mount && !creature_has_trait(Trait::rideable, monster)) throw_rider(player, 0, true);

    if (monster.monster_flags2.has(MonsterFlag2::shape_changer) && monster.timed_paralyzed == 0 && one_in(13)) {
        transform_monster_species(monster, false);
    }

    if (player.defence_bits.has(DefenceBit::shadow)) {
        const int level = species_of(monster).level;
        // At player level 30 and stealth 5 the threshold is 180 + 20 + 40 = 240. A level 20
        // monster misses the player on rolls of 41 to 239, about 83%. Light, aggravation and a
        // much higher monster level each shrink the threshold.
        int threshold = 6 * player.level + 4 * player.skill_stealth + 40;
        if (player.in_monster_light) threshold /= 3;
        if (player_aggravates(player)) threshold /= 2;
        if (level > player.level * player.level / 20 + 10) threshold /= 3;
        if (random_below(threshold) > level + 20) state.aware = false;
    }

    // These departures come before the sleep check, so a sleeping monster can vanish or retreat
    // too. After any of them returns true the record may be gone, and nothing here may touch it.
    if (leaves_with_summoner(monster, state.seen)) return false;
    if (flickers_away(player, monster, state.seen)) return false;
    if (hurt_ally_retreats(player, monster, state)) return false;
    if (!wakes_up(player, monster)) return false;
    if (monster.timed_stun != 0 && one_in(2)) return false;
    return true;
}

void finish_turn(creature_record& player, creature_record& monster, const TurnState& state) {
    if (player.wall_walker && state.step.tried > 2 && monster.target() != Pos{0, 0}) {
        monster.monster_flags2.clear(MonsterFlag2::no_flow);
    }
    // A last chance to cast for a monster whose moves came to nothing, with its own roll.
    // Frightened, unaware and ridden monsters do not get it.
    if (!state.step.moved && !state.step.turn_used && monster.timed_afraid == 0 && !state.step.is_mount &&
        state.aware && spell_chance(monster) && monster_cast_spell_at_player(monster, player)) {
        return;
    }
    if (state.step.view_changed) {
        player.update_word |= Update::flow;
        window_word |= Window::overhead | Window::dungeon_view;
    }
    // Carried light or darkness matters only if the monster moved, whereas the awake lights ask
    // for an update even when it stood still. The flags only request the work.
    const bool lights = state.step.moved && (has_lasting_light_trait(monster) || has_darkness_trait(monster));
    const bool glows =
        (creature_has_trait(Trait::light_1_awake, monster) || creature_has_trait(Trait::light_2_awake, monster)) &&
        !in_monster_battle;
    if (lights || glows) player.update_word |= Update::monster_light;
}

} // namespace

void take_monster_turn(creature_record& player, creature_record& monster) {
    TurnState state;
    state.seen = monster.is_visible;
    if (ignore_unview && !in_monster_battle) {
        // With `ignore_unview` set, a visible monster counts as seen only if its grid is seen and
        // within reach; messages that depend on `seen` then stay silent for the others.
        state.seen =
            state.seen && player_sees_grid(player, monster.pos()) && projection_reaches(player.pos(), monster.pos());
    }
    state.step.is_mount = is_player_mount(monster);

    // On false the monster may already be deleted, so return without reading it.
    if (!survives_the_start(player, monster, state)) return;
    if (state.step.is_mount) player.update_word |= Update::bonuses;
    turn_against_player(player, monster, state.seen);
    if (breeds(player, monster)) return;
    spread_molds(monster);
    if (!monster_exists(monster)) return;
    make_noises(player, monster, state);
    if (casts_before_moving(player, monster, state) || !monster_exists(monster)) return;

    MoveDirections directions{};
    if (!choose_directions(player, monster, state, directions)) return;
    for (const int direction : directions) {
        if (direction == 0) break;
        // Counted before the attempt, so blocked tries count too; `finish_turn` relies on this
        // number.
        ++state.step.tried;
        if (!try_monster_step(player, monster, direction, state.step)) break;
    }
    // A step can kill the monster, and `finish_turn` reads and changes its record, so this check
    // has to come first.
    if (state.step.died || !monster_exists(monster)) return;
    finish_turn(player, monster, state);
}
