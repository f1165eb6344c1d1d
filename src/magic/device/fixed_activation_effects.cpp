/*
 * Holds the artifact effects that need more than a line, called through the activation table. Each
 * takes an ActivationUse, from which it reads what it needs of the player, level, object and aimed
 * direction; setting its recharge to false marks a use that should not start the timer. Several
 * ask a question of their own and return early when it is declined. Two also work through globals:
 * go_fishing leaves its direction in fishing_direction, and call_companions raises
 * companions_spared around its projections.
 */
#include "magic/device/fixed_activation_effects.h"

#include <algorithm>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/action.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/curses.h"
#include "effect/item/identify.h"
#include "effect/projection/on_monster.h"
#include "effect/projection/projection.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/device/item_use.h"
#include "model/class_magic.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "save/save_command.h"
#include "world/floor/create_stairs.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/sight/mapping.h"

// The jewel takes 3d8, that is 3 to 24 points, before it reveals traps, doors and stairs. Recall
// is offered last, and declining it keeps the rest.
void judge(ActivationUse& use) {
    light_whole_level(use.player, false);
    show_message("その宝石はあなたの体力を奪った...");
    damage_creature(nullptr, use.player, DamageKind::direct, roll_dice(3, 8), "審判の宝石");
    reveal_traps(use.player, default_detection_range, true);
    reveal_doors(use.player, default_detection_range);
    reveal_stairs(use.player, default_detection_range);
    if (ask_yes_no("帰還の力を使いますか？")) start_recall_with_random_delay(use.player);
}

namespace {

void curse_of_the_aura(creature_record& player) {
    show_message("あなたは悪性のオーラに包み込まれた。");
    request_sound_effect(Sound::evil);
    for (const Stat stat : all_stats) reduce_stat_values(50, player, stat, true);
    player.exp -= player.exp / 4;
    player.exp_max -= player.exp / 4;
    check_experience_level(player);
}

} // namespace

// One draw from 0 to 9 picks the result: 0 and 1 curse the player, 2 strikes all in view, 3 to 5
// launch a mana ball and 6 to 9 a mana bolt. The aimed direction goes unused in the first two
// cases.
void random_aura(ActivationUse& use) {
    const int draw = random_below(10);
    if (draw <= 1) return curse_of_the_aura(use.player);
    if (draw == 2) {
        show_message("あなたは強力なオーラに包み込まれた。");
        project_all_in_view(GF_DISP_ALL, 1000);
    } else if (draw <= 5) {
        launch_ball(use.player, use.direction, GF_MANA, 600, 3);
    } else {
        aim_bolt_from_player(use.direction, bolt_flags, GF_MANA, 500);
    }
}

void list_uniques(ActivationUse&) {
    for (int index = monster_list_end - 1; index >= 1; --index) {
        const creature_record& monster = monster_list[index];
        // A species of 0 marks an empty slot and is tested before species_info is looked up.
        if (monster.species == 0 || !species_info[monster.species].is_unique()) continue;
        show_message_formatted("%s． ", species_info[monster.species].name);
    }
}

// The grid is settled once, so the shots of one use all go to it; a valid target replaces the
// plain direction. At level 45 an archer fires 4 rockets, each with radius 45 / 20 + 1 = 3 and
// damage 6 * 45 * 45 / 50 = 243. Dividing last keeps the rounding loss small.
void fire_rockets(ActivationUse& use) {
    Pos aim = aimed_grid(use.player.pos(), use.direction);
    if (use.direction == direction_target && check_current_target()) aim = target_pos;
    int shots = 1;
    if (use.player.class_index == Class::archer) {
        if (use.level >= 10) shots = 2;
        if (use.level >= 30) shots = 3;
        if (use.level >= 45) shots = 4;
    }
    for (int shot = 0; shot < shots; ++shot) {
        launch_projection(&use.player, use.level / 20 + 1, aim, 6 * use.level * use.level / 50, GF_ROCKET,
                          PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL);
    }
}

namespace {

/// The stone takes 20 mana of a caster, and overwhelms one that lacks it.
void pay_for_secrets(creature_record& player) {
    if (m_info[class_row(player.class_index)].book_kind == Tval::none) return;
    if (player.mana >= 20) {
        player.mana -= 20;
    } else {
        // With 12 mana the lack is 8, so paralysis and confusion each grow by their own roll of 1
        // to 41. Exactly 20 mana is paid without harm.
        const int lack = 20 - player.mana;
        player.mana = 0;
        player.mana_fraction = 0;
        show_message("石を制御できない！");
        set_timed_paralyzed(player, player.timed_paralyzed + 1 + random_below(5 * lack + 1));
        set_timed_confused(player, player.timed_confused + 1 + random_below(5 * lack + 1));
    }
    redraw_word.set(Redraw::mana);
}

} // namespace

// The price is taken only once an item was identified; a cancelled choice costs neither mana nor
// health and clears recharge. Otherwise the player loses 1 to 12 points, with a chance of 1 in 5
// for confusion and 1 in 20 for another 4d10.
void reveal_secrets(ActivationUse& use) {
    if (!identify_chosen_item(use.player)) {
        use.recharge = false;
        return;
    }
    pay_for_secrets(use.player);
    damage_creature(nullptr, use.player, DamageKind::direct, roll_die(12), "危険な秘密");
    if (one_in(5)) set_timed_confused(use.player, use.player.timed_confused + 1 + random_below(10));
    if (one_in(20)) damage_creature(nullptr, use.player, DamageKind::direct, roll_dice(4, 10), "危険な秘密");
}

