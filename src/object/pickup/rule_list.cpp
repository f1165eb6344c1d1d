/*
 * Keeps the list of pickup rules: resets it, fills it from a rule file and finds the first rule
 * that fits an object. Order matters throughout, since the search stops at the first match and the
 * built-in rule stands at index 0 after a reset.
 */
#include "object/pickup/rule_list.h"

#include "core/directories.h"
#include "core/format.h"
#include "core/message.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "data/pref_file.h"

namespace {

/// Picks up what is inscribed "=g", and does not show it on the map.
constexpr std::string_view built_in_rule = "(:=g";

constexpr int longest_file_name = 80;

/// Where a rule file line ends: at white space other than a space, outside double-byte characters.
std::string_view cut_at_white_space(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += character_at(text, at).size()) {
        if (text[at] != ' ' && is_space(text[at])) return text.substr(0, at);
    }
    return text;
}

} // namespace

std::string character_rule_file_name() {
    return cut_text(format_text("%s-%s.prf", "picktype", player_base_name), longest_file_name);
}

void reset_pickup_rules() {
    pickup_rule_list.clear();
    pickup_rule_list.reserve(pickup_rule_list_step);
    // The result is used without a test, so the built-in text must remain one that the parser
    // accepts.
    append_pickup_rule(*parse_pickup_rule(built_in_rule, false));
}

// Growing the list moves the rules, so a pointer from find_matching_pickup_rule must not be kept
// across this call.
void append_pickup_rule(pickup_rule rule) {
    if (pickup_rule_list.size() == pickup_rule_list.capacity()) {
        pickup_rule_list.reserve(pickup_rule_list.size() + pickup_rule_list_step);
    }
    pickup_rule_list.push_back(std::move(rule));
}

void add_pickup_rule_line(std::string_view text) {
    std::optional<pickup_rule> rule = parse_pickup_rule(cut_at_white_space(text), false);
    if (!rule) return;
    // Sameness ignores action and inscription, so the earlier line wins: a second line for the
    // same objects with another action is dropped.
    for (const pickup_rule& held : pickup_rule_list)
        if (is_same_rule(held, *rule)) return;
    append_pickup_rule(std::move(*rule));
}

std::string existing_rule_file_name() {
    const std::string own = character_rule_file_name();
    return file_exists(build_confined_path(user_dir, own)) ? own : std::string(common_rule_file_name);
}

void load_pickup_rule_file(bool verbose) {
    reset_pickup_rules();
    std::string name = character_rule_file_name();
    PrefResult result = run_pickup_rule_pref_file(name);
    // Only a missing file leads to the common one; another failure is reported as it is. If both
    // are missing, just the built-in rule remains.
    if (result == PrefResult::missing) {
        name = common_rule_file_name;
        result = run_pickup_rule_pref_file(name);
    }
    if (!verbose) return;
    if (result == PrefResult::ok) {
        show_message_formatted("%sを読み込みました。", name);
    } else {
        show_message("自動拾い設定ファイルの読み込みに失敗しました。");
    }
}

int pickup_rule_index_for(const object_record& object, creature_record& creature) {
    if (object.tval == Tval::gold) return -1;
    // Shared by all the rules tried, so the object is described at most once in a search.
    PickupMatchName name(object, creature);
    for (std::size_t index = 0; index < pickup_rule_list.size(); ++index) {
        if (pickup_rule_matches_object(pickup_rule_list[index], object, creature, name)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

const pickup_rule* find_matching_pickup_rule(const object_record& object, creature_record& creature) {
    const int index = pickup_rule_index_for(object, creature);
    return index < 0 ? nullptr : &pickup_rule_list[index];
}
