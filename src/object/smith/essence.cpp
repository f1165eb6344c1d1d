/*
 * Names the essences, gives access to the player's stock of them and shows that stock on one
 * screen. The name table drives the listing and also the report after an extraction, which reaches
 * it through a span. Amounts are not kept here but in the player's creature record, indexed by the
 * essence's number.
 */
#include "object/smith/essence.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "model/creature.h"

namespace {

// Needs a row for every enumerator of `Essence`: the name lookup expects to find one, and an
// essence without a row would be left out of the listing and of what an extraction stores.
constexpr NamedEssence essence_names[] = {
    {Essence::str, "腕力"},
    {Essence::int_, "知能"},
    {Essence::wis, "賢さ"},
    {Essence::dex, "器用さ"},
    {Essence::con, "耐久力"},
    {Essence::chr, "魅力"},
    {Essence::magic_mastery, "魔力支配"},
    {Essence::stealth, "隠密"},
    {Essence::search, "探索"},
    {Essence::infra, "赤外線視力"},
    {Essence::tunnel, "採掘"},
    {Essence::speed, "スピード"},
    {Essence::blows, "追加攻撃"},
    {Essence::chaotic, "カオス攻撃"},
    {Essence::vampiric, "吸血攻撃"},
    {Essence::slay_animal, "動物倍打"},
    {Essence::slay_evil, "邪悪倍打"},
    {Essence::slay_undead, "不死倍打"},
    {Essence::slay_demon, "悪魔倍打"},
    {Essence::slay_orc, "オーク倍打"},
    {Essence::slay_troll, "トロル倍打"},
    {Essence::slay_giant, "巨人倍打"},
    {Essence::slay_dragon, "竜倍打"},
    {Essence::slay_good, "善良倍打"},
    {Essence::impact, "地震"},
    {Essence::brand_pois, "毒殺"},
    {Essence::brand_acid, "溶解"},
    {Essence::brand_elec, "電撃"},
    {Essence::brand_fire, "焼棄"},
    {Essence::brand_cold, "凍結"},
    {Essence::sustain, "能力維持"},
    {Essence::immunity, "免疫"},
    {Essence::reflect, "反射"},
    {Essence::free_act, "麻痺知らず"},
    {Essence::hold_life, "生命力維持"},
    {Essence::res_acid, "耐酸"},
    {Essence::res_elec, "耐電撃"},
    {Essence::res_fire, "耐火炎"},
    {Essence::res_cold, "耐冷気"},
    {Essence::res_pois, "耐毒"},
    {Essence::res_fear, "耐恐怖"},
    {Essence::res_lite, "耐閃光"},
    {Essence::res_dark, "耐暗黒"},
    {Essence::res_blind, "耐盲目"},
    {Essence::res_conf, "耐混乱"},
    {Essence::res_sound, "耐轟音"},
    {Essence::res_shards, "耐破片"},
    {Essence::res_nether, "耐地獄"},
    {Essence::res_nexus, "耐因果混乱"},
    {Essence::res_chaos, "耐カオス"},
    {Essence::res_disen, "耐劣化"},
    {Essence::slay_human, "人間倍打"},
    {Essence::no_magic, "反魔法"},
    {Essence::warning, "警告"},
    {Essence::levitation, "浮遊"},
    {Essence::lite, "永久光源"},
    {Essence::see_invis, "可視透明"},
    {Essence::telepathy, "テレパシー"},
    {Essence::slow_digest, "遅消化"},
    {Essence::regen, "急速回復"},
    {Essence::teleport, "テレポート"},
    {Essence::attack, "攻撃"},
    {Essence::defence, "防御"},
};

} // namespace

std::span<const NamedEssence> named_essences() {
    return essence_names;
}

const char* essence_name(Essence essence) {
    return std::ranges::find(essence_names, essence, &NamedEssence::essence)->name;
}

std::int32_t& essence_stock(Essence essence) {
    // The reference is to the stored amount itself, so assigning to it changes the stock. Keeping
    // it within `max_essence_stock` is left to the writer.
    return player_creature.essence_amount(index_of(essence));
}

void list_stored_essences() {
    constexpr int rows = 21;
    constexpr int left_edge = 8;
    constexpr int column_width = 22;

    // Taken before the rows are erased, so that it holds what the list covers.
    const SavedScreen saved;
    for (int row = 1; row <= rows + 1; ++row) erase_row(row);
    put_text_at_default(left_edge, 1, "エッセンス   個数     エッセンス   個数     エッセンス   個数");

    int place = 0;
    for (const auto& [essence, name] : essence_names) {
        const std::string line = format_text("%-11s %5d", name, essence_stock(essence));
        // Fills the columns downwards: place 21 goes to column 8 + 22 = 30, row 2. The 63 essences
        // fill three columns of 21 exactly, with the last at column 52, row 22.
        put_text_at_default(left_edge + place / rows * column_width, 2 + place % rows, line);
        ++place;
    }
    clear_line_and_put_text(0, 0, "現在所持しているエッセンス");
    read_key();
}
