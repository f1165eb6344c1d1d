
/*
 * Answers requests about death spells from one constant table, which death_realm_spell passes on
 * to answer_spell_mode. Functions that take a direction are wrapped in `aimed` in their rows,
 * while the others take only the caster and report by their result whether the casting went ahead.
 * An info function often repeats the formula of the spell beside it, so a change to one calls for
 * a change to the other. Nothing is stored between casts except what the effects leave on the
 * caster and the world.
 */
#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/brand.h"
#include "effect/item/identify.h"
#include "magic/power/power_effects.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "magic/realm/wild_magic.h"
#include "model/creature.h"
#include "model/summon_type.h"
#include "monster/placement/summoning.h"

namespace {

/// A bolt that stops at the first creature and touches nothing else.
constexpr projection_flags creature_bolt_flags = PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE;

// Curses and bolts.

void curse_bolt_afterglow(creature_record& caster, int direction) {
    // Rolls 1 to 1000. Exactly 666 brings the death ray, 1 to 499 fright, the rest of 500 to 799
    // confusion, and 800 to 1000 stunning.
    const int roll = 1 + random_below(1000);
    // Tested before the ranges below, since 666 would otherwise fall into the confusion range.
    if (roll == 666) {
        burst_ball_at_target(caster, direction, GF_DEATH_RAY, 200 * caster.level, 0);
    } else {
        const effect_type effect = roll < 500 ? GF_TURN_ALL : roll < 800 ? GF_OLD_CONF : GF_STUN;
        burst_ball_at_target(caster, direction, effect, caster.level, 0);
    }
}

void malediction(creature_record& caster, int direction) {
    // Radius 0 makes this a ball that does not spread. The number of four-sided dice grows with
    // level through missile_dice.
    launch_ball(caster, direction, GF_HELL_FIRE, roll_dice(missile_dice(caster.level), 4), 0);
    // One cast in five sends a second effect in the same direction, after the damage has been
    // dealt.
    if (one_in(5)) curse_bolt_afterglow(caster, direction);
}

void stinking_cloud(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_POIS, 10 + caster.level / 2, 2);
}

std::string stinking_cloud_info(const creature_record& caster) {
    // Repeats the formula of stinking_cloud: level 30 shows and deals 25.
    return spell_info_damage(0, 0, 10 + caster.level / 2);
}

void black_sleep(creature_record&, int direction) {
    aim_sleep_monster_bolt(direction);
}

void enslave_undead(creature_record& caster, int direction) {
    aim_bolt_from_player(direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES, GF_CONTROL_UNDEAD, caster.level);
}

void orb_of_entropy(creature_record& caster, int direction) {
    // The 3d6 is also written in the table, in ball_bonus_info<3, 6>, and must match it.
    launch_ball(caster, direction, GF_OLD_DRAIN, roll_dice(3, 6) + ball_bonus(caster), orb_radius(caster.level));
}

bool cloud_kill(creature_record& caster) {
    // At level 30 the ball carries 120 with radius 5.
    centred_ball(caster, GF_POIS, 2 * caster.level + 60, caster.level / 10 + 2, centred_creature_flags);
    return true;
}

std::string cloud_kill_info(const creature_record& caster) {
    // Half of what cloud_kill hands to centred_ball, so level 30 shows 60 for a ball of 120.
    // lava_info in the daemon realm halves its figure likewise.
    return spell_info_damage(0, 0, caster.level + 30);
}

void erase_monster(creature_record& caster, int direction) {
    // Removal is sent as a ball of radius 0 whose strength is a power, not damage. The power is
    // the one genocide_info shows.
    burst_ball_at_target(caster, direction, GF_GENOCIDE, caster.level + 50, 0);
}

void invoke_the_dead(creature_record& caster, int direction) {
    invoke_spirits(caster, direction);
}

void darkness_storm(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_DARK, 2 * caster.level + 100, 4);
}

std::string darkness_storm_info(const creature_record& caster) {
    return spell_info_damage(0, 0, 2 * caster.level + 100);
}

void death_ray(creature_record& caster, int direction) {
    // Unlike the bolt of enslave_undead, this one carries the reflectable flag. Level 30 gives a
    // strength of 6000.
    aim_bolt_from_player(direction, creature_bolt_flags, GF_DEATH_RAY, 200 * caster.level);
}

void hellfire(creature_record& caster, int direction) {
    launch_ball(caster, direction, GF_HELL_FIRE, 666, 3);
    // The caster loses 21 to 50 points once the ball has gone off, whatever it hit.
    damage_creature(nullptr, caster, DamageKind::fatigue, 21 + random_below(30), "地獄の劫火の呪文を唱えた疲労");
}

std::string hellfire_info(const creature_record&) {
    return spell_info_damage(0, 0, 666);
}

// Drinking life.

