/*
 * Ties each fixed artifact that can be activated to its message, effect, recharge time and way of
 * aiming. perform_fixed_artifact_activation finds the row by the object's name1 and hands it to
 * carry_out_activation. The effects share one signature: they read the player, level, direction
 * and object from an ActivationUse and may write its recharge to say whether the timer should
 * start. Short effects stand here as functions or as lambdas in the rows, while longer or shared
 * ones come from the included headers.
 */
#include <array>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/item/brand.h"
#include "effect/item/charges.h"
#include "effect/item/curses.h"
#include "effect/item/fetch.h"
#include "effect/item/identify.h"
#include "effect/projection/projection.h"
#include "effect/teleport/recall.h"
#include "magic/device/activation.h"
#include "magic/device/activation_effects.h"
#include "magic/device/activation_rows.h"
#include "magic/device/cures.h"
#include "magic/device/fixed_activation_effects.h"
#include "magic/device/item_use.h"
#include "magic/device/shared_rows.h"
#include "model/artifact_id.h"
#include "model/location.h"
#include "model/sound.h"
#include "monster/placement/summoning.h"
#include "object/artifact/random_artifact.h"

namespace {

namespace id = artifact_id;

// Such a bolt stops at the first creature, affects creatures only and can be reflected. The
// drains, the strangling cord and the confusing flail use these flags, while strong_bolt uses
// bolt_flags.
constexpr projection_flags drain_flags = PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE;

// Each pair of template arguments makes a function of its own, so a row can name effect and damage
// without a lambda, as strong_bolt<GF_ARROW, 150> does.
template <effect_type Effect, int Damage>
void strong_bolt(ActivationUse& use) {
    aim_bolt_from_player(use.direction, bolt_flags, Effect, Damage);
}

// The bolt's result is ignored and recharge left alone; strangle differs in exactly this.
template <int Damage>
void drain_bolt(ActivationUse& use) {
    aim_bolt_from_player(use.direction, drain_flags, GF_OLD_DRAIN, Damage);
}

// Adding 1 to Extra makes the upper end inclusive: haste<76, 74> sets 76 to 150, and haste<21, 19>
// sets 21 to 40.
template <int Base, int Extra>
void haste(ActivationUse& use) {
    set_timed_fast(use.player, Base + random_below(Extra + 1));
}

// At level 30 this sets 91 to 115, which is 3 * 30 plus a roll of 1 to 25. The humming ward adds
// the same roll to the plain level in its own row.
void protection_from_evil(ActivationUse& use) {
    set_timed_protection_from_evil(use.player, 3 * use.level + 1 + random_below(25));
}

void dispel_evil(ActivationUse& use) {
    project_all_in_view(GF_DISP_EVIL, 5 * use.level);
}

// The bolt's result decides the recharge, so when it returns false the cord can be used again at
// once.
void strangle(ActivationUse& use) {
    use.recharge = aim_bolt_from_player(use.direction, drain_flags, GF_OLD_DRAIN, 100);
}

// The list form of cure_ailments fixes the order of the end messages. Fear is ended before heroism
// is set to 26 to 50, and the healing comes last.
void heavenly_song(ActivationUse& use) {
    cure_ailments(use.player, {Ailment::poison, Ailment::cut, Ailment::stun, Ailment::confusion, Ailment::blindness,
                               Ailment::fear});
    set_timed_hero(use.player, 26 + random_below(25));
    heal_hit_points(use.player, 777);
}

// Fear ends before poison here; the flag form would take the two the other way round.
void cure_fear_and_poison(ActivationUse& use) {
    cure_ailments(use.player, {Ailment::fear, Ailment::poison});
}

// These are the six of bodily_ailments in another order, so putting the constant here would
// reorder the messages.
void cure_bodily_ailments(ActivationUse& use) {
    cure_ailments(use.player, {Ailment::poison, Ailment::confusion, Ailment::blindness, Ailment::stun, Ailment::cut,
                               Ailment::hallucination});
}

void terror(ActivationUse& use) {
    project_all_in_view(GF_TURN_ALL, use.level + 40);
}

// The setters have one signature, which lets the braced list hold them as function pointers. The
// roll stands inside the loop, so each resistance gets its own length of 21 to 40.
void resist_elements(ActivationUse& use) {
    for (const auto set : {set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire, set_timed_resist_cold,
                           set_timed_resist_poison}) {
        set(use.player, 21 + random_below(20), false);
    }
}

// A false result from the recall leaves the item without a recharge. judge makes the same call but
// drops the result.
void recall(ActivationUse& use) {
    use.recharge = start_recall_with_random_delay(use.player);
}

// Choosing no item gives false, and the item is then not put on recharge.
void identify(ActivationUse& use) {
    use.recharge = identify_chosen_item(use.player);
}

// 5d3 gives 5 to 15 balls. A grid is drawn anew for each, so they scatter around the player, each
// with radius 3 and damage 150.
void star_balls(ActivationUse& use) {
    const int balls = roll_dice(5, 3);
    for (int ball = 0; ball < balls; ++ball) {
        launch_projection(&use.player, 3, random_open_grid_near(use.player), 150, GF_ELEC,
                          PROJ_PASS_TARGET | PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL);
    }
}

// The ball goes off before the text about the armour. Heroism, the blessing and the five
// resistances each get their own roll of 51 to 100; heroism stands outside the loop because it is
// called without the third argument that the others take.
void element_breath(ActivationUse& use) {
    launch_ball(use.player, use.direction, GF_MISSILE, 300, 4);
    show_message("鎧が様々な色に輝いた...");
    cure_ailments(use.player, Ailment::fear);
    set_timed_hero(use.player, 51 + random_below(50));
    heal_hit_points(use.player, 10);
    for (const auto set : {set_timed_blessed, set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire,
                           set_timed_resist_cold, set_timed_resist_poison}) {
        set(use.player, 51 + random_below(50), false);
    }
}

// Speed and heroism are rolled separately, each 51 to 100, so one can outlast the other. Fear is
// ended before heroism begins.
void heroic_haste(ActivationUse& use) {
    set_timed_fast(use.player, 51 + random_below(50));
    heal_hit_points(use.player, 10);
    cure_ailments(use.player, Ailment::fear);
    set_timed_hero(use.player, 51 + random_below(50));
}

// The light is centred on the player's own grid with radius 6, so no direction is needed. The
// confusion reaches all in view with a power of 3 * level / 2, which is 37 at level 25.
void dazzle(ActivationUse& use) {
    launch_projection(&use.player, 6, use.player.pos(), 300, GF_LITE, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL);
    project_all_in_view(GF_OLD_CONF, 3 * use.level / 2);
}

// The result decides whether the card itself recharges. The recharging cloak makes the same call
// with 130 and ignores the result.
void recharge_card(ActivationUse& use) {
    use.recharge = recharge_device(use.player, 1000);
}

// Songs and chants are stopped before the blast. Its power is 55 at level 30, where terror would
// have 70; it grows faster with the level than terror does.
void terror_horn(ActivationUse& use) {
    stop_song_and_all_chants(use.player);
    project_all_in_view(GF_TURN_ALL, 3 * use.level / 2 + 10);
}

void fetch(ActivationUse& use) {
    fetch_object(use.player, use.direction, 500, false);
}

// Redraws flags on the object itself, so bonuses and hit points have to be worked out again, and
// so does the experience that an android draws from its equipment. The recharge is started here,
// which is why the row says no_recharge.
void fickle_scythe(ActivationUse& use) {
    give_random_power_artifact_flags(use.object);
    start_recharge(use.object, fixed(3333), use.level);
    if (creature_has_trait(Trait::form_android, use.player)) android_experience_from_equipment(use.player);
    use.player.update_word.set(Update::bonuses | Update::hit_points);
}

// The dispelling has 3 points of power per level, against 5 in dispel_evil, and follows heroism of
// 21 to 40.
void wrestler(ActivationUse& use) {
    cure_ailments(use.player, Ailment::fear);
    set_timed_hero(use.player, 21 + random_below(20));
    project_all_in_view(GF_DISP_EVIL, 3 * use.level);
}

// The message appears only when at least one curse was lifted, but the probing runs in either
// case.
void reveal_truth(ActivationUse& use) {
    if (lift_curses_from_equipment(use.player, true) != 0) show_message("誰かに見守られているような気がする。");
    probe_monsters_in_view();
}

// Shorthand for the usual way of aiming. Two rows differ and name Aim::before_message: the element
// breath armour and the fetching whip.
constexpr Aim aimed = Aim::after_message;

// The columns are artifact id, message, effect, recharge and, for an effect that reads
// use.direction, the aim. Rows are looked up by id, so an id belongs in one row only, while one
// effect may serve several, as recall does for the scythe, the jewel and the maiden cloak. Rows
// with no_recharge leave the timer alone; the fickle scythe among them starts its own. A new
// effect that needs a direction must get an aim column or, like go_fishing, ask for one itself.
constexpr ActivationRow fixed_rows[] = {
    {id::light_phial, "玻璃瓶から澄んだ光があふれ出た...", light, plus_up_to(10, 9)},
    {id::mapping_star, "星が眩しく輝いた...", light_and_map, plus_up_to(50, 49)},
    {id::judgement_jewel, "その宝石は赤く明るく光った！", judge, plus_up_to(20, 19)},
    {id::protection_amulet, "アミュレットから鋭い音が流れ出た...", protection_from_evil, plus_up_to(225, 224)},
    {id::dispel_evil_amulet, "アミュレットは辺りを善のオーラで満たした...", dispel_evil, plus_up_to(200, 199)},
    {id::strangling_cord, "あなたはフラキアに敵を締め殺すよう命じた。", strangle, plus_up_to(100, 99), aimed},
    {id::haste_ring, "指輪は明るく輝いた...", haste<76, 74>, plus_up_to(150, 149)},
    {id::fire_ball_ring, "指輪は深紅に輝いた...", ball<GF_FIRE, 300, 3>, plus_up_to(225, 224), aimed},
    {id::cold_ball_ring, "指輪は白く明るく輝いた...", ball<GF_COLD, 400, 3>, plus_up_to(325, 324), aimed},
    {id::lightning_ball_ring, "指輪は深いブルーに輝いた...", ball<GF_ELEC, 500, 3>, plus_up_to(425, 424), aimed},
    {id::verse_ring, "指輪は漆黒に輝いた...", random_aura, plus_up_to(450, 449), aimed},
    {id::aura_ring, "指輪は漆黒に輝いた...", random_aura, plus_up_to(450, 449), aimed},
    {id::unique_finder, "奇妙な場所が頭の中に浮かんだ．．．", list_uniques, fixed(200)},
    {id::rocket_launcher, "俺の火力を見せてやる！", fire_rockets, fixed(15), aimed},
    {id::secrets_stone, "石が隠された秘密を写し出した．．．", reveal_secrets, fixed(0)},
    {id::pest_sweeper, "あなたは害虫を一掃した。", [](ActivationUse&) { project_all_in_view(GF_DISP_ALL, 4); },
     plus_up_to(55, 54)},
    {id::healing_armour, "鎧が白く明るく輝いた...",
     [](ActivationUse& use) { heal_and_close_cuts(use, "ひじょうに気分がよい...", 1000); }, fixed(888)},
    {id::heavenly_song, "天国の歌が聞こえる...", heavenly_song, fixed(300)},
    {id::genocide_armour, "鎧が深いブルーに輝いた...", [](ActivationUse&) { genocide_by_symbol(200, true); },
     fixed(500)},
    {id::door_breaking_armour, "鎧が赤く明るく輝いた...", [](ActivationUse&) { destroy_doors_around_player(); },
     fixed(10)},
    {id::terror_gear, "", terror, {30, 0, 3}},
    {id::detection_helm, "ヘルメットが白く明るく輝いた...", detect_all, plus_up_to(55, 54)},
    {id::warrior_mask, "", terror, {30, 0, 3}},
    {id::healing_crown, "王冠が深いブルーに輝いた...",
     [](ActivationUse& use) { heal_and_close_cuts(use, "体内に暖かい鼓動が感じられる...", 700); }, fixed(250)},
    {id::resistance_cloak, "クロークが様々な色に輝いた...", resist_elements, fixed(111)},
    {id::sleep_cloak, "クロークが深いブルーに輝いた...", [](ActivationUse&) { sleep_monsters_adjacent(); }, fixed(55)},
    {id::recharging_cloak, "クロークが黄色く明るく輝いた...",
     [](ActivationUse& use) { recharge_device(use.player, 130); }, fixed(70)},
    {id::teleport_cloak, "クロークが辺りの空間をゆがませた...", teleport<100>, fixed(45)},
    {id::restore_experience_cloak, "クロークが深紅に輝いた...",
     [](ActivationUse& use) { restore_experience_level(use.player); }, fixed(450)},
    {id::missile_gloves, "グローブが眩しいくらいに明るく輝いた...", bolt<GF_MISSILE, 2, 6>, fixed(2), aimed},
    {id::fire_gauntlets, "ガントレットが炎に覆われた...", bolt<GF_FIRE, 9, 8>, plus_up_to(8, 7), aimed},
    {id::lightning_gauntlets, "ガントレットが火花に覆われた...", bolt<GF_ELEC, 4, 8>, plus_up_to(5, 4), aimed},
    {id::acid_gauntlets, "ガントレットが酸に覆われた...", bolt<GF_ACID, 5, 8>, plus_up_to(6, 5), aimed},
    {id::spiked_cestus, "セスタスに魔法のトゲが現れた...", strong_bolt<GF_ARROW, 150>, plus_up_to(90, 89), aimed},
    {id::haste_boots, "ブーツがグリーンに明るく輝いた...", haste<21, 19>, fixed(200)},
    {id::curing_boots, "ブーツが深いブルーに輝いた...", cure_fear_and_poison, fixed(5)},
    {id::fire_dagger, "ダガーが炎に覆われた...", bolt<GF_FIRE, 9, 8>, plus_up_to(8, 7), aimed},
    {id::cold_dagger, "ダガーが冷気に覆われた...", bolt<GF_COLD, 6, 8>, plus_up_to(7, 6), aimed},
    {id::lightning_dagger, "ダガーが火花に覆われた...", bolt<GF_ELEC, 4, 8>, plus_up_to(5, 4), aimed},
    {id::poison_dagger, "ダガーが深い緑色に鼓動している...", ball<GF_POIS, 12, 3>, plus_up_to(4, 3), aimed},
    {id::cold_ball_dagger, "ダガーが冷気に覆われた...", ball<GF_COLD, 48, 2>, plus_up_to(5, 4), aimed},
    {id::cold_ball_sword, "ソードが青く激しく輝いた...", ball<GF_COLD, 100, 2>, fixed(200), aimed},
    {id::fire_ball_sword, "ソードが赤く激しく輝いた...", ball<GF_FIRE, 72, 2>, fixed(400), aimed},
    {id::escape_gear, "", escape, fixed(35)},
    {id::draining_axe, "アックスの刃が黒く輝いた...", drain_bolt<120>, fixed(400), aimed},
    {id::lightning_spear, "あなたの槍は電気でスパークしている...", ball<GF_ELEC, 100, 3>, fixed(200), aimed},
    {id::stone_to_mud_spear, "スピアが鼓動した...", [](ActivationUse& use) { aim_stone_to_mud_beam(use.direction); },
     fixed(5), aimed},
    {id::mass_genocide_axe, "アックスからひどく鋭い音が流れ出た...", [](ActivationUse&) { genocide_nearby(200, true); },
     fixed(1000)},
    {id::curing_axe, "バトル・アックスが深紫の光を放射した...",
     [](ActivationUse& use) {
         heal_hit_points(use.player, roll_dice(4, 8));
         // Halves the cut and takes off 50 more, so 300 becomes 100. A cut of 80 would give -10,
         // which max raises to 0, the value that ends it.
         set_timed_cut(use.player, std::max(use.player.timed_cut / 2 - 50, 0));
     },
     plus_up_to(3, 2)},
    {id::banishing_trident, "トライデントが深紅に輝いた...",
     [](ActivationUse& use) { aim_teleport_other_beam(use.direction); }, fixed(150), aimed},
    {id::recall_scythe, "大鎌が柔らかく白く輝いた...", recall, fixed(200)},
    {id::dawn_summoner, "暁の師団を召喚した。",
     [](ActivationUse& use) {
         // The summoning level is current_level, where summon_hounds goes by use.level, and there
         // is no roll for a hostile outcome.
         summon_by_type(&use.player, use.player.pos(), current_level, summon_type::dawn_legion,
                        Placement::group | Placement::pet);
     },
     plus_up_to(501, 499)},
    {id::confusing_flail, "フレイルが様々な色の火花を発した...",
     [](ActivationUse& use) { aim_bolt_from_player(use.direction, drain_flags, GF_OLD_CONF, 20); }, fixed(15), aimed},
    {id::fire_morning_star, "モーニングスターから炎が吹き出した...", ball<GF_FIRE, 72, 3>, fixed(100), aimed},
    {id::haste_mace, "メイスがグリーンに明るく輝いた...", haste<21, 19>, plus_up_to(100, 99)},
    {id::identify_quarterstaff, "クォータースタッフが黄色く輝いた...", identify, fixed(10)},
    {id::insight_staff, "杖が明るく輝いた...", insight, fixed(100)},
    {id::draining_hammer, "ハンマーが白く輝いた...", drain_bolt<90>, fixed(70), aimed},
    {id::fire_brand_crossbow, "クロスボウが深紅に輝いた...", [](ActivationUse&) { brand_bolts_with_fire(); },
     fixed(999)},
    {id::humming_ward, "鈍い音が辺りを包みこんだ。",
     [](ActivationUse& use) { set_timed_protection_from_evil(use.player, use.level + 1 + random_below(25)); },
     plus_up_to(200, 199)},
    {id::second_escape_gear, "", escape, fixed(35)},
    {id::star_ball_armour, "鎧が稲妻で覆われた...", star_balls, fixed(1000)},
    {id::element_breath_armour, "あなたはエレメントのブレスを吐いた。", element_breath, fixed(400),
     Aim::before_message},
    {id::mana_bolt_robe, "ローブが純粋な魔力で震えた。", strong_bolt<GF_MANA, 120>, plus_up_to(120, 119), aimed},
    {id::heroic_haste_gear, "", heroic_haste, plus_up_to(100, 199)},
    {id::dazzling_shield, "シールドが眩しい光で輝いた．．．", dazzle, fixed(250)},
    {id::recharging_card, "カードが白く輝いた．．．", recharge_card, fixed(200)},
    {id::terror_horn, "あなたは力強い突風を吹き鳴らした。周囲の敵が震え上っている!", terror_horn, plus_up_to(40, 39)},
    {id::samurai_sword, "", shake_blade, no_recharge},
    {id::vampire_mask, "", terror, {30, 0, 3}},
    {id::mana_storm_stone, "石が青白く光った．．．", ball<GF_MANA, 400, 4>, plus_up_to(250, 249), aimed},
    {id::recall_jewel, "勾玉が柔らかく白く輝いた...", recall, fixed(200)},
    {id::dispel_evil_mirror, "鏡は辺りを善のオーラで満たした...", dispel_evil, plus_up_to(200, 199)},
    {id::fishing_rod, "", go_fishing, no_recharge},
    {id::fetching_whip, "ムチを伸ばした。", fetch, plus_up_to(25, 24), Aim::before_message},
    {id::light_ball_spear, "スピアは眩しく輝いた...", ball<GF_LITE, 200, 3>, plus_up_to(200, 199), aimed},
    {id::hound_summoner, "", summon_hounds, plus_up_to(301, 149)},
    {id::companion_summoner, "", call_companions, plus_up_to(150, 149)},
    {id::wooden_clappers, "拍子木を打った。", [](ActivationUse& use) { provoke_nearby_monsters(&use.player); },
     no_recharge},
    {id::heroism_gear, "", heroism, plus_up_to(30, 29)},
    {id::cold_bolt_sword, "ソードが淡いブルーに輝いた...", bolt<GF_COLD, 12, 8>, fixed(50), aimed},
    {id::cold_gauntlets, "ガントレットが冷気に覆われた...", bolt<GF_COLD, 6, 8>, plus_up_to(7, 6), aimed},
    {id::curing_gear, "", cure_bodily_ailments, fixed(100)},
    {id::cold_ball_spear, "スピアが白く明るく輝いた...", ball<GF_COLD, 100, 3>, fixed(200), aimed},
    {id::animal_charmer, "", [](ActivationUse& use) { aim_charm_animal_bolt(use.direction, use.level); }, fixed(200),
     aimed},
    {id::far_teleport_gear, "", teleport<222>, fixed(25)},
    {id::fickle_scythe, "鎌が明るく輝いた...", fickle_scythe, no_recharge},
    {id::resistance_armour, "鎧が様々な色に輝いた...", resist_elements, fixed(111)},
    {id::water_spear, "矛が深い青色に鼓動している...", ball<GF_WATER, 200, 3>, fixed(250), aimed},
    {id::wrestler_gear, "力強く四股を踏んだ。", wrestler, plus_up_to(101, 99)},
    {id::resist_cold_cloak, "クロークが白く輝いた...",
     [](ActivationUse& use) { set_timed_resist_cold(use.player, 21 + random_below(20), false); }, plus_up_to(41, 39)},
    {id::lightning_ball_sword, "ソードは深いブルーに輝いた...", ball<GF_ELEC, 500, 3>, plus_up_to(425, 424), aimed},
    {id::returning_heroism_weapon, "", heroism, plus_up_to(30, 29)},
    {id::protection_whip, "ムチから鋭い音が流れ出た...", protection_from_evil, plus_up_to(225, 224)},
    {id::stone_to_mud_pick, "つるはしが鼓動した...", [](ActivationUse& use) { aim_stone_to_mud_beam(use.direction); },
     fixed(2), aimed},
    {id::fire_whip, "ムチが深い赤色に輝いた...", ball<GF_FIRE, 120, 3>, fixed(15), aimed},
    {id::octopus_summoner, "", summon_octopus, plus_up_to(301, 149)},
    {id::dispel_evil_iron_ball, "鉄球は辺りを善のオーラで満たした...", dispel_evil, plus_up_to(100, 99)},
    {id::darkness_amulet, "アミュレットが深い闇に覆われた...", ball<GF_DARK, 250, 4>, plus_up_to(150, 149), aimed},
    {id::truth_necklace, "首飾りが真実を照らし出す...", reveal_truth, no_recharge},
    {id::darkness_collar, "首輪が深い闇に覆われた...", ball<GF_DARK, 250, 4>, plus_up_to(150, 149), aimed},
    {id::mana_pendant, "ペンダントが青白く光った．．．", [](ActivationUse& use) { restore_mana(use.player); },
     fixed(777)},
    {id::second_fire_brand_crossbow, "クロスボウが深紅に輝いた...", [](ActivationUse&) { brand_bolts_with_fire(); },
     fixed(999)},
    {id::restoration_staff, "六尺棒は濃緑色に輝いている...", restoration, fixed(750)},
    {id::maiden_cloak, "クロークが柔らかく白く輝いた...", recall, fixed(200)},
};

} // namespace

bool perform_fixed_artifact_activation(object_record& object) {
    // The row points into the static table, and null stands for an artifact that has none; the
    // object is then left untouched.
    const ActivationRow* row = find_activation_row(fixed_rows, object.name1);
    if (row != nullptr) carry_out_activation(*row, object);
    return row != nullptr;
}
