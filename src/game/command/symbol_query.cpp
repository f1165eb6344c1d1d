/*
 * Answers what a map symbol stands for and lets the player page through the known species behind
 * it. The typed key becomes a selection, a heading with a filter, which covers one symbol, a name
 * or a whole group. The filter runs over the species already known, the hits are sorted in
 * ascending order, and the browser walks them from the end, so the highest ranked comes first. The
 * comparison and the symbol lookup are also open to other callers.
 */
#include "game/command/symbol_query.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/partition_sort.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/recall.h"
#include "term/screen.h"

namespace {

struct SymbolExplanation {
    char symbol;
    const char* text;
};

// Searched from start to end, so the order of entries carries no meaning as long as each symbol
// stands here once.
constexpr SymbolExplanation symbol_explanations[] = {
    {' ', "暗闇"},
    {'!', "薬, オイル"},
    {'"', "アミュレット, 頸飾り"},
    {'#', "壁(隠しドア)/植物/気体"},
    {'$', "財宝(金か宝石)"},
    {'%', "鉱脈(溶岩か石英)"},
    {'&', "箱"},
    {'\'', "開いたドア"},
    {'(', "軟らかい防具"},
    {')', "盾"},
    {'*', "財宝を含んだ鉱脈または球形の怪物"},
    {'+', "閉じたドア"},
    {',', "食べ物, おばけキノコ"},
    {'-', "魔法棒, ロッド"},
    {'.', "床"},
    {'/', "竿状武器(アックス/パイク/等)"},
    {'0', "博物館の入口"},
    {'1', "雑貨屋の入口"},
    {'2', "防具屋の入口"},
    {'3', "武器専門店の入口"},
    {'4', "寺院の入口"},
    {'5', "錬金術の店の入口"},
    {'6', "魔法の店の入口"},
    {'7', "ブラックマーケットの入口"},
    {'8', "我が家の入口"},
    {'9', "書店の入口"},
    {':', "岩石"},
    {';', "回避の彫像/爆発のルーン"},
    {'<', "上り階段"},
    {'=', "指輪"},
    {'>', "下り階段"},
    {'?', "巻物"},
    {'@', "プレイヤー"},
    {'A', "天使"},
    {'B', "鳥"},
    {'C', "犬"},
    {'D', "古代ドラゴン/ワイアーム"},
    {'E', "エレメンタル"},
    {'F', "トンボ"},
    {'G', "ゴースト"},
    {'H', "雑種"},
    {'I', "昆虫"},
    {'J', "ヘビ"},
    {'K', "キラー・ビートル"},
    {'L', "リッチ"},
    {'M', "多首の爬虫類"},
    {'N', "謎の生物"},
    {'O', "オーガ"},
    {'P', "巨大人間型生物"},
    {'Q', "クイルスルグ(脈打つ肉塊)"},
    {'R', "爬虫類/両生類"},
    {'S', "蜘蛛/サソリ/ダニ"},
    {'T', "トロル"},
    {'U', "上級デーモン"},
    {'V', "バンパイア"},
    {'W', "ワイト/レイス/等"},
    {'X', "ゾーン/ザレン/等"},
    {'Y', "イエティ"},
    {'Z', "ハウンド"},
    {'[', "堅いアーマー"},
    {'\\', "鈍器(メイス/ムチ/等)"},
    {']', "種々の防具"},
    {'^', "トラップ"},
    {'_', "杖"},
    {'`', "人形，彫像"},
    {'a', "アリ"},
    {'b', "コウモリ"},
    {'c', "ムカデ"},
    {'d', "ドラゴン"},
    {'e', "目玉"},
    {'f', "ネコ"},
    {'g', "ゴーレム"},
    {'h', "ホビット/エルフ/ドワーフ"},
    {'i', "ベトベト"},
    {'j', "ゼリー"},
    {'k', "コボルド"},
    {'l', "水棲生物"},
    {'m', "モルド"},
    {'n', "ナーガ"},
    {'o', "オーク"},
    {'p', "人間"},
    {'q', "四足獣"},
    {'r', "ネズミ"},
    {'s', "スケルトン"},
    {'t', "町の人"},
    {'u', "下級デーモン"},
    {'v', "ボルテックス"},
    {'w', "イモムシ/大群"},
    {'y', "イーク"},
    {'z', "ゾンビ/ミイラ"},
    {'{', "飛び道具の弾(矢/弾)"},
    {'|', "刀剣類(ソード/ダガー/等)"},
    {'}', "飛び道具(弓/クロスボウ/スリング)"},
    {'~', "水/溶岩流(種々のアイテム)"},
};

/// The species that the player has asked about.
struct Selection {
    // Shown on the top line, and put back there whenever the prompts or the browser have written
    // over it.
    std::string heading;
    // Called only for species the player knows, so a filter need not test for that.
    std::function<bool(const Species&)> includes;
};

std::optional<Selection> select_by_name() {
    const std::optional<std::string> answer = ask_for_text("名前(英語の場合小文字で可)", "", 70);
    if (!answer) return std::nullopt;

    // The lambda owns its lowercased copy of the answer, because the selection outlives this
    // function. The English name is lowercased too, so "dragon" finds "Dragon", while the other
    // name is compared as it is stored. An empty answer matches everything.
    const auto matches = [part = lowercase_text_sjis(*answer)](const Species& species) {
        return part.empty() || contains_text(lowercase_text_sjis(species.e_name), part) ||
               contains_text(species.name, part);
    };
    return Selection{format_text("名前:%sにマッチ", *answer), matches};
}

Selection select_by_symbol(int code) {
    // The key code is an int and is narrowed to a char only when printable; any other code gets an
    // empty text and the invalid heading.
    const std::string_view text = is_printable(code) ? symbol_explanation(static_cast<char>(code)) : "";
    // The heading does not limit the search: the filter compares the raw code with the species
    // symbol even when no explanation exists.
    return {text.empty() ? format_text("%c - %s", code, "無効な文字") : format_text("%c - %s.", code, text),
            [code](const Species& species) { return species.symbol == code; }};
}

std::optional<Selection> ask_selection() {
    const auto code = ask_for_key("知りたい文字を入力して下さい(記号 or ^A全,^Uユ,^N非ユ,^R乗馬,^M名前): ");
    if (!code) return std::nullopt;

    switch (*code) {
    case control('A'): return Selection{"全モンスターのリスト", [](const Species&) { return true; }};
    case control('U'): return Selection{"ユニーク・モンスターのリスト", &Species::is_unique};
    // The exact complement of the filter above, so each known species falls under one of the two.
    case control('N'): return Selection{"ユニーク外モンスターのリスト", std::not_fn(&Species::is_unique)};
    case control('R'):
        return Selection{"乗馬可能モンスターのリスト", [](const Species& it) { return it.has(Trait::rideable); }};
    case control('M'): return select_by_name();
    default: return select_by_symbol(*code);
    }
}

// Gives species numbers in ascending order. Number 0 is skipped, and so are entries without a
// name. A species counts as known once it has been sighted, or at once with cheat_know.
std::vector<int> known_species_in(const Selection& selection) {
    std::vector<int> found;
    for (int number = 1; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        const bool known = !species.name.empty() && (cheat_know || species.lore.sightings != 0);
        if (known && selection.includes(species)) found.push_back(number);
    }
    return found;
}

int show_entry_and_read_key(int species, bool with_recall) {
    // Engaged only when the recall is shown, and held until the function returns, so it lasts
    // through the wait for the key.
    std::optional<SavedScreen> saved;
    if (with_recall) {
        saved.emplace();
        show_species_recall_window(species);
    }
    show_recall_header(species);
    term_add_string(Colour::white, " ['r'思い出, ESC]");
    return read_key();
}

/// From the last entry to the first.
void browse_species(const std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    bool with_recall = false;
    // Starts at the last entry, so the list must not be empty; the command checks that before
    // calling.
    int current = count - 1;
    while (true) {
        // Tracking comes before the pending updates are run, so they already work with the entry
        // about to be shown.
        track_species(list[current]);
        process_all_pending(player_creature);

        const int code = show_entry_and_read_key(list[current], with_recall);
        if (code == key::escape) return;
        if (code == 'r') {
            // The entry stays the same and is drawn again, with or without its recall.
            with_recall = !with_recall;
            continue;
        }
        // The minus key moves toward the end of the list and any other key toward its start.
        const int next = current + (code == '-' ? 1 : -1);
        // Adding the count keeps the remainder from going negative: with 3 entries, stepping down
        // from 0 gives next -1 and current 2.
        current = (next + count) % count;
        // The two differ only when the step ran off an end. Without expand_list that closes the
        // browser; with it, browsing goes on from the other end.
        if (current != next && !expand_list) return;
    }
}

} // namespace

