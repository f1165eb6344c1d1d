/*
 * Gives shopkeepers their spoken lines: deals, counteroffers, insults, throwing a customer out,
 * and reactions to how a purchase from the player turned out. Most speeches have a usual and a
 * rough pool, and line_for picks the pool by whether the store is the black market. Counteroffer
 * lines are format strings that receive the price, while the others are shown as plain text.
 * Nothing is remembered between calls, so haggling stages and prices come from the caller.
 */
#include "town/store/comments.h"

#include <span>
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/sound_request.h"
#include "model/sound.h"
#include "model/store.h"

namespace {

using Lines = std::span<const char* const>;

// The rough lines are the black market's.

constexpr const char* deal_lines[] = {"オーケーだ。", "結構だ。", "そうしよう！", "賛成だ！", "よし！", "わかった！"};
constexpr const char* rough_deal_lines[] = {"まあ、それでいいや。", "今日はそれで勘弁してやる。", "分かったよ。",
                                            "しょうがない。",       "それで我慢するよ。",         "こんなもんだろう。"};

// Every counteroffer line, here and in the pools below, serves as a format string with one %s for
// the price. A new line needs exactly one as well, and a literal percent sign has to be doubled.
constexpr const char* buying_lines[] = {" $%s ぐらいは出さなきゃダメだよ。",
                                        " $%s なら受け取ってもいいが。",
                                        "ハ！ $%s 以下はないね。",
                                        "何て奴だ！ $%s 以下はあり得ないぞ。",
                                        "それじゃ少なすぎる！ $%s は欲しいところだ。",
                                        "バカにしている！ $%s はもらわないと。",
                                        "嘘だろう！ $%s でどうだい？",
                                        "おいおい！ $%s を考えてくれないか？",
                                        "1000匹のオークのノミに苦しめられるがいい！ $%s だ。",
                                        "お前の大切なものに災いあれ！ $%s でどうだ。",
                                        "モルゴスに賞味されるがいい！本当は $%s なんだろう？",
                                        "お前の母親はオーガか！ $%s は出すつもりなんだろ？"};
// The two pools of a pair need not be equally long, because the line is drawn from whichever pool
// was chosen.
constexpr const char* rough_buying_lines[] = {"いくら俺様がお人好しとはいえ $%s が限界だね。嫌なら帰りな。",
                                              "金がないのかい、あんた？まずは家に帰って $%s 揃えてきな。",
                                              "物の価値が分からん奴だな。これは $%s が普通なんだよ。",
                                              "俺の付けた値段に文句があるのか？ $%s が限界だ。",
                                              "ひょっとして新手の冗談かい？ $%s 持ってないなら帰りな。",
                                              "うちは他の店とは違うんだよ。$%s ぐらいは出しな。",
                                              "買う気がないなら帰りな。 $%s だと言っているんだ。",
                                              "話にならないね。 $%s くらい持っているんだろ？",
                                              "は？なんだそりゃ？ $%s の間違いか、ひょっとして？",
                                              "出口はあっちだよ。それとも $%s 出せるのかい、あんたに。",
                                              "命知らずな奴だな。 $%s 出せば今日の所は勘弁してやるよ。",
                                              "うちの店は貧乏人お断りだ。 $%s ぐらい出せないのかい？"};

// Shared by buying and selling, and by the black market too, so the wording has to suit a price
// asked as well as a price offered.
constexpr const char* last_word_lines[] = {"私の忍耐力を試しているのかい？ $%s が最後だ。",
                                           "我慢にも限度があるぞ。 $%s が最後だ。"};

// Spoken when the player is the seller, so the price is what the keeper is willing to pay.
constexpr const char* selling_lines[] = {
    "本音を言うと $%s でいいんだろ？",         " $%s でどうだい？",
    " $%s ぐらいなら出してもいいが。",         " $%s 以上払うなんて考えられないね。",
    "まあ落ちついて。 $%s でどうだい？",       "そのガラクタなら $%s で引き取るよ。",
    "それじゃ高すぎる！ $%s がいいとこだろ。", "どうせいらないんだろ！ $%s でいいだろ？",
    "だめだめ！ $%s がずっとお似合いだよ。",   "バカにしている！ $%s がせいぜいだ。",
    " $%s なら嬉しいところだがなあ。",         " $%s 、それ以上はビタ一文出さないよ！"};
constexpr const char* rough_selling_lines[] = {" $%s ってところだね。そのどうしようもないガラクタは。",
                                               "この俺が $%s って言っているんだから、その通りにした方が身のためだぞ。",
                                               "俺の優しさに甘えるのもいい加減にしておけ。 $%s だ。",
                                               "その品なら $%s で売ってくれているがね、常識ある紳士はみんな。",
                                               "こりゃまた、がめつい奴だな。いくら俺が温厚とはいえ $%s が限界だ。",
                                               " $%s だ。別に俺はそんなガラクタ欲しくはないんだから。",
                                               "俺の鑑定額が気に入らないのか？ $%s 、嫌なら帰りな。",
                                               " $%s で引き取ってやるよ。喜んで受け取りな、貧乏人。",
                                               "物の価値が分からん奴は始末におえんな。それは $%s なんだよ。",
                                               "そんなに金が欲しいのか、あんた？ $%s で満足できんのか？",
                                               "入る店間違えてんじゃないのか？ $%s で嫌なら他をあたってくれ。",
                                               "俺の言い値にケチをつける奴がいるとは！ その度胸に免じて $%s だ。"};

// First half of throwing a customer out. It is drawn independently of the dismissal that follows,
// so any line here must go with any line there: four by four, 16 pairs for each kind of store.
constexpr const char* outburst_lines[] = {
    "もうたくさんだ！何度も私をわずらわせないでくれ！", "うがー！一日の我慢の限度を超えている！",
    "もういい！時間の無駄以外のなにものでもない！", "もうやってられないよ！顔も見たくない！"};
constexpr const char* rough_outburst_lines[] = {"なめやがって！温厚な俺様でも限界があるってことを知れ！",
                                                "俺をここまで怒らせて...命があるだけでもありがたいと思え！",
                                                "ふざけてるのか！冷やかしなら相手を見てからにしろ！",
                                                "いいかげんにしろ！今度こんなまねしたらただじゃおかねえぞ！"};

constexpr const char* dismissal_lines[] = {"店から出て行け！", "俺の前から消え失せろ！", "どっかに行っちまえ！",
                                           "出ろ、出ろ、出て行け！"};
constexpr const char* rough_dismissal_lines[] = {"二度とうちに来るんじゃねえ！！", "とっとと、どっかへ失せろ！！",
                                                 "今すぐ消え失せろ！！", "出ていけ！出ていけ！！"};

constexpr const char* insult_lines[] = {
    "考え直してくれ。",     "そりゃおかしい！", "もっと真面目に言ってくれ！", "交渉する気があるのかい？",
    "冷やかしに来たのか！", "悪い冗談だ！",     "我慢くらべかい。",           "ふーむ、良い天気だ。"};
constexpr const char* rough_insult_lines[] = {
    "時間の無駄だな、これは。", "厄介なお客様だな！", "話して分かる相手じゃなさそうだ。", "痛い目にあいたいらしいな！",
    "なんて強欲な奴だ！",       "話にならん輩だ！",   "どうしようもない貧乏人だ！",       "喧嘩を売っているのか？"};

// There is no rough pool for these; say_misheard does not take a store.
constexpr const char* misheard_lines[] = {"どうやら聞き間違えたらしい。", "失礼、よく聞こえなかったよ。",
                                          "すまない、何だって？", "悪い、もう一度言ってくれる？"};

// The four reaction pools mix the keeper's cries with narration, so they are shown without naming
// a speaker.
constexpr const char* worthless_reactions[] = {"うわああぁぁ！", "なんてこった！", "誰かがむせび泣く声が聞こえる...。",
                                               "店主が悔しげにわめいている！"};
constexpr const char* overpaid_reactions[] = {"くそう！", "この悪魔め！", "店主が恨めしそうに見ている。",
                                              "店主が睨んでいる。"};
constexpr const char* bargain_reactions[] = {"すばらしい！", "君が天使に見えるよ！", "店主がクスクス笑っている。",
                                             "店主が大声で笑っている。"};
constexpr const char* windfall_reactions[] = {"やっほぅ！", "こんなおいしい思いをしたら、真面目に働けなくなるなぁ。",
                                              "店主は嬉しくて跳ね回っている。", "店主は満面に笑みをたたえている。"};

// Taking spans lets arrays of different lengths share this one choice.
const char* line_for(const store_record& store, Lines usual, Lines rough) {
    return random_choice(store.is_black_market() ? rough : usual);
}

void say_counteroffer(const store_record& store, Lines usual, Lines rough, int price, int final_stages) {
    // In the final stages the last-word pool replaces both others, whatever the store.
    const char* line = final_stages > 0 ? random_choice(last_word_lines) : line_for(store, usual, rough);
    // The price is turned into text first because the lines expect %s, not a number.
    show_message_formatted(line, std::to_string(price));
}

void react(Lines reactions, Sound sound) {
    show_message(random_choice(reactions));
    request_sound_effect(sound);
}

} // namespace

