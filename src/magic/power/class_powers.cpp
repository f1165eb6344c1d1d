/*
 * Carries out the active power of the player's class. The class picks one function from a table,
 * and the power number tells that function which of its powers is meant; classes with a single
 * power ignore it. The functions report false when the power was cancelled or refused, and true
 * when it was carried out, which includes some attempts that came to nothing. Several also set
 * `command_energy` themselves, to make the action cheap or free. Changes to mana or stance are
 * followed by the redraw or update flags that make them show.
 */
#include "magic/power/class_powers.h"

#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "creature/hands.h"
#include "creature/healing.h"
#include "creature/pending.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/item/charges.h"
#include "effect/item/enchant.h"
#include "effect/item/identify.h"
#include "effect/mirrors.h"
#include "effect/projection/path.h"
#include "effect/teleport/recall.h"
#include "game/melee/melee.h"
#include "game/target/direction_prompt.h"
#include "magic/device/absorbed_device.h"
#include "magic/monster_power/imitation.h"
#include "magic/power/power_effects.h"
#include "magic/power/special_power.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "magic/realm/spell_commands.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "world/grid_terrain.h"

namespace {

using namespace power_number;

constexpr int blade_dance_swings = 6;

// Decides between the two sides of the Priest's and the Paladin's powers; only the first realm
// counts.
bool is_good_realm_caster(const creature_record& player) {
    return player.first_realm == Realm::life || player.first_realm == Realm::crusade;
}

/// Raises the mana, at most to `limit`; the fraction goes once the limit is reached.
void gain_mana(creature_record& player, int amount, int limit) {
    player.mana += amount;
    // Mana that already stands above the limit is brought down to it, not left alone. The limit is
    // the caller's choice, so it may lie above `max_mana`, as it does in `gather_spirit`.
    if (player.mana >= limit) {
        player.mana = limit;
        player.mana_fraction = 0;
    }
}

bool refuse_while_pets() {
    // One pet is enough to refuse. True means refused, so callers leave with false.
    if (pet_count == 0) return false;
    show_message("今はペットを操ることに集中していないと。");
    return true;
}

std::optional<Pos> ask_step_grid(creature_record& player) {
    const std::optional<int> direction = ask_direction(player);
    if (!direction) return std::nullopt;
    return step_from(player.pos(), *direction);
}

bool dance_of_blades(creature_record& player, int) {
    for (int swing = 0; swing < blade_dance_swings; ++swing) {
        // The direction is drawn anew for each swing, so the same neighbour may be struck several
        // times. The grid is looked up again each time because an earlier swing may have killed
        // its monster.
        const Pos grid = player.pos() + neighbour_steps[random_below(8)];
        if (monster_at(grid) != nullptr) {
            melee_attack_grid(player, grid);
        } else {
            show_message("攻撃が空をきった。");
        }
    }
    return true;
}

bool eat_magic(creature_record& player, int) {
    return absorb_item_magic(2 * player.level);
}

bool high_mage_power(creature_record& player, int number) {
    // With the hex realm the power ends the running chant instead of eating magic, and costs an
    // energy of only 10.
    if (player.first_realm != Realm::hex) return eat_magic(player, number);
    if (!command_stop_chant()) return false;
    command_energy = 10;
    return true;
}

bool priest_power(creature_record& player, int) {
    if (is_good_realm_caster(player)) return bless_chosen_weapon();
    // The effects run in this order on whatever is in view at the time. Sending the targets away
    // comes last, since those already gone would escape the other two.
    for (const effect_type effect : {GF_DISP_ALL, GF_TURN_ALL, GF_AWAY_ALL})
        project_all_in_view(effect, 4 * player.level);
    return true;
}

bool rogue_power(creature_record& player, int) {
    const std::optional<Pos> grid = ask_step_grid(player);
    if (!grid) return false;
    strike_and_flee(player, *grid);
    return true;
}

bool paladin_power(creature_record& player, int) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, is_good_realm_caster(player) ? GF_HOLY_FIRE : GF_HELL_FIRE,
                         3 * player.level);
    return true;
}

