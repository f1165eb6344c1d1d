/*
 * Turns a line of text into a pickup rule and a rule back into text. parse_pickup_rule passes a
 * shrinking view from helper to helper: the action prefixes go first, then the inscription is
 * split off, then adjectives, a noun and the name are taken from the lower-cased body.
 * pickup_rule_to_text writes the parts from the same word tables and parses its own result to
 * decide whether a ":" is needed. A change to a word or to the order of the steps therefore has to
 * hold in both directions.
 */
#include <array>

#include "core/text.h"
#include "object/pickup/pickup_rule.h"

namespace {

struct KeywordText {
    PickupKeyword keyword;
    std::string_view text;
};

/// In the order in which the parser tries them. The two with a number are handled apart.
constexpr std::array adjective_texts = {
    KeywordText{PickupKeyword::all, "すべての"},
    KeywordText{PickupKeyword::collecting, "収集中の"},
    KeywordText{PickupKeyword::unaware, "未判明の"},
    KeywordText{PickupKeyword::unidentified, "未鑑定の"},
    KeywordText{PickupKeyword::identified, "鑑定済みの"},
    KeywordText{PickupKeyword::fully_identified, "*鑑定*済みの"},
    KeywordText{PickupKeyword::boosted_dice, "ダイス目の違う"},
    KeywordText{PickupKeyword::dice_at_least, "ダイス目"},
    KeywordText{PickupKeyword::bonus_at_least, "修正値"},
    KeywordText{PickupKeyword::worthless, "無価値の"},
    KeywordText{PickupKeyword::ego, "エゴ"},
    KeywordText{PickupKeyword::good, "上質の"},
    KeywordText{PickupKeyword::nameless, "無銘の"},
    KeywordText{PickupKeyword::average, "並の"},
    KeywordText{PickupKeyword::rare, "レアな"},
    KeywordText{PickupKeyword::common, "ありふれた"},
    KeywordText{PickupKeyword::wanted, "賞金首の"},
    KeywordText{PickupKeyword::unique, "ユニーク・モンスターの"},
    KeywordText{PickupKeyword::human, "人間の"},
    KeywordText{PickupKeyword::unreadable, "読めない"},
    KeywordText{PickupKeyword::first_realm, "第一領域の"},
    KeywordText{PickupKeyword::second_realm, "第二領域の"},
    KeywordText{PickupKeyword::first_book, "1冊目の"},
    KeywordText{PickupKeyword::second_book, "2冊目の"},
    KeywordText{PickupKeyword::third_book, "3冊目の"},
    KeywordText{PickupKeyword::fourth_book, "4冊目の"},
};

constexpr std::string_view artifact_text = "アーティファクト";
constexpr std::string_view at_least_text = "以上の";

/// In the order of their keywords, which is also the order in which they are tried and written.
constexpr std::array noun_texts = {
    KeywordText{PickupKeyword::items, "アイテム"},
    KeywordText{PickupKeyword::weapons, "武器"},
    KeywordText{PickupKeyword::favourite_weapons, "得意武器"},
    KeywordText{PickupKeyword::armour, "防具"},
    KeywordText{PickupKeyword::missiles, "矢"},
    KeywordText{PickupKeyword::devices, "魔法アイテム"},
    KeywordText{PickupKeyword::lights, "光源"},
    KeywordText{PickupKeyword::junk, "がらくた"},
    KeywordText{PickupKeyword::remains, "死体や骨"},
    KeywordText{PickupKeyword::books, "魔法書"},
    KeywordText{PickupKeyword::hafted, "鈍器"},
    KeywordText{PickupKeyword::shields, "盾"},
    KeywordText{PickupKeyword::launchers, "弓"},
    KeywordText{PickupKeyword::rings, "指輪"},
    KeywordText{PickupKeyword::amulets, "アミュレット"},
    KeywordText{PickupKeyword::body_armour, "鎧"},
    KeywordText{PickupKeyword::cloaks, "クローク"},
    KeywordText{PickupKeyword::helms, "兜"},
    KeywordText{PickupKeyword::gloves, "籠手"},
    KeywordText{PickupKeyword::boots, "靴"},
};

/// The order in which a rule is written back; the numbered two and the artifact are written in their place.
constexpr std::array written_adjectives = {
    PickupKeyword::all,          PickupKeyword::collecting,    PickupKeyword::unaware,
    PickupKeyword::unidentified, PickupKeyword::identified,    PickupKeyword::fully_identified,
    PickupKeyword::boosted_dice, PickupKeyword::dice_at_least, PickupKeyword::bonus_at_least,
    PickupKeyword::unreadable,   PickupKeyword::first_realm,   PickupKeyword::second_realm,
    PickupKeyword::first_book,   PickupKeyword::second_book,   PickupKeyword::third_book,
    PickupKeyword::fourth_book,  PickupKeyword::wanted,        PickupKeyword::unique,
    PickupKeyword::human,        PickupKeyword::worthless,     PickupKeyword::good,
    PickupKeyword::nameless,     PickupKeyword::average,       PickupKeyword::rare,
    PickupKeyword::common,       PickupKeyword::ego,           PickupKeyword::artifact,
};

// The artifact has its own branch because take_noun reads its word, so adjective_texts has no
// entry for it. A keyword found in neither place gives an empty text.
constexpr std::string_view adjective_text(PickupKeyword keyword) {
    if (keyword == PickupKeyword::artifact) return artifact_text;
    for (const KeywordText& entry : adjective_texts)
        if (entry.keyword == keyword) return entry.text;
    return {};
}

constexpr int max_rule_text = 1023;

struct SplitText {
    std::string body; ///< Lower-case, before any "#".
    // Absent without a "#". "x#" gives one that is present but empty, and writing the rule puts
    // its "#" back.
    std::optional<std::string> inscription;
};

// Only the first "#" splits, and only the body is lower-cased: "ABC#Def#g" gives the body "abc"
// and the inscription "Def#g".
SplitText split_off_inscription(std::string_view text) {
    SplitText split;
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        // A two-byte character is copied whole, so its second byte is neither lower-cased nor
        // taken for a "#". A lead byte at the very end has no partner and is dropped.
        if (is_lead_byte(byte)) {
            if (at + 1 >= text.size()) break;
            split.body += text.substr(at, 2);
            at += 2;
        } else if (byte == '#') {
            split.inscription = std::string(text.substr(at + 1));
            break;
        } else {
            split.body += to_lower(byte);
            ++at;
        }
    }
    return split;
}

