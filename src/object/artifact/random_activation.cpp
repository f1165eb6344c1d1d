/*
 * Maps the activation ids of random artifacts to a message, an effect, a recharge and a way of
 * aiming. perform_artifact_activation looks up the object's `xtra2` in the constant table and
 * hands the row to carry_out_activation. Effects share the ActivationUse they are given: they read
 * the player, level and direction from it, and some report back by writing `cancelled` or
 * `recharge`. Longer effects are the functions above the table, and the summons that may turn on
 * the player go through summon_at_risk.
 */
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
#include "magic/device/activation_effects.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "object/artifact/activation_id.h"
#include "world/grid_terrain.h"
#include "world/sight/mapping.h"

namespace {

namespace id = activation_id;

// The strength grows with level from a fixed start: terror, with 1 per level and a base of 40,
// projects 70 at level 30, while dispel_evil, with 5 per level and no base, projects 150.
template <effect_type Effect, int PerLevel, int Base = 0>
void all_in_view(ActivationUse& use) {
    project_all_in_view(Effect, Base + PerLevel * use.level);
}

template <int Damage>
void vampiric_bolts(ActivationUse& use) {
    for (int bolts = 0; bolts < 3; ++bolts) {
        // The healing is the nominal Damage, given only for a bolt that reports success, so
        // vampiric_bolts<50> heals for 0, 50, 100 or 150 in all.
        if (aim_drain_life_bolt(use.direction, Damage)) heal_hit_points(use.player, Damage);
    }
}

void attack_all_around(ActivationUse& use) {
    for (int direction = 1; direction <= 9; ++direction) {
        if (direction == direction_here) continue;
        const Pos pos = step_from(use.player.pos(), direction);
        // The bounds test comes first, so monster_at is asked only about grids on the floor;
        // beyond the edge the pointer stays null.
        const creature_record* monster = is_on_floor(pos) ? monster_at(pos) : nullptr;
        // An unseen monster is still struck if its grid lets projections through; one that is
        // unseen in a grid that blocks them is passed over.
        if (monster != nullptr && (monster->is_visible || grid_has(pos, Terrain::project))) {
            melee_attack_grid(use.player, pos);
        }
    }
}

void banish_evil(ActivationUse&) {
    // The message depends on the projection's result, so nothing is shown when it reports no
    // effect.
    if (project_all_in_view(GF_AWAY_EVIL, 100)) show_message("アーティファクトの力が邪悪を打ち払った！");
}

void control_undead(ActivationUse& use) {
    aim_bolt_from_player(use.direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES, GF_CONTROL_UNDEAD, use.level);
}

// `level` is a parameter of its own because the callers differ: summon_animal passes the level of
// the use, summon_phantom passes current_level.
void summon_pets(ActivationUse& use, summon_type type, int level) {
    summon_by_type(&use.player, use.player.pos(), level, type, Placement::pet | Placement::group);
}

/// A summons that obeys only one time in three.
struct RiskySummons {
    summon_type type;
    /// Asked only once the summons obeys, since it may roll for company.
    bool (*pets_come_in_groups)(int level);
    // Used as it stands when the summons defies the player; summon_undead overrides it to let
    // uniques come too.
    placement_mode hostile_mode = Placement::group | Placement::never_pet;
    // The arrival line is shown first, then one of the two that follow; none of them appears if
    // nothing was summoned.
    const char* arrival;
    const char* obedience;
    const char* defiance;
};

// `level` is the level of the use, not the raised level the monsters are summoned at, so company
// starts at level 50.
bool only_the_mightiest_bring_company(int level) {
    return level > 49;
}

void summon_at_risk(ActivationUse& use, const RiskySummons& summons) {
    // One roll settles the mode, the summoner and the message, so they cannot disagree.
    const bool obeys = one_in(3);
    placement_mode mode = obeys ? Placement::pet : summons.hostile_mode;
    if (obeys && summons.pets_come_in_groups(use.level)) mode |= Placement::group;
    // The product is halved last, so level 25 summons at 75 / 2 = 37. A defiant summons gets a
    // null summoner, and a failed one ends here without a message.
    if (!summon_by_type(obeys ? &use.player : nullptr, use.player.pos(), 3 * use.level / 2, summons.type, mode)) return;

    show_message(summons.arrival);
    show_message(obeys ? summons.obedience : summons.defiance);
}

void summon_elemental(ActivationUse& use) {
    summon_at_risk(use, {.type = summon_type::elemental,
                         .pets_come_in_groups = only_the_mightiest_bring_company,
                         .arrival = "エレメンタルが現れた...",
                         .obedience = "あなたに服従しているようだ。",
                         .defiance = "それをコントロールできなかった！"});
}

void summon_demon(ActivationUse& use) {
    summon_at_risk(use, {.type = summon_type::demon,
                         .pets_come_in_groups = only_the_mightiest_bring_company,
                         .arrival = "硫黄の悪臭が充満した。",
                         .obedience = "「ご用でございますか、ご主人様」",
                         .defiance = "「その程度の力で呼びつけたこと、後悔させてやる！」"});
}

void summon_undead(ActivationUse& use) {
    // Greater undead start at level 48. From level 25 an obedient summons brings a group one time
    // in three, which together with the roll for obedience makes one use in nine.
    summon_at_risk(use, {.type = use.level >= 48 ? summon_type::greater_undead : summon_type::undead,
                         .pets_come_in_groups = [](int level) { return level > 24 && one_in(3); },
                         .hostile_mode = Placement::group | Placement::never_pet | Placement::allow_unique,
                         .arrival = "冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...",
                         .obedience = "古えの死せる者共があなたに仕えるため土から甦った！",
                         .defiance = "死者が甦った。眠りを妨げるあなたを罰するために！"});
}

void cure_light_wounds(ActivationUse& use) {
    set_timed_afraid(use.player, 0);
    heal_hit_points(use.player, 30);
}

void cure_wounds(ActivationUse& use) {
    heal_hit_points(use.player, roll_dice(4, 8));
    // Half the cut less 50 remains, never below zero: a cut of 200 drops to 50, and one of 100 or
    // less closes.
    set_timed_cut(use.player, std::max(use.player.timed_cut / 2 - 50, 0));
}

void cure_fear_and_poison(ActivationUse& use) {
    set_timed_afraid(use.player, 0);
    set_timed_poisoned(use.player, 0);
}

void blessed_heroism(ActivationUse& use) {
    set_timed_afraid(use.player, 0);
    // Heroism and blessing are rolled apart, so one may outlast the other.
    set_timed_hero(use.player, random_between(51, 100));
    set_timed_blessed(use.player, random_between(51, 100));
}

void resist_elements(ActivationUse& use) {
    // The five setters share one signature, which lets the loop call them from a list. Each call
    // rolls its own length, so the resistances may run out at different times.
    for (const auto set_resistance : {set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire,
                                      set_timed_resist_cold, set_timed_resist_poison}) {
        set_resistance(use.player, random_between(41, 80), false);
    }
}

/// A recharge of `turns` up to twice as long.
constexpr Recharge up_to_twice(int turns) {
    // up_to_twice(4) is 4 turns plus up to 3 more, so the longest wait is one turn short of
    // double.
    return plus_up_to(turns, turns - 1);
}

// Both ends are given as totals, and their difference becomes the random part: between(201, 500)
// is 201 plus up to 299.
constexpr Recharge between(int low, int high) {
    return plus_up_to(low, high - low);
}

// These rows show their message first and then ask for the direction. Rows with
// Aim::before_message have text that reports the deed itself, such as the rocket being fired, so
// the direction has to be chosen by then.
constexpr Aim aimed = Aim::after_message;

// Rows are looked up by id. An effect that needs `use.direction` must name an aim as its last
// field; one that ignores it, such as whirlwind, leaves the field out. identify, dimension_door
// and recall set `cancelled` when their helper returns false. drain_life puts the bolt's result
// into `recharge`, while great_drain_life drops it. wraith_form lasts half the level plus a roll
// of up to the same: 16 to 30 at level 30. satisfy_hunger stops one short of gorged.
constexpr ActivationRow activations[] = {
    {id::sunlight, "太陽光線が放たれた。", [](ActivationUse& use) { aim_weak_light_beam(use.direction); }, fixed(10),
     Aim::before_message},
    {id::magic_missile, "それは眩しいくらいに明るく輝いている...", bolt<GF_MISSILE, 2, 6>, fixed(2), aimed},
    {id::stinking_cloud, "それは濃緑色に脈動している...", ball<GF_POIS, 12, 3>, up_to_twice(4), aimed},
    {id::lightning_bolt, "それは火花に覆われた...", bolt<GF_ELEC, 4, 8>, up_to_twice(5), aimed},
    {id::acid_bolt, "それは酸に覆われた...", bolt<GF_ACID, 5, 8>, up_to_twice(6), aimed},
    {id::cold_bolt, "それは霜に覆われた...", bolt<GF_COLD, 6, 8>, up_to_twice(7), aimed},
    {id::fire_bolt, "それは炎に覆われた...", bolt<GF_FIRE, 9, 8>, up_to_twice(8), aimed},
    {id::small_cold_ball, "それは霜に覆われた...", ball<GF_COLD, 48, 2>, fixed(400), aimed},
    {id::small_fire_ball, "それは赤く激しく輝いた...", ball<GF_FIRE, 72, 2>, fixed(400), aimed},
    {id::drain_life, "それは黒く輝いた...",
     [](ActivationUse& use) { use.recharge = aim_drain_life_bolt(use.direction, 100); }, up_to_twice(100), aimed},
    {id::cold_ball, "それは青く激しく輝いた...", ball<GF_COLD, 100, 2>, fixed(300), aimed},
    {id::lightning_ball, "電気がパチパチ音を立てた...", ball<GF_ELEC, 100, 3>, fixed(500), aimed},
    {id::great_drain_life, "黒く輝いている...", [](ActivationUse& use) { aim_drain_life_bolt(use.direction, 120); },
     fixed(400), aimed},
    {id::vampiric_drain, "", vampiric_bolts<50>, fixed(400), aimed},
    {id::arrow, "魔法のトゲが現れた...",
     [](ActivationUse& use) { aim_bolt_from_player(use.direction, bolt_flags, GF_ARROW, 150); }, up_to_twice(90),
     aimed},
    {id::great_fire_ball, "深赤色に輝いている...", ball<GF_FIRE, 120, 3>, up_to_twice(225), aimed},
    {id::great_cold_ball, "明るく白色に輝いている...", ball<GF_COLD, 200, 3>, up_to_twice(325), aimed},
    {id::great_lightning_ball, "深青色に輝いている...", ball<GF_ELEC, 250, 3>, up_to_twice(425), aimed},
    {id::whirlwind, "", attack_all_around, fixed(250)},
    {id::great_vampiric_drain, "", vampiric_bolts<100>, fixed(400), aimed},
    {id::call_chaos, "様々な色の火花を発している...", [](ActivationUse& use) { unleash_random_element(use.player); },
     fixed(350)},
    {id::rocket, "ロケットを発射した！",
     [](ActivationUse& use) { launch_ball(use.player, use.direction, GF_ROCKET, 250 + 3 * use.level, 2); }, fixed(400),
     Aim::before_message},
    {id::dispel_evil, "神聖な雰囲気が充満した...", all_in_view<GF_DISP_EVIL, 5>, up_to_twice(300)},
    {id::element_breath, "あなたはエレメントのブレスを吐いた。", ball<GF_MISSILE, 300, 4>, fixed(500),
     Aim::before_message},
    {id::dispel_good, "邪悪な雰囲気が充満した...", all_in_view<GF_DISP_GOOD, 5>, up_to_twice(300)},

    {id::confuse_monster, "様々な色の火花を発している...",
     [](ActivationUse& use) { aim_confuse_monster_bolt(use.direction, 20); }, fixed(15), aimed},
    {id::sleep_adjacent, "深青色に輝いている...", [](ActivationUse&) { sleep_monsters_adjacent(); }, fixed(55)},
    {id::earthquake, "", [](ActivationUse& use) { quake_area(&use.player, use.player.pos(), 10); }, fixed(50)},
    {id::terror, "", all_in_view<GF_TURN_ALL, 1, 40>, {.base = 30, .per_level = 3}},
    {id::teleport_away, "",
     [](ActivationUse& use) { aim_bolt_from_player(use.direction, beam_flags, GF_AWAY_ALL, use.level); }, fixed(200),
     aimed},
    {id::banish_evil, "", banish_evil, between(251, 500)},
    {id::genocide, "深青色に輝いている...", [](ActivationUse&) { genocide_by_symbol(200, true); }, fixed(500)},
    {id::mass_genocide, "ひどく鋭い音が流れ出た...", [](ActivationUse&) { genocide_nearby(200, true); }, fixed(1000)},

    {id::charm_animal, "", [](ActivationUse& use) { aim_charm_animal_bolt(use.direction, use.level); }, fixed(300),
     aimed},
    {id::control_undead, "", control_undead, fixed(333), aimed},
    {id::charm_monster, "", [](ActivationUse& use) { aim_charm_monster_bolt(use.direction, use.level); }, fixed(400),
     aimed},
    {id::charm_animals, "", all_in_view<GF_CONTROL_ANIMAL, 2>, fixed(500)},
    {id::charm_monsters, "", all_in_view<GF_CHARM, 2>, fixed(750)},
    {id::summon_animal, "", [](ActivationUse& use) { summon_pets(use, summon_type::animal_companion, use.level); },
     between(201, 500)},
    {id::summon_phantom, "幻霊を召喚した。",
     [](ActivationUse& use) { summon_pets(use, summon_type::phantom_servant, current_level); }, between(201, 400)},
    {id::summon_elemental, "", summon_elemental, fixed(750)},
    {id::summon_demon, "", summon_demon, between(667, 999)},
    {id::summon_undead, "", summon_undead, between(667, 999)},

    {id::cure_light_wounds, "", cure_light_wounds, fixed(10)},
    {id::cure_wounds, "深紫色の光を発している...", cure_wounds, up_to_twice(3)},
    {id::cure_poison, "深青色に輝いている...", cure_fear_and_poison, fixed(5)},
    {id::restore_experience, "深紅に輝いている...", [](ActivationUse& use) { restore_experience_level(use.player); },
     fixed(450)},
    {id::restore_all, "濃緑色に輝いている...", restoration, fixed(750)},
    {id::healing, "深青色に輝いている...",
     [](ActivationUse& use) { heal_and_close_cuts(use, "体内に暖かい鼓動が感じられる...", 700); }, fixed(250)},
    {id::great_healing, "白く明るく輝いている...",
     [](ActivationUse& use) { heal_and_close_cuts(use, "ひじょうに気分がよい...", 1000); }, fixed(888)},

    {id::telepathy, "", [](ActivationUse& use) { set_timed_telepathy(use.player, random_between(26, 55)); },
     fixed(200)},
    {id::heroism, "", blessed_heroism, between(101, 200)},
    {id::protection_from_evil, "鋭い音が流れ出た...",
     [](ActivationUse& use) { set_timed_protection_from_evil(use.player, 3 * use.level + roll_die(25)); },
     up_to_twice(225)},
    {id::resist_elements, "様々な色に輝いている...", resist_elements, fixed(200)},
    {id::haste, "明るく緑色に輝いている...",
     [](ActivationUse& use) { set_timed_fast(use.player, random_between(21, 40)); }, fixed(250)},
    {id::long_haste, "明るく輝いている...",
     [](ActivationUse& use) { set_timed_fast(use.player, random_between(76, 150)); }, up_to_twice(200)},
    {id::wraith_form, "",
     [](ActivationUse& use) { set_timed_wraith_form(use.player, use.level / 2 + roll_die(use.level / 2)); },
     fixed(1000)},
    {id::invulnerability, "", [](ActivationUse& use) { set_timed_invulnerable(use.player, random_between(9, 16)); },
     fixed(1000)},

    {id::light, "澄んだ光があふれ出た...", light, up_to_twice(10)},
    {id::light_and_map, "眩しく輝いた...", light_and_map, up_to_twice(50)},
    {id::detect_all, "白く明るく輝いている...", detect_all, up_to_twice(55)},
    {id::detect_and_identify, "明るく輝いている...", insight, fixed(1000)},
    {id::full_identify, "黄色く輝いている...", [](ActivationUse& use) { fully_identify_chosen_item(use.player); },
     fixed(750)},
    {id::identify, "", [](ActivationUse& use) { use.cancelled = !identify_chosen_item(use.player); }, fixed(10)},
    {id::explosive_rune, "明るい赤色に輝いている...", [](ActivationUse& use) { inscribe_explosive_rune(use.player); },
     fixed(200)},
    {id::warding_glyph, "ブルーに明るく輝いている...", [](ActivationUse& use) { inscribe_warding_glyph(use.player); },
     fixed(400)},
    {id::satisfy_hunger, "", [](ActivationUse& use) { set_food_level(use.player, food_level::gorged - 1); },
     fixed(200)},
    {id::destroy_doors, "明るい赤色に輝いている...", [](ActivationUse&) { destroy_doors_around_player(); }, fixed(10)},
    {id::stone_to_mud, "鼓動している...", [](ActivationUse& use) { aim_stone_to_mud_beam(use.direction); }, fixed(5),
     aimed},
    {id::recharge, "", [](ActivationUse& use) { recharge_device(use.player, 130); }, fixed(70)},
    {id::alchemy, "明るい黄色に輝いている...", [](ActivationUse& use) { turn_item_into_gold(use.player); }, fixed(500)},
    {id::dimension_door, "次元の扉が開いた。目的地を選んで下さい。",
     [](ActivationUse& use) { use.cancelled = !step_through_to_chosen_grid(use.player); }, fixed(100)},
    {id::teleport, "周りの空間が歪んでいる...",
     [](ActivationUse& use) { teleport_player_by_distance(use.player, 100); }, fixed(45)},
    {id::recall, "やわらかな白色に輝いている...",
     [](ActivationUse& use) { use.cancelled = !start_recall_with_random_delay(use.player); }, fixed(200)},
};

} // namespace

bool perform_artifact_activation(object_record& object) {
    // Anything but a random artifact is turned away without a message, before `xtra2` is read as
    // an activation id.
    if (!object.is_random_artifact()) return false;

    const ActivationRow* row = find_activation_row(activations, object.xtra2);
    // An id with no row is reported by its number and counts as nothing having happened;
    // carry_out_activation is not reached.
    if (row == nullptr) {
        show_message_formatted("Unknown activation effect: %d.", object.xtra2);
        return false;
    }
    // The row lives in the constant table, so the reference outlasts the call. The result of the
    // use is passed on unchanged.
    return carry_out_activation(*row, object);
}
