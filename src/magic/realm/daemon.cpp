/*
 * Answers requests about daemon spells, from the name to the casting, out of one constant table.
 * daemon_realm_spell hands the table, spell number and mode to answer_spell_mode; each row pairs
 * its texts with an info function and a cast function. The small functions above the table fill
 * those two columns, so a damage, radius or duration formula is either shared between them or
 * written twice, and then both copies must change together. The summoning of a servant or foe and
 * the corpse sacrifice stand outside the anonymous namespace because the header offers them to
 * other callers too.
 */
#include "magic/realm/daemon.h"

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/damage.h"
#include "creature/healing.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/brand.h"
#include "game/target/direction_prompt.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/placement/summoning.h"
#include "object/item_count.h"
#include "object/prompt/item_prompt.h"
#include "world/sight/mapping.h"

namespace {

bool cast_ancient_ghost(creature_record& caster) {
    // No summoner is named, though the wraiths are asked for as pets and in a group. Level 30
    // summons at level 45. An empty summons only shows a message: the spell still counts as cast.
    if (!summon_by_type(nullptr, caster.pos(), caster.level * 3 / 2, summon_type::ancient_wraith,
                        Placement::pet | Placement::group)) {
        show_message("古代の死霊は現れなかった。");
    }
    return true;
}

/// A ball whose damage and radius depend on the caster.
template <effect_type effect, int (*damage)(const creature_record&), int (*radius)(const creature_record&)>
void ball(creature_record& caster, int direction) {
    // Damage and radius come in as template arguments, so each instance is a plain function of
    // caster and direction that `aimed` can wrap in a table row. Both are worked out anew at each
    // launch.
    launch_ball(caster, direction, effect, damage(caster), radius(caster));
}

template <int (*damage)(const creature_record&)>
std::string ball_info(const creature_record& caster) {
    // Prints one flat number without dice, which suits only formulas that do not roll.
    // hellfire_damage rolls on each call, so its row uses ball_bonus_info<3, 6> instead.
    return spell_info_damage(0, 0, damage(caster));
}

int hellfire_damage(const creature_record& caster) {
    // The dice add 3 to 18 to the bonus. The same 3 and 6 are repeated in the info column of the
    // table.
    return ball_bonus(caster) + roll_dice(3, 6);
}

int hellfire_radius(const creature_record& caster) {
    return orb_radius(caster.level);
}

void dominate_demon(creature_record& caster, int direction) {
    aim_bolt_from_player(direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES, GF_CONTROL_DEMON, caster.level);
}

int fire_ball_damage(const creature_record& caster) {
    return caster.level + 55;
}

template <int radius>
int fixed_radius(const creature_record&) {
    // The caster is ignored, but the parameter has to stay for the function to fit the radius
    // argument of `ball`.
    return radius;
}

bool cast_fire_brand(creature_record& caster) {
    add_weapon_brand(caster, WeaponBrand::fire);
    return true;
}

int nether_ball_damage(const creature_record& caster) {
    // Multiplies before dividing, so an odd level loses only the last half point: level 31 gives
    // 46 + 100 = 146.
    return caster.level * 3 / 2 + 100;
}

int nether_ball_radius(const creature_record& caster) {
    // Integer division makes the radius grow in steps: 2 below level 20, 3 from level 20, 4 from
    // level 40.
    return caster.level / 20 + 2;
}

int summoned_demon_level(const creature_record& caster) {
    // At level 30 this is 0 to 14, plus 20, plus 1, so 21 to 35. A second call would roll a
    // different level.
    return random_below(caster.level / 2) + 2 * caster.level / 3 + 1;
}

bool cast_summon_demon(creature_record& caster) {
    summon_servant_or_foe(caster, {.type = summon_type::demon,
                                   .level = summoned_demon_level,
                                   .arrival = "硫黄の悪臭が充満した。",
                                   .defiance = "「卑しき者よ、我は汝の下僕にあらず！ お前の魂を頂くぞ！」",
                                   .absence = "悪魔は現れなかった。"});
    return true;
}

bool cast_devil_cloak(creature_record& caster) {
    // One roll serves both resistances and the aura, so all three are set to the same number of
    // turns.
    const int turns = resistance_turns();
    set_timed_resist_fire(caster, turns);
    set_timed_resist_cold(caster, turns);
    set_timed_fire_aura(caster, turns);
    set_timed_afraid(caster, 0);
    return true;
}

int lava_damage(const creature_record& caster) {
    return caster.level * 2 + 110;
}

std::string lava_info(const creature_record& caster) {
    // Shows half of what centred_ball is given: at level 30 the ball carries 170 and the text says
    // 85.
    return spell_info_damage(0, 0, lava_damage(caster) / 2);
}

bool cast_lava_flow(creature_record& caster) {
    // Fire strikes first and the lava follows, both with radius 3. The lava ball carries a
    // strength of 3 or 4, not the fire damage.
    centred_ball(caster, GF_FIRE, lava_damage(caster), 3, centred_flags);
    burst_ball_at_target(caster, 0, GF_LAVA_FLOW, random_below(2) + 3, 3);
    return true;
}

int plasma_ball_damage(const creature_record& caster) {
    return caster.level * 3 / 2 + 80;
}

int plasma_ball_radius(const creature_record& caster) {
    // Radius 2 up to level 39 and 3 from level 40.
    return caster.level / 40 + 2;
}

std::string demon_form_info(const creature_record& caster) {
    return spell_info_duration(caster.level / 2 + 10, caster.level / 2 + 10);
}

bool cast_demon_form(creature_record& caster) {
    // The base is both the fixed part and the size of the die: level 30 gives 25 for each.
    // demon_form_info repeats this formula, so the two must be changed together.
    const int base = caster.level / 2 + 10;
    set_timed_transformation(caster, spell_duration(base, base), Shape::demon);
    return true;
}

std::string nether_wave_info(const creature_record& caster) {
    // Two dice are shown because the wave carries two effects, one for all monsters and one for
    // the good. Level 30 prints d60+d60.
    return format_text("%sd%d+d%d", "損傷:", caster.level * 2, caster.level * 2);
}

bool cast_nether_wave(creature_record& caster) {
    dispel_twice_in_view(GF_DISP_ALL, GF_DISP_GOOD, caster.level * 2);
    return true;
}

int nexus_ball_damage(const creature_record& caster) {
    return caster.level * 2 + 100;
}

void hand_of_doom(creature_record& caster, int direction) {
    show_message("<破滅の手>を放った！");
    burst_ball_at_target(caster, direction, GF_HAND_DOOM, caster.level * 2, 0);
}

std::string insanity_info(const creature_record& caster) {
    // The shared strength of the chaos and confusion balls, level + 50, is printed as two halves:
    // level 30 shows 40+40. The weaker charm ball is left out of the text.
    return format_text("%s%d+%d", "損傷:", (caster.level + 50) / 2, (caster.level + 50) / 2);
}

bool cast_insanity_circle(creature_record& caster) {
    // One radius for all three balls: 3 below level 20, 4 from level 20, 5 from level 40.
    const int radius = caster.level / 20 + 3;
    centred_ball(caster, GF_CHAOS, caster.level + 50, radius, centred_flags);
    centred_ball(caster, GF_CONFUSION, caster.level + 50, radius, centred_flags);
    centred_ball(caster, GF_CHARM, caster.level + 20, radius, centred_flags);
    return true;
}

bool cast_explode_pets(creature_record&) {
    explode_all_pets();
    return true;
}

int nether_storm_damage(const creature_record& caster) {
    return caster.level * 15;
}

int nether_storm_radius(const creature_record& caster) {
    // Grows by one every five levels, so level 40 gives radius 8 with 600 damage.
    return caster.level / 5;
}

// Used by both the info text and the casting, which keeps the number shown equal to the number
// dealt.
constexpr int blood_curse_damage = 600;

std::string blood_curse_info(const creature_record&) {
    return spell_info_damage(0, 0, blood_curse_damage);
}

void blood_curse(creature_record& caster, int direction) {
    burst_ball_at_target(caster, direction, GF_BLOOD_CURSE, blood_curse_damage, 0);
    // The caster pays 21 to 50 points after the ball is released, whether or not the curse did
    // anything to its target.
    damage_creature(nullptr, caster, DamageKind::fatigue, random_below(30) + 21, "血の呪い");
}

bool cast_demon_lord_form(creature_record& caster) {
    // Lasts 16 to 30 turns, which is the 15 + d15 announced by duration_info<15, 15> in the table.
    set_timed_transformation(caster, random_below(15) + 16, Shape::demon_lord);
    return true;
}

// A row's position is its spell number, so inserting or swapping rows changes what a number casts.
// A null info function marks a spell without a figure to show. Numbers given in both columns, such
// as the 12 and 12 of the blessing or the 6 of the nether bolt, must agree. cast_telepathy and
// cast_heroism take no numbers here, so the figures beside them have to follow those functions.
constexpr RealmSpells daemon_spells = {{
    {"マジック・ミサイル", "弱い魔法の矢を放つ。腕が上がるほど、光線となって並んだ敵を貫きやすい。", missile_info,
     aimed<dice_bolt_or_beam<GF_MISSILE, missile_count, 4, 10>>},
    {"無生命感知", "周りにいる、命を持たない怪物を探り当てる。", detection_radius_info, cast_detect_nonliving},
    {"邪なる祝福", "闇の加護を受け、しばらく当てやすく守りも固くなる。", duration_info<12, 12>,
     cast_timed_boost<set_timed_blessed, 12, 12>},
    {"耐火炎", "しばらくの間、炎に耐える体になる。身につけた装備の耐性とも重なる。", resistance_info,
     cast_timed_boost<set_timed_resist_fire, resistance_base, resistance_sides>},
    {"恐慌", "怪物一体を怯えさせ、朦朧とさせる。", level_power_info, aimed<terrify>},
    {"地獄の矢", "地獄の力の矢を放つ。光線となって並んだ敵を貫くこともある。", bolt_info<6>,
     aimed<bolt_or_beam<GF_NETHER, 6, 0>>},
    {"古代の死霊召喚", "古の死霊を呼び出し、従わせる。", nullptr, cast_ancient_ghost},
    {"地獄の焔", "邪悪な炎の球を放つ。善良な者ほど深く焼かれる。", ball_bonus_info<3, 6>,
     aimed<ball<GF_HELL_FIRE, hellfire_damage, hellfire_radius>>},
    {"デーモン支配", "悪魔一体を意のままに従わせようとする。", level_power_info, aimed<dominate_demon>},
    {"ビジョン", "周りの地形を頭の中に描き出す。", detection_radius_info, cast_magic_mapping},
    {"耐地獄", "しばらくの間、地獄の力に耐える体になる。", resistance_info,
     cast_timed_boost<set_timed_resist_nether, resistance_base, resistance_sides>},
    {"プラズマ・ボルト", "プラズマの矢を放つ。光線となって並んだ敵を貫くこともある。", bolt_info<11>,
     aimed<bolt_or_beam<GF_PLASMA, 11, 0>>},
    {"ファイア・ボール", "炎の球を放つ。", ball_info<fire_ball_damage>,
     aimed<ball<GF_FIRE, fire_ball_damage, fixed_radius<2>>>},
    {"炎の刃", "手にした武器に炎の力を宿す。", nullptr, cast_fire_brand},
    {"地獄球", "大きな地獄の力の球を放つ。", ball_info<nether_ball_damage>,
     aimed<ball<GF_NETHER, nether_ball_damage, nether_ball_radius>>},
    {"デーモン召喚", "悪魔を一体呼び出す。従わずに襲ってくることもある。", nullptr, cast_summon_demon},
    {"悪魔の目", "しばらくの間、心の声で周りの怪物の居場所がわかる。", duration_info<30, 25>, cast_telepathy},
    {"悪魔のクローク", "恐れを払い、しばらく炎と冷気に耐え、炎の衣をまとう。", resistance_info, cast_devil_cloak},
    {"溶岩流", "自分を中心に炎を噴き上げ、足元の床を溶岩に変える。", lava_info, cast_lava_flow},
    {"プラズマ球", "プラズマの球を放つ。", ball_info<plasma_ball_damage>,
     aimed<ball<GF_PLASMA, plasma_ball_damage, plasma_ball_radius>>},
    {"悪魔変化", "しばらくの間、悪魔の姿に変わる。", demon_form_info, cast_demon_form},
    {"地獄の波動", "見えている怪物をみな傷つけ、善良な者はさらに痛めつける。", nether_wave_info, cast_nether_wave},
    {"サキュバスの接吻", "因果を乱す巨大な球を放つ。", ball_info<nexus_ball_damage>,
     aimed<ball<GF_NEXUS, nexus_ball_damage, fixed_radius<4>>>},
    {"破滅の手", "破滅の手を放ち、怪物の命を大きく削る。耐えられることもある。", nullptr, aimed<hand_of_doom>},
    {"士気高揚", "勇気を奮い起こし、恐れを払って少し傷を癒す。しばらく戦意が高まる。", duration_info<25, 25>,
     cast_heroism},
    {"不滅の肉体", "しばらくの間、時の流れの乱れに耐える体になる。", resistance_info,
     cast_timed_boost<set_timed_resist_time, resistance_base, resistance_sides>},
    {"狂気の円環", "自分の周りに混沌と混乱と魅了の渦を巻き起こす。", insanity_info, cast_insanity_circle},
    {"ペット爆破", "連れている仲間をすべて爆発させる。", nullptr, cast_explode_pets},
    {"グレーターデーモン召喚", "人の死体を生贄に捧げ、上級の悪魔を呼び出す。", nullptr, sacrifice_corpse_for_demon},
    {"地獄嵐", "途方もなく大きな地獄の力の球を放つ。", ball_info<nether_storm_damage>,
     aimed<ball<GF_NETHER, nether_storm_damage, nether_storm_radius>>},
    {"血の呪い", "自らの血を代償に、怪物一体に恐ろしい呪いをかける。", blood_curse_info, aimed<blood_curse>},
    {"魔王変化", "しばらくの間、魔王の姿に変わる。", duration_info<15, 15>, cast_demon_lord_form},
}};

} // namespace

