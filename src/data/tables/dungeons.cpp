/*
 * Fills d_info from text lines or cached records. In the text an "N" line starts a dungeon, and
 * each later line goes by its letter to a parser that fills part of the current one.
 * transfer_dungeon lists the fields in the order of the cached record, so a new field needs a
 * place there as well as a parser. Terrain is named by tag in the text and checked against f_info
 * in the cache, so the features must be loaded first.
 */
#include <algorithm>

#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/edit/trait_list.h"
#include "data/fields.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "data/terrain_tags.h"
#include "model/dungeon.h"
#include "model/table_sizes.h"

namespace {

constexpr int record_size = 5056;

using FeatureMix = std::array<FeatureShare, 3>;

/// Reads the three pairs of tag and percent that begin a line, and gives the `extra_count` fields after them.
std::vector<std::string> parse_feature_mix(FeatureMix& mix, std::string_view text, int extra_count) {
    const int mix_field_count = 2 * std::ssize(mix);
    const std::vector<std::string> fields = split_fields(text, mix_field_count + extra_count);
    require(std::ssize(fields) == mix_field_count + extra_count);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i].feature = feature_of_tag(fields[2 * i]);
        mix[i].percent = leading_number(fields[2 * i + 1]);
    }
    return {fields.begin() + mix_field_count, fields.end()};
}

void parse_floors(Dungeon& dungeon, std::string_view text) {
    dungeon.l_value = leading_number(parse_feature_mix(dungeon.floor_features, text, 1)[0]);
}

void parse_walls(Dungeon& dungeon, std::string_view text) {
    const std::vector<std::string> tags = parse_feature_mix(dungeon.fill_features, text, 4);
    dungeon.wall_feature_1 = feature_of_tag(tags[0]);
    dungeon.wall_feature_2 = feature_of_tag(tags[1]);
    dungeon.stream_1 = feature_of_tag(tags[2]);
    dungeon.stream_2 = feature_of_tag(tags[3]);
}

void parse_numbers(Dungeon& dungeon, std::string_view text) {
    Scanner scanner(text);
    // Steps over a colon and reads the number behind it; the first number has no colon before it
    // and is read directly. Each call moves the scanner on, so the order of the calls below is the
    // order of the fields.
    const auto next = [&scanner](int base = Scanner::decimal) {
        scanner.expect(":");
        return scanner.number(base);
    };
    dungeon.min_depth = scanner.number();
    dungeon.max_depth = next();
    dungeon.w_byte_1 = next();
    dungeon.w_byte_2 = next();
    dungeon.w_value_1 = next();
    dungeon.w_value_2 = next();
    dungeon.w_value_3 = next();
    dungeon.w_value_4 = next();
    dungeon.pit_types = next(Scanner::hexadecimal);
    dungeon.nest_types = next(Scanner::hexadecimal);
}

// A prefix counts only when a number follows it: "MONSTER_DIV_4" sets 4, while "MONSTER_DIV_X"
// goes on to the flag keywords. Flags are added to those already set, so they may be spread over
// several words and lines.
void parse_dungeon_flag(Dungeon& dungeon, std::string_view word) {
    if (const auto artifact = number_after(word, "FINAL_ARTIFACT_")) {
        dungeon.final_artifact = *artifact;
    } else if (const auto kind = number_after(word, "FINAL_OBJECT_")) {
        dungeon.final_object = *kind;
    } else if (const auto species = number_after(word, "FINAL_GUARDIAN_")) {
        dungeon.final_guardian = *species;
    } else if (const auto divisor = number_after(word, "MONSTER_DIV_")) {
        dungeon.monster_div = *divisor;
    } else {
        const int bit = flag_number(dungeon_flag_keywords, word, "未知のダンジョン・フラグ '%s'。");
        dungeon.flags |= Flags<DungeonFlag>::from_word(1U << bit);
    }
}

