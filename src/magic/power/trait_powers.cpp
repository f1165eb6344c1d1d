/*
 * Carries out the special powers that come from traits. perform_trait_power looks a number up in a
 * table and calls the matching function on the player. Each function returns false when the player
 * backs out, which makes the calling command take neither time nor mana, and true once the power
 * has been used, even without effect. For that reason the functions that need a direction or a
 * confirmation ask for it before they stop songs, print messages or change anything. Most
 * strengths grow with the player's level.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/polymorph.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/charges.h"
#include "effect/item/fetch.h"
#include "effect/item/transmute.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "game/command/throw.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "magic/power/power_effects.h"
#include "magic/power/special_power.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

// Used by the bursts that start from the player's own grid.
constexpr projection_flags around_flags = PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL;

/// The breeders of a floor that has this many can breed no more.
constexpr int breeding_stopper = 100;

// Gives the neighbouring grid in the chosen direction without looking at what is there; each
// caller deals with an empty or unsuitable grid itself.
std::optional<Pos> ask_adjacent_grid(creature_record& player) {
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction) return std::nullopt;
    return step_from(player.pos(), *direction);
}

// The factor is 2 up to level 39 and 3 from level 40. The result of the throw is passed on, so a
// false from it counts as cancelling.
bool throw_hard(creature_record& player) {
    return throw_object(player, player.level / 40 + 2, false);
}

// Needs no target and so cannot be cancelled: once chosen, it always takes the turn.
bool shriek(creature_record& player) {
    stop_song_and_chants();
    launch_projection(&player, 8, player.pos(), 2 * player.level, GF_SOUND, around_flags);
    provoke_nearby_monsters(nullptr);
    return true;
}

bool breathe_fire(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    stop_song_and_chants();
    show_message("あなたは火炎のブレスを吐いた...");
    // At level 40 this is a strength of 80 with a radius of 40 / 20 + 1 = 3.
    launch_ball(player, *direction, GF_FIRE, 2 * player.level, player.level / 20 + 1);
    return true;
}

bool spit_acid(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    stop_song_and_chants();
    show_message("酸を吐きかけた...");
    launch_ball(player, *direction, GF_ACID, player.level, player.level / 30 + 1);
    return true;
}

bool charming_gaze(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("あなたの目は幻惑的になった...");
    aim_charm_monster_bolt(*direction, player.level);
    return true;
}

bool fetch_by_mind(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("集中している...");
    fetch_object(player, *direction, 10 * player.level, true);
    return true;
}

bool teleport_at_will(creature_record& player) {
    show_message("集中している...");
    // Reaches 110 at level 25, whereas short_teleport stays at 10 whatever the level.
    teleport_player_by_distance(player, 10 + 4 * player.level);
    return true;
}

bool psychic_bolt(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    show_message("集中している...");
    // One more die for every five levels: 3d3 at level 1, 4d3 at level 6 and 12d3 at level 50.
    aim_bolt_from_player(*direction, bolt_flags, GF_PSI, roll_dice(3 + (player.level - 1) / 5, 3));
    return true;
}

bool radiation_burst(creature_record& player) {
    show_message("体から放射能が発生した！");
    launch_projection(&player, 3 + player.level / 20, player.pos(), 2 * player.level, GF_NUKE, around_flags);
    return true;
}

bool draining_bite(creature_record& player) {
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction) return false;
    // The strength is handed over as a function of the biter, so the bite routine can work it out
    // itself.
    drain_life_by_bite(
        player, *direction, [](const creature_record& biter) { return 2 * biter.level; }, "げぇ！ひどい味だ。");
    return true;
}

bool sniff_treasure(creature_record& player) {
    stop_song_and_chants();
    reveal_buried_treasure(player);
    return true;
}

bool sniff_monsters(creature_record& player) {
    stop_song_and_chants();
    reveal_monsters(player, default_detection_range);
    return true;
}

bool short_teleport(creature_record& player) {
    teleport_player_by_distance(player, 10);
    return true;
}

/// Food for eating a grid of each kind of rock.
int food_in_rock(const Feature& real, const Feature& shown) {
    // The order decides for rock that fits several kinds: a grid that can be dug and also holds
    // gold gives 3000, not 5000. The kind is judged by the real feature, while the message names
    // only the apparent one.
    if (real.has(Terrain::door) || real.has(Terrain::can_dig)) return 3000;
    if (real.has(Terrain::may_have_gold) || real.has(Terrain::has_gold)) return 5000;
    show_message_formatted("この%sはとてもおいしい！", shown.name);
    return 10000;
}

void bite_into_rock(creature_record& player, Pos grid) {
    const Feature& real = feature_at(grid);
    const Feature& shown = apparent_feature_at(grid);
    // Whether a grid can be bitten is decided by what it looks like, but what happens next by what
    // it really is. The refusals below still cost the turn, since devour_wall returns true once a
    // direction is given.
    if (!shown.has(Terrain::hurt_rock)) return show_message("この地形は食べられない。");
    if (real.has(Terrain::permanent)) {
        return show_message_formatted("いてっ！この%sはあなたの歯より硬い！", shown.name);
    }
    if (creature_record* monster = monster_at(grid)) {
        show_message("何かが邪魔しています！");
        // A pet that the player can see is spared. One that is not visible is attacked like any
        // other monster.
        if (!monster->is_pet() || !monster->is_visible) melee_attack_grid(player, grid);
        return;
    }
    if (real.has(Terrain::tree)) return show_message("木の味は好きじゃない！");
    if (real.has(Terrain::glass)) return show_message("ガラスの味は好きじゃない！");

    set_food_level(player, player.food + food_in_rock(real, shown));
    // The rock has to be removed before the player moves into its grid.
    alter_grid_by_action(grid, Terrain::hurt_rock);
    move_creature_to_grid(player, grid, MOVE_NO_PICKUP);
}

bool devour_wall(creature_record& player) {
    const std::optional<Pos> grid = ask_adjacent_grid(player);
    if (!grid) return false;
    stop_song_and_chants();
    bite_into_rock(player, *grid);
    return true;
}

bool trade_places(creature_record& player) {
    // The override must be in place while the target is chosen as well as during the swap. The
    // function therefore has a single way out, so that cancelling also puts it back to 0; an early
    // return would leave it set for later projections.
    projection_range_override = -1;
    const std::optional<int> direction = ask_aim_direction(player);
    if (direction) swap_places_with_target(player, *direction);
    projection_range_override = 0;
    return direction.has_value();
}

bool light_area(creature_record& player) {
    // At level 30 this rolls 2d15 and uses a radius of 4.
    light_surroundings(player, roll_dice(2, player.level / 2), player.level / 10 + 1);
    return true;
}

bool sense_curses(creature_record& player) {
    for (object_record& object : player.inventory) {
        // Marks only the cursed items; the others keep the feeling they had, so nothing new is
        // noted about them.
        if (object.exists() && object.is_cursed()) object.feeling = Feeling::cursed;
    }
    return true;
}

bool rage_at_will(creature_record& player) {
    fly_into_rage(player);
    return true;
}

bool reshape_self(creature_record& player) {
    // Asked before anything happens, so declining costs nothing.
    if (!ask_yes_no("変身します。よろしいですか？")) return false;
    polymorph_self(player);
    return true;
}

bool item_to_gold(creature_record& player) {
    return turn_item_into_gold(player);
}

bool sprout_molds(creature_record& player) {
    // Makes eight attempts around the player. The results are not looked at, so fewer molds may
    // appear and the turn is spent all the same.
    for (int mold = 0; mold < 8; ++mold) {
        summon_by_type(nullptr, player.pos(), player.level, summon_type::mold, Placement::pet);
    }
    return true;
}

bool harden_to_elements(creature_record& player) {
    using Setter = bool (*)(creature_record&, int, bool);
    struct Resistance {
        Setter set;
        // Counts the elements not yet decided, this one and poison included. The numbers must
        // therefore go down by one along the table.
        int chance_below;
    };
    static constexpr Resistance resistances[] = {
        {set_timed_resist_acid, 5}, {set_timed_resist_elec, 4}, {set_timed_resist_fire, 3}, {set_timed_resist_cold, 2}};

    // The number of resistances still to be given. Each element is picked with chance strength /
    // chance_below, which hands out exactly that many of the five. At level 30 three are chosen:
    // acid with chance 3 in 5, then lightning with 2 in 4 if acid was picked, or 3 in 4 if not. At
    // level 50 all five are certain, and below level 10 there are none.
    int strength = player.level / 10;
    // Rolled once, so all the resistances given together last equally long, 21 to 40 turns.
    const int turns = 21 + random_below(20);
    for (const Resistance& resistance : resistances) {
        if (random_below(resistance.chance_below) < strength) {
            resistance.set(player, turns, false);
            --strength;
        }
    }
    // Poison takes the last share if the four before it left one over.
    if (strength > 0) set_timed_resist_poison(player, turns, false);
    return true;
}

bool cause_quake(creature_record& player) {
    quake_area(&player, player.pos(), 10);
    return true;
}

bool absorb_magic(creature_record& player) {
    // Passes on whether an item was really drained, so backing out there can cancel the power.
    return absorb_item_magic(2 * player.level);
}

bool sense_own_effects(creature_record&) {
    show_timed_effects();
    return true;
}

bool stop_breeding(creature_record& player) {
    show_message("突然頭が痛くなった！");
    // The price is 18 to 34 points of damage, on top of the cost of the power.
    damage_creature(nullptr, player, DamageKind::direct, 18 + random_below(17), "禁欲を強いた疲労");
    // Raises the floor's count of breeders without adding any monster; the count alone is what
    // holds further breeding back.
    breeder_count += breeding_stopper;
    return true;
}

bool hit_and_away(creature_record& player) {
    const std::optional<Pos> grid = ask_adjacent_grid(player);
    if (!grid) return false;
    strike_and_flee(player, *grid);
    return true;
}

bool bewildering_flash(creature_record& player) {
    // Three separate passes over everything in view, so a monster faces stunning, confusion and
    // fear one after another, each at four times the player's level.
    for (const effect_type effect : {GF_STUN, GF_OLD_CONF, GF_TURN_ALL}) project_all_in_view(effect, 4 * player.level);
    return true;
}

bool eye_beam(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // Sent with the beam flags rather than the bolt flags that psychic_bolt and freezing_hand use.
    aim_bolt_from_player(*direction, beam_flags, GF_LITE, 2 * player.level);
    return true;
}

bool return_at_will(creature_record& player) {
    return start_recall_with_random_delay(player);
}

/// The prayer is heard, but never answered.
bool expel_evil(creature_record& player) {
    const std::optional<Pos> grid = ask_adjacent_grid(player);
    if (!grid) return false;
    creature_record* monster = monster_at(*grid);
    // An empty grid still returns true, so a wrong guess costs the turn and the mana.
    if (monster == nullptr) {
        show_message("邪悪な存在を感じとれません！");
        return true;
    }
    show_message("祈りは効果がなかった！");
    // One time in 13 the monster is also marked as spared by genocide; nothing else happens to it.
    if (random_below(13) == 0) monster->monster_flags2 |= MonsterFlag2::spared_by_genocide;
    return true;
}

bool freezing_hand(creature_record& player) {
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction) return false;
    // Looking for a neighbour first confines the power to touching range, since the bolt is
    // launched only when the adjacent grid is occupied. Waving at nothing still uses up the power.
    if (monster_at(step_from(player.pos(), *direction)) == nullptr) {
        show_message("あなたは何もない場所で手を振った。");
        return true;
    }
    aim_bolt_from_player(*direction, bolt_flags, GF_COLD, 2 * player.level);
    return true;
}

struct TraitPowerEffect {
    int number;
    bool (*perform)(creature_record& player);
};

// Lets the table below hold trait numbers and a plain number side by side as int, the type of
// power_entry::number.
constexpr int number_of(Trait trait) {
    return static_cast<int>(trait);
}

// A new trait power needs a row here, or perform_trait_power will report it as not implemented.
// The order of rows does not matter as long as no number occurs twice; the first match would win.
constexpr TraitPowerEffect trait_power_effects[] = {
    {3, throw_hard},
    {number_of(Trait::piercing_scream), shriek},
    {number_of(Trait::breathes_fire), breathe_fire},
    {number_of(Trait::mut_acid_spit), spit_acid},
    {number_of(Trait::mut_charming_gaze), charming_gaze},
    {number_of(Trait::mut_fetch_object), fetch_by_mind},
    {number_of(Trait::mut_teleport_at_will), teleport_at_will},
    {number_of(Trait::mut_psychic_bolt), psychic_bolt},
    {number_of(Trait::mut_radiation_burst), radiation_burst},
    {number_of(Trait::mut_draining_bite), draining_bite},
    {number_of(Trait::mut_sniff_treasure), sniff_treasure},
    {number_of(Trait::mut_sniff_monsters), sniff_monsters},
    {number_of(Trait::mut_short_teleport), short_teleport},
    {number_of(Trait::mut_devour_walls), devour_wall},
    {number_of(Trait::mut_trade_places), trade_places},
    {number_of(Trait::mut_light_area), light_area},
    {number_of(Trait::mut_sense_curses), sense_curses},
    {number_of(Trait::mut_rage_at_will), rage_at_will},
    {number_of(Trait::mut_reshape_self), reshape_self},
    {number_of(Trait::mut_item_to_gold), item_to_gold},
    {number_of(Trait::mut_sprout_molds), sprout_molds},
    {number_of(Trait::mut_harden_to_elements), harden_to_elements},
    {number_of(Trait::mut_cause_quake), cause_quake},
    {number_of(Trait::mut_absorb_magic), absorb_magic},
    {number_of(Trait::mut_sense_own_effects), sense_own_effects},
    {number_of(Trait::mut_stop_breeding), stop_breeding},
    {number_of(Trait::mut_strike_and_flee), hit_and_away},
    {number_of(Trait::mut_bewildering_flash), bewildering_flash},
    {number_of(Trait::mut_eye_beam), eye_beam},
    {number_of(Trait::mut_return_at_will), return_at_will},
    {number_of(Trait::mut_expel_evil), expel_evil},
    {number_of(Trait::mut_freezing_hand), freezing_hand},
};

} // namespace

bool perform_trait_power(int number) {
    // Searches by the number member alone. A number without a row ends in the message below and
    // sets command_energy to 0.
    const auto found = std::ranges::find(trait_power_effects, number, &TraitPowerEffect::number);
    if (found != std::end(trait_power_effects)) return found->perform(player_creature);
    command_energy = 0;
    show_message_formatted("能力 %s は実装されていません。", std::to_string(number));
    return true;
}
