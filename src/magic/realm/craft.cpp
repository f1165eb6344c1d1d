/*
 * Answers requests about the craft spells, which strengthen the caster's body and gear, by passing
 * one constant table to answer_spell_mode. Many rows need no function of their own:
 * cast_timed_boost is given a timer setter and two duration numbers, and duration_info shows the
 * same two. The small functions before the table cover the spells that choose an item, set several
 * timers, summon, or scale with level. Some of them return the result of the effect they call,
 * while others return true whatever came of it.
 */
#include "core/message.h"
#include "core/random.h"
#include "creature/element_menus.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/item/brand.h"
#include "effect/item/curses.h"
#include "effect/item/enchant.h"
#include "effect/item/identify.h"
#include "effect/item/transmute.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "magic/power/power_effects.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "magic/realm/trump.h"
#include "model/creature.h"
#include "monster/placement/summoning.h"

namespace {

bool cast_berserk(creature_record& caster) {
    fly_into_rage(caster);
    return true;
}

// The level * 3 and the 25 are repeated in cast_protection_from_evil and must change together. At
// level 30 both use 90 and 25.
std::string protection_info(const creature_record& caster) {
    return spell_info_duration(caster.level * 3, 25);
}

bool cast_protection_from_evil(creature_record& caster) {
    set_timed_protection_from_evil(caster, spell_duration(caster.level * 3, 25));
    return true;
}

// A timer set to 0 ends its effect at once. Hit points and fear are left alone.
bool cast_cure(creature_record& caster) {
    set_timed_poisoned(caster, 0);
    set_timed_stun(caster, 0);
    set_timed_cut(caster, 0);
    set_timed_hallucination(caster, 0);
    return true;
}

// Returns what the element menu reports, so a choice that is not made is not turned into success
// here.
bool cast_element_brand(creature_record& caster) {
    return choose_element_brand(caster);
}

bool cast_resist_all(creature_record& caster) {
    // The setters are held as function pointers, so each one in the list must have the TimedSetter
    // signature. The duration is worked out anew for each element rather than once for all five.
    for (const TimedSetter resist : {set_timed_resist_acid, set_timed_resist_elec, set_timed_resist_fire,
                                     set_timed_resist_cold, set_timed_resist_poison}) {
        resist(caster, spell_duration(20, 20), false);
    }
    return true;
}

// Both numbers grow with level: level 30 passes 30 and 50. The row shows them through haste_info,
// so the two have to stay in step.
bool cast_haste(creature_record& caster) {
    set_timed_fast(caster, spell_duration(caster.level, caster.level + 20));
    return true;
}

// Integer division drops the odd level, so level 31 passes 15 and 15.
bool cast_pass_wall(creature_record& caster) {
    set_timed_pass_wall(caster, spell_duration(caster.level / 2, caster.level / 2));
    return true;
}

bool cast_polish_shield(creature_record& caster) {
    polish_chosen_shield(caster);
    return true;
}

// The golem is made a pet by its placement mode, as no summoner is passed. A failed summoning
// changes only the message; the spell returns true either way.
bool cast_make_golem(creature_record& caster) {
    if (summon_by_type(nullptr, caster.pos(), caster.level, summon_type::golem, Placement::pet)) {
        show_message("ゴーレムを作った。");
    } else {
        show_message("うまくゴーレムを作れなかった。");
    }
    return true;
}

bool cast_strip_magic(creature_record& caster) {
    return make_item_mundane(caster, true);
}

bool cast_enchant_weapon(creature_record& caster) {
    // Each bonus is 1 to 4 and rolled on its own, before an item has been chosen. The last
    // argument of the call is the armour bonus, left at 0 for weapons.
    const int to_hit = random_below(4) + 1;
    const int to_dam = random_below(4) + 1;
    return enchant_chosen_item(caster, to_hit, to_dam, 0);
}

// The mirror of cast_enchant_weapon: the hit and damage bonuses are 0 and the armour bonus is 2, 3
// or 4.
bool cast_enchant_armour(creature_record& caster) {
    return enchant_chosen_item(caster, 0, 0, random_below(3) + 2);
}

bool cast_random_brand(creature_record& caster) {
    // Draws a brand number from 0 to 17. If brands are added or reordered, this bound decides
    // which ones can still come up.
    add_weapon_brand(caster, WeaponBrand{static_cast<std::uint8_t>(random_below(18))});
    return true;
}

// The duration is an argument, so it is worked out before the player picks an element. The row
// repeats 13 and 13 in duration_info.
bool cast_element_immunity(creature_record& caster) {
    return choose_element_immunity(caster, spell_duration(13, 13));
}

// Where a row uses cast_timed_boost, its two numbers must equal those in duration_info beside it,
// as with <25, 30> for telepathy. For rows with a function of their own, such as cast_resist_all
// with its 20 and 20, the matching numbers are in that function's body. A nullptr stands where a
// spell has no figure to show.
constexpr RealmSpells craft_spells = {{
    {"赤外線視力", "しばらくの間、暗がりの体温が見える目の力を強める。", duration_info<100, 100>,
     cast_timed_boost<set_timed_infravision, 100, 100>},
    {"回復力強化", "しばらくの間、傷が早く塞がるようになる。", duration_info<80, 80>,
     cast_timed_boost<set_timed_regeneration, 80, 80>},
    {"空腹充足", "空腹をすっかり満たす。", nullptr, cast_satisfy_hunger},
    {"耐冷気", "しばらくの間、冷気に耐える体になる。身につけた装備の耐性とも重なる。", duration_info<20, 20>,
     cast_timed_boost<set_timed_resist_cold, 20, 20>},
    {"耐火炎", "しばらくの間、炎に耐える体になる。身につけた装備の耐性とも重なる。", duration_info<20, 20>,
     cast_timed_boost<set_timed_resist_fire, 20, 20>},
    {"士気高揚", "勇気を奮い起こし、恐れを払って少し傷を癒す。しばらく戦意が高まる。", duration_info<25, 25>,
     cast_heroism},
    {"耐電撃", "しばらくの間、電撃に耐える体になる。身につけた装備の耐性とも重なる。", duration_info<20, 20>,
     cast_timed_boost<set_timed_resist_elec, 20, 20>},
    {"耐酸", "しばらくの間、酸に耐える体になる。身につけた装備の耐性とも重なる。", duration_info<20, 20>,
     cast_timed_boost<set_timed_resist_acid, 20, 20>},
    {"透明視認", "しばらくの間、姿を隠したものが目に映る。", duration_info<24, 24>,
     cast_timed_boost<set_timed_see_invisible, 24, 24>},
    {"解呪", "身につけた武器と防具から、軽い呪いを取り払う。", nullptr, cast_remove_curses<false>},
    {"耐毒", "しばらくの間、毒に耐える体になる。身につけた装備の耐性とも重なる。", duration_info<20, 20>,
     cast_timed_boost<set_timed_resist_poison, 20, 20>},
    {"狂戦士化", "怒りに我を忘れ、恐れを知らずに戦う。傷も少し癒える。", duration_info<25, 25>, cast_berserk},
    {"自己分析", "自分の体と装備について、わかることをすべて知る。", nullptr, cast_self_knowledge},
    {"対邪悪結界", "邪悪な怪物の攻撃を退ける守りを、しばらく身にまとう。", protection_info, cast_protection_from_evil},
    {"癒し", "毒、朦朧、出血、幻覚をまとめて治す。", nullptr, cast_cure},
    {"魔法剣", "しばらくの間、手にした武器に好きな元素の力を宿す。武器がなければ使えない。", half_level_info,
     cast_element_brand},
    {"テレパシー", "しばらくの間、心の声で周りの怪物の居場所がわかる。", duration_info<25, 30>,
     cast_timed_boost<set_timed_telepathy, 25, 30>},
    {"肌石化", "しばらくの間、肌を石のように硬くして守りを固める。", duration_info<30, 20>,
     cast_timed_boost<set_timed_stone_skin, 30, 20>},
    {"全耐性", "しばらくの間、酸、電撃、炎、冷気、毒のすべてに耐える体になる。", duration_info<20, 20>,
     cast_resist_all},
    {"スピード", "しばらくの間、素早く動けるようになる。", haste_info, cast_haste},
    {"壁抜け", "しばらくの間、体が半ば透け、壁の中を歩ける。", half_level_info, cast_pass_wall},
    {"盾磨き", "飾りのない盾を磨き上げ、飛んでくる矢や魔法を跳ね返すようにする。", nullptr, cast_polish_shield},
    {"ゴーレム製造", "命令に従う人形、ゴーレムを一体作る。", nullptr, cast_make_golem},
    {"魔法の鎧", "しばらくの間、魔法の鎧に包まれ、守りと抵抗の力が大きく増す。", duration_info<20, 20>,
     cast_timed_boost<set_timed_magic_defence, 20, 20>},
    {"装備無力化", "武器か防具一つから、込められた魔力をすべて抜き去る。", nullptr, cast_strip_magic},
    {"呪い粉砕", "身につけた品から、重い呪いまで取り払う。", nullptr, cast_remove_curses<true>},
    {"完全なる知識", "品物一つの力を隅々まで明らかにする。", nullptr, cast_full_identify},
    {"武器強化", "武器一つの当てやすさと威力を鍛え上げる。", nullptr, cast_enchant_weapon},
    {"防具強化", "防具一つの守りを鍛え上げる。", nullptr, cast_enchant_armour},
    {"武器属性付与", "手にした武器に、何かはわからない力を一つ宿す。", nullptr, cast_random_brand},
    {"人間トランプ", "体が生きたカードとなり、勝手に、あるいは望んで瞬間移動する変異を得る。", nullptr,
     cast_living_trump},
    {"属性への免疫", "しばらくの間、冷気、炎、電撃、酸のうち選んだ一つが一切効かなくなる。", duration_info<13, 13>,
     cast_element_immunity},
}};

} // namespace

// Picks the craft table; what is done with the spell number and the mode is left to
// answer_spell_mode.
SpellResult craft_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    return answer_spell_mode(craft_spells, creature, spell, mode);
}
