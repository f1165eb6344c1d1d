/*
 * Turns an item's known value and the player's charisma into shop prices, and keeps the counts
 * that decide whether a store still haggles or shuts its doors. Purchase prices pass through
 * marked_up and sale prices through marked_down, and both round in percent_of_value. The bargain
 * counts that record_bargain raises are read back by no_need_to_bargain, so one deal changes how
 * later ones go. Too many insults wipe those counts and close the store for a while.
 */
#include "town/store/prices.h"

#include <array>

#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/stat_tables.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/store.h"
#include "object/value.h"
#include "town/purse.h"
#include "town/store/comments.h"

namespace {

constexpr StatTable charisma_price_table = {130, 125, 122, 120, 118, 116, 114, 112, 110, 108, 106, 104, 103, 102, 101,
                                            100, 99,  98,  97,  96,  95,  94,  93,  92,  91,  90,  89,  88,  87,  86,
                                            85,  84,  83,  82,  81,  80,  79,  78,  76,  74,  72,  70,  68,  66,  64,
                                            62,  60,  58,  56,  54,  52,  50,  50,  50,  50,  50,  50,  50};

constexpr int least_haggled_price = 10;
constexpr int most_bargains = std::numeric_limits<std::int16_t>::max();
constexpr int insults_that_close = 13;

int charisma_percent() {
    return entry_or_last(charisma_price_table, player_creature.stat_index[Stat::charisma]);
}

int percent_of_value(const object_record& object, int percent) {
    // The added 50 rounds to the nearest coin: a value of 15 at 130 percent gives 2000 / 100 = 20,
    // not 19. A worthless item still costs 1.
    return std::max(1, capped_gold((std::int64_t{object_known_value(object)} * percent + 50) / 100));
}

/// A shop never sells below an item's value.
int marked_up(const object_record& object, int margin) {
    return percent_of_value(object, std::max(100, charisma_percent() + margin));
}

/// Nor does it pay more.
int marked_down(const object_record& object, int margin) {
    // Mirrors the purchase side around 100 percent: at a charisma percentage of 120, a margin of
    // 20 gives 60 percent and a margin of 0 gives 80.
    return percent_of_value(object, std::min(100, 200 - charisma_percent() - margin));
}

} // namespace

int asking_store_price(const object_record& object) {
    return marked_up(object, 50);
}

std::int64_t settled_purchase_price(const store_record& store, const object_record& object) {
    const int asked = asking_store_price(object);
    const bool haggle_left_undone = !manual_haggle && !no_need_to_bargain(store, asked);
    return std::int64_t{asked} + (haggle_left_undone ? asked / 10 : 0);
}

std::int64_t shown_store_price(const store_record& store, const object_record& object) {
    return object.ident.has(Ident::fixed_price) ? best_store_price(object) : settled_purchase_price(store, object);
}

int best_store_price(const object_record& object) {
    return marked_up(object, 0);
}

int sale_first_offer(const object_record& object) {
    return marked_down(object, 20);
}

int sale_final_offer(const object_record& object) {
    return marked_down(object, 0);
}

bool no_need_to_bargain(const store_record& store, int price) {
    // With 2 bad buys and a price of 500 the bar is 6 + 10 + 5 = 21, so the 22nd good buy ends the
    // haggling.
    return price < least_haggled_price || store.good_buys == most_bargains ||
           store.good_buys > 3 * store.bad_buys + price / 50 + 5;
}

void record_bargain(store_record& store, int agreed_price, int final_price, int number) {
    if (!manual_haggle || final_price / number < least_haggled_price) return;
    std::int16_t& count = agreed_price == final_price ? store.good_buys : store.bad_buys;
    // The count stops at its limit instead of wrapping to a negative number, which would undo the
    // customer's standing.
    if (count < most_bargains) ++count;
}

bool increase_store_insults(store_record& store) {
    if (++store.insult_count < insults_that_close) return false;
    say_thrown_out(store);
    store.insult_count = store.good_buys = store.bad_buys = 0;
    store.closed_until = turn_counter + 12500 + roll_die(12500);
    return true;
}

void forgive_one_insult(store_record& store) {
    if (store.insult_count > 0) --store.insult_count;
}

bool is_store_closed(const store_record& store) {
    return store.closed_until >= turn_counter;
}
