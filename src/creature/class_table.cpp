/*
 * Holds the fixed facts about the classes and answers the questions that also depend on a realm.
 * The initializers do not name their class, so a row's place alone ties it to a `Class` value, and
 * a row moved or left out would shift its neighbours. Fields that a row omits fall back to the
 * defaults: no realms, no powers, and offered at birth. The functions at the end read the table
 * and keep no state. Ask them for powers and second realms, since the bare row lists both sides of
 * a choice that the first realm settles.
 */
#include "creature/class_table.h"

#include "model/creature.h"

namespace {

// The ten realms open to a Mage as either realm; the Priest and the Warrior-Mage use the same set
// for their second. Hex, music and hissatsu are left out because each belongs to a single row: the
// High-Mage's, the Bard's and the Samurai's. A realm added here opens at once to the Mage, the
// Priest, the Warrior-Mage and, through the set below, the High-Mage.
constexpr RealmSet book_realms = {Realm::life,  Realm::sorcery, Realm::nature, Realm::chaos,  Realm::death,
                                  Realm::trump, Realm::arcane,  Realm::craft,  Realm::daemon, Realm::crusade};
// Eleven realms, of which the High-Mage picks one, as his row has no second realms. The same row
// lists `Trait::class_stop_chant`, which needs hex, so without hex in this set no choice from it
// would unlock that power.
constexpr RealmSet high_mage_realms = book_realms | RealmSet{Realm::hex};

// Says whether the realm suits a power, not whether a class has it; `class_has_power` checks the
// row first and then asks here. The realm passed in is the creature's first one, so a Priest's
// second realm has no say. A new power that depends on the realm needs a case here, or the default
// lets it through for everyone whose row lists it.
bool realm_allows_power(Realm realm, Trait power) {
    switch (power) {
    // The Priest's row lists `class_bless_weapon` and the Paladin's `class_holy_beam`. Each of
    // these rows also lists one power from the next pair of cases.
    case Trait::class_bless_weapon:
    case Trait::class_holy_beam: return is_good_realm(realm);
    // The exact opposite of the test above, so whatever the first realm, a Priest or a Paladin has
    // one and only one of his two listed powers. A Paladin with a good realm gets the holy beam,
    // and with any other the hell beam.
    case Trait::class_smite_all_in_view:
    case Trait::class_hell_beam: return !is_good_realm(realm);
    // High-Mages of all realms share one row, which lists this power. For one who chose sorcery
    // the answer is false, which leaves him with no class power, as his second slot is empty.
    case Trait::class_stop_chant: return realm == Realm::hex;
    // Powers without a case do not depend on the realm. Classes that have no realm, such as the
    // Warrior, pass here too, so the value of their `first_realm` does not matter.
    default: return true;
    }
}

} // namespace

