/*
 * Lists the fixed artifacts that the player may know of. Every artifact that has been made is
 * marked first, then the marks are taken off those found unrecognised on the floor, in the
 * player's inventory or with monsters and uniques. What remains is sorted and shown as a report,
 * so an artifact missing from the list may still exist.
 */
#include <span>
#include <vector>

#include "core/file.h"
#include "core/file_viewer.h"
#include "core/partition_sort.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "monster/uniques.h"
#include "object/describe/describe_object.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "ui/knowledge/list_pages.h"

namespace {

/// A fixed artifact that the player holds or has seen lying about, but not recognised.
bool hides_its_artifact(const object_record& object) {
    if (!object.exists() || !object.is_fixed_artifact() || object.ident.has(Ident::known)) return false;
    const ObjectKind& kind = k_info[object.kind];
    // An object that is not identified still gives nothing away to hide if its kind is aware and
    // easy to know.
    return !(kind.aware && kind.easy_know);
}

void unmark_hidden(const object_record& object, std::vector<bool>& marked) {
    // The bound keeps an artifact number beyond the table from writing outside the marks.
    if (hides_its_artifact(object) && object.name1 < marked.size()) marked[object.name1] = false;
}

void unmark_hidden(std::span<const object_record> objects, std::vector<bool>& marked) {
    for (const object_record& object : objects) unmark_hidden(object, marked);
}

/// The artifacts that were made and are not lying unrecognised somewhere: on the floor, with the player, or with
/// a monster or a unique that still lives, whose outfit was made at the start of the game.
std::vector<int> known_artifacts() {
    std::vector<bool> marked(a_info.count(), false);
    // Number 0 is never marked, and the loop that builds the list skips it too.
    for (int number = 1; number < a_info.count(); ++number) {
        marked[number] = !a_info[number].name.empty() && a_info[number].made;
    }
    for (const object_record& object : object_list) {
        if (object.holder == 0) unmark_hidden(object, marked);
    }
    unmark_hidden(player_creature.inventory, marked);
    for (const creature_record& monster : living_monsters()) unmark_hidden(monster.inventory, marked);
    for (const creature_record& unique : unique_creature_records) {
        // The species number is checked before it is used as an index. Uniques whose `max_alive`
        // is 0 no longer hide what they carry.
        if (species_info.contains(unique.species) && species_info[unique.species].max_alive != 0) {
            unmark_hidden(unique.inventory, marked);
        }
    }
    std::vector<int> list;
    for (int number = 1; number < a_info.count(); ++number) {
        if (marked[number]) list.push_back(number);
    }
    return list;
}

std::string artifact_name(int number) {
    const Artifact& artifact = a_info[number];
    const int kind = lookup_object_kind(artifact.tval, artifact.sval);
    if (kind == 0) return "未知の伝説のアイテム";
    object_record object;
    init_object_from_kind(0, object, kind);
    // The name comes from describing a temporary object of the artifact's kind, so no real object
    // is needed or changed.
    object.name1 = static_cast<std::uint8_t>(number);
    object.ident |= Ident::store_display;
    return describe_object(object, ObjectDesc::name_only | ObjectDesc::no_count);
}

} // namespace

// Orders by `tval`, `sval`, level and then number. Equal numbers give true, so this means "may
// stand before" and is not the strict order that `std::sort` demands.
bool artifact_compare_hook(int a, int b) {
    const Artifact& first = a_info[a];
    const Artifact& second = a_info[b];
    if (first.tval != second.tval) return first.tval < second.tval;
    if (first.sval != second.sval) return first.sval < second.sval;
    if (first.level != second.level) return first.level < second.level;
    return a <= b;
}

void known_artifacts_page() {
    std::vector<int> list = known_artifacts();
    sort_with_hooks(list, artifact_compare_hook);
    show_report("既知の伝説のアイテム", [&list](File& file) {
        for (const int number : list) file.print("     %s\n", artifact_name(number));
    });
}
