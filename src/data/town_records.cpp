/*
 * Carries out the building and quest lines of map files and sets up the arrays they fill. Each
 * line loses its two-character prefix in parse_unless_english, then goes to define_building or
 * define_quest, which find the record by number and choose a parser by the kind letter. The
 * parsers throw a ParseError on bad input, and catch_parse_error hands it back as the return
 * value. Quest lines also depend on map_file_mode, which decides how much of them is stored. The
 * arrays must have their sizes before lines are parsed.
 */
#include "data/town_records.h"

#include "data/fields.h"
#include "data/map_file.h"
#include "data/scanner.h"
#include "model/artifact.h"
#include "model/building.h"
#include "model/dungeon.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/table_sizes.h"
#include "model/town.h"

namespace {

using Fields = std::vector<std::string>;

constexpr int max_name_bytes = 59;
constexpr int max_owner_race_bytes = 61;
constexpr int max_action_name_bytes = 29;
constexpr int max_quest_text_bytes = 79;
constexpr std::size_t max_quest_text_lines = 10;
constexpr int max_quest_fields = 33;

// The minimum is checked here so that callers can index the first `needed` fields without a test
// of their own. Any field beyond that needs a size check, as the optional ones below have.
Fields split_at_least(std::string_view text, std::size_t needed, int limit) {
    Fields fields = split_fields(text, limit);
    require(fields.size() >= needed, ParseError::too_few_fields);
    return fields;
}

void parse_building_names(building_record& building, std::string_view text) {
    const Fields fields = split_at_least(text, 3, 3);
    building.name = cut_text(fields[0], max_name_bytes);
    building.owner_name = cut_text(fields[1], max_name_bytes);
    building.owner_race = cut_text(fields[2], max_owner_race_bytes);
}

/// "slot:name:member cost:other cost:letter:code:restriction", and perhaps a parameter.
void parse_building_action(building_record& building, std::string_view text) {
    const Fields fields = split_at_least(text, 7, 8);
    // The slot comes from the file and is the subscript of seven arrays, so it passes through
    // checked_index before the first write.
    const int slot = checked_index(leading_number(fields[0]), building_record::action_count);
    building.action_names[slot] = cut_text(fields[1], max_action_name_bytes);
    building.member_costs[slot] = leading_number(fields[2]);
    building.other_costs[slot] = leading_number(fields[3]);
    // The fields are std::string, so an empty one yields '\0' here and not a read past its end.
    building.action_letters[slot] = fields[4][0];
    building.action_codes[slot] = leading_number(fields[5]);
    building.action_restrictions[slot] = static_cast<Membership>(leading_number(fields[6]));
    // Without the eighth field the slot keeps the parameter it had, which is the default after
    // clear_building_records.
    if (fields.size() > 7) building.action_extras[slot] = leading_number(fields[7]);
}

void parse_member_realms(building_record& building, std::string_view text) {
    const Fields fields = split_at_least(text, magic_realm_count, magic_realm_count);
    // Realms count from 1 while fields count from 0: the first field goes to member_realms[1], and
    // element 0 is left alone.
    for (int realm = 1; realm <= magic_realm_count; ++realm) {
        building.member_realms[realm] = static_cast<Membership>(leading_number(fields[realm - 1]));
    }
}

/// "number:kind:fields"
void define_building(std::string_view text) {
    Scanner scanner(text);
    const int number = leading_number(scanner.take_until(':'));
    const std::string_view kind = scanner.take_until(':');
    // kind is a string_view, and reading kind[0] from an empty one would be undefined.
    require(!kind.empty());
    building_record& building = building_defs[checked_index(number, building_defs.size())];
    switch (kind[0]) {
    case 'N': parse_building_names(building, scanner.rest()); break;
    case 'A': parse_building_action(building, scanner.rest()); break;
    case 'C': fill_from_fields(building.member_classes, scanner.rest()); break;
    case 'R': fill_from_fields(building.member_races, scanner.rest()); break;
    case 'M': parse_member_realms(building, scanner.rest()); break;
    // Accepted and ignored, so that a line of this kind is not reported as unknown.
    case 'Z': break;
    default: throw ParseError::unknown_directive;
    }
}

/// "number:Q:type:total:killed:target:level:species:artifact:flags", and perhaps the dungeon.
void parse_quest_header(quest_record& quest, const Fields& fields) {
    require(fields.size() >= 10, ParseError::too_few_fields);
    const auto number = [&fields](int field) { return leading_number(fields[field]); };
    // Field numbers count from the start of the whole line: 0 is the quest number and 1 the kind
    // letter, so the header's own values begin at 2.
    quest.level = number(6);
    // Lists of quests want the level alone: the rest would undo the player's progress.
    if (!map_file_mode.has(MapFileMode::quest_data)) return;

    quest.type = static_cast<QuestType>(number(2));
    quest.monster_total = number(3);
    quest.killed = number(4);
    quest.kill_target = number(5);
    quest.species = checked_index(number(7), species_info.count());
    quest.artifact = checked_index(number(8), a_info.count());
    quest.flags = Flags<QuestFlag>::from_word(number(9));
    if (fields.size() > 10) quest.dungeon = checked_index(number(10), d_info.count());
    // Must follow the assignment of quest.artifact, which selects the entry to mark.
    a_info[quest.artifact].gen_flags.set(GenerationFlag::questitem);
}

void add_quest_text(std::string_view text) {
    // Once ten lines are held, further ones are dropped without an error.
    if (!map_file_mode.has(MapFileMode::quest_texts) || quest_text_lines.size() >= max_quest_text_lines) return;
    quest_text_lines.push_back(cut_text(text, max_quest_text_bytes));
}

/// "number:kind:fields"
void define_quest(std::string_view text) {
    const Fields fields = split_at_least(text, 3, max_quest_fields);
    // The quest number and the kind are checked before the mode is, so a malformed line is refused
    // even when nothing from it would be stored.
    quest_record& quest = quest_list[checked_index(leading_number(fields[0]), quest_list.count())];
    const char kind = fields[1][0];
    require(is_one_of(kind, 'Q', 'N', 'T'));
    if (!map_file_mode.has(MapFileMode::quest_texts | MapFileMode::quest_data)) return;
    switch (kind) {
    case 'Q': parse_quest_header(quest, fields); break;
    case 'N': quest.name = cut_text(fields[2], max_name_bytes); break;
    case 'T': add_quest_text(fields[2]); break;
    }
}

/// Lines whose text begins with '$' hold the English version, which is not used.
ParseError parse_unless_english(std::string_view line, void (*define)(std::string_view text)) {
    // The line must hold at least its two-character prefix, or substr throws. A text such as
    // "$12:N:Name" counts as success and changes nothing.
    const std::string_view text = line.substr(2);
    return text.starts_with('$') ? ParseError::none : catch_parse_error([=] { define(text); });
}

} // namespace

void alloc_town_array() {
    // The size comes from table_sizes, so that must be filled in beforehand.
    town_list.reset(table_sizes.towns);
}

void clear_building_records() {
    // Lines write only the slots and fields they name, so without this a building would keep
    // actions from an earlier map.
    building_defs.fill({});
}

void init_quest_array() {
    quest_list.reset(table_sizes.quests);
}

ParseError parse_building_line(std::string_view line) {
    return parse_unless_english(line, define_building);
}

ParseError parse_quest_line(std::string_view line) {
    return parse_unless_english(line, define_quest);
}
