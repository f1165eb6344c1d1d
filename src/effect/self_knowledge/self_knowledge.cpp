/*
 * Builds one list of sentences about a creature and hands it to the pager. Most of the wording
 * sits in constant tables that pair a condition, such as a trait, a curse bit, an object flag or a
 * small test function, with its text; the table helpers append the texts whose condition holds.
 * show_self_knowledge_report runs the helpers one after another on a shared vector, so the order
 * of its calls, and of the rows within a table, is the order on screen. Equipment flags are merged
 * once beforehand and serve both the equipment and the weapon section. Apart from two knowledge
 * bits, the creature is only read.
 */
#include "effect/self_knowledge/self_knowledge.h"

#include <array>
#include <string>
#include <vector>

#include "core/format.h"
#include "creature/attributes.h"
#include "creature/karma.h"
#include "creature/stats.h"
#include "creature/traits.h"
#include "effect/self_knowledge/power_lines.h"
#include "effect/self_knowledge/report_pager.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/race.h"
#include "model/slot.h"
#include "object/object_flags.h"

namespace {

using Lines = std::vector<std::string>;

// Ties a mutation's trait to its sentence. The text must not be null, because a std::string is
// built from it.
struct TraitLine {
    Trait trait;
    const char* text;
};

// Damage notes such as レベルX2 are plain text. Nothing here computes them, so a change to a power
// has to be carried into its sentence by hand. The table is consulted only while mutation_words[0]
// is non-zero.
constexpr TraitLine first_mutation_lines[] = {
    {Trait::mut_acid_spit, "あなたは酸を吹きかけることができる。(ダメージ レベルX1)"},
    {Trait::breathes_fire, "あなたは炎のブレスを吐くことができる。(ダメージ レベルX2)"},
    {Trait::mut_charming_gaze, "あなたの睨みは催眠効果をもつ。"},
    {Trait::mut_fetch_object, "あなたは念動力をもっている。"},
    {Trait::mut_teleport_at_will, "あなたは自分の意思でテレポートできる。"},
    {Trait::mut_psychic_bolt, "あなたは精神攻撃を行える。(ダメージ 3～12d3)"},
    {Trait::mut_radiation_burst, "あなたは自分の意思で強い放射線を発生することができる。(ダメージ レベルX2)"},
    {Trait::mut_draining_bite, "あなたは吸血鬼のように敵から生命力を吸収することができる。(ダメージ レベルX2)"},
    {Trait::mut_sniff_treasure, "あなたは近くにある貴金属をかぎ分けることができる。"},
    {Trait::mut_sniff_monsters, "あなたは近くのモンスターの存在をかぎ分けることができる。"},
    {Trait::mut_short_teleport, "あなたは短い距離をテレポートできる。"},
    {Trait::mut_devour_walls, "あなたは硬い岩を食べることができる。"},
    {Trait::mut_trade_places, "あなたは他の者と場所を入れ替わることができる。"},
    {Trait::piercing_scream, "あなたは身の毛もよだつ叫び声を発することができる。(ダメージ レベルX2)"},
    {Trait::mut_light_area, "あなたは明るい光を放つことができる。"},
    {Trait::mut_sense_curses, "あなたは邪悪な魔法の危険を感じとることができる。"},
    {Trait::mut_rage_at_will, "あなたは自分の意思で狂乱戦闘状態になることができる。"},
    {Trait::mut_reshape_self, "あなたは自分の意志で変化できる。"},
    {Trait::mut_item_to_gold, "あなたは通常アイテムを金に変えることができる。"},
    {Trait::mut_sprout_molds, "あなたは周囲にキノコを生やすことができる。"},
    {Trait::mut_harden_to_elements, "あなたは元素の攻撃に対して身を硬くすることができる。"},
    {Trait::mut_cause_quake, "あなたは周囲のダンジョンを崩壊させることができる。"},
    {Trait::mut_absorb_magic, "あなたは魔法のエネルギーを自分の物として使用できる。"},
    {Trait::mut_sense_own_effects, "あなたは自分に影響を与える魔法の力を感じることができる。"},
    {Trait::mut_stop_breeding, "あなたは集団的生殖不能を起こすことができる。"},
    {Trait::mut_strike_and_flee, "あなたは攻撃した後身を守るため逃げることができる。"},
    {Trait::mut_bewildering_flash, "あなたは混乱と盲目を引き起こす放射能を発生することができる。 "},
    {Trait::mut_eye_beam, "あなたは目からレーザー光線を発することができる。(ダメージ レベルX2)"},
    {Trait::mut_return_at_will, "あなたは街とダンジョンの間を行き来することができる。"},
    {Trait::mut_expel_evil, "あなたは邪悪なモンスターを地獄に落とすことができる。"},
    {Trait::mut_freezing_hand, "あなたは敵を触って凍らせることができる。(ダメージ レベルX3)"},
    {Trait::mut_hurl_object, "あなたはアイテムを力強く投げることができる。"},
};

// Consulted only while mutation_words[1] is non-zero. The sentence of mut_fear_fits is the same as
// that of CURSE_FEAR in curse_lines, so a creature with both reads it twice.
constexpr TraitLine second_mutation_lines[] = {
    {Trait::mut_rage_fits, "あなたは狂戦士化の発作を起こす。"},
    {Trait::mut_fear_fits, "あなたは時々臆病になる。"},
    {Trait::mut_random_teleports, "あなたはランダムにテレポートする。"},
    {Trait::mut_drunken_fits, "あなたの体はアルコールを分泌する。"},
    {Trait::mut_hallucination_fits, "あなたは幻覚を引き起こす精神錯乱に侵されている。"},
    {Trait::mut_poison_gas, "あなたは制御できない強烈な屁をこく。"},
    {Trait::mut_mana_outbursts, "あなたは制御不能な魔法のエネルギーを発している。"},
    {Trait::mut_lures_demons, "あなたはデーモンを引きつける。"},
    {Trait::mut_stinging_tail, "あなたはサソリの尻尾が生えている。(毒、ダメージ 3d7)"},
    {Trait::mut_horned_head, "あなたは角が生えている。(ダメージ 2d6)"},
    {Trait::mut_sharp_beak, "あなたはクチバシが生えている。(ダメージ 2d4)"},
    {Trait::mut_speed_swings, "あなたはランダムに早く動いたり遅く動いたりする。"},
    {Trait::mut_scatters_monsters, "あなたは時々近くのモンスターを消滅させる。"},
    {Trait::mut_feeds_on_light, "あなたは時々周囲の光を吸収して栄養にする。"},
    {Trait::mut_elephant_nose, "あなたは象のような鼻を持っている。(ダメージ 1d4)"},
    {Trait::mut_lures_animals, "あなたは動物を引きつける。"},
    {Trait::mut_lashing_tentacles, "あなたは邪悪な触手を持っている。(ダメージ 2d5)"},
    {Trait::mut_chaos_outbursts, "あなたはしばしば純カオスに包まれる。"},
    {Trait::mut_sheds_mutations, "あなたは変異していたが、回復してきている。"},
    {Trait::mut_ghostly_fits, "あなたの肉体は幽体化したり実体化したりする。"},
    {Trait::mut_shifting_wounds, "あなたの健康はカオスの力に影響を受ける。"},
    {Trait::mut_withering_disease, "あなたは衰弱する恐ろしい病気にかかっている。"},
    {Trait::mut_lures_dragons, "あなたはドラゴンを引きつける。"},
    {Trait::strange_mind, "あなたの精神はランダムに拡大したり縮小したりしている。"},
    {Trait::mut_upset_stomach, "あなたの胃は非常に落ち着きがない。"},
    {Trait::mut_patron_attention, "あなたはカオスの守護悪魔から褒美をうけとる。"},
    {Trait::mut_reality_slips, "あなたはしばしば他の「影」に迷い込む。"},
    {Trait::mut_danger_sense, "あなたは敵に関する警告を感じる。"},
    {Trait::mut_invulnerable_fits, "あなたは時々負け知らずな気分になる。"},
    {Trait::mut_blood_to_muscles, "あなたは時々血が筋肉にどっと流れる。"},
    {Trait::mut_blood_to_head, "あなたは時々頭に血がどっと流れる。"},
    {Trait::mut_stumbles, "あなたはよくつまづいて物を落とす。"},
};

// Consulted only while mutation_words[2] is non-zero. The bonuses in brackets are written out and
// not read from the creature, so they say nothing about its resulting stats.
constexpr TraitLine third_mutation_lines[] = {
    {Trait::mut_great_strength, "あなたは超人的に強い。(腕力+4)"},
    {Trait::mut_feeble_muscles, "あなたは虚弱だ。(腕力-4)"},
    {Trait::mut_computer_brain, "あなたの脳は生体コンピュータだ。(知能＆賢さ+4)"},
    {Trait::mut_shrunken_brain, "あなたは精神薄弱だ。(知能＆賢さ-4)"},
    {Trait::mut_tough_body, "あなたは非常にタフだ。(耐久+4)"},
    {Trait::mut_obese, "あなたは極端に太っている。(耐久+2,スピード-2)"},
    {Trait::mut_pale_and_frail, "あなたはアルビノだ。(耐久-4)"},
    {Trait::mut_rotting_body, "あなたの肉体は腐敗している。(耐久-2,魅力-1)"},
    {Trait::mut_squeaky_voice, "あなたの声は間抜けなキーキー声だ。(魅力-4)"},
    {Trait::mut_faceless, "あなたはのっぺらぼうだ。(魅力-1)"},
    {Trait::mut_soothing_illusion, "あなたは幻影に覆われている。"},
    {Trait::mut_four_eyes, "あなたは余分に二つの目を持っている。(探索+15)"},
    {Trait::mut_shrugs_off_magic, "あなたは魔法への耐性をもっている。"},
    {Trait::mut_noisy_body, "あなたは変な音を発している。(隠密-3)"},
    {Trait::mut_heat_sight, "あなたは素晴らしい赤外線視力を持っている。(+3)"},
    {Trait::mut_four_legs, "あなたは余分に二本の足が生えている。(加速+3)"},
    {Trait::mut_stumpy_legs, "あなたの足は短い突起だ。(加速-3)"},
    {Trait::mut_electric_veins, "あなたの血管には電流が流れている。"},
    {Trait::mut_wreathed_in_flame, "あなたの体は炎につつまれている。"},
    {Trait::mut_warty_hide, "あなたの肌はイボに被われている。(魅力-2, AC+5)"},
    {Trait::mut_scaly_hide, "あなたの肌は鱗になっている。(魅力-1, AC+10)"},
    {Trait::mut_iron_hide, "あなたの肌は鉄でできている。(器用-1, AC+25)"},
    {Trait::mut_winged, "あなたは羽を持っている。"},
    {Trait::mut_supple_muscles, "あなたの体は非常にしなやかだ。(器用+3)"},
    {Trait::mut_aching_joints, "あなたはいつも関節に痛みを感じている。(器用-3)"},
    {Trait::mut_weak_to_elements, "あなたは元素の攻撃に弱い。"},
    {Trait::mut_precise_movement, "あなたの動作は正確で力強い。(隠密+1)"},
    {Trait::mut_white_aura, "あなたは白いオーラにつつまれている。"},
    {Trait::mut_black_aura, "あなたは黒いオーラにつつまれている。"},
};

// Pairs an alignment axis with a format string, not with a finished sentence: add_identity fills
// in the whole part and the hundredths of a multiplier.
struct AlignmentEnemy {
    Alignment axis;
    const char* text;
};

// Each row needs one %d followed by one %02d, to match the two integers that are passed. The %02d
// keeps the leading zero, so that 105 reads x1.05 and not x1.5.
constexpr AlignmentEnemy alignment_enemies[] = {
    {Alignment::good, "あなたは〈善〉の敵である。(対邪スレイx%d.%02d)"},
    {Alignment::evil, "あなたは〈悪〉の敵である。(対善スレイx%d.%02d)"},
    {Alignment::order, "あなたは〈秩序〉の敵である。(対混沌スレイx%d.%02d)"},
    {Alignment::chaos, "あなたは〈混沌〉の敵である。(対秩序スレイx%d.%02d)"},
    {Alignment::balance, "あなたは〈天秤〉の敵である。(スレイx%d.%02d)"},
};

/// A line that is told when a test on the creature holds.
struct StateLine {
    // A plain function pointer, so the lambdas in the tables must capture nothing. Whatever a test
    // needs has to be reachable from the creature.
    bool (*holds)(const creature_record& creature);
    const char* text;
};

// The tests ask only whether a timer is non-zero, so the report does not tell how long a state
// will last. Several rows may hold at once, and each gives its own line.
constexpr StateLine bad_state_lines[] = {
    {[](const creature_record& c) { return c.timed_blind != 0; }, "あなたは目が見えない。"},
    {[](const creature_record& c) { return c.timed_confused != 0; }, "あなたは混乱している。"},
    {[](const creature_record& c) { return c.timed_afraid != 0; }, "あなたは恐怖に侵されている。"},
    {[](const creature_record& c) { return c.timed_cut != 0; }, "あなたは出血している。"},
    {[](const creature_record& c) { return c.timed_stun != 0; }, "あなたはもうろうとしている。"},
    {[](const creature_record& c) { return c.timed_poisoned != 0; }, "あなたは毒に侵されている。"},
    {[](const creature_record& c) { return c.timed_hallucinating != 0; }, "あなたは幻覚を見ている。"},
};

struct CurseLine {
    Curse curse;
    const char* text;
};

// A curse is either on or off here: a set bit yields its one line, with no word on strength or
// source.
constexpr CurseLine curse_lines[] = {
    {CURSE_ANCIENT_GRUDGE, "あなたは邪悪な怨念に包まれている。"},
    {CURSE_ANGERS_MONSTERS, "あなたはモンスターを怒らせている。"},
    {CURSE_DRAINS_EXPERIENCE, "あなたは経験値を吸われている。"},
    {CURSE_WEAK_REGENERATION, "あなたの回復力は非常に遅い。"},
    {CURSE_ADDS_LIGHT_CURSES, "あなたの弱い呪いは増える。"},
    {CURSE_ADDS_HEAVY_CURSES, "あなたの強い呪いは増える。"},
    {CURSE_CALLS_ANIMALS, "あなたは動物に狙われている。"},
    {CURSE_CALLS_DEMONS, "あなたは悪魔に狙われている。"},
    {CURSE_CALLS_DRAGONS, "あなたはドラゴンに狙われている。"},
    {CURSE_FEAR, "あなたは時々臆病になる。"},
    {CURSE_RANDOM_TELEPORT, "あなたの位置はひじょうに不安定だ。"},
    {CURSE_MISSES_ATTACKS, "あなたの武器は攻撃を外しやすい。"},
    {CURSE_EASY_TO_HIT, "あなたは攻撃を受けやすい。"},
    {CURSE_HARD_CASTING, "あなたは魔法を失敗しやすい。"},
    {CURSE_FAST_METABOLISM, "あなたはすぐお腹がへる。"},
    {CURSE_DRAINS_HP, "あなたは体力を吸われている。"},
    {CURSE_DRAINS_MANA, "あなたは魔力を吸われている。"},
};

// Blessing, heroism and invulnerability are asked through methods of the creature, while the other
// rows read a timer directly. Replacing such a method by a timer could change when the line
// appears.
constexpr StateLine boon_lines[] = {
    {[](const creature_record& c) { return c.is_blessed(); }, "あなたは公正さを感じている。"},
    {[](const creature_record& c) { return c.is_heroic(); }, "あなたはヒーロー気分だ。"},
    {[](const creature_record& c) { return c.timed_berserk != 0; }, "あなたは戦闘狂だ。"},
    {[](const creature_record& c) { return c.timed_protection_from_evil != 0; },
     "あなたは邪悪なる存在から守られている。"},
    {[](const creature_record& c) { return c.timed_stone_skin != 0; }, "あなたは神秘のシールドで守られている。"},
    {[](const creature_record& c) { return c.is_invulnerable(); }, "あなたは現在傷つかない。"},
    {[](const creature_record& c) { return c.timed_wraith_form != 0; }, "あなたは一時的に幽体化している。"},
};

// Belongs to the creature's own attack_bits. The brands of a weapon are object flags instead and
// are told from weapon_lines, so fire on both sides gives two different lines.
struct AttackLine {
    AttackBit bit;
    const char* text;
};

constexpr AttackLine attack_lines[] = {
    {AttackBit::glowing_hands, "あなたの手は赤く輝いている。"},
    {AttackBit::brand_fire, "あなたの手は火炎に覆われている。"},
    {AttackBit::brand_cold, "あなたの手は冷気に覆われている。"},
    {AttackBit::brand_acid, "あなたの手は酸に覆われている。"},
    {AttackBit::brand_elec, "あなたの手は電撃に覆われている。"},
    {AttackBit::brand_poison, "あなたの手は毒に覆われている。"},
};

// Shortens the rows below; senses_kinds is indexed by the Sense value itself.
bool senses(const creature_record& creature, Sense sense) {
    return creature.senses_kinds[sense];
}

// Covers more than senses: countdowns, auras, movement and spell modifiers are told from here too.
// Numeric fields count as soon as they differ from zero, so a negative infravision would also give
// its line.
constexpr StateLine sense_lines[] = {
    {[](const creature_record& c) { return c.action == Action::searching; },
     "あなたはひじょうに注意深く周囲を見渡している。"},
    {[](const creature_record& c) { return c.spells_to_learn != 0; }, "あなたは呪文や祈りを学ぶことができる。"},
    {[](const creature_record& c) { return c.recall_countdown != 0; }, "あなたはすぐに帰還するだろう。"},
    {[](const creature_record& c) { return c.alter_reality_countdown != 0; }, "あなたはすぐにこの世界を離れるだろう。"},
    {[](const creature_record& c) { return c.infravision != 0; }, "あなたの瞳は赤外線に敏感である。"},
    {[](const creature_record& c) { return c.see_invisible; }, "あなたは透明なモンスターを見ることができる。"},
    {[](const creature_record& c) { return c.can_fly; }, "あなたは飛ぶことができる。"},
    {[](const creature_record& c) { return c.free_action; }, "あなたは麻痺知らずの効果を持っている。"},
    {[](const creature_record& c) { return c.regenerates; }, "あなたは素早く体力を回復する。"},
    {[](const creature_record& c) { return c.slow_digestion; }, "あなたは食欲が少ない。"},
    {[](const creature_record& c) { return c.telepathy; }, "あなたはテレパシー能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::animal); },
     "あなたは自然界の生物の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::undead); },
     "あなたはアンデッドの存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::demon); }, "あなたは悪魔の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::orc); }, "あなたはオークの存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::troll); },
     "あなたはトロルの存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::giant); }, "あなたは巨人の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::dragon); },
     "あなたはドラゴンの存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::human); }, "あなたは人間の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::evil); },
     "あなたは邪悪な生き物の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::good); },
     "あなたは善良な生き物の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::nonliving); },
     "あなたは活動する無生物体の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return senses(c, Sense::unique); },
     "あなたは特別な強敵の存在を感じる能力を持っている。"},
    {[](const creature_record& c) { return c.hold_life; }, "あなたは自己の生命力をしっかりと維持する。"},
    {[](const creature_record& c) { return c.reflects_missiles; }, "あなたは矢やボルトを反射する。"},
    {[](const creature_record& c) { return c.fire_aura; }, "あなたは炎のオーラに包まれている。"},
    {[](const creature_record& c) { return c.electric_aura; }, "あなたは電気に包まれている。"},
    {[](const creature_record& c) { return c.cold_aura; }, "あなたは冷気のオーラに包まれている。"},
    {[](const creature_record& c) { return c.timed_holy_aura != 0; }, "あなたは聖なるオーラに包まれている。"},
    {[](const creature_record& c) { return c.timed_force_aura != 0; }, "あなたは闘気のオーラに包まれている。"},
    {[](const creature_record& c) { return c.anti_magic; }, "あなたは反魔法シールドに包まれている。"},
    {[](const creature_record& c) { return c.no_teleport; }, "あなたはテレポートできない。"},
    {[](const creature_record& c) { return c.glows; }, "あなたの身体は光っている。"},
    {[](const creature_record& c) { return c.warning; }, "あなたは行動の前に危険を察知することができる。"},
    {[](const creature_record& c) { return c.low_cost_spells; }, "あなたは少ない消費魔力で魔法を唱えることができる。"},
    {[](const creature_record& c) { return c.low_fail_spells; }, "あなたは低い失敗率で魔法を唱えることができる。"},
    {[](const creature_record& c) { return c.high_fail_spells; }, "あなたは高い失敗率で魔法を唱えなければいけない。"},
    {[](const creature_record& c) { return c.mighty_throw; }, "あなたは強く物を投げる。"},
};

