/*
 * Holds the table of smithing additions and the test of whether the stock suffices for one. The
 * menu filters the table by category and extraction walks all of it, so a row can serve both ways:
 * its cost and category matter when adding, its flag and first essence when an ability is taken
 * off an object. Rows with a flag come from one helper, while the rest are written out with values
 * from `added_essence` or `strengthening`. The table is built during static initialization, so
 * initializers in other source files must not read it.
 */
#include "object/smith/additions.h"

#include <algorithm>

#include "object/smith/added_essence.h"

namespace {

using Category = EssenceCategory;
using Flag = ObjectFlag;

// Builds the row of a single ability, which takes one essence. The value is the flag's index plus
// 1, so index 0 gives 1 and no row has the value 0. It must also stay clear of 201 to 212, where
// the rows without a flag have theirs. Setting the flag is what lets extraction find the row; a
// row without one is passed over there.
smithing_addition flag_row(Flag flag, const char* name, Category category, Essence essence, int cost) {
    return {added_essence::of_flag(flag), name, category, {essence}, cost, flag};
}

// Stands before the table because objects in one source file are initialized from top to bottom:
// below it, the rows would copy a vector that has not been constructed yet. The order is the one
// that the menu's fixed text for these two rows spells out, fire, cold, lightning and acid, so the
// two should change together. Both rows charge their cost for each of the four, so the 150 of
// `all_resistances` comes to 600 essences in all.
const std::vector base_resistances = {Essence::res_fire, Essence::res_cold, Essence::res_elec, Essence::res_acid};

// The order of the rows is the order of the menu, and a repeated command stores a position in it,
// counted within the category. In `weapon_power` the first three rows get 'a' to 'c'; `impact`
// belongs to `other` and is skipped, so `brand_pois` gets 'd'. The two `never_offered` rows have a
// category that sets them apart from the menu's other rows, but extraction still reads their
// essence. Rows may share an essence: `slay_animal` pays for the slay, the kill and the ESP, and
// losing all three yields it three times.
const smithing_addition additions[] = {
    flag_row(Flag::str, "腕力", Category::number, Essence::str, 20),
    flag_row(Flag::int_, "知能", Category::number, Essence::int_, 20),
    flag_row(Flag::wis, "賢さ", Category::number, Essence::wis, 20),
    flag_row(Flag::dex, "器用さ", Category::number, Essence::dex, 20),
    flag_row(Flag::con, "耐久力", Category::number, Essence::con, 20),
    flag_row(Flag::chr, "魅力", Category::number, Essence::chr, 20),
    flag_row(Flag::magic_mastery, "魔力支配", Category::number, Essence::magic_mastery, 20),
    flag_row(Flag::stealth, "隠密", Category::number, Essence::stealth, 40),
    flag_row(Flag::search, "探索", Category::number, Essence::search, 15),
    flag_row(Flag::infra, "赤外線視力", Category::number, Essence::infra, 15),
    flag_row(Flag::tunnel, "採掘", Category::number, Essence::tunnel, 15),
    flag_row(Flag::speed, "スピード", Category::number, Essence::speed, 12),
    flag_row(Flag::blows, "追加攻撃", Category::weapon_power, Essence::blows, 20),
    flag_row(Flag::chaotic, "カオス攻撃", Category::weapon_power, Essence::chaotic, 15),
    flag_row(Flag::vampiric, "吸血攻撃", Category::weapon_power, Essence::vampiric, 60),
    flag_row(Flag::impact, "地震発動", Category::other, Essence::impact, 15),
    flag_row(Flag::brand_pois, "毒殺", Category::weapon_power, Essence::brand_pois, 20),
    flag_row(Flag::brand_acid, "溶解", Category::weapon_power, Essence::brand_acid, 20),
    flag_row(Flag::brand_elec, "電撃", Category::weapon_power, Essence::brand_elec, 20),
    flag_row(Flag::brand_fire, "焼棄", Category::weapon_power, Essence::brand_fire, 20),
    flag_row(Flag::brand_cold, "凍結", Category::weapon_power, Essence::brand_cold, 20),
    flag_row(Flag::sust_str, "腕力維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::sust_int, "知能維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::sust_wis, "賢さ維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::sust_dex, "器用さ維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::sust_con, "耐久力維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::sust_chr, "魅力維持", Category::ability, Essence::sustain, 15),
    flag_row(Flag::im_acid, "酸免疫", Category::resistance, Essence::immunity, 20),
    flag_row(Flag::im_elec, "電撃免疫", Category::resistance, Essence::immunity, 20),
    flag_row(Flag::im_fire, "火炎免疫", Category::resistance, Essence::immunity, 20),
    flag_row(Flag::im_cold, "冷気免疫", Category::resistance, Essence::immunity, 20),
    flag_row(Flag::reflect, "反射", Category::resistance, Essence::reflect, 20),
    flag_row(Flag::free_act, "麻痺知らず", Category::ability, Essence::free_act, 20),
    flag_row(Flag::hold_life, "生命力維持", Category::ability, Essence::hold_life, 20),
    flag_row(Flag::res_acid, "耐酸", Category::resistance, Essence::res_acid, 15),
    flag_row(Flag::res_elec, "耐電撃", Category::resistance, Essence::res_elec, 15),
    flag_row(Flag::res_fire, "耐火炎", Category::resistance, Essence::res_fire, 15),
    flag_row(Flag::res_cold, "耐冷気", Category::resistance, Essence::res_cold, 15),
    flag_row(Flag::res_pois, "耐毒", Category::resistance, Essence::res_pois, 25),
    flag_row(Flag::res_fear, "耐恐怖", Category::resistance, Essence::res_fear, 20),
    flag_row(Flag::res_lite, "耐閃光", Category::resistance, Essence::res_lite, 20),
    flag_row(Flag::res_dark, "耐暗黒", Category::resistance, Essence::res_dark, 20),
    flag_row(Flag::res_blind, "耐盲目", Category::resistance, Essence::res_blind, 20),
    flag_row(Flag::res_conf, "耐混乱", Category::resistance, Essence::res_conf, 20),
    flag_row(Flag::res_sound, "耐轟音", Category::resistance, Essence::res_sound, 20),
    flag_row(Flag::res_shards, "耐破片", Category::resistance, Essence::res_shards, 20),
    flag_row(Flag::res_nether, "耐地獄", Category::resistance, Essence::res_nether, 20),
    flag_row(Flag::res_nexus, "耐因果混乱", Category::resistance, Essence::res_nexus, 20),
    flag_row(Flag::res_chaos, "耐カオス", Category::resistance, Essence::res_chaos, 20),
    flag_row(Flag::res_disen, "耐劣化", Category::resistance, Essence::res_disen, 20),
    flag_row(Flag::no_magic, "反魔法", Category::ability, Essence::no_magic, 15),
    flag_row(Flag::warning, "警告", Category::ability, Essence::warning, 20),
    flag_row(Flag::levitation, "浮遊", Category::ability, Essence::levitation, 20),
    flag_row(Flag::lite, "永久光源", Category::ability, Essence::lite, 15),
    flag_row(Flag::see_invis, "可視透明", Category::ability, Essence::see_invis, 20),
    flag_row(Flag::telepathy, "テレパシー", Category::esp, Essence::telepathy, 15),
    flag_row(Flag::slow_digest, "遅消化", Category::ability, Essence::slow_digest, 15),
    flag_row(Flag::regen, "急速回復", Category::ability, Essence::regen, 20),
    flag_row(Flag::teleport, "テレポート", Category::ability, Essence::teleport, 25),
    flag_row(Flag::slay_evil, "邪悪倍打", Category::slay, Essence::slay_evil, 100),
    flag_row(Flag::kill_evil, "邪悪倍倍打", Category::never_offered, Essence::slay_evil, 60),
    flag_row(Flag::slay_good, "善良倍打", Category::slay, Essence::slay_good, 100),
    flag_row(Flag::kill_good, "善良倍倍打", Category::never_offered, Essence::slay_good, 60),
    flag_row(Flag::slay_animal, "動物倍打", Category::slay, Essence::slay_animal, 20),
    flag_row(Flag::kill_animal, "動物倍倍打", Category::slay, Essence::slay_animal, 60),
    flag_row(Flag::slay_undead, "不死倍打", Category::slay, Essence::slay_undead, 20),
    flag_row(Flag::kill_undead, "不死倍倍打", Category::slay, Essence::slay_undead, 60),
    flag_row(Flag::slay_demon, "悪魔倍打", Category::slay, Essence::slay_demon, 20),
    flag_row(Flag::kill_demon, "悪魔倍倍打", Category::slay, Essence::slay_demon, 60),
    flag_row(Flag::slay_orc, "オーク倍打", Category::slay, Essence::slay_orc, 15),
    flag_row(Flag::kill_orc, "オーク倍倍打", Category::slay, Essence::slay_orc, 60),
    flag_row(Flag::slay_troll, "トロル倍打", Category::slay, Essence::slay_troll, 15),
    flag_row(Flag::kill_troll, "トロル倍倍打", Category::slay, Essence::slay_troll, 60),
    flag_row(Flag::slay_giant, "巨人倍打", Category::slay, Essence::slay_giant, 20),
    flag_row(Flag::kill_giant, "巨人倍倍打", Category::slay, Essence::slay_giant, 60),
    flag_row(Flag::slay_dragon, "竜倍打", Category::slay, Essence::slay_dragon, 20),
    flag_row(Flag::kill_dragon, "竜倍倍打", Category::slay, Essence::slay_dragon, 60),
    flag_row(Flag::slay_human, "人間倍打", Category::slay, Essence::slay_human, 20),
    flag_row(Flag::kill_human, "人間倍倍打", Category::slay, Essence::slay_human, 60),
    flag_row(Flag::esp_animal, "動物ESP", Category::esp, Essence::slay_animal, 40),
    flag_row(Flag::esp_undead, "不死ESP", Category::esp, Essence::slay_undead, 40),
    flag_row(Flag::esp_demon, "悪魔ESP", Category::esp, Essence::slay_demon, 40),
    flag_row(Flag::esp_orc, "オークESP", Category::esp, Essence::slay_orc, 40),
    flag_row(Flag::esp_troll, "トロルESP", Category::esp, Essence::slay_troll, 40),
    flag_row(Flag::esp_giant, "巨人ESP", Category::esp, Essence::slay_giant, 40),
    flag_row(Flag::esp_dragon, "竜ESP", Category::esp, Essence::slay_dragon, 40),
    flag_row(Flag::esp_human, "人間ESP", Category::esp, Essence::slay_human, 40),
    {strengthening::attack, "攻撃", Category::strengthening, {Essence::attack}, 30},
    {strengthening::defence, "防御", Category::strengthening, {Essence::defence}, 15},
    {added_essence::activate_resist_acid, "酸耐性発動", Category::other, {Essence::res_acid}, 50},
    {added_essence::activate_resist_lightning, "電撃耐性発動", Category::other, {Essence::res_elec}, 50},
    {added_essence::activate_resist_fire, "火炎耐性発動", Category::other, {Essence::res_fire}, 50},
    {added_essence::activate_resist_cold, "冷気耐性発動", Category::other, {Essence::res_cold}, 50},
    {added_essence::fire_aura, "火炎オーラ", Category::other, {Essence::brand_fire, Essence::res_fire}, 50},
    {added_essence::lightning_aura, "電撃オーラ", Category::other, {Essence::brand_elec, Essence::res_elec}, 50},
    {added_essence::cold_aura, "冷気オーラ", Category::other, {Essence::brand_cold, Essence::res_cold}, 50},
    {added_essence::all_resistances, "全耐性", Category::resistance, base_resistances, 150},
    {strengthening::element_proof, "装備保持", Category::strengthening, base_resistances, 10},
    {added_essence::slaying_gloves, "殺戮の小手", Category::weapon_power, {Essence::attack}, 200},
};

} // namespace

// The span covers an array that lives as long as the program, so callers may keep pointers to its
// rows, as the menu does when it returns one.
std::span<const smithing_addition> smithing_additions() {
    return additions;
}

// Each essence is compared with the whole amount, and stocks are not added together. For
// `all_resistances` at 150, stocks of 150, 150, 150 and 149 are not enough. The amount is a
// parameter of its own because the row's cost is for one item, so a caller can pass a multiple of
// it for a stack. An empty list of essences would count as covered.
bool stock_covers(const smithing_addition& addition, int amount) {
    return std::ranges::all_of(addition.essences, [&](Essence essence) { return essence_stock(essence) >= amount; });
}
