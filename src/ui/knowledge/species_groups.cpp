/*
 * Holds the headings of the species browser and decides which species fall under each. A row with
 * symbols is matched against the species' map symbol, and a row without them goes by its code to
 * `in_special_group`. Groups may overlap: a unique dragon is found both among the uniques and
 * among the dragons.
 */
#include "ui/knowledge/species_groups.h"

#include <string_view>

#include "model/race.h"
#include "model/species.h"
#include "town/bounty.h"

namespace {

namespace code {
// Codes count only in rows whose `symbols` is null; the symbol rows carry 0. A new code must
// differ from the others and stay out of -127 to -100, because that range is read as a class
// before the single codes are looked at.
constexpr int unique = -1;
constexpr int rideable = -2;
constexpr int wanted = -3;
constexpr int royal = -4;
/// Class k + 1 is listed by the group of code `first_class` - k.
constexpr int first_class = -100;
// Classes run downwards, so this is the lowest class code. From -100 to -127 there are 28 codes,
// for classes 1 to 28.
constexpr int last_class = -127;
constexpr int variable_race = -200;
constexpr int variable_class = -201;
} // namespace code

// The browser shows the groups in this order and refers to them by index. The uniques must stay
// first, because the species browser lists group 0 without testing whether it has entries. Symbols
// are case-sensitive: "pt" are humans, while "P" has a row of its own.
constexpr SpeciesGroup groups[] = {
    {"ユニーク", nullptr, code::unique},
    {"乗馬可能なモンスター", nullptr, code::rideable},
    {"賞金首", nullptr, code::wanted},
    {"アンバーの王族", nullptr, code::royal},
    {"アリ", "a", 0},
    {"コウモリ", "b", 0},
    {"ムカデ", "c", 0},
    {"ドラゴン", "dD", 0},
    {"目玉", "e", 0},
    {"ネコ", "f", 0},
    {"ゴーレム", "g", 0},
    {"標準人間型生物", "h", 0},
    {"ベトベト", "i", 0},
    {"ゼリー", "j", 0},
    {"コボルド", "k", 0},
    {"水棲生物", "l", 0},
    {"モルド", "m", 0},
    {"ナーガ", "n", 0},
    {"オーク", "o", 0},
    {"人間", "pt", 0},
    {"四足獣", "q", 0},
    {"ネズミ", "r", 0},
    {"スケルトン", "s", 0},
    {"デーモン", "uU", 0},
    {"ボルテックス", "v", 0},
    {"イモムシ/大群", "w", 0},
    {"イーク", "y", 0},
    {"ゾンビ/ミイラ", "z", 0},
    {"天使", "A", 0},
    {"鳥", "B", 0},
    {"犬", "C", 0},
    {"エレメンタル", "E", 0},
    {"トンボ", "F", 0},
    {"ゴースト", "G", 0},
    {"雑種", "H", 0},
    {"昆虫", "I", 0},
    {"ヘビ", "J", 0},
    {"キラー・ビートル", "K", 0},
    {"リッチ", "L", 0},
    {"多首の爬虫類", "M", 0},
    {"謎の生物", "N", 0},
    {"オーガ", "O", 0},
    {"巨大人間型生物", "P", 0},
    {"クイルスルグ", "Q", 0},
    {"爬虫類/両生類", "R", 0},
    {"蜘蛛/サソリ/ダニ", "S", 0},
    {"トロル", "T", 0},
    {"バンパイア", "V", 0},
    {"ワイト/レイス/等", "W", 0},
    {"ゾーン/ザレン/等", "X", 0},
    {"イエティ", "Y", 0},
    {"ハウンド", "Z", 0},
    {"ミミック", "!$&()+./=>?[\\]`{|~", 0},
    {"壁/植物/気体", "#%", 0},
    {"おばけキノコ", ",", 0},
    {"球体", "*", 0},
    {"種族可変", nullptr, code::variable_race},
    {"戦士", nullptr, code::first_class},
    {"メイジ", nullptr, code::first_class - 1},
    {"プリースト", nullptr, code::first_class - 2},
    {"盗賊", nullptr, code::first_class - 3},
    {"レンジャー", nullptr, code::first_class - 4},
    {"パラディン", nullptr, code::first_class - 5},
    {"魔法戦士", nullptr, code::first_class - 6},
    {"混沌の戦士", nullptr, code::first_class - 7},
    {"修行僧", nullptr, code::first_class - 8},
    {"超能力者", nullptr, code::first_class - 9},
    {"ハイ=メイジ", nullptr, code::first_class - 10},
    {"観光客", nullptr, code::first_class - 11},
    {"ものまね師", nullptr, code::first_class - 12},
    {"魔獣使い", nullptr, code::first_class - 13},
    {"スペルマスター", nullptr, code::first_class - 14},
    {"アーチャー", nullptr, code::first_class - 15},
    {"魔道具術師", nullptr, code::first_class - 16},
    {"吟遊詩人", nullptr, code::first_class - 17},
    {"赤魔道師", nullptr, code::first_class - 18},
    {"剣術家", nullptr, code::first_class - 19},
    {"練気術師", nullptr, code::first_class - 20},
    {"青魔道師", nullptr, code::first_class - 21},
    {"騎兵", nullptr, code::first_class - 22},
    {"狂戦士", nullptr, code::first_class - 23},
    {"鍛冶師", nullptr, code::first_class - 24},
    {"鏡使い", nullptr, code::first_class - 25},
    {"忍者", nullptr, code::first_class - 26},
    {"スナイパー", nullptr, code::last_class},
    {"職業可変", nullptr, code::variable_class},
};

// Counts today's target as well as the wanted list. An entry of that list may be the species
// number itself or the number with `bounty_paid_offset` added; both are accepted, so a species
// stays in the group after its bounty has been paid.
bool is_wanted(int species) {
    if (species == today_target_species) return true;
    for (const int entry : wanted_species) {
        if (entry == species || entry == species + bounty_paid_offset) return true;
    }
    return false;
}

bool in_special_group(int number, const Species& species, int group_code) {
    // The codes fall as the classes rise, so `first_class` is the upper bound. For code -103 the
    // class looked for is -100 + 103 + 1 = 4.
    if (group_code <= code::first_class && group_code >= code::last_class) {
        return static_cast<int>(species.class_idx) == code::first_class - group_code + 1;
    }
    switch (group_code) {
    case code::unique: return species.is_unique();
    case code::rideable: return species.has(Trait::rideable);
    case code::wanted: return is_wanted(number);
    // Either of the two races is enough, here and for the variable race below.
    case code::royal: return species.race1 == Race::amberite || species.race2 == Race::amberite;
    case code::variable_race: return is_chosen_at_birth(species.race1) || is_chosen_at_birth(species.race2);
    case code::variable_class: return is_chosen_at_birth(species.class_idx);
    // A code without a case matches no species, so its group would simply be empty.
    default: return false;
    }
}

} // namespace

// The span points at a constant table that lives as long as the program, so callers may keep
// references to its rows.
std::span<const SpeciesGroup> species_groups() {
    return groups;
}

// The null test has to come first, because a `std::string_view` must not be built from a null
// pointer. In a symbol group one matching character is enough, so "dD" takes species drawn as
// either letter. A species whose symbol is '\0' belongs to no symbol group but can still match a
// special code.
bool species_in_group(int species, const SpeciesGroup& group) {
    const Species& row = species_info[species];
    if (group.symbols == nullptr) return in_special_group(species, row, group.code);
    return row.symbol != '\0' && std::string_view(group.symbols).find(row.symbol) != std::string_view::npos;
}
