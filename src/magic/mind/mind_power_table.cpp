/*
 * Holds the level, mana cost and base failure of the special powers of five classes, and answers
 * questions about them. A class is first turned into a MindKind, which picks a row set, and the
 * power number then picks a row inside it. Cost feeds into the failure chance, since missing mana
 * makes a power harder. The descriptive text comes from per-kind functions such as
 * mirror_power_info, which use the same power number, so row order here and in their tables must
 * agree.
 */
#include <algorithm>

#include "creature/bonuses.h"
#include "creature/hands.h"
#include "effect/spell/spell_cost.h"
#include "magic/mind/mind_power.h"
#include "model/creature.h"

namespace {

using KindRows = std::array<mind_power_record, mind_power_rows>;

/// Fills the rows past the given powers with empty ones.
template <typename... Rows>
constexpr KindRows rows_of(Rows... rows) {
    // A set with fewer powers than mind_power_rows leaves the tail value-initialised, and the loop
    // then overwrites that tail with no_mind_power. Listing more rows than the array holds does
    // not compile.
    KindRows all = {rows...};
    for (std::size_t row = sizeof...(Rows); row < all.size(); ++row) all[row] = no_mind_power;
    return all;
}

// Index of 練気 within the force rows, counted from zero. Inserting a row above it means changing
// this number, or the dearer cost moves to another power.
constexpr int force_training = 5;
/// Every this much stored force makes the training dearer.
constexpr int force_cost_step = 50;

// These four are percentage points added to the failure chance. The first three go in before the
// bounding in mind_power_fail_chance, the last one after it.
constexpr int heavy_armour_penalty = 20;
constexpr int unsuited_weapon_penalty = 20;
constexpr int held_weapon_penalty = 10;
constexpr int late_force_penalty = 5;

} // namespace

