/*
 * Loads re_info from edit lines or through its cached rows. An 'N' line opens a record and starts
 * its name, and the 'E' and 'S' lines that follow add to the current record.
 */
#include "data/edit/table_loader.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "model/monster_ego.h"
#include "model/table_sizes.h"

namespace {

constexpr int record_size = 20;

// Expects exactly the six numbers that five colons separate; the binding names the array's
// elements so that std::tie can assign them.
void parse_values(MonsterEgo& ego, std::string_view text) {
    auto& [a, b, c, d, e, f] = ego.s_values;
    std::tie(a, b, c, d, e, f) = scan_numbers(text, ":::::");
}

void parse_monster_ego_line(TableBuild& build, EditLine line) {
    if (line.letter == 'N') {
        const std::string_view name = build.start_named_record(line.text, RecordOrder::never_decreasing);
        return build.names.start(build.current(re_info).name, name);
    }
    MonsterEgo& ego = build.current(re_info);
    switch (line.letter) {
    case 'E': build.names.append(ego.e_name, line.text); break;
    case 'S': parse_values(ego, line.text); break;
    default: throw ParseError::unknown_directive;
    }
}

// The call order fixes the order of values in the cached record.
void transfer_monster_ego(RecordCodec& codec, MonsterEgo& ego) {
    codec.name(ego.name);
    codec.name(ego.e_name);
    codec.fields(ego.s_values);
}

} // namespace

void load_monster_ego_table() {
    load_info_table_from_text("re_info",
                              cached_rows(re_info, table_sizes.monster_egos, record_size, transfer_monster_ego),
                              parse_monster_ego_line);
}
