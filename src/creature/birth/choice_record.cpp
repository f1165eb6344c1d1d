/*
 * Puts a character's birth choices into words, for two readers. One path adds a separator to the
 * message log and then one short line per choice to the play record. The other writes the longer
 * descriptions of the same choices to a file, as headed sections of limited length. Both only read
 * the creature, so its choices must be settled before either is called.
 */
#include "creature/birth/choice_record.h"

#include "core/file.h"
#include "core/message_log.h"
#include "core/text.h"
#include "creature/birth/birth.h"
#include "creature/personality_table.h"
#include "creature/titles.h"
#include "data/realm_names.h"
#include "model/race_info.h"
#include "save/play_record.h"

namespace {

/// The texts carry their own margin, the width of a line's stamp, so they are written without one.
template <typename... Arguments>
void note_choice(std::string_view format, const Arguments&... arguments) {
    constexpr int unstamped = 1;
    record_play_event(PlayEvent::free_text, unstamped, format_text(format, arguments...));
}

// Wraps the text with a limit of 78 and drops what exceeds `max_lines`: with a limit of 6, a text
// of 9 lines loses its last three. The blank line before the heading keeps sections apart.
void write_section(File& file, std::string_view heading, std::string_view text, std::size_t max_lines) {
    auto lines = split_text_into_lines(78, text);
    if (lines.size() > max_lines) lines.resize(max_lines);

    file.write_line();
    file.write_line(heading);
    for (const std::string& line : lines) file.write_line(line);
}

} // namespace

void record_birth_choices(const creature_record& creature) {
    // The blank lines differ in length, or the log would fold them into one.
    for (const char* line : {" ", "  ", "====================", " ", "  "}) add_to_message_log(line);

    record_play_event(PlayEvent::free_text, 0, "-------- ユニーク作成 --------");
    record_play_event(PlayEvent::new_day);
    note_choice("                            性別に%sを選択した。", sex_name(creature.sex));
    // The mixed wording needs two real races. If the race is pure, or the second one is not real,
    // the first is named alone.
    if (creature.is_pure_race() || !is_real(creature.race2)) {
        note_choice("                            種族に%sを選択した。", race_name(creature.race1));
    } else {
        note_choice("                            種族に%sと%sの混血を選択した。", race_name(creature.race1),
                    race_name(creature.race2));
    }
    note_choice("                            職業に%sを選択した。", class_name(creature.class_index));
    // The second realm is mentioned only along with a first. Without one, the second %s is filled
    // with an empty text.
    if (creature.first_realm != Realm::none) {
        const bool has_second = creature.second_realm != Realm::none;
        note_choice("                            魔法の領域に%s%sを選択した。", realm_name(creature.first_realm),
                    has_second ? format_text("と%s", realm_name(creature.second_realm)) : "");
    }
    note_choice("                            性格に%sを選択した。", personality_name(creature.personality));
}

void write_birth_choices(File& file, const creature_record& creature) {
    // A character of two races is described by each of them.
    const Race second = creature.is_pure_race() ? Race::none : creature.race2;
    // For a pure race the second entry is `Race::none`, which the test below skips, so the same
    // race is not described twice.
    for (const Race which : {creature.race1, second}) {
        if (!is_real(which)) continue;
        const RaceInfo& race = race_info[which];
        write_section(file, format_text("種族: %s", race.name), race.text, 10);
    }
    // The value is used directly as a table index, so one that is not real must not get that far.
    if (is_real(creature.class_index)) {
        const ClassInfo& info = class_table[creature.class_index];
        write_section(file, format_text("職業: %s", info.name), info.text, 10);
    }
    if (is_real(creature.personality)) {
        const PersonalityInfo& info = personality_table[creature.personality];
        write_section(file, format_text("性格: %s", info.name), info.text, 6);
    }
    // Each realm is tested by itself here, so a missing one leaves out just its own section.
    for (const Realm realm : {creature.first_realm, creature.second_realm}) {
        if (realm == Realm::none) continue;
        write_section(file, format_text("魔法: %s", realm_name(realm)), realm_description(realm), 6);
    }
}
