/*
 * Writes obj-desc.spo, a table of the ordinary object kinds with their dice or armour, weight,
 * level and value. The group table drives it: kinds are collected into one shared vector row by
 * row, and when the next titled row comes up the vector is sorted, printed under the title that
 * was remembered, and emptied. The last row has tval none and serves to print the final group and
 * end the walk.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "debug/object_spoilers.h"
#include "debug/spoilers/spoiler_file.h"
#include "model/object_kind.h"
#include "object/describe/describe_object.h"
#include "object/make/make_object.h"
#include "object/value.h"

namespace {

/// A row with a title starts a group; the rows after it without one add their tval to it.
struct SpoilerGroupRow {
    // The value none marks the end of the table and is never collected.
    Tval tval;
    const char* title;
};

// The order of rows sets the order of groups, and a tval missing here is missing from the file.
// The rows for shot, arrow and bolt, for instance, fill one group. The closing none row must stay
// last: rows after it would not be reached, and without it the last group would not be printed.
constexpr SpoilerGroupRow object_spoiler_groups[] = {
    {Tval::shot, "射撃物"},
    {Tval::arrow, nullptr},
    {Tval::bolt, nullptr},
    {Tval::launcher, "弓"},
    {Tval::digger, "武器"},
    {Tval::polearm, nullptr},
    {Tval::hafted, nullptr},
    {Tval::sword, nullptr},
    {Tval::soft_armour, "防具 (体)"},
    {Tval::hard_armour, nullptr},
    {Tval::dragon_armour, nullptr},
    {Tval::boots, "防具 (その他)"},
    {Tval::gloves, nullptr},
    {Tval::helm, nullptr},
    {Tval::crown, nullptr},
    {Tval::shield, nullptr},
    {Tval::cloak, nullptr},
    {Tval::light, "光源"},
    {Tval::amulet, "アミュレット"},
    {Tval::ring, "指輪"},
    {Tval::staff, "杖"},
    {Tval::wand, "魔法棒"},
    {Tval::rod, "ロッド"},
    {Tval::scroll, "巻物"},
    {Tval::potion, "薬"},
    {Tval::food, "食料"},
    {Tval::life_book, "魔法書 (生命)"},
    {Tval::sorcery_book, "魔法書 (仙術)"},
    {Tval::nature_book, "魔法書 (自然)"},
    {Tval::chaos_book, "魔法書 (カオス)"},
    {Tval::death_book, "魔法書 (暗黒)"},
    {Tval::trump_book, "魔法書 (トランプ)"},
    {Tval::arcane_book, "魔法書 (秘術)"},
    {Tval::craft_book, "魔法書 (匠)"},
    {Tval::daemon_book, "魔法書 (悪魔)"},
    {Tval::crusade_book, "魔法書 (破邪)"},
    {Tval::music_book, "歌集"},
    {Tval::hissatsu_book, "武芸の書"},
    {Tval::hex_book, "魔法書 (呪術)"},
    {Tval::whistle, "笛"},
    {Tval::capture_ball, "キャプチャー・ボール"},
    {Tval::card, "エクスプレスカード"},
    {Tval::wheel, "車輪"},
    {Tval::chest, "箱"},
    {Tval::figurine, "人形"},
    {Tval::statue, "像"},
    {Tval::corpse, "死体"},
    {Tval::bone, "その他"},
    {Tval::bottle, nullptr},
    {Tval::junk, nullptr},
    {Tval::spike, nullptr},
    {Tval::flask, nullptr},
    {Tval::parchment, nullptr},
    {Tval::none, nullptr},
};

/// What a line of the table says about one kind.
struct KindLine {
    // Level and value stay numbers because the sort compares them; the other columns are kept as
    // finished text.
    int level = 0;
    int value = 0;
    std::string description;
    std::string damage_or_armour;
    std::string weight;
};

// Tests ranges of the enumeration, so it depends on the order in which the tvals are declared. A
// new tval placed between shot and bolt, or between digger and sword, would show dice too.
bool shows_dice(Tval tval) {
    return (tval >= Tval::shot && tval <= Tval::bolt) || (tval >= Tval::digger && tval <= Tval::sword);
}

// Also a range of the enumeration, from boots to dragon armour. A kind outside both ranges leaves
// the Dam/AC column blank.
bool shows_armour(Tval tval) {
    return tval >= Tval::boots && tval <= Tval::dragon_armour;
}

// Makes a sample object of the kind and reads the line from it, so the value and the name come
// from the same functions that serve real objects.
KindLine describe_kind_line(int kind) {
    object_record object;
    init_object_from_kind(0, object, kind);
    object.ident |= Ident::known;
    // Cleared after the object is set up and before it is valued or named, so that the line
    // describes the bare kind without bonuses. The dice and the base armour are kept.
    object.pval = object.tohit = object.todam = object.toac = 0;
    KindLine line;
    line.level = k_info[kind].level;
    line.value = object_known_value(object);
    line.description = describe_object(object, ObjectDesc::name_only | ObjectDesc::as_known);
    if (shows_dice(object.tval)) line.damage_or_armour = format_text("%dd%d", object.dd, object.ds);
    if (shows_armour(object.tval)) line.damage_or_armour = format_text("%d", object.ac);
    // The weight is held in tenths: 125 becomes 12.5, with the whole part padded to three places.
    line.weight = format_text("%3d.%d", object.wgt / 10, object.wgt % 10);
    return line;
}

/// Cheapest first; of equal value the shallower kind.
void sort_by_value(std::vector<KindLine>& lines) {
    // Each pass carries the largest remaining line to the end, so size - 1 passes are enough. Only
    // strictly misplaced neighbours are swapped, which leaves lines equal in value and level in
    // table order. An empty vector or a single line makes no pass.
    for (std::size_t pass = 1; pass < lines.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const KindLine& a = lines[i];
            const KindLine& b = lines[i + 1];
            if (a.value > b.value || (a.value == b.value && a.level > b.level)) std::swap(lines[i], lines[i + 1]);
        }
    }
}

void write_group(File& file, const char* title, std::vector<KindLine>& lines) {
    // Returning here keeps a group without kinds from printing its title. It also covers the first
    // call, made before a title has been read, when title is still null.
    if (lines.empty()) return;
    sort_by_value(lines);
    file.print("\n\n%s\n\n", title);
    for (const KindLine& line : lines) {
        file.print("     %-45s%8s%7s%5d%9ld\n", line.description, line.damage_or_armour, line.weight, line.level,
                   static_cast<long>(line.value));
    }
    // The caller reuses this vector, so without the clear the next group would repeat these lines.
    lines.clear();
}

void collect_kinds(Tval tval, std::vector<KindLine>& lines) {
    for (int kind = 1; kind < k_info.count(); ++kind) {
        const ObjectKind& row = k_info[kind];
        // Kinds flagged insta_art are left out.
        if (row.tval == tval && !row.gen_flags.has(GenerationFlag::insta_art))
            lines.push_back(describe_kind_line(kind));
    }
}

} // namespace

void write_object_spoilers() {
    File file = open_spoiler_file("obj-desc.spo");
    if (!file) return;
    file.print("Spoiler File -- Basic Items (Quellmire %d.%d.%d)\n\n\n", spoiler_version[0], spoiler_version[1],
               spoiler_version[2]);
    file.print("%-45s     %8s%7s%5s%9s\n", "Description", "Dam/AC", "Wgt", "Lev", "Cost");
    file.print("%-45s     %8s%7s%5s%9s\n", "----------------------------------------", "------", "---", "---", "----");
    std::vector<KindLine> lines;
    const char* title = nullptr;
    for (const SpoilerGroupRow& row : object_spoiler_groups) {
        // A titled row closes the group before it, so the old title is used for printing and only
        // then replaced. With levels and values aside, the first three rows gather under one title
        // and are printed when the launcher row is reached.
        if (row.title != nullptr || row.tval == Tval::none) {
            write_group(file, title, lines);
            title = row.title;
        }
        if (row.tval == Tval::none) break;
        collect_kinds(row.tval, lines);
    }
    close_spoiler_file(file);
}
