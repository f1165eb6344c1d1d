/*
 * Changes the stock of shops as time passes. A turnover removes some random goods and then tries
 * to add a ware, which make_ware draws and mass_produce_store_item sizes and discounts before it
 * is stored. catch_up_on_turnovers runs the turnovers that fell due since the last recorded visit,
 * up to a limit, and restock_store runs a full set at once.
 */
#include "town/store/turnover.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/light_fuel.h"
#include "model/options.h"
#include "model/store.h"
#include "model/sval.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/value.h"
#include "town/store_stock.h"

namespace {

constexpr int most_turnovers = 10;
constexpr int least_black_market_value = 10;

/// Goods worth no more than `value` come in larger stacks.
struct Bulk {
    // Inclusive: goods worth exactly this much still get the roll.
    int value;
    int dice;
    int sides;
};

// The steps add up instead of excluding each other. With {5, 3, 5}, {20, 3, 5} and {50, 2, 2}, a
// value of 4 passes all three and gives 8 to 34 extra items, while a value of 30 passes only the
// last and gives 2 to 4.
int roll_bulk(int value, std::initializer_list<Bulk> steps) {
    int extra = 0;
    for (const Bulk& step : steps) {
        if (value <= step.value) extra += roll_dice(step.dice, step.sides);
    }
    return extra;
}

int roll_extra_consumables(const object_record& object, int value) {
    int extra = roll_bulk(value, {{60, 3, 5}, {240, 1, 5}});
    // The potions that share these subtypes get the same.
    if (object.sval == sval::scroll::full_identify) extra += roll_dice(3, 5);
    if (object.sval == sval::scroll::remove_heavy_curse) extra += roll_die(4);
    return extra;
}

// Devices come singly except in the black market, where one in three may get extras, and none
// above a value of 3200.
int roll_extra_devices(const store_record& store, int value) {
    if (!store.is_black_market() || !one_in(3)) return 0;
    return value <= 1600 ? roll_die(5) : value <= 3200 ? roll_die(3) : 0;
}

int roll_extra_items(const store_record& store, const object_record& object, int value) {
    const Tval tval = object.tval;
    if (is_one_of(tval, Tval::light, Tval::flask, Tval::food))
        return roll_bulk(value, {{5, 3, 5}, {20, 3, 5}, {50, 2, 2}});
    if (is_one_of(tval, Tval::scroll, Tval::potion)) return roll_extra_consumables(object, value);
    if (is_book_tval(tval)) return roll_bulk(value, {{50, 2, 3}, {500, 1, 3}});
    if (tval == Tval::spike || is_ammo_tval(tval)) return roll_bulk(value, {{5, 5, 5}, {50, 5, 5}, {500, 5, 5}});
    if (tval == Tval::figurine) return roll_bulk(value, {{100, 2, 2}, {1000, 2, 2}});
    if (is_device_tval(tval)) return roll_extra_devices(store, value);

    const bool common_gear = is_weapon_tval(tval) || is_between(tval, Tval::boots, Tval::hard_armour);
    // Artifacts and ego items are never stacked up, however cheap they are.
    if (!common_gear || has_artifact_name(object) || object.is_ego()) return 0;
    return roll_bulk(value, {{10, 3, 5}, {100, 3, 5}});
}

int roll_discount(int value) {
    if (value < 5) return 0;
    // Each roll is made only when the ones before it failed, so 50 percent off comes up in 24/25
    // of 1/150 of cases. Goods worth less than 5 are never discounted.
    if (one_in(25)) return 25;
    if (one_in(150)) return 50;
    if (one_in(300)) return 75;
    return one_in(500) ? 90 : 0;
}

struct WareDraw {
    // 0 stands for no kind, and make_ware then gives up on this try.
    int kind = 0;
    int level = 0;
};

WareDraw draw_ware(const store_record& store) {
    if (store.is_black_market()) {
        // The black market draws from the upper half of its level range and is not bound to a list
        // of kinds, as other shops are.
        const int level = random_between(store.level / 2, store.level);
        return {choose_object_kind({}, level), level};
    }
    if (store.kinds.empty()) return {};
    return {random_choice(store.kinds), roll_die(store.level)};
}

std::optional<object_record> make_ware(const store_record& store) {
    const auto [kind, level] = draw_ware(store);
    if (kind == 0) return std::nullopt;

    object_record object = make_plain_object(kind, standard_object_size);
    enchant_new_object(object, player_creature, level, MakeMode::no_fixed_artifact);
    // A shop's lights come half full.
    if (object.is(Tval::light, sval::light::torch)) object.xtra4 = torch_fuel_capacity / 2;
    if (object.is(Tval::light, sval::light::lantern)) object.xtra4 = lantern_fuel_capacity / 2;
    // Has to come before the value check below and before mass production, since both go by the
    // known value.
    mark_identified(object);
    object.ident |= Ident::store_display;

    if (object.tval == Tval::chest) return std::nullopt;
    if (store.is_black_market() && object_known_value(object) < least_black_market_value) return std::nullopt;
    return object;
}

void turn_over(store_record& store, int times) {
    for (int i = 0; i < times; ++i) turn_over_store_stock(store);
}

} // namespace