void say_rumour() {
    // If no line can be drawn from the file, nothing is shown.
    if (const auto rumour = random_japanese_line_from_file("rumors_j.txt")) show_message(*rumour);
}

void say_deal_comment(const store_record& store) {
    show_message(line_for(store, deal_lines, rough_deal_lines));
    // One deal in eight is followed by a whispered rumour. Its introduction is shown before the
    // rumour is drawn, so it appears even when say_rumour has nothing to tell.
    if (!one_in(8)) return;
    show_message("店主は耳うちした:");
    say_rumour();
}

void say_buy_counteroffer(const store_record& store, int price, int final_stages) {
    say_counteroffer(store, buying_lines, rough_buying_lines, price, final_stages);
}

void say_sell_counteroffer(const store_record& store, int price, int final_stages) {
    say_counteroffer(store, selling_lines, rough_selling_lines, price, final_stages);
}

void say_insulted(const store_record& store) {
    show_message(line_for(store, insult_lines, rough_insult_lines));
}

void say_misheard() {
    show_message(random_choice(misheard_lines));
}

void say_thrown_out(const store_record& store) {
    show_message(line_for(store, outburst_lines, rough_outburst_lines));
    show_message(line_for(store, dismissal_lines, rough_dismissal_lines));
}

// Compares the price paid with the item's real value and with the keeper's guess. A price equal to
// the value passes in silence, and so does a cheap purchase whose value is no higher than the
// guess, such as price 100, value 150 and guess 200.
void react_to_sale_price(std::int64_t value, std::int64_t guess, std::int64_t price) {
    // Tested before the overpaid case, which would otherwise also catch a worthless item whose
    // guess was above its value. A price of 50 for value 0 ends here.
    if (price > value && value <= 0) {
        react(worthless_reactions, Sound::store1);
    } else if (price > value && value < guess) {
        react(overpaid_reactions, Sound::store2);
    } else if (price < value && value > guess && value < 4 * guess) {
        react(bargain_reactions, Sound::store3);
    } else if (price < value && value > guess) {
        react(windfall_reactions, Sound::store4);
    }
}
