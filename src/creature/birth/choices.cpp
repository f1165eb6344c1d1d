/*
 * Settles the choices that make up a creature's identity, and its starting place. Each choice is a
 * `Question`, which supplies the candidates, their labels and how the menu treats them. `Chooser`
 * takes a value straight from the species where it is fixed and otherwise passes the question to
 * `answer_to`, which shows a menu or draws at random. Candidate lists depend on fields settled
 * earlier, so the order of the questions matters. An empty answer means starting again and stops
 * the chain at once.
 */
#include "creature/birth/choices.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/paged_menu.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/attributes.h"
#include "creature/birth/birth.h"
#include "creature/birth/origins.h"
#include "creature/birth/screens.h"
#include "creature/personality_table.h"
#include "creature/titles.h"
#include "data/realm_names.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/species_id.h"
#include "term/screen.h"

namespace {

// The menu commands share one number range with the candidates. They are negative because
// candidates are table indices counted from 0.
constexpr int random_entry = -1;
constexpr int restart_entry = -2;
constexpr int quit_entry = -3;
constexpr std::size_t max_patron_candidates = 400;

using Candidates = std::vector<int>;
/// Nothing when the player wants to start again.
using Answer = std::optional<int>;

/// One open choice of a birth.
struct Question {
    const char* prompt;
    Candidates (*candidates)(const creature_record&);
    const char* (*label)(int value);
    // If null, the menu shows no text for the highlighted entry.
    void (*describe)(int value) = nullptr;
    // If null, no entry is marked in red.
    bool (*is_penalised)(const creature_record&, int value) = nullptr;
    // The answer when the candidate list is empty; no menu is shown then.
    int without_candidates = species_value_none;
    // Labels are cut to five cells less than this: 16 for the usual 21, and 71 for the patron
    // menu's 76.
    int menu_width = 21;
};

// Tests the numbers from 0 to `count` - 1 and returns the accepted ones in ascending order.
Candidates numbers_where(int count, auto accepts) {
    Candidates numbers;
    for (int number = 0; number < count; ++number) {
        if (accepts(number)) numbers.push_back(number);
    }
    return numbers;
}

bool is_playable_race(int race) {
    return race_info[race].is_playable();
}

Candidates first_races(const creature_record&) {
    return numbers_where(race_count, is_playable_race);
}

// Needs the first race to be settled. That race heads the list, and choosing it again makes the
// creature pure.
Candidates second_races(const creature_record& creature) {
    if (!is_real(creature.race1)) return {};
    Candidates races =
        numbers_where(race_count, [&](int race) { return races_can_mix(creature.race1, static_cast<Race>(race)); });
    races.insert(races.begin(), index_of(creature.race1));
    return races;
}

Candidates sexes(const creature_record&) {
    return {index_of(Sex::male), index_of(Sex::female), index_of(Sex::both), index_of(Sex::sexless)};
}

// Bit number `sex` of a race's mask says whether the sex is usual: a mask of 2 allows index 1 (2
// >> 1 & 1 = 1) but not index 0 (2 >> 0 & 1 = 0). One race that allows it is enough to avoid the
// penalty.
bool is_unusual_sex(const creature_record& creature, int sex) {
    const auto allows = [sex](Race race) { return is_real(race) && (race_info[race].sex_mask >> sex & 1) != 0; };
    return !allows(creature.race1) && !allows(creature.race2);
}

Candidates classes(const creature_record&) {
    return numbers_where(class_count, [](int which) { return class_table[which].selectable; });
}

Candidates members_of(const RealmSet& realms) {
    return numbers_where(realm_count, [&](int realm) { return realms.has(static_cast<Realm>(realm)); });
}

Candidates first_realms(const creature_record& creature) {
    return members_of(class_table[class_row(creature.class_index)].first_realms);
}

Candidates second_realms(const creature_record& creature) {
    Candidates realms = members_of(class_table[class_row(creature.class_index)].second_realms);
    // The same realm must not be chosen twice, so the first realm has to be settled before this
    // runs. If nothing else is left, the list is empty and the question is answered with
    // `Realm::none`.
    std::erase(realms, index_of(creature.first_realm));
    return realms;
}

/// Some pure races are bound to particular gods.
bool race_may_serve(const creature_record& creature, int god) {
    // The restrictions below hold for pure races only; a creature of mixed race may serve any god
    // on the list.
    if (!creature.is_pure_race()) return true;
    const Species& species = species_info[god];
    switch (creature.race1) {
    case Race::melnibone: return god == species_id::patron_of_race_7;
    case Race::amberite: return god == species_id::amber_patron;
    case Race::chaosian: return god == species_id::chaos_patron;
    case Race::istari:
        return is_one_of(species.race1, Race::maiar, Race::istari) ||
               is_one_of(species.race2, Race::maiar, Race::istari);
    default: return true;
    }
}

// A god is a unique species with a divine rank of at least 1 and a level of at least 5 that is
// also no lower than the average taken from the creature's races. The races must therefore be
// settled first.
Candidates patrons(const creature_record& creature) {
    const int rank = average_race_dr(creature);
    Candidates gods = numbers_where(species_info.count(), [&](int number) {
        const Species& species = species_info[number];
        return species.divine_rank >= 1 && species.is_unique() && species.level > 4 && species.level >= rank &&
               race_may_serve(creature, number);
    });
    // The list is in order of species number, so the cut drops the highest numbers: of 450 gods
    // the last 50 are neither offered nor drawn.
    if (gods.size() > max_patron_candidates) gods.resize(max_patron_candidates);
    return gods;
}

// Uses the same kind of bit mask as the races, but here a sex that does not fit removes the entry
// instead of colouring it. The sex has to be settled before.
Candidates personalities(const creature_record& creature) {
    return numbers_where(personality_count, [&](int personality) {
        return (personality_table[personality].sex_mask >> index_of(creature.sex) & 1) != 0;
    });
}

Candidates birth_places(const creature_record&) {
    return numbers_where(static_cast<int>(starting_places.size()),
                         [](int place) { return starting_places[place].offered_at_birth; });
}

const char* race_label(int race) {
    return race_info[race].name.c_str();
}

const char* realm_label(int realm) {
    return realm_name(static_cast<Realm>(realm));
}

constexpr Question choose_race = {"種族を選択して下さい:", first_races, race_label, describe_highlighted_race};
constexpr Question choose_second_race = {"第二種族を選択して下さい:", second_races, race_label,
                                         describe_highlighted_race};
constexpr Question choose_sex = {
    .prompt = "性別を選択して下さい(赤字の性別には種族ペナルティがかかります):",
    .candidates = sexes,
    .label = [](int sex) { return sex_name(static_cast<Sex>(sex)); },
    .is_penalised = is_unusual_sex,
};
constexpr Question choose_class = {
    .prompt = "職業を選択して下さい(緑字の職業には種族相性ボーナスがつきます):",
    .candidates = classes,
    .label = [](int which) { return class_table[which].name; },
    .describe = describe_highlighted_class,
};
// The questions for the first and the second realm differ only in their candidates. A class with
// no realm to offer gets `Realm::none` without a menu.
constexpr Question choose_realm(Candidates (*realms)(const creature_record&)) {
    return {
        .prompt = "領域を選択して下さい:",
        .candidates = realms,
        .label = realm_label,
        .describe = describe_highlighted_realm,
        .without_candidates = index_of(Realm::none),
    };
}
constexpr Question choose_patron = {
    .prompt = "主神を選択して下さい:",
    .candidates = patrons,
    .label = [](int god) { return species_info[god].name.c_str(); },
    .menu_width = 76,
};
constexpr Question choose_personality = {
    .prompt = "性格を選択して下さい:",
    .candidates = personalities,
    .label = [](int personality) { return personality_table[personality].name; },
    .describe = describe_highlighted_personality,
};
constexpr Question place_question = {
    .prompt = "開始地点を選択して下さい:",
    .candidates = birth_places,
    .label = [](int place) { return starting_places[place].name; },
    .describe = describe_highlighted_start_place,
};

// Lists the candidates in their given order, followed by the three commands, which are there
// whatever the question is.
std::vector<menu_choice> menu_entries(const Question& question, const Candidates& candidates,
                                      const creature_record& creature) {
    std::vector<menu_choice> entries;
    for (const int value : candidates) {
        menu_choice entry = {cut_text(question.label(value), question.menu_width - 5), value};
        if (question.is_penalised && question.is_penalised(creature, value)) {
            entry.colour = Colour::red;
            entry.selected_colour = Colour::light_red;
        }
        entries.push_back(std::move(entry));
    }
    entries.push_back({"ランダム", random_entry, '*'});
    entries.push_back({"最初に戻る", restart_entry, 'S'});
    entries.push_back({"終了する", quit_entry, 'Q'});
    return entries;
}

// Returns the chosen candidate's value or one of the negative command numbers, which `answer_to`
// sorts out.
int ask_in_menu(const Question& question, const Candidates& candidates, const creature_record& creature) {
    term_clear_all();
    put_text_at_default(0, 0, question.prompt);
    draw_birth_identity_lines(creature);

    const PagedMenuLayout layout = {.top_row = 5, .page_size = 18, .width = question.menu_width};
    // Runs for the highlighted entry. The old description is cleared even when a command is
    // highlighted, since commands have none of their own and the text of the last candidate would
    // stay on the screen.
    return run_paged_menu(menu_entries(question, candidates, creature), layout, [&](int value) {
        if (!question.describe) return;
        clear_birth_description();
        if (value >= 0) question.describe(value);
    });
}

Answer answer_to(const Question& question, const creature_record& creature, bool asking) {
    const Candidates candidates = question.candidates(creature);
    // Besides giving the default answer, this keeps `random_below` from being called with 0.
    if (candidates.empty()) return question.without_candidates;

    // Without a player the question is treated as if the random entry had been picked, so both
    // cases share the draw below. Such a call cannot yield an empty answer.
    const int value = asking ? ask_in_menu(question, candidates, creature) : random_entry;
    if (value == quit_entry) quit_without_save();
    if (value == restart_entry) return std::nullopt;
    return value == random_entry ? candidates[random_below(static_cast<int>(candidates.size()))] : value;
}

/// Fills the fields of one creature from its species' columns.
struct Chooser {
    creature_record& creature;
    bool asking;

