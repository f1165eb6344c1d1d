/*
 * Writes the current looks of species, object kinds and terrain, and the palette, as lines of text
 * in a preference file. Each writer opens a dump under its own title, prints a readable comment
 * and a data line for each entry worth keeping, and closes the dump. The print calls take no
 * handle, so one block has to be closed before the next is opened.
 */
#include "ui/visuals/visual_blocks.h"

#include <array>

#include "core/colour.h"
#include "debug/object_debug.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/terrain.h"
#include "object/describe/describe_object.h"
#include "object/make/make_object.h"
#include "ui/auto_dump.h"

namespace {

// The position in the list is the colour's number, so the order must not change.
constexpr std::array<const char*, colour_count> colour_names = {
    "黒",   "白",       "青灰色", "オレンジ", "赤",       "緑",       "青",       "琥珀色",
    "灰色", "明青灰色", "紫",     "黄",       "明るい赤", "明るい緑", "明るい青", "明琥珀色"};

int byte_of(Colour colour) {
    return static_cast<std::uint8_t>(colour);
}

// Where char is signed, a symbol such as 0x80 would widen to a negative int and print as FFFFFF80;
// the unsigned byte keeps it at two digits.
int byte_of(char symbol) {
    return static_cast<std::uint8_t>(symbol);
}

} // namespace

// The check is needed because write_colour_table passes each index of colour_table, not just those
// below colour_count.
const char* colour_name(int index, const char* beyond) {
    return index >= 0 && index < colour_count ? colour_names[index] : beyond;
}

std::string kind_look_name(int kind) {
    // A kind without a flavour needs only its stripped name. For the others a temporary object is
    // built, since describe_object works on an object and not on a kind.
    if (k_info[kind].flavour == 0) return strip_kind_name(kind);
    object_record object;
    init_object_from_kind(0, object, kind);
    return describe_object(object, ObjectDesc::own_flavour);
}

bool write_species_looks(const std::string& path) {
    if (!open_auto_dump(path, "Monster attr/chars")) return false;
    auto_dump_printf("\n# モンスターの[色/文字]の設定\n\n");
    for (int number = 0; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        // Skipping is harmless to the numbering, because each line carries the entry's own index.
        if (species.name.empty()) continue;
        auto_dump_printf("# %s\n", species.name);
        // Species 5 with colour 4 and the symbol k gives R:5:0x04/0x6B.
        auto_dump_printf("R:%d:0x%02X/0x%02X\n\n", number, byte_of(species.current_colour),
                         byte_of(species.current_symbol));
    }
    close_auto_dump();
    return true;
}

bool write_kind_looks(const std::string& path) {
    if (!open_auto_dump(path, "Object attr/chars")) return false;
    auto_dump_printf("\n# アイテムの[色/文字]の設定\n\n");
    for (int number = 0; number < k_info.count(); ++number) {
        const ObjectKind& kind = k_info[number];
        if (kind.name.empty()) continue;
        auto_dump_printf("# %s\n", kind_look_name(number));
        auto_dump_printf("K:%d:0x%02X/0x%02X\n\n", number, byte_of(kind.current_colour), byte_of(kind.current_symbol));
    }
    close_auto_dump();
    return true;
}

bool write_feature_looks(const std::string& path) {
    if (!open_auto_dump(path, "Feature attr/chars")) return false;
    auto_dump_printf("\n# 地形の[色/文字]の設定\n\n");
    for (int number = 0; number < f_info.count(); ++number) {
        const Feature& feature = f_info[number];
        // A feature that mimics another gets no line of its own, which matches the entries that
        // the number editor accepts.
        if (feature.name.empty() || feature.mimic != number) continue;
        const auto& colour = feature.current_colour;
        const auto& symbol = feature.current_symbol;
        auto_dump_printf("# %s\n", feature.name);
        // The three pairs stand in the fixed order normal, lit, dark, whatever the values of the
        // lighting constants are.
        auto_dump_printf("F:%d:0x%02X/0x%02X:0x%02X/0x%02X:0x%02X/0x%02X\n\n", number,
                         byte_of(colour[lighting::normal]), byte_of(symbol[lighting::normal]),
                         byte_of(colour[lighting::lit]), byte_of(symbol[lighting::lit]),
                         byte_of(colour[lighting::dark]), byte_of(symbol[lighting::dark]));
    }
    close_auto_dump();
    return true;
}

bool write_colour_table(const std::string& path) {
    if (!open_auto_dump(path, "Colors")) return false;
    auto_dump_printf("\n# カラーの設定\n\n");
    for (int index = 0; index < static_cast<int>(colour_table.size()); ++index) {
        const ColourEntry& entry = colour_table[index];
        // Entries equal to a default-made one are left out, so the block holds only colours that
        // carry some value.
        if (entry == ColourEntry{}) continue;
        auto_dump_printf("# カラー '%s'\n", colour_name(index, "未知"));
        auto_dump_printf("V:%d:0x%02X:0x%02X:0x%02X:0x%02X\n\n", index, entry.simple_index, entry.red, entry.green,
                         entry.blue);
    }
    close_auto_dump();
    return true;
}
