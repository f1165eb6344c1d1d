/*
 * Holds the spells of the nature realm: light, bolts and storms, power over animals, sensing,
 * healing, and changes to the floor. nature_realm_spell hands the nature_spells table to
 * answer_spell_mode, which works from the row of the chosen spell. Damage and range rules sit in
 * small functions or template arguments used by both the cast and its info text, though some
 * figures are written out twice and must be kept in step. Lightning also changes the global
 * projection range, which has to be put back afterwards.
 */
#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/damage.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/brand.h"
#include "effect/item/enchant.h"
#include "effect/item/identify.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "game/melee/melee.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/summon_type.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "world/floor/create_stairs.h"
#include "world/grid_terrain.h"
#include "world/sight/mapping.h"

namespace {

/// The neighbours that the whirling blades strike, in their order.
constexpr std::array<int, 8> whirlwind_directions = {2, 8, 6, 4, 3, 1, 9, 7};

// Light, which burns those that it hurts.

void burn_light_sensitive(creature_record& caster, const char* message, int damage, const char* cause) {
    // Both tests must pass: the caster has to be weak to light and lack resistance to it. The
    // damage is dealt as a hazard with no attacker, and cause names what did it.
    if (!creature_has_trait(Trait::weak_to_light, caster) || caster.resists(Resist::light)) return;
    show_message(message);
    damage_creature(nullptr, caster, DamageKind::hazard, damage, cause);
}

// The 2d2 is rolled on every cast, as arguments are evaluated before the call, even when the
// caster turns out not to burn.
bool daylight(creature_record& caster) {
    light_area(caster);
    burn_light_sensitive(caster, "日の光があなたの肉体を焦がした！", roll_dice(2, 2), "日の光");
    return true;
}

// The ball and the lighting of the level come before the burn, so a caster hurt by light still
// gets the whole effect.
bool call_sunlight(creature_record& caster) {
    centred_ball(caster, GF_LITE, 150, 8, centred_flags);
    light_whole_level(caster, false);
    burn_light_sensitive(caster, "日光があなたの肉体を焦がした！", 50, "日光");
    return true;
}

// Shows 75, half of the 150 that call_sunlight gives its ball.
std::string call_sunlight_info(const creature_record&) {
    return spell_info_damage(0, 0, 75);
}

// The beam helper takes only a direction, so the caster plays no part here.
void sunlight_ray(creature_record&, int direction) {
    show_message("太陽光線が現れた。");
    aim_weak_light_beam(direction);
}

// Attacks.

int lightning_range(int level) {
    // Gains one grid every six levels: level 20 reaches 5 and level 30 reaches 7.
    return level / 6 + 2;
}

// Sets the global range and does not restore it. That is left to the ScopedValue in lightning, so
// the table must point to lightning and not to this function.
void lightning_beam(creature_record& caster, int direction) {
    projection_range_override = lightning_range(caster.level);
    aim_bolt_from_player(direction, beam_flags, GF_ELEC, roll_dice(missile_dice(caster.level), 4));
}

/// The short beam: the range is held down for its aim and its flight, and never beyond.
bool lightning(creature_record& caster) {
    const ScopedValue range(projection_range_override, lightning_range(caster.level));
    return aimed<lightning_beam>(caster);
}

// The 4 repeats the die size in lightning_beam, while the dice count and range come from the same
// functions as the cast.
std::string lightning_info(const creature_record& caster) {
    return format_text("%s%dd%d %s%d", "損傷:", missile_dice(caster.level), 4, "射程", lightning_range(caster.level));
}

template <int Base>
int storm_damage(int level) {
    // Multiplies before dividing, so odd levels lose only the half: level 35 with a base of 70
    // gives 52 + 70, or 122.
    return level * 3 / 2 + Base;
}

// The radius grows by one every twelve levels and is 3 at level 35. Each row must give storm and
// storm_info the same base.
template <effect_type Effect, int Base>
void storm(creature_record& caster, int direction) {
    launch_ball(caster, direction, Effect, storm_damage<Base>(caster.level), caster.level / 12 + 1);
}

template <int Base>
std::string storm_info(const creature_record& caster) {
    return spell_info_damage(0, 0, storm_damage<Base>(caster.level));
}

// Returns true even when no neighbour was struck, so whirling at empty air still counts as a cast.
bool whirlwind_attack(creature_record& caster) {
    for (const int direction : whirlwind_directions) {
        const Pos pos = step_from(caster.pos(), direction);
        // The bounds test guards the monster lookup at the edge of the floor. Each grid is looked
        // up only when its turn comes, after the earlier blows have landed.
        const creature_record* monster = is_on_floor(pos) ? monster_at(pos) : nullptr;
        // A monster that is out of sight is struck only where projections can pass, so one hidden
        // inside solid rock is left alone.
        if (monster != nullptr && (monster->is_visible || grid_has(pos, Terrain::project))) {
            melee_attack_grid(caster, pos);
        }
    }
    return true;
}

// The blow to everything in view falls first, before the quake can change the terrain and with it
// what is in view. At level 50 the blow is 200, the quake has radius 45, and the ball carries 300
// with radius 5.
bool nature_wrath(creature_record& caster) {
    project_all_in_view(GF_DISP_ALL, 4 * caster.level);
    quake_area(&caster, caster.pos(), 20 + caster.level / 2);
    centred_ball(caster, GF_DISINTEGRATE, 2 * caster.level + 200, caster.level / 12 + 1, centred_creature_flags);
    return true;
}

// Shows the blow and the ball as two numbers. The second is half of what the ball is given: at
// level 50 the text reads 200+150, while the ball carries 300.
std::string nature_wrath_info(const creature_record& caster) {
    return format_text("%s%d+%d", "損傷:", 4 * caster.level, caster.level + 100);
}

// Animals.

void charm_animal(creature_record& caster, int direction) {
    aim_charm_animal_bolt(direction, caster.level);
}

// A failed summoning only brings a message, and the cast still counts as made.
bool summon_animal(creature_record& caster) {
    if (!summon_by_type(&caster, caster.pos(), caster.level, summon_type::animal_companion,
                        Placement::group | Placement::pet)) {
        show_message("動物は現れなかった。");
    }
    return true;
}

// The power is twice the caster's level, against the plain level that charm_animal uses on one
// target.
bool animal_friendship(creature_record& caster) {
    project_all_in_view(GF_CONTROL_ANIMAL, 2 * caster.level);
    return true;
}

bool entangle(creature_record& caster) {
    slow_all_in_view(caster);
    return true;
}

// Sensing.

bool nature_awareness(creature_record& caster) {
    // Mapping uses the default detection range, and the two detections then add doors, traps,
    // stairs and monsters.
    map_surroundings(caster, default_detection_range);
    detect_traps_doors_and_stairs(caster);
    cast_detect_monsters(caster);
    return true;
}

// Healing, food and protection.

bool produce_food(creature_record& caster) {
    show_message("食料を生成した。");
    // never_breaks keeps the ration from being lost in the drop.
    drop_object_near(make_plain_object(Tval::food, sval::food::ration), never_breaks, caster.pos());
    return true;
}

bool cure_wounds_and_poison(creature_record& caster) {
    heal_hit_points(caster, roll_dice(2, 8));
    set_timed_cut(caster, 0);
    set_timed_poisoned(caster, 0);
    return true;
}

// The 500 is repeated in this spell's table row through fixed_healing_info, so change both
// together.
bool herbal_healing(creature_record& caster) {
    heal_hit_points(caster, 500);
    set_timed_stun(caster, 0);
    set_timed_cut(caster, 0);
    set_timed_poisoned(caster, 0);
    return true;
}

// Each element asks resistance_turns() for its own length, as in resistance_true.
bool resist_environment(creature_record& caster) {
    set_timed_resist_cold(caster, resistance_turns());
    set_timed_resist_fire(caster, resistance_turns());
    set_timed_resist_elec(caster, resistance_turns());
    return true;
}

bool resistance_true(creature_record& caster) {
    set_timed_resist_acid(caster, resistance_turns());
    set_timed_resist_elec(caster, resistance_turns());
    set_timed_resist_fire(caster, resistance_turns());
    set_timed_resist_cold(caster, resistance_turns());
    set_timed_resist_poison(caster, resistance_turns());
    return true;
}

// Passes on the answer of rustproof_armour, so this cast can be false where most others here
// always return true.
bool rustproof(creature_record& caster) {
    return rustproof_armour(caster);
}

// Cold and fire are equally likely, and the caster has no say in which one comes.
bool elemental_branding(creature_record& caster) {
    add_weapon_brand(caster, one_in(2) ? WeaponBrand::cold : WeaponBrand::fire);
    return true;
}

// Shaping the floor.

bool stair_building(creature_record& caster) {
    create_stairs_here(caster);
    return true;
}

// Radius 1 reaches the grids next to the caster. The projection has no source creature, and
// PROJ_NO_DRAW keeps it from being drawn.
bool create_forest(creature_record& caster) {
    launch_projection(nullptr, 1, caster.pos(), 0, GF_MAKE_TREE,
                      PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_NO_DRAW);
    return true;
}

// The walls rise around the player, whichever creature is passed in.
bool wall_of_stone(creature_record&) {
    raise_stone_walls_around_player();
    return true;
}

// The radius of 10 is written again in earthquake_info.
bool earthquake(creature_record& caster) {
    quake_area(&caster, caster.pos(), 10);
    return true;
}

std::string earthquake_info(const creature_record&) {
    return spell_info_radius(10);
}

// Row order ties spell numbers to spells, as in the life table. Where numbers appear in both the
// info and the cast, they must agree: the ice bolt gives 3 to both bolt_info and bolt_or_beam, and
// stone skin gives 20 and 30 to both its functions.
constexpr RealmSpells nature_spells = {{
    {"モンスター感知", "近くにいる目に見える怪物を感知する。", detection_radius_info, cast_detect_monsters},
    {"稲妻", "短い稲妻の光線を放つ。", lightning_info, lightning},
    {"罠と扉感知", "近くにある罠、扉、階段のありかを知る。", detection_radius_info, detect_traps_doors_and_stairs},
    {"食糧生成", "食べ物をひとつ作り出す。", nullptr, produce_food},
    {"日の光", "日の光で周りを照らす。部屋の中ならその部屋がずっと明るくなる。", light_area_info, daylight},
    {"動物習し", "動物一体を手なずけようとする。", level_power_info, aimed<charm_animal>},
    {"環境への耐性", "しばらくの間、冷気、炎、電撃から身を守る力を得る。", resistance_info, resist_environment},
    {"傷と毒治療", "傷と毒を治し、体力をわずかに取り戻す。", healing_info<2, 8>, cure_wounds_and_poison},
    {"岩石溶解", "壁ひとつを溶かして床に変える。", stone_to_mud_info, aimed<stone_to_mud>},
    {"アイス・ボルト", "冷気の矢を放つ。時に光線となって貫く。", bolt_info<3>, aimed<bolt_or_beam<GF_COLD, 3, -10>>},
    {"自然の覚醒", "周りの地形、罠、扉、階段、怪物を知る。", detection_radius_info, nature_awareness},
    {"ファイア・ボルト", "炎の矢を放つ。時に光線となって貫く。", bolt_info<5>, aimed<bolt_or_beam<GF_FIRE, 5, -10>>},
    {"太陽光線", "光の光線を放つ。光を嫌う怪物によく効く。", weak_light_beam_info, aimed<sunlight_ray>},
    {"足かせ", "見えている怪物すべての動きを鈍らせる。", level_power_info, entangle},
    {"動物召喚", "動物を一体呼び出して従える。", nullptr, summon_animal},
    {"薬草治療", "体力を大きく取り戻し、傷、朦朧、毒を治す。", fixed_healing_info<500>, herbal_healing},
    {"階段生成", "足元に階段を作る。", nullptr, stair_building},
    {"肌石化", "しばらくの間、肌を石のように固くして守りを高める。", duration_info<20, 30>,
     cast_timed_boost<set_timed_stone_skin, 20, 30>},
    {"真・耐性", "しばらくの間、酸、電撃、炎、冷気、毒から身を守る力を得る。", resistance_info, resistance_true},
    {"森林創造", "周りに木を生やす。", nullptr, create_forest},
    {"動物友和", "見えている動物すべてを手なずけようとする。", double_level_power_info, animal_friendship},
    {"試金石", "品物ひとつの力を余すところなく知る。", nullptr, cast_full_identify},
    {"石の壁", "自分の周りに岩の壁を立てる。", nullptr, wall_of_stone},
    {"腐食防止", "防具ひとつを酸で傷まないようにする。", nullptr, rustproof},
    {"地震", "周りの地面を揺るがし、壁や天井を崩す。", earthquake_info, earthquake},
    {"カマイタチ", "周りにいる怪物すべてに斬りつける。", nullptr, whirlwind_attack},
    {"ブリザード", "巨大な冷気の球を放つ。", storm_info<70>, aimed<storm<GF_COLD, 70>>},
    {"稲妻嵐", "巨大な電撃の球を放つ。", storm_info<90>, aimed<storm<GF_ELEC, 90>>},
    {"渦潮", "巨大な水の球を放つ。", storm_info<100>, aimed<storm<GF_WATER, 100>>},
    {"陽光召喚", "自分を中心に光の球を起こし、この階全体を照らして品物をすべて知る。", call_sunlight_info,
     call_sunlight},
    {"精霊の刃", "武器に炎か冷気の力を宿す。", nullptr, elemental_branding},
    {"自然の脅威", "見えている怪物すべてを打ち、地震を起こし、自分を中心に分解の球を放つ。", nature_wrath_info,
     nature_wrath},
}};

} // namespace

// Only the table differs from the life realm's entry point; the handling of modes is shared.
SpellResult nature_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(nature_spells, creature, spell, mode);
}