    template <typename Value>
    bool settle(Value& field, Value column, const Question& question) const {
        // A column that the species fixes is taken as it is, without building a candidate list or
        // showing a menu.
        const Answer answer =
            is_chosen_at_birth(column) ? answer_to(question, creature, asking) : static_cast<int>(column);
        // When the player starts again the field is left untouched, and the false result ends the
        // chain of choices.
        if (answer) field = static_cast<Value>(*answer);
        return answer.has_value();
    }

    bool settle_races(const Species& species) const {
        if (!settle(creature.race1, species.race1, choose_race)) return false;

        // When nobody is asked, an open second race becomes the same as the first unless
        // `one_in(80)` comes up, so random creatures are seldom of mixed race. Handing `settle`
        // the first race as the column skips the question.
        const bool stays_pure = !asking && species.race2 == Race::variable && !one_in(80);
        if (!settle(creature.race2, stays_pure ? creature.race1 : species.race2, choose_second_race)) return false;

        // Keeps the lower-numbered race first, so that a pair is stored the same way whichever was
        // chosen first: 5 and 3 become 3 and 5. This has to wait until both are settled, as the
        // second list is built from the first choice.
        if (creature.race2 < creature.race1) std::swap(creature.race1, creature.race2);
        return true;
    }
};

} // namespace