/// Takes the prefixes that set the action.
Flags<PickupAction> take_action_prefixes(std::string_view& text) {
    // An unprefixed rule picks up and shows on the map. Each of these flags also records that its
    // prefix is still open: once cleared, a second prefix of that group ends the loop and stays in
    // the text. "!!x" thus means destroy with the name "!x", while "(!" and "!(" give the same
    // action.
    Flags<PickupAction> action = PickupAction::pick_up | PickupAction::show_on_map;
    while (!text.empty()) {
        const char prefix = text.front();
        if (action.has(PickupAction::pick_up) && is_one_of(prefix, '!', '~', ';')) {
            action.clear(PickupAction::pick_up);
            action |= prefix == '!' ? PickupAction::destroy : prefix == '~' ? PickupAction::leave : PickupAction::ask;
        } else if (action.has(PickupAction::show_on_map) && prefix == '(') {
            action.clear(PickupAction::show_on_map);
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    return action;
}

void skip_one_space(std::string_view& text) {
    if (text.starts_with(' ')) text.remove_prefix(1);
}

// Leaves the text untouched when the word does not match, so callers can try one word after
// another. At most one space after the word is dropped.
bool take_word(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    skip_one_space(text);
    return true;
}

/// "ダイス目" or "修正値" with a number of one or two digits; without one the keyword stays in the text.
bool take_numbered_word(std::string_view& text, std::string_view word, std::uint8_t& number) {
    if (!text.starts_with(word)) return false;
    // Works on a copy and assigns it to the text only on success, so a failed try loses nothing.
    std::string_view rest = text.substr(word.size());
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && is_digit(rest[digits])) ++digits;
    // Two digits keep the value at 99 or less, which fits the 8-bit field. "ダイス目 12以上の武器" sets 12
    // and leaves "武器"; "ダイス目100" is refused whole and can end up as part of a name.
    if (digits == 0 || digits > 2) return false;
    number = static_cast<std::uint8_t>(leading_number(rest.substr(0, digits)));
    rest.remove_prefix(digits);
    if (rest.starts_with(at_least_text)) rest.remove_prefix(at_least_text.size());
    skip_one_space(rest);
    text = rest;
    return true;
}

bool take_adjective(std::string_view& text, const KeywordText& entry, pickup_rule& rule) {
    // The two numbered words also store their number in the rule. If such a word is repeated, the
    // last number wins.
    switch (entry.keyword) {
    case PickupKeyword::dice_at_least: return take_numbered_word(text, entry.text, rule.dice);
    case PickupKeyword::bonus_at_least: return take_numbered_word(text, entry.text, rule.bonus);
    default: return take_word(text, entry.text);
    }
}

void take_adjectives(std::string_view& text, pickup_rule& rule) {
    // Repeats the table until a whole pass takes nothing, so adjectives may come in any order.
    // "レアな収集中の武器" loses "レアな" in the first pass and "収集中の" in the second; the third finds nothing
    // and ends the loop. Every match shortens the text, so the loop terminates.
    for (bool consumed = true; consumed;) {
        consumed = false;
        for (const KeywordText& entry : adjective_texts) {
            if (!take_adjective(text, entry, rule)) continue;
            rule.keywords.set(entry.keyword);
            consumed = true;
        }
    }
}

// Remembers enough to undo the noun if take_name finds that it was the start of a name.
struct Noun {
    PickupKeyword keyword;
    std::string_view start; ///< The rest of the text from the noun on.
};

// The artifact word may stand alone or before one noun from the table. If both are present, the
// later noun is returned, so only that one can be undone and the artifact keyword stays.
std::optional<Noun> take_noun(std::string_view& text, pickup_rule& rule) {
    std::optional<Noun> noun;
    const std::string_view before_artifact = text;
    if (take_word(text, artifact_text)) {
        rule.keywords.set(PickupKeyword::artifact);
        noun = Noun{PickupKeyword::artifact, before_artifact};
    }
    for (const KeywordText& entry : noun_texts) {
        const std::string_view before = text;
        if (!take_word(text, entry.text)) continue;
        rule.keywords.set(entry.keyword);
        return Noun{entry.keyword, before};
    }
    return noun;
}

std::string_view take_name_separator(std::string_view text) {
    if (text.starts_with(':')) return text.substr(1);
    if (text.starts_with("：")) return text.substr(std::string_view("：").size());
    return {};
}

/// What follows the noun is the name, unless it shows that the noun was the start of the name.
std::string_view take_name(std::string_view text, const std::optional<Noun>& noun, pickup_rule& rule) {
    if (text.starts_with(':') || text.starts_with("：")) return take_name_separator(text);
    if (text.empty()) {
        // A text that ends without a noun means items in general. A ":" avoids this by returning
        // earlier, so ":" alone gives a rule with neither name nor keyword.
        if (!noun) rule.keywords.set(PickupKeyword::items);
        return {};
    }
    if (!noun) return text;
    // "矢筒" first matches "矢" and leaves "筒"; the keyword is taken back and the name becomes "矢筒"
    // again. "矢:筒" keeps the keyword and has the name "筒".
    rule.keywords.clear(noun->keyword);
    return noun->start;
}

// Looks at the raw text, before prefixes and lower-casing, so "A:x" is no rule, while "a:x" is one
// with that whole text as its name.
bool is_preference_command(std::string_view text) {
    for (const std::string_view command : {"%:", "?:", "A:", "C:", "P:"})
        if (text.starts_with(command)) return true;
    return false;
}

std::string_view noun_text(PickupKeyword keyword) {
    for (const KeywordText& entry : noun_texts)
        if (entry.keyword == keyword) return entry.text;
    return {};
}

// The default action gives an empty text.
std::string action_prefixes(Flags<PickupAction> action) {
    std::string text;
    if (!action.has(PickupAction::show_on_map)) text += '(';
    if (action.has(PickupAction::ask)) text += ';';
    if (action.has(PickupAction::destroy)) text += '!';
    if (action.has(PickupAction::leave)) text += '~';
    return text;
}

// The closing word is optional when reading but is always written, as it parts the number from a
// word that starts with a digit. Without it, "修正値5" followed by "1冊目の" would be read as the number
// 51.
std::string number_at_least(int number) {
    return std::to_string(number) + std::string(at_least_text);
}

void append_adjective(std::string& text, const pickup_rule& rule, PickupKeyword keyword) {
    if (!rule.keywords.has(keyword)) return;
    text += adjective_text(keyword);
    if (keyword == PickupKeyword::dice_at_least) text += number_at_least(rule.dice);
    if (keyword == PickupKeyword::bonus_at_least) text += number_at_least(rule.bonus);
}

} // namespace

