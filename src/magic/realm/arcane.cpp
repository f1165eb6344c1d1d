/*
 * Answers each request about an arcane spell from one constant table, whose rows join a name and a
 * description to an info function and a cast function. The small functions before the table do the
 * work of rows that no shared helper covers. Those taking a direction go through the `aimed`
 * template, which asks for it first and returns false on a cancel; the other casts here return
 * true once they have acted. Info and cast are separate functions, so their numbers agree only
 * while both are changed together.
 */
#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/charges.h"
#include "effect/item/identify.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "monster/placement/summoning.h"
#include "world/sight/mapping.h"

namespace {

// The caster is unnamed because the aim does not take one; the parameter stays so that the
// function fits `aimed`. The power runs from 21 to 50.
void lock_door(creature_record&, int direction) {
    aim_bolt_from_player(direction, beam_flags, GF_JAM_DOOR, random_below(30) + 21);
}

// The range is the constant that `detection_radius_info` displays, so the radius shown is the one
// used.
bool cast_detect_invisible(creature_record& caster) {
    reveal_invisible_monsters(caster, default_detection_range);
    return true;
}

// The 2d8 is repeated in the `healing_info<2, 8>` of the table. The cut shrinks by a fixed amount:
// 30 becomes 20.
bool cast_cure_light(creature_record& caster) {
    heal_hit_points(caster, roll_dice(2, 8));
    set_timed_cut(caster, caster.timed_cut - 10);
    return true;
}

bool cast_phlogiston(creature_record& caster) {
    replenish_light_fuel(caster);
    return true;
}

// Two separate searches: the one for buried treasure is given no range here, the one for gold
// takes the default range.
bool cast_detect_treasure(creature_record& caster) {
    reveal_buried_treasure(caster);
    reveal_gold(caster, default_detection_range);
    return true;
}

bool cast_detect_magic(creature_record& caster) {
    reveal_magic_objects(caster);
    return true;
}

bool cast_detect_objects(creature_record& caster) {
    reveal_floor_objects(caster, default_detection_range);
    return true;
}

// Halving comes before the subtraction, so deep cuts lose the most: 200 becomes 50, and 100
// becomes 0.
bool cast_cure_serious(creature_record& caster) {
    heal_hit_points(caster, roll_dice(4, 8));
    set_timed_cut(caster, caster.timed_cut / 2 - 50);
    return true;
}

// The message comes before the beam, so it is read ahead of whatever the beam causes.
void light_beam(creature_record&, int direction) {
    show_message("光線が放たれた。");
    aim_weak_light_beam(direction);
}

// The result is true even when nothing appears: a failed summoning is still a spell that was cast,
// unlike a cancelled aim.
bool cast_conjure_elemental(creature_record& caster) {
    if (!summon_by_type(nullptr, caster.pos(), caster.level, summon_type::elemental,
                        Placement::pet | Placement::group)) {
        show_message("エレメンタルは現れなかった。");
    }
    return true;
}

// Shared by the ball and its info, so the damage shown cannot drift from the damage dealt. At
// level 30 both use 105.
int element_ball_damage(const creature_record& caster) {
    return caster.level + 75;
}

// Zero dice with zero sides leave only the fixed part, since this damage is not rolled.
std::string element_ball_info(const creature_record& caster) {
    return spell_info_damage(0, 0, element_ball_damage(caster));
}

// The element is drawn anew at each cast, with equal chances. The bound given to `random_below`
// must match the length of the array. The last argument is the radius, 2.
void element_ball(creature_record& caster, int direction) {
    constexpr effect_type elements[] = {GF_FIRE, GF_ELEC, GF_COLD, GF_ACID};
    launch_ball(caster, direction, elements[random_below(4)], element_ball_damage(caster), 2);
}

// Rows carry no number of their own, so a spell is known by its position; moving a row would
// change which spell a number means. The columns are name, description, info and cast, with a null
// info where there is nothing to show. Template arguments repeated in a row must match:
// `missile_count, 3` in the first row gives 3d3 at level 1 and 8d3 at level 30, both shown and
// rolled.
constexpr RealmSpells arcane_spells = {{
    {"電撃", "電撃の矢を放つ。腕が上がるほど、光線となって並んだ敵を貫きやすい。", dice_info<missile_count, 3>,
     aimed<dice_bolt_or_beam<GF_ELEC, missile_count, 3, 10>>},
    {"魔法の施錠", "扉を魔法で固く閉ざす。", nullptr, aimed<lock_door>},
    {"透明体感知", "周りにいる、姿の見えない怪物を探り当てる。", detection_radius_info, cast_detect_invisible},
    {"モンスター感知", "周りにいる、目に見える怪物を探り当てる。", detection_radius_info, cast_detect_monsters},
    {"ショート・テレポート", "すぐ近くのどこかへ瞬時に移る。", range_info<0, short_teleport_distance>,
     cast_teleport<0, short_teleport_distance>},
    {"ライト・エリア", "光の球で辺りを照らし、部屋なら部屋全体を明るくする。", light_area_info, light_area},
    {"罠と扉 破壊", "まっすぐ並んだ罠と扉を、光線で一度に壊す。", nullptr, aimed<destroy_doors>},
    {"軽傷の治癒", "傷を少し癒し、出血を少し止める。", healing_info<2, 8>, cast_cure_light},
    {"罠と扉 感知", "周りの罠、扉、階段のありかを探り当てる。", detection_radius_info, detect_traps_doors_and_stairs},
    {"燃素", "手にしたランタンや松明に燃料を満たす。", nullptr, cast_phlogiston},
    {"財宝感知", "周りの財宝や、壁に埋もれた鉱脈を探り当てる。", detection_radius_info, cast_detect_treasure},
    {"魔法 感知", "周りにある、魔法の掛かった品物を探り当てる。", detection_radius_info, cast_detect_magic},
    {"アイテム感知", "周りの床に落ちている品物を探り当てる。", detection_radius_info, cast_detect_objects},
    {"解毒", "体に回った毒をすっかり消す。", nullptr, cast_cure_poison},
    {"耐冷", "しばらくの間、冷気に耐える体になる。身につけた装備の耐性とも重なる。", resistance_info,
     cast_timed_boost<set_timed_resist_cold, resistance_base, resistance_sides>},
    {"耐火", "しばらくの間、炎に耐える体になる。身につけた装備の耐性とも重なる。", resistance_info,
     cast_timed_boost<set_timed_resist_fire, resistance_base, resistance_sides>},
    {"耐電", "しばらくの間、電撃に耐える体になる。身につけた装備の耐性とも重なる。", resistance_info,
     cast_timed_boost<set_timed_resist_elec, resistance_base, resistance_sides>},
    {"耐酸", "しばらくの間、酸に耐える体になる。身につけた装備の耐性とも重なる。", resistance_info,
     cast_timed_boost<set_timed_resist_acid, resistance_base, resistance_sides>},
    {"重傷の治癒", "傷をかなり癒し、深い出血も和らげる。", healing_info<4, 8>, cast_cure_serious},
    {"テレポート", "遠く離れたどこかへ瞬時に移る。", range_info<long_teleport_per_level, 0>,
     cast_teleport<long_teleport_per_level, 0>},
    {"鑑定", "品物一つの正体を見極める。", nullptr, cast_identify},
    {"岩石溶解", "岩の壁を一列、泥に変えて道を開く。", stone_to_mud_info, aimed<stone_to_mud>},
    {"閃光", "弱い光の光線を放つ。光に弱い怪物にはよく効く。", weak_light_beam_info, aimed<light_beam>},
    {"空腹充足", "空腹をすっかり満たす。", nullptr, cast_satisfy_hunger},
    {"透明視認", "しばらくの間、姿を隠したものが目に映る。", duration_info<24, 24>,
     cast_timed_boost<set_timed_see_invisible, 24, 24>},
    {"エレメンタル召喚", "味方になる精霊を一体呼び出す。", nullptr, cast_conjure_elemental},
    {"テレポート・レベル", "床か天井を抜けて、一つ上か下の階へ移る。", nullptr, cast_level_teleport},
    {"テレポート・モンスター", "当たった怪物をどこかへ飛ばす光線を放つ。耐えられることもある。", level_power_info,
     aimed<teleport_monster_beam>},
    {"元素の球", "炎、電撃、冷気、酸のうち、どれが出るかわからない球を放つ。", element_ball_info, aimed<element_ball>},
    {"全感知", "周りの怪物、罠、扉、階段、財宝、品物をまとめて探り当てる。", detection_radius_info,
     cast_detect_everything},
    {"帰還の呪文", "しばらく後、ダンジョンからは地上へ、地上からは潜った最も深い階へ帰る。", delay_info, cast_recall},
    {"千里眼", "その階のすべてを照らして見通し、しばらくの間、心の声で怪物の居場所もわかる。", duration_info<25, 30>,
     cast_clairvoyance},
}};

} // namespace

// The one way into the table from outside, since everything above has internal linkage. The mode
// decides what is asked of the row, and the answer comes back as a `SpellResult`.
SpellResult arcane_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(arcane_spells, creature, spell, mode);
}
