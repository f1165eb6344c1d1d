/*
 * Drives the stores of the town through their screen with scripted keys, and calls the stock and
 * price functions directly where no screen is needed. A typical test fills a shelf or the pack,
 * hands a list of answers to visit, and then compares gold, pack, shelf, messages and the last
 * drawn rows. Stores, player, clock and options are globals, so the fixture resets pack, clock and
 * gold, and tests clear a shelf or set an option themselves where it matters. Expected texts are
 * compared in Japanese, some of them against the beginner's guide, so that guide and screen cannot
 * drift apart.
 */
#include <algorithm>

#include "core/encoding.h"
#include "core/format.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/text.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/store.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/value.h"
#include "support/game_test.h"
#include "support/windowless_start.h"
#include "town/store/prices.h"
#include "town/store/turnover.h"
#include "town/store_screen.h"
#include "town/store_stock.h"

namespace {

// The constructor gives each test an empty pack, turn 1 and 10000 gold. Expected sums below are
// written as differences from that 10000.
class Stores : public GameTest {
protected:
    Stores() {
        empty_inventory();
        turn_counter = 1;
        player.gold = 10000;
    }

    // Returns the first store with the flag, by reference into store_list, so changes reach the
    // real store. The search result is dereferenced unchecked: some store must carry the flag.
    static store_record& store_with(StoreFlag flag) {
        return *std::ranges::find_if(store_list, [&](const store_record& store) { return store.flags.has(flag); });
    }

    // Both the object and its kind are made known, so that neither the name nor the price depends
    // on what the player has learned so far.
    static object_record ware(Tval tval, int sval, int number = 1) {
        object_record object = make_plain_object(tval, sval).with_number(number);
        mark_identified(object);
        make_kind_aware(object);
        return object;
    }

    /// A shop that holds just this, and is not due for a turnover.
    static store_record& shop_selling(std::initializer_list<object_record> wares) {
        // The visit time is set to the present turn, which leaves no time for a turnover to add or
        // remove wares. The shelf is not cleared here, so a test that comes back to the same shop
        // empties it first.
        store_record& shop = store_with(StoreFlag::general);
        shop.last_visit = turn_counter;
        for (const object_record& object : wares) store_carry(shop, object);
        return shop;
    }