bool species_list_compare_hook(SpeciesSortKey key, int a, int b) {
    // Builds a tuple that compares from left to right. Fields above the chosen key become 0 for
    // both species and so cannot decide; sorting by level compares level, then experience, then
    // number. The number stands last, so two different species never tie.
    const auto rank = [key](int number) {
        const Species& species = species_info[number];
        const auto from = [key](SpeciesSortKey least, int value) { return key >= least ? value : 0; };
        return std::tuple(from(SpeciesSortKey::kills, species.lore.kills),
                          from(SpeciesSortKey::total_kills, species.lore.total_kills),
                          from(SpeciesSortKey::level, species.level), from(SpeciesSortKey::experience, species.exp),
                          number);
    };
    // True also when both numbers are the same, as an order that tells whether the first may stay
    // in front.
    return rank(a) <= rank(b);
}

std::string_view symbol_explanation(char symbol) {
    const auto* found = std::ranges::find(symbol_explanations, symbol, &SymbolExplanation::symbol);
    // The view points at a string literal in the table, so callers may keep it.
    return found != std::end(symbol_explanations) ? found->text : "";
}

void query_symbol_command() {
    const std::optional<Selection> selection = ask_selection();
    if (!selection) return;
    clear_line_and_put_text(0, 0, selection->heading);

    std::vector<int> list = known_species_in(*selection);
    if (list.empty()) return;

    put_text_at_default(36, 0, "思い出を見ますか? (k:殺害順/y/n): ");
    const int answer = read_key();
    // Clears the top line of whatever was written there, before the answer is even looked at.
    clear_line_and_put_text(0, 0, selection->heading);
    if (!is_one_of(answer, 'k', 'y')) return;

    // Any answer that gets this far and is not k sorts by level.
    const SpeciesSortKey order = answer == 'k' ? SpeciesSortKey::kills : SpeciesSortKey::level;
    sort_with_hooks(list, [order](int a, int b) { return species_list_compare_hook(order, a, b); });
    browse_species(list);
    clear_line_and_put_text(0, 0, selection->heading);
}
