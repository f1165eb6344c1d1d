/*
 * Answers requests about the crusade spells through crusade_realm_spell and provides
 * rain_disintegration_balls, which other code can call as well. The table joins names and
 * descriptions with info and casting functions, and small helpers such as judgement_damage give
 * one figure to both. Most of the spells reach monsters in one of two ways: a ball or bolt sent in
 * a direction, or an effect projected on all in view. The rain of balls stands apart: it asks for
 * its own direction, walks to a centre and scatters balls around it, using the helpers placed
 * after the table.
 */
#include "magic/realm/crusade.h"

#include <algorithm>
#include <cstdlib>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/destruction.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/curses.h"
#include "effect/item/enchant.h"
#include "effect/item/failure.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/daemon.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/grid.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "object/describe/describe_object.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// A timer set to 0 ends the fear at once.
bool cast_remove_fear(creature_record& caster) {
    set_timed_afraid(caster, 0);
    return true;
}

void scare(creature_record& caster, int direction) {
    aim_scare_monster_bolt(direction, caster.level);
}

bool cast_sanctuary(creature_record&) {
    sleep_monsters_adjacent();
    return true;
}

// Gives 40 at level 30. Used by both the info text and the spell, so the range shown is the one
// passed to the teleport.
int portal_distance(const creature_record& caster) {
    return caster.level / 2 + 25;
}

std::string portal_info(const creature_record& caster) {
    return spell_info_range(portal_distance(caster));
}

bool cast_portal(creature_record& caster) {
    teleport_player_by_distance(caster, portal_distance(caster));
    return true;
}

// One die more every nine levels: 3 up to level 9, 4 from level 10, 6 at level 28.
int stardust_dice(const creature_record& caster) {
    return (caster.level - 1) / 9 + 3;
}

// The two sides of each die are written only in this text. stardust passes on just the number of
// dice, so the 2 here must follow what scatter_light_bolts_at_target rolls.
std::string stardust_info(const creature_record& caster) {
    return format_text("損傷:各%dd%d", stardust_dice(caster), 2);
}

void stardust(creature_record& caster, int direction) {
    scatter_light_bolts_at_target(caster, direction, stardust_dice(caster));
}

// Ends cuts, poison and stun, but unlike restore_body neither heals nor removes fear.
bool cast_purify(creature_record& caster) {
    set_timed_cut(caster, 0);
    set_timed_poisoned(caster, 0);
    set_timed_stun(caster, 0);
    return true;
}

/// How far the spells that drive evil away send it.
constexpr int evil_banishment_power = 100;

std::string evil_banishment_info(const creature_record&) {
    return spell_info_power(evil_banishment_power);
}

/// A ball of no radius that flies to the first monster in its way, or to the target.
void send_evil_away(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_AWAY_EVIL, evil_banishment_power, 0);
}

/// A ball that bursts on its target alone.
template <effect_type effect, int (*damage)(const creature_record&)>
void burst(creature_record& caster, int direction) {
    // The damage comes from a function given as a template argument, so the same function can feed
    // the info text. The sealing spell passes twice_level, which is 60 at level 30.
    burst_ball_at_target(caster, direction, effect, damage(caster), 0);
}

// Decides which classes get the larger share in holy_orb_bonus. High mages and sorcerers count
// along with priests.
bool is_holy_caster(const creature_record& caster) {
    return caster.class_index == Class::priest || caster.class_index == Class::high_mage ||
           caster.class_index == Class::sorcerer;
}

// Adds half the level for the classes in is_holy_caster and a quarter for the rest, rounded down.
// At level 35 that is 35 + 17 = 52 against 35 + 8 = 43, before the 3d6 that holy_orb rolls.
int holy_orb_bonus(const creature_record& caster) {
    return caster.level + caster.level / (is_holy_caster(caster) ? 2 : 4);
}

std::string holy_orb_info(const creature_record& caster) {
    return spell_info_damage(3, 6, holy_orb_bonus(caster));
}

void holy_orb(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_HOLY_FIRE, holy_orb_bonus(caster) + roll_dice(3, 6), orb_radius(caster.level));
}

// Shows a single die whose sides grow with level: <4> at level 30 reads as 1d120, the range that
// cast_dispel_evil rolls.
template <int sides_per_level>
std::string one_die_info(const creature_record& caster) {
    return spell_info_damage(1, caster.level * sides_per_level, 0);
}