/// An element: its immunity, its resistance count and the doubled protection of a timed resistance or a song.
struct ElementLines {
    // Null where the element has no immunity, as for poison. The immune text is null in that case
    // too, so this pointer has to be tested before either is used.
    bool creature_record::*immunity;
    Resist resist;
    // A method and not a field, so it is called anew for each report. It acts as a second layer on
    // top of the resistance count.
    bool (creature_record::*doubled)() const;
    const char* immune;
    const char* strong;
    const char* plain;
};

constexpr ElementLines element_lines[] = {
    {&creature_record::immune_acid, Resist::acid, &creature_record::opposes_acid,
     "あなたは酸に対する完全なる免疫を持っている。", "あなたは酸への強力な耐性を持っている。",
     "あなたは酸への耐性を持っている。"},
    {&creature_record::immune_elec, Resist::elec, &creature_record::opposes_elec,
     "あなたは電撃に対する完全なる免疫を持っている。", "あなたは電撃への強力な耐性を持っている。",
     "あなたは電撃への耐性を持っている。"},
    {&creature_record::immune_fire, Resist::fire, &creature_record::opposes_fire,
     "あなたは火に対する完全なる免疫を持っている。", "あなたは火への強力な耐性を持っている。",
     "あなたは火への耐性を持っている。"},
    {&creature_record::immune_cold, Resist::cold, &creature_record::opposes_cold,
     "あなたは冷気に対する完全なる免疫を持っている。", "あなたは冷気への強力な耐性を持っている。",
     "あなたは冷気への耐性を持っている。"},
    {nullptr, Resist::poison, &creature_record::opposes_poison, nullptr, "あなたは毒への強力な耐性を持っている。",
     "あなたは毒への耐性を持っている。"},
};

