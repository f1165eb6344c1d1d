#include "object/artifact/random_activation.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/charges.h"
#include "effect/item/identify.h"
#include "effect/item/transmute.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "game/melee/melee.h"
#include "game/target/direction_prompt.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "object/artifact/activation_id.h"
#include "world/grid_terrain.h"
#include "world/sight/mapping.h"

namespace {

namespace id = activation_id;

/// One use of an activation: what its effect works with, and how it went.
struct Use {
    creature_record& player = player_creature;
    int level = player_creature.level;
    int direction = 0;
    bool cancelled = false;
    bool needs_recharge = true;
};

template <effect_type Effect, int Dice, int Sides>
void bolt(Use& use) {
    aim_bolt_from_player(use.direction, bolt_flags, Effect, roll_dice(Dice, Sides));
}

template <effect_type Effect, int Damage, int Radius>
void ball(Use& use) {
    launch_ball(use.player, use.direction, Effect, Damage, Radius);
}

template <effect_type Effect, int PerLevel, int Base = 0>
void all_in_view(Use& use) {
    project_all_in_view(Effect, Base + PerLevel * use.level);
}

template <int Damage>
void vampiric_bolts(Use& use) {
    for (int bolts = 0; bolts < 3; ++bolts) {
        if (aim_drain_life_bolt(use.direction, Damage)) heal_hit_points(use.player, Damage);
    }
}

void attack_all_around(Use& use) {
    for (int direction = 1; direction <= 9; ++direction) {
        if (direction == direction_here) continue;
        const Pos pos = step_from(use.player.pos(), direction);
        const creature_record* monster = is_on_floor(pos) ? monster_at(pos) : nullptr;
        if (monster != nullptr && (monster->is_visible || grid_has(pos, Terrain::project))) {
            melee_attack_grid(use.player, pos);
        }
    }
}

void banish_evil(Use&) {
    if (project_all_in_view(GF_AWAY_EVIL, 100)) show_message("アーティファクトの力が邪悪を打ち払った！");
}

void control_undead(Use& use) {
    aim_bolt_from_player(use.direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES, GF_CONTROL_UNDEAD, use.level);
}

void summon_pets(Use& use, summon_type type, int level) {
    summon_by_type(&use.player, use.player.pos(), level, type, Placement::pet | Placement::group);
}

/// A summons that obeys only one time in three.
struct RiskySummons {
    summon_type type;
    bool pets_come_in_groups;
    placement_mode hostile_mode = Placement::group | Placement::never_pet;
    const char* arrival;
    const char* obedience;
    const char* defiance;
};

void summon_at_risk(Use& use, const RiskySummons& summons) {
    const bool obeys = one_in(3);
    placement_mode mode = obeys ? Placement::pet : summons.hostile_mode;
    if (obeys && summons.pets_come_in_groups) mode |= Placement::group;
    if (!summon_by_type(obeys ? &use.player : nullptr, use.player.pos(), 3 * use.level / 2, summons.type, mode)) return;

    show_message(summons.arrival);
    show_message(obeys ? summons.obedience : summons.defiance);
}

void summon_elemental(Use& use) {
    summon_at_risk(use, {.type = summon_type::elemental,
                         .pets_come_in_groups = use.level > 49,
                         .arrival = "エレメンタルが現れた...",
                         .obedience = "あなたに服従しているようだ。",
                         .defiance = "それをコントロールできなかった！"});
}

void summon_demon(Use& use) {
    summon_at_risk(use, {.type = summon_type::demon,
                         .pets_come_in_groups = use.level > 49,
                         .arrival = "硫黄の悪臭が充満した。",
                         .obedience = "「ご用でございますか、ご主人様」",
                         .defiance = "「その程度の力で呼びつけたこと、後悔させてやる！」"});
}

void summon_undead(Use& use) {
    summon_at_risk(use, {.type = use.level >= 48 ? summon_type::greater_undead : summon_type::undead,
                         .pets_come_in_groups = use.level > 24 && one_in(3),
                         .hostile_mode = Placement::group | Placement::never_pet | Placement::allow_unique,
                         .arrival = "冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...",
                         .obedience = "古えの死せる者共があなたに仕えるため土から甦った！",
                         .defiance = "死者が甦った。眠りを妨げるあなたを罰するために！"});
}

void cure_light_wounds(Use& use) {
    set_timed_afraid(use.player, 0);
    heal_hit_points(use.player, 30);
}

void cure_wounds(Use& use) {
    heal_hit_points(use.player, roll_dice(4, 8));
    set_timed_cut(use.player, std::max(use.player.timed_cut / 2 - 50, 0));
}

void cure_fear_and_poison(Use& use) {
    set_timed_afraid(use.player, 0);
    set_timed_poisoned(use.player, 0);
}

void restore_all(Use& use) {
    for (const Stat stat : all_stats) restore_stat(use.player, stat);
    restore_experience_level(use.player);
}

void heal_and_close_cuts(Use& use, int amount, std::string_view feeling) {
    show_message(feeling);
    heal_hit_points(use.player, amount);
    set_timed_cut(use.player, 0);
}

void heroism(Use& use) {
    set_timed_afraid(use.player, 0);
    set_timed_hero(use.player, random_between(51, 100));
    set_timed_blessed(use.player, random_between(51, 100));
}

void resist_elements(Use& use) {
    for (const auto set_resistance : {set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire,
                                      set_timed_resist_cold, set_timed_resist_poison}) {
        set_resistance(use.player, random_between(41, 80), false);
    }
}

void light(Use& use) {
    light_surroundings(use.player, roll_dice(2, 15), 3);
}

void light_and_map(Use& use) {
    map_surroundings(use.player, default_detection_range);
    light(use);
}

void detect_all(Use& use) {
    show_message("心にイメージが浮かんできた...");
    reveal_all_nearby(use.player, default_detection_range);
}

void detect_and_identify(Use& use) {
    reveal_all_nearby(use.player, default_detection_range);
    probe_monsters_in_view();
    fully_identify_chosen_item(use.player);
}

/// `turns`, plus a random part below `spread`, plus `per_level` for each level of the player.
struct Recharge {
    int turns;
    int spread = 0;
    int per_level = 0;
};

constexpr Recharge up_to_twice(int turns) {
    return {turns, turns};
}

constexpr Recharge between(int low, int high) {
    return {low, high - low + 1};
}

/// Whether a direction is asked for, and if so, when.
enum class Aim { none, after_message, before_message };
constexpr Aim aimed = Aim::after_message;

struct Activation {
    int number;
    Recharge recharge;
    std::string_view message;
    void (*effect)(Use& use);
    Aim aim = Aim::none;
};

constexpr Activation activations[] = {
    {id::sunlight,
     {10},
     "太陽光線が放たれた。",
     [](Use& use) { aim_weak_light_beam(use.direction); },
     Aim::before_message},
    {id::magic_missile, {2}, "それは眩しいくらいに明るく輝いている...", bolt<GF_MISSILE, 2, 6>, aimed},
    {id::stinking_cloud, up_to_twice(4), "それは濃緑色に脈動している...", ball<GF_POIS, 12, 3>, aimed},
    {id::lightning_bolt, up_to_twice(5), "それは火花に覆われた...", bolt<GF_ELEC, 4, 8>, aimed},
    {id::acid_bolt, up_to_twice(6), "それは酸に覆われた...", bolt<GF_ACID, 5, 8>, aimed},
    {id::cold_bolt, up_to_twice(7), "それは霜に覆われた...", bolt<GF_COLD, 6, 8>, aimed},
    {id::fire_bolt, up_to_twice(8), "それは炎に覆われた...", bolt<GF_FIRE, 9, 8>, aimed},
    {id::small_cold_ball, {400}, "それは霜に覆われた...", ball<GF_COLD, 48, 2>, aimed},
    {id::small_fire_ball, {400}, "それは赤く激しく輝いた...", ball<GF_FIRE, 72, 2>, aimed},
    {id::drain_life, up_to_twice(100), "それは黒く輝いた...",
     [](Use& use) { use.needs_recharge = aim_drain_life_bolt(use.direction, 100); }, aimed},
    {id::cold_ball, {300}, "それは青く激しく輝いた...", ball<GF_COLD, 100, 2>, aimed},
    {id::lightning_ball, {500}, "電気がパチパチ音を立てた...", ball<GF_ELEC, 100, 3>, aimed},
    {id::great_drain_life,
     {400},
     "黒く輝いている...",
     [](Use& use) { aim_drain_life_bolt(use.direction, 120); },
     aimed},
    {id::vampiric_drain, {400}, "", vampiric_bolts<50>, aimed},
    {id::arrow, up_to_twice(90), "魔法のトゲが現れた...",
     [](Use& use) { aim_bolt_from_player(use.direction, bolt_flags, GF_ARROW, 150); }, aimed},
    {id::great_fire_ball, up_to_twice(225), "深赤色に輝いている...", ball<GF_FIRE, 120, 3>, aimed},
    {id::great_cold_ball, up_to_twice(325), "明るく白色に輝いている...", ball<GF_COLD, 200, 3>, aimed},
    {id::great_lightning_ball, up_to_twice(425), "深青色に輝いている...", ball<GF_ELEC, 250, 3>, aimed},
    {id::whirlwind, {250}, "", attack_all_around},
    {id::great_vampiric_drain, {400}, "", vampiric_bolts<100>, aimed},
    {id::call_chaos, {350}, "様々な色の火花を発している...", [](Use& use) { unleash_random_element(use.player); }},
    {id::rocket,
     {400},
     "ロケットを発射した！",
     [](Use& use) { launch_ball(use.player, use.direction, GF_ROCKET, 250 + 3 * use.level, 2); },
     Aim::before_message},
    {id::dispel_evil, up_to_twice(300), "神聖な雰囲気が充満した...", all_in_view<GF_DISP_EVIL, 5>},
    {id::element_breath, {500}, "あなたはエレメントのブレスを吐いた。", ball<GF_MISSILE, 300, 4>, Aim::before_message},
    {id::dispel_good, up_to_twice(300), "邪悪な雰囲気が充満した...", all_in_view<GF_DISP_GOOD, 5>},

    {id::confuse_monster,
     {15},
     "様々な色の火花を発している...",
     [](Use& use) { aim_confuse_monster_bolt(use.direction, 20); },
     aimed},
    {id::sleep_adjacent, {55}, "深青色に輝いている...", [](Use&) { sleep_monsters_adjacent(); }},
    {id::earthquake, {50}, "", [](Use& use) { quake_area(&use.player, use.player.pos(), 10); }},
    {id::terror, {.turns = 30, .per_level = 3}, "", all_in_view<GF_TURN_ALL, 1, 40>},
    {id::teleport_away,
     {200},
     "",
     [](Use& use) { aim_bolt_from_player(use.direction, beam_flags, GF_AWAY_ALL, use.level); },
     aimed},
    {id::banish_evil, between(251, 500), "", banish_evil},
    {id::genocide, {500}, "深青色に輝いている...", [](Use&) { genocide_by_symbol(200, true); }},
    {id::mass_genocide, {1000}, "ひどく鋭い音が流れ出た...", [](Use&) { genocide_nearby(200, true); }},

    {id::charm_animal, {300}, "", [](Use& use) { aim_charm_animal_bolt(use.direction, use.level); }, aimed},
    {id::control_undead, {333}, "", control_undead, aimed},
    {id::charm_monster, {400}, "", [](Use& use) { aim_charm_monster_bolt(use.direction, use.level); }, aimed},
    {id::charm_animals, {500}, "", all_in_view<GF_CONTROL_ANIMAL, 2>},
    {id::charm_monsters, {750}, "", all_in_view<GF_CHARM, 2>},
    {id::summon_animal, between(201, 500), "",
     [](Use& use) { summon_pets(use, summon_type::animal_companion, use.level); }},
    {id::summon_phantom, between(201, 400), "幻霊を召喚した。",
     [](Use& use) { summon_pets(use, summon_type::phantom_servant, current_level); }},
    {id::summon_elemental, {750}, "", summon_elemental},
    {id::summon_demon, between(667, 999), "", summon_demon},
    {id::summon_undead, between(667, 999), "", summon_undead},

    {id::cure_light_wounds, {10}, "", cure_light_wounds},
    {id::cure_wounds, up_to_twice(3), "深紫色の光を発している...", cure_wounds},
    {id::cure_poison, {5}, "深青色に輝いている...", cure_fear_and_poison},
    {id::restore_experience, {450}, "深紅に輝いている...", [](Use& use) { restore_experience_level(use.player); }},
    {id::restore_all, {750}, "濃緑色に輝いている...", restore_all},
    {id::healing,
     {250},
     "深青色に輝いている...",
     [](Use& use) { heal_and_close_cuts(use, 700, "体内に暖かい鼓動が感じられる..."); }},
    {id::great_healing,
     {888},
     "白く明るく輝いている...",
     [](Use& use) { heal_and_close_cuts(use, 1000, "ひじょうに気分がよい..."); }},

    {id::telepathy, {200}, "", [](Use& use) { set_timed_telepathy(use.player, random_between(26, 55)); }},
    {id::heroism, between(101, 200), "", heroism},
    {id::protection_from_evil, up_to_twice(225), "鋭い音が流れ出た...",
     [](Use& use) { set_timed_protection_from_evil(use.player, 3 * use.level + roll_die(25)); }},
    {id::resist_elements, {200}, "様々な色に輝いている...", resist_elements},
    {id::haste,
     {250},
     "明るく緑色に輝いている...",
     [](Use& use) { set_timed_fast(use.player, random_between(21, 40)); }},
    {id::long_haste, up_to_twice(200), "明るく輝いている...",
     [](Use& use) { set_timed_fast(use.player, random_between(76, 150)); }},
    {id::wraith_form,
     {1000},
     "",
     [](Use& use) { set_timed_wraith_form(use.player, use.level / 2 + roll_die(use.level / 2)); }},
    {id::invulnerability, {1000}, "", [](Use& use) { set_timed_invulnerable(use.player, random_between(9, 16)); }},

    {id::light, up_to_twice(10), "澄んだ光があふれ出た...", light},
    {id::light_and_map, up_to_twice(50), "眩しく輝いた...", light_and_map},
    {id::detect_all, up_to_twice(55), "白く明るく輝いている...", detect_all},
    {id::detect_and_identify, {1000}, "明るく輝いている...", detect_and_identify},
    {id::full_identify, {750}, "黄色く輝いている...", [](Use& use) { fully_identify_chosen_item(use.player); }},
    {id::identify, {10}, "", [](Use& use) { use.cancelled = !identify_chosen_item(use.player); }},
    {id::explosive_rune, {200}, "明るい赤色に輝いている...", [](Use& use) { inscribe_explosive_rune(use.player); }},
    {id::warding_glyph, {400}, "ブルーに明るく輝いている...", [](Use& use) { inscribe_warding_glyph(use.player); }},
    {id::satisfy_hunger, {200}, "", [](Use& use) { set_food_level(use.player, food_level::gorged - 1); }},
    {id::destroy_doors, {10}, "明るい赤色に輝いている...", [](Use&) { destroy_doors_around_player(); }},
    {id::stone_to_mud, {5}, "鼓動している...", [](Use& use) { aim_stone_to_mud_beam(use.direction); }, aimed},
    {id::recharge, {70}, "", [](Use& use) { recharge_device(use.player, 130); }},
    {id::alchemy, {500}, "明るい黄色に輝いている...", [](Use& use) { turn_item_into_gold(use.player); }},
    {id::dimension_door,
     {100},
     "次元の扉が開いた。目的地を選んで下さい。",
     [](Use& use) { use.cancelled = !step_through_to_chosen_grid(use.player); }},
    {id::teleport, {45}, "周りの空間が歪んでいる...", [](Use& use) { teleport_player_by_distance(use.player, 100); }},
    {id::recall,
     {200},
     "やわらかな白色に輝いている...",
     [](Use& use) { use.cancelled = !start_recall_with_random_delay(use.player); }},
};

/// Shows the message and asks for the direction, each if there is one. False when the aim was cancelled.
bool announce_and_aim(const Activation& activation, Use& use) {
    if (activation.aim != Aim::before_message && !activation.message.empty()) show_message(activation.message);
    if (activation.aim == Aim::none) return true;

    const auto direction = ask_aim_direction(use.player);
    if (!direction) return false;
    use.direction = *direction;
    if (activation.aim == Aim::before_message) show_message(activation.message);
    return true;
}

} // namespace

bool perform_artifact_activation(object_record& object) {
    if (!object.is_random_artifact()) return false;

    const auto* activation = std::ranges::find(activations, object.xtra2, &Activation::number);
    if (activation == std::end(activations)) {
        show_message_formatted("Unknown activation effect: %d.", object.xtra2);
        return false;
    }

    Use use;
    if (!announce_and_aim(*activation, use)) return false;
    activation->effect(use);
    if (use.cancelled) return false;

    // The effect may have cost the player the artifact.
    if (use.needs_recharge && object.is_random_artifact()) {
        const Recharge& recharge = activation->recharge;
        object.timeout = recharge.turns + random_below(recharge.spread) + recharge.per_level * use.level;
    }
    return true;
}
