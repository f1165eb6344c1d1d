// The three tables that describe objects: kinds, fixed artifacts and ego types.

#include <algorithm>

#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/fields.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "model/artifact.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/table_sizes.h"

namespace {

constexpr int kind_record_size = 72;
constexpr int artifact_record_size = 68;
constexpr int ego_record_size = 40;
// Allocation levels are checked as indexes into this many values, so 0 to 127 pass.
constexpr int allocation_level_count = 128;

// Object flags are looked up first, and a word missing there is tried as a generation flag. The
// complaint therefore concerns words found in neither list. Both sets only gain flags, so a record
// may spread them over several 'F' lines.
template <typename Row>
void parse_flags(Row& row, std::string_view text, const char* complaint) {
    for (const std::string_view word : split_flag_words(text)) {
        if (const auto flag = find_keyword(object_flag_keywords, word)) {
            row.flags.set(static_cast<ObjectFlag>(*flag));
        } else {
            // flag_number gives a bit position, not a mask: position 3 becomes the word 8.
            row.gen_flags |= GenerationFlags::from_word(1U << flag_number(generation_flag_keywords, word, complaint));
        }
    }
}

// Shared by kinds and artifacts. "23:4:0" gives tval 23, sval 4 and pval 0.
template <typename Row>
void parse_identity(Row& row, std::string_view text) {
    const auto [tval, sval, pval] = scan_numbers(text, "::");
    row.tval = static_cast<Tval>(tval);
    row.sval = sval;
    row.pval = pval;
}

// The pattern lists the separators between six numbers: "5:2d6:1:2:3" gives ac 5, two dice of six
// sides, then 1, 2 and 3 for to_h, to_d and to_a.
template <typename Row>
void parse_combat_values(Row& row, std::string_view text) {
    std::tie(row.ac, row.dice_num, row.dice_sides, row.to_h, row.to_d, row.to_a) = scan_numbers(text, ":d:::");
}

// The text after the record number is "name" or "name:flavour name". The record has to be started
// before build.current can give the row to fill.
void start_kind(TableBuild& build, std::string_view text) {
    const std::string_view names = build.start_named_record(text, RecordOrder::increasing);
    ObjectKind& kind = build.current(k_info);
    Scanner scanner(names);
    const std::string_view name = scanner.take_until(':');
    // The name equals the whole text when there is no second ':', and the flavour name is then
    // left alone.
    if (name != names) build.names.start(kind.flavour_name, scanner.rest());
    build.names.start(kind.name, name);
}

// Only the first three characters are read; the symbol comes first and the colour letter after the
// ':'.
void parse_look(ObjectKind& kind, std::string_view text) {
    require(text.size() >= 3 && text[1] == ':');
    kind.symbol = text[0];
    kind.colour = colour_of_letter(text[2]);
}

/// "level/chance:level:..."
void parse_allocation(ObjectKind& kind, std::string_view text) {
    const std::vector<std::string_view> entries = split_at_any(text, ":");
    // Checked before the loop, which writes one slot of both arrays for each entry.
    require(entries.size() <= kind.alloc_levels.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Scanner entry(entries[i]);
        kind.alloc_levels[i] = checked_index(leading_number(entry.take_until('/')), allocation_level_count);
        // A chance below 1 is raised to 1, and an entry may leave it out: "10/2:30" gives level 10
        // with chance 2, then level 30 with chance 1.
        kind.alloc_chances[i] = std::max(1, leading_number(entry.rest()));
    }
}

// The 'N' case returns before build.current is asked for, since it is what makes a record current.
// An 'E' line is accepted and dropped, while an unlisted letter throws.
void parse_object_kind_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') return start_kind(build, line.text);
    ObjectKind& kind = build.current(k_info);
    switch (line.letter) {
    case 'D': build.describe(kind.text, line.text); break;
    case 'E': break;
    case 'G': parse_look(kind, line.text); break;
    case 'I': parse_identity(kind, line.text); break;
    case 'W': std::tie(kind.level, kind.w_extra, kind.weight, kind.cost) = scan_numbers(line.text, ":::"); break;
    case 'P': parse_combat_values(kind, line.text); break;
    case 'A': parse_allocation(kind, line.text); break;
    case 'F': parse_flags(kind, line.text, "未知のアイテム・フラグ '%s'。"); break;
    default: throw ParseError::unknown_directive;
    }
}

void start_artifact(TableBuild& build, std::string_view text) {
    const std::string_view name = build.start_named_record(text, RecordOrder::never_decreasing);
    Artifact& artifact = build.current(a_info);
    // Each artifact gets these four flags from its 'N' line. The 'F' lines only add to them, so an
    // artifact without any 'F' line still has all four.
    artifact.flags |=
        ObjectFlags{ObjectFlag::ignore_acid, ObjectFlag::ignore_elec, ObjectFlag::ignore_fire, ObjectFlag::ignore_cold};
    build.names.append(artifact.name, name);
}

