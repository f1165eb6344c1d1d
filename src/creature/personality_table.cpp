/*
 * Holds the fixed data for each personality as one row of a constant table and looks up the
 * display name from it. Rows have no key: a row belongs to the Personality value whose index
 * equals its position, so a new row, or a change of order, must be matched in the enumeration.
 * Fields left out of a row take the defaults of PersonalityInfo, which is how all but two rows end
 * up open to every sex in the default mask. The two particle fields are never both true in one
 * row, though both may be false, as they are for "Patient" and "Munchkin".
 */
#include "creature/personality_table.h"

#include "model/sex.h"

namespace {

// Shifting binds tighter than the bitwise or, so this sets one bit for each of the two named sexes
// and leaves the others clear. Sex::both appears in this mask and in the male one, so a creature
// of that sex can take either of the restricted personalities. The default mask 0xf has bits 0 to
// 3 set and thus allows the sexes with indices 0 to 3; a sex added with a higher index would be
// shut out of every row until that default is widened.
constexpr std::uint8_t female_only = 1 << index_of(Sex::female) | 1 << index_of(Sex::both);
// The counterpart of the mask above, used by the "Lucky" row as the other is by "Sexy". The two
// masks overlap in the bit of Sex::both and nowhere else.
constexpr std::uint8_t male_only = 1 << index_of(Sex::male) | 1 << index_of(Sex::both);

} // namespace