// Stores at most one new ware: the first success ends the loop, and a rejected draw uses up one
// try. False means that the store was full or that no try succeeded.
bool create_store_item(store_record& store, int tries) {
    if (store.stock_count() >= store.stock_capacity) return false;
    for (int i = 0; i < tries; ++i) {
        auto object = make_ware(store);
        if (!object) continue;
        // Sets the number, discount and pval, so it must run before the object joins the stock.
        mass_produce_store_item(store, *object);
        store_carry(store, *object);
        return true;
    }
    return false;
}

void mass_produce_store_item(const store_record& store, object_record& object) {
    const int value = object_known_value(object);
    const int size = 1 + roll_extra_items(store, object, value);
    int discount = roll_discount(value);
    if (object.is_random_artifact()) {
        if (cheat_peek && discount != 0) show_message("ランダムアーティファクトは値引きなし。");
        discount = 0;
    }

    object.discount = discount;
    // A discount also thins the stack: 20 items at 25 percent off become 15. The division rounds
    // down, so a single item at 90 percent off stays 1 and the stack is never empty.
    object.number = size - size * discount / 100;
    // The stack holds the pval of all its items together, so this must follow the final number.
    if (is_one_of(object.tval, Tval::wand, Tval::rod)) object.pval *= object.number;
}

// The store must have stock, or there is no entry to draw.
void store_delete_random_item(store_record& store) {
    const int entry = random_below(store.stock_count());
    int amount = store.stock[entry].number;
    // A stack of 7 loses 7 or 4 items a quarter of the time each, and just 1 in the remaining
    // half.
    if (percent_chance(50)) amount = (amount + 1) / 2;
    if (percent_chance(50)) amount = std::min(amount, 1);
    take_from_stock(store, entry, amount);
}

void turn_over_store_stock(store_record& store) {
    // The home and the museum keep what the player put there.
    if (!store.is_shop()) return;
    store.insult_count = 0;
    const int capacity = std::max<int>(store.stock_capacity, 0);
    // With a capacity of 24 the bounds are 9 and 18 entries.
    const int min_keep = capacity * 40 / 100;
    const int max_keep = capacity * 75 / 100;

    // A deletion may only thin a stack, so the loop goes on until enough entries are gone. A store
    // below the lower bound loses nothing.
    const int kept = std::clamp(store.stock_count() - roll_die(9), min_keep, max_keep);
    while (store.stock_count() > kept) store_delete_random_item(store);

    const int wanted = std::min(std::clamp(store.stock_count() + roll_die(9), min_keep, max_keep), capacity - 1);
    const int tries = wanted - store.stock_count();
    if (tries > 0 && !create_store_item(store, tries)) show_message("Warning:: Store's Replacement was failed..");
}

void catch_up_on_turnovers(store_record& store) {
    const std::int64_t due = (std::int64_t{turn_counter} - store.last_visit) / turns_per_turnover;
    // Leaves last_visit alone, so short visits do not keep pushing the next turnover back.
    if (due == 0) return;
    turn_over(store, static_cast<int>(std::min<std::int64_t>(due, most_turnovers)));
    // Time beyond the whole intervals is dropped: after two and a half, two turnovers run and the
    // half is not carried over.
    store.last_visit = turn_counter;
}

// Does not touch last_visit, so turnovers already falling due are still counted from the same
// moment.
void restock_store(store_record& store) {
    turn_over(store, most_turnovers);
}
