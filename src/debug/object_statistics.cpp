/*
 * Draws the debug screen for one object: its numbers and flag words on the right, and on the left
 * a graph of how likely its kind is at each depth. The graph is computed from
 * kind_allocation_table: weights are summed per level, gathered into bands of five levels and
 * turned into logarithmic bars. The graph erases whole rows as it draws, so it has to come before
 * the text that shares those rows. Nothing is kept between calls.
 */
#include "debug/object_statistics.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/screen_text.h"
#include "data/allocation.h"
#include "model/creature.h"
#include "model/object.h"
#include "model/object_kind.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "object/value.h"
#include "term/screen.h"

namespace {

constexpr int text_column = 13;
// Must equal band_count times levels_per_band, here 22 times 5; the bands take screen rows 2 to
// 23.
constexpr int level_count = 110;
constexpr int band_count = 22;
constexpr int levels_per_band = 5;
// With the depth digit in column 0, a bar of ten stars ends at column 10, short of the text at
// column 13.
constexpr int longest_bar = 10;
/// Weights are kept in 1100ths, so that the falling-off below a kind's level stays whole.
constexpr int weight_scale = 1100;

// A grid takes seven rows: the header, five legend lines read downwards, and the marks. The legend
// character at position n belongs to bit n, so the first column of the first grid spells "str"
// above the mark of bit 0. The lines are 32 wide, which lets grids at columns 13 and 45 stand side
// by side.
struct FlagGrid {
    int column;
    int row;
    const char* header;
    std::array<const char*, 5> legend;
};

constexpr std::array<FlagGrid, 4> flag_grids = {{
    {13,
     10,
     "+------------FLAGS1------------+",
     {"AFFECT........SLAY........BRAND.", "      mf      cvae      xsqpaefc", "siwdccsossidsahanvudotgddhuoclio",
      "tnieohtctrnipttmiinmrrnrrraiierl", "rtsxnarelcfgdkcpmldncltggpksdced"}},
    {13,
     17,
     "+------------FLAGS2------------+",
     {"SUST....IMMUN.RESIST............", "      reaefctrpsaefcpfldbc sn   ", "siwdcciaclioheatcliooeialoshtncd",
      "tnieohdsierlrfraierliatrnnnrhehi", "rtsxnaeydcedwlatdcedsrekdfddrxss"}},
    {45,
     10,
     "+------------FLAGS3------------+",
     {"fe cnn t      stdrmsiiii d ab   ", "aa aoomywhs lleeieihgggg rtgl   ", "uu utmacaih eielgggonnnnaaere   ",
      "rr reanurdo vtieeehtrrrrcilas   ", "aa algarnew ienpsntsaefctnevs   "}},
    {45,
     17,
     "+------------FLAGS4------------+",
     {"KILL....ESP.........            ", "aeud tghaud tgdhegnu            ", "nvneoriunneoriruvoon            ",
      "iidmroamidmroagmionq            ", "mlenclnmmenclnnnldlu            "}},
}};

/// The weights of every kind, and of the one asked about, at each depth.
struct RarityByLevel {
    std::array<long long, level_count> total{};
    std::array<long long, level_count> kind{};
    int kind_level = 0;
};

// From its own level down a kind has its full weight; above that the weight grows with depth up to
// a tenth. With level 11 and weight 10, depth 5 gives 5 * 10 * 110 / 10 = 550, depth 10 gives
// 1100, and depth 11 gives the full 11000. The test for level 2 keeps the divisor from being zero.
long long weight_at(const alloc_entry& entry, int level) {
    if (entry.level <= level) return static_cast<long long>(entry.weight_a) * weight_scale;
    if (entry.level >= 2) return static_cast<long long>(level) * entry.weight_a * 110 / (entry.level - 1);
    return 0;
}

// The two sums use different units: the totals end up in whole weights, while those of the kind
// stay in 1100ths. Callers must allow for this when they compare them.
RarityByLevel measure_rarity(Tval tval, int sval) {
    RarityByLevel rarity;
    for (int level = 0; level < level_count; ++level) {
        long long wholes = 0;
        long long remainders = 0;
        for (const alloc_entry& entry : kind_allocation_table) {
            const long long weight = weight_at(entry, level);
            // Whole parts and remainders are summed apart so that small shares are not lost one by
            // one: two weights of 550 add up to one whole.
            wholes += weight / weight_scale;
            remainders += weight % weight_scale;
            const ObjectKind& kind = k_info[entry.index];
            if (kind.tval != tval || kind.sval != sval) continue;
            rarity.kind[level] += weight;
            rarity.kind_level = kind.level;
        }
        rarity.total[level] = wholes + remainders / weight_scale;
    }
    return rarity;
}

struct RarityLabel {
    const char* text;
    Colour colour;
};

// The ratio says how many times the kind's peak weight fits into the largest total, so a higher
// one means rarer. A total of 50000 against a peak of 20 gives 2500, which is "uncommon".
RarityLabel label_for(long long ratio) {
    if (ratio > 32768) return {"+-VeryRare-+", Colour::light_dark};
    if (ratio > 3000) return {"+---rare---+", Colour::slate};
    if (ratio > 1000) return {"+-uncommon-+", Colour::light_white};
    return {"+--common--+", Colour::white};
}

// Each star stands for a factor of about the square root of two, so the bar grows with the
// logarithm of the strength. A strength of 4 goes 4, 2, 1, 0 and gives three stars; zero gives
// none.
int bar_length(unsigned long long strength) {
    int length = 0;
    while (strength != 0) {
        strength = strength * 1000 / 1414;
        ++length;
    }
    return length;
}

// Adds up, over the levels of a band, the kind's weight relative to that level's total, scaled by
// both peaks. A level where both are at their peak adds about 100. The caller must pass a
// largest_kind above zero, as it is a divisor.
std::array<int, band_count> band_bars(const RarityByLevel& rarity, long long largest_total, long long largest_kind) {
    std::array<int, band_count> bars{};
    for (int band = 0; band < band_count; ++band) {
        unsigned long long strength = 0;
        for (int level = band * levels_per_band; level < (band + 1) * levels_per_band && level < level_count; ++level) {
            if (rarity.total[level] == 0) continue;
            strength += static_cast<unsigned long long>(largest_total * 100 / rarity.total[level]) *
                        static_cast<unsigned long long>(rarity.kind[level]);
        }
        bars[band] = bar_length(strength / static_cast<unsigned long long>(largest_kind));
    }
    const int longest = *std::ranges::max_element(bars);
    if (longest > longest_bar) {
        // The bars are logarithmic, so shortening them by the same amount keeps their proportions.
        // If the longest is 13, each loses 3, and a bar of 2 stops at 0.
        for (int& bar : bars) bar = std::max(bar - (longest - longest_bar), 0);
    }
    return bars;
}

void print_object_numbers(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    const std::array<std::string, 6> lines = {
        format_text("kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", object.kind, kind.level,
                    static_cast<int>(object.tval), object.sval),
        format_text("number = %-3d  wgt = %-6d  ac = %-5d    damage = %dd%d", object.number, object.wgt, object.ac,
                    object.dd, object.ds),
        format_text("pval = %-5d  toac = %-5d  tohit = %-4d  todam = %-4d", object.pval, object.toac, object.tohit,
                    object.todam),
        format_text("name1 = %-4d  name2 = %-4d  cost = %ld", object.name1, object.name2, object_true_value(object)),
        format_text("ident = %04x  xtra1 = %-4d  xtra2 = %-4d  timeout = %-d", static_cast<int>(object.ident.word()),
                    object.xtra1, object.xtra2, object.timeout),
        format_text("xtra3 = %-4d  xtra4 = %-4d  xtra5 = %-4d  cursed  = %-d", object.xtra3, object.xtra4, object.xtra5,
                    static_cast<int>(object.cursed.word())),
    };
    for (std::size_t line = 0; line < lines.size(); ++line)
        put_text_at(text_column, 4 + static_cast<int>(line), Colour::white, lines[line]);
}

void print_flag_grids(const ObjectFlags& flags) {
    for (std::size_t word = 0; word < flag_grids.size(); ++word) {
        const FlagGrid& grid = flag_grids[word];
        put_text_at(grid.column, grid.row, Colour::white, grid.header);
        for (std::size_t line = 0; line < grid.legend.size(); ++line)
            put_text_at(grid.column, grid.row + 1 + static_cast<int>(line), Colour::white, grid.legend[line]);
        print_flag_marks(grid.column, flags.words[word], grid.row + 6);
    }
}

} // namespace

