/*
 * Turns an object's ability flags into Japanese sentences for display. Both functions fetch the
 * flag set once and walk a constant table from top to bottom, so the tables settle the wording as
 * well as the order of the output. Protection from the elements has its own table and function,
 * because the full set is told in one sentence instead of several. A flag without a row is passed
 * over silently.
 */
#include "object/describe/ability_sentences.h"

#include "model/artifact_id.h"
#include "model/ego_id.h"
#include "object/object_flags.h"

namespace {

using enum ObjectFlag;

// A row of either table. Only describe_abilities reads outdone_by; describe_element_proofs looks
// at the flag and text alone.
struct FlagSentence {
    ObjectFlag flag;
    const char* text;
    // Flags that make this sentence superfluous; having one of them is enough to drop it. The
    // empty default lets the row depend on its own flag only.
    ObjectFlags outdone_by = {};
};

// Row order is output order. An object with both kill_dragon and slay_dragon gets only the
// kill_dragon sentence, because the slay_dragon row names kill_dragon in outdone_by. The rows from
// str to blows say that something is affected, but neither by how much nor in which direction.
constexpr FlagSentence ability_sentences[] = {
    {str, "それは腕力に影響を及ぼす。"},
    {int_, "それは知能に影響を及ぼす。"},
    {wis, "それは賢さに影響を及ぼす。"},
    {dex, "それは器用さに影響を及ぼす。"},
    {con, "それは耐久力に影響を及ぼす。"},
    {chr, "それは魅力に影響を及ぼす。"},
    {magic_mastery, "それは魔法道具使用能力に影響を及ぼす。"},
    {stealth, "それは隠密行動能力に影響を及ぼす。"},
    {search, "それは探索能力に影響を及ぼす。"},
    {infra, "それは赤外線視力に影響を及ぼす。"},
    {tunnel, "それは採掘能力に影響を及ぼす。"},
    {speed, "それはスピードに影響を及ぼす。"},
    {blows, "それは打撃回数に影響を及ぼす。"},
    {brand_acid, "それは酸によって大きなダメージを与える。"},
    {brand_elec, "それは電撃によって大きなダメージを与える。"},
    {brand_fire, "それは火炎によって大きなダメージを与える。"},
    {brand_cold, "それは冷気によって大きなダメージを与える。"},
    {brand_pois, "それは敵を毒する。"},
    {chaotic, "それはカオス的な効果を及ぼす。"},
    {vampiric, "それは敵からヒットポイントを吸収する。"},
    {impact, "それは地震を起こすことができる。"},
    {vorpal, "それは非常に切れ味が鋭く敵を切断することができる。"},
    {kill_dragon, "それはドラゴンにとっての天敵である。"},
    {slay_dragon, "それはドラゴンに対して特に恐るべき力を発揮する。", {kill_dragon}},
    {kill_orc, "それはオークにとっての天敵である。"},
    {slay_orc, "それはオークに対して特に恐るべき力を発揮する。"},
    {kill_troll, "それはトロルにとっての天敵である。"},
    {slay_troll, "それはトロルに対して特に恐るべき力を発揮する。"},
    {kill_giant, "それは巨人にとっての天敵である。"},
    {slay_giant, "それはジャイアントに対して特に恐るべき力を発揮する。", {kill_giant}},
    {kill_demon, "それはデーモンにとっての天敵である。"},
    {slay_demon, "それはデーモンに対して聖なる力を発揮する。"},
    {kill_undead, "それはアンデッドにとっての天敵である。"},
    {slay_undead, "それはアンデッドに対して聖なる力を発揮する。"},
    {kill_evil, "それは邪悪なる存在にとっての天敵である。"},
    {slay_evil, "それは邪悪なる存在に対して聖なる力で攻撃する。"},
    {kill_good, "それは善良なる存在にとっての天敵である。"},
    {slay_good, "それは善良なる存在に対して地獄の力で攻撃する。"},
    {kill_animal, "それは自然界の動物にとっての天敵である。"},
    {slay_animal, "それは自然界の動物に対して特に恐るべき力を発揮する。"},
    {kill_human, "それは人間にとっての天敵である。"},
    {slay_human, "それは人間に対して特に恐るべき力を発揮する。"},
    {force_weapon, "それは使用者の魔力を使って攻撃する。"},
    {dec_mana, "それは魔力の消費を押さえる。"},
    {sust_str, "それはあなたの腕力を維持する。"},
    {sust_int, "それはあなたの知能を維持する。"},
    {sust_wis, "それはあなたの賢さを維持する。"},
    {sust_dex, "それはあなたの器用さを維持する。"},
    {sust_con, "それはあなたの耐久力を維持する。"},
    {sust_chr, "それはあなたの魅力を維持する。"},
    {im_acid, "それは酸に対する完全な免疫を授ける。"},
    {im_elec, "それは電撃に対する完全な免疫を授ける。"},
    {im_fire, "それは火に対する完全な免疫を授ける。"},
    {im_cold, "それは寒さに対する完全な免疫を授ける。"},
    {throw_, "それは敵に投げて大きなダメージを与えることができる。"},
    {free_act, "それは麻痺に対する完全な免疫を授ける。"},
    {hold_life, "それは生命力吸収に対する耐性を授ける。"},
    {res_fear, "それは恐怖への完全な耐性を授ける。"},
    {res_acid, "それは酸への耐性を授ける。"},
    {res_elec, "それは電撃への耐性を授ける。"},
    {res_fire, "それは火への耐性を授ける。"},
    {res_cold, "それは寒さへの耐性を授ける。"},
    {res_pois, "それは毒への耐性を授ける。"},
    {res_lite, "それは閃光への耐性を授ける。"},
    {res_dark, "それは暗黒への耐性を授ける。"},
    {res_blind, "それは盲目への耐性を授ける。"},
    {res_conf, "それは混乱への耐性を授ける。"},
    {res_sound, "それは轟音への耐性を授ける。"},
    {res_shards, "それは破片への耐性を授ける。"},
    {res_nether, "それは地獄への耐性を授ける。"},
    {res_nexus, "それは因果混乱への耐性を授ける。"},
    {res_chaos, "それはカオスへの耐性を授ける。"},
    {res_disen, "それは劣化への耐性を授ける。"},
    {levitation, "それは宙に浮くことを可能にする。"},
    {lite, "それは永遠の明かりを授ける(半径に+1)。"},
    {see_invis, "それは透明なモンスターを見ることを可能にする。"},
    {telepathy, "それはテレパシー能力を授ける。"},
    {esp_animal, "それは自然界の生物を感知する。"},
    {esp_undead, "それはアンデッドを感知する。"},
    {esp_demon, "それは悪魔を感知する。"},
    {esp_orc, "それはオークを感知する。"},
    {esp_troll, "それはトロルを感知する。"},
    {esp_giant, "それは巨人を感知する。"},
    {esp_dragon, "それはドラゴンを感知する。"},
    {esp_human, "それは人間を感知する。"},
    {esp_evil, "それは邪悪な存在を感知する。"},
    {esp_good, "それは善良な存在を感知する。"},
    {esp_nonliving, "それは活動する無生物体を感知する。"},
    {esp_unique, "それは特別な強敵を感知する。"},
    {slow_digest, "それはあなたの新陳代謝を遅くする。"},
    {regen, "それは体力回復力を強化する。"},
    {warning, "それは危険に対して警告を発する。"},
    {reflect, "それは矢やボルトを反射する。"},
    {sh_fire, "それは炎のバリアを張る。"},
    {sh_elec, "それは電気のバリアを張る。"},
    {sh_cold, "それは冷気のバリアを張る。"},
    {no_magic, "それは反魔法バリアを張る。"},
    {no_tele, "それはテレポートを邪魔する。"},
    {xtra_might, "それは矢／ボルト／弾をより強力に発射することができる。"},
    {xtra_shots, "それは矢／ボルト／弾を非常に早く発射することができる。"},
    {blessed, "それは神に祝福されている。"},
};

// Used one by one only when the object lacks part of ignore_element_flags.
constexpr FlagSentence element_sentences[] = {
    {ignore_acid, "それは酸では傷つかない。"},
    {ignore_elec, "それは電撃では傷つかない。"},
    {ignore_fire, "それは火炎では傷つかない。"},
    {ignore_cold, "それは冷気では傷つかない。"},
};

} // namespace