// clang-format off
const EnumArray<Personality, PersonalityInfo, personality_count> personality_table = {{{
    {.name = "平凡", .e_name = "Ordinary",
     .text =
     "取り立てて長所も短所もありません。どんな職業にも無理なくなじみます。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, 0, 0, 0, 0, 0}, .skills = {0, 0, 0, 0, 0, 0, 0, 0}, .hit_die = 0},
    {.name = "剛腕", .e_name = "Mighty",
     .text =
     "考えるより先に腕が動きます。力と体力に恵まれますが、魔法や細かい仕事は少し苦手です。",
     .joined_with_no = true, .joined_with_na = false,
     .stats = {2, -1, -1, 0, 1, 0}, .skills = {-4, -5, -2, -1, -2, -2, 9, 2}, .hit_die = 1},
    {.name = "利発", .e_name = "Shrewd",
     .text =
     "飲み込みが早く、呪文や魔法の道具をうまく扱えます。その分、体を鍛えることは怠りがちです。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {-2, 2, 0, 1, -1, 0}, .skills = {3, 7, 1, 0, 2, 3, -7, -3}, .hit_die = -1},
    {.name = "敬虔", .e_name = "Pious",
     .text =
     "信心深く、揺るがない心を持っています。魔法によく耐えますが、世間の知恵には疎いところがあります。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, -1, 2, -1, 0, 1}, .skills = {-3, 1, 5, 0, 1, -2, -2, -5}, .hit_die = 0},
    {.name = "身軽", .e_name = "Nimble",
     .text =
     "手先も足取りも軽やかです。罠の解除や射撃が得意ですが、打たれ強くはありません。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {-1, 0, -1, 3, -1, 0}, .skills = {7, 1, -1, 1, 4, 4, 0, 9}, .hit_die = 0},
    {.name = "向こう見ず", .e_name = "Fearless",
     .text =
     "危険を前にしても足を止めません。戦いには強いものの、用心が足りず物音も立てがちです。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {2, -1, -2, 1, 0, 1}, .skills = {-5, -3, -2, -2, -3, -2, 11, 8}, .hit_die = 0},
    {.name = "成り行き任せ", .e_name = "Combat",
     .text =
     "せっかく来たのだからと、目についた扉を開け、目についた敵と戦います。勘と度胸はありますが、深くは考えません。"
     "ただの階段にも「なんだこの階段は！」と声を上げ、何かあるたびにひと声叫びます。",
     .joined_with_no = true, .joined_with_na = false,
     .stats = {1, -1, -2, 2, 0, 1}, .skills = {-1, -2, -3, 0, 1, -1, 6, 7}, .hit_die = 0},
    {.name = "ものぐさ", .e_name = "Lazy",
     .text =
     "何をするのも面倒です。あらゆる能力が低く、呪文はよく失敗し、蓄えも人の半分しかありません。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {-2, -1, -1, -2, -2, -2}, .skills = {-5, -5, -3, 0, -4, -4, -8, -8}, .hit_die = -1},
    {.name = "妖艶", .e_name = "Sexy",
     .text =
     "誰もが振り返る魅力の持ち主で、鞭の扱いを心得ています。能力は高いものの、眠っている魔物まで目を覚まして寄って"
     "きます。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {1, 1, 1, 1, 1, 4}, .skills = {8, 5, 3, 0, 3, 3, 9, 9}, .hit_die = 0, .sex_mask = female_only},
    {.name = "強運", .e_name = "Lucky",
     .text =
     "実力は頼りないのに、なぜかいつも何とかなってしまいます。能力値は低くても、技能には不思議と恵まれます。",
     .joined_with_no = true, .joined_with_na = false,
     .stats = {-2, -2, -2, -2, -2, 1}, .skills = {9, 7, 5, 2, 8, 7, 13, 11}, .hit_die = 0, .sex_mask = male_only},
    {.name = "辛抱強い", .e_name = "Patient",
     .text =
     "じっと耐えて機会を待ちます。丈夫で用心深い反面、とっさの動きや詠唱はやや遅れます。",
     .joined_with_no = false, .joined_with_na = false,
     .stats = {-1, -1, 1, -2, 3, 0}, .skills = {-2, -2, 3, 1, 2, 1, -5, -3}, .hit_die = 1},
    {.name = "イカサマ", .e_name = "Munchkin",
     .text =
     "世界の仕組みの裏をかいています。能力も財産も桁外れですが、これで勝っても誰も褒めてはくれません。",
     .joined_with_no = false, .joined_with_na = false,
     .stats = {9, 9, 9, 9, 9, 9}, .skills = {30, 40, 30, 9, 30, 30, 60, 60}, .hit_die = 14},
    {.name = "猪突猛進", .e_name = "ChargeMan",
     .text =
     "正義のためなら一直線で、謝りながらでも敵を倒します。迷いというものがなく、混乱も幻覚も受けつけません。",
     .joined_with_no = true, .joined_with_na = false,
     .stats = {2, -2, -2, 0, 1, -1}, .skills = {-7, -4, 4, -2, -4, -4, 8, 5}, .hit_die = 1},
    {.name = "非力", .e_name = "Powerless",
     .text =
     "腕力に恵まれていません。重い武器も重い荷物も手に余ります。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {-4, 0, 0, 0, 0, 0}, .skills = {0, 0, 0, 0, 0, 0, -6, -2}, .hit_die = 0},
    {.name = "無学", .e_name = "Ignorant",
     .text =
     "学ぶ機会がないまま育ちました。呪文や魔法の道具には苦労します。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, -4, 0, 0, 0, 0}, .skills = {-3, -6, 0, 0, 0, 0, 0, 0}, .hit_die = 0},
    {.name = "浅はか", .e_name = "Imbecile",
     .text =
     "物事を深く考えません。祈りは届きにくく、惑わしにもかかりやすい性格です。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, 0, -4, 0, 0, 0}, .skills = {0, 0, -6, 0, -2, -2, 0, 0}, .hit_die = 0},
    {.name = "鈍重", .e_name = "Slow-witted",
     .text =
     "何をするにも一拍遅れます。手先の仕事や射撃は不得手です。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, 0, 0, -4, 0, 0}, .skills = {-6, 0, 0, -1, 0, 0, -2, -6}, .hit_die = 0},
    {.name = "病弱", .e_name = "Weak",
     .text =
     "生まれつき体が弱く、わずかな傷も命取りになります。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, 0, 0, 0, -4, 0}, .skills = {0, 0, -2, 0, 0, 0, 0, 0}, .hit_die = -2},
    {.name = "不細工", .e_name = "Ugly",
     .text =
     "人に好かれる見た目ではありません。店では足元を見られ、魔物もなかなか懐きません。",
     .joined_with_no = false, .joined_with_na = true,
     .stats = {0, 0, 0, 0, 0, -4}, .skills = {0, 0, 0, 0, 0, 0, 0, 0}, .hit_die = 0},
}}};
// clang-format on

const char* personality_name(Personality personality) {
    // The test must come before the lookup, because a value that stands for no personality has no
    // row to index. The result is then an empty string, not a null pointer, so callers can print
    // it without a check. The names are string literals: they last as long as the program and must
    // not be freed.
    return is_real(personality) ? personality_table[personality].name : "";
}