bool convert_vitality(creature_record& player, int number) {
    if (number == first_class) {
        const int taken =
            damage_creature(nullptr, player, DamageKind::fatigue, player.level, "ＨＰからＭＰへの無謀な変換");
        // A fifth of the damage really taken becomes mana, rounded down: 30 points give 6. Fewer
        // than 5 points give none, yet the hit points stay lost and the action still counts.
        if (taken / 5 == 0) {
            show_message("変換に失敗した。");
        } else {
            player.mana += taken / 5;
            if (player.mana > player.max_mana) {
                player.mana = player.max_mana;
                player.mana_fraction = 0;
            }
        }
    } else if (player.mana >= player.level / 5) {
        // The way back uses the same rate: at level 30, 6 mana heal 30 hit points. With less mana
        // than the price nothing is taken, but the result is still true.
        player.mana -= player.level / 5;
        heal_hit_points(player, player.level);
    } else {
        show_message("変換に失敗した。");
    }
    redraw_word |= Redraw::hit_points | Redraw::mana;
    return true;
}

bool bewildering_glare(creature_record& player, int) {
    show_message("辺りを睨んだ...");
    slow_all_in_view(player);
    for (const effect_type effect : {GF_STUN, GF_OLD_CONF, GF_TURN_ALL, GF_STASIS}) {
        project_all_in_view(effect, 4 * player.level);
    }
    return true;
}

/// The three shouts of a flurry, one syllable drawn out.
constexpr const char* battle_cries[] = {"ハァァァァァッ！！！", "セイッセイッセイッ！！！", "トォォォォォッ！！！"};

const char* pick_battle_cry() {
    // The second draw is made only when the first fails, so each cry has one chance in three: 2/3
    // times 1/2 is again 1/3.
    if (one_in(3)) return battle_cries[0];
    return one_in(2) ? battle_cries[1] : battle_cries[2];
}

bool flurry_of_blows(creature_record& player) {
    const std::optional<Pos> grid = ask_step_grid(player);
    if (!grid) return false;
    if (monster_at(*grid) == nullptr) {
        show_message("その方向にはモンスターはいません。");
        show_message();
        // An empty grid still returns true, unlike a cancelled direction, but it leaves before the
        // extra energy is added below.
        return true;
    }
    show_message(pick_battle_cry());
    melee_attack_grid(player, *grid);
    // The second attack needs a monster still standing there. Pending work is settled first so
    // that the attack starts from an up-to-date state.
    if (monster_at(*grid) != nullptr) {
        process_all_pending(player);
        melee_attack_grid(player, *grid);
    }
    player.energy_to_act = static_cast<std::int16_t>(player.energy_to_act + random_normal(100, 25));
    return true;
}

bool monk_power(creature_record& player, int number) {
    // Both tests come before the number is looked at, so they bind the stance as well as the
    // flurry.
    if (!empty_hands_mask(player, true).has(FreeHand::first)) {
        show_message("素手じゃないとできません。");
        return false;
    }
    if (player.is_riding()) {
        show_message("乗馬中はできません。");
        return false;
    }
    if (number == second_class) return flurry_of_blows(player);
    if (!choose_monk_stance()) return false;
    player.update_word |= Update::bonuses;
    return true;
}

bool calm_the_mind(creature_record& player, int) {
    if (refuse_while_pets()) return false;
    show_message("少し頭がハッキリした。");
    // Level 40 gives 3 + 2 = 5 mana. The pets are checked first, so a refusal changes nothing.
    gain_mana(player, 3 + player.level / 20, player.max_mana);
    redraw_word |= Redraw::mana;
    return true;
}

bool tourist_power(creature_record& player, int number) {
    if (number == second_class) return fully_identify_chosen_item(player);
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The override is shared state outside this function, so it is set only after a direction has
    // been given; a cancelled prompt leaves it untouched.
    projection_range_override = 1;
    aim_bolt_from_player(*direction, beam_flags, GF_PHOTO, 1);
    return true;
}

bool imitator_power(creature_record& player, int) {
    process_all_pending(player);
    return command_imitate(true);
}

bool beastmaster_power(creature_record& player, int number) {
    // The second power reaches everything in view, while the other needs a target and can be
    // cancelled.
    if (number == second_class) {
        project_all_in_view(GF_CONTROL_LIVING, player.level);
        return true;
    }
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    burst_ball_at_target(player, *direction, GF_CONTROL_LIVING, player.level, 0);
    return true;
}

bool archer_power(creature_record&, int) {
    return make_ammunition();
}

bool magic_eater_power(creature_record&, int) {
    return absorb_device_magic();
}

bool bard_power(creature_record& player, int) {
    // When both values are zero there is nothing to end, and the power is refused at no cost.
    if (player.class_ints[0] == 0 && player.class_ints[1] == 0) return false;
    end_song(player);
    command_energy = 10;
    return true;
}

bool cast_twice(creature_record& player, int) {
    if (!magic_blocked_here()) return false;
    process_all_pending(player);
    cast_command();
    // What the first cast left pending is settled before the player's state is tested, because
    // that cast may have ended in paralysis. The result is true whether or not a second cast
    // follows.
    process_all_pending(player);
    if (player.timed_paralyzed == 0 && magic_blocked_here()) cast_command();
    return true;
}