// Undead and demons are hurt first, and the evil monsters in view are frightened afterwards, both
// at a strength equal to the level.
bool cast_exorcism(creature_record& caster) {
    dispel_twice_in_view(GF_DISP_UNDEAD, GF_DISP_DEMON, caster.level);
    project_all_in_view(GF_TURN_EVIL, caster.level);
    return true;
}

std::string protection_info(const creature_record& caster) {
    return spell_info_duration(25, caster.level * 3);
}

bool cast_protection_from_evil(creature_record& caster) {
    set_timed_protection_from_evil(caster, spell_duration(caster.level * 3, caster.level * 3));
    return true;
}

// Level 30 gives 150, with no dice. The info text and the thunder both take it from here.
int judgement_damage(const creature_record& caster) {
    return caster.level * 5;
}

std::string judgement_info(const creature_record& caster) {
    return spell_info_damage(0, 0, judgement_damage(caster));
}

void judgement_thunder(creature_record& caster, int direction) {
    aim_bolt_from_player(direction, bolt_flags, GF_ELEC, judgement_damage(caster));
}

// Repeats the die of level * 6 sides and the 100 points of healing from cast_holy_word; all of
// them must change together.
std::string holy_word_info(const creature_record& caster) {
    return format_text("損:1d%d/回%d", caster.level * 6, 100);
}

/// Healing and the end of fear, poison, stun and cuts.
void restore_body(creature_record& caster, int healing) {
    heal_hit_points(caster, healing);
    set_timed_afraid(caster, 0);
    set_timed_poisoned(caster, 0);
    set_timed_stun(caster, 0);
    set_timed_cut(caster, 0);
}

bool cast_holy_word(creature_record& caster) {
    // Rolled once, before the projection, so one number serves for every monster in view. At level
    // 30 it lies between 1 and 180.
    project_all_in_view(GF_DISP_EVIL, random_below(caster.level * 6) + 1);
    restore_body(caster, 100);
    return true;
}

// Takes the creature rather than its level, because burst needs a function of that form as its
// damage argument.
int twice_level(const creature_record& caster) {
    return caster.level * 2;
}

std::string twice_level_power_info(const creature_record& caster) {
    return spell_info_power(twice_level(caster));
}

bool cast_banish_undead_and_demons(creature_record& caster) {
    dispel_twice_in_view(GF_DISP_UNDEAD, GF_DISP_DEMON, caster.level * 4);
    return true;
}

// One roll from 1 to level * 4 is shared by all the evil monsters in view.
bool cast_dispel_evil(creature_record& caster) {
    project_all_in_view(GF_DISP_EVIL, random_below(caster.level * 4) + 1);
    return true;
}

/// The kinds that no blessing can turn into a holy weapon.
bool refuses_holy_blade(const object_record& weapon) {
    // Artifacts, cursed weapons and three particular kinds are turned away. The ego test matters
    // because cast_holy_blade writes an ego id into name2 and would replace one already there.
    return weapon.is_fixed_artifact() || weapon.is_random_artifact() || weapon.is_ego() || weapon.is_cursed() ||
           weapon.is(Tval::sword, sval::sword::poison_needle) ||
           weapon.is(Tval::polearm, sval::polearm::death_scythe) || weapon.is(Tval::sword, sval::sword::diamond_blade);
}

bool cast_holy_blade(creature_record& caster) {
    const auto item = prompt_select_item(caster, {.question = "どの武器を強化しますか? ",
                                                  .none_message = "強化できる武器がない。",
                                                  .sources = ItemSource::equipment,
                                                  .hook = filter_enchantable_melee_weapon,
                                                  .include_all_hands = true});
    if (!item) return true;

    object_record& weapon = **item;
    if (refuses_holy_blade(weapon)) {
        report_item_failure("属性付加に失敗した。");
    } else {
        // The name has to be taken before name2 is set, or the message would describe the weapon
        // as already changed.
        const std::string name = describe_object(caster, weapon, ObjectDesc::name_only | ObjectDesc::no_count);
        weapon.name2 = ego_id::slay_evil;
        show_message_formatted("あなたの%s%s", name, "は邪悪なる怪物を求めている！");
        // A bonus of 4 to 6, rolled once, is asked for both to-hit and to-damage.
        enchant_object_bonus(caster, weapon, random_below(3) + 4, Enchant::to_hit | Enchant::to_dam);
        weapon.discount = spellwork_discount;
    }
    // Runs after a refusal as well as after a success, once a weapon has been chosen.
    android_experience_from_equipment(caster);
    return true;
}