    // Each string answers one wait for keys, so "2\r" is a single answer to a quantity question.
    // Afterwards no saved screen may be left over, the menu key mode must be off again, and a
    // redraw of the map must have been asked for, since the store drew over it.
    void visit(store_record& store, std::vector<std::string> answers) {
        answer_in_turn(std::move(answers));
        run_store_screen(store);
        EXPECT_EQ(screen_saved_count, 0);
        EXPECT_FALSE(menu_keys_mode);
        EXPECT_TRUE(redraw_word.has(Redraw::map));
    }
};

TEST_F(Stores, EveryShippedShopStocksItselfWithinItsCapacity) {
    for (store_record& store : store_list) {
        catch_up_on_turnovers(store);
        // Shops must have found something to sell, while the home and the museum must stay empty,
        // as what lies there comes from the player.
        EXPECT_EQ(store.stock.empty(), !store.is_shop()) << store.name;
        EXPECT_LE(store.stock_count(), 10);
        // A hundred turnovers in a row let the stock drift far from its first filling, so the
        // upper bound is tested on a settled shelf and not on a fresh one.
        for (int i = 0; i < 100; ++i) turn_over_store_stock(store);
        // The product is taken before the division, so a capacity of 24 would allow 24 * 75 / 100
        // = 18 entries.
        EXPECT_LE(store.stock_count(), store.stock_capacity * 75 / 100);
        for (const object_record& object : store.stock) EXPECT_TRUE(object.number > 0 && object.is_fully_known());
        // The order is by descending tval; equal neighbours are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(store.stock, std::greater(), &object_record::tval));
    }
    store_record& bare = store_with(StoreFlag::paint);
    // With no kinds left to choose from, making an item has to report failure instead of looping
    // on or shelving something empty.
    bare.kinds.clear();
    EXPECT_FALSE(create_store_item(bare, 5));
}

// The arguments are the town and the subtype of the entrance. Two towns reach a home through
// different subtypes, and a pair that leads nowhere gives a null pointer that callers have to
// check.
TEST_F(Stores, EntrancesDependOnTheTown) {
    EXPECT_TRUE(store_for_entrance(1, 7)->is_home());
    EXPECT_TRUE(store_for_entrance(2, 9)->is_home());
    EXPECT_EQ(store_for_entrance(15, 0), &store_list[31]);
    EXPECT_EQ(store_for_entrance(20, 0), nullptr);
    EXPECT_EQ(store_for_entrance(1, 10), nullptr);
}

// Three wands with 12 charges hold 4 each, so two of them take 8 along and leave 4 on the shelf.
TEST_F(Stores, BuyingSharesOutChargesAndCostsATenthMoreWithoutHaggling) {
    object_record wands = ware(Tval::wand, sval::wand::magic_missile, 3);
    wands.pval = 12;
    store_record& shop = shop_selling({wands});
    const int each = asking_store_price(wands);
    // Buy, first ware, two of them, accept the price with Return, then leave.
    visit(shop, {"p", "a", "2\r", "\r", "\033"});

    // The tenth is rounded down for one wand before it is multiplied: at 105 each, two wands cost
    // 2 * (105 + 10) = 230, not 231.
    EXPECT_EQ(player.gold, 10000 - 2 * (each + each / 10));
    EXPECT_EQ(player.inventory[0].number, 2);
    EXPECT_EQ(player.inventory[0].pval, 8);
    EXPECT_EQ(shop.stock[0].number, 1);
    EXPECT_EQ(shop.stock[0].pval, 4);
}

TEST_F(Stores, TheListShowsWhatAPurchaseCosts) {
    const struct {
        const char* name;
        bool haggle;
        std::int16_t good_buys;
        bool fixed;
    } cases[] = {
        {"a tenth more without haggling", false, 0, false},
        {"no tenth for a customer too good to haggle with", false, 32767, false},
        {"a haggle that agrees at once", true, 0, false},
        {"a price fixed by an earlier haggle", false, 0, true},
    };
    for (const auto& test : cases) {
        // The option is a global, so every case sets it, also those that want it off.
        manual_haggle = test.haggle;
        player.gold = 10000;
        empty_inventory();
        object_record sword = ware(Tval::sword, sval::sword::long_sword);
        if (test.fixed) sword.ident |= Ident::fixed_price;
        // All cases use the same shop. Without this the sword of the case before would still be on
        // the shelf, perhaps as the first entry.
        store_with(StoreFlag::general).stock.clear();
        store_record& shop = shop_selling({sword});
        // The highest value of a 16-bit count stands for a customer with whom the shop no longer
        // haggles.
        shop.good_buys = test.good_buys;

        // This visit only looks, so that the rows kept from the last wait for a key are those of
        // the list.
        visit(shop, {"\033"});
        // Row 6 holds the first ware, and its price stands in the nine columns from 68. Leading
        // blanks do not matter, because stoi skips them.
        const int listed = std::stoi(last_question[6].substr(68, 9));
        // A haggle offers the listed price, and gives up if that was not enough.
        visit(shop, {"p", "a", test.haggle ? format_text("%d\r", listed) : "\r", "\033", "\033"});
        EXPECT_EQ(10000 - player.gold, listed) << test.name;
    }
}

// The rows kept in last_question are those seen when the final escape was asked for. The message
// must therefore still be on the top row while the shop waits for the next command.
TEST_F(Stores, ARefusalStaysOnTheScreen) {
    player.gold = 0;
    store_record& shop = shop_selling({ware(Tval::sword, sval::sword::long_sword)});
    visit(shop, {"p", "a", "\r", "\033"});
    EXPECT_TRUE(last_question[0].starts_with("お金が足りません。"));
    EXPECT_EQ(shop.stock_count(), 1);
    EXPECT_EQ(player.pack_count, 0);
}

// A ware on the shelf is a known object of its own: its screen names it whole and tells its own powers, not the
// kind's chances of random ones, and a key after the screen's last line goes back to the shop, as the guide says.
TEST_F(Stores, ExaminingAWareTellsWhatThatOneDoesAndGoesBackToTheShop) {
    store_record& shop = shop_selling({ware(Tval::ring, sval::ring::resistance)});
    std::vector<std::vector<std::string>> screens;
    answer_in_turn({"x", "a", "z", "\033"});
    // Wraps the handler that answer_in_turn has just installed: it copies the whole screen at each
    // wait for a key and then lets the old handler answer. The script must be set first, or there
    // would be nothing to wrap, which is also why visit is not used here.
    screen.on_keys_exhausted = [&, answer = screen.on_keys_exhausted] {
        screens.emplace_back();
        for (int y = 0; y < term_get_size().height; ++y) screens.back().push_back(row(y));
        answer();
    };
    run_store_screen(shop);

    // Picks the page by the heading of the abilities on its second row, so the test does not
    // depend on how many waits come before it.
    const auto details =
        std::ranges::find_if(screens, [](const auto& rows) { return rows[1].starts_with("     アイテムの能力:"); });
    ASSERT_NE(details, screens.end());
    EXPECT_EQ((*details)[0], describe_object(shop.stock[0]));
    EXPECT_TRUE(std::ranges::any_of(
        *details, [](const std::string& line) { return line.starts_with("[何かキーを押すとゲームに戻ります]"); }));
    EXPECT_FALSE(
        std::ranges::any_of(*details, [](const std::string& line) { return contains_text(line, "ランダムな耐性"); }));
    // The last screen copied is the one answered with the final escape. It must be the shop's own,
    // with its command list.
    EXPECT_TRUE(std::ranges::any_of(screens.back(),
                                    [](const std::string& line) { return contains_text(line, "x) 商品を調べる"); }));
    EXPECT_TRUE(contains_text(beginners_guide(),
                              "x で棚の品を調べた画面は「何かキーを押すとゲームに戻ります」で終わりますが、"
                              "キーを押すと店に戻ります。"));
}

TEST_F(Stores, SizelessArmourIsBoughtBackAndTheEmptyShopRestocks) {
    // The shelf starts empty and no turnover is due, so the robe just sold is the only ware and
    // "a" is sure to buy it back. Taking that last ware is what makes the shop restock.
    store_record& shop = shop_selling({});
    carry_into_pack(player, ware(Tval::soft_armour, sval::soft_armour::robe));
    visit(shop, {"s", "a", "\r", "p", "a", "\r", "\033"});
    EXPECT_TRUE(player.inventory[0].is(Tval::soft_armour, sval::soft_armour::robe));
    // A mark that belongs to goods on display must not follow the robe into the pack.
    EXPECT_FALSE(player.inventory[0].ident.has(Ident::store_display));
    EXPECT_TRUE(said("店主は新たな在庫を取り出した。"));
    EXPECT_FALSE(shop.stock.empty());
}

// A shop looks only at what sets a price: a light's fuel is not among it, and a capture ball never stacks.
// The home keeps apart what would not stack in the pack.
TEST_F(Stores, AShopStacksWhatSellsAlikeAndTheHomeWhatStacksInThePack) {
    const auto torch = [](int fuel) {
        object_record object = ware(Tval::light, sval::light::torch);
        object.xtra4 = static_cast<std::int16_t>(fuel);
        return object;
    };
    const auto discounted = [](object_record object, int discount) {
        object.discount = static_cast<std::uint8_t>(discount);
        return object;
    };
    const auto sized = [](object_record object, int size) {
        object.size = static_cast<std::int16_t>(size);
        return object;
    };
    const object_record ball = ware(Tval::capture_ball, sval::capture_ball::plain);
    const object_record flask = ware(Tval::flask, sval::flask::oil);
    const object_record scroll = ware(Tval::scroll, sval::scroll::short_teleport);
    const object_record boots = ware(Tval::boots, sval::boots::soft_leather);
    const struct {
        StoreFlag store;
        object_record shelved, brought;
        int rows;
    } cases[] = {
        {StoreFlag::general, torch(2500), torch(4000), 1},
        {StoreFlag::your_home, torch(2500), torch(4000), 2},
        {StoreFlag::general, ball, ball, 2},
        {StoreFlag::your_home, ball, ball, 2},
        {StoreFlag::general, flask, discounted(flask, 50), 2},
        // Only armour is told apart by its size.
        {StoreFlag::general, scroll, sized(scroll, 7), 1},
        {StoreFlag::general, boots, sized(boots, 7), 2},
    };
    for (const auto& row : cases) {
        store_record& store = store_with(row.store);
        // Several cases share a store, so the rows of the one before have to go first.
        store.stock.clear();
        // The two kinds of store have their own rules for stacking, and each is reached through
        // its own function.
        const auto carry = [&](const object_record& object) {
            return store.is_home() ? home_carry(store, object) : store_carry(store, object);
        };
        carry(row.shelved);
        carry(row.brought);
        EXPECT_EQ(store.stock_count(), row.rows) << &row - cases;
        // Where the two became one row, the torches keep the 2500 turns of the shelved one, not
        // the 4000 of the one brought.
        if (row.rows == 1) {
            EXPECT_EQ(store.stock[0].xtra4, row.shelved.xtra4) << "the shelved stack keeps its fuel";
        }
    }
}

TEST_F(Stores, AnItemListIsGoneOnceTheItemIsChosen) {
    // Wearing a cloak says how it fits and then that it is worn, which asks for a key in between.
    store_record& shop = shop_selling({ware(Tval::sword, sval::sword::long_sword)});
    carry_into_pack(player, ware(Tval::cloak, sval::cloak::plain));
    std::vector<std::string> at_first_more;
    answer_in_turn({"w", "a", "\033"});
    screen.on_keys_exhausted = [&, answer = screen.on_keys_exhausted] {
        // Only the first such prompt is copied. That is the moment right after the cloak was
        // chosen, when the list of items should already be gone.
        if (at_first_more.empty() && waits_at_more_prompt(screen)) {
            for (int y = 0; y < term_get_size().height; ++y) at_first_more.push_back(row(y));
        }
        answer();
    };
    {
        // As the shop's door does, which keeps the map.
        const SavedScreen map;
        run_store_screen(shop);
    }
    ASSERT_FALSE(at_first_more.empty());
    EXPECT_TRUE(contains_text(at_first_more[0], "-続く-"));
    // Starts below the top row, because the message there may name the cloak itself.
    for (int y = 1; y < std::ssize(at_first_more); ++y) {
        EXPECT_FALSE(contains_text(at_first_more[y], "クローク")) << cp932_to_utf8(at_first_more[y]);
    }
    EXPECT_TRUE(player.inventory[slot::cloak].is(Tval::cloak, sval::cloak::plain));
}

TEST_F(Stores, AnItemListSwitchedWithSlashDrawsOverTheStoreAlone) {
    // Looking at what is carried offers the pack and the equipment, one list at a time; the pack's list is the
    // longer, so a row of it left behind would show below the equipment's.
    store_record& shop = shop_selling({ware(Tval::cloak, sval::cloak::plain)});
    // Three different kinds do not stack, so the pack's list takes three rows.
    for (const int sword : {sval::sword::dagger, sval::sword::rapier, sval::sword::long_sword}) {
        carry_into_pack(player, ware(Tval::sword, sword));
    }
    player.inventory[slot::cloak] = ware(Tval::cloak, sval::cloak::plain);
    std::vector<std::string> at_equipment;
    answer_in_turn({"I", "/", "\033", "\033"});
    int asked = 0;
    screen.on_keys_exhausted = [&, answer = screen.on_keys_exhausted] {
        // The third key asked for is the first after the switch.
        if (++asked == 3) {
            for (int y = 0; y < term_get_size().height; ++y) at_equipment.push_back(row(y));
        }
        answer();
    };
    {
        const SavedScreen map;
        run_store_screen(shop);
    }
    ASSERT_FALSE(at_equipment.empty());
    bool equipment_shown = false;
    for (const std::string& line : at_equipment) {
        equipment_shown = equipment_shown || contains_text(line, "体の上");
        // The shop sells a cloak and no long sword, so this name can only come from a leftover row
        // of the pack's list.
        EXPECT_FALSE(contains_text(line, "長剣")) << cp932_to_utf8(line);
    }
    EXPECT_TRUE(equipment_shown);
}

TEST_F(Stores, AWorthlessItemSellsForOneEvenFromTheFloor) {
    object_record junk = ware(Tval::sword, sval::sword::dagger);
    junk.ident |= Ident::broken;
    // The dagger lies at the player's feet and is marked as seen; "-" then chooses from the floor
    // instead of the pack.
    junk.marks |= ObjectMark::seen;
    add_object_to_grid(junk, player.pos());
    store_record& shop = shop_selling({});
    visit(shop, {"s", "-", "\r", "\033"});
    // A broken dagger is worth nothing, yet the shop pays one gold piece and shelves it.
    EXPECT_EQ(player.gold, 10001);
    EXPECT_TRUE(objects_at(player.pos()).empty());
    EXPECT_EQ(shop.stock_count(), 1);
}

TEST_F(Stores, EveryShopBuysWhatItDoesNotSellAndShelvesItAsTheGuideSays) {
    // The guide lists each shop with the goods it sells, so it says as well that any shop buys anything.
    EXPECT_TRUE(contains_text(beginners_guide(), "どの店も何でも買い取って棚に並べます"));
    // This is not the shop that shop_selling prepares, so the shelf and the visit time are set by
    // hand.
    store_record& smith = store_with(StoreFlag::weapon);
    smith.stock.clear();
    smith.last_visit = turn_counter;
    carry_into_pack(player, ware(Tval::food, sval::food::ration));
    visit(smith, {"s", "a", "\r", "\033"});
    EXPECT_FALSE(player.inventory[0].exists());
    ASSERT_EQ(smith.stock_count(), 1);
    EXPECT_TRUE(smith.stock[0].is(Tval::food, sval::food::ration));
}

TEST_F(Stores, HagglingRaisesTheShopsOfferToItsFinalPrice) {
    manual_haggle = true;
    const object_record sword = ware(Tval::sword, sval::sword::long_sword);
    carry_into_pack(player, sword);
    store_record& shop = shop_selling({});
    // Worked out before the sale, while the sword is still at hand. The answers then try plain
    // text, a quarter too much, a negative number and at last this price; for a final price of 400
    // the second one asks for 500.
    const int final_price = sale_final_offer(sword);
    visit(shop, {"s", "a", "x\r", format_text("%d\r", final_price * 5 / 4), "-1\r", format_text("%d\r", final_price),
                 "\033"});
    EXPECT_TRUE(said("値がおかしいです。"));
    EXPECT_EQ(player.gold, 10000 + final_price);
    // A haggle that ends in a deal counts once towards the good buys.
    EXPECT_EQ(shop.good_buys, 1);
}

TEST_F(Stores, ThirteenInsultsCloseTheShopButForOneCommand) {
    manual_haggle = true;
    store_record& shop = shop_selling({ware(Tval::sword, sval::sword::long_sword)});
    std::vector<std::string> answers = {"p", "a"};
    // Thirteen offers of one gold piece for a long sword, each taken as an insult.
    answers.insert(answers.end(), 13, "1\r");
    answers.push_back(" ");
    visit(shop, answers);
    EXPECT_GT(shop.closed_until, 12500);
    // The count starts over, so the shop does not close again at the first insult after it
    // reopens.
    EXPECT_EQ(shop.insult_count, 0);

    // Goes in again with no new script of answers while the shop is closed. The gold still at
    // 10000 shows that neither visit struck a deal.
    run_store_screen(shop);
    EXPECT_TRUE(said("これで全部です。"));
    EXPECT_EQ(player.gold, 10000);
}

TEST_F(Stores, TheHomeGivesBackWhatWasLeftAndTheMuseumDoesNot) {
    give(Tval::food, sval::food::ration, 5);
    store_record& home = store_with(StoreFlag::your_home);
    // The pack goes from 5 to 2 to 1 and back to 3, while the home goes from 3 to 4 to 2.
    visit(home, {"d", "a", "3\r", "d", "a", "1\r", "g", "a", "2\r", "\033"});
    ASSERT_EQ(home.stock_count(), 1);
    EXPECT_EQ(home.stock[0].number, 2);
    EXPECT_EQ(player.inventory[0].number, 3);

    store_record& museum = store_with(StoreFlag::museum);
    // The second ration draws a warning but is still accepted after "y", so the stack grows to 2.
    // The attempt to take something out is refused without a further question.
    visit(museum, {"d", "a", "1\r", "y", "d", "a", "1\r", "y", "g", "\033"});
    EXPECT_TRUE(said("それと同じ品物は既に博物館にあるようです。"));
    EXPECT_TRUE(said("博物館から取り出すことはできません。"));
    EXPECT_EQ(museum.stock[0].number, 2);
    visit(museum, {"r", "a", "y", "\033"});
    EXPECT_TRUE(museum.stock.empty());
    // One ration is left in the pack, and its weight is all the player carries. What was removed
    // from the museum must not add to it.
    EXPECT_EQ(player.carried_weight, player.inventory[0].wgt);
}

TEST_F(Stores, WhatFallsOutOfAFullPackStaysInTheHomeOrEndsTheVisit) {
    // Runs up to and including the overflow slot. The differing bonuses keep the swords from
    // stacking, so each takes a slot of its own.
    for (int bonus = 0; bonus <= slot::overflow; ++bonus) {
        object_record sword = ware(Tval::sword, sval::sword::long_sword);
        sword.tohit = static_cast<std::int16_t>(bonus);
        carry_into_pack(player, sword);
    }
    ASSERT_TRUE(player.inventory[slot::overflow].exists());
    // No escape is scripted, because the shop ends the visit itself. The extra sword stays in the
    // overflow slot, which the visit to the home below relies on.
    visit(shop_selling({}), {" "});
    EXPECT_TRUE(said("ザックからアイテムがあふれそうなので、あわてて店から出た..."));

    store_record& home = store_with(StoreFlag::your_home);
    visit(home, {" ", "\033"});
    EXPECT_TRUE(said("ザックからアイテムがあふれてしまった！"));
    EXPECT_FALSE(player.inventory[slot::overflow].exists());
    ASSERT_EQ(home.stock_count(), 1);
    EXPECT_EQ(home.stock[0].tval, Tval::sword);
}

TEST_F(Stores, PagesWrapAndTheLastOneGoesWithItsLastEntry) {
    store_record& home = store_with(StoreFlag::your_home);
    // A page holds 12 entries, so the thirteenth kind stands alone on the second page.
    for (int sval = 0; sval < 13; ++sval) home_carry(home, ware(Tval::food, sval));
    // "-" on the first page wraps to the last one, where "a" is the thirteenth kind. Taking it
    // removes that page, and the first page must show up with its twelfth entry, "l", on row 17.
    visit(home, {"-", "g", "a", "\033"});
    EXPECT_EQ(player.inventory[0].sval, 12);
    EXPECT_TRUE(last_question[17].starts_with("l) "));

    // As the guide says, the last page too says there is more, and the space after it turns to the first.
    ASSERT_TRUE(contains_text(beginners_guide(), "端のページからは反対の端へ回り、「-続く-」はどのページにも出ます。"));
    // Brings the second page back for the checks of turning pages.
    home_carry(home, ware(Tval::food, 12));
    const auto shown = [this](std::string_view text) {
        return std::ranges::any_of(last_question, [text](const std::string& row) { return contains_text(row, text); });
    };
    visit(home, {"-", "\033"});
    EXPECT_TRUE(shown("(2ページ)"));
    EXPECT_TRUE(shown("-続く-"));
    // One step back leads to the last page, and the space from there leads to the first.
    visit(home, {"-", " ", "\033"});
    EXPECT_TRUE(shown("(1ページ)"));
}

} // namespace