// A yes or no answer: a count of 1 and a count of 3 are told alike.
bool resists(const creature_record& creature, Resist resist) {
    return creature.resist_counts[resist] != 0;
}

// These have a single grade, unlike element_lines. Resistance and weakness to light are separate
// tests, so both lines can appear together. Confusion, fear and blindness are read from fields of
// their own and not from resist_counts.
constexpr StateLine other_resistance_lines[] = {
    {[](const creature_record& c) { return resists(c, Resist::light); }, "あなたは閃光への耐性を持っている。"},
    {[](const creature_record& c) { return creature_has_trait(Trait::weak_to_light, c); }, "あなたは閃光に弱い。"},
    {[](const creature_record& c) { return resists(c, Resist::dark); }, "あなたは暗黒への耐性を持っている。"},
    {[](const creature_record& c) { return c.resists_confusion; }, "あなたは混乱への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::sound); }, "あなたは音波の衝撃への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::disenchantment); }, "あなたは劣化への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::chaos); }, "あなたはカオスの力への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::shards); }, "あなたは破片の攻撃への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::nexus); },
     "あなたは因果混乱の攻撃への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::nether); }, "あなたは地獄の力への耐性を持っている。"},
    {[](const creature_record& c) { return c.fearless; }, "あなたは全く恐怖を感じない。"},
    {[](const creature_record& c) { return c.resists_blindness; }, "あなたの目は盲目への耐性を持っている。"},
    {[](const creature_record& c) { return resists(c, Resist::time); }, "あなたは時間逆転への耐性を持っている。"},
};