// Level 30 gives 160. The same value goes to the info text and to the ball, whose radius is fixed
// at 4.
int starburst_damage(const creature_record& caster) {
    return caster.level * 2 + 100;
}

std::string starburst_info(const creature_record& caster) {
    return spell_info_damage(0, 0, starburst_damage(caster));
}

void starburst(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_LITE, starburst_damage(caster), 4);
}

// One and a half times the level, rounded down, so level 33 gives 49. It is a function because the
// summoning settings take their level in that form.
int summoned_angel_level(const creature_record& caster) {
    return caster.level * 3 / 2;
}

// Whether the angel serves or attacks is settled in summon_servant_or_foe; the line of defiance is
// passed along for the second case.
bool cast_summon_angel(creature_record& caster) {
    summon_servant_or_foe(caster, {.type = summon_type::angel,
                                   .level = summoned_angel_level,
                                   .defiance = "「我は汝の下僕にあらず！ 悪行者よ、悔い改めよ！」"});
    return true;
}

// The message appears only when the projection reports an effect, but the spell returns true in
// either case.
bool cast_banish_evil(creature_record&) {
    if (project_all_in_view(GF_AWAY_EVIL, evil_banishment_power)) show_message("神聖な力が邪悪を打ち払った！");
    return true;
}

// The damage of each single ball, not of the whole rain: 115 at level 30.
int wrath_damage(const creature_record& caster) {
    return caster.level * 3 + 25;
}

std::string wrath_info(const creature_record& caster) {
    return format_text("損傷:各%d", wrath_damage(caster));
}

// Returns false when the player gives no direction, as rain_disintegration_balls reports it.
bool cast_wrath_of_god(creature_record& caster) {
    return rain_disintegration_balls(caster, wrath_damage(caster));
}

// Shows the healing, then the dispelling power, then half of the holy fire's launch damage. At
// level 30 these are 100, 120 and 165, while cast_divine_intervention launches the fire with 330.
// The formulas are written out in both places.
std::string intervention_info(const creature_record& caster) {
    return format_text("回%d/損%d+%d", 100, caster.level * 4, caster.level * 11 / 2);
}

bool cast_divine_intervention(creature_record& caster) {
    // This strength serves the dispelling and each of the four effects in the loop; the ball of
    // holy fire has its own, level * 11 at radius 1. The healing comes last.
    const int power = caster.level * 4;
    centred_ball(caster, GF_HOLY_FIRE, caster.level * 11, 1, PROJ_AFFECT_CREATURES);
    project_all_in_view(GF_DISP_ALL, power);
    slow_all_in_view(caster);
    for (const effect_type effect : {GF_STUN, GF_OLD_CONF, GF_TURN_ALL, GF_STASIS}) project_all_in_view(effect, power);
    heal_hit_points(caster, 100);
    return true;
}

/// A free grid near the caster where a knight may stand, if one is found in a few tries.
std::optional<Pos> knight_grid_near(const creature_record& caster) {
    // Ten draws at most, each around the caster with a distance of 4. A grid is refused if its
    // terrain cannot take a placement, or if a monster or the player stands there. When all ten
    // fail the result is empty.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Pos pos = random_grid_near(caster.pos(), 4);
        if (grid_has(pos, Terrain::place) && monster_at(pos) == nullptr && pos != player_creature.pos()) return pos;
    }
    return std::nullopt;
}

bool cast_crusade(creature_record& caster) {
    project_all_in_view(GF_CRUSADE, player_creature.level * 4);
    // Each of the twelve rounds looks for a fresh grid, so those taken by earlier knights are
    // refused. A round that finds none is skipped without another try. Since each call asks for a
    // group, more than twelve knights can come.
    for (int knight = 0; knight < 12; ++knight) {
        if (const auto pos = knight_grid_near(caster)) {
            summon_by_type(nullptr, *pos, caster.level, summon_type::knight,
                           Placement::hasted | Placement::pet | Placement::group);
        }
    }
    // Heroism, blessing and protection each get a separate roll from 26 to 50, so they may run out
    // at different times. Haste depends on the level instead.
    set_timed_hero(caster, random_below(25) + 26);
    set_timed_blessed(caster, random_below(25) + 26);
    set_timed_fast(caster, spell_duration(caster.level, caster.level + 20));
    set_timed_protection_from_evil(caster, random_below(25) + 26);
    set_timed_afraid(caster, 0);
    return true;
}

