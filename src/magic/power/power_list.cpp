/*
 * Works out which special powers a player may choose from and what each one asks for. Constant
 * tables tie a trait, class or race to a PowerRow, whose cost and damage are still formulas of the
 * level. Each add function walks its tables, tests the player and passes the fitting rows to a
 * PowerList, which stores the finished entries. The order of the add calls is the order of the
 * list and, since the list is capped, also decides which powers are left out. Nothing here
 * performs a power.
 */
#include <algorithm>
#include <span>

#include "core/format.h"
#include "creature/class_table.h"
#include "creature/shapes.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"
#include "magic/power/special_power.h"
#include "model/creature.h"

namespace {

using namespace power_number;

/// A number that grows with the player's level L: (per_level x L + add) / divisor + plus.
struct Scaled {
    // Zero makes the value the same at all levels, which is what varies() tests.
    int per_level = 0;
    int add = 0;
    // Must not be zero, as at() divides by it even for a fixed value.
    int divisor = 1;
    int plus = 0;

    // Integer division drops the remainder, and plus is added afterwards so that it is not
    // divided. With {1, 3, 4, 0} level 30 gives (30 + 3) / 4 = 8; with {1, 0, 3, 10} level 20
    // gives 20 / 3 + 10 = 16.
    int at(int level) const { return (per_level * level + add) / divisor + plus; }
    bool varies() const { return per_level != 0; }
};

constexpr Scaled fixed(int value) {
    return {0, 0, 1, value};
}

constexpr Scaled per_level(int times) {
    return {times, 0, 1, 0};
}

/// A row of the list before the player's level is put in. A name with "%d" shows `damage`.
struct PowerRow {
    // Doubles as the format string when damage varies, so such a name needs exactly one "%d".
    // Otherwise it is copied as it stands.
    const char* name;
    // Passed on to the entry as it is. It filters nothing here, so a power above the player's
    // level is listed too.
    int level;
    Scaled cost;
    Stat stat;
    int difficulty;
    // Identifies the power to the code that performs it. It may recur between rows: first_racial
    // means a different effect for a gnome than for an orc.
    int number;
    // Serves the name alone and is not copied into the entry, so the effect has to compute the
    // same figure by itself. The default is a constant zero, which leaves the name plain.
    Scaled damage{};

