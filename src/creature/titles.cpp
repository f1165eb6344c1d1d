/*
 * Turns a creature's race, form, sex, class, realms, patron and personality into Japanese text for
 * display. The composing functions join fragments from the small lookups here and from the shared
 * tables. Those lookups answer an empty string when there is nothing to name, so callers can join
 * the pieces without testing for null. No state is kept between calls: functions returning `const
 * char*` hand out literals or text that the tables own, while the composing ones build a new
 * string.
 */
#include "creature/titles.h"

#include "creature/personality_table.h"
#include "creature/traits.h"
#include "data/realm_names.h"

namespace {

struct HybridName {
    Race first;
    Race second;
    const char* name;
};

// The order within a pair does not matter, as `hybrid_name` only asks that the creature has both
// races.
constexpr HybridName hybrid_race_names[] = {
    {Race::human, Race::elf, "ハーフエルフ"},
    {Race::human, Race::dwarf, "ハーフドワーフ"},
    {Race::human, Race::hobbit, "ハーフホビット"},
    {Race::human, Race::gnome, "ハーフノーム"},
};

// Suffixes are appended in this order, and a creature with several forms gets them all: vampire
// and lich give "の吸血鬼のリッチ".
constexpr std::pair<Trait, const char*> form_suffixes[] = {
    {Trait::form_golem, "型ゴーレム"},  {Trait::form_android, "型アンドロイド"},  {Trait::form_vampire, "の吸血鬼"},
    {Trait::form_zombie, "のゾンビ"},   {Trait::form_skeleton, "のスケルトン"},   {Trait::form_lich, "のリッチ"},
    {Trait::form_nazgul, "のナズグル"}, {Trait::form_magical_girl, "の魔法少女"},
};

const char* hybrid_name(const creature_record& creature) {
    for (const auto& [first, second, name] : hybrid_race_names) {
        if (creature.has_race(first) && creature.has_race(second)) return name;
    }
    return "";
}

// Tested before each `realm_name` call, to keep out `none` and values at or past `realm_count`.
bool is_named_realm(Realm realm) {
    return realm > Realm::none && index_of(realm) < realm_count;
}

} // namespace

const char* realm_description(Realm realm) {
    switch (realm) {
    case Realm::life:
        return "生命は傷と病を癒やし、身を守ることに長けた領域です。敵を傷つける手段は乏しいものの、不死の者には強い力を示します。";
    case Realm::sorcery:
        return "仙術は見通し、見極め、身をかわす領域です。探知、鑑定、転移、加速と冒険に役立つ術が揃いますが、敵を直接傷つける術はありません。";
    case Realm::nature:
        return "自然は大地と天候と獣の力を借りる領域です。探知、治療、耐性、攻撃を一通り備え、奥義では嵐や地震を呼び起こします。";
    case Realm::chaos:
        return "カオスは破壊のための領域です。炎や稲妻から純粋な魔力まで多彩な攻撃を誇りますが、守りの術に乏しく、失敗すると力が暴走します。";
    case Realm::death:
        return "暗黒は命を奪い、死者を操る領域です。生きた敵には恐ろしい威力を発揮しますが、高位の術は術者自身をも蝕みます。";
    case Realm::trump:
        return "トランプは札を門として空間をつなぐ領域です。転移と召喚に優れますが、呼び出したものが味方になるとは限りません。";
    case Realm::arcane:
        return "秘術は暮らしと旅の知恵を集めた領域です。強力な術こそありませんが用途は広く、魔法書はすべて町で手に入ります。";
    case Realm::craft:
        return "匠は自分の体と装備を強化する領域です。耐性や加護をまとい、武器に元素を宿して、自らの手で戦う者を支えます。";
    case Realm::daemon:
        return "悪魔は地獄の炎と契約の領域です。激しい攻撃の術を持ち、悪魔を呼び従え、ついには術者自身が悪魔の姿となります。";
    case Realm::crusade:
        return "破邪は邪悪を討つための領域です。光と裁きの術で敵を打ち、聖なる加護で戦う者の心身を奮い立たせます。";
    case Realm::music:
        return "歌は旋律に魔力を乗せる技です。多くの歌は魔力の続く限り効果を保ちますが、一度に歌えるのは一曲だけです。";
    case Realm::hissatsu:
        return "武芸は気を込めて繰り出す剣の技です。覚えるには書物が要りますが、身につけた技は武器さえあればいつでも使えます。";
    case Realm::hex:
        return "呪術は呪いの言葉を唱え続ける技です。いくつもの詠唱を重ねることができ、呪われた武具や受けた痛みさえ力に変えます。";
    default: return "";
    }
}

const char* sex_name(Sex sex) {
    // Indexed by the value of `Sex`, so the names must stay in the order of its enumerators.
    constexpr std::array<const char*, sex_count> names = {"無性", "女性", "男性", "両性"};
    // Seen as unsigned, a negative value becomes huge and fails the same bound check.
    return static_cast<unsigned>(sex) < names.size() ? names[index_of(sex)] : "";
}

const char* race_name(Race race) {
    return is_real(race) ? race_info[race].name.c_str() : "";
}

const char* patron_name(const creature_record& creature) {
    return species_info.contains(creature.patron) ? species_info[creature.patron].name.c_str() : "";
}

std::string compose_race_form_title(const creature_record& creature) {
    const std::string first = race_name(creature.race1);
    // Unless both races are set, the title is the first race's bare name, or empty, without form
    // or sex.
    if (!is_real(creature.race1) || !is_real(creature.race2)) return first;

    std::string suffix;
    for (const auto& [trait, text] : form_suffixes) {
        if (creature_has_trait(trait, creature)) suffix += text;
    }

    // A form makes the race a former one: "元" takes the place of "純血種の", so a pure elf turned
    // vampire becomes "元エルフの吸血鬼" before the sex is added.
    std::string title = suffix.empty() ? "" : "元";
    if (creature.is_pure_race()) {
        if (title.empty()) title = "純血種の";
        title += first;
    } else {
        title += hybrid_name(creature);
        if (title.empty()) title = first + "と" + race_name(creature.race2) + "の混血";
    }
    title += suffix;
    if (creature.sex != Sex::unchosen) title = title + "(" + sex_name(creature.sex) + ")";
    return title;
}

std::string compose_realm_title(const creature_record& creature) {
    std::string title = class_name(creature.class_index);
    if (creature_has_trait(Trait::form_magical_girl, creature)) title += "/魔法少女";
    // The second realm is looked at only when the first has a name, so the brackets never open on
    // an empty list.
    if (!is_named_realm(creature.first_realm)) return title;

    title = title + " (" + realm_name(creature.first_realm);
    if (is_named_realm(creature.second_realm)) title = title + ", " + realm_name(creature.second_realm);
    return title + ")";
}

std::string compose_titled_name(const creature_record& creature) {
    if (!is_real(creature.personality)) return creature.name;
    const PersonalityInfo& personality = personality_table[creature.personality];
    return std::string(personality.name) + (personality.joined_with_no ? "の" : "") + creature.name;
}