namespace {

/// Whether the text gives back the rule's name and keywords, which are all that the ":" can change.
bool reads_back_as_itself(std::string_view text, const pickup_rule& rule) {
    // An empty body is not allowed here, so a rule that would be written as nothing, or as an
    // inscription alone, fails the test and gets its ":".
    const std::optional<pickup_rule> read = parse_pickup_rule(text, false);
    return read && read->name == rule.name && read->keywords == rule.keywords;
}

} // namespace

std::optional<pickup_rule> parse_pickup_rule(std::string_view text, bool allow_empty) {
    if (is_preference_command(text)) return std::nullopt;

    pickup_rule rule;
    rule.action = take_action_prefixes(text);
    SplitText split = split_off_inscription(text);
    // With allow_empty, a text that is empty or holds only prefixes passes, and take_name turns it
    // into a rule for items. An inscription without a body is refused either way.
    if (split.body.empty() && !(allow_empty && !split.inscription)) return std::nullopt;

    // The view points into split.body, so the body has to stay unchanged until the name has been
    // taken; only the inscription is moved out afterwards.
    std::string_view rest = split.body;
    take_adjectives(rest, rule);
    const std::optional<Noun> noun = take_noun(rest, rule);
    rule.name = take_name(rest, noun, rule);
    rule.inscription = std::move(split.inscription);
    return rule;
}