// clang-format off
const EnumArray<Class, ClassInfo, class_count> class_table = {{{
    {.name = "なし", .e_name = "None",
     .text =
     "どの道も修めていない者です。生まれ持った体と本能だけを頼りに生きています。",
     .stats = {0, 0, 0, 0, 0, 0}, .skills = {14, 14, 20, 1, 10, 8, 42, 34},
     .skill_gains = {6, 6, 9, 0, 0, 0, 24, 18}, .hit_die = 0, .exp_factor = 0, .pet_upkeep_divisor = 40,
     .selectable = false},
    {.name = "戦士", .e_name = "Warrior",
     .text =
     "武器と鎧の扱いをひたすら磨いた者です。呪文は唱えられず、魔法の道具も不得手ですが、打たれ強く、手数も多く、成"
     "長も早いので、初めての冒険に向いています。マジック・ポイントは種族や変異の特殊能力に使います。熟練すると恐れ"
     "を知らなくなります。",
     .stats = {4, -2, -1, 2, 3, 0}, .skills = {24, 17, 28, 1, 13, 6, 72, 56},
     .skill_gains = {11, 7, 10, 0, 0, 0, 32, 28}, .hit_die = 9, .exp_factor = 0, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_blade_dance}},
    {.name = "メイジ", .e_name = "Mage",
     .text =
     "書物から魔法を学ぶ学究の徒です。二つの領域を自由に選べ、魔法の道具も巧みに使いこなします。体は弱く接近戦は苦"
     "手なので、敵を近寄らせない工夫が要ります。呪文には知能が必要です。",
     .stats = {-3, 4, 0, 1, -2, 0}, .skills = {28, 42, 37, 3, 17, 19, 32, 22},
     .skill_gains = {7, 15, 11, 0, 0, 0, 13, 14}, .hit_die = 0, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .first_realms = book_realms,
     .second_realms = book_realms},
    {.name = "プリースト", .e_name = "Priest",
     .text =
     "神に仕え、祈りによって奇跡を起こす者です。信仰の領域に加えてもう一つの領域を修めます。意志が強く接近戦もこな"
     "しますが、祝福されていない刃物は手になじみません。"
     "祈りの成功と覚えられる数には賢さが必要で、MP は知能で決まります。",
     .stats = {0, -2, 4, -1, 0, 2}, .skills = {23, 33, 41, 2, 15, 9, 47, 33},
     .skill_gains = {7, 11, 13, 0, 0, 0, 20, 16}, .hit_die = 3, .exp_factor = 20, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::life, Realm::death, Realm::daemon, Realm::crusade},
     .second_realms = book_realms,
     .powers = {Trait::class_bless_weapon, Trait::class_smite_all_in_view}},
    {.name = "盗賊", .e_name = "Rogue",
     .text =
     "物陰と錠前を知り尽くした者です。罠を見抜いて外す腕は随一で、眠っている敵や逃げる敵に痛烈な不意打ちを加えます"
     "。仕事に役立つ魔法も少しだけ心得ています。呪文には知能が必要です。",
     .stats = {1, 1, -2, 4, 0, 0}, .skills = {47, 34, 31, 5, 33, 26, 58, 62},
     .skill_gains = {16, 11, 10, 0, 0, 0, 22, 21}, .hit_die = 5, .exp_factor = 25, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::sorcery, Realm::death, Realm::trump, Realm::arcane, Realm::craft}},
    {.name = "レンジャー", .e_name = "Ranger",
     .text =
     "荒野に生きる狩人です。弓を素早く射ることができ、剣も忍び足も人並み以上にこなします。自然の魔法ともう一つの領"
     "域を学びますが、上達はゆっくりです。呪文には賢さが必要で、MP は知能で決まります。",
     .stats = {1, 0, 2, 2, 1, 0}, .skills = {29, 35, 33, 3, 26, 18, 55, 66},
     .skill_gains = {8, 11, 10, 0, 0, 0, 19, 27}, .hit_die = 5, .exp_factor = 35, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::nature},
     .second_realms = {Realm::sorcery, Realm::chaos, Realm::death, Realm::trump, Realm::arcane, Realm::daemon},
     .powers = {Trait::class_probe_monsters}},
    {.name = "パラディン", .e_name = "Paladin",
     .text =
     "誓いを立てて剣を取った騎士です。戦士に迫る武勇と、一つの領域の祈りを併せ持ちます。飛び道具や隠れ歩きは性に合"
     "いません。熟練すると信仰を槍に変えて放ちます。"
     "祈りの成功と覚えられる数には賢さが必要で、MP は知能で決まります。",
     .stats = {3, -2, 2, 0, 2, 2}, .skills = {19, 23, 35, 0, 11, 4, 66, 38},
     .skill_gains = {7, 9, 12, 0, 0, 0, 24, 16}, .hit_die = 7, .exp_factor = 35, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::life, Realm::death, Realm::crusade},
     .powers = {Trait::class_holy_beam, Trait::class_hell_beam}},
    {.name = "魔法戦士", .e_name = "Warrior-Mage",
     .text =
     "剣と魔法の両方を捨てられなかった者です。秘術ともう一つの領域を学び、体力と魔力を互いに変換できます。何でもこ"
     "なせる代わりに成長には時間がかかります。呪文には知能が必要です。",
     .stats = {2, 2, -1, 1, 0, 0}, .skills = {27, 36, 33, 2, 17, 15, 53, 44},
     .skill_gains = {7, 11, 10, 0, 0, 0, 20, 18}, .hit_die = 4, .exp_factor = 45, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::arcane},
     .second_realms = book_realms,
     .powers = {Trait::class_hp_to_mana, Trait::class_mana_to_hp}},
    {.name = "混沌の戦士", .e_name = "Chaos-Warrior",
     .text =
     "荒ぶる力に身を捧げた戦士です。破壊の魔法を一領域操りながら前線で戦い、熟練すると混沌に動じなくなります。呪文"
     "には知能が必要です。",
     .stats = {3, 1, -2, 0, 2, -2}, .skills = {18, 26, 31, 1, 13, 10, 67, 42},
     .skill_gains = {7, 10, 10, 0, 0, 0, 24, 17}, .hit_die = 7, .exp_factor = 35, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::chaos, Realm::daemon},
     .powers = {Trait::class_bewildering_light}},
    {.name = "修行僧", .e_name = "Monk",
     .text =
     "己の体を武器に鍛え上げた者です。素手と軽装でこそ真価を発揮し、修行が進むほど速く、固くなり、四つの構えを使い"
     "分けます。重い鎧は動きを殺します。一つの領域を学び、それには賢さが必要で、MP は知能で決まります。",
     .stats = {2, -1, 1, 3, 1, 0}, .skills = {41, 30, 36, 4, 29, 22, 63, 48},
     .skill_gains = {13, 10, 11, 0, 0, 0, 21, 18}, .hit_die = 6, .exp_factor = 40, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::life, Realm::nature, Realm::death, Realm::craft},
     .powers = {Trait::class_monk_stance, Trait::class_flurry}},
    {.name = "超能力者", .e_name = "Mindcrafter",
     .text =
     "書物に頼らず、心の力だけで物を動かし敵を打つ者です。力は成長とともに自然に目覚め、やがて恐怖や混乱を退け、他"
     "者の心を感じ取るようになります。力の制御には賢さが必要で、MP は知能で決まります。",
     .stats = {-1, 0, 3, 0, -1, 1}, .skills = {28, 31, 40, 3, 23, 17, 48, 38},
     .skill_gains = {9, 11, 12, 0, 0, 0, 17, 17}, .hit_die = 3, .exp_factor = 25, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_calm_the_mind}},
    {.name = "ハイ=メイジ", .e_name = "High-Mage",
     .text =
     "ただ一つの領域に生涯を懸けた魔術師です。その領域の呪文を誰よりも早く、安く、確実に唱え、魔力も豊富です。呪術"
     "を修められるのはこの職業だけです。呪文には知能が必要です。",
     .stats = {-4, 5, 0, 0, -2, 0}, .skills = {27, 44, 39, 3, 16, 18, 30, 20},
     .skill_gains = {7, 16, 11, 0, 0, 0, 12, 12}, .hit_die = 0, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .first_realms = high_mage_realms,
     .powers = {Trait::class_stop_chant}},
    {.name = "観光客", .e_name = "Tourist",
     .text =
     "物見遊山のつもりで迷宮までやって来た者です。戦いの心得はほとんどありませんが、路銀は多く、成長は早く、写真を"
     "撮ったり品物の由来を調べたりできます。腕に覚えのある人向けの職業です。秘術には知能が必要です。",
     .stats = {-1, -1, -1, -1, -1, 1}, .skills = {16, 20, 25, 1, 13, 7, 38, 24},
     .skill_gains = {5, 7, 9, 0, 0, 0, 12, 11}, .hit_die = 0, .exp_factor = -25, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::arcane},
     .powers = {Trait::class_photograph, Trait::class_full_identify}},
    {.name = "ものまね師", .e_name = "Imitator",
     .text =
     "目の前で使われた技を、その場でそっくり返してみせる芸人です。覚えていられるのは少しの間だけですが、どんな強敵"
     "の技でも真似できます。剣の腕もなかなかのものです。多くの技に器用さが必要で、MP は知能で決まります。",
     .stats = {0, 1, -1, 3, 0, 1}, .skills = {26, 30, 34, 2, 19, 16, 59, 48},
     .skill_gains = {8, 10, 10, 0, 0, 0, 20, 19}, .hit_die = 5, .exp_factor = 15, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_doubled_imitation}},
    {.name = "魔獣使い", .e_name = "BeastMaster",
     .text =
     "獣と心を通わせ、従えて戦う者です。生き物を手なずけ、乗りこなし、大勢を連れていても魔力をあまり費やしません。"
     "トランプの魔法で仲間を呼ぶこともできます。それには魅力が必要で、MP は知能で決まります。",
     .stats = {1, -1, 0, 1, 0, 3}, .skills = {21, 26, 31, 2, 19, 13, 52, 58},
     .skill_gains = {7, 10, 10, 0, 0, 0, 16, 23}, .hit_die = 4, .exp_factor = 20, .pet_upkeep_divisor = 20,
     .first_realms = {Realm::trump},
     .powers = {Trait::class_control_one_living, Trait::class_control_all_living}},
    {.name = "スペルマスター", .e_name = "Sorcerer",
     .text =
     "あらゆる領域の呪文を、学ぶまでもなく唱えられる天才です。その代償に体は極めて脆く、鎧も身を守らず、魔術師の杖"
     "のほかは武器もまともに振れません。呪文には魅力が必要で、MP は知能で決まります。",
     .stats = {-5, 5, -1, 1, -2, 4}, .skills = {26, 50, 58, 2, 13, 20, 4, 2},
     .skill_gains = {7, 18, 14, 0, 0, 0, 2, 2}, .hit_die = 3, .exp_factor = 60, .pet_upkeep_divisor = 40},
    {.name = "アーチャー", .e_name = "Archer",
     .text =
     "射撃に一生を捧げた者です。どんな射撃武器も速く正確に扱い、岩や骨から矢弾を自作できます。呪文は唱えられず、マ"
     "ジック・ポイントは種族や変異の特殊能力に使うだけですが、敵が近づく前に勝負をつけられます。",
     .stats = {2, -1, -1, 3, 1, 0}, .skills = {35, 24, 29, 4, 26, 18, 54, 84},
     .skill_gains = {11, 9, 10, 0, 0, 0, 18, 37}, .hit_die = 6, .exp_factor = 10, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_make_ammunition}},
    {.name = "魔道具術師", .e_name = "Magic-Eater",
     .text =
     "杖や魔法棒やロッドを体に取り込み、自分の力として使う者です。取り込んだ力は時とともに回復し、燃えることも盗ま"
     "れることもありません。力を引き出すには知能が必要です。",
     .stats = {-1, 3, 0, 2, -1, -1}, .skills = {26, 45, 34, 2, 21, 15, 46, 36},
     .skill_gains = {7, 17, 10, 0, 0, 0, 17, 15}, .hit_die = 3, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_absorb_device}},
    {.name = "吟遊詩人", .e_name = "Bard",
     .text =
     "歌に魔力を乗せる旅の楽士です。歌は歌い続ける限り効果が続き、その間も戦ったり歩いたりできます。轟音には慣れて"
     "いますが、腕っぷしは強くありません。歌には魅力が必要で、MP は知能で決まります。",
     .stats = {-2, 1, 1, 0, -1, 4}, .skills = {21, 33, 35, -2, 17, 19, 38, 28},
     .skill_gains = {8, 12, 11, 0, 0, 0, 14, 15}, .hit_die = 2, .exp_factor = 35, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::music},
     .powers = {Trait::class_end_song}},
    {.name = "赤魔道師", .e_name = "Red-Mage",
     .text =
     "広く浅くを信条とする魔法剣士です。どの領域も初歩の二冊 (秘術はすべての魔法書) を学ばずに使え、剣もそれなりに"
     "振るえますが、奥義には届きません。呪文には知能が必要です。",
     .stats = {1, 2, -1, 1, 0, 0}, .skills = {21, 35, 32, 1, 15, 11, 56, 30},
     .skill_gains = {7, 11, 10, 0, 0, 0, 19, 13}, .hit_die = 4, .exp_factor = 40, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_cast_twice}},
    {.name = "剣術家", .e_name = "Samurai",
     .text =
     "剣の道を究めようとする武人です。気を練って数々の必殺技を繰り出し、四つの型を使い分けます。技は一度覚えれば書"
     "物なしで使えます。魔法の道具は不得手です。気の量は賢さで決まります。",
     .stats = {3, -2, 1, 2, 1, 0}, .skills = {24, 18, 33, 2, 16, 8, 70, 38},
     .skill_gains = {11, 7, 10, 0, 0, 0, 26, 17}, .hit_die = 7, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::hissatsu},
     .powers = {Trait::class_gather_spirit, Trait::class_samurai_form}},
    {.name = "練気術師", .e_name = "ForceTrainer",
     .text =
     "体内の気を練り、放って戦う行者です。素手と軽装での戦いに長け、気を溜めるほど技の威力が増します。加えて一つの"
     "領域の魔法も学びます。どちらにも賢さが必要で、MP は知能で決まります。",
     .stats = {0, -1, 3, 2, 0, 0}, .skills = {29, 33, 38, 4, 28, 21, 50, 40},
     .skill_gains = {10, 11, 11, 0, 0, 0, 16, 15}, .hit_die = 3, .exp_factor = 35, .pet_upkeep_divisor = 40,
     .first_realms = {Realm::life, Realm::nature, Realm::death, Realm::craft, Realm::crusade},
     .powers = {Trait::class_calm_the_mind}},
    {.name = "青魔道師", .e_name = "Blue-Mage",
     .text =
     "魔物の技をその身に受けて覚える魔術師です。書物は要らず、覚えた技は決して忘れません。ただし脆い体で技を受け止"
     "め、生き延びなくてはなりません。技には知能が必要です。",
     .stats = {-3, 4, -1, 1, -1, -1}, .skills = {28, 41, 36, 3, 19, 16, 37, 25},
     .skill_gains = {7, 15, 11, 0, 0, 0, 12, 13}, .hit_die = 2, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_toggle_learning}},
    {.name = "騎兵", .e_name = "Cavalry",
     .text =
     "鞍の上で生まれ育ったような乗り手です。騎乗したまま槍も弓も自在に扱い、荒馬をねじ伏せて乗りこなします。呪文は"
     "唱えられず、マジック・ポイントは種族や変異の特殊能力に使うだけですが、良い乗騎を得れば並ぶ者のない速さで戦場"
     "を駆けます。",
     .stats = {2, -2, -1, 2, 2, 1}, .skills = {20, 18, 30, 1, 16, 9, 62, 64},
     .skill_gains = {9, 7, 10, 0, 0, 0, 23, 26}, .hit_die = 6, .exp_factor = 20, .pet_upkeep_divisor = 20,
     .powers = {Trait::class_tame_mount}},
    {.name = "狂戦士", .e_name = "Berserker",
     .text =
     "怒りに身を任せ、二度と戻らなかった者です。恐怖も麻痺も寄せつけず、並外れた体力と腕力で敵も壁も打ち砕きます。"
     "その代わり巻物も魔法の道具も使えず、魔法への抵抗も無いに等しい状態です。帰還だけは、レベル 10 から特殊能力で"
     "行えます。",
     .stats = {7, -12, -12, 3, 5, -4}, .skills = {-60, -500, -120, -40, -60, -60, 115, -200},
     .skill_gains = {0, 0, 0, 0, 0, 0, 48, 0}, .hit_die = 12, .exp_factor = 60, .pet_upkeep_divisor = 40},
    {.name = "鍛冶師", .e_name = "Weaponsmith",
     .text =
     "武具に宿る力を抜き取り、別の武具へ打ち込む職人です。集めたエッセンスで装備を思いのままに鍛えられ、マジック・"
     "ポイントを使って武具の目利きもできます。呪文は唱えられませんが、鎚を振るう腕は戦いでも頼りになります。",
     .stats = {3, 0, -1, 1, 1, -1}, .skills = {32, 29, 28, 1, 20, 11, 61, 44},
     .skill_gains = {11, 10, 9, 0, 0, 0, 22, 16}, .hit_die = 6, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_appraise}},
    {.name = "鏡使い", .e_name = "Mirror-Master",
     .text =
     "床に置いた鏡を通して光と像を操る術者です。鏡から鏡へ渡り、鏡を砕いて敵を討ちます。書物は要りませんが、戦う前"
     "の布石が肝心です。術には知能が必要です。",
     .stats = {-2, 3, 1, 0, -1, 0}, .skills = {28, 36, 40, 3, 15, 17, 35, 30},
     .skill_gains = {9, 12, 12, 0, 0, 0, 13, 12}, .hit_die = 2, .exp_factor = 30, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_shatter_mirrors, Trait::class_rest_on_mirror}},
    {.name = "忍者", .e_name = "Ninja",
     .text =
     "闇に溶け、一撃で急所を断つ者です。灯りなしで物が見え、暗がりでは敵に気づかれにくくなります。軽い武器と軽い鎧"
     "を好み、盾を持つと技が鈍ります。忍術には器用さが必要で、MP は知能で決まります。",
     .stats = {0, -1, -1, 4, 1, -1}, .skills = {46, 24, 35, 8, 44, 31, 68, 64},
     .skill_gains = {15, 9, 10, 0, 0, 0, 25, 19}, .hit_die = 3, .exp_factor = 25, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_fast_walk}},
    {.name = "スナイパー", .e_name = "Sniper",
     .text =
     "一矢にすべてを懸ける射手です。息を殺して集中を高めるほど射撃は鋭くなり、特殊な矢を放てるようになります。クロ"
     "スボウを得意とし、接近戦は苦手です。",
     .stats = {1, 0, 0, 3, -1, -1}, .skills = {26, 24, 29, 5, 31, 27, 36, 76},
     .skill_gains = {11, 9, 10, 0, 0, 0, 13, 31}, .hit_die = 3, .exp_factor = 20, .pet_upkeep_divisor = 40,
     .powers = {Trait::class_probe_monsters}},
    {.name = "平民", .e_name = "Commoner",
     .text =
     "畑や店で日々の糧を得ている、ごく普通の住人です。戦いの訓練は受けていません。",
     .stats = {0, 0, 0, 0, 0, 0}, .skills = {15, 15, 20, 1, 11, 8, 30, 22},
     .skill_gains = {5, 6, 8, 0, 0, 0, 11, 10}, .hit_die = 0, .exp_factor = 0, .pet_upkeep_divisor = 40,
     .selectable = false},
    {.name = "兵士", .e_name = "Soldier",
     .text =
     "隊列を組んで戦う訓練を受けた者です。際立った技はありませんが、武器と鎧を一通り扱えます。",
     .stats = {2, -1, -1, 1, 1, 0}, .skills = {20, 16, 25, 1, 13, 8, 58, 50},
     .skill_gains = {8, 7, 9, 0, 0, 0, 23, 21}, .hit_die = 5, .exp_factor = 0, .pet_upkeep_divisor = 40,
     .selectable = false},
}}};
// clang-format on

