// The common pickup rule file, loaded as the game loads it for a character without one of its own, and then
// tried on one object of every kind that the game makes. Every rule that it holds is written back as the editor and
// the destroy command write rules, and must read back as itself.

#include <vector>

#include "core/directories.h"
#include "core/path.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/creature.h"
#include "model/object.h"
#include "model/object_kind.h"
#include "model/table_sizes.h"
#include "object/make/make_object.h"
#include "object/pickup/pickup_rule.h"
#include "object/pickup/rule_list.h"
#include "support/quick_game.h"

namespace {

/// The longest text that a rule is written as; a longer one is cut and cannot read back whole.
constexpr std::size_t longest_rule_text = 1023;

void check_written_back(const pickup_rule& rule) {
    const std::string text = pickup_rule_to_text(rule);
    if (text.size() >= longest_rule_text) return;
    const std::optional<pickup_rule> again = parse_pickup_rule(text, false);
    if (!again) fuzz_fault("a rule is written back as no rule: " + text);
    const bool same = again->name == rule.name && again->keywords == rule.keywords && again->action == rule.action &&
                      again->dice == rule.dice && again->bonus == rule.bonus && again->inscription == rule.inscription;
    if (!same) fuzz_fault("a rule is written back as another: " + text);
}

/// One object of each kind that the game can make, made once: an unused row of the table makes no object in play.
std::vector<object_record> objects_of_every_kind;

void make_objects_of_every_kind() {
    for (int kind = 1; kind < table_sizes.kinds; ++kind) {
        if (!k_info[kind].name.empty()) objects_of_every_kind.push_back(make_plain_object(kind));
    }
}

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    seed_random(1);
                                    begin_quick_game();
                                    delete_file_by_name(build_file_path(user_dir, character_rule_file_name()));
                                    make_objects_of_every_kind();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(build_file_path(user_dir, common_rule_file_name), bytes);
                                    load_pickup_rule_file(true);
                                    for (const pickup_rule& rule : pickup_rule_list) check_written_back(rule);
                                    for (const object_record& object : objects_of_every_kind) {
                                        find_matching_pickup_rule(object, player_creature);
                                    }
                                }});
}