std::string pickup_rule_to_text(const pickup_rule& rule) {
    std::string head = action_prefixes(rule.action);
    // The artifact is last in written_adjectives, directly before the noun, because the parser
    // looks for it only when no more adjectives match.
    for (const PickupKeyword keyword : written_adjectives) append_adjective(head, rule, keyword);
    const std::optional<PickupKeyword> noun = first_noun(rule);
    if (noun) head += noun_text(*noun);
    const std::string tail = rule.inscription ? '#' + *rule.inscription : std::string();
    std::string text = head + rule.name + tail;
    // The ":" goes before the name after a noun or "アーティファクト"; it also goes wherever the name, or a rule with
    // neither name nor keyword, would otherwise be read as keywords, a prefix or a command, so that every rule
    // reads back as itself.
    const bool after_noun = !rule.name.empty() && (noun || rule.keywords.has(PickupKeyword::artifact));
    // A rule with adjectives but no noun also needs the ":". "レアな" alone would gain the items
    // keyword on reading, whereas "レアな:" does not.
    if (after_noun || !reads_back_as_itself(text, rule)) text = head + ':' + rule.name + tail;
    return cut_text(text, max_rule_text);
}

// Gives nothing for a rule whose only noun is the artifact, which is not in noun_texts. The parser
// sets at most one keyword of that table, so for a parsed rule the first is the only one.
std::optional<PickupKeyword> first_noun(const pickup_rule& rule) {
    for (const KeywordText& entry : noun_texts)
        if (rule.keywords.has(entry.keyword)) return entry.keyword;
    return std::nullopt;
}

// Compares what the rules match, not what they do: two rules that differ only in action or
// inscription count as the same.
bool is_same_rule(const pickup_rule& a, const pickup_rule& b) {
    return a.name == b.name && a.keywords == b.keywords && a.dice == b.dice && a.bonus == b.bonus;
}