// A function that takes a direction must be wrapped in aimed to fit its row. cast_wrath_of_god is
// not, because rain_disintegration_balls asks for the direction itself; wrapping it would ask
// twice. Rows that show a figure rely on the info function using the same numbers as the spell.
constexpr RealmSpells crusade_spells = {{
    {"懲罰", "裁きの電撃を放つ。腕が上がるほど、光線となって並んだ敵を貫きやすい。", missile_info,
     aimed<dice_bolt_or_beam<GF_ELEC, missile_count, 4, 10>>},
    {"邪悪存在感知", "周りにいる邪悪な怪物を探り当てる。", detection_radius_info, cast_detect_evil},
    {"恐怖除去", "心から恐れを取り除く。", nullptr, cast_remove_fear},
    {"威圧", "怪物一体を睨みつけて怯えさせる。", level_power_info, aimed<scare>},
    {"聖域", "隣にいる怪物をみな眠らせる。", level_power_info, cast_sanctuary},
    {"入口", "少し離れたどこかへ瞬時に移る。", portal_info, cast_portal},
    {"スターダスト", "狙った辺りに、星屑のような光の矢をいくつも降らせる。", stardust_info, aimed<stardust>},
    {"身体浄化", "出血、毒、朦朧をまとめて治す。", nullptr, cast_purify},
    {"邪悪飛ばし", "邪悪な怪物一体をどこかへ飛ばす。耐えられることもある。", evil_banishment_info,
     aimed<send_evil_away>},
    {"聖なる光球", "聖なる力の球を放つ。邪悪な者ほど深く傷つく。", holy_orb_info, aimed<holy_orb>},
    {"悪魔払い", "見えているアンデッドと悪魔を傷つけ、邪悪な者を怯えさせる。", one_die_info<1>, cast_exorcism},
    {"解呪", "身につけた武器と防具から、軽い呪いを取り払う。", nullptr, cast_remove_curses<false>},
    {"透明視認", "しばらくの間、姿を隠したものが目に映る。", duration_info<24, 24>,
     cast_timed_boost<set_timed_see_invisible, 24, 24>},
    {"対邪悪結界", "邪悪な怪物の攻撃を退ける守りを、しばらく身にまとう。", protection_info, cast_protection_from_evil},
    {"裁きの雷", "強烈な雷の矢を放つ。", judgement_info, aimed<judgement_thunder>},
    {"聖なる御言葉", "見えている邪悪な怪物を傷つけ、自分の傷を癒して恐れ、毒、朦朧、出血を治す。", holy_word_info,
     cast_holy_word},
    {"開かれた道", "まっすぐ並んだ罠と扉を、光線で一度に壊す。", nullptr, aimed<destroy_doors>},
    {"封魔", "邪悪な怪物一体をその場に縛りつけ、動けなくする。", twice_level_power_info,
     aimed<burst<GF_STASIS_EVIL, twice_level>>},
    {"聖なるオーラ", "しばらくの間、触れた邪悪な者を焼く聖なる光をまとう。", duration_info<20, 20>,
     cast_timed_boost<set_timed_holy_aura, 20, 20>},
    {"アンデッド&悪魔退散", "見えているアンデッドと悪魔をみな傷つける。", one_die_info<4>,
     cast_banish_undead_and_demons},
    {"邪悪退散", "見えている邪悪な怪物をみな傷つける。", one_die_info<4>, cast_dispel_evil},
    {"聖なる刃", "飾りのない武器一つを、邪悪を討つ聖なる武器に変える。", nullptr, cast_holy_blade},
    {"スターバースト", "まばゆい光の巨大な球を放つ。", starburst_info, aimed<starburst>},
    {"天使召喚", "天使を一体呼び出す。従わずに襲ってくることもある。", nullptr, cast_summon_angel},
    {"士気高揚", "勇気を奮い起こし、恐れを払って少し傷を癒す。しばらく戦意が高まる。", duration_info<25, 25>,
     cast_heroism},
    {"呪い退散", "身につけた品から、重い呪いまで取り払う。", nullptr, cast_remove_curses<true>},
    {"邪悪追放", "見えている邪悪な怪物をみなどこかへ飛ばす。", evil_banishment_info, cast_banish_evil},
    {"ハルマゲドン", "周りのすべてを打ち砕き、怪物も品物も地形も消し去る。", nullptr, cast_destruction},
    {"目には目を", "しばらくの間、受けた傷と同じだけの痛みを相手に返す。", duration_info<10, 10>,
     cast_timed_boost<set_timed_eye_for_eye, 10, 10>},
    {"神の怒り", "狙った辺りに、分解の力の球を雨のように降らせる。", wrath_info, cast_wrath_of_god},
    {"神威", "周りを聖なる力で焼き、見えている敵を打ち据えて惑わせ、自分の傷を癒す。", intervention_info,
     cast_divine_intervention},
    {"聖戦", "見えている敵を魅了か恐慌に陥れ、騎士の一団を呼び、自らも大いなる加護を受ける。", nullptr, cast_crusade},
}};