bool vampiric_drain(creature_record& caster) {
    // Rolled before the aim is asked, so a cancelled prompt has already used up a roll. Level 30
    // gives 61 to 120.
    const int amount = roll_die(2 * caster.level) + 2 * caster.level;
    const std::optional<int> direction = aim_spell(caster);
    if (!direction) return false;
    // Healing and feeding both use the full rolled amount, and both depend on the bolt reporting
    // success. A miss gives the caster nothing but still counts as cast.
    if (aim_drain_life_bolt(*direction, amount)) {
        heal_hit_points(caster, amount);
        feed_on_drained_life(caster, amount);
    }
    return true;
}

std::string vampiric_drain_info(const creature_record& caster) {
    return spell_info_damage(1, 2 * caster.level, 2 * caster.level);
}

void vampirism_true(creature_record& caster, int direction) {
    // The direction is chosen once for all three bolts. Each is judged alone, so two successes
    // heal 200. Unlike vampiric_drain, this does not feed the caster.
    for (int bolt = 0; bolt < 3; ++bolt) {
        if (aim_drain_life_bolt(direction, 100)) heal_hit_points(caster, 100);
    }
}

std::string vampirism_true_info(const creature_record&) {
    return format_text("%s3*%d", "損傷:", 100);
}

bool word_of_death(creature_record& caster) {
    // A single roll is made for the whole view, not one for each monster: 1 to 90 at level 30.
    project_all_in_view(GF_DISP_LIVING, 1 + random_below(3 * caster.level));
    return true;
}

std::string word_of_death_info(const creature_record& caster) {
    return spell_info_damage(1, 3 * caster.level, 0);
}

// Sensing, raising and erasing.

bool animate_dead(creature_record& caster) {
    animate_dead_around(&caster, caster.pos());
    return true;
}

bool genocide(creature_record& caster) {
    genocide_by_symbol(caster.level + 50, true);
    return true;
}

bool mass_genocide(creature_record& caster) {
    genocide_nearby(caster.level + 50, true);
    return true;
}

std::string genocide_info(const creature_record& caster) {
    // Serves three rows: erase_monster, genocide and mass_genocide. Each of them writes out level
    // + 50 itself, so a change to one power needs a look at all of them.
    return spell_info_power(caster.level + 50);
}

void raise_the_dead_message(bool serves) {
    show_message("冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...");
    show_message(serves ? "古えの死せる者共があなたに仕えるため土から甦った！"
                        : "死者が甦った。眠りを妨げるあなたを罰するために！");
}

bool summon_undead(creature_record& caster) {
    // The dead obey one time in three. The mode below is first set for the hostile case, a group
    // that may include uniques and cannot be pets, and is replaced as a whole when they serve.
    const bool serves = one_in(3);
    placement_mode mode = Placement::group | Placement::allow_unique | Placement::never_pet;
    if (serves) {
        mode = Placement::pet;
        // From level 25 a third of the obedient summons come as a group, which is one cast in nine
        // overall.
        if (caster.level >= 25 && one_in(3)) mode |= Placement::group;
    }
    // Greater undead begin at level 48, where the summoning level is 72.
    const summon_type type = caster.level > 47 ? summon_type::greater_undead : summon_type::undead;
    // The caster is named as summoner only when the dead serve. If nothing rises, no message is
    // shown and the spell still counts as cast.
    if (summon_by_type(serves ? &caster : nullptr, caster.pos(), caster.level * 3 / 2, type, mode)) {
        raise_the_dead_message(serves);
    }
    return true;
}

bool esoteria(creature_record& caster) {
    // A roll of 1 to 50 above the caster's level gives the plain identification. At level 20 that
    // is 30 rolls in 50; from level 50 it cannot happen, and the full one is certain. Either way
    // the result of the item choice is passed on.
    if (1 + random_below(50) > caster.level) return identify_chosen_item(caster);
    return fully_identify_chosen_item(caster);
}

// The caster's own body.

bool resist_poison(creature_record& caster) {
    set_timed_resist_poison(caster, resistance_turns());
    return true;
}

bool berserk(creature_record& caster) {
    fly_into_rage(caster);
    return true;
}

bool battle_frenzy(creature_record& caster) {
    fly_into_rage(caster);
    // Haste has a roll of its own, separate from the rage: 21 to 60 turns at level 40.
    set_timed_fast(caster, caster.level / 2 + 1 + random_below(caster.level / 2 + 20));
    return true;
}

std::string fury_info(const creature_record&) {
    return spell_info_duration(25, 25);
}

int vampire_base(int level) {
    // Kept in one place so that vampire_form and its info agree. Level 30 gives 25, and the form
    // then lasts 26 to 50 turns.
    return level / 2 + 10;
}

bool vampire_form(creature_record& caster) {
    const int base = vampire_base(caster.level);
    set_timed_transformation(caster, base + 1 + random_below(base), Shape::vampire);
    return true;
}

std::string vampire_form_info(const creature_record& caster) {
    return spell_info_duration(vampire_base(caster.level), vampire_base(caster.level));
}

bool restore_life(creature_record& caster) {
    restore_experience_level(caster);
    return true;
}

