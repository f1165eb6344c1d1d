/*
 * Draws what the birth menus share: the identity lines at the top, the description panel on the
 * right, and the handling of common keys. Each describe function looks up one table entry by the
 * menu value and passes its parts to small drawing helpers that work at fixed rows and columns.
 * The describe functions do not erase the panel themselves, so clear_birth_description has to run
 * between two entries or remains of a longer text stay visible. The values are used as table
 * indices without a range check.
 */
#include "creature/birth/screens.h"

#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/attributes.h"
#include "creature/birth/birth.h"
#include "creature/birth/origins.h"
#include "creature/personality_table.h"
#include "creature/titles.h"
#include "model/race_info.h"
#include "ui/option_menus.h"

namespace {

// The panel spans columns 24 to 79 and rows 5 to 26. Name, modifier header, modifiers and the
// race's standing take rows 5 to 8, which is why text below them starts at row 9.
constexpr int description_column = 24;
constexpr int description_width = 56;
constexpr int first_description_row = 5;
constexpr int last_description_row = 26;
constexpr int modifier_header_row = 6;
constexpr int modifier_row = 7;
constexpr int text_row_below_modifiers = 9;

// Each stat label takes four columns plus padding, giving the step of eight columns that the
// modifier lines follow.
constexpr std::string_view modifier_header = "腕力    知能    賢さ    器用    耐久    魅力     経験   ";

void draw_identity_line(int row, std::string_view label, std::string_view text) {
    // With no text the label is left out as well, so a choice not yet made shows no empty field.
    if (text.empty()) return;
    put_text_at_default(1, row, label);
    put_text_at(9, row, Colour::light_blue, text);
}

void draw_description(int row, std::string_view text) {
    for (const std::string& line : split_text_into_lines(description_width, text)) {
        // Lines past the bottom row are dropped. This keeps the text inside the area that
        // clear_birth_description erases.
        if (row > last_description_row) return;
        put_text_at_default(description_column, row++, line);
    }
}

void draw_name(std::string_view name) {
    put_text_at(description_column, first_description_row, Colour::light_blue, name);
}

void draw_modifiers(std::string_view line) {
    put_text_at_default(description_column, modifier_header_row, modifier_header);
    put_text_at(description_column, modifier_row, Colour::light_blue, line);
}

void describe_with_modifiers(std::string_view name, const StatValues& stats, int exp_factor, std::string_view text) {
    draw_name(name);
    // The header's stat order must match the indices 0 to 5 used here.
    draw_modifiers(format_text("%+2d      %+2d      %+2d      %+2d       %+2d      %+2d     %+4d%% ", stats[0],
                               stats[1], stats[2], stats[3], stats[4], stats[5], exp_factor));
    draw_description(text_row_below_modifiers, text);
}

/// Each modifier as it is at level 1, and as it becomes at the race's base level.
void draw_race_modifiers(const RaceInfo& race) {
    const StatValues& grown = race.pure_stats;
    StatValues young = grown;
    // The table holds the grown values, so the young ones are found by taking off the penalty for
    // the levels still missing below the base level.
    for (const Stat stat : all_stats) young[stat] -= stat_penalty_steps(stat, race.base_level - 1);

    // A pair is three columns, the arrow, three columns and a space, eight in all. The experience
    // value is shown relative to 100, so 150 appears as +50%.
    draw_modifiers(format_text("%+3d>%+3d %+3d>%+3d %+3d>%+3d %+3d>%+3d %+3d>%+3d %+3d>%+3d  %+4d%% ", young[0],
                               grown[0], young[1], grown[1], young[2], grown[2], young[3], grown[3], young[4], grown[4],
                               young[5], grown[5], race.pure_exp - 100));
    for (int stat = 0; stat < stat_count; ++stat) {
        // Draws the arrows again in a brighter colour, exactly over those in the line: each sits
        // three columns into its field of eight.
        put_text_at(description_column + 8 * stat + 3, modifier_row, Colour::light_white, ">");
    }
}

void draw_race_standing(const RaceInfo& race) {
    constexpr int row = modifier_row + 1;
    const int rank = race.base_divine_rank;
    put_text_at_default(description_column, row, "基礎レベル:   基礎神格:");
    // The offsets 11 and 23 are the display widths up to the end of each label, where a Japanese
    // character takes two columns. A change to the label text must move them too.
    put_text_at(description_column + 11, row, Colour::light_blue, format_text("%2d", race.base_level));
    put_text_at(description_column + 23, row, Colour::light_blue, rank < 0 ? "--" : format_text("%2d", rank));
}

} // namespace

void draw_birth_identity_lines(const creature_record& creature) {
    draw_identity_line(1, "種族  :", compose_race_form_title(creature));
    // Guards against a class that is not yet chosen, for which no title should be composed.
    if (is_real(creature.class_index)) draw_identity_line(2, "職業  :", compose_realm_title(creature));
    draw_identity_line(3, "主神  :", patron_name(creature));
}

void show_birth_help(std::string_view entry) {
    // The named local keeps the saved screen alive until the viewer has returned.
    const SavedScreen screen;
    show_text_file(true, entry);
}

void show_birth_options() {
    const SavedScreen screen;
    option_page_menu(OptionPage::birth, "初期オプション((*)はスコアに影響)");
}

void handle_common_birth_key(int code) {
    switch (code) {
    case '=': return show_birth_options();
    case '?': return show_birth_help("jbirth.txt#AutoRoller");
    case 'Q': quit_without_save();
    default: beep_and_discard_keys();
    }
}

void clear_birth_description() {
    // Erasing starts at the panel's left column, so the menu beside it stays on the screen.
    for (int row = first_description_row; row <= last_description_row; ++row) erase_row(row, description_column);
}

void describe_highlighted_race(int race) {
    const RaceInfo& info = race_info[race];
    draw_name(info.name);
    // The suffix is placed by the display width of the name, not by its byte count, which would
    // leave a gap after Japanese text.
    put_text_at_default(description_column + text_width(info.name), first_description_row, "の主種族修正");
    draw_race_modifiers(info);
    draw_race_standing(info);
    draw_description(text_row_below_modifiers, info.text);
}

void describe_highlighted_class(int which) {
    const ClassInfo& info = class_table[which];
    describe_with_modifiers(info.name, info.stats, info.exp_factor, info.text);
}

void describe_highlighted_personality(int personality) {
    const PersonalityInfo& info = personality_table[personality];
    // Personalities carry no experience factor here, so the last column reads +0%.
    describe_with_modifiers(info.name, info.stats, 0, info.text);
}

void describe_highlighted_realm(int realm) {
    // Realms and towns have neither a name line nor modifiers, so their text begins on the panel's
    // first row.
    draw_description(first_description_row, realm_description(static_cast<Realm>(realm)));
}

void describe_highlighted_start_place(int place) {
    draw_description(first_description_row, starting_places[place].text);
}
