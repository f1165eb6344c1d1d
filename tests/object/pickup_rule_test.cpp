/*
 * Checks how a line of pickup rule text becomes a rule, how the rule is written back as text and
 * how it is put into words for the player. Most tests walk a table and call parse_pickup_rule(),
 * then compare the result or pass it to pickup_rule_to_text() or describe_pickup_rule(). The rule
 * file test instead feeds lines one by one into the shared pickup_rule_list, which it resets
 * first.
 */
#include "object/pickup/pickup_rule.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "object/pickup/editor/editor_draw.h"
#include "object/pickup/rule_list.h"

namespace {

using K = PickupKeyword;

// A text and the rule expected from it. `written` is the normal form, which may differ from the
// input: "ダイス目 7武器" comes back as "ダイス目7以上の武器". Text that does not read wholly as keywords becomes
// a name, as with "ダイス目100以上の武器", where the number has three digits.
struct ParseCase {
    std::string_view text;
    std::string_view written; ///< Empty when the text is no rule.
    std::string_view name;
    std::initializer_list<K> keywords;
};

// The rule that each text makes, and how it is written back.
const ParseCase parse_cases[] = {
    {"!無価値の武器", "!無価値の武器", "", {K::worthless, K::weapons}},
    {"武器", "武器", "", {K::weapons}},
    {"武器:", "武器", "", {K::weapons}},
    {"武器x", "武器x", "武器x", {}},
    {"すべての 鑑定済みの 武器", "すべての鑑定済みの武器", "", {K::all, K::identified, K::weapons}},
    {"ダイス目30以上の武器", "ダイス目30以上の武器", "", {K::dice_at_least, K::weapons}},
    {"ダイス目 7武器", "ダイス目7以上の武器", "", {K::dice_at_least, K::weapons}},
    {"ダイス目100以上の武器", "ダイス目100以上の武器", "ダイス目100以上の武器", {}},
    {"修正値 5以上の指輪", "修正値5以上の指輪", "", {K::bonus_at_least, K::rings}},
    {"(!アイテム", "(!アイテム", "", {K::items}},
    {";(アイテム", "(;アイテム", "", {K::items}},
    {"~アーティファクト", "~アーティファクト", "", {K::artifact}},
    {"アーティファクトの剣", "アーティファクトの剣", "アーティファクトの剣", {}},
    {"アイテム：帰還の巻物#!r", "アイテム:帰還の巻物#!r", "帰還の巻物", {K::items}},
    {"矢:Seeker ARROW", "矢:seeker arrow", "seeker arrow", {K::missiles}},
    {"未判明の:アイスクリーム", "未判明のアイスクリーム", "アイスクリーム", {K::unaware}},
    {"^アイス", "^アイス", "^アイス", {}},
    // A name that would read as a keyword, a prefix or a command keeps its ":".
    {"~:矢", "~:矢", "矢", {}},
    {"未鑑定の:上質の", "未鑑定の:上質の", "上質の", {K::unidentified}},
    {"上質の: 靴", "上質の: 靴", " 靴", {K::good}},
    {":", ":", "", {}},
    {":!x", ":!x", "!x", {}},
    {"::x", "::x", ":x", {}},
    {":%:pref.prf", ":%:pref.prf", "%:pref.prf", {}},
    {"収集中の魔法書#@m1", "収集中の魔法書#@m1", "", {K::collecting, K::books}},
    {"", "", "", {}},
    {"#刻むだけ", "", "", {}},
    {"?:[EQU $CLASS Archer]", "", "", {}},
    {"A:\\e", "", "", {}},
};

TEST(PickupRuleText, RulesParseAndAreWrittenBack) {
    for (const ParseCase& c : parse_cases) {
        SCOPED_TRACE(cp932_to_utf8(c.text));
        const auto rule = parse_pickup_rule(c.text, false);
        // Comments, conditions and, with the flag false, empty text must give no rule, so there is
        // nothing further to compare.
        if (c.written.empty()) {
            EXPECT_FALSE(rule);
            continue;
        }
        ASSERT_TRUE(rule);
        EXPECT_EQ(cp932_to_utf8(pickup_rule_to_text(*rule)), cp932_to_utf8(c.written));
        EXPECT_EQ(cp932_to_utf8(rule->name), cp932_to_utf8(c.name));
        EXPECT_EQ(rule->keywords, PickupKeywords(c.keywords));

        // Writing a rule and parsing it again must lose nothing. Action and inscription get their
        // own checks because is_same_rule() does not settle them.
        const auto again = parse_pickup_rule(pickup_rule_to_text(*rule), false);
        ASSERT_TRUE(again);
        EXPECT_TRUE(is_same_rule(*again, *rule));
        EXPECT_EQ(again->action, rule->action);
        EXPECT_EQ(again->inscription, rule->inscription);
    }
}

// Without a prefix a rule picks up and shows on the map. "!", "~" and ";" replace the pick-up
// part, while "(" takes away only the map part, so "(~武器" is just `leave`.
TEST(PickupRuleText, PrefixesSetTheAction) {
    using A = PickupAction;
    const std::pair<std::string_view, Flags<A>> cases[] = {
        {"武器", A::pick_up | A::show_on_map},
        {"!武器", A::destroy | A::show_on_map},
        {"~武器", A::leave | A::show_on_map},
        {";武器", A::ask | A::show_on_map},
        {"(武器", A::pick_up},
        {"(~武器", A::leave},
        {"!;武器", A::destroy | A::show_on_map}, // only one of "!", "~" and ";": the rest is the name
    };
    for (const auto& [text, action] : cases) {
        SCOPED_TRACE(cp932_to_utf8(text));
        EXPECT_EQ(parse_pickup_rule(text, false)->action, action);
    }
    EXPECT_EQ(parse_pickup_rule("!;武器", false)->name, ";武器");
}

TEST(PickupRuleText, AnEmptyLineIsARuleOnlyWhenAllowed) {
    EXPECT_FALSE(parse_pickup_rule("", false));
    const auto everything = parse_pickup_rule("", true);
    ASSERT_TRUE(everything);
    EXPECT_EQ(everything->keywords, PickupKeywords({K::items}));
    // The flag admits empty text only; a comment line is still no rule.
    EXPECT_FALSE(parse_pickup_rule("#x", true));
}

TEST(PickupRuleText, RuleFileLinesSkipRepeatsAndStopAtTabs) {
    // The reset leaves one built-in rule, "(=g", at index 0, so rules from lines start at index 1.
    reset_pickup_rules();
    add_pickup_rule_line("~武器");
    // This line and the next repeat the keywords of "~武器" with another action or inscription, so
    // both are dropped and the first one stands.
    add_pickup_rule_line("!武器");
    add_pickup_rule_line("武器#別の銘");
    add_pickup_rule_line("防具\t:鎧");
    add_pickup_rule_line("ただの説明文ではない行");
    add_pickup_rule_line("?:1");
    // The built-in rule plus "~武器", "防具" and the plain text make four. The tab cuts ":鎧" off the
    // third, and "?:1" adds nothing.
    ASSERT_EQ(pickup_rule_list.size(), 4);
    EXPECT_EQ(pickup_rule_to_text(pickup_rule_list[0]), "(=g");
    EXPECT_EQ(pickup_rule_to_text(pickup_rule_list[1]), "~武器");
    EXPECT_EQ(pickup_rule_to_text(pickup_rule_list[2]), "防具");
    // Any other text is a rule for the objects whose names hold it.
    EXPECT_EQ(pickup_rule_list[3].name, "ただの説明文ではない行");
}

// A rule and its full explanation. The map key named in the sentence follows the action: 'M' for
// picking up or asking, 'K' for destroying and 'N' for leaving, with no key when "(" hides the
// object.
struct DescriptionCase {
    std::string_view rule;
    std::string_view sentence;
};

const DescriptionCase description_cases[] = {
    {"武器", "全ての武器を拾う。全体マップ('M')で'M'を押したときに表示する。"},
    {"!^長剣", "全てのアイテムで、名前が「長剣」で始まるものを破壊する。全体マップ('M')で'K'を押したときに表示する。"},
    {"(~並の防具", "並の防具を放置する。全体マップには表示しない。"},
    {";エゴ", "エゴアイテムの装備を確認の後に拾う。全体マップ('M')で'M'を押したときに表示する。"},
    {"ダイス目12以上の", "ダメージダイスの最大値が12以上の武器を拾う。全体マップ('M')で'M'を押したときに表示する。"},
    {"修正値3以上の指輪:力#@%all",
     "修正値が(+3)以上の指輪で、名前が「力」を含むものに「@%all」(%allは全能力を表す記号で置換)と刻んで拾う。"
     "全体マップ('M')で'M'を押したときに表示する。"},
    {"~第一領域の2冊目の",
     "第一領域の全4冊の内の2冊目の魔法書を放置する。全体マップ('M')で'N'を押したときに表示する。"},
};

TEST(PickupRuleText, RulesAreExplainedInASentence) {
    for (const DescriptionCase& c : description_cases) {
        SCOPED_TRACE(cp932_to_utf8(c.rule));
        // The parse result is dereferenced unchecked, so each text in the table must be a valid
        // rule.
        EXPECT_EQ(cp932_to_utf8(describe_pickup_rule(*parse_pickup_rule(c.rule, false))), cp932_to_utf8(c.sentence));
    }
}

} // namespace
