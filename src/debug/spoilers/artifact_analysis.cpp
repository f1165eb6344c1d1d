/*
 * Turns an object into lists of ability names for the artifact spoilers and prints such an
 * analysis as one entry. The object's flags are matched against fixed tables that pair a flag with
 * a word, and each table feeds one list of the analysis. Gathering and printing meet only in the
 * ArtifactAnalysis record, so an analysis can be completed by its owner before it is written.
 */
#include "debug/spoilers/artifact_analysis.h"

#include <span>

#include "debug/spoilers/spoiler_file.h"
#include "object/describe/activation_text.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"

namespace {

struct AbilityRow {
    ObjectFlag flag;
    const char* text;
};

using F = ObjectFlag;

// In this and the following tables the order of the rows is the order of the words in the spoiler,
// whatever the order of the flags in the object.
constexpr AbilityRow stat_rows[] = {{F::str, "腕力"},   {F::int_, "知能"},  {F::wis, "賢さ"},
                                    {F::dex, "器用さ"}, {F::con, "耐久力"}, {F::chr, "魅力"}};
constexpr AbilityRow pval_rows[] = {{F::magic_mastery, "魔法道具使用能力"},
                                    {F::stealth, "隠密"},
                                    {F::search, "探索"},
                                    {F::infra, "赤外線視力"},
                                    {F::tunnel, "採掘"},
                                    {F::blows, "攻撃回数"},
                                    {F::speed, "スピード"}};
constexpr AbilityRow brand_rows[] = {{F::brand_acid, "溶解"}, {F::brand_elec, "電撃"}, {F::brand_fire, "焼棄"},
                                     {F::brand_cold, "凍結"}, {F::brand_pois, "毒殺"}, {F::force_weapon, "理力"},
                                     {F::chaotic, "混沌"},    {F::vampiric, "吸血"},   {F::impact, "地震"},
                                     {F::vorpal, "切れ味"}};
// The slaying and the stronger killing flag of a race are separate rows, the latter starred. An
// object that has both flags gets both words.
constexpr AbilityRow slay_rows[] = {
    {F::slay_animal, "動物"},         {F::kill_animal, "*動物*"},    {F::slay_evil, "邪悪"},
    {F::kill_evil, "*邪悪*"},         {F::slay_good, "善良"},        {F::kill_good, "*善良*"},
    {F::slay_human, "人間"},          {F::kill_human, "*人間*"},     {F::slay_undead, "アンデッド"},
    {F::kill_undead, "*アンデッド*"}, {F::slay_demon, "悪魔"},       {F::kill_demon, "*悪魔*"},
    {F::slay_orc, "オーク"},          {F::kill_orc, "*オーク*"},     {F::slay_troll, "トロル"},
    {F::kill_troll, "*トロル*"},      {F::slay_giant, "巨人"},       {F::kill_giant, "*巨人*"},
    {F::slay_dragon, "ドラゴン"},     {F::kill_dragon, "*ドラゴン*"}};
// Immunities go to a list of their own and do not suppress the resistance to the same element, so
// an object with both flags appears under both headings.
constexpr AbilityRow immunity_rows[] = {
    {F::im_acid, "酸"}, {F::im_elec, "電撃"}, {F::im_fire, "火炎"}, {F::im_cold, "冷気"}};
constexpr AbilityRow resistance_rows[] = {
    {F::res_acid, "酸"},     {F::res_elec, "電撃"},      {F::res_fire, "火炎"},    {F::res_cold, "冷気"},
    {F::res_pois, "毒"},     {F::res_fear, "恐怖"},      {F::res_lite, "閃光"},    {F::res_dark, "暗黒"},
    {F::res_blind, "盲目"},  {F::res_conf, "混乱"},      {F::res_sound, "轟音"},   {F::res_shards, "破片"},
    {F::res_nether, "地獄"}, {F::res_nexus, "因果混乱"}, {F::res_chaos, "カオス"}, {F::res_disen, "劣化"}};
constexpr AbilityRow sustain_rows[] = {{F::sust_str, "腕力"},   {F::sust_int, "知能"},   {F::sust_wis, "賢さ"},
                                       {F::sust_dex, "器用さ"}, {F::sust_con, "耐久力"}, {F::sust_chr, "魅力"}};
constexpr AbilityRow misc_rows[] = {{F::throw_, "投擲"},
                                    {F::reflect, "反射"},
                                    {F::free_act, "麻痺知らず"},
                                    {F::hold_life, "生命力維持"},
                                    {F::sh_fire, "火炎オーラ"},
                                    {F::sh_elec, "電撃オーラ"},
                                    {F::sh_cold, "冷気オーラ"},
                                    {F::no_tele, "反テレポート"},
                                    {F::no_magic, "反魔法"},
                                    {F::levitation, "浮遊"},
                                    {F::see_invis, "可視透明"},
                                    {F::telepathy, "テレパシー"},
                                    {F::esp_animal, "動物感知"},
                                    {F::esp_undead, "不死感知"},
                                    {F::esp_demon, "悪魔感知"},
                                    {F::esp_orc, "オーク感知"},
                                    {F::esp_troll, "トロル感知"},
                                    {F::esp_giant, "巨人感知"},
                                    {F::esp_dragon, "ドラゴン感知"},
                                    {F::esp_human, "人間感知"},
                                    {F::esp_evil, "邪悪感知"},
                                    {F::esp_good, "善良感知"},
                                    {F::esp_nonliving, "無生物感知"},
                                    {F::esp_unique, "ユニーク感知"},
                                    {F::slow_digest, "遅消化"},
                                    {F::regen, "急速回復"},
                                    {F::warning, "警告"},
                                    {F::xtra_shots, "追加射撃"},
                                    {F::drain_exp, "経験値吸収"},
                                    {F::aggravate, "反感"},
                                    {F::blessed, "祝福"},
                                    {F::dec_mana, "消費魔力減少"}};

// Must name the same six flags as sustain_rows: add_family replaces those rows by a single word
// when this whole set is present.
constexpr ObjectFlags sustain_flags = {F::sust_str, F::sust_int, F::sust_wis, F::sust_dex, F::sust_con, F::sust_chr};

// Appends without clearing, which lets several tables feed one list, as the stats and the other
// pval abilities do.
void add_abilities(const ObjectFlags& flags, std::span<const AbilityRow> rows, std::vector<std::string>& list) {
    for (const AbilityRow& row : rows) {
        if (flags.has(row.flag)) list.emplace_back(row.text);
    }
}

/// All six of a family are named by one word.
void add_family(const ObjectFlags& flags, const ObjectFlags& family, std::span<const AbilityRow> rows,
                std::vector<std::string>& list) {
    // The shorthand needs the complete family. With five of the six flags the five are named one
    // by one.
    if (flags.has_all(family)) {
        list.emplace_back("全能力");
    } else {
        add_abilities(flags, rows, list);
    }
}

// Tested from the strongest curse to the weakest, so an object with several of these flags is
// described by the gravest alone. Returns null for an object with none of them.
const char* curse_word(Curses curses) {
    if (curses.has(DIVINE_CURSE)) return "神域の呪い";
    if (curses.has(HEAVY_CURSE)) return "強力な呪い";
    if (curses.has(CURSED)) return "呪い";
    return nullptr;
}

std::vector<std::string> misc_abilities(const object_record& object, const ObjectFlags& flags) {
    std::vector<std::string> list;
    add_abilities(flags, misc_rows, list);
    // The light of radius 3 follows from being a light source with an artifact name and has no
    // flag of its own in this test. The flag below is checked independently, so both lines can
    // appear.
    if (object.tval == Tval::light && has_artifact_name(object)) list.emplace_back("永久光源(半径3)");
    if (flags.has(F::lite)) list.emplace_back("永久光源(半径1)");
    if (flags.has(F::foul_curse)) list.emplace_back("太古の怨念");
    if (const char* word = curse_word(object.cursed)) list.emplace_back(word);
    return list;
}

} // namespace

