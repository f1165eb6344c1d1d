/*
 * Decides whether one item goes before another in the pack; sort_forward asks this of the entries
 * from the front and stops at the first yes. The tests run from the player's realm books through
 * type, knowledge, subtype and rank to known value, and the first difference settles it. A full
 * tie gives false, so equal items keep their order.
 */
#include <utility>

#include "model/creature.h"
#include "object/books.h"
#include "object/depicted_species.h"
#include "object/knowledge.h"
#include "object/pack.h"
#include "object/value.h"

// In each of these ranks the lower goes first.
namespace {

int realm_rank(const object_record& object) {
    if (object.tval == book_tval(player_creature.first_realm)) return 0;
    return object.tval == book_tval(player_creature.second_realm) ? 1 : 2;
}

int name_rank(const object_record& object) {
    if (object.is_fixed_artifact()) return 3;
    if (object.is_random_artifact()) return 2;
    return object.is_ego() ? 1 : 0;
}

std::pair<int, int> rank_within_kind(const object_record& object) {
    if (is_species_tval(object.tval)) return {depicted_species(object).level, object.pval};
    // Ammunition of (+3,+4) ranks 7 and goes before (+5,+5), which ranks 10.
    if (is_ammo_tval(object.tval)) return {object.tohit + object.todam, 0};
    return {object.tval == Tval::rod ? object.pval : 0, 0};
}

} // namespace

bool pack_order_before(const object_record& entry, const object_record& object, int value) {
    if (!entry.exists()) return true;
    if (realm_rank(object) != realm_rank(entry)) return realm_rank(object) < realm_rank(entry);
    if (object.tval != entry.tval) return object.tval > entry.tval;

    // What the player does not know must not show in the order.
    if (!is_kind_aware(object)) return false;
    // An item of an aware kind goes before one of an unaware kind; two unaware ones were already
    // settled as a tie above.
    if (!is_kind_aware(entry)) return true;
    if (object.sval != entry.sval) return object.sval < entry.sval;
    if (!is_object_known(object)) return false;
    if (!is_object_known(entry)) return true;

    if (name_rank(object) != name_rank(entry)) return name_rank(object) < name_rank(entry);
    if (rank_within_kind(object) != rank_within_kind(entry)) return rank_within_kind(object) < rank_within_kind(entry);
    return value > object_known_value(entry);
}