    // Puts the level into cost and damage. The boulder row at level 21 has damage 3 x 21 / 2 = 31,
    // so its "%d" becomes 31, the same figure hurl_boulder deals.
    power_entry at(int player_level) const {
        const std::string shown = damage.varies() ? format_text(name, damage.at(player_level)) : std::string(name);
        return {shown, level, cost.at(player_level), stat, difficulty, number};
    }
};

constexpr int number_of(Trait trait) {
    return static_cast<int>(trait);
}

/// The power of the mutation that throws objects.
constexpr int throw_power = 3;

// The same pair serves three tables, and the loop over each table decides how the trait is tested:
// creature_has_mutation for mutations, creature_has_trait for races, and that or class_has_power
// for classes.
struct TraitPower {
    Trait trait;
    PowerRow row;
};

/// Powers that monsters use; only the name and the number are set.
struct BorrowedPower {
    Trait trait;
    const char* name;
};

// Rows are listed in this order. borrowed_entry fills in level, cost, stat and difficulty, and the
// trait itself becomes the number. A new row whose power should have a real cost also needs a case
// there.
constexpr BorrowedPower borrowed_powers[] = {
    {Trait::piercing_scream, "叫ぶ"},
    {Trait::cast_dispel_effects, "魔力消去"},
    {Trait::breathes_acid, "酸のブレス"},
    {Trait::breathes_elec, "電撃のブレス"},
    {Trait::breathes_fire, "火炎のブレス"},
    {Trait::breathes_cold, "冷気のブレス"},
    {Trait::breathes_poison, "毒のブレス"},
    {Trait::breathes_nether, "地獄のブレス"},
    {Trait::breathes_light, "閃光のブレス"},
    {Trait::breathes_darkness, "暗黒のブレス"},
    {Trait::breathes_confusion, "混乱のブレス"},
    {Trait::breathes_sound, "轟音のブレス"},
    {Trait::breathes_chaos, "混沌のブレス"},
    {Trait::breathes_disenchantment, "劣化のブレス"},
    {Trait::breathes_nexus, "因果混乱のブレス"},
    {Trait::breathes_time, "時間逆転のブレス"},
    {Trait::breathes_inertia, "遅鈍のブレス"},
    {Trait::breathes_gravity, "重力のブレス"},
    {Trait::breathes_shards, "破片のブレス"},
    {Trait::breathes_plasma, "プラズマのブレス"},
    {Trait::breathes_force, "フォースのブレス"},
    {Trait::breathes_mana, "魔力のブレス"},
    {Trait::cast_radiation_ball, "放射能球"},
    {Trait::breathes_radiation, "放射能廃棄物のブレス"},
    {Trait::cast_chaos_ball, "ログルス球"},
    {Trait::breathes_disintegration, "分解のブレス"},
    {Trait::cast_acid_ball, "アシッド・ボール"},
    {Trait::cast_elec_ball, "サンダー・ボール"},
    {Trait::cast_fire_ball, "ファイア・ボール"},
    {Trait::cast_cold_ball, "アイス・ボール"},
    {Trait::cast_poison_ball, "悪臭雲"},
    {Trait::cast_nether_ball, "地獄球"},
    {Trait::cast_water_ball, "ウォーター"},
    {Trait::cast_mana_storm, "魔力の嵐"},
    {Trait::cast_darkness_storm, "暗黒の嵐"},
    {Trait::cast_mana_drain, "魔力吸収"},
    {Trait::cast_mind_blast, "精神攻撃"},
    {Trait::cast_brain_smash, "脳攻撃"},
    {Trait::cast_wounds_1, "軽症"},
    {Trait::cast_wounds_2, "重症"},
    {Trait::cast_wounds_3, "致命傷"},
    {Trait::cast_wounds_4, "秘孔を突く"},
    {Trait::cast_acid_bolt, "アシッド・ボルト"},
    {Trait::cast_elec_bolt, "サンダー・ボルト"},
    {Trait::cast_fire_bolt, "ファイア・ボルト"},
    {Trait::cast_cold_bolt, "アイス・ボルト"},
    {Trait::cast_star_burst, "スター・バースト"},
    {Trait::cast_nether_bolt, "地獄の矢"},
    {Trait::cast_water_bolt, "ウォーター・ボルト"},
    {Trait::cast_mana_bolt, "魔力の矢"},
    {Trait::cast_plasma_bolt, "プラズマ・ボルト"},
    {Trait::cast_ice_bolt, "極寒の矢"},
    {Trait::cast_magic_missile, "マジック・ミサイル"},
    {Trait::cast_fear, "恐慌"},
    {Trait::cast_blindness, "盲目"},
    {Trait::cast_confusion, "混乱"},
    {Trait::cast_slowness, "減速"},
    {Trait::cast_paralysis, "スリープ"},
    {Trait::cast_haste_self, "加速"},
    {Trait::cast_doom_hand, "破滅の手"},
    {Trait::cast_heal_self, "体力回復"},
    {Trait::cast_invulnerability, "無傷球"},
    {Trait::cast_short_teleport, "ショート・テレポート"},
    {Trait::cast_long_teleport, "テレポート"},
    {Trait::cast_time_stop, "刻の凍結"},
    {Trait::cast_species_special, "特殊行動"},
    {Trait::cast_pull_target, "引きよせる"},
    {Trait::cast_send_target_away, "テレポート・アウェイ"},
    {Trait::cast_send_target_off_floor, "テレポート・レベル"},
    {Trait::cast_psycho_spear, "光の剣"},
    {Trait::cast_darken_area, "暗闇生成"},
    {Trait::cast_make_traps, "トラップ生成"},
    {Trait::cast_amnesia, "記憶消去"},
    {Trait::cast_animate_dead, "死者復活"},
    {Trait::summons_kin, "同族召喚"},
    {Trait::summons_rocket_demons, "サイバーデーモン召喚"},
    {Trait::summons_one_monster, "クリーチャー召喚"},
    {Trait::summons_many_monsters, "クリーチャー複数召喚"},
    {Trait::summons_ants, "アリの召喚"},
    {Trait::summons_spiders, "クモの召喚"},
    {Trait::summons_hounds, "ハウンドの召喚"},
    {Trait::summons_hydras, "ヒドラの召喚"},
    {Trait::summons_angel, "天使の召喚"},
    {Trait::summons_demon, "悪魔の召喚"},
    {Trait::summons_undead, "アンデッドの召喚"},
    {Trait::summons_dragon, "ドラゴンの召喚"},
    {Trait::summons_greater_undead, "上級アンデッドの召喚"},
    {Trait::summons_ancient_dragons, "古代ドラゴンの召喚"},
    {Trait::summons_amberites, "アンバーの血族の召喚"},
    {Trait::summons_uniques, "ユニークの召喚"},
};

// The number is first_class or second_class and does not identify a row by itself. The two control
// powers have costs that grow: at level 30 the single one costs (30 + 3) / 4 = 8 and the wide one
// (30 + 20) / 2 = 25.
constexpr TraitPower class_powers[] = {
    {Trait::class_blade_dance, {"剣の舞い", 40, fixed(75), Stat::dexterity, 35, first_class}},
    {Trait::class_stop_chant, {"詠唱をやめる", 1, fixed(0), Stat::intelligence, 0, first_class}},
    {Trait::class_bless_weapon, {"武器祝福", 35, fixed(70), Stat::wisdom, 50, first_class}},
    {Trait::class_smite_all_in_view, {"召魂", 42, fixed(40), Stat::wisdom, 35, first_class}},
    {Trait::class_probe_monsters, {"クリーチャー調査", 15, fixed(20), Stat::intelligence, 12, first_class}},
    {Trait::class_holy_beam, {"ホーリー・ランス", 30, fixed(30), Stat::wisdom, 30, first_class}},
    {Trait::class_hell_beam, {"ヘル・ランス", 30, fixed(30), Stat::wisdom, 30, first_class}},
    {Trait::class_hp_to_mana, {"変換: ＨＰ→ＭＰ", 25, fixed(0), Stat::intelligence, 10, first_class}},
    {Trait::class_mana_to_hp, {"変換: ＭＰ→ＨＰ", 25, fixed(0), Stat::intelligence, 10, second_class}},
    {Trait::class_bewildering_light, {"幻惑の光", 40, fixed(50), Stat::intelligence, 25, first_class}},
    {Trait::class_monk_stance, {"構える", 25, fixed(0), Stat::dexterity, 0, first_class}},
    {Trait::class_flurry, {"連撃", 30, fixed(30), Stat::strength, 20, second_class}},
    {Trait::class_calm_the_mind, {"明鏡止水", 15, fixed(0), Stat::wisdom, 10, first_class}},
    {Trait::class_photograph, {"写真撮影", 1, fixed(0), Stat::dexterity, 0, first_class}},
    {Trait::class_full_identify, {"真・鑑定", 25, fixed(20), Stat::intelligence, 20, second_class}},
    {Trait::class_doubled_imitation, {"倍返し", 30, fixed(100), Stat::dexterity, 30, first_class}},
    {Trait::class_control_one_living, {"生物支配", 1, Scaled{1, 3, 4, 0}, Stat::charisma, 10, first_class}},
    {Trait::class_control_all_living, {"真・生物支配", 30, Scaled{1, 20, 2, 0}, Stat::charisma, 10, second_class}},
    {Trait::class_make_ammunition, {"弾/矢の製造", 1, fixed(0), Stat::dexterity, 0, first_class}},
    {Trait::class_absorb_device, {"魔力の取り込み", 1, fixed(0), Stat::intelligence, 0, first_class}},
    {Trait::class_end_song, {"歌を止める", 1, fixed(0), Stat::charisma, 0, first_class}},
    {Trait::class_cast_twice, {"連続魔", 48, fixed(20), Stat::intelligence, 0, first_class}},
    {Trait::class_gather_spirit, {"気合いため", 1, fixed(0), Stat::wisdom, 0, first_class}},
    {Trait::class_samurai_form, {"型", 25, fixed(0), Stat::dexterity, 0, second_class}},
    {Trait::class_toggle_learning, {"ラーニング", 1, fixed(0), Stat::intelligence, 0, first_class}},
    {Trait::class_tame_mount, {"荒馬ならし", 10, fixed(0), Stat::strength, 10, first_class}},
    {Trait::class_shatter_mirrors, {"鏡割り", 1, fixed(0), Stat::intelligence, 0, first_class}},
    {Trait::class_rest_on_mirror, {"静水", 30, fixed(0), Stat::intelligence, 20, second_class}},
    {Trait::class_appraise, {"目利き", 5, fixed(15), Stat::intelligence, 20, first_class}},
    {Trait::class_fast_walk, {"速駆け", 20, fixed(0), Stat::dexterity, 0, first_class}},
};

/// Class powers that no trait stands for.
struct ClassPower {
    Class which;
    PowerRow row;
    // A further condition on the player. Null means that the class alone is enough.
    bool (*fits)(const creature_record& player) = nullptr;
};

// Mage, sorcerer and high mage have the same power at the same price, but a high mage whose first
// realm is hex does not get it.
const ClassPower plain_class_powers[] = {
    {Class::mage, {"魔力食い", 25, fixed(1), Stat::wisdom, 15, first_class}},
    {Class::sorcerer, {"魔力食い", 25, fixed(1), Stat::wisdom, 15, first_class}},
    {Class::high_mage,
     {"魔力食い", 25, fixed(1), Stat::wisdom, 15, first_class},
     [](const creature_record& player) { return player.first_realm != Realm::hex; }},
    {Class::rogue, {"ヒット＆アウェイ", 8, fixed(12), Stat::dexterity, 14, first_class}},
    {Class::berserker, {"帰還", 10, fixed(10), Stat::intelligence, 16, first_class}},
};

// The row for demonic shapes. At level 30 it costs 30 / 3 + 10 = 20 and shows a damage of 90.
// demon_breath in racial_powers.cpp deals 3 x level, so the two must be changed together.
constexpr PowerRow demon_breath = {
    "地獄/火炎のブレス (ダメージ %d)", 15, Scaled{1, 0, 3, 10}, Stat::constitution, 20, first_racial, per_level(3)};
constexpr PowerRow vampire_drain = {"生命力吸収", 2, Scaled{1, 0, 3, 1}, Stat::constitution, 9, first_racial};

// Each row is tested on its own, so a player with both the shift and the pattern walk gets two
// entries; amberite_power tells them apart by second_racial. The damage shown for the boulder and
// the dart repeats the formulas in racial_powers.cpp, 3 x level / 2 and level.
constexpr TraitPower racial_powers[] = {
    {Trait::racial_find_doors_and_traps, {"ドアと罠 感知", 5, fixed(5), Stat::wisdom, 12, first_racial}},
    {Trait::racial_make_ration, {"食糧生成", 15, fixed(10), Stat::intelligence, 10, first_racial}},
    {Trait::racial_shift_reality, {"シャドウ・シフト", 30, fixed(50), Stat::intelligence, 50, first_racial}},
    {Trait::racial_walk_pattern, {"パターン・ウォーク", 40, fixed(75), Stat::wisdom, 50, second_racial}},
    {Trait::racial_inscribe_blast_rune, {"爆発のルーン", 25, fixed(35), Stat::intelligence, 15, first_racial}},
    {Trait::racial_dissolve_rock, {"岩石溶解", 20, fixed(10), Stat::strength, 12, first_racial}},
    {Trait::racial_hurl_rock,
     {"岩石投げ（ダメージ %d）", 20, fixed(15), Stat::strength, 12, first_racial, Scaled{3, 0, 2, 0}}},
    {Trait::racial_frightening_cry, {"モンスター恐慌", 15, fixed(15), Stat::wisdom, 10, first_racial}},
    {Trait::racial_venom_dart,
     {"毒のダーツ (ダメージ %d)", 12, fixed(8), Stat::dexterity, 14, first_racial, per_level(1)}},
    {Trait::racial_harden_skin, {"肌石化 (期間 1d20+30)", 20, fixed(15), Stat::constitution, 8, first_racial}},
    {Trait::racial_recover_experience, {"経験値復活", 30, fixed(30), Stat::wisdom, 18, first_racial}},
    {Trait::racial_life_drain, {"生命力吸収", 2, Scaled{1, 0, 3, 1}, Stat::constitution, 9, first_racial}},
    {Trait::racial_sleep_powder, {"眠り粉", 12, fixed(12), Stat::intelligence, 15, first_racial}},
    {Trait::racial_stretch_sideways, {"横に伸びる", 20, fixed(15), Stat::charisma, 8, first_racial}},
    {Trait::fires_rocket, {"ロケット", 45, fixed(60), Stat::strength, 18, first_racial}},
};

/// Racial powers that no trait stands for, by the first race.
struct RacePower {
    Race race;
    PowerRow row;
};

// The breath of the demonic shapes again, with level 1 in place of 15. The other values are taken
// from demon_breath, so cost and damage cannot drift apart.
constexpr PowerRow innate_demon_breath = {
    demon_breath.name,  1, demon_breath.cost, demon_breath.stat, demon_breath.difficulty, first_racial,
    demon_breath.damage};

// Matched by race1, the same field perform_racial_power uses to find the effect, so a race added
// here needs a row in racial_effects too. The gnome's cost at level 20 is 20 / 5 + 5 = 9, and the
// draconian breath costs the level itself.
constexpr RacePower plain_racial_powers[] = {
    {Race::gnome, {"ショート・テレポート", 5, Scaled{1, 0, 5, 5}, Stat::wisdom, 12, first_racial}},
    {Race::barbarian, {"狂戦士化", 8, fixed(10), Stat::strength, 14, first_racial}},
    {Race::dark_elf, {"マジック・ミサイル", 2, fixed(2), Stat::wisdom, 12, first_racial}},
    {Race::orc, {"恐怖除去", 3, fixed(5), Stat::wisdom, 12, first_racial}},
    {Race::troll, {"狂戦士化", 10, fixed(12), Stat::strength, 14, first_racial}},
    {Race::titan, {"敵調査", 35, fixed(20), Stat::wisdom, 12, first_racial}},
    {Race::klackon, {"酸の唾", 9, fixed(9), Stat::dexterity, 15, first_racial}},
    {Race::mind_flayer, {"精神攻撃", 15, fixed(12), Stat::wisdom, 15, first_racial}},
    {Race::draconian, {"ブレス", 1, per_level(1), Stat::constitution, 18, first_racial}},
    {Race::imp, {"ファイア・ボルト/ボール", 9, fixed(15), Stat::wisdom, 12, first_racial}},
    {Race::demon, innate_demon_breath},
    {Race::balrog, innate_demon_breath},
};

// The number is the trait's own value, except in the last row, which uses throw_power. The rows
// for breathes_fire and piercing_scream are also read by borrowed_entry through mutation_row_for
// and must stay in this table.
constexpr TraitPower mutation_powers[] = {
    {Trait::mut_acid_spit, {"酸の唾", 9, fixed(9), Stat::dexterity, 15, number_of(Trait::mut_acid_spit)}},
    {Trait::breathes_fire, {"炎のブレス", 20, per_level(1), Stat::constitution, 18, number_of(Trait::breathes_fire)}},
    {Trait::mut_charming_gaze, {"催眠睨み", 12, fixed(12), Stat::charisma, 18, number_of(Trait::mut_charming_gaze)}},
    {Trait::mut_fetch_object, {"念動力", 9, fixed(9), Stat::wisdom, 14, number_of(Trait::mut_fetch_object)}},
    {Trait::mut_teleport_at_will,
     {"テレポート", 7, fixed(7), Stat::wisdom, 15, number_of(Trait::mut_teleport_at_will)}},
    {Trait::mut_psychic_bolt, {"精神攻撃", 5, fixed(3), Stat::wisdom, 15, number_of(Trait::mut_psychic_bolt)}},
    {Trait::mut_radiation_burst,
     {"放射能", 15, fixed(15), Stat::constitution, 14, number_of(Trait::mut_radiation_burst)}},
    {Trait::mut_draining_bite,
     {"吸血ドレイン", 2, Scaled{1, 0, 3, 1}, Stat::constitution, 9, number_of(Trait::mut_draining_bite)}},
    {Trait::mut_sniff_treasure,
     {"金属嗅覚", 3, fixed(2), Stat::intelligence, 12, number_of(Trait::mut_sniff_treasure)}},
    {Trait::mut_sniff_monsters,
     {"敵臭嗅覚", 5, fixed(4), Stat::intelligence, 15, number_of(Trait::mut_sniff_monsters)}},
    {Trait::mut_short_teleport,
     {"ショート・テレポート", 3, fixed(3), Stat::wisdom, 12, number_of(Trait::mut_short_teleport)}},
    {Trait::mut_devour_walls, {"岩食い", 8, fixed(12), Stat::constitution, 18, number_of(Trait::mut_devour_walls)}},
    {Trait::mut_trade_places, {"位置交換", 15, fixed(12), Stat::dexterity, 16, number_of(Trait::mut_trade_places)}},
    {Trait::piercing_scream, {"叫び", 20, fixed(14), Stat::constitution, 16, number_of(Trait::piercing_scream)}},
    {Trait::mut_light_area, {"照明", 3, fixed(2), Stat::intelligence, 10, number_of(Trait::mut_light_area)}},
    {Trait::mut_sense_curses, {"呪い感知", 7, fixed(14), Stat::wisdom, 14, number_of(Trait::mut_sense_curses)}},
    {Trait::mut_rage_at_will, {"狂戦士化", 8, fixed(8), Stat::strength, 14, number_of(Trait::mut_rage_at_will)}},
    {Trait::mut_reshape_self, {"変身", 18, fixed(20), Stat::constitution, 18, number_of(Trait::mut_reshape_self)}},
    {Trait::mut_item_to_gold, {"ミダスの手", 10, fixed(5), Stat::intelligence, 12, number_of(Trait::mut_item_to_gold)}},
    {Trait::mut_sprout_molds, {"カビ発生", 1, fixed(6), Stat::constitution, 14, number_of(Trait::mut_sprout_molds)}},
    {Trait::mut_harden_to_elements,
     {"エレメント耐性", 10, fixed(12), Stat::constitution, 12, number_of(Trait::mut_harden_to_elements)}},
    {Trait::mut_cause_quake, {"地震", 12, fixed(12), Stat::strength, 16, number_of(Trait::mut_cause_quake)}},
    {Trait::mut_absorb_magic, {"魔力食い", 17, fixed(1), Stat::wisdom, 15, number_of(Trait::mut_absorb_magic)}},
    {Trait::mut_sense_own_effects,
     {"魔力感知", 6, fixed(6), Stat::intelligence, 10, number_of(Trait::mut_sense_own_effects)}},
    {Trait::mut_stop_breeding, {"増殖阻止", 12, fixed(23), Stat::charisma, 15, number_of(Trait::mut_stop_breeding)}},
    {Trait::mut_strike_and_flee,
     {"ヒット＆アウェイ", 10, fixed(12), Stat::dexterity, 14, number_of(Trait::mut_strike_and_flee)}},
    {Trait::mut_bewildering_flash, {"眩惑", 7, fixed(15), Stat::charisma, 8, number_of(Trait::mut_bewildering_flash)}},
    {Trait::mut_eye_beam, {"レーザー・アイ", 7, fixed(10), Stat::wisdom, 9, number_of(Trait::mut_eye_beam)}},
    {Trait::mut_return_at_will, {"帰還", 17, fixed(50), Stat::intelligence, 16, number_of(Trait::mut_return_at_will)}},
    {Trait::mut_expel_evil, {"邪悪消滅", 25, fixed(25), Stat::wisdom, 18, number_of(Trait::mut_expel_evil)}},
    {Trait::mut_freezing_hand, {"凍結の手", 2, fixed(2), Stat::constitution, 11, number_of(Trait::mut_freezing_hand)}},
    {Trait::mut_hurl_object, {"アイテム投げ", 1, per_level(1), Stat::strength, 6, throw_power}},
};

/// The list, which takes no more once it is full.
class PowerList {
public:
    explicit PowerList(const creature_record& player) : level_(player.level) {}

