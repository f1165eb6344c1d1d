/*
 * Decides whether two objects may share a stack, and moves items and charges between stacks. The
 * tests go from kind to class, then flags and curses, then inscriptions and discounts; the answer
 * is the stack's limit, or 0. Wands and rods keep the charges of the whole stack in one `pval`, so
 * each merge or split must hand over a proportional share. Those shares are worked out from the
 * count before it changes, which is why the order of steps matters throughout.
 */
#include "object/stacking.h"

#include <algorithm>
#include <limits>

#include "model/object_kind.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/knowledge.h"

namespace {

/// The `pval` of a stack of wands or rods is the sum over its items.
bool pools_charges(const object_record& object) {
    return is_one_of(object.tval, Tval::wand, Tval::rod);
}

/// The part of a stack's pooled `total` that belongs to `amount` of its items.
int share_of(int total, int amount, const object_record& stack) {
    // Multiplied before dividing, and rounded down: 2 of 3 wands with 7 charges take 2 * 7 / 3 =
    // 4, and 3 stay with the last. Taking all the items gives exactly `total`.
    return stack.number == 0 ? 0 : amount * total / stack.number;
}

bool are_charges_known(const object_record& device) {
    return device.ident.has(Ident::empty) || is_object_known(device);
}

// Compares what makes single pieces differ. Artifacts, and objects with `xtra1` or a running
// `timeout`, never match, not even with an identical one.
bool have_same_make(const object_record& a, const object_record& b) {
    if (has_artifact_name(a) || has_artifact_name(b)) return false;
    if (a.xtra1 != 0 || b.xtra1 != 0 || a.timeout != 0 || b.timeout != 0) return false;
    return is_object_known(a) == is_object_known(b) && a.feeling == b.feeling && a.tohit == b.tohit &&
           a.todam == b.todam && a.toac == b.toac && a.pval == b.pval && a.name2 == b.name2 && a.xtra3 == b.xtra3 &&
           a.xtra4 == b.xtra4 && a.ac == b.ac && a.dd == b.dd && a.ds == b.ds;
}

/// For two objects of one kind.
bool class_allows_stacking(const object_record& a, const object_record& b) {
    const bool both_known = is_object_known(a) && is_object_known(b);
    // Two unidentified piles of ammunition may stack, as `have_same_make` only wants both known or
    // both unknown. Armour, weapons and jewellery must both be known.
    if (is_ammo_tval(a.tval)) return have_same_make(a, b);
    if (is_armour_tval(a.tval)) {
        return a.size == b.size && a.size_extra == b.size_extra && both_known && have_same_make(a, b);
    }
    if (is_weapon_tval(a.tval) || is_one_of(a.tval, Tval::whistle, Tval::light, Tval::amulet, Tval::ring)) {
        return both_known && have_same_make(a, b);
    }

    switch (a.tval) {
    case Tval::chest:
    case Tval::capture_ball:
    case Tval::card:
    case Tval::wheel: return false;
    case Tval::statue: return a.sval == sval::statue::photograph && a.pval == b.pval;
    case Tval::figurine:
    case Tval::corpse: return a.pval == b.pval;
    // The charges of staffs are not pooled, so they have to be equal. Wands below may differ,
    // because merging adds their charges together.
    case Tval::staff: return are_charges_known(a) && are_charges_known(b) && a.pval == b.pval;
    case Tval::wand: return are_charges_known(a) && are_charges_known(b);
    case Tval::rod:
    case Tval::scroll:
    case Tval::potion:
    case Tval::food: return true;
    default: return both_known;
    }
}

bool notes_allow_stacking(const object_record& a, const object_record& b) {
    const bool one_is_bare = a.inscription == 0 || b.inscription == 0;
    // Two different inscriptions always keep objects apart. If just one object is inscribed, the
    // option decides.
    if (a.inscription != b.inscription && !(one_is_bare && stack_force_notes)) return false;
    return a.discount == b.discount || stack_force_costs;
}

void merge_knowledge(object_record& from, object_record& into) {
    if (is_object_known(from)) mark_identified(into);
    // The store mark survives only when both objects carry it; otherwise it is cleared from both.
    if (from.ident.has(Ident::store_display) != into.ident.has(Ident::store_display)) {
        from.ident.clear(Ident::store_display);
        into.ident.clear(Ident::store_display);
    }
    into.ident |= from.ident & Ident::fully_known;

    // An inscription or feeling in `from` replaces that of `into`, but an empty one does not wipe
    // it.
    if (from.inscription != 0) into.inscription = from.inscription;
    if (from.feeling != Feeling::none) into.feeling = from.feeling;
    into.discount = std::max(into.discount, from.discount);
}

} // namespace