struct SustainLine {
    Stat stat;
    const char* text;
};

// The rows put constitution before dexterity, while equipment_lines has them the other way round.
constexpr SustainLine sustain_lines[] = {
    {Stat::strength, "あなたの腕力は維持されている。"},    {Stat::intelligence, "あなたの知能は維持されている。"},
    {Stat::wisdom, "あなたの賢さは維持されている。"},      {Stat::constitution, "あなたの耐久力は維持されている。"},
    {Stat::dexterity, "あなたの器用さは維持されている。"}, {Stat::charisma, "あなたの魅力は維持されている。"},
};

// Serves the equipment table and both weapon tables, and in pairs makes up BaneLines.
struct FlagLine {
    ObjectFlag flag;
    const char* text;
};

// A flag shows only that some item touches the ability. Size and sign of the change are not looked
// up, so a penalty reads the same as a bonus.
constexpr FlagLine equipment_lines[] = {
    {ObjectFlag::str, "あなたの腕力は装備によって影響を受けている。"},
    {ObjectFlag::int_, "あなたの知能は装備によって影響を受けている。"},
    {ObjectFlag::wis, "あなたの賢さは装備によって影響を受けている。"},
    {ObjectFlag::dex, "あなたの器用さは装備によって影響を受けている。"},
    {ObjectFlag::con, "あなたの耐久力は装備によって影響を受けている。"},
    {ObjectFlag::chr, "あなたの魅力は装備によって影響を受けている。"},
    {ObjectFlag::stealth, "あなたの隠密行動能力は装備によって影響を受けている。"},
    {ObjectFlag::search, "あなたの探索能力は装備によって影響を受けている。"},
    {ObjectFlag::infra, "あなたの赤外線視力は装備によって影響を受けている。"},
    {ObjectFlag::tunnel, "あなたの採掘能力は装備によって影響を受けている。"},
    {ObjectFlag::speed, "あなたのスピードは装備によって影響を受けている。"},
    {ObjectFlag::blows, "あなたの攻撃速度は装備によって影響を受けている。"},
};