// An artifact puts its size in front of the values that kinds have: "3:5:2d6:1:2:3" gives size 3
// and leaves "5:2d6:1:2:3" for parse_combat_values.
void parse_size_and_combat_values(Artifact& artifact, std::string_view text) {
    Scanner scanner(text);
    artifact.size = scanner.number();
    // The colon must be consumed here, because the shared pattern begins with a number.
    scanner.expect(":");
    parse_combat_values(artifact, scanner.rest());
}

void parse_artifact_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') return start_artifact(build, line.text);
    Artifact& row = build.current(a_info);
    switch (line.letter) {
    case 'D': build.describe(row.text, line.text); break;
    case 'E': break;
    case 'I': parse_identity(row, line.text); break;
    case 'W': std::tie(row.level, row.rarity, row.weight, row.cost) = scan_numbers(line.text, ":::"); break;
    case 'P': parse_size_and_combat_values(row, line.text); break;
    case 'X':
        std::tie(row.extra1, row.extra2, row.extra3, row.extra4, row.extra5) = scan_numbers(line.text, "::::");
        break;
    case 'F': parse_flags(row, line.text, "未知の伝説のアイテム・フラグ '%s'。"); break;
    default: throw ParseError::unknown_directive;
    }
}

// The slot may be written as a number or as a keyword, and the keywords are consulted only if it
// does not read as a number. "24:10" gives slot 24 and rating 10.
void parse_slot_and_rating(Ego& ego, std::string_view text) {
    Scanner scanner(text);
    const std::string_view slot = scanner.take_until(':');
    const std::optional<int> slot_number = Scanner(slot).try_number();
    ego.slot = static_cast<EgoSlot>(slot_number ? *slot_number : keyword_number(ego_slot_keywords, slot));
    ego.rating = scanner.number();
}

// Ego records may come in any order, unlike the kinds and artifacts above.
void parse_ego_item_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') {
        const std::string_view name = build.start_named_record(line.text, RecordOrder::any);
        return build.names.append(build.current(e_info).name, name);
    }
    Ego& ego = build.current(e_info);
    switch (line.letter) {
    case 'E': break;
    case 'C': std::tie(ego.max_to_h, ego.max_to_d, ego.max_to_a, ego.max_pval) = scan_numbers(line.text, ":::"); break;
    // The third number must be present but is dropped, which keeps the line in the same
    // four-number form as the 'W' lines of the other two tables.
    case 'W': std::tie(ego.level, ego.rarity, std::ignore, ego.cost) = scan_numbers(line.text, ":::"); break;
    case 'X': parse_slot_and_rating(ego, line.text); break;
    case 'F': parse_flags(ego, line.text, "未知の名のあるアイテム・フラグ '%s'。"); break;
    default: throw ParseError::unknown_directive;
    }
}

// The calls fix the layout of the cached record, so reordering the arguments changes how its bytes
// are read. The current colour and symbol are not part of it.
void transfer_kind(RecordCodec& codec, ObjectKind& kind) {
    codec.name(kind.name);
    codec.text(kind.text);
    codec.name(kind.flavour_name);
    codec.fields(kind.tval, kind.sval, kind.pval, kind.to_h, kind.to_d, kind.to_a, kind.ac, kind.dice_num,
                 kind.dice_sides, kind.weight, kind.cost, kind.flags, kind.gen_flags, kind.alloc_levels,
                 kind.alloc_chances, kind.level, kind.w_extra, kind.colour, kind.symbol);
}

void transfer_artifact(RecordCodec& codec, Artifact& row) {
    constexpr int run_time_bytes = 4;
    codec.name(row.name);
    codec.text(row.text);
    codec.fields(row.tval, row.sval, row.pval, row.to_h, row.to_d, row.to_a, row.size, row.ac, row.dice_num,
                 row.dice_sides, row.weight, row.cost, row.flags, row.gen_flags, row.level, row.rarity);
    // These bytes lie between rarity and extra1 in the record and belong to no member transferred
    // here.
    codec.skip(run_time_bytes);
    codec.fields(row.extra1, row.extra2, row.extra3, row.extra4, row.extra5);
}

void transfer_ego(RecordCodec& codec, Ego& ego) {
    codec.name(ego.name);
    // Steps over four bytes after the name, so that slot is taken from the right place.
    codec.skip(sizeof(std::uint32_t));
    codec.fields(ego.slot, ego.rating, ego.level, ego.rarity, ego.max_to_h, ego.max_to_d, ego.max_to_a, ego.max_pval,
                 ego.cost, ego.flags, ego.gen_flags);
}

} // namespace

void load_object_kind_table() {
    load_info_table_from_text("k_info", cached_rows(k_info, table_sizes.kinds, kind_record_size, transfer_kind),
                              parse_object_kind_line);
    // Runs after the load because neither the edit lines nor transfer_kind set the current look.
    for (ObjectKind& kind : k_info) {
        kind.current_colour = kind.colour;
        kind.current_symbol = kind.symbol;
    }
}

void load_artifact_table() {
    load_info_table_from_text("a_info",
                              cached_rows(a_info, table_sizes.artifacts, artifact_record_size, transfer_artifact),
                              parse_artifact_line);
}

void load_ego_table() {
    load_info_table_from_text("e_info", cached_rows(e_info, table_sizes.egos, ego_record_size, transfer_ego),
                              parse_ego_item_line);
}
