/*
 * Builds the stores from their presets, finds them by number or by town entrance, and keeps each
 * store's stock as one sorted list with a fixed capacity. An object put in is first matched
 * against the entries it could stack with, and only without a match is it inserted at its sorted
 * place. Shops and the home differ in both the stacking rule and the sort order. Entries are plain
 * positions in the stock, so an insertion, a removal or a reorder can make an earlier position
 * name another object.
 */
#include "town/store_stock.h"

#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "model/options.h"
#include "model/store.h"
#include "object/pack.h"
#include "object/stacking.h"
#include "object/value.h"
#include "term/screen.h"
#include "town/store/wares.h"

namespace {

/// Long enough ago for the first visit to fill the shelves.
constexpr int never_visited = -100000;

constexpr int towns_with_stores = 20;
constexpr int shop_subtype_count = 10;
/// The store that each subtype of shop entrance opens.
using TownStores = std::array<int, shop_subtype_count>;

// Towns without a row of their own use the filled default, where subtype 0 opens store 1 and
// subtype 9 opens store 0. In town 15, subtypes 2 and 4 both open store 35, so two entrances can
// share one stock.
constexpr auto town_store_table = [] {
    std::array<TownStores, towns_with_stores> table{};
    table.fill({1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    table[1] = {4, 12, 10, 7, 6, 8, 3, 0, 9, 1};
    table[15] = {31, 34, 35, 41, 35, 37, 32, 0, 40, 1};
    return table;
}();

// Overrides the two global stacking options while it lives. It can only switch them off:
// `in_force` keeps whatever the options hold now, and `ignored` makes both false.
class [[nodiscard]] StackingScope {
public:
    explicit StackingScope(StackingOptions options)
        : notes_(stack_force_notes, stack_force_notes && options == StackingOptions::in_force),
          costs_(stack_force_costs, stack_force_costs && options == StackingOptions::in_force) {}
    /// The home never merges away an inscription or a discount.
    explicit StackingScope(const store_record& store)
        : StackingScope(store.is_home() ? StackingOptions::ignored : StackingOptions::in_force) {}

private:
    ScopedValue<bool> notes_;
    ScopedValue<bool> costs_;
};

// The first matching entry wins. Shops match by their own looser rule, while other stores ask for
// a complete merge.
std::optional<int> find_stack_for(const store_record& store, const object_record& object) {
    const StackingScope scope(store);
    const auto stacks = store.is_shop() ? store_objects_similar : objects_merge_fully;
    for (int entry = 0; entry < store.stock_count(); ++entry) {
        if (stacks(store.stock[entry], object)) return entry;
    }
    return std::nullopt;
}

// Higher tval comes first, then lower sval, then lower pval among rods, then higher known value.
// `value` is the object's own known value, worked out once by the caller.
bool shop_order_before(const object_record& entry, const object_record& object, int value) {
    if (object.tval != entry.tval) return object.tval > entry.tval;
    if (object.sval != entry.sval) return object.sval < entry.sval;
    if (object.tval == Tval::rod && object.pval != entry.pval) return object.pval < entry.pval;
    // The strict comparison puts an object after entries of equal value, so newcomers don't
    // displace their equals.
    return value > object_known_value(entry);
}

/// The first entry that the object precedes.
int sorted_place(const store_record& store, const object_record& object, decltype(pack_order_before) precedes) {
    const int value = object_known_value(object);
    const auto place =
        std::ranges::find_if(store.stock, [&](const object_record& entry) { return precedes(entry, object, value); });
    // When the object precedes no entry this equals the stock count, which makes the insertion an
    // append.
    return static_cast<int>(place - store.stock.begin());
}

std::optional<int> add_entry(store_record& store, object_record object, decltype(pack_order_before) precedes) {
    // A full stock is refused before anything changes. The object is a copy, so the caller's own
    // keeps its position and links.
    if (store.stock_count() >= store.stock_capacity) return std::nullopt;
    // It may have come straight from the floor.
    object.set_pos({});
    object.next_object = 0;
    const int place = sorted_place(store, object, precedes);
    store.stock.insert(store.stock.begin() + place, object);
    return place;
}

/// Moves as much of an entry as fits onto an earlier one. False when none takes any.
bool combine_entry(store_record& store, int later) {
    object_record& object = store.stock[later];
    for (int earlier = 0; earlier < later; ++earlier) {
        object_record& stack = store.stock[earlier];
        // The call gives a count, not a yes or no. An earlier stack that already holds that many
        // can take nothing more, so the search goes on.
        if (stack.number >= objects_can_stack(stack, object)) continue;
        transfer_to_stack(object, stack);
        // Erasing shifts the following entries down, so `object` no longer names this entry and
        // must not be used afterwards.
        if (object.number == 0) store.stock.erase(store.stock.begin() + later);
        return true;
    }
    return false;
}

// Runs from the back so that erasing an entry shifts only entries already handled. An entry moves
// onto at most one stack in a pass, and a remainder may still fit on another, so the caller
// repeats this until nothing moves.
bool combine_stock_once(store_record& store) {
    bool moved = false;
    for (int entry = store.stock_count() - 1; entry > 0; --entry) moved |= combine_entry(store, entry);
    return moved;
}

bool reorder_stock(store_record& store) {
    bool moved = false;
    const auto first = store.stock.begin();
    for (int entry = 0; entry < store.stock_count(); ++entry) {
        const int place = sorted_place(store, store.stock[entry], pack_order_before);
        if (place >= entry) continue;
        // Lifts the entry to its place and shifts those between down by one: with entry 3 and
        // place 1, the old 1 and 2 become 2 and 3. Nothing is added or removed, so `first` stays
        // valid.
        std::rotate(first + place, first + entry, first + entry + 1);
        moved = true;
    }
    return moved;
}

} // namespace

void create_all_stores() {
    store_list.assign(store_pre_info.count(), {});
    for (int number = 0; number < store_count(); ++number) {
        clear_line_and_put_text(0, 0, format_text("Please Wait ... Store Initialize[%d]", number));
        term_refresh();
        init_store_from_preset(number, store_list[number]);
    }
}

void init_store_from_preset(int preset_row, store_record& store) {
    const StorePreset& preset = store_pre_info[preset_row];
    // Wipes the old stock and state, so this also serves to reset a store already in use.
    store = {};
    store.name = preset_row;
    store.owner = preset.owner;
    store.last_visit = never_visited;
    store.stock_capacity = preset.size;
    store.flags = preset.store_flags;
    store.wealth = preset.wealth;
    store.level = preset.level;
    build_store_kind_table(store);
}

store_record* find_store(int number) {
    return number >= 0 && number < store_count() ? &store_list[number] : nullptr;
}

store_record* store_for_entrance(int town, int subtype) {
    // Checked before the table is indexed. The store number found there is checked again by
    // find_store, so a row naming a store outside the list gives null.
    if (town < 0 || town >= towns_with_stores || subtype < 0 || subtype >= shop_subtype_count) return nullptr;
    return find_store(town_store_table[town][subtype]);
}

bool store_objects_similar(const object_record& a, const object_record& b) {
    // An object never stacks with itself, which matters when both references come from the same
    // stock.
    if (&a == &b || a.kind != b.kind || is_one_of(a.tval, Tval::chest, Tval::statue, Tval::capture_ball)) return false;
    if (is_armour_tval(a.tval) && (a.size != b.size || a.size_extra != b.size_extra)) return false;
    // Wands and rods may differ in pval because store_object_absorb adds the charges together.
    if (a.pval != b.pval && !is_one_of(a.tval, Tval::wand, Tval::rod)) return false;
    if (has_artifact_name(a) || has_artifact_name(b)) return false;
    if (a.xtra1 != 0 || b.xtra1 != 0 || a.timeout != 0 || b.timeout != 0) return false;
    return a.tohit == b.tohit && a.todam == b.todam && a.toac == b.toac && a.name2 == b.name2 &&
           a.extra_flags == b.extra_flags && a.ac == b.ac && a.dd == b.dd && a.ds == b.ds && a.discount == b.discount;
}

void store_object_absorb(object_record& into, const object_record& from) {
    const int moved = std::clamp<int>(stack_limit(into) - into.number, 0, from.number);
    into.number += moved;
    // Only the moved share of pval comes along, and multiplying first keeps the rounding small: 2
    // of 4 wands with pval 10 bring 2 * 10 / 4 = 5. `from` must hold at least one item.
    if (is_one_of(into.tval, Tval::wand, Tval::rod)) into.pval += moved * from.pval / from.number;
}

StoreRoom store_has_room_for(const store_record& store, const object_record& object) {
    // A match is tested before capacity, so a store with no free entry still takes an object that
    // stacks.
    if (find_stack_for(store, object)) return StoreRoom::stacks;
    return store.stock_count() < store.stock_capacity ? StoreRoom::new_entry : StoreRoom::full;
}

std::optional<int> store_carry(store_record& store, object_record object) {
    // Done before the search and the sorting, since the sorted place depends on the object's known
    // value.
    object.ident |= Ident::fully_known;
    object.inscription = 0;
    object.feeling = Feeling::none;
    const auto entry = find_stack_for(store, object);
    if (!entry) return add_entry(store, object, shop_order_before);
    store_object_absorb(store.stock[*entry], object);
    return entry;
}

std::optional<int> home_carry(store_record& store, object_record object) {
    const auto entry = find_stack_for(store, object);
    if (!entry) return add_entry(store, object, pack_order_before);
    merge_objects(object, store.stock[*entry]);
    return entry;
}

object_record take_from_stock(store_record& store, int entry, int amount) {
    object_record& stack = store.stock[entry];
    const object_record taken = split_off_items(stack, amount);
    // Only a count of exactly zero closes the entry, so `amount` must not exceed what the entry
    // holds.
    stack.number -= amount;
    if (stack.number == 0) store.stock.erase(store.stock.begin() + entry);
    return taken;
}

bool combine_and_reorder_stock(store_record& store, StackingOptions options) {
    const StackingScope scope(options);
    bool moved = false;
    while (combine_stock_once(store)) moved = true;
    // The reorder stands on the left so that it runs even when `moved` is already true; the other
    // way round, || would skip it.
    return reorder_stock(store) || moved;
}