// Of 13 equal draws, 5 teleport by 10, 5 by 222, 2 make stairs and 1 offers to leave the floor.
// Declining that offer ends the activation without an escape.
void escape(ActivationUse& use) {
    const int draw = random_below(13);
    if (draw <= 4) return teleport_player_by_distance(use.player, 10);
    if (draw <= 9) return teleport_player_by_distance(use.player, 222);
    if (draw <= 11) return create_stairs_here(use.player);
    if (!ask_yes_no("この階を去りますか？")) return;
    if (autosave_l) save_game_with_message(use.player, SaveReason::automatic);
    use.player.leaving_floor = true;
}

void shake_blade(ActivationUse& use) {
    if (!ask_yes_no("本当に使いますか？")) return;
    show_message("村正が震えた．．．");
    increase_stat(use.player, Stat::strength);
    if (!one_in(2)) return;
    show_message("村正は壊れた！");
    // curse_wielded_weapon takes a slot, so the blade is found by its address among the equipment.
    // This works only while use.object refers to the worn item itself and not to a copy.
    for (int slot = slot::first_hand; slot < slot::count; ++slot) {
        if (&use.player.inventory[slot] == &use.object) curse_wielded_weapon(slot, true);
    }
}

void go_fishing(ActivationUse& use) {
    const auto direction = ask_plain_direction(use.player);
    if (!direction) return;
    const Pos pos = step_from(use.player.pos(), *direction);
    if (!grid_has(pos, Terrain::water)) return show_message("そこは水辺ではない。");
    if (const creature_record* monster = monster_at(pos)) {
        show_message_formatted("%sが邪魔だ！", describe_creature(*monster));
        // Being blocked by a monster costs the player no energy.
        command_energy = 0;
        return;
    }
    fishing_direction = *direction;
    set_creature_action(use.player, Action::fishing);
    redraw_word.set(Redraw::action);
}

namespace {

/// A summons that serves four times in five.
struct UnrulySummons {
    const char* served;
    const char* defied;
};

void report_summons(bool appeared, bool pet, const UnrulySummons& texts) {
    if (appeared) show_message(pet ? texts.served : texts.defied);
}

} // namespace

void summon_hounds(ActivationUse& use) {
    const bool pet = !one_in(5);
    const int level = 3 * use.level / 2;
    // A hostile pack gets no summoner and never_pet, so it cannot turn out friendly. The summoning
    // level is one and a half times use.level, rounded down: 25 gives 37.
    const bool appeared = pet ? summon_by_type(&use.player, use.player.pos(), level, summon_type::hound,
                                               Placement::group | Placement::pet)
                              : summon_by_type(nullptr, use.player.pos(), level, summon_type::hound,
                                               Placement::group | Placement::never_pet);
    report_summons(appeared, pet, {"ハウンドがあなたの下僕として出現した。", "ハウンドはあなたに牙を向けている！"});
}

void summon_octopus(ActivationUse& use) {
    const bool pet = !one_in(5);
    // The player stays the summoner even of a hostile octopus; only the pet flag differs. The
    // explicit placement_mode gives both branches of the conditional one type.
    const placement_mode mode = pet ? Placement::group | Placement::pet : placement_mode{Placement::group};
    const bool appeared = summon_named_species(&use.player, use.player.pos(), species_id::octopus, mode);
    report_summons(appeared, pet, {"蛸があなたの下僕として出現した。", "蛸はあなたを睨んでいる！"});
}

namespace {

bool companion_in_sight(const creature_record& player) {
    for (int index = monster_list_end - 1; index >= 1; --index) {
        const creature_record& monster = monster_list[index];
        if (monster.species != species_id::first_companion && monster.species != species_id::second_companion) {
            continue;
        }
        if (grid_line_of_sight(player.pos(), monster.pos()) && projection_reaches(player.pos(), monster.pos())) {
            return true;
        }
    }
    return false;
}

} // namespace

void call_companions(ActivationUse& use) {
    bool appeared = false;
    if (summon_named_species(&use.player, use.player.pos(), species_id::first_companion, Placement::pet)) {
        show_message("「お呼びでしょうか、お嬢様」");
        appeared = true;
    }
    if (summon_named_species(&use.player, use.player.pos(), species_id::second_companion, Placement::pet)) {
        show_message("「ここにおります」");
        appeared = true;
    }
    // When neither summons succeeds, a companion already in view is enough for the attack to go
    // on.
    if (!appeared && !companion_in_sight(use.player)) return show_message("しかし、何も起きなかった。");

    show_message("「我らが力、とくと味わうがいい！」");
    // This is shared state that outlives the call, so it must be lowered again after the
    // projections. A return added between the two assignments would leave the companions spared
    // for good.
    companions_spared = true;
    for (const effect_type effect : {GF_STUN, GF_OLD_CONF, GF_TURN_ALL, GF_STASIS}) project_all_in_view(effect, 120);
    companions_spared = false;
}