/// Where the balls fall: along the aim, up to the first grid that stops them.
Pos rain_centre(const creature_record& caster, int direction, Pos aim) {
    const Pos origin = caster.pos();
    const int range = normal_projection_range();
    Pos centre = origin;
    while (centre != aim) {
        // The centre moves only after a step has passed the checks, so it stays on the last open
        // grid, short of a wall or the end of the range. If the first step is blocked, it is the
        // caster's own grid. The test for next == centre ends the walk when no progress is made,
        // which would otherwise loop without end.
        const Pos next = step_along_line(centre, origin, aim);
        if (next == centre || grid_distance(origin, next) >= range || !grid_has(next, Terrain::project)) break;
        // With a plain direction the walk halts just before the first monster. With a chosen
        // target it passes over monsters on the way.
        if (direction != direction_target && monster_at(next) != nullptr) break;
        centre = next;
    }
    return centre;
}

// Draws from an 11 by 11 square and keeps only grids at an estimated distance below 5, the longer
// offset plus half the shorter. Offsets 4 and 1 give 4 and are kept; 4 and 2 give 5 and are
// refused. The result is empty after twenty refusals, and the grid may lie outside the map.
std::optional<Pos> ball_grid_near(Pos centre) {
    for (int draw = 0; draw < 20; ++draw) {
        const Pos pos = {centre.y - 5 + random_below(11), centre.x - 5 + random_below(11)};
        const int dy = std::abs(pos.y - centre.y);
        const int dx = std::abs(pos.x - centre.x);
        if (std::max(dy, dx) + std::min(dy, dx) / 2 < 5) return pos;
    }
    return std::nullopt;
}

bool ball_may_fall_on(Pos centre, Pos pos) {
    // Must come first: the drawn grid can be off the map, and the terrain tests below look it up.
    if (!is_inner_grid(pos)) return false;
    // A grid that blocks projection still counts as open if disintegration can harm it and it is
    // not permanent, so balls may land on walls they can destroy.
    const bool open =
        grid_has(pos, Terrain::project) || (grid_has(pos, Terrain::hurt_disi) && !grid_has(pos, Terrain::permanent));
    // Measured from the centre of the rain, not from the caster.
    return open && disintegration_reaches(centre, pos);
}

} // namespace

bool rain_disintegration_balls(creature_record& caster, int damage) {
    // Between 11 and 20 balls. This is an upper limit, because draws that find no fitting grid are
    // not repeated.
    const int balls = random_below(10) + 11;
    const auto direction = ask_aim_direction(caster);
    // Without a direction nothing has been launched yet, and the caller gets false.
    if (!direction) return false;

    // The stored target is used only if the player chose it and it still passes
    // check_current_target; otherwise the aim is a grid worked out from the direction.
    const Pos aim =
        *direction == direction_target && check_current_target() ? target_pos : aimed_grid(caster.pos(), *direction);
    const Pos centre = rain_centre(caster, *direction, aim);
    for (int ball = 0; ball < balls; ++ball) {
        const auto pos = ball_grid_near(centre);
        // The order matters: an empty position must be caught before it is read. A ball that fails
        // either test is lost from the count.
        if (!pos || !ball_may_fall_on(centre, *pos)) continue;
        // Every ball has radius 2 and carries the full damage, so places where balls overlap can
        // be struck more than once.
        launch_projection(&caster, 2, *pos, damage, GF_DISINTEGRATE, PROJ_NO_TRACK | PROJ_AFFECT_ALL);
    }
    return true;
}

// Picks the crusade table; the spell number and the mode go on unchanged to answer_spell_mode.
SpellResult crusade_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(crusade_spells, creature, spell, mode);
}
