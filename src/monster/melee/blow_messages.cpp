/*
 * Words the message for a natural blow that has landed. describe_blow takes the form and verb of
 * the method from the blow table and, for insults, moans and shows, draws the verb at random from
 * the lists here. random_silly_blow gives a complete sentence that names no attacker; the melee
 * code shows it instead of describe_blow's when the turn is seen through hallucination.
 */
#include "monster/melee/blow_messages.h"

#include <array>

#include "core/format.h"
#include "core/random.h"
#include "model/species_id.h"
#include "monster/melee/blow_table.h"

namespace {

// Insults and moans complete the table's possessive form, "attacker は target の ...", so an entry
// has to begin with something that can belong to the target.
constexpr std::array insults = {
    "構えを鼻で笑った。",
    "身なりをこきおろした。",
    "足音の大きさをからかった。",
    "名前をわざと言い間違えた。",
    "故郷をど田舎と呼んだ。",
    "歩き方を大げさに真似た。",
    "武器を火かき棒と呼んだ。",
    "顔を見て深いため息をついた。",
    "生涯を三文芝居にして演じてみせた。",
    "墓に刻む悪口を韻まで踏んで読み上げた。",
};
/// The rest are beyond all but a master of the art.
constexpr int common_insult_count = 8;

constexpr std::array moans = {"耳元で腰の痛みをこぼした。", "前で近頃の不作を嘆いた。",
                              "そばで昔はよかったとぼやいた。", "顔を恨めしげに見て愚痴を並べた。"};

constexpr const char* refrain = "は「♪聴けよ者ども、この喉を～」と歌った。";
// The refrain fills three of the 15 entries, so it comes up one time in five and another given
// line one time in 15. A song brings its own は, because show has no form in the table and its line
// directly follows the attacker's name.
constexpr std::array loud_songs = {
    refrain,
    refrain,
    refrain,
    "は「♪岩も割れるぞ、ひと声で～」と歌った。",
    "は「♪朝から晩まで独演会～」と歌った。",
    "は「♪逃げる客ほど追いかけて～」と歌った。",
    "は「♪耳をふさげば骨で聴け～」と歌った。",
    "は「♪調子はずれは譜のせいさ～」と歌った。",
    "は「♪鳥も落ちます、聴きほれて～」と歌った。",
    "は「♪拍手がないのは胸いっぱい～」と歌った。",
    "は「♪沼の蛙も弟子入りだ～」と歌った。",
    "は「♪三番の次はまた一番～」と歌った。",
    "は「♪こだまも途中で逃げ帰る～」と歌った。",
    "は「♪泣いているのか、うれしいか～」と歌った。",
    "は「♪頼まれなくてもアンコール～」と歌った。",
};

constexpr std::array silly_blows = {
    "巨大なちくわが頬をかすめた。",
    "誰かがあなたの影にアイロンをかけた。",
    "やかんに説教された。",
    "天井から月曜日が降ってきた。",
    "あなたは丁寧に三つ折りにされた。",
    "羊の行列に数えられた。",
    "大根が決闘を申し込んできた。",
    "靴下の左右を入れ替えられた。",
    "虹の切れ端ではたかれた。",
    "見知らぬ親戚に頭をなでられた。",
    "あなたの膝が勝手に辞表を出した。",
    "豆腐の角が迫ってきた。",
    "金魚に道を尋ねられた。",
    "背中に値札を貼られた。",
    "あなたは塩で軽くもまれた。",
    "時計の針に追い越された。",
    "傘の群れが頭上を渡っていった。",
    "ポケットに小さな海を流し込まれた。",
    "階段があなたを上っていった。",
    "狸に領収書を切られた。",
    "あなたのあくびが差し押さえられた。",
    "座布団が全速力で通り過ぎた。",
    "耳の中で盆踊りが始まった。",
    "かぼちゃに肩を組まれた。",
    "あなたは押し花にされかけた。",
    "句読点を投げつけられた。",
    "雲にひと口かじられた。",
    "急須があなたの噂をしている。",
    "眉毛に渡り鳥が巣を作った。",
    "あなたは福引きの景品にされた。",
    "昨日の夕飯が仕返しに来た。",
    "郵便受けに吠えられた。",
    "あなたの名前に濁点をつけられた。",
    "梅干しに胴上げされた。",
    "床があなたに寝返りを打った。",
    "蟹が縦に歩いてぶつかってきた。",
    "あなたは弱火でことこと煮込まれた。",
    "招き猫に追い払われた。",
    "風呂敷に包まれて届け出られた。",
    "満月に判子を押された。",
    "あなたのくしゃみが独立を宣言した。",
};
static_assert(loud_songs.size() == 15 && silly_blows.size() == 41);

const char* verb_of(BlowMethod method, int species) {
    switch (method) {
    case BlowMethod::insult:
        // great_insulter draws from 0 to 9, others from 0 to 7, so the last two entries must
        // remain the special ones.
        return insults[random_below(species == species_id::great_insulter ? std::ssize(insults) : common_insult_count)];
    case BlowMethod::moan: return random_choice(moans);
    case BlowMethod::show:
        if (species == species_id::loud_singer) return random_choice(loud_songs);
        return one_in(3) ? "は「♪手をつなごうよ、離さないよ～」と歌った。"
                         : "は「♪みんなで笑えば日が暮れる～」と歌った。";
    default: return blow_method_info(method).verb;
    }
}

} // namespace

std::string describe_blow(BlowMethod method, int species, std::string_view attacker, std::string_view target) {
    const char* form = blow_method_info(method).form;
    const char* verb = verb_of(method, species);
    // Without a form the target goes unmentioned, and the verb must read as the rest of a sentence
    // begun by the attacker's name.
    return form != nullptr ? format_text(form, attacker, target, verb) : format_text("%^s%s", attacker, verb);
}

const char* random_silly_blow() {
    return random_choice(silly_blows);
}