int stack_limit(const object_record& object) {
    if (object.tval != Tval::rod) return max_stack_size;
    // At least 1, so that a kind without a charging time does not divide by zero. If `pval` held
    // at most 32767, rods charging for 1000 would stop at 32, or at the general limit if that is
    // lower.
    const int charging_time = std::max<int>(k_info[object.kind].pval, 1);
    return std::min(max_stack_size, std::numeric_limits<decltype(object.pval)>::max() / charging_time);
}

int objects_can_stack(const object_record& a, const object_record& b) {
    // The kinds are compared first because the class test looks only at the type of `a`.
    if (!a.exists() || a.kind != b.kind || !class_allows_stacking(a, b)) return 0;
    if (a.extra_flags != b.extra_flags || a.cursed != b.cursed || a.is_broken() != b.is_broken()) return 0;
    return notes_allow_stacking(a, b) ? stack_limit(a) : 0;
}

bool objects_merge_fully(const object_record& a, const object_record& b) {
    const int limit = objects_can_stack(a, b);
    // The limit is tested by itself, since two empty counts would otherwise pass as fitting into
    // 0.
    return limit != 0 && a.number + b.number <= limit;
}

void merge_objects(object_record& from, object_record& into) {
    // With a limit of 40, a stack of 30 takes 10 from a stack of 20. A stack already over its
    // limit takes none, though the knowledge is still merged.
    const int moved = std::clamp<int>(stack_limit(into) - into.number, 0, from.number);
    into.number += moved;
    merge_knowledge(from, into);

    if (pools_charges(into)) into.pval += share_of(from.pval, moved, from);
    if (into.tval == Tval::rod) into.timeout += share_of(from.timeout, moved, from);
}

void transfer_to_stack(object_record& from, object_record& into) {
    // The copy lets the amounts moved be read off as differences. For objects that do not pool
    // charges the `pval` of `into` is unchanged, so `from` keeps its own.
    const object_record before = into;
    merge_objects(from, into);
    from.number -= into.number - before.number;
    from.pval -= into.pval - before.pval;
    from.timeout -= into.timeout - before.timeout;
}

void split_device_charges(object_record& source, object_record& part, int amount) {
    if (!pools_charges(source)) return;

    // When the whole stack goes, `source` keeps its figures; only a stack that lives on has to
    // give up what `part` receives.
    const bool some_stay = amount < source.number;
    part.pval = share_of(source.pval, amount, source);
    if (some_stay) source.pval -= part.pval;

    if (source.tval != Tval::rod || source.timeout == 0) return;
    // The part takes as much of the remaining recharge as its own `pval` allows. Splitting 2 from
    // 3 rods with `pval` 30 and `timeout` 25 gives the part 20 and 20, and leaves 10 and 5.
    part.timeout = std::min<int>(source.timeout, part.pval);
    if (some_stay) source.timeout -= part.timeout;
}

object_record split_off_items(object_record& source, int amount) {
    object_record part = source.with_number(amount);
    split_device_charges(source, part, amount);
    return part;
}

void reduce_device_charges(int amount, object_record& object) {
    // Nothing is taken when all the items go, as no remaining item needs a corrected sum.
    if (pools_charges(object) && amount < object.number) object.pval -= share_of(object.pval, amount, object);
}
