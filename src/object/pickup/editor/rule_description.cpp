/*
 * Puts a parsed pickup rule into one Japanese sentence for the player. Tables map keywords to
 * phrases, and the helpers append to one shared string in reading order: adjectives, noun, name,
 * inscription, action. Each piece is worded to join on to the one before it, so the order of the
 * calls is part of the grammar. The rule is only read, and the finished sentence is cut to a
 * length limit.
 */
#include <array>

#include "core/format.h"
#include "core/text.h"
#include "object/pickup/editor/editor_draw.h"

namespace {

// Limit for a quoted name or inscription, so that one long quotation cannot by itself push the
// action off the end of the sentence.
constexpr int longest_quoted = 80;
constexpr int longest_sentence = 1023;

// The phrases are views of string literals, so a noun taken from an entry stays valid after the
// function that looked it up returns.
struct AdjectivePhrase {
    PickupKeyword keyword;
    std::string_view phrase;
    std::string_view noun; ///< What the rule is about when it names nothing; empty to keep the noun before.
};

/// In the order in which the sentence names them. The numbered two take their number in the middle.
constexpr std::array adjective_phrases = {
    AdjectivePhrase{PickupKeyword::collecting, "収集中で既に持っているスロットにまとめられる", ""},
    AdjectivePhrase{PickupKeyword::unaware, "未鑑定でその効果も判明していない", ""},
    AdjectivePhrase{PickupKeyword::unidentified, "未鑑定の", ""},
    AdjectivePhrase{PickupKeyword::identified, "鑑定済みの", ""},
    AdjectivePhrase{PickupKeyword::fully_identified, "完全に鑑定済みの", ""},
    AdjectivePhrase{PickupKeyword::boosted_dice, "ダメージダイスが通常より大きい", "武器"},
    AdjectivePhrase{PickupKeyword::dice_at_least, "ダメージダイスの最大値が", "武器"},
    AdjectivePhrase{PickupKeyword::bonus_at_least, "修正値が(+", ""},
    AdjectivePhrase{PickupKeyword::worthless, "店で無価値と判定される", ""},
    AdjectivePhrase{PickupKeyword::artifact, "アーティファクトの", "装備"},
    AdjectivePhrase{PickupKeyword::ego, "エゴアイテムの", "装備"},
    AdjectivePhrase{PickupKeyword::good, "上質の", "装備"},
    AdjectivePhrase{PickupKeyword::nameless, "エゴでもアーティファクトでもない", "装備"},
    AdjectivePhrase{PickupKeyword::average, "並の", "装備"},
    AdjectivePhrase{PickupKeyword::rare, "ドラゴン装備やカオス・ブレード等を含む珍しい", "装備"},
    AdjectivePhrase{PickupKeyword::common, "ありふれた(ドラゴン装備やカオス・ブレード等の珍しい物ではない)", "装備"},
    AdjectivePhrase{PickupKeyword::wanted, "ハンター事務所で賞金首とされている", "死体や骨"},
    AdjectivePhrase{PickupKeyword::human, "悪魔魔法で使うための人間やヒューマノイドの", "死体や骨"},
    AdjectivePhrase{PickupKeyword::unique, "ユニークモンスターの", "死体や骨"},
    AdjectivePhrase{PickupKeyword::unreadable, "あなたが読めない領域の", "魔法書"},
    AdjectivePhrase{PickupKeyword::first_realm, "第一領域の", "魔法書"},
    AdjectivePhrase{PickupKeyword::second_realm, "第二領域の", "魔法書"},
    AdjectivePhrase{PickupKeyword::first_book, "全4冊の内の1冊目の", "魔法書"},
    AdjectivePhrase{PickupKeyword::second_book, "全4冊の内の2冊目の", "魔法書"},
    AdjectivePhrase{PickupKeyword::third_book, "全4冊の内の3冊目の", "魔法書"},
    AdjectivePhrase{PickupKeyword::fourth_book, "全4冊の内の4冊目の", "魔法書"},
};

struct NounPhrase {
    PickupKeyword keyword;
    std::string_view phrase;
};

// Searched from the top, and the first keyword that the rule holds gives the noun. A rule with
// both weapons and books reads as "武器". The order agrees with that of passes_noun in
// rule_match.cpp, so a change to one needs the same change in the other.
constexpr std::array noun_phrases = {
    NounPhrase{PickupKeyword::weapons, "武器"},
    NounPhrase{PickupKeyword::favourite_weapons, "得意武器"},
    NounPhrase{PickupKeyword::armour, "防具"},
    NounPhrase{PickupKeyword::missiles, "弾や矢やクロスボウの矢"},
    NounPhrase{PickupKeyword::devices, "巻物や魔法棒や杖やロッド"},
    NounPhrase{PickupKeyword::lights, "光源用のアイテム"},
    NounPhrase{PickupKeyword::junk, "折れた棒等のガラクタ"},
    NounPhrase{PickupKeyword::remains, "死体や骨"},
    NounPhrase{PickupKeyword::books, "魔法書"},
    NounPhrase{PickupKeyword::hafted, "鈍器"},
    NounPhrase{PickupKeyword::shields, "盾"},
    NounPhrase{PickupKeyword::launchers, "スリングや弓やクロスボウ"},
    NounPhrase{PickupKeyword::rings, "指輪"},
    NounPhrase{PickupKeyword::amulets, "アミュレット"},
    NounPhrase{PickupKeyword::body_armour, "鎧"},
    NounPhrase{PickupKeyword::cloaks, "クローク"},
    NounPhrase{PickupKeyword::helms, "ヘルメットや冠"},
    NounPhrase{PickupKeyword::gloves, "籠手"},
    NounPhrase{PickupKeyword::boots, "ブーツ"},
};

/// The notes on the symbols that an inscription may hold, the longest marker first.
constexpr std::array<std::array<std::string_view, 2>, 4> inscription_notes = {{
    {"%%all", "(%%allは全能力を表す英字の記号で置換)"},
    {"%all", "(%allは全能力を表す記号で置換)"},
    {"%%", "(%%は追加能力を表す英字の記号で置換)"},
    {"%", "(%は追加能力を表す記号で置換)"},
}};

// Appends the adjectives to the sentence but only returns the noun, which the caller appends. The
// noun starts as "アイテム", and each matching adjective that carries a noun replaces it, so the last
// such adjective in the table wins.
std::string_view adjectives_and_noun(const pickup_rule& rule, std::string& sentence) {
    std::string_view noun = "アイテム";
    const std::size_t start = sentence.size();
    for (const AdjectivePhrase& entry : adjective_phrases) {
        if (!rule.keywords.has(entry.keyword)) continue;
        sentence += entry.phrase;
        // The table phrase stops where the number belongs. With a threshold of 20 the text becomes
        // "ダメージダイスの最大値が20以上の".
        if (entry.keyword == PickupKeyword::dice_at_least) sentence += format_text("%d以上の", rule.dice);
        // The phrase has already opened the bracket and written the plus sign, so 5 gives
        // "修正値が(+5)以上の".
        if (entry.keyword == PickupKeyword::bonus_at_least) sentence += format_text("%d)以上の", rule.bonus);
        if (!entry.noun.empty()) noun = entry.noun;
    }
    // An unchanged length means that no adjective was written, and "全ての" takes their place.
    if (sentence.size() == start) sentence += "全ての";
    // The general noun keeps whatever the adjectives suggested: ego with items reads "エゴアイテムの装備",
    // not "エゴアイテムのアイテム".
    if (rule.keywords.has(PickupKeyword::items)) return noun;
    for (const NounPhrase& entry : noun_phrases)
        if (rule.keywords.has(entry.keyword)) return entry.phrase;
    return noun;
}

// A leading "^" is a matching sign, not part of the name, so it is left out of the quotation and
// decides the ending instead: "^ring" gives "「ring」で始まるもの", and "ring" gives "「ring」を含むもの".
void append_name(const pickup_rule& rule, std::string& sentence) {
    if (rule.name.empty()) return;
    const bool anchored = rule.name.starts_with('^');
    sentence += "で、名前が「";
    sentence += cut_text(std::string_view(rule.name).substr(anchored ? 1 : 0), longest_quoted);
    sentence += anchored ? "」で始まるもの" : "」を含むもの";
}

// Also supplies the particle that ties the object to the verb, so it must run even for a rule
// without an inscription. An inscription that is present but empty still takes the second form.
void append_inscription(const pickup_rule& rule, std::string& sentence) {
    if (!rule.inscription) {
        sentence += "を";
        return;
    }
    sentence += "に「";
    sentence += cut_text(*rule.inscription, longest_quoted);
    sentence += "」";
    // Every longer marker contains a shorter one, so the search stops at the first hit. For
    // "%%all" a search without the break would add all four notes. The whole inscription is
    // searched, not the shortened quotation.
    for (const auto& [marker, note] : inscription_notes) {
        if (!contains_text(*rule.inscription, marker)) continue;
        sentence += note;
        break;
    }
    sentence += "と刻んで";
}

// The tests run from leave through destroy to ask, and the first flag found decides the verb. With
// none of the three, the rule reads as a plain pickup.
void append_action(const pickup_rule& rule, std::string& sentence) {
    const Flags<PickupAction> action = rule.action;
    if (action.has(PickupAction::leave)) {
        sentence += "放置する。";
    } else if (action.has(PickupAction::destroy)) {
        sentence += "破壊する。";
    } else if (action.has(PickupAction::ask)) {
        sentence += "確認の後に拾う。";
    } else {
        sentence += "拾う。";
    }
    // The key named follows the same precedence as the verb: 'N' for leave, 'K' for destroy, and
    // 'M' for the rest, including rules that ask first.
    if (!action.has(PickupAction::show_on_map)) {
        sentence += "全体マップには表示しない。";
    } else if (action.has(PickupAction::leave)) {
        sentence += "全体マップ('M')で'N'を押したときに表示する。";
    } else if (action.has(PickupAction::destroy)) {
        sentence += "全体マップ('M')で'K'を押したときに表示する。";
    } else {
        sentence += "全体マップ('M')で'M'を押したときに表示する。";
    }
}

} // namespace

// A rule without keywords, with the name "^ring", no inscription and a plain pickup starts
// "全てのアイテムで、名前が「ring」で始まるものを拾う。", and the note on the map follows.
std::string describe_pickup_rule(const pickup_rule& rule) {
    std::string sentence;
    const std::string_view noun = adjectives_and_noun(rule, sentence);
    sentence += noun;
    append_name(rule, sentence);
    append_inscription(rule, sentence);
    append_action(rule, sentence);
    return cut_text(sentence, longest_sentence);
}