// The plain weapon flags are split over this table and last_weapon_lines because the bane lines
// are told between the two.
constexpr FlagLine weapon_lines[] = {
    {ObjectFlag::blessed, "あなたの武器は神の祝福を受けている。"},
    {ObjectFlag::chaotic, "あなたの武器はログルスの徴の属性をもつ。"},
    {ObjectFlag::impact, "あなたの武器は打撃で地震を発生することができる。"},
    {ObjectFlag::vorpal, "あなたの武器は非常に鋭い。"},
    {ObjectFlag::vampiric, "あなたの武器は敵から生命力を吸収する。"},
    {ObjectFlag::brand_acid, "あなたの武器は敵を溶かす。"},
    {ObjectFlag::brand_elec, "あなたの武器は敵を感電させる。"},
    {ObjectFlag::brand_fire, "あなたの武器は敵を燃やす。"},
    {ObjectFlag::brand_cold, "あなたの武器は敵を凍らせる。"},
    {ObjectFlag::brand_pois, "あなたの武器は敵を毒で侵す。"},
};

// The two flags against one kind of foe. They share a row so that the kill text can take the place
// of the slay text.
struct BaneLines {
    FlagLine kill;
    FlagLine slay;
};

// Within a row both flags must name the same foe: a mismatched pair would hide the slay line of
// one foe behind the kill flag of another.
constexpr BaneLines bane_lines[] = {
    {{ObjectFlag::kill_animal, "あなたの武器は動物の天敵である。"},
     {ObjectFlag::slay_animal, "あなたの武器は動物に対して強い力を発揮する。"}},
    {{ObjectFlag::kill_evil, "あなたの武器は邪悪なる存在の天敵である。"},
     {ObjectFlag::slay_evil, "あなたの武器は邪悪なる存在に対して強い力を発揮する。"}},
    {{ObjectFlag::kill_good, "あなたの武器は善良なる存在の天敵である。"},
     {ObjectFlag::slay_good, "あなたの武器は善良なる存在に対して強い力を発揮する。"}},
    {{ObjectFlag::kill_human, "あなたの武器は人間の天敵である。"},
     {ObjectFlag::slay_human, "あなたの武器は人間に対して特に強い力を発揮する。"}},
    {{ObjectFlag::kill_undead, "あなたの武器はアンデッドの天敵である。"},
     {ObjectFlag::slay_undead, "あなたの武器はアンデッドに対して神聖なる力を発揮する。"}},
    {{ObjectFlag::kill_demon, "あなたの武器はデーモンの天敵である。"},
     {ObjectFlag::slay_demon, "あなたの武器はデーモンに対して神聖なる力を発揮する。"}},
    {{ObjectFlag::kill_orc, "あなたの武器はオークの天敵である。"},
     {ObjectFlag::slay_orc, "あなたの武器はオークに対して特に強い力を発揮する。"}},
    {{ObjectFlag::kill_troll, "あなたの武器はトロルの天敵である。"},
     {ObjectFlag::slay_troll, "あなたの武器はトロルに対して特に強い力を発揮する。"}},
    {{ObjectFlag::kill_giant, "あなたの武器はジャイアントの天敵である。"},
     {ObjectFlag::slay_giant, "あなたの武器はジャイアントに対して特に強い力を発揮する。"}},
    {{ObjectFlag::kill_dragon, "あなたの武器はドラゴンの天敵である。"},
     {ObjectFlag::slay_dragon, "あなたの武器はドラゴンに対して特に強い力を発揮する。"}},
};