void print_flag_marks(int column, std::uint32_t word, int row) {
    const int width = term_get_size().width;
    // Bit 0 is leftmost. Marks that would fall past the right edge of the terminal are left out.
    for (int bit = 0; bit < 32 && column + bit < width; ++bit) {
        const bool set = (word & (1U << bit)) != 0;
        put_text_at(column + bit, row, set ? Colour::blue : Colour::white, set ? "*" : "-");
    }
}

void print_rarity_graph(Tval tval, int sval) {
    const RarityByLevel rarity = measure_rarity(tval, sval);
    // The floor of 1 for both peaks keeps the divisions valid for a kind that the allocation table
    // does not hold.
    const long long largest_total = std::max(*std::ranges::max_element(rarity.total), 1LL);
    const long long largest_kind = std::max(*std::ranges::max_element(rarity.kind), 1LL);
    // Brings the peak back from 1100ths to whole weights. A peak below one whole gives 0, and the
    // label then takes 99999 as its ratio, which reads as very rare.
    const long long share = largest_kind / weight_scale;
    const RarityLabel label = label_for(share == 0 ? 99999 : largest_total / share);
    put_text_at(0, 1, Colour::white, label.text);

    const auto bars = band_bars(rarity, largest_total, largest_kind);
    for (int band = 0; band < band_count; ++band) {
        const int first_level = band * levels_per_band;
        const bool holds_kind = rarity.kind_level >= first_level && rarity.kind_level < first_level + levels_per_band;
        erase_row(band + 2);
        // Shows the tens digit of the band's first level: 50 and 55 both show 5, and 100 shows 0
        // again.
        put_text_at(0, band + 2, Colour::white, format_text("%d", first_level / 10 % 10));
        put_text_at(1, band + 2, holds_kind ? Colour::red : label.colour, std::string(bars[band], '*'));
    }
}

void print_object_statistics(const object_record& object) {
    // Clears from column 11 on; the columns to the left belong to the graph, which erases its own
    // rows. The description and the numbers must follow the graph, or its row erasing would wipe
    // them out.
    for (int row = 1; row < 24; ++row) erase_row(row, 11);
    print_rarity_graph(object.tval, object.sval);
    put_text_at_default(text_column, 2, describe_object(player_creature, object, ObjectDesc::as_known));
    print_object_numbers(object);
    print_flag_grids(object_flag_words(object));
}
