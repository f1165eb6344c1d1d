/*
 * Lets the player browse monster species picked by symbol, name or a control key, and reveal the
 * lore of one. The key becomes a Query, a heading with a predicate; the predicate filters the
 * species table into a sorted list, and LookupList walks that list until the player leaves.
 * Revealing lore stores the key and position in two shared variables, from which the next lookup
 * by the same key resumes. The result tells the caller whether any lore was given.
 */
#include "town/species_lookup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/partition_sort.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "game/command/symbol_query.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/recall.h"
#include "term/screen.h"

namespace {

/// The species that the player asks about, under a heading.
struct Query {
    std::string heading;
    std::function<bool(const Species&)> includes;
};

std::optional<Query> query_by_name() {
    const std::optional<std::string> answer = ask_for_text("名前(英語の場合小文字で可)", "", 70);
    if (!answer) return std::nullopt;
    // The search text is lowercased once and kept in the predicate. The e_name side is lowercased
    // as well, so case does not matter there, while the other name is compared as it is written.
    const auto matches = [part = lowercase_text_sjis(*answer)](const Species& species) {
        return contains_text(lowercase_text_sjis(species.e_name), part) || contains_text(species.name, part);
    };
    return Query{format_text("名前:%sにマッチ", *answer), matches};
}

Query query_by_symbol(int key) {
    // The printable test comes before the cast to char, so control codes never reach
    // symbol_explanation and get the "invalid" heading.
    const std::string_view text = is_printable(key) ? symbol_explanation(static_cast<char>(key)) : "";
    const std::string heading =
        text.empty() ? format_text("%c - %s", key, "無効な文字") : format_text("%c - %s.", key, text);
    return {heading, [key](const Species& species) { return species.symbol == key; }};
}

std::optional<Query> query_for_key(int key) {
    switch (key) {
    case control('A'): return Query{"全モンスターのリスト", [](const Species&) { return true; }};
    case control('U'): return Query{"ユニーク・モンスターのリスト", &Species::is_unique};
    case control('N'): return Query{"ユニーク外モンスターのリスト", std::not_fn(&Species::is_unique)};
    // In ASCII, Control-M is the carriage return, so it shares its code with the Return key.
    case control('M'): return query_by_name();
    default: return query_by_symbol(key);
    }
}

/// By level, then experience, then number.
std::vector<int> matching_species(const Query& query) {
    std::vector<int> found;
    for (int number = 1; number < species_info.count(); ++number) {
        const Species& species = species_info[number];
        // Entries with an empty name are gaps in the table and are left out.
        if (!species.name.empty() && query.includes(species)) found.push_back(number);
    }
    sort_with_hooks(found, [](int a, int b) { return species_list_compare_hook(SpeciesSortKey::level, a, b); });
    return found;
}

/// Walks the list from its last entry, or from where the last revealed lore was; true when a lore was revealed.
class LookupList {
public:
    // The list must not be empty, or the start would be -1. The count is taken from list_, since
    // the parameter has been moved from. With 10 entries and a last index of 4, the same key
    // starts at 4 and another key at 9. The range check matters because one key can give lists of
    // different lengths, as a name search does.
    LookupList(int key, std::vector<int> list) : key_(key), list_(std::move(list)) {
        const int count = std::ssize(list_);
        current_ = key == lookup_last_key && lookup_last_index >= 0 && lookup_last_index < count ? lookup_last_index
                                                                                                 : count - 1;
    }

    bool browse() {
        bool recall = false;
        while (true) {
            show_entry(recall);
            const int key = read_key();
            if (key == 'r') {
                recall = !recall;
                // Toggling shows the same entry again without taking a step.
                continue;
            }
            // '-' moves towards the end of the list and other keys towards its start. Escape
            // leaves before any step is taken, and once lore has been revealed the next key other
            // than 'r' also leaves.
            if (key == key::escape || !move(key == '-' ? 1 : -1) || revealed_) return revealed_;
        }
    }

private:
    /// The lore itself goes to the recall window; the main screen keeps the list.
    void show_entry(bool recall) {
        const int species = list_[current_];
        show_recall_header(species);
        term_add_string(Colour::white, " ['r'思い出, ' 'で続行, ESC]");
        if (recall) reveal(species);
    }

    void reveal(int species) {
        // The lore is learnt before the species is tracked and the pending updates run, so that
        // they work with the new knowledge.
        learn_species_lore_by_probe(species);
        track_species(species);
        process_all_pending(player_creature);
        lookup_last_key = key_;
        lookup_last_index = current_;
        revealed_ = true;
    }

    /// False when the step runs off either end of the list and the list does not wrap.
    bool move(int step) {
        const int count = std::ssize(list_);
        const int next = current_ + step;
        // Adding count keeps the remainder from going negative: in a list of 5, a step of -1 from
        // 0 gives 4. The wrapped index then differs from next, and the walk goes on only if
        // expand_list is set.
        current_ = (next + count) % count;
        return current_ == next || expand_list;
    }

    int key_;
    std::vector<int> list_;
    int current_ = 0;
    // Once true it stays true, even if the recall is switched off again.
    bool revealed_ = false;
};

} // namespace

bool building_species_lookup() {
    show_message();
    const SavedScreen saved;
    const std::optional<int> key = ask_for_key("モンスターの文字を入力して下さい(記号 or ^A全,^Uユ,^N非ユ,^M名前):");
    if (!key) return false;
    const std::optional<Query> query = query_for_key(*key);
    if (!query) return false;
    put_text_at_default(10, 16, query->heading);

    std::vector<int> list = matching_species(*query);
    // LookupList starts on an existing entry, so an empty result has to stop here.
    if (list.empty()) return false;
    return LookupList(*key, std::move(list)).browse();
}