constexpr FlagLine last_weapon_lines[] = {
    {ObjectFlag::force_weapon, "あなたの武器はMPを使って攻撃する。"},
    {ObjectFlag::throw_, "あなたの武器は投げやすい。"},
};

// Table is deduced so that arrays of different lengths bind by reference and keep their size for
// the range loop, which a pointer parameter would lose. The rows must still be StateLine; the
// mutation and flag helpers likewise fix their own row type.
template <typename Table>
void add_state_lines(const creature_record& creature, const Table& table, Lines& lines) {
    for (const StateLine& line : table) {
        if (line.holds(creature)) lines.emplace_back(line.text);
    }
}

/// A gained mutation counts as much as one that the race or species gives.
template <typename Table>
void add_mutation_lines(const creature_record& creature, const Table& table, Lines& lines) {
    // The lookup goes through creature_has_mutation and not through the mutation words, which
    // serve only as a gate in add_mutations.
    for (const TraitLine& line : table) {
        if (creature_has_mutation(creature, line.trait)) lines.emplace_back(line.text);
    }
}

// Takes a flag set instead of a creature, so the caller decides whose flags count.
template <typename Table>
void add_flag_lines(const ObjectFlags& flags, const Table& table, Lines& lines) {
    for (const FlagLine& line : table) {
        if (flags.has(line.flag)) lines.emplace_back(line.text);
    }
}

