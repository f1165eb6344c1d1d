#include <ranges>

#include "core/key_input.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/store.h"
#include "model/sval.h"
#include "object/value.h"
#include "support/town_play.h"

namespace {

creature_record& player = player_creature;

store_record& store_with(StoreFlag flag) {
    return *std::ranges::find_if(store_list, [&](const store_record& store) { return store.flags.has(flag); });
}

int stock_number_of(const store_record& store, Tval tval, int sval) {
    for (const object_record& object : store.stock) {
        if (object.is(tval, sval)) return object.number;
    }
    return 0;
}

/// The gold that changed hands at the last price that both sides named.
class TownByKeys : public TownPlay {
protected:
    TownByKeys() {
        on_question = [this] { haggle(); };
    }

    /// Buying: offers the price asked. Selling: asks for a half more once, then takes what the shop names.
    void haggle() {
        if (getenv("SHOW_QUESTIONS")) std::cerr << screen.screen_utf8();
        // Back at the shop's own prompt once the command is over.
        if (at_command_prompt) return type("\033");
        if (contains_text(row(0), "[y/n]")) return type("y");
        const bool selling = screen_shows("提示する価格?");
        if (!selling && !screen_shows("提示する金額?")) {
            ADD_FAILURE() << "an unexpected question\n" << screen.screen_utf8();
            return type("\033");
        }
        agreed = named_price();
        if (selling && !asked_more) {
            asked_more = true;
            return type(std::to_string(agreed + agreed / 2 + 1) + "\r");
        }
        type(std::to_string(agreed) + "\r");
    }

    int agreed = 0;
    bool asked_more = false;
};

struct Goods {
    Tval tval;
    int sval;
};

constexpr Goods torch = {Tval::light, sval::light::torch};

TEST_F(TownByKeys, TradeHomeAndMuseumKeepGoldAndGoodsInStep) {
    int gold = 0;
    int in_pack = 0;
    int in_stock = 0;
    const auto general = []() -> store_record& { return store_with(StoreFlag::general); };
    Goods wares{};
    const auto dearest = [&] {
        const auto& stock = general().stock;
        return std::ranges::max_element(stock, {}, [](const object_record& o) { return object_known_value(o); });
    };
    play_new_game(Town::lumea, {
                                   [&] {
                                       manual_haggle = true;
                                       player.gold = gold = 50000;
                                       // The first visit stocks the shop.
                                       type(walk_into("CITY_GENERAL_STORE"));
                                   },
                                   [&] {
                                       expect_map_drawn("looking");
                                       const auto stack = dearest();
                                       wares = Goods{stack->tval, stack->sval};
                                       in_pack = pack_count_of(wares.tval, wares.sval);
                                       in_stock = stack->number;
                                       type(walk_into("CITY_GENERAL_STORE") + "p" +
                                            item_key(static_cast<int>(stack - general().stock.begin())) +
                                            (in_stock > 1 ? "1\r" : ""));
                                   },
                                   [&] {
                                       expect_map_drawn("buying");
                                       EXPECT_GT(agreed, 0);
                                       EXPECT_EQ(player.gold, gold - agreed);
                                       EXPECT_EQ(pack_count_of(wares.tval, wares.sval), in_pack + 1);
                                       EXPECT_EQ(stock_number_of(general(), wares.tval, wares.sval), in_stock - 1);
                                       gold = player.gold;
                                       in_pack = pack_count_of(wares.tval, wares.sval);
                                       in_stock = stock_number_of(general(), wares.tval, wares.sval);
                                       type(walk_into("CITY_GENERAL_STORE") + "s" +
                                            item_key(pack_slot_of(wares.tval, wares.sval)) +
                                            (in_pack > 1 ? "1\r" : ""));
                                   },
                                   [&] {
                                       expect_map_drawn("selling");
                                       EXPECT_TRUE(asked_more);
                                       EXPECT_EQ(player.gold, gold + agreed);
                                       EXPECT_EQ(pack_count_of(wares.tval, wares.sval), in_pack - 1);
                                       EXPECT_EQ(stock_number_of(general(), wares.tval, wares.sval), in_stock + 1);
                                   },
                               });
}

TEST_F(TownByKeys, GoodsLeftAtHomeAreThereAfterALoadAndTheMuseumKeepsWhatIsGiven) {
    int torches = 0;
    const auto home = []() -> store_record& { return store_with(StoreFlag::your_home); };
    play_new_game(Town::lumea, {
        [&] {
            torches = pack_count_of(torch.tval, torch.sval);
            ASSERT_GE(torches, 3);
            type(walk_into("CITY_HOME") + "d" + item_key(pack_slot_of(torch.tval, torch.sval)) + "2\r");
        },
        [&] {
            expect_map_drawn("the home");
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 2);
            EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 2);
            type(walk_into("CITY_MUSEUM") + "d" + item_key(pack_slot_of(torch.tval, torch.sval)) + "1\r");
        },
        [&] {
            expect_map_drawn("the museum");
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 3);
            EXPECT_EQ(stock_number_of(store_with(StoreFlag::museum), torch.tval, torch.sval), 1);
            type("\x13");
        },
    });
    ASSERT_FALSE(savefile_path.empty());
    // Nothing of the first game is left to find but the savefile.
    store_list.clear();
    play_saved_game({
        [&] {
            EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 2);
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 3);
            type(walk_into("CITY_HOME") + "p" + "a" + "2\r");
        },
        [&] {
            expect_map_drawn("the home after the load");
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 1);
            EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 0);
        },
    });
}

} // namespace
