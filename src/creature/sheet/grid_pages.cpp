/*
 * Lays out the grid pages of the character sheet from constant row tables. Each public function
 * picks a table and a left edge; a helper then writes the column heads and has a FlagGrid for the
 * creature fill in the rows. The heads are placed by the width of the first label alone, which is
 * why the labels within a table are padded to one width. The resistance page also adds a damage
 * factor behind each row that names an element.
 */
#include "core/format.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/resistance.h"
#include "creature/sheet/flag_grid.h"
#include "creature/sheet/pages.h"
#include "creature/traits.h"

namespace {

using enum ObjectFlag;

// Left edges of two grids side by side. The widest right-hand grid has labels of 13 cells, so its
// slots start at 41 + 13 + 1 = 55 and its 24 columns end at 78.
constexpr int left_half = 1;
constexpr int right_half = 41;

// A row without an element, such as the one for blindness, leaves the damage column blank. A row
// without a brand proof never gets the star.
struct ResistanceRow {
    GridRow row;
    std::optional<Element> element{};
    std::optional<Trait> brand_proof{};
};

constexpr ResistanceRow left_resistances[] = {
    {{"耐酸  :", res_acid, im_acid}, Element::acid, Trait::proof_acid_brand},
    {{"耐電撃:", res_elec, im_elec}, Element::elec, Trait::proof_elec_brand},
    {{"耐火炎:", res_fire, im_fire}, Element::fire, Trait::proof_fire_brand},
    {{"耐冷気:", res_cold, im_cold}, Element::cold, Trait::proof_cold_brand},
    {{"耐毒  :", res_pois}, Element::poison, Trait::proof_poison_brand},
    {{"耐閃光:", res_lite}, Element::light},
    {{"耐暗黒:", res_dark}, Element::dark},
    {{"耐破片:", res_shards}, Element::shards},
    {{"耐盲目:", res_blind}},
    {{"耐混乱:", res_conf}},
};

constexpr ResistanceRow right_resistances[] = {
    {{"耐轟音:", res_sound}, Element::sound},          {{"耐地獄:", res_nether}, Element::nether},
    {{"耐因混:", res_nexus}, Element::nexus},          {{"耐カオ:", res_chaos}, Element::chaos},
    {{"耐劣化:", res_disen}, Element::disenchantment}, {{"耐恐怖:", res_fear}},
};

constexpr GridRow ability_rows[] = {
    {"反射      :", reflect},   {"火炎オーラ:", sh_fire},
    {"電気オーラ:", sh_elec},   {"冷気オーラ:", sh_cold},
    {"加速      :", speed},     {"耐麻痺    :", free_act},
    {"透明体視認:", see_invis}, {"経験値保持:", hold_life},
    {"警告      :", warning},   {"遅消化    :", slow_digest},
    {"急回復    :", regen},     {"浮遊      :", levitation},
    {"永遠光源  :", lite},      {"呪い      :"},
};

// The first row must carry a label, since its width places the slot columns; a free row may stand
// only further down.
constexpr GridRow sense_and_sustain_rows[] = {
    {"テレパシー:", telepathy},
    {"邪悪ESP   :", esp_evil},
    {"無生物ESP :", esp_nonliving},
    {"善良ESP   :", esp_good},
    {"不死ESP   :", esp_undead},
    {"悪魔ESP   :", esp_demon},
    {"龍ESP     :", esp_dragon},
    {"人間ESP   :", esp_human},
    {"動物ESP   :", esp_animal},
    {"オークESP :", esp_orc},
    {"トロルESP :", esp_troll},
    {"巨人ESP   :", esp_giant},
    {},
    {"腕力維持  :", sust_str},
    {"知力維持  :", sust_int},
    {"賢さ維持  :", sust_wis},
    {"器用維持  :", sust_dex},
    {"耐久維持  :", sust_con},
    {"魅力維持  :", sust_chr},
};

constexpr GridRow item_power_rows[] = {
    {"追加攻撃    :", blows},
    {"採掘        :", tunnel},
    {"赤外線視力  :", infra},
    {"魔法道具支配:", magic_mastery},
    {"隠密        :", stealth},
    {"探索        :", search},
    {},
    {"乗馬        :", riding},
    {"投擲        :", throw_},
    {"祝福        :", blessed},
    {"反テレポート:", no_tele},
    {"反魔法      :", no_magic},
    {"消費魔力減少:", dec_mana},
    {},
    {"経験値減少  :", drain_exp},
    {"乱テレポート:", teleport},
    {"反感        :", aggravate},
    {"太古の怨念  :", foul_curse},
};

constexpr GridRow slay_rows[] = {
    {"邪悪 倍打 :", slay_evil, kill_evil},     {"善良 倍打 :", slay_good, kill_good},
    {"不死 倍打 :", slay_undead, kill_undead}, {"悪魔 倍打 :", slay_demon, kill_demon},
    {"龍 倍打   :", slay_dragon, kill_dragon}, {"人間 倍打 :", slay_human, kill_human},
    {"動物 倍打 :", slay_animal, kill_animal}, {"オーク倍打:", slay_orc, kill_orc},
    {"トロル倍打:", slay_troll, kill_troll},   {"巨人 倍打 :", slay_giant, kill_giant},
};

constexpr GridRow brand_rows[] = {
    {"溶解      :", brand_acid},   {"電撃      :", brand_elec}, {"焼棄      :", brand_fire},
    {"凍結      :", brand_cold},   {"毒殺      :", brand_pois}, {"切れ味    :", vorpal},
    {"地震      :", impact},       {"吸血      :", vampiric},   {"カオス効果:", chaotic},
    {"理力      :", force_weapon},
};

// The one extra cell is a gap. With wide characters counting two cells, a label such as "耐酸  :"
// takes 7, so at x = 1 the slots begin at 9.
int first_slot_column(int x, const GridRow& row) {
    return x + text_width(row.label) + 1;
}

// Needs at least one row, as the first label sets the columns. For the left half the slots run
// from 9 to 32, the star stands at 33 and the factor at 34 to 38, which stays clear of the right
// half at 41.
void draw_resistances(const creature_record& creature, int x, std::span<const ResistanceRow> rows) {
    const FlagGrid grid(creature);
    const int slots_x = first_slot_column(x, rows.front().row);
    const int after_grid = slots_x + text_width(grid_column_letters);
    grid.draw_flag_grid_slot_symbols(slots_x, 10);
    // The letters repeat grid_column_letters with the damage heading added, while after_grid is
    // measured from the constant. Both have to change together, or the heading no longer stands
    // over the factors.
    put_text_at_default(slots_x, 11, "abcdefghijklmnopqrstuvw@ 損害");

    int y = 12;
    for (const auto& [row, element, brand_proof] : rows) {
        grid.draw_flag_grid_row(x, y, row);
        // Uses the single cell between the grid and the factor.
        if (brand_proof && creature_has_trait(*brand_proof, creature)) put_text_at(after_grid, y, Colour::yellow, "*");
        if (element) {
            // A trial hit of 1000 points yields the factor in thousandths. A result of 333 gives 0
            // and 33, shown as x0.33; 1500 gives x1.50. The last digit is cut off, not rounded.
            const int per_mille = damage_after_resistance(*element, creature, 1000);
            put_text_at(after_grid + 1, y, Colour::yellow,
                        format_text("x%1d.%02d", per_mille / 1000, per_mille / 10 % 100));
        }
        ++y;
    }
}

// Symbols go on row 1, letters on row 2 and the flags from row 3. All share slots_x, so a shift in
// the label width moves them together.
void draw_equipment_grid(const creature_record& creature, int x, std::span<const GridRow> rows) {
    const FlagGrid grid(creature);
    const int slots_x = first_slot_column(x, rows.front());
    grid.draw_flag_grid_slot_symbols(slots_x, 1);
    put_text_at_default(slots_x, 2, grid_column_letters);
    grid.draw_rows(x, 3, rows);
}

// Shows only the hands and the creature itself. FlagGrid counts its columns from
// slot::first_equipment, so the hands have to be the first equipment slots, and the literal needs
// one letter for each of them before the "@". No slot symbols are drawn here.
void draw_hand_grid(const creature_record& creature, int x, std::span<const GridRow> rows) {
    put_text_at_default(first_slot_column(x, rows.front()), 2, "abcdef@");
    FlagGrid(creature, slot::sixth_hand - slot::first_hand + 1).draw_rows(x, 3, rows);
}

} // namespace

void draw_resistance_grid(const creature_record& creature) {
    draw_resistances(creature, left_half, left_resistances);
    draw_resistances(creature, right_half, right_resistances);
}

void draw_ability_grid(const creature_record& creature) {
    draw_equipment_grid(creature, left_half, ability_rows);
}

void draw_esp_sustain_grid(const creature_record& creature) {
    draw_equipment_grid(creature, left_half, sense_and_sustain_rows);
    draw_equipment_grid(creature, right_half, item_power_rows);
}

// The narrow hand grids allow a closer second edge. On the left, labels of 11 cells put the seven
// columns at 13 to 19, so a grid starting at 25 leaves a gap.
void draw_slay_brand_grid(const creature_record& creature) {
    draw_hand_grid(creature, left_half, slay_rows);
    draw_hand_grid(creature, 25, brand_rows);
}
