/*
 * Puts an object's curses into Japanese sentences, with the grade and the single effects told
 * apart. The grade is the first that fits, from the strongest down, while the effects are all
 * listed in table order. Neither function checks whether the player knows of the curse.
 */
#include "object/describe/curse_text.h"

#include "core/format.h"
#include "object/object_flags.h"

namespace {

struct CurseText {
    Curse curse;
    const char* sentence;
    // Ability flags that call for the same sentence without the curse; empty if there are none.
    ObjectFlags same_effect = {};
};

constexpr CurseText curse_texts[] = {
    {CURSE_ANCIENT_GRUDGE, "それは太古の禍々しい怨念が宿っている。", {ObjectFlag::foul_curse}},
    {CURSE_ANGERS_MONSTERS, "それは付近のモンスターを怒らせる。", {ObjectFlag::aggravate}},
    {CURSE_DRAINS_EXPERIENCE, "それは経験値を吸い取る。", {ObjectFlag::drain_exp}},
    {CURSE_WEAK_REGENERATION, "それは回復力を弱める。"},
    {CURSE_ADDS_LIGHT_CURSES, "それは弱い呪いを増やす。"},
    {CURSE_ADDS_HEAVY_CURSES, "それは強力な呪いを増やす。"},
    {CURSE_CALLS_ANIMALS, "それは動物を呼び寄せる。"},
    {CURSE_CALLS_DEMONS, "それは悪魔を呼び寄せる。"},
    {CURSE_CALLS_DRAGONS, "それはドラゴンを呼び寄せる。"},
    {CURSE_FEAR, "それは恐怖感を引き起こす。"},
    {CURSE_RANDOM_TELEPORT, "それはランダムなテレポートを引き起こす。", {ObjectFlag::teleport}},
    {CURSE_MISSES_ATTACKS, "それは攻撃を外しやすい。"},
    {CURSE_EASY_TO_HIT, "それは攻撃を受けやすい。"},
    {CURSE_HARD_CASTING, "それは魔法を唱えにくくする。"},
    {CURSE_FAST_METABOLISM, "それはあなたの新陳代謝を速くする。"},
    {CURSE_DRAINS_HP, "それはあなたの体力を吸い取る。"},
    {CURSE_DRAINS_MANA, "それはあなたの魔力を吸い取る。"},
};

} // namespace

std::string describe_curse_grade(const object_record& object) {
    // Tested first, so an object that also has HEAVY_CURSE is told only as divine. For this grade,
    // xtra1 is the number shown in the text.
    if (object.cursed.has(DIVINE_CURSE))
        return format_text("それは神格 %d の神域の呪いがかけられている。", object.xtra1);
    if (object.cursed.has(HEAVY_CURSE)) return "それは強力な呪いがかけられている。";
    return object.is_cursed() ? "それは呪われている。" : "";
}

std::vector<std::string> describe_curse_effects(const object_record& object) {
    const ObjectFlags flags = object_flag_words(object);
    std::vector<std::string> sentences;
    // Curse and flag share one test, so an object with both CURSE_RANDOM_TELEPORT and the teleport
    // flag still gets one sentence.
    for (const CurseText& entry : curse_texts)
        if (object.cursed.has(entry.curse) || flags.has_any(entry.same_effect)) sentences.emplace_back(entry.sentence);
    return sentences;
}
