/*
 * Respells romanised names in katakana and bends Japanese verb phrases, both by walking a table of
 * replacements. `romaji_to_kana` applies every row of its table in turn to the whole name, so a
 * row's place matters as much as its content. `conjugate_verb_continuative` stops at the first row
 * that fits and changes the end of the phrase alone. Neither keeps any state between calls.
 */
#include "core/japanese.h"

#include "core/text.h"

namespace {

struct Rewrite {
    std::string_view pattern;
    std::string_view replacement;
};

// Marks where the name stops, so that rows such as "ar$" match at the end alone.
constexpr char end_of_name = '$';

// clang-format off
/// Each row is applied to the whole name before the next, so later rows see the work of earlier ones.
constexpr Rewrite romaji_table[] = {
    {"mb", "nb"}, {"mp", "np"}, {"mv", "nv"}, {"mm", "nm"}, {"x", "ks"}, {"ar$", "a-ru$"},
    {"ir$", "ia$"}, {"or$", "o-ru$"}, {"ra", "ラ"}, {"ri", "リ"}, {"ru", "ル"}, {"re", "レ"},
    {"ro", "ロ"}, {"ir", "ia"}, {"ur", "ua"}, {"er", "ea"}, {"ar", "aル"}, {"sha", "シャ"},
    {"shi", "シ"}, {"shu", "シュ"}, {"she", "シェ"}, {"sho", "ショ"}, {"tha", "サ"}, {"thi", "シ"},
    {"thu", "ス"}, {"the", "セ"}, {"tho", "ソ"}, {"cha", "ハ"}, {"chi", "ヒ"}, {"chu", "フ"},
    {"che", "ヘ"}, {"cho", "ホ"}, {"dha", "ザ"}, {"dhi", "ジ"}, {"dhu", "ズ"}, {"dhe", "ゼ"},
    {"dho", "ゾ"}, {"ba", "バ"}, {"bi", "ビ"}, {"bu", "ブ"}, {"be", "ベ"}, {"bo", "ボ"},
    {"ca", "カ"}, {"ci", "キ"}, {"cu", "ク"}, {"ce", "ケ"}, {"co", "コ"}, {"da", "ダ"},
    {"di", "ディ"}, {"du", "ドゥ"}, {"de", "デ"}, {"do", "ド"}, {"fa", "ファ"}, {"fi", "フィ"},
    {"fu", "フ"}, {"fe", "フェ"}, {"fo", "フォ"}, {"ga", "ガ"}, {"gi", "ギ"}, {"gu", "グ"},
    {"ge", "ゲ"}, {"go", "ゴ"}, {"ha", "ハ"}, {"hi", "ヒ"}, {"hu", "フ"}, {"he", "ヘ"},
    {"ho", "ホ"}, {"ja", "ジャ"}, {"ji", "ジ"}, {"ju", "ジュ"}, {"je", "ジェ"}, {"jo", "ジョ"},
    {"ka", "カ"}, {"ki", "キ"}, {"ku", "ク"}, {"ke", "ケ"}, {"ko", "コ"}, {"la", "ラ"},
    {"li", "リ"}, {"lu", "ル"}, {"le", "レ"}, {"lo", "ロ"}, {"ma", "マ"}, {"mi", "ミ"},
    {"mu", "ム"}, {"me", "メ"}, {"mo", "モ"}, {"na", "ナ"}, {"ni", "ニ"}, {"nu", "ヌ"},
    {"ne", "ネ"}, {"no", "ノ"}, {"pa", "パ"}, {"pi", "ピ"}, {"pu", "プ"}, {"pe", "ペ"},
    {"po", "ポ"}, {"qu", "ク"}, {"sa", "サ"}, {"si", "シ"}, {"su", "ス"}, {"se", "セ"},
    {"so", "ソ"}, {"ta", "タ"}, {"ti", "ティ"}, {"tu", "トゥ"}, {"te", "テ"}, {"to", "ト"},
    {"va", "ヴァ"}, {"vi", "ヴィ"}, {"vu", "ヴ"}, {"ve", "ヴェ"}, {"vo", "ヴォ"}, {"wa", "ワ"},
    {"wi", "ウィ"}, {"wu", "ウ"}, {"we", "ウェ"}, {"wo", "ウォ"}, {"ya", "ヤ"}, {"yu", "ユ"},
    {"yo", "ヨ"}, {"za", "ザ"}, {"zi", "ジ"}, {"zu", "ズ"}, {"ze", "ゼ"}, {"zo", "ゾ"},
    {"dh", "ズ"}, {"ch", "フ"}, {"th", "ス"}, {"b", "ブ"}, {"c", "ク"}, {"d", "ド"},
    {"f", "フ"}, {"g", "グ"}, {"h", "フ"}, {"j", "ジュ"}, {"k", "ク"}, {"l", "ル"},
    {"m", "ム"}, {"n", "ン"}, {"p", "プ"}, {"q", "ク"}, {"r", "ル"}, {"s", "ス"},
    {"t", "ト"}, {"v", "ヴ"}, {"w", "ウ"}, {"y", "イ"}, {"a", "ア"}, {"i", "イ"},
    {"u", "ウ"}, {"e", "エ"}, {"o", "オ"}, {"-", "ー"},
};

/// The longer endings come first.
constexpr Rewrite verb_endings[] = {
    {"する", "し"}, {"いる", "いて"}, {"える", "え"}, {"ける", "け"}, {"げる", "げ"}, {"せる", "せ"},
    {"ぜる", "ぜ"}, {"てる", "て"}, {"でる", "で"}, {"ねる", "ね"}, {"へる", "へ"}, {"べる", "べ"},
    {"める", "め"}, {"れる", "れ"}, {"う", "い"}, {"く", "き"}, {"ぐ", "ぎ"}, {"す", "し"},
    {"ず", "じ"}, {"つ", "ち"}, {"づ", "ぢ"}, {"ぬ", "に"}, {"ふ", "ひ"}, {"ぶ", "び"},
    {"む", "み"}, {"る", "り"},
};
// clang-format on

} // namespace

std::string romaji_to_kana(std::string_view name) {
    // "Thor" becomes "thor$", then "tho-ru$", "tho-ル$", "ソ-ル$" and "ソール$", and the cut at the mark
    // leaves "ソール". Three-letter rows stand before the shorter ones they contain: with "ho" first,
    // "tho" would become "tホ".
    std::string text = lowercase_text_sjis(name) + end_of_name;
    for (const auto& [pattern, replacement] : romaji_table) text = replace_text(text, pattern, replacement);
    // The result ends at the first mark, so the name itself must not hold a "$".
    return text.substr(0, text.find(end_of_name));
}

std::string conjugate_verb_continuative(std::string_view phrase) {
    for (const auto& [ending, joining_form] : verb_endings) {
        // "する" stands before "る" in the table, so "攻撃する" becomes "攻撃し" and not "攻撃すり".
        if (!string_ends_with(phrase, ending)) continue;
        return std::string(phrase.substr(0, phrase.size() - ending.size())).append(joining_form);
    }
    // No listed ending fits, so a conjunction joins what follows; an empty phrase also ends up
    // here.
    return std::string(phrase) + "そして";
}
