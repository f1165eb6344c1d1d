/*
 * Defines the sorcery realm as one table of spells, which `answer_spell_mode` consults for
 * whatever the mode asks: a text or the cast itself. The functions above the table are the spells'
 * effects and info texts; spells shared with other realms come from `realm_boons`. A cast returns
 * false when it did not go ahead. Where an effect and its info text each state a formula, the two
 * have to be changed together.
 */
#include "core/random.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/charges.h"
#include "effect/item/fetch.h"
#include "effect/item/identify.h"
#include "effect/item/transmute.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "magic/realm/book_spell.h"
#include "magic/realm/realm_boons.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_entry.h"
#include "magic/realm/spell_info.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"
#include "town/town_teleport.h"
#include "world/sight/mapping.h"

namespace {

// Sensing and knowing.

bool detect_objects_and_treasure(creature_record& caster) {
    // Three searches make up the one spell. Buried treasure is looked for separately from loose
    // gold and takes no range argument.
    reveal_floor_objects(caster, default_detection_range);
    reveal_buried_treasure(caster);
    reveal_gold(caster, default_detection_range);
    return true;
}

bool probing(creature_record&) {
    // Works on what the player has in view, so the caster is not needed.
    probe_monsters_in_view();
    return true;
}

// Moving oneself.

bool town_teleport(creature_record& caster) {
    // Passes on whether a journey was made, so that backing out of the choice does not count as a
    // cast.
    return choose_town_teleport(caster);
}

// Monsters.

void confuse_monster(creature_record& caster, int direction) {
    // One and a half times the level, rounded down: level 25 gives 37. `confuse_info` repeats the
    // formula.
    aim_confuse_monster_bolt(direction, caster.level * 3 / 2);
}

std::string confuse_info(const creature_record& caster) {
    return spell_info_power(caster.level * 3 / 2);
}

void sleep_monster(creature_record&, int direction) {
    // No strength is passed, unlike with confusion and charm, so the caster's level plays no part
    // at this point.
    aim_sleep_monster_bolt(direction);
}

void slow_monster(creature_record&, int direction) {
    aim_slow_monster_bolt(direction);
}

void charm_monster(creature_record& caster, int direction) {
    // Uses the full level, without the limit of 20 that the Lovers card puts on the same bolt.
    aim_charm_monster_bolt(direction, caster.level);
}

bool mass_sleep(creature_record& caster) {
    sleep_all_in_view(caster);
    return true;
}

// Items, wards and the caster's own state.

bool recharging(creature_record& caster) {
    // The strength is four times the level, which the table announces through
    // `quadruple_level_power_info`. The answer of the recharge is passed on to the caller.
    return recharge_device(caster, 4 * caster.level);
}

bool haste_self(creature_record& caster) {
    // Lasts the level plus a die of level + 20 turns: 31 to 80 at level 30. The table's
    // `haste_info` has to describe the same range.
    set_timed_fast(caster, caster.level + 1 + random_below(caster.level + 20));
    return true;
}

bool explosive_rune(creature_record& caster) {
    inscribe_explosive_rune(caster);
    return true;
}

std::string explosive_rune_info(const creature_record& caster) {
    // Describes the blast as 7d7 plus the level, 37 to 79 at level 30. These figures are not
    // handed to `inscribe_explosive_rune`, so this text must be kept in step with the rune by
    // hand.
    return spell_info_damage(7, 7, caster.level);
}

// The heaviest object that can be fetched, 450 at level 30. The spell and its info text share it,
// so the limit shown is the one applied.
int telekinesis_weight(int level) {
    return 15 * level;
}

void telekinesis(creature_record& caster, int direction) {
    fetch_object(caster, direction, telekinesis_weight(caster.level), true);
}

std::string telekinesis_info(const creature_record& caster) {
    return spell_info_weight(telekinesis_weight(caster.level));
}

bool alchemy(creature_record& caster) {
    // Returns what the transmutation reports, as the player first has to choose an item.
    return turn_item_into_gold(caster);
}

bool globe_of_invulnerability(creature_record& caster) {
    // Gives 5 to 8 turns, the same as the base of 4 plus a die of 4 in `globe_info`.
    set_timed_invulnerable(caster, 5 + random_below(4));
    return true;
}

std::string globe_info(const creature_record&) {
    return spell_info_duration(4, 4);
}

// A row's position is its spell number, so rows must not be moved. Where text and effect take
// template arguments, both get the same constants: the long teleport shows and uses five squares a
// level, 150 at level 30. Clairvoyance shows the duration of the telepathy it may grant. A null
// info means there is no figure to show, and no row needs the stop or upkeep functions that songs
// have.
constexpr RealmSpells sorcery_spells = {{
    {"モンスター感知", "近くにいる目に見える怪物を感知する。", detection_radius_info, cast_detect_monsters},
    {"ショート・テレポート", "近くへ瞬時に移る。", range_info<0, short_teleport_distance>,
     cast_teleport<0, short_teleport_distance>},
    {"罠と扉感知", "近くにある罠、扉、階段のありかを知る。", detection_radius_info, detect_traps_doors_and_stairs},
    {"ライト・エリア", "光で周りを照らす。部屋の中ならその部屋がずっと明るくなる。", light_area_info, light_area},
    {"パニック・モンスター", "怪物一体の頭を混乱させる。", confuse_info, aimed<confuse_monster>},
    {"テレポート", "遠くへ瞬時に移る。", range_info<long_teleport_per_level, 0>,
     cast_teleport<long_teleport_per_level, 0>},
    {"スリープ・モンスター", "怪物一体を眠らせる。", level_power_info, aimed<sleep_monster>},
    {"魔力充填", "杖や魔法棒に魔力を込め直し、ロッドの充填を早める。", quadruple_level_power_info, recharging},
    {"魔法の地図", "周りの地形を心に思い描く。", detection_radius_info, cast_magic_mapping},
    {"鑑定", "品物ひとつの正体を見抜く。", nullptr, cast_identify},
    {"スロウ・モンスター", "怪物一体の動きを鈍らせる。", level_power_info, aimed<slow_monster>},
    {"周辺スリープ", "見えている怪物すべてを眠らせる。", level_power_info, mass_sleep},
    {"テレポート・モンスター", "光線に触れた怪物をどこかへ飛ばす。", level_power_info, aimed<teleport_monster_beam>},
    {"スピード", "しばらくの間、素早く動けるようになる。", haste_info, haste_self},
    {"真・感知", "近くの怪物、罠、扉、階段、財宝、品物のすべてを知る。", detection_radius_info, cast_detect_everything},
    {"真・鑑定", "品物ひとつの力を余すところなく知る。", nullptr, cast_full_identify},
    {"物体と財宝感知", "近くに落ちている品物と、財宝のありかを知る。", detection_radius_info,
     detect_objects_and_treasure},
    {"チャーム・モンスター", "怪物一体を手なずけようとする。", level_power_info, aimed<charm_monster>},
    {"精神感知", "しばらくの間、心を持つ者の居場所が分かるようになる。", duration_info<telepathy_base, telepathy_sides>,
     cast_telepathy},
    {"街移動", "地上にいるとき、別の街へ移る。", nullptr, town_teleport},
    {"自己分析", "今の自分の状態をすべて知る。", nullptr, cast_self_knowledge},
    {"テレポート・レベル", "すぐに上か下の階へ移る。", nullptr, cast_level_teleport},
    {"帰還の呪文", "しばらくすると、地上からは潜った最も深い階へ、迷宮からは地上へと運ばれる。", delay_info,
     cast_recall},
    {"次元の扉", "近くの選んだ場所へ瞬時に移る。", dimension_door_info, cast_dimension_door},
    {"調査", "見えている怪物の善悪、体力、速さ、正体を知る。", nullptr, probing},
    {"爆発のルーン", "足元に、怪物が踏むと爆発するルーンを描く。", explosive_rune_info, explosive_rune},
    {"念動力", "離れた所にある品物を手元に引き寄せる。", telekinesis_info, aimed<telekinesis>},
    {"千里眼", "この階全体を照らして品物をすべて知り、しばらく心を持つ者の居場所も分かる。",
     duration_info<telepathy_base, telepathy_sides>, cast_clairvoyance},
    {"魅了の視線", "見えている怪物すべてを手なずけようとする。", double_level_power_info, cast_charm_all},
    {"錬金術", "品物ひとつを金に変える。", nullptr, alchemy},
    {"怪物追放", "見えている怪物すべてをどこかへ飛ばす。", quadruple_level_power_info, cast_banish_all},
    {"無傷の球", "しばらくの間、あらゆる傷を受けなくなる。切れた後は少しの間動けない。", globe_info,
     globe_of_invulnerability},
}};

} // namespace

SpellResult sorcery_realm_spell(creature_record& creature, int spell, spell_mode mode) {
    // Nothing has to be ended or prepared first, unlike in the music realm, so every mode goes
    // straight to the table.
    return answer_spell_mode(sorcery_spells, creature, spell, mode);
}