bool wraith_form(creature_record& caster) {
    // At level 40 this gives 21 to 40 turns. The row describes it with half_level_info, which has
    // to follow the same halves.
    set_timed_wraith_form(caster, caster.level / 2 + 1 + random_below(caster.level / 2));
    return true;
}

template <WeaponBrand Brand>
bool brand_weapon(creature_record& caster) {
    // The brand is a template argument because a table row holds a function that takes only the
    // caster.
    add_weapon_brand(caster, Brand);
    return true;
}

// Rows are found by position, so their order fixes the spell numbers. Dice and durations that
// appear in both columns, such as the 8 of the nether bolt, have to be kept equal. Spells with
// nothing to show carry a null info function.
constexpr RealmSpells death_spells = {{
    {"無生命感知", "近くにいる生命を持たない怪物を感知する。", detection_radius_info, cast_detect_nonliving},
    {"呪殺弾", "ごく小さな邪悪の球を放つ。善良な怪物によく効く。", missile_info, aimed<malediction>},
    {"邪悪感知", "近くにいる邪悪な怪物を感知する。", detection_radius_info, cast_detect_evil},
    {"悪臭雲", "毒の球を放つ。", stinking_cloud_info, aimed<stinking_cloud>},
    {"黒い眠り", "怪物一体を眠らせる。", level_power_info, aimed<black_sleep>},
    {"耐毒", "しばらくの間、毒から身を守る力を得る。", resistance_info, resist_poison},
    {"恐慌", "怪物一体を怯えさせ、朦朧とさせる。", level_power_info, aimed<terrify>},
    {"アンデッド従属", "不死の者一体を従わせようとする。", level_power_info, aimed<enslave_undead>},
    {"エントロピーの球", "生命を蝕む球を放つ。生きている者にだけ効く。", ball_bonus_info<3, 6>, aimed<orb_of_entropy>},
    {"地獄の矢", "地獄の力の矢を放つ。時に光線となって貫く。", bolt_info<8>, aimed<bolt_or_beam<GF_NETHER, 8, 0>>},
    {"殺戮雲", "自分を中心に毒の球を起こす。", cloud_kill_info, cloud_kill},
    {"モンスター消滅", "怪物一体を消し去る。経験も品物も得られない。", genocide_info, aimed<erase_monster>},
    {"毒の刃", "武器に毒の力を宿す。", nullptr, brand_weapon<WeaponBrand::poison>},
    {"吸血ドレイン", "怪物一体から生命を吸い取り、体力と腹を満たす。", vampiric_drain_info, vampiric_drain},
    {"反魂の術", "周りの死体や骨をよみがえらせる。", nullptr, animate_dead},
    {"抹殺", "選んだ記号の怪物をこの階からすべて消し去る。", genocide_info, genocide},
    {"狂戦士化", "しばらくの間、狂戦士となって恐れを忘れる。", fury_info, berserk},
    {"悪霊召喚", "死者の力を呼び、何が起こるか分からない。", random_effect_info, aimed<invoke_the_dead>},
    {"暗黒の矢", "闇の矢を放つ。時に光線となって貫く。", bolt_info<4>, aimed<bolt_or_beam<GF_DARK, 4, 0>>},
    {"狂乱戦士", "しばらくの間、狂戦士となって恐れを忘れ、素早く動ける。", fury_info, battle_frenzy},
    {"吸血の刃", "武器に生命を吸う力を宿す。", nullptr, brand_weapon<WeaponBrand::vampiric>},
    {"真・吸血", "怪物から三度生命を吸い取り、体力を取り戻す。", vampirism_true_info, aimed<vampirism_true>},
    {"死の言魂", "見えている生き物すべてに死の言葉を浴びせる。", word_of_death_info, word_of_death},
    {"暗黒の嵐", "巨大な闇の球を放つ。", darkness_storm_info, aimed<darkness_storm>},
    {"死の光線", "死の光線を放つ。", nullptr, aimed<death_ray>},
    {"死者召喚", "不死の者を一体呼び出す。従うとは限らない。", nullptr, summon_undead},
    {"死者の秘伝", "品物ひとつの正体を見抜く。力が高まると余すところなく知る。", nullptr, esoteria},
    {"吸血鬼変化", "しばらくの間、吸血鬼の姿になる。", vampire_form_info, vampire_form},
    {"生命力復活", "失った経験を取り戻す。", nullptr, restore_life},
    {"周辺抹殺", "周りにいる怪物をこの階から消し去る。", genocide_info, mass_genocide},
    {"地獄の劫火", "邪悪の力の球を放つ。善良な怪物によく効くが、唱えた者も疲れ果てる。", hellfire_info,
     aimed<hellfire>},
    {"幽体化", "しばらくの間、壁を抜けられる幽体となり、受ける傷も減る。", half_level_info, wraith_form},
}};

} // namespace

// Its signature has to match RealmFunction, since the realm table in dispatch.cpp stores a pointer
// to it.
SpellResult death_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(death_spells, creature, spell, mode);
}