// The outer order follows the numeric values of MindKind, because lookups cast the kind to an
// index. The inner order is the power number that also indexes tables such as psionic_powers, so a
// row may be moved or inserted only together with its entry there.
const std::array<KindRows, mind_kind_count> mind_power_table = {{
    rows_of(mind_power_record{"霊視", 1, 1, 15}, mind_power_record{"神経攻撃", 2, 1, 20},
            mind_power_record{"次元の瞬き", 3, 2, 25}, mind_power_record{"虚空の幻影", 7, 6, 35},
            mind_power_record{"精神支配", 9, 7, 50}, mind_power_record{"念動衝撃弾", 11, 7, 30},
            mind_power_record{"鎧化", 13, 12, 50}, mind_power_record{"サイコメトリー", 15, 12, 60},
            mind_power_record{"精神波動", 18, 10, 45}, mind_power_record{"アドレナリン・ドーピング", 23, 15, 50},
            mind_power_record{"テレキネシス", 26, 28, 60}, mind_power_record{"サイキック・ドレイン", 28, 10, 40},
            mind_power_record{"光の剣", 35, 35, 75}, mind_power_record{"完全な世界", 45, 150, 85}),
    rows_of(mind_power_record{"小龍", 1, 1, 15}, mind_power_record{"閃光", 3, 3, 30},
            mind_power_record{"浮揚の気", 5, 6, 35}, mind_power_record{"寸勁波", 8, 5, 40},
            mind_power_record{"対魔法防御", 10, 7, 45}, mind_power_record{"練気", 13, 5, 60},
            mind_power_record{"纏闘気", 17, 17, 50}, mind_power_record{"衝波", 20, 20, 50},
            mind_power_record{"彗龍", 23, 18, 55}, mind_power_record{"解呪の波動", 25, 30, 70},
            mind_power_record{"幻霊召喚", 28, 26, 50}, mind_power_record{"煉獄火炎", 32, 35, 65},
            mind_power_record{"練光の長波", 38, 42, 75}, mind_power_record{"光速移動", 44, 50, 80}),
    rows_of(mind_power_record{"殺気感知", 8, 5, 40}, mind_power_record{"突撃", 15, 20, 0},
            mind_power_record{"トラップ粉砕", 20, 15, 0}, mind_power_record{"地震", 25, 20, 60},
            mind_power_record{"皆殺し", 30, 80, 75}),
    rows_of(mind_power_record{"真見の鏡", 1, 1, 15}, mind_power_record{"鏡生成", 1, 2, 40},
            mind_power_record{"光のしずく", 2, 2, 20}, mind_power_record{"歪んだ鏡", 3, 2, 20},
            mind_power_record{"閃光鏡", 5, 3, 35}, mind_power_record{"彷える鏡", 6, 5, 35},
            mind_power_record{"微塵隠れ", 10, 5, 30}, mind_power_record{"追放の鏡", 12, 12, 30},
            mind_power_record{"鏡砕き", 15, 15, 30}, mind_power_record{"催眠鏡", 19, 13, 30},
            mind_power_record{"シーカーレイ", 23, 18, 50}, mind_power_record{"鏡の封印", 25, 20, 40},
            mind_power_record{"水鏡の盾", 27, 30, 60}, mind_power_record{"スーパーレイ", 29, 30, 60},
            mind_power_record{"幻惑の光", 31, 35, 60}, mind_power_record{"鏡の国", 33, 50, 80},
            mind_power_record{"鏡抜け", 36, 30, 80}, mind_power_record{"帰還の鏡", 38, 40, 70},
            mind_power_record{"影分身", 40, 50, 55}, mind_power_record{"封魔結界", 43, 55, 70},
            mind_power_record{"ラフノールの鏡", 46, 70, 75}),
    rows_of(mind_power_record{"暗闇生成", 1, 1, 20}, mind_power_record{"周辺調査", 2, 2, 25},
            mind_power_record{"葉隠れ", 3, 3, 25}, mind_power_record{"変わり身", 5, 3, 30},
            mind_power_record{"高飛び", 7, 8, 35}, mind_power_record{"一撃離脱", 8, 10, 35},
            mind_power_record{"金縛り", 10, 10, 40}, mind_power_record{"古の口伝", 12, 12, 70},
            mind_power_record{"浮雲", 15, 10, 50}, mind_power_record{"火遁", 17, 12, 45},
            mind_power_record{"入身", 18, 20, 40}, mind_power_record{"八方手裏剣", 20, 5, 50},
            mind_power_record{"鎖鎌", 22, 15, 55}, mind_power_record{"煙玉", 25, 32, 60},
            mind_power_record{"転身", 28, 32, 60}, mind_power_record{"爆発の紋章", 30, 30, 70},
            mind_power_record{"土遁", 32, 40, 40}, mind_power_record{"霧隠れ", 34, 35, 50},
            mind_power_record{"煉獄火炎", 38, 40, 60}, mind_power_record{"分身", 41, 50, 55}),
}};

// Classes without a case of their own fall to psionics, so this cannot tell whether a class has
// mind powers at all. mind_powers_of makes that test first.
MindKind mind_kind_of(Class which) {
    switch (which) {
    case Class::forcetrainer: return MindKind::force;
    case Class::berserker: return MindKind::berserker;
    case Class::mirror_master: return MindKind::mirror;
    case Class::ninja: return MindKind::ninjutsu;
    default: return MindKind::psionics;
    }
}

// The span points into the static table, so it stays valid for the whole run and the caller owns
// nothing. Other classes get an empty span.
std::span<const mind_power_record> mind_powers_of(Class which) {
    if (!is_one_of(which, Class::mindcrafter, Class::forcetrainer, Class::berserker, Class::mirror_master,
                   Class::ninja))
        return {};
    const KindRows& rows = mind_power_table[static_cast<int>(mind_kind_of(which))];
    // The first row with an empty name marks the end, which leaves five rows for the berserker. A
    // set that fills the whole array has no such row, and find_if then returns the end of the
    // array, so the span is still right.
    const auto end = std::ranges::find_if(rows, [](const mind_power_record& row) { return row.name[0] == '\0'; });
    return {rows.begin(), end};
}