void parse_layout(Dungeon& dungeon, std::string_view text) {
    const auto [min_depth, max_depth, layout, chance] = scan_numbers(text, ":::");
    // An entry whose min_depth is 0 is free, so lines fill the entries from the front, and a line
    // that finds none free is rejected. A line that gives min_depth 0 leaves its entry to the next
    // one.
    const auto free_entry = std::ranges::find(dungeon.layouts, 0, &FixedLayout::min_depth);
    require(free_entry != dungeon.layouts.end());
    *free_entry = {min_depth, max_depth, layout, chance};
}

void parse_code(Dungeon& dungeon, std::string_view text) {
    constexpr std::size_t length = 4;
    // Cleared first so that a shorter code ends in zeros; copy takes at most 4 characters and adds
    // no terminator.
    dungeon.y_code = {};
    text.copy(dungeon.y_code.data(), length);
}

void parse_dungeon_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') {
        const std::string_view name = build.start_named_record(line.text, RecordOrder::never_decreasing);
        return build.names.append(build.current(d_info).name, name);
    }
    Dungeon& dungeon = build.current(d_info);
    switch (line.letter) {
    case 'D': build.describe(dungeon.text, line.text); break;
    // Accepted without effect, so that the line does not count as an unknown directive.
    case 'E': break;
    case 'P': std::tie(dungeon.wild_y, dungeon.wild_x) = scan_numbers(line.text, ":"); break;
    case 'L': parse_floors(dungeon, line.text); break;
    case 'A': parse_walls(dungeon, line.text); break;
    case 'W': parse_numbers(dungeon, line.text); break;
    case 'F':
        for (const std::string_view word : split_flag_words(line.text)) parse_dungeon_flag(dungeon, word);
        break;
    case 'M': parse_trait_list(dungeon.trait_levels, line.text); break;
    case 'R': fill_from_fields(dungeon.race_values, line.text); break;
    case 'X': parse_layout(dungeon, line.text); break;
    case 'Y': parse_code(dungeon, line.text); break;
    default: throw ParseError::unknown_directive;
    }
}

void transfer_feature(RecordCodec& codec, FeatureId& feature) {
    codec.fields(feature);
    // Keeps a cached row from naming a feature number that f_info does not have.
    codec.check(f_info.contains(feature));
}

void transfer_dungeon(RecordCodec& codec, Dungeon& row) {
    codec.name(row.name);
    codec.text(row.text);
    codec.fields(row.wild_y, row.wild_x);
    for (FeatureMix* mix : {&row.floor_features, &row.fill_features}) {
        for (FeatureShare& share : *mix) {
            transfer_feature(codec, share.feature);
            codec.fields(share.percent);
        }
    }
    for (FeatureId* feature : {&row.wall_feature_1, &row.wall_feature_2, &row.stream_1, &row.stream_2}) {
        transfer_feature(codec, *feature);
    }
    // The order differs from that of a "W" line: the pit and nest types stand between w_byte_1 and
    // w_byte_2 here, and w_value_4 comes before w_value_3 further down.
    codec.fields(row.min_depth, row.max_depth, row.w_byte_1, row.pit_types, row.nest_types, row.w_byte_2, row.w_value_1,
                 row.w_value_2, row.flags);
    codec.traits(row.trait_levels);
    codec.fields(row.y_code, row.final_object, row.final_artifact, row.final_guardian, row.monster_div, row.l_value,
                 row.w_value_4, row.w_value_3, row.race_values);
    // The layouts go column by column: the min_depth of every entry, then every max_depth and so
    // on, not entry by entry.
    for (const auto column :
         {&FixedLayout::min_depth, &FixedLayout::max_depth, &FixedLayout::layout, &FixedLayout::chance}) {
        for (FixedLayout& layout : row.layouts) codec.fields(layout.*column);
    }
}

} // namespace

void load_dungeon_table() {
    load_info_table_from_text("d_info", cached_rows(d_info, table_sizes.dungeons, record_size, transfer_dungeon),
                              parse_dungeon_line);
}