// Fills the description, the lists, and the pval and activation texts where they apply. The extra
// and closing texts are not set here. The lists are built from the flags alone, so the pval
// abilities are gathered even when the pval is zero.
ArtifactAnalysis analyse_artifact(const object_record& object) {
    const ObjectFlags flags = object_flag_words(object);
    ArtifactAnalysis analysis;
    // Described as fully known, whatever the player has learned about the object, and without its
    // charges.
    analysis.description = describe_object(object, ObjectDesc::no_charges | ObjectDesc::as_known);
    // The plus sign is added by hand because the number format writes just the minus: 3 becomes
    // "+3" and -2 stays "-2". A pval of zero leaves the text empty, which the writer takes as a
    // sign to skip the modifier line.
    if (object.pval != 0) analysis.pval_text = format_text("%s%d", object.pval >= 0 ? "+" : "", object.pval);
    // The stats go in before the other pval abilities because both share one list, printed after
    // the same modifier.
    add_family(flags, stat_flags, stat_rows, analysis.pval_abilities);
    add_abilities(flags, pval_rows, analysis.pval_abilities);
    add_abilities(flags, slay_rows, analysis.slays);
    add_abilities(flags, brand_rows, analysis.brands);
    add_abilities(flags, immunity_rows, analysis.immunities);
    add_abilities(flags, resistance_rows, analysis.resistances);
    add_family(flags, sustain_flags, sustain_rows, analysis.sustains);
    analysis.misc = misc_abilities(object, flags);
    if (flags.has(F::activate)) analysis.activation = describe_activation(object);
    return analysis;
}

// Prints in a fixed order: the description, the modifier, the lists, and then the optional texts.
// The file must already be open; it is left open for the next entry.
void write_artifact_entry(File& file, const ArtifactAnalysis& analysis) {
    file.print("%s\n", analysis.description);
    if (!analysis.pval_text.empty()) {
        write_wrapped_list(file, format_text("%sの修正:", analysis.pval_text), analysis.pval_abilities);
    }
    write_wrapped_list(file, "対:", analysis.slays);
    write_wrapped_list(file, "武器属性:", analysis.brands);
    write_wrapped_list(file, "免疫:", analysis.immunities);
    write_wrapped_list(file, "耐性:", analysis.resistances);
    write_wrapped_list(file, "維持:", analysis.sustains);
    // These abilities carry no heading, so the label is empty.
    write_wrapped_list(file, "", analysis.misc);
    // The extra and activation lines are left out when their text is empty, so that no bare
    // heading is printed.
    if (!analysis.extra.empty()) file.print("%s追加: %s\n", "    ", analysis.extra);
    if (!analysis.activation.empty()) file.print("%s発動: %s\n", "    ", analysis.activation);
    // Written even when the closing text is empty. The second line break leaves a blank line
    // between this entry and the next.
    file.print("%s%s\n\n", "    ", analysis.closing);
}