const char* class_name(Class which) {
    // The check comes before the indexing, so a value that is no real class does not reach the
    // table. The result is a string literal either way: it is never null, needs no freeing and
    // stays valid as long as the program runs.
    return is_real(which) ? class_table[which].name : "";
}

// Take a Paladin whose first realm is not good. For `class_hell_beam` the second slot matches, the
// realm test passes and the answer is true; for `class_holy_beam` the first slot matches but the
// realm test fails. A row without powers, such as the Mage's, gives false for every power.
bool class_has_power(const creature_record& creature, Trait power) {
    // Binds references to the row's two slots without copying them. There must be as many names as
    // slots: if `ClassInfo::powers` grows to three, this line stops compiling until it has a third
    // name, and the test below must then check that one too.
    const auto& [first, second] = class_table[class_row(creature.class_index)].powers;
    // An empty slot equals no power, so rows with one power or none need no test of their own. The
    // brackets matter: without them `&&` would bind tighter, and a match in the first slot would
    // skip the realm test.
    return (first == power || second == power) && realm_allows_power(creature.first_realm, power);
}

// Starts from the row's second realms and narrows them for the Priest alone. His first realm must
// be settled before the call, because it decides what drops out.
RealmSet second_realm_choices(Class which, Realm first_realm) {
    // A copy, since realms may be taken out below and the table is shared by all creatures.
    RealmSet realms = class_table[class_row(which)].second_realms;
    if (which == Class::priest) {
        const bool good = is_good_realm(first_realm);
        // Each of these two lines takes out one realm of the opposite side. With a good first
        // realm the ten book realms lose death and daemon; otherwise they lose life and crusade.
        // Eight are left either way, and the six realms not named here stay in both cases.
        realms.clear(good ? Realm::death : Realm::life);
        realms.clear(good ? Realm::daemon : Realm::crusade);
    }
    // Empty for classes whose row names no second realms, such as the Warrior or the High-Mage:
    // there is nothing to choose. For the Ranger it is the six realms of his row.
    return realms;
}