const char* mind_power_word(MindKind kind) {
    static constexpr std::array<const char*, mind_kind_count> words = {"精神", "気", "怒り", "鏡魔法", "精神"};
    return words[static_cast<int>(kind)];
}

// The power must be a valid row number of that kind, as the lookup does no range check.
int mind_power_cost(const creature_record& creature, MindKind kind, int power) {
    int cost = mind_power_table[static_cast<int>(kind)][power].cost;
    if (kind != MindKind::force || power != force_training) return cost;
    // Each full 50 of stored force adds a growing surcharge of 3 * step / 2, rounded down. With a
    // charge of 120 there are two steps, adding 1 and 3, so the base cost of 5 becomes 9; below 50
    // the cost is unchanged.
    for (int step = 1; step <= creature.force_charge() / force_cost_step; ++step) cost += 3 * step / 2;
    return cost;
}

namespace {

// A hand counts once: an unsuited weapon adds 20 and is not charged the further 10 for being a
// melee weapon. One unsuited and one ordinary weapon make 30.
int held_weapons_penalty(const creature_record& creature) {
    int penalty = 0;
    for (int hand = 0; hand < fighting_hand_count; ++hand) {
        if (creature.unsuited_weapon[hand]) {
            penalty += unsuited_weapon_penalty;
        } else if (is_melee_weapon_in_slot(creature, slot::of_hand(hand))) {
            penalty += held_weapon_penalty;
        }
    }
    return penalty;
}

/// The force trainer fights bare-handed and lightly clad; armour and weapons count twice against it.
int force_penalty(const creature_record& creature) {
    return (is_armour_too_heavy_for_class(creature) ? heavy_armour_penalty : 0) + held_weapons_penalty(creature);
}

// Charges the same armour and unsuited weapons again at 5 each, but leaves out ordinary held
// weapons. Heavy armour with one unsuited weapon gives 10.
int late_force_penalties(const creature_record& creature) {
    const int unsuited = static_cast<int>(std::ranges::count(creature.unsuited_weapon, true));
    return late_force_penalty * ((is_armour_too_heavy_for_class(creature) ? 1 : 0) + unsuited);
}

} // namespace

int mind_power_fail_chance(const creature_record& creature, MindKind kind, int power) {
    const mind_power_record& row = mind_power_table[static_cast<int>(kind)][power];
    // A base failure of zero means the power cannot fail, so neither penalties nor missing mana
    // are looked at. The berserker's 突撃 and トラップ粉砕 rely on this.
    if (row.fail == 0) return 0;
    int chance = base_fail_chance(creature, row.fail, row.level) + creature.casting_penalty;
    if (kind == MindKind::force) chance += force_penalty(creature);
    // Each missing point of mana adds 5: a cost of 20 with 17 mana left adds 15. Kinds that pay
    // with hit points skip this, since their mana says nothing about what they can afford.
    if (!pays_with_hit_points(kind)) chance += 5 * std::max(mind_power_cost(creature, kind, power) - creature.mana, 0);
    const int late = kind == MindKind::force ? late_force_penalties(creature) : 0;
    // The late penalty comes after bounded_fail_chance, so the limits applied there cannot swallow
    // it. The outer cap then keeps the sum at 95 or less.
    return std::min(bounded_fail_chance(creature, chance) + late, 95);
}

std::string mind_power_info(const creature_record& creature, int power) {
    switch (mind_kind_of(creature.class_index)) {
    case MindKind::psionics: return psionics_power_info(creature, power);
    case MindKind::force: return force_power_info(creature, power);
    case MindKind::berserker: return "";
    case MindKind::mirror: return mirror_power_info(creature, power);
    case MindKind::ninjutsu: return ninja_power_info(creature, power);
    }
    // Reached only by a value outside the enumerators, since each listed kind returns in the
    // switch.
    return "";
}