bool gather_spirit(creature_record& player) {
    // The limit lets mana rise well past its normal maximum. With 60 `max_mana` at level 30 it is
    // the larger of 240 and 155, and each use adds 30. With 10 `max_mana` the level term wins and
    // the limit is 155.
    const int limit = std::max(4 * player.max_mana, 5 * (player.level + 1));
    if (refuse_while_pets()) return false;
    if (player.defence_bits.has(DefenceBit::any_form)) {
        show_message("今は構えに集中している。");
        return false;
    }
    show_message("精神を集中して気合いを溜めた。");
    gain_mana(player, player.max_mana / 2, limit);
    redraw_word |= Redraw::mana;
    return true;
}

bool samurai_power(creature_record& player, int number) {
    if (number == first_class) return gather_spirit(player);
    // A melee weapon in either hand is enough.
    if (!is_melee_weapon_in_slot(player, slot::first_hand) && !is_melee_weapon_in_slot(player, slot::second_hand)) {
        show_message("武器を持たないといけません。");
        return false;
    }
    if (!choose_samurai_stance()) return false;
    player.update_word |= Update::bonuses;
    return true;
}

bool toggle_learning(creature_record& player, int) {
    set_creature_action(player, player.action == Action::learning ? Action::none : Action::learning);
    // Switching costs no energy, although the power reports true.
    command_energy = 0;
    return true;
}

bool recall_home(creature_record& player, int) {
    return start_recall_with_random_delay(player);
}

bool appraise(creature_record& player, int) {
    // Full identification starts at level 30.
    return player.level > 29 ? fully_identify_chosen_item(player, true) : identify_chosen_item(player, true);
}

bool mirror_power(creature_record& player, int number) {
    if (number == first_class) {
        break_all_mirrors(true);
        return true;
    }
    if (refuse_while_pets()) return false;
    // The gain grows with the square of the level: 5 + 9 = 14 at level 30, and 5 + 25 = 30 at
    // level 50. Trying it off a mirror gives nothing but still returns true.
    if (grid_is_mirror(cell_at(player.pos()))) {
        show_message("少し頭がハッキリした。");
        gain_mana(player, 5 + player.level * player.level / 100, player.max_mana);
        redraw_word |= Redraw::mana;
    } else {
        show_message("鏡の上でないと集中できない！");
    }
    return true;
}

bool toggle_fast_walk(creature_record& player, int) {
    // Stopping is possible on any terrain. Starting needs a grid that lets projections through
    // and, for a player who cannot fly, one that is not deep.
    if (player.action == Action::fast_walking) {
        set_creature_action(player, Action::none);
    } else if (const Feature& here = feature_at(player.pos());
               here.has(Terrain::project) && (player.can_fly || !here.has(Terrain::deep))) {
        set_creature_action(player, Action::fast_walking);
    } else {
        show_message("ここでは素早く動けない。");
    }
    // Reached on every path, so starting, stopping and being refused are all free.
    command_energy = 0;
    return true;
}

bool taming(creature_record&, int) {
    return tame_mount();
}

bool no_class_power(creature_record&, int) {
    return true;
}

using ClassEffect = bool (*)(creature_record& player, int number);

// clang-format off
constexpr EnumArray<Class, ClassEffect, class_count> class_effects = {{{
    no_class_power,     dance_of_blades,   eat_magic,         priest_power,      rogue_power,
    probe_foes,         paladin_power,     convert_vitality,  bewildering_glare, monk_power,
    calm_the_mind,      high_mage_power,   tourist_power,     imitator_power,    beastmaster_power,
    eat_magic,          archer_power,      magic_eater_power, bard_power,        cast_twice,
    samurai_power,      calm_the_mind,     toggle_learning,   taming,        recall_home,
    appraise,           mirror_power,      toggle_fast_walk,  probe_foes,        no_class_power,
    no_class_power,
}}};
// clang-format on

} // namespace

// The table is read by class, so its entries must stay in the order of the class rows. The number
// is passed on unchecked, and a function with two powers treats a number it does not test for as
// its other power.
bool perform_class_power(int number) {
    creature_record& player = player_creature;
    return class_effects[class_row(player.class_index)](player, number);
}

bool perform_race_or_class_power(int number) {
    // Numbers above `first_class` belong to the race; `first_class` itself and those below it
    // belong to the class.
    return number > first_class ? perform_racial_power(number) : perform_class_power(number);
}
