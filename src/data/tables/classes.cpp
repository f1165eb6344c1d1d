// The two tables with a record for each class: proficiencies and magic.

#include <algorithm>

#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "model/character_class.h"
#include "model/class_magic.h"
#include "model/class_skills.h"

namespace {

constexpr int skill_record_size = 1320;
constexpr int magic_record_size = 1304;
// The values behind steps 0 to 4 of "W:" lines. "S:" lines give plain values instead, up to the
// last entry.
constexpr std::array<std::int16_t, 5> proficiency_steps = {0, 4000, 6000, 7000, 8000};

// Only the leading number of the line is used, and the class numbers must go up from record to
// record.
void start_class(TableBuild& build, std::string_view text) {
    build.start_record(Scanner(text).number(), RecordOrder::increasing);
}

void parse_weapon_limits(ClassSkills& skills, std::string_view text) {
    const auto [group, subtype, start, max] = scan_numbers(text, ":::");
    // The group is checked before it is used to ask for the size of its row. With indexes in
    // range, "2:5:1:4" sets start 4000 and max 8000 for subtype 5 of group 2.
    checked_index(group, skills.weapon_start.size());
    checked_index(subtype, skills.weapon_start[group].size());
    skills.weapon_start[group][subtype] = proficiency_steps[checked_index(start, proficiency_steps.size())];
    skills.weapon_max[group][subtype] = proficiency_steps[checked_index(max, proficiency_steps.size())];
}

void parse_skill_limits(ClassSkills& skills, std::string_view text) {
    const auto [skill, start, max] = scan_numbers(text, "::");
    checked_index(skill, skills.skill_start.size());
    // Testing the smaller value against 0 and the larger against the last step covers both
    // numbers: 0 and 8000 pass, 8001 does not.
    require(std::min(start, max) >= 0 && std::max(start, max) <= proficiency_steps.back(), ParseError::out_of_range);
    skills.skill_start[skill] = start;
    skills.skill_max[skill] = max;
}

void parse_skill_line(TableBuild& build, EditLine line) {
    // An "N" line has to be handled before current() is asked for, because it is what starts the
    // record that the other lines fill.
    if (line.letter == 'N') return start_class(build, line.text);
    ClassSkills& skills = build.current(s_info);
    switch (line.letter) {
    case 'W': parse_weapon_limits(skills, line.text); break;
    case 'S': parse_skill_limits(skills, line.text); break;
    default: throw ParseError::unknown_directive;
    }
}

/// Where the next "T:" line goes.
struct SpellCursor {
    int realm = 0;
    // Goes up by one with each "T:" line; parse_realm leaves it out of the new cursor, which
    // starts it at 0 again.
    int spell = 0;
    bool realm_has_spells = false;
};

/// The next field, which must end with a colon.
std::string_view take_word(Scanner& scanner) {
    // Tested beforehand because take_until also accepts a text without a colon and gives all of
    // it.
    require(scanner.rest().find(':') != std::string_view::npos);
    return scanner.take_until(':');
}

Tval book_kind_of(std::string_view word) {
    constexpr std::pair<std::string_view, Tval> books[] = {{"SORCERY", Tval::sorcery_book},
                                                           {"LIFE", Tval::life_book},
                                                           {"MUSIC", Tval::music_book},
                                                           {"HISSATSU", Tval::hissatsu_book},
                                                           {"NONE", Tval::none}};
    for (const auto& [keyword, tval] : books) {
        if (keyword == word) return tval;
    }
    throw ParseError::unknown_flag;
}

// Reads the book word, the stat word, the flags in hexadecimal and three decimal numbers. Flags
// written "10" mean 16. number() stops in front of the next colon, so that colon is stepped over
// separately.
void parse_casting_style(ClassMagic& magic, std::string_view text) {
    Scanner scanner(text);
    magic.book_kind = book_kind_of(take_word(scanner));
    const std::optional<int> stat = find_keyword(stat_keywords, take_word(scanner));
    require(stat.has_value(), ParseError::unknown_flag);
    magic.spell_stat = static_cast<Stat>(*stat);
    magic.spell_flags = Flags<MagicFlag>::from_word(scanner.number(Scanner::hexadecimal));
    scanner.expect(":");
    std::tie(magic.extra_value, magic.first_spell_level, magic.spell_weight_limit) = scan_numbers(scanner.rest(), "::");
}

SpellCursor parse_realm(std::string_view text) {
    const auto [realm, has_spells] = scan_numbers(text, ":");
    return {.realm = checked_index(realm, magic_realm_count), .realm_has_spells = has_spells != 0};
}

void parse_spell(ClassMagic& magic, SpellCursor& cursor, std::string_view text) {
    require(cursor.realm_has_spells);
    // The place of a line among the "T:" lines of its realm is the spell number: the third line
    // fills entry 2. One line more than spells_per_realm fails the index check.
    spell_row& spell = magic.spells[cursor.realm][checked_index(cursor.spell++, spells_per_realm)];
    std::tie(spell.level, spell.mana, spell.fail, spell.exp) = scan_numbers(text, ":::");
}

void parse_magic_line(TableBuild& build, SpellCursor& cursor, EditLine line) {
    // A new class leaves the cursor as it is, so each class needs an "R:" line ahead of its "T:"
    // lines.
    if (line.letter == 'N') return start_class(build, line.text);
    ClassMagic& magic = build.current(m_info);
    switch (line.letter) {
    case 'I': parse_casting_style(magic, line.text); break;
    case 'R': cursor = parse_realm(line.text); break;
    case 'T': parse_spell(magic, cursor, line.text); break;
    default: throw ParseError::unknown_directive;
    }
}

void transfer_skills(RecordCodec& codec, ClassSkills& skills) {
    codec.fields(skills.weapon_start, skills.weapon_max, skills.skill_start, skills.skill_max);
}

// The order of these calls is the order of the values in a cached record. Both enums pass as
// 32-bit numbers, and the stat is checked because such a number can lie beyond the last stat.
void transfer_magic(RecordCodec& codec, ClassMagic& magic) {
    codec.widened<std::int32_t>(magic.book_kind);
    codec.fields(magic.spell_flags);
    codec.widened<std::int32_t>(magic.spell_stat);
    codec.check(index_of(magic.spell_stat) < stat_count);
    codec.fields(magic.extra_value, magic.first_spell_level, magic.spell_weight_limit, magic.spells);
}

} // namespace

void load_class_skill_table() {
    load_info_table_from_text("s_info", cached_rows(s_info, class_count, skill_record_size, transfer_skills),
                              parse_skill_line);
}

void load_class_magic_table() {
    // Lives outside the lambda because it has to last from an "R:" line to the "T:" lines after
    // it.
    SpellCursor cursor;
    load_info_table_from_text("m_info", cached_rows(m_info, class_count, magic_record_size, transfer_magic),
                              [&](TableBuild& build, EditLine line) { parse_magic_line(build, cursor, line); });
}
