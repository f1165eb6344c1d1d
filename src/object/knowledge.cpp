/*
 * Keeps what the player knows on two levels: awareness and the tried mark belong to the kind and
 * are shared by all its objects through `k_info`, while identification belongs to the single
 * object. `is_object_known` joins the two.
 */
#include "object/knowledge.h"

#include <utility>

#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "save/play_record.h"

namespace {

bool is_discovery_worth_recording(const object_record& object) {
    // Kinds flagged `insta_art` are left out of the record even when their class would qualify.
    if (k_info[object.kind].gen_flags.has(GenerationFlag::insta_art)) return false;
    return is_between(object.tval, Tval::amulet, Tval::potion) || object.tval == Tval::food;
}

} // namespace

bool is_kind_aware(const object_record& object) {
    return k_info[object.kind].aware;
}

bool is_object_known(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    return object.ident.has(Ident::known) || (kind.aware && kind.easy_know);
}

void make_kind_aware(const object_record& object) {
    // Sets the flag and fetches its old value in one step, so that only the first discovery can be
    // recorded.
    const bool was_aware = std::exchange(k_info[object.kind].aware, true);
    if (was_aware || !record_ident || player_creature.is_dead || !is_discovery_worth_recording(object)) return;
    record_play_event(PlayEvent::identified, 0, short_object_name(object));
}

void mark_kind_tried(const object_record& object) {
    k_info[object.kind].tried = true;
}

void mark_identified(object_record& object) {
    object.feeling = Feeling::none;
    object.ident.clear(Ident::sensed | Ident::empty);
    object.ident.set(Ident::known);
}

bool kind_has_easy_knowledge(int kind) {
    // The range tests here depend on the order of the `Tval` values.
    const Tval tval = k_info[kind].tval;
    return is_between(tval, Tval::bone, Tval::spike) || is_book_tval(tval) ||
           is_one_of(tval, Tval::rod, Tval::scroll, Tval::potion, Tval::flask, Tval::food);
}
