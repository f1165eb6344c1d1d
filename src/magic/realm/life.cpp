/*
 * Holds the spells of the life realm: healing, blessings, wards, wounds on monsters, and power
 * over the undead. life_realm_spell passes the life_spells table with a spell number and a mode to
 * answer_spell_mode, and the table row supplies the texts, the info function and the cast
 * function. The casts written here always return true, while aimed spells are wrapped in aimed<>,
 * which supplies the direction. Info functions restate the dice or power of their cast, so the two
 * have to change together.
 */
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/curses.h"
#include "effect/item/identify.h"
#include "effect/projection/projection.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/wards.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "monster/monster_list.h"
#include "world/sight/mapping.h"

namespace {

/// A floor with this many breeders lets none of them breed again.
constexpr int sterile_breeder_count = 100;

// Healing.

void heal_and_close_wounds(creature_record& caster, int amount) {
    // Stun and cuts are cleared outright, whatever amount is healed.
    heal_hit_points(caster, amount);
    set_timed_stun(caster, 0);
    set_timed_cut(caster, 0);
}

// The cut is shortened by 10, not closed, and the value passed on is negative when the cut was
// under 10.
bool cure_light_wounds(creature_record& caster) {
    heal_hit_points(caster, roll_dice(2, 10));
    set_timed_cut(caster, caster.timed_cut - 10);
    return true;
}

// Halves the cut before taking off 20: a cut of 100 becomes 30, and 40 becomes 0.
bool cure_serious_wounds(creature_record& caster) {
    heal_hit_points(caster, roll_dice(4, 10));
    set_timed_cut(caster, caster.timed_cut / 2 - 20);
    return true;
}

bool cure_critical_wounds(creature_record& caster) {
    heal_and_close_wounds(caster, roll_dice(8, 10));
    return true;
}

// The amount is a template argument so that each strength becomes a plain function that the table
// can point to. The row must give the same number to fixed_healing_info.
template <int Amount>
bool heal_fixed(creature_record& caster) {
    heal_and_close_wounds(caster, Amount);
    return true;
}

// Blessings and protection.

bool bless(creature_record& caster) {
    // Gives 13 to 24 turns, the same range as the 12 + 1d12 that bless_info shows.
    set_timed_blessed(caster, 13 + random_below(12));
    return true;
}

std::string bless_info(const creature_record&) {
    return spell_info_duration(12, 12);
}

// resistance_turns() is called once for each element, so the two lengths are not tied to each
// other.
bool resist_heat_and_cold(creature_record& caster) {
    set_timed_resist_cold(caster, resistance_turns());
    set_timed_resist_fire(caster, resistance_turns());
    return true;
}

bool warding_glyph(creature_record& caster) {
    inscribe_warding_glyph(caster);
    return true;
}

// The first call marks the caster's own grid, and the projection of radius 1 then lays glyphs in
// the grids around it. It is launched with no creature as its source.
bool warding_true(creature_record& caster) {
    inscribe_warding_glyph(caster);
    launch_projection(nullptr, 1, caster.pos(), 0, GF_MAKE_GLYPH, PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS);
    return true;
}

// At level 50 this gives 26 to 50 turns: 0 to 24 from the roll, plus 25, plus 1.
int ultimate_resistance_turns(int level) {
    return random_below(level / 2) + level / 2 + 1;
}

bool ultimate_resistance(creature_record& caster) {
    // Rolled once and handed to every effect below, so the haste and all the resistances are given
    // the same length.
    const int turns = ultimate_resistance_turns(caster.level);
    set_timed_fast(caster, turns);
    set_timed_resist_acid(caster, turns);
    set_timed_resist_elec(caster, turns);
    set_timed_resist_fire(caster, turns);
    set_timed_resist_cold(caster, turns);
    set_timed_resist_poison(caster, turns);
    set_timed_resist_all(caster, turns);
    return true;
}

// Wounds on monsters.

int light_wound_dice(int level) {
    return missile_dice(level);
}

int serious_wound_dice(int level) {
    return bolt_dice(8, level);
}

int mortal_wound_dice(int level) {
    // One die more for every three levels: level 38 gives 33 / 3 + 5, or 16 dice.
    return (level - 5) / 3 + 5;
}

// The dice rule and the sides are template arguments shared with wound_info. A table row names the
// same pair for both, which keeps the shown damage equal to the rolled one. The ball has radius 0.
template <int (*Dice)(int), int Sides>
void wound(creature_record& caster, int direction) {
    burst_ball_at_target(caster, direction, GF_WOUNDS, roll_dice(Dice(caster.level), Sides), 0);
}

template <int (*Dice)(int), int Sides>
std::string wound_info(const creature_record& caster) {
    return spell_info_damage(Dice(caster.level), Sides, 0);
}

// Light, sight and knowledge.

bool clairvoyance(creature_record& caster) {
    light_whole_level(caster, false);
    return true;
}

// Undead and monsters in view.

bool scare_undead(creature_record& caster) {
    project_all_in_view(GF_TURN_UNDEAD, caster.level);
    return true;
}

// The damage is rolled once, before the projection, so every undead in view faces the same roll.
// At level 40 it is 1 to 200.
bool dispel_undead(creature_record& caster) {
    project_all_in_view(GF_DISP_UNDEAD, roll_die(5 * caster.level));
    return true;
}

std::string dispel_undead_info(const creature_record& caster) {
    return spell_info_damage(1, 5 * caster.level, 0);
}

bool banish_undead(creature_record& caster) {
    genocide_nearby_undead(caster.level + 50);
    return true;
}

// Repeats the power formula of banish_undead, so a change to one must be made in the other.
std::string banishment_info(const creature_record& caster) {
    return spell_info_power(caster.level + 50);
}

// The floor and the caster's own life.

bool sterilize_floor(creature_record&) {
    // Adds to the running count instead of setting it, so the breeders counted so far are kept and
    // a second cast only raises it further.
    breeder_count += sterile_breeder_count;
    return true;
}

// Covers every stat in all_stats as well as lost experience, and succeeds even when nothing was
// drained.
bool restoration(creature_record& caster) {
    for (const Stat stat : all_stats) restore_stat(caster, stat);
    restore_experience_level(caster);
    return true;
}

// Each row holds the name, the description, the info function and the cast function, with nullptr
// for a spell that has no figures to show. Rows carry no number of their own, so their order ties
// a spell number to its spell, and moving one changes what is cast.
constexpr RealmSpells life_spells = {{
    {"軽傷の治癒", "傷口をふさぎ、体力をわずかに取り戻す。", healing_info<2, 10>, cure_light_wounds},
    {"祝福", "しばらくの間、神の加護で攻撃が当たりやすくなり、守りも固くなる。", bless_info, bless},
    {"軽傷", "狙った相手一体の体に小さな傷を刻む。", wound_info<light_wound_dice, 4>,
     aimed<wound<light_wound_dice, 4>>},
    {"光の召喚", "聖なる光で周りを照らす。部屋の中ならその部屋がずっと明るくなる。", light_area_info, light_area},
    {"罠 & 隠し扉感知", "近くにある罠、扉、階段のありかを知る。", detection_radius_info, detect_traps_doors_and_stairs},
    {"重傷の治癒", "体力をほどほどに取り戻し、出血を和らげる。", healing_info<4, 10>, cure_serious_wounds},
    {"解毒", "体を蝕む毒を消し去る。", nullptr, cast_cure_poison},
    {"空腹充足", "祈りによって腹を満たす。", nullptr, cast_satisfy_hunger},
    {"解呪", "身に着けた品から軽い呪いを取り払う。", nullptr, cast_remove_curses<false>},
    {"重傷", "狙った相手一体に深い傷を負わせる。", wound_info<serious_wound_dice, 8>,
     aimed<wound<serious_wound_dice, 8>>},
    {"致命傷の治癒", "体力を大きく取り戻し、傷と朦朧をすっかり癒す。", healing_info<8, 10>, cure_critical_wounds},
    {"耐熱耐寒", "しばらくの間、炎と冷気から身を守る力を得る。", resistance_info, resist_heat_and_cold},
    {"周辺感知", "周りの地形を心に思い描く。", detection_radius_info, cast_magic_mapping},
    {"パニック・アンデッド", "見えている不死の者どもを怯えさせる。", nullptr, scare_undead},
    {"体力回復", "強い癒しの力で体力を大きく取り戻し、傷と朦朧も治す。", fixed_healing_info<300>, heal_fixed<300>},
    {"結界の紋章", "足元に聖なる紋章を描く。怪物はそこを通れず、そこへ呼び出されることもない。", nullptr,
     warding_glyph},
    {"*解呪*", "身に着けた品から重い呪いまで取り払う。", nullptr, cast_remove_curses<true>},
    {"鑑識", "品物ひとつの正体を見抜く。", nullptr, cast_identify},
    {"アンデッド退散", "見えている不死の者すべてを聖なる力で打つ。", dispel_undead_info, dispel_undead},
    {"凪の刻", "安らぎの時を呼び、見えている怪物たちを従わせようとする。", double_level_power_info, cast_charm_all},
    {"致命傷", "狙った相手一体に命にかかわる傷を負わせる。", wound_info<mortal_wound_dice, 15>,
     aimed<wound<mortal_wound_dice, 15>>},
    {"帰還の詔", "しばらくすると、地上からは潜った最も深い階へ、迷宮からは地上へと運ばれる。", delay_info, cast_recall},
    {"真実の祭壇", "しばらくすると、今いる階が新しく作り直される。", delay_info, cast_alter_reality},
    {"真・結界", "足元とその周り八方に聖なる紋章を描き、怪物の通行と召喚を阻む。", radius_one_info, warding_true},
    {"不毛化", "この階で殖える怪物が、もう殖えられなくなる。", nullptr, sterilize_floor},
    {"全感知", "近くの怪物、罠、扉、階段、財宝、品物のすべてを知る。", detection_radius_info, cast_detect_everything},
    {"アンデッド消滅", "周りにいる不死の者どもをこの階から消し去る。", banishment_info, banish_undead},
    {"千里眼", "この階全体を照らし出し、落ちている品物をすべて知る。", nullptr, clairvoyance},
    {"全復活", "下がった能力値と失った経験をすべて取り戻す。", nullptr, restoration},
    {"*体力回復*", "最も強い癒しの力で体力をほぼ取り戻し、傷と朦朧も治す。", fixed_healing_info<2000>,
     heal_fixed<2000>},
    {"聖なるビジョン", "品物ひとつの力を余すところなく知る。", nullptr, cast_full_identify},
    {"究極の耐性", "しばらくの間、素早さとあらゆる元素への守りを得る。", half_level_info, ultimate_resistance},
}};

} // namespace

// The one entry point from outside; everything above is private to this file.
SpellResult life_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(life_spells, creature, spell, mode);
}