void summon_servant_or_foe(creature_record& caster, const ServantCall& call) {
    // Of the rolls 0, 1 and 2 only 0 brings a foe. This comes first because the group, the
    // summoner, the level roll and the closing speech depend on it or follow it.
    const bool pet = random_below(3) != 0;
    // A foe may bring its group and is barred from being a pet. A servant comes alone until the
    // caster reaches level 50.
    placement_mode mode = pet ? placement_mode{Placement::pet} : Placement::group | Placement::never_pet;
    if (pet && caster.level >= 50) mode |= Placement::group;
    if (!summon_by_type(pet ? &caster : nullptr, caster.pos(), call.level(caster), call.type, mode)) {
        if (call.absence != nullptr) show_message(call.absence);
        return;
    }
    if (call.arrival != nullptr) show_message(call.arrival);
    // Unlike the arrival and absence texts, `defiance` is not tested for null, so each caller has
    // to supply it.
    show_message(pet ? "「ご用でございますか、ご主人様」" : call.defiance);
}

bool is_sacrificial_corpse(const creature_record&, const object_record& object) {
    // The kind of object is settled before pval is read, because pval is used below as an index
    // into species_info. Objects that share the corpse tval but have another sval are refused.
    if (object.tval != Tval::corpse || object.sval != sval::corpse::corpse) return false;
    return contains_char("pht", species_info[object.pval].symbol);
}

bool sacrifice_corpse_for_demon(creature_record& caster) {
    const auto corpse = prompt_select_item(caster, {.question = "どの死体を捧げますか? ",
                                                    .none_message = "捧げられる死体を持っていない。",
                                                    .sources = pack_or_floor,
                                                    .hook = is_sacrificial_corpse});
    if (!corpse) return false;

    // Victim and caster both raise the level: a level 30 victim offered by a level 40 caster gives
    // 30 + 26 = 56.
    const int level = species_info[(*corpse)->pval].level + caster.level * 2 / 3;
    // When no demon comes the corpse is kept, yet the result is true, so the attempt counts as
    // made.
    if (!summon_by_type(nullptr, caster.pos(), level, summon_type::greater_demon, Placement::pet | Placement::group)) {
        show_message("悪魔は現れなかった。");
        return true;
    }
    show_message("硫黄の悪臭が充満した。");
    show_message("「ご用でございますか、ご主人様」");
    // The corpse is spent only here, after the demon has appeared and its species has been read
    // for the level.
    use_up_item(*corpse);
    return true;
}

SpellResult daemon_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(daemon_spells, creature, spell, mode);
}