std::vector<std::string> describe_abilities(const object_record& object) {
    const ObjectFlags flags = object_flag_words(object);
    // Both kinds of item shrink the light radius, so the usual wording of the lite row would say
    // the opposite of what they do.
    const bool darkens = object.name2 == ego_id::gloom || object.name1 == artifact_id::darkness_amulet;

    std::vector<std::string> sentences;
    for (const FlagSentence& row : ability_sentences) {
        // This test comes before the change of wording below, so a darkening object without the
        // lite flag gets no sentence about light.
        if (!flags.has(row.flag) || flags.has_any(row.outdone_by)) continue;
        // Only the lite row is replaced; a darkening object keeps the normal text for its other
        // abilities.
        sentences.emplace_back(row.flag == lite && darkens ? "それは明かりの半径を狭める(半径に-1)。" : row.text);
    }
    return sentences;
}

// Gives an empty list when no element is covered, one sentence for the full set, and otherwise one
// for each matching row.
std::vector<std::string> describe_element_proofs(const object_record& object) {
    const ObjectFlags flags = object_flag_words(object);
    // Must come before the loop, which would otherwise list the elements separately. With acid,
    // fire and cold but not lightning, this test fails and the loop gives three sentences.
    if (flags.has_all(ignore_element_flags)) return {"それは酸・電撃・火炎・冷気では傷つかない。"};

    std::vector<std::string> sentences;
    for (const FlagSentence& row : element_sentences) {
        if (flags.has(row.flag)) sentences.emplace_back(row.text);
    }
    return sentences;
}
