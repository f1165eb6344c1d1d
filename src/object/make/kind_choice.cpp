/*
 * Draws a random object kind for a depth and looks kinds up by class and subtype. Each allocation
 * entry carries three weights in a chain: `weight_a` is the base, `prepare_kind_allocation`
 * derives `weight_b` from it through `kind_hook`, and `choose_object_kind` derives `weight_c` from
 * that for a single draw. A changed hook therefore has no effect until the table is prepared
 * again. Kind 0 stands for none throughout.
 */
#include "object/make/kind_choice.h"

#include <algorithm>
#include <span>

#include "core/message.h"
#include "core/random.h"
#include "data/allocation.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/make/bonus.h"
#include "world/current_dungeon.h"

namespace {

/// Every restriction that the kind meets.
Flags<KindClass> classes_of(const ObjectKind& kind) {
    // `KindClass::nothing` is not set for any kind, so a draw that asks for it finds none.
    Flags<KindClass> classes;
    classes.set(KindClass::weapon, is_between(kind.tval, Tval::hafted, Tval::sword));
    classes.set(KindClass::body_armour, is_body_armour_tval(kind.tval));
    classes.set(KindClass::boots, kind.tval == Tval::boots);
    classes.set(KindClass::light, kind.tval == Tval::light);
    classes.set(KindClass::cloak, kind.tval == Tval::cloak);
    classes.set(KindClass::gloves, kind.tval == Tval::gloves);
    classes.set(KindClass::ring, kind.tval == Tval::ring);
    classes.set(KindClass::amulet, kind.tval == Tval::amulet);
    classes.set(KindClass::uncursed, !kind.gen_flags.has(GenerationFlag::cursed | GenerationFlag::heavy_curse));
    classes.set(KindClass::consumable, kind.tval >= Tval::staff);
    return classes;
}

bool may_be_drawn(const ObjectKind& kind, Flags<KindClass> classes) {
    if (no_chest_draw && kind.tval == Tval::chest) return false;
    return classes.none() || classes_of(kind).has_all(classes);
}

/// Now and then a draw reaches far out of depth.
int level_of_draw(int level) {
    level = std::min(level, max_object_level);
    if (level <= 0 || dungeon_has(DungeonFlag::beginner) || !one_in(10)) return level;
    // At level 10 a roll of 128 gives 11, a roll of 64 gives 21 and a roll of 1 gives 1281.
    // Passing the level limit does no harm, as the result only bounds the search in the table.
    return 1 + level * 128 / roll_die(128);
}

// `total_weight` must be the sum of `weight_c` over these same entries, and above 0. With weights
// 3, 0 and 2, a draw of 3 passes the first two and falls to the third.
const alloc_entry& draw_entry(std::span<const alloc_entry> entries, int total_weight) {
    int draw = random_below(total_weight);
    for (const alloc_entry& entry : entries) {
        draw -= entry.weight_c;
        if (draw < 0) return entry;
    }
    return entries.back();
}

// One pass gives every match the same chance: the first is taken for certain, the second replaces
// it one time in 2, the third one time in 3. Of three matches the first survives with 1/2 * 2/3 =
// 1/3.
int random_kind_of_class(Tval tval) {
    int chosen = 0;
    int matches = 0;
    for (int kind = 1; kind < k_info.count(); ++kind)
        if (k_info[kind].tval == tval && one_in(++matches)) chosen = kind;
    return chosen;
}

} // namespace

void prepare_kind_allocation() {
    for (alloc_entry& entry : kind_allocation_table) {
        // Starts from `weight_a` each time, so preparing the table again without a hook restores
        // every weight.
        entry.weight_b = kind_hook == nullptr || kind_hook(entry.index) ? entry.weight_a : 0;
    }
}

int choose_object_kind(Flags<KindClass> classes, int level) {
    // The binary search needs the table sorted by level. The span holds the entries at or above
    // the drawn depth's surface side, that is, those whose level is not greater than it.
    const std::span entries(kind_allocation_table.begin(),
                            std::ranges::upper_bound(kind_allocation_table, level_of_draw(level), {},
                                                     [](const alloc_entry& entry) -> int { return entry.level; }));
    int total_weight = 0;
    for (alloc_entry& entry : entries) {
        entry.weight_c = may_be_drawn(k_info[entry.index], classes) ? entry.weight_b : 0;
        total_weight += entry.weight_c;
    }
    // Must come before any draw, since `draw_entry` needs some weight to draw from.
    if (total_weight == 0) return 0;

    // The deepest of up to three draws wins.
    const alloc_entry* chosen = &draw_entry(entries, total_weight);
    // One roll settles both redraws: 75 gives none, 40 gives one and 5 gives two. On equal levels
    // the later draw wins.
    const int roll = random_below(100);
    for (const int redraw_percent : {60, 10}) {
        if (roll >= redraw_percent) break;
        const alloc_entry& rival = draw_entry(entries, total_weight);
        if (rival.level >= chosen->level) chosen = &rival;
    }
    return chosen->index;
}

int lookup_object_kind(Tval tval, int sval) {
    for (int kind = 1; kind < k_info.count(); ++kind) {
        const ObjectKind& row = k_info[kind];
        // Rows without a name are passed over, even when class and subtype match.
        if (row.tval == tval && row.sval == sval && !row.name.empty()) return kind;
    }
    return 0;
}

int find_object_kind(Tval tval, int sval) {
    if (sval == sval::any) return random_kind_of_class(tval);

    const int kind = lookup_object_kind(tval, sval);
    if (kind == 0) show_message_formatted("WARNING:: No object (TV=%d,SV=%d)", tval, sval);
    return kind;
}

// Serves as the `kind_hook` for good objects. The tests run in order and the first class that fits
// decides, so the arrows and bolts at the end matter only if no earlier test claimed them.
bool kind_suits_good_object(int kind) {
    const ObjectKind& row = k_info[kind];
    if (is_weapon_tval(row.tval)) return row.to_h >= 0 && row.to_d >= 0;
    if (is_armour_tval(row.tval)) return row.to_a >= 0;
    if (is_book_tval(row.tval)) return row.tval != Tval::arcane_book && row.sval >= sval::book::third;
    if (row.tval == Tval::amulet) return is_one_of(row.sval, sval::amulet::esp, sval::amulet::resistance);
    if (row.tval == Tval::ring) return is_one_of(row.sval, sval::ring::speed, sval::ring::resistance);
    return is_one_of(row.tval, Tval::arrow, Tval::bolt);
}