// Merges the flags of the items present from first_equipment to the end of the inventory. Two
// items with the same flag count once, and the result no longer tells which item gave it. With
// nothing worn, no flag is added.
ObjectFlags equipment_flags(const creature_record& creature) {
    ObjectFlags flags;
    for (int index = slot::first_equipment; index < slot::count; ++index) {
        if (creature.inventory[index].exists()) flags |= object_flag_words(creature.inventory[index]);
    }
    return flags;
}

// Opens the report with figures: life rank, highest stat values, alignment and karma. The empty
// strings become blank rows that part the groups.
void add_header(const creature_record& creature, Lines& lines) {
    // Measures the last hp_table entry against a divisor made from the hit die. A hit die of 10
    // gives 64 * 10 + 62 = 702, so 351 hit points rank 70200 / 702 = 100, and 400 rank 113: the
    // result is not capped at 100. The multiplication has to come first, or the integer division
    // would drop most of the value.
    lines.push_back(
        format_text("現在の体力ランク : %d/100", creature.hp_table.back() * 200 / (64 * creature.hit_die + 62)));
    lines.emplace_back();
    lines.emplace_back("能力の最大値");
    for (const Stat stat : all_stats) {
        const int limit = creature.stat_limit[stat];
        // The sum is shown in tenths, with / and % splitting off the last digit: a limit of 93
        // gives 255 and reads 25.5, a limit of 18 gives 180 and reads 18.0.
        lines.push_back(format_text("%s %2d.%d", stat_labels[stat], (limit + 162) / 10, (limit + 162) % 10));
    }
    lines.emplace_back();
    const auto& axes = creature.alignment_axes;
    lines.push_back(
        format_text("現在の属性 : %s", format_text("善[%d]/悪[%d]/秩序[%d]/混沌[%d]/天秤[%d]", axes[Alignment::good],
                                                   axes[Alignment::evil], axes[Alignment::order],
                                                   axes[Alignment::chaos], axes[Alignment::balance])));
    // The same index picks the value and its name, so creature.karma and karma_table must both
    // cover karma_count entries in the same order.
    for (int karma = 0; karma < karma_count; ++karma) {
        // Zero and negative karma are left out. The newline that ends the text is not displayed,
        // since show_report_pages cuts a line there.
        if (creature.karma[karma] > 0)
            lines.push_back(format_text("[%s]の業: %d\n", karma_table[karma].name, creature.karma[karma]));
    }
    lines.emplace_back();
}

// The tests do not exclude one another: a dead player gets both the player line and the line about
// being dead.
void add_identity(const creature_record& creature, Lines& lines) {
    if (creature.player_flag) lines.emplace_back("あなたはプレイヤーである。");
    if (creature.rune_brand_flag) lines.emplace_back("あなたは「＠」のルーンの〈烙印〉を背負う者である。");
    if (creature.is_dead) lines.emplace_back("あなたは死んでいる");
    for (const AlignmentEnemy& enemy : alignment_enemies) {
        const int value = creature_alignment_value(creature, enemy.axis);
        // The value is a multiplier in hundredths, and 100 or less is not told. For example, 250
        // passes and splits into 2 and 50, which reads x2.50.
        if (value > 100) lines.push_back(format_text(enemy.text, value / 100, value % 100));
    }
    if (creature_has_trait(Trait::mighty_caster, creature))
        lines.emplace_back("あなたはあらゆるレイシャルパワーを強力に扱うことができる。");
}