    // For table rows, whose formulas still need the level. Borrowed powers arrive finished and go
    // to the other overload.
    void add(const PowerRow& row) { add(row.at(level_)); }
    void add(power_entry entry) {
        // A power past the limit is dropped without notice, so rows added earlier win. std::ssize
        // gives a signed count to compare with the limit.
        if (std::ssize(entries_) < max_power_entries) entries_.push_back(std::move(entry));
    }
    // Moves the entries out, so it belongs at the very end, when nothing more will be added.
    std::vector<power_entry> take() { return std::move(entries_); }

private:
    int level_;
    std::vector<power_entry> entries_;
};

// The trait must have a row in mutation_powers, since the result of the search is used unchecked.
// The reference points into a constant table and stays valid for the whole run.
const PowerRow& mutation_row_for(Trait trait) {
    return std::ranges::find(mutation_powers, trait, &TraitPower::trait)->row;
}

/// The shriek and the fire breath cost what their mutations do; the rest only name themselves.
power_entry borrowed_entry(const BorrowedPower& power, int level) {
    if (power.trait == Trait::piercing_scream || power.trait == Trait::breathes_fire) {
        // Level, cost, stat, difficulty and number come from the mutation's row, worked out for
        // this level; the name alone is replaced. At level 25 the fire breath thus asks for level
        // 20 and costs 25.
        power_entry entry = mutation_row_for(power.trait).at(level);
        entry.name = power.name;
        return entry;
    }
    return {power.name, 1, 0, Stat::intelligence, 0, number_of(power.trait)};
}

void add_borrowed_powers(const creature_record& player, PowerList& list) {
    for (const BorrowedPower& power : borrowed_powers) {
        if (creature_has_mutation(player, power.trait)) list.add(borrowed_entry(power, player.level));
    }
}

void add_class_powers(const creature_record& player, PowerList& list) {
    for (const auto& [trait, row] : class_powers) {
        // Either test is enough, and since both belong to one condition a power that passes both
        // is listed once.
        if (class_has_power(player, trait) || creature_has_trait(trait, player)) list.add(row);
    }
    for (const ClassPower& power : plain_class_powers) {
        // The null check comes first, as most rows have no function to call.
        if (player.class_index == power.which && (power.fits == nullptr || power.fits(player))) list.add(power.row);
    }
}

void add_shape_power(const creature_record& player, PowerList& list) {
    // The two tests are separate. These powers belong to the current shape and come before the
    // racial ones, just as perform_racial_power looks at the shape before the race.
    if (shape_table[player.shape_kind].demonic) list.add(demon_breath);
    if (player.shape_kind == Shape::vampire) list.add(vampire_drain);
}

void add_racial_powers(const creature_record& player, PowerList& list) {
    for (const auto& [trait, row] : racial_powers) {
        if (creature_has_trait(trait, player)) list.add(row);
    }
    for (const auto& [race, row] : plain_racial_powers) {
        if (player.race1 == race) list.add(row);
    }
}

void add_mutation_powers(const creature_record& player, PowerList& list) {
    for (const auto& [trait, row] : mutation_powers) {
        if (creature_has_mutation(player, trait)) list.add(row);
    }
}

} // namespace

// Runs the sources from borrowed powers to mutations. When more powers fit than the list can hold,
// those added last are lost, so moving a call changes both the order of the result and what
// survives. A player with no power gets an empty list.
std::vector<power_entry> special_power_list(const creature_record& player) {
    PowerList list(player);
    add_borrowed_powers(player, list);
    add_class_powers(player, list);
    add_shape_power(player, list);
    add_racial_powers(player, list);
    add_mutation_powers(player, list);
    return list.take();
}
