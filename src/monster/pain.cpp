/*
 * Picks and shows the message for a monster that has just been hit. show_pain_message works out
 * what share of its hit points the monster kept, turns that into a band from 0 to 6, and uses the
 * band as an index into seven messages chosen by the species' symbol. The damage must already have
 * been taken from the monster's hit points.
 */
#include "monster/pain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/message.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/species.h"
#include "monster/describe.h"

namespace {

/// From the lightest hit to the heaviest.
using PainMessages = std::array<const char*, 7>;

/// The least share of its hit points, in percent, that a monster keeps in each band but the last.
constexpr std::array<int, 6> pain_bands = {96, 76, 51, 36, 21, 11};

// One row: the symbols that share a set of messages, each character standing for itself.
struct PainClass {
    std::string_view symbols;
    PainMessages messages;
};

/// Their class also takes every symbol that is not a letter.
constexpr std::string_view hissing_symbols = "JMR";

// Searched from top to bottom, first match wins. Rows that name punctuation, such as the comma or
// the hash sign, must stay above the hissing row, which would otherwise take those symbols.
constexpr PainClass pain_classes[] = {
    {",ejmvwQ",
     {"%^sはほとんど気にとめていない。", "%^sはしり込みした。", "%^sは縮こまった。", "%^sは痛みに震えた。",
      "%^sは身もだえした。", "%^sは苦痛で身もだえした。", "%^sはぐにゃぐにゃと痙攣した。"}},
    {"l",
     {"%^sはほとんど気にとめていない。", "%^sはしり込みした。", "%^sは躊躇した。", "%^sは痛みに震えた。",
      "%^sは身もだえした。", "%^sは苦痛で身もだえした。", "%^sはぐにゃぐにゃと痙攣した。"}},
    {"g#+<>",
     {"%sは攻撃を気にとめていない。", "%sは攻撃に肩をすくめた。", "%^sは雷鳴のように吠えた。", "%^sは苦しげに吠えた。",
      "%^sはうめいた。", "%^sは躊躇した。", "%^sはくしゃくしゃになった。"}},
    {hissing_symbols,
     {"%^sはほとんど気にとめていない。", "%^sはシーッと鳴いた。", "%^sは怒って頭を上げた。", "%^sは猛然と威嚇した。",
      "%^sは身もだえした。", "%^sは苦痛で身もだえした。", "%^sはぐにゃぐにゃと痙攣した。"}},
    {"f",
     {"%sは攻撃に肩をすくめた。", "%^sは吠えた。", "%^sは怒って吠えた。", "%^sは痛みでシーッと鳴いた。",
      "%^sは痛みで弱々しく鳴いた。", "%^sは苦痛にうめいた。", "%sは哀れな鳴き声を出した。"}},
    {"acFIKS",
     {"%sは攻撃を気にとめていない。", "%^sはキーキー鳴いた。", "%^sはヨロヨロ逃げ回った。", "%^sはうるさく鳴いた。",
      "%^sは痛みに痙攣した。", "%^sは苦痛で痙攣した。", "%^sはピクピクひきつった。"}},
    {"B",
     {"%^sはさえずった。", "%^sはピーピー鳴いた。", "%^sはギャーギャー鳴いた。", "%^sはギャーギャー鳴きわめいた。",
      "%^sは苦しんだ。", "%^sはのたうち回った。", "%^sはキーキーと鳴き叫んだ。"}},
    {"duDLUW",
     {"%sは攻撃を気にとめていない。", "%^sはしり込みした。", "%^sは痛みでシーッと鳴いた。", "%^sは痛みでうなった。",
      "%^sは痛みに吠えた。", "%^sは苦しげに叫んだ。", "%^sは弱々しくうなった。"}},
    {"s",
     {"%sは攻撃を気にとめていない。", "%sは攻撃に肩をすくめた。", "%^sはカタカタと笑った。", "%^sはよろめいた。",
      "%^sはカタカタ言った。", "%^sはよろめいた。", "%^sはガタガタ言った。"}},
    {"z",
     {"%sは攻撃を気にとめていない。", "%sは攻撃に肩をすくめた。", "%^sはうめいた。", "%sは苦しげにうめいた。",
      "%^sは躊躇した。", "%^sはうなった。", "%^sはよろめいた。"}},
    {"G",
     {"%sは攻撃を気にとめていない。", "%sは攻撃に肩をすくめた。", "%sはうめいた。", "%^sは泣きわめいた。",
      "%^sは吠えた。", "%sは弱々しくうめいた。", "%^sはかすかにうめいた。"}},
    {"CZ",
     {"%^sは攻撃に肩をすくめた。", "%^sは痛みでうなった。", "%^sは痛みでキャンキャン吠えた。",
      "%^sは痛みで鳴きわめいた。", "%^sは苦痛のあまり鳴きわめいた。", "%^sは苦痛でもだえ苦しんだ。",
      "%^sは弱々しく吠えた。"}},
    {"Xbilqrt",
     {"%^sは攻撃を気にとめていない。", "%^sは痛みでうなった。", "%^sは痛みで叫んだ。", "%^sは痛みで絶叫した。",
      "%^sは苦痛のあまり絶叫した。", "%^sは苦痛でもだえ苦しんだ。", "%^sは弱々しく叫んだ。"}},
};

// For letters that no row of pain_classes names.
constexpr PainMessages ordinary_pain = {
    "%^sは攻撃に肩をすくめた。",   "%^sは痛みでうなった。",       "%^sは痛みで叫んだ。",  "%^sは痛みで絶叫した。",
    "%^sは苦痛のあまり絶叫した。", "%^sは苦痛でもだえ苦しんだ。", "%^sは弱々しく叫んだ。"};

// Returns a reference into the constant tables, so it stays valid for the caller.
const PainMessages& pain_messages_of(char symbol) {
    for (const auto& [symbols, messages] : pain_classes) {
        if (contains_char(symbols, symbol) || (symbols == hissing_symbols && !is_letter(symbol))) return messages;
    }
    return ordinary_pain;
}

} // namespace

void show_pain_message(const creature_record& monster, int damage) {
    const std::string name = describe_creature(monster);
    if (damage <= 0) return show_message_formatted("%^sはダメージを受けていない。", name);

    // Hit points below 0 count as 0, which leads to the last band. The wide type keeps the
    // multiplication by 100 from overflowing.
    const std::int64_t left = std::max(monster.hp, 0);
    // The sum restores the hit points before the blow. It cannot be 0, because damage of 0 or less
    // has returned above.
    const std::int64_t percent = left * 100 / (left + damage);
    // Counts the limits the monster fell below. With 30 hit points left after 20 damage it kept 60
    // percent, which is below 96 and 76 but not 51, so the band is 2, the third message.
    const auto band = std::ranges::count_if(pain_bands, [percent](int least) { return percent < least; });
    show_message_formatted(pain_messages_of(species_info[monster.species].symbol)[band], name);
}