// Each table is walked only when its word is non-zero. With all three words at zero no mutation
// line appears, whatever creature_has_mutation would answer. A new row therefore has to go into
// the table whose word is set along with its trait.
void add_mutations(const creature_record& creature, Lines& lines) {
    if (creature.mutation_words[0] != 0) add_mutation_lines(creature, first_mutation_lines, lines);
    if (creature.mutation_words[1] != 0) add_mutation_lines(creature, second_mutation_lines, lines);
    if (creature.mutation_words[2] != 0) add_mutation_lines(creature, third_mutation_lines, lines);
}

// Follows the pattern of add_flag_lines, but on the curse set, which has its own bit type.
void add_curses(const creature_record& creature, Lines& lines) {
    for (const CurseLine& line : curse_lines) {
        if (creature.curse_bits.has(line.curse)) lines.emplace_back(line.text);
    }
}

void add_attack_bits(const creature_record& creature, Lines& lines) {
    for (const AttackLine& line : attack_lines) {
        if (creature.attack_bits.has(line.bit)) lines.emplace_back(line.text);
    }
}

// Gives at most one protection line per element, the strongest that applies: immunity hides
// resistance, and resistance with doubling outranks either alone. The fire weakness stands outside
// that choice.
void add_elements(const creature_record& creature, Lines& lines) {
    for (const ElementLines& element : element_lines) {
        // The outer brackets are needed, because a call binds tighter than the .* operator.
        const bool doubled = (creature.*element.doubled)();
        const bool resisted = resists(creature, element.resist);
        // The null test must come first: poison has no immunity member to read, and its null text
        // could not be made into a string.
        if (element.immunity != nullptr && creature.*element.immunity) {
            lines.emplace_back(element.immune);
        } else if (resisted && doubled) {
            lines.emplace_back(element.strong);
        } else if (resisted || doubled) {
            // One layer alone, whichever it is: a resistance count of 2 without doubling reads the
            // same as doubling with a count of 0.
            lines.emplace_back(element.plain);
        }
        // Any form other than none suspends the weakness of the ent race.
        const bool ent_without_form = creature.shape_kind == Shape::none && creature.race1 == Race::ent;
        // The test for fire keeps the line from being added once for each element. It can follow a
        // resistance line, since of the protections only immunity cancels it.
        if (element.resist == Resist::fire && ent_without_form && !creature.immune_fire)
            lines.emplace_back("あなたは火に弱い。");
    }
}

// The sustains are indexed by stat, so the rows of sustain_lines may be reordered freely; only the
// order on screen changes.
void add_sustains(const creature_record& creature, Lines& lines) {
    for (const SustainLine& line : sustain_lines) {
        if (creature.sustains[line.stat]) lines.emplace_back(line.text);
    }
}

void add_weapon_lines(const creature_record& creature, const ObjectFlags& flags, Lines& lines) {
    // The first equipment slot alone decides: when it is empty, no weapon line is told, even if
    // other equipment has set some of these flags.
    if (!creature.inventory[slot::first_equipment].exists()) return;
    add_flag_lines(flags, weapon_lines, lines);
    for (const BaneLines& bane : bane_lines) {
        // With both flags set, only the kill text is told.
        if (flags.has(bane.kill.flag)) {
            lines.emplace_back(bane.kill.text);
        } else if (flags.has(bane.slay.flag)) {
            lines.emplace_back(bane.slay.text);
        }
    }
    add_flag_lines(flags, last_weapon_lines, lines);
}

} // namespace

// Takes the creature as non-const solely to record what was learned. It returns after the player
// has gone through all pages, because the pager waits for keys.
void show_self_knowledge_report(creature_record& creature) {
    // The header prints the stat limits and the life rank, so both are marked as known along with
    // it. Other knowledge bits stay as they were.
    creature.knowledge_bits |= Knowledge::stat_limits | Knowledge::life_rating;
    // Taken once, since two sections below need the same set.
    const ObjectFlags flags = equipment_flags(creature);
    Lines lines;
    add_header(creature, lines);
    add_identity(creature, lines);
    // Both power functions append to the vector like the helpers here, and leave what it already
    // holds in place.
    add_racial_power_lines(creature, lines);
    add_class_power_lines(creature, lines);
    add_mutations(creature, lines);
    add_state_lines(creature, bad_state_lines, lines);
    add_curses(creature, lines);
    // Stands after the curses, so bad states and boons need two tables although their rows have
    // the same type.
    add_state_lines(creature, boon_lines, lines);
    add_attack_bits(creature, lines);
    add_state_lines(creature, sense_lines, lines);
    add_elements(creature, lines);
    // Has to follow add_elements directly for the resistances to read as one block.
    add_state_lines(creature, other_resistance_lines, lines);
    add_sustains(creature, lines);
    add_flag_lines(flags, equipment_lines, lines);
    add_weapon_lines(creature, flags, lines);
    // The leading spaces only push the title to the right of the column where the lines begin.
    show_report_pages("        あなたの状態:", lines);
}