// The order of this chain is a rule: the second race and the patron look at the first race, the
// realms at the class, the second realm at the first, and the personality at the sex.
// `creature.species` must be set beforehand, as the columns come from there. Since && stops at the
// first false, no further menu appears once the player asks to start again.
bool choose_identity(creature_record& creature, bool asking) {
    const Species& species = species_info[creature.species];
    const Chooser chooser = {creature, asking};
    return chooser.settle_races(species) &&
           chooser.settle(creature.sex, species.sex == Sex::none ? Sex::sexless : species.sex, choose_sex) &&
           chooser.settle(creature.class_index, species.class_idx, choose_class) &&
           chooser.settle(creature.first_realm, species.realm1, choose_realm(first_realms)) &&
           chooser.settle(creature.second_realm, species.realm2, choose_realm(second_realms)) &&
           chooser.settle(creature.patron, species.patron, choose_patron) &&
           chooser.settle(creature.personality, species.personality, choose_personality);
}

bool choose_starting_place(creature_record& creature, bool asking) {
    // No species column fixes the place, so the question is put directly and not through
    // `Chooser`. The answer is an index into `starting_places`, and only its square is kept in the
    // creature.
    const Answer place = answer_to(place_question, creature, asking);
    if (!place) return false;
    creature.start_wilderness_x = starting_places[*place].square.x;
    creature.start_wilderness_y = starting_places[*place].square.y;
    return true;
}
