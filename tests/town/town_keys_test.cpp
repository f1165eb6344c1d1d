/*
 * Plays whole games by keys, walking into shops and buildings and checking that gold, goods and
 * map agree afterwards. A test hands a list of steps to play_new_game or play_saved_game; a step
 * usually checks what the keys of the step before have done and then types the next ones, so the
 * last check needs a step of its own. Questions that come up in between go to on_question, which
 * is haggle unless a test puts its own handler there. Steps pass figures on through locals
 * captured by reference and through the fixture's counters, while the game itself lives in
 * globals.
 */
#include <algorithm>
#include <optional>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "creature/experience.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/slot.h"
#include "model/species.h"
#include "model/store.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/pack.h"
#include "object/value.h"
#include "support/town_play.h"
#include "town/arena.h"
#include "town/bounty.h"
#include "town/building.h"
#include "town/monster_battle.h"
#include "town/store/turnover.h"
#include "town/store_stock.h"
#include "world/grid_terrain.h"

namespace {

// Another name for the game's own creature, so gold or hit points set here change the running
// game.
creature_record& player = player_creature;

// Some store must have the flag, as the search result is used unchecked. The reference points into
// store_list and is good only as long as that list is not refilled.
store_record& store_with(StoreFlag flag) {
    return *std::ranges::find_if(store_list, [&](const store_record& store) { return store.flags.has(flag); });
}

// Gives the size of the first matching stack, not the sum over several, and 0 when the shelf has
// none. A stack that was sold out therefore compares like one of size 0.
int stock_number_of(const store_record& store, Tval tval, int sval) {
    for (const object_record& object : store.stock) {
        if (object.is(tval, sval)) return object.number;
    }
    return 0;
}

/// One action of a building, and what it must have done besides taking its price.
struct Service {
    // Names the service in failure messages.
    const char* name;
    // Serves both as the index into building_defs and as the number in the tag of the building's
    // entrance.
    int building;
    char letter;
    std::string keys; ///< After the action's letter.
    /// May give more keys.
    std::function<std::string()> prepare;
    // Runs in the step after the service, once the map is back. May be left empty when the price
    // is all there is to check.
    std::function<void()> check;
    bool priced_by_item = false; ///< Costs more than the action's own price.
    int items = 1;               ///< The price is for each of a stack.
};

// Turns a letter into its position among the building's actions, which is how prices are looked
// up. The letter must be one of the building's own, since an unknown one would give a position
// past the end.
int action_slot(int building, char letter) {
    const auto& letters = building_defs[building].action_letters;
    return static_cast<int>(std::ranges::find(letters, letter) - letters.begin());
}

// Building 5 gives "BUILDING_5", the tag by which walk_into finds the entrance.
std::string building_tag(int building) {
    return "BUILDING_" + std::to_string(building);
}

/// The gold that changed hands at the last price that both sides named.
class TownByKeys : public TownPlay {
protected:
    // Sets the default answers to questions. A test that needs others assigns on_question again
    // before it starts the game.
    TownByKeys() {
        on_question = [this] { haggle(); };
    }

    /// Buying: offers the price asked. Selling: asks for a half more once, then takes what the shop names.
    void haggle() {
        // Back at the shop's own prompt once the command is over.
        if (at_command_prompt) return type("\033");
        // The questions are told apart by the text on the screen, and the first match wins. The
        // known questions come before the price prompts, and what matches none of them is reported
        // as a failure at the end.
        if (contains_text(row(0), "[y/n]")) return type("y");
        if (screen_shows("どの能力値を上げますか")) return type("a");
        // Return accepts the number of charges that the prompt suggests.
        if (contains_text(row(0), "何回分充填しますか")) return type("\r");
        // The casino's question for another round is also the moment when the result of the last
        // round is still on the screen, so it is read there.
        if (screen_shows("もう一度(Y/N)？")) return finish_game();
        if (contains_text(row(0), "何番？")) return type("4\r");
        // Keeps the whole hand: down to the button that settles it.
        if (screen_shows("残すカードを決めて下さい")) return type("2 ");
        // A building's menu that has come back after its service is left with escape.
        if (screen_shows("ESC) 建物を出る")) return type("\033");
        const bool selling = screen_shows("提示する価格?");
        // Fails the test but still types escape, so that the game can go on instead of waiting at
        // a question nobody answers.
        if (!selling && !screen_shows("提示する金額?")) {
            ADD_FAILURE() << "an unexpected question\n" << screen.screen_utf8();
            return type("\033");
        }
        // Overwritten at every price question, so after a haggle it holds the last price the shop
        // named, which is the one that was accepted.
        agreed = named_price();
        // Happens once per test. If the shop first offers 100, the answer is 100 + 50 + 1 = 151;
        // the added 1 keeps the demand above the offer even when half of it rounds down to 0.
        if (selling && !asked_more) {
            asked_more = true;
            first_offer = agreed;
            return type(std::to_string(agreed + agreed / 2 + 1) + "\r");
        }
        type(std::to_string(agreed) + "\r");
    }

    /// Notes what the round paid, and plays another until there have been enough.
    void finish_game() {
        // The odds are read from the number right after this label.
        const std::string odds = "倍率: ";
        const std::string shown = screen.screen_text();
        if (screen_shows("あなたの勝ち")) {
            ++wins;
            // Counts the net change: with a stake of 10 and odds of 3 the purse grows by 10 * (3 -
            // 1) = 20, because the stake itself was paid before.
            gold_change += stake * (std::stoi(shown.substr(shown.find(odds) + odds.size())) - 1);
        } else {
            gold_change -= stake;
        }
        // Answers "y" after each of the first five rounds and "n" after the sixth.
        type(++games_played < rounds ? "y" : "n");
    }

    /// What a bet on a monster battle won or lost, by the result that was told; none when no result was told.
    static std::optional<int> battle_winnings(int bet) {
        // Both arrays go by the same order: lost, won, drawn. A bet of 50 with a payout of 120 is
        // a change of -50, 70 or 0.
        const std::string_view results[] = {"残念でした。", "を受け取った。", "引き分け"};
        const int change[] = {-bet, battle_payout - bet, 0};
        for (std::size_t outcome = 0; outcome < std::size(results); ++outcome) {
            // Searches the messages told so far, so the log has to be cleared before the battle,
            // or an older message could be taken for its result.
            if (said(results[outcome])) return change[outcome];
        }
        return std::nullopt;
    }

    /// Uses each service in turn, each from a purse of 100000, as a warrior of level 30.
    template <std::size_t count>
    void use_services(Town town, const Service (&services)[count]);

    // The price of the latest deal, written by haggle and compared with the purse by the steps.
    int agreed = 0;
    bool asked_more = false;
    int first_offer = 0;
    static constexpr int stake = 10;
    static constexpr int rounds = 6;
    // This and the two counters below cover one game of chance. The casino test sets them back to
    // zero before it starts the next game.
    int games_played = 0;
    int wins = 0;
    int gold_change = 0;
};

template <std::size_t count>
void TownByKeys::use_services(Town town, const Service (&services)[count]) {
    // These locals are captured by reference in the steps. That works because the game is played
    // to its end before this function returns.
    std::vector<Step> steps;
    int gold = 0;
    int price = 0;
    const Service* last = nullptr;
    // Settles the service of the step before. It does nothing on the first call, when no service
    // has been used yet.
    const auto check_last = [&] {
        if (last == nullptr) return;
        expect_map_drawn(last->name);
        if (last->priced_by_item) {
            // The exact price depends on the item, so it is enough that more than the action's own
            // price was taken.
            EXPECT_LT(player.gold, gold - price) << last->name;
        } else {
            // For a stack the price counts per piece: 20 arrows cost 20 times the action's price.
            EXPECT_EQ(player.gold, gold - price * last->items) << last->name;
        }
        if (last->check) last->check();
    };
    // A seasoned warrior, whom the smiths can improve by a few points.
    steps.push_back([this] {
        // Enough experience to pass level 29 makes the character level 30. The escape types
        // something harmless, so the step ends and the first service can begin.
        gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
        type("\033");
    });
    for (const Service& service : services) {
        // The capture binds to the element of the array rather than to the loop's own variable, as
        // the step runs long after the loop is over.
        steps.push_back([&, &service = service] {
            check_last();
            last = &service;
            // Filled up anew for each service, after the last one was checked, so that no service
            // fails for want of gold and the sums stay independent.
            player.gold = gold = 100000;
            // Runs before the keys are put together, because it may add the item whose key is
            // returned here.
            const std::string more = service.prepare ? service.prepare() : "";
            // Looked up while the game runs and the character stands ready, not when the list of
            // steps is built.
            price =
                building_action_price(building_defs[service.building], action_slot(service.building, service.letter));
            type(walk_into(building_tag(service.building)) + service.letter + service.keys + more);
        });
    }
    // The last service has no step after it, so its check is added as one.
    steps.push_back(check_last);
    play_new_game(town, std::move(steps));
}

struct Goods {
    Tval tval;
    int sval;
};

// Used by the test of home and museum, as something plain that stacks.
constexpr Goods torch = {Tval::light, sval::light::torch};

TEST_F(TownByKeys, BuyingAndSellingByHaggleKeepGoldAndGoodsInStep) {
    // Haggling is the first of the birth options.
    birth_option_keys = "y";
    // These three are noted by one step and compared by the next.
    int gold = 0;
    int in_pack = 0;
    int in_stock = 0;
    const auto general = []() -> store_record& { return store_with(StoreFlag::general); };
    Goods wares{};
    // Needs a stocked shelf, which the first visit provides. The result points into the stock and
    // is valid only until the stock changes.
    const auto dearest = [&] {
        const auto& stock = general().stock;
        return std::ranges::max_element(stock, {}, [](const object_record& o) { return object_known_value(o); });
    };
    play_new_game(Town::lumea, {
                                   [&] {
                                       EXPECT_TRUE(manual_haggle);
                                       player.gold = gold = 50000;
                                       // The first visit stocks the shop.
                                       type(walk_into("CITY_GENERAL_STORE"));
                                   },
                                   [&] {
                                       expect_map_drawn("looking");
                                       const auto stack = dearest();
                                       // Keeps the kind itself, since the iterator cannot be
                                       // relied on after the purchase has changed the shelf.
                                       wares = Goods{stack->tval, stack->sval};
                                       in_pack = pack_count_of(wares.tval, wares.sval);
                                       in_stock = stack->number;
                                       // A quantity is asked for only when there is more than one,
                                       // so "1\r" is typed only then. With a single ware those
                                       // keys would be taken as an offer of one gold piece.
                                       type(walk_into("CITY_GENERAL_STORE") + "p" +
                                            item_key(static_cast<int>(stack - general().stock.begin())) +
                                            (in_stock > 1 ? "1\r" : ""));
                                   },
                                   [&] {
                                       expect_map_drawn("buying");
                                       EXPECT_GT(agreed, 0);
                                       EXPECT_EQ(player.gold, gold - agreed);
                                       EXPECT_EQ(pack_count_of(wares.tval, wares.sval), in_pack + 1);
                                       // If the last one was bought, the stack is gone and its
                                       // count of 0 still fits.
                                       EXPECT_EQ(stock_number_of(general(), wares.tval, wares.sval), in_stock - 1);
                                       // The sale is measured from the state after the purchase,
                                       // so the figures are noted again.
                                       gold = player.gold;
                                       in_pack = pack_count_of(wares.tval, wares.sval);
                                       in_stock = stock_number_of(general(), wares.tval, wares.sval);
                                       // The quantity goes by the same rule as for the purchase,
                                       // this time by what the pack holds.
                                       type(walk_into("CITY_GENERAL_STORE") + "s" +
                                            item_key(pack_slot_of(wares.tval, wares.sval)) +
                                            (in_pack > 1 ? "1\r" : ""));
                                   },
                                   [&] {
                                       expect_map_drawn("selling");
                                       // Shows that the shop's first offer was really turned down,
                                       // without which the comparison of the two offers would mean
                                       // nothing.
                                       EXPECT_TRUE(asked_more);
                                       // The shop came up from its first offer.
                                       EXPECT_GT(agreed, first_offer);
                                       EXPECT_EQ(player.gold, gold + agreed);
                                       EXPECT_EQ(pack_count_of(wares.tval, wares.sval), in_pack - 1);
                                       EXPECT_EQ(stock_number_of(general(), wares.tval, wares.sval), in_stock + 1);
                                   },
                               });
}

TEST_F(TownByKeys, GoodsLeftAtHomeAreThereAfterALoadAndTheMuseumKeepsWhatIsGiven) {
    int torches = 0;
    // Looks the home up anew at each use. The list of stores is emptied and filled again between
    // the two games, which would leave a kept reference dangling.
    const auto home = []() -> store_record& { return store_with(StoreFlag::your_home); };
    play_new_game(Town::lumea,
                  {
                      [&] {
                          carry_into_pack(player, make_plain_object(torch.tval, torch.sval).with_number(3));
                          // Counted after the three were added, because the character may have
                          // started with some torches.
                          torches = pack_count_of(torch.tval, torch.sval);
                          type(walk_into("CITY_HOME") + "d" + item_key(pack_slot_of(torch.tval, torch.sval)) + "2\r");
                      },
                      [&] {
                          expect_map_drawn("the home");
                          // Of the count at the start, 2 go to the home here and 1 to the museum
                          // in the next step. After the load 2 come back, which leaves one less
                          // than at the start.
                          EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 2);
                          EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 2);
                          type(walk_into("CITY_MUSEUM") + "d" + item_key(pack_slot_of(torch.tval, torch.sval)) + "1\r");
                      },
                      [&] {
                          expect_map_drawn("the museum");
                          EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 3);
                          EXPECT_EQ(stock_number_of(store_with(StoreFlag::museum), torch.tval, torch.sval), 1);
                          // Control-S, the key that saves the game.
                          type("\x13");
                      },
                  });
    // Without a savefile the second game would have nothing to load, so the test stops here.
    ASSERT_FALSE(savefile_path.empty());
    // Nothing of the first game is left to find but the savefile.
    store_list.clear();
    play_saved_game({
        [&] {
            // Checked before any key is typed, so the numbers come straight from the savefile.
            EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 2);
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 3);
            type(walk_into("CITY_HOME") + "p" + "a" + "2\r");
        },
        [&] {
            expect_map_drawn("the home after the load");
            EXPECT_EQ(pack_count_of(torch.tval, torch.sval), torches - 1);
            // Both torches were taken, so the stack is gone from the home.
            EXPECT_EQ(stock_number_of(home(), torch.tval, torch.sval), 0);
        },
    });
}

// These numbers are positions in building_defs and are looked for as entrances in the town of the
// test.
constexpr int guild = 5;
constexpr int chapel = 6;
constexpr int college = 7;
constexpr int inn = 4;

TEST_F(TownByKeys, EveryServiceTakesItsPriceAndTheMapComesBack) {
    // Reads the slot at each call, so the check sees the weapon as it is after the service.
    const auto weapon = []() -> object_record& { return player.inventory[slot::first_hand]; };
    const auto body = []() -> object_record& { return player.inventory[slot::body]; };
    int wand = -1;
    int hit_before = 0;
    int ac_before = 0;
    // The order matters at the college: the wand that is carried in for the first identification
    // is the one recharged afterwards, first alone and then together with the rest.
    const Service services[] = {
        {"compare weapons", guild, 'c', "/a/a ", {}, {}},
        {"armour class", guild, 'e', " ", {}, {}},
        {"enchant a weapon", guild, 'w', "/a",
         [&] {
             // The two bonuses are added up, because an improvement may raise either of them.
             hit_before = weapon().tohit + weapon().todam;
             return "";
         },
         [&] { EXPECT_GT(weapon().tohit + weapon().todam, hit_before); }},
        {"enchant armour", guild, 'a', "/n",
         [&] {
             ac_before = body().toac;
             return "";
         },
         [&] { EXPECT_GT(body().toac, ac_before); }},
        {"resize", guild, 's', "/n", {}, [&] { EXPECT_TRUE(said("改良の必要はありません。")); }},
        {"heal", chapel, 'h', "",
         [&] {
             // Nearly dead, so that healing has something to do and any gain shows.
             player.hp = 1;
             return "";
         },
         [&] { EXPECT_GT(player.hp, 1); }},
        {"identify one", college, 'i', "",
         [&] {
             // Remembers the slot to answer which item is meant. The check looks the wand up again
             // by kind, as its place may change.
             wand = carry_into_pack(player, make_plain_object(Tval::wand, sval::wand::magic_missile));
             return item_key(wand);
         },
         [&] { EXPECT_TRUE(is_object_known(player.inventory[pack_slot_of(Tval::wand, sval::wand::magic_missile)])); }},
        {"recharge one", college, 'r', "",
         [&] {
             // Found again by kind, since identifying it or carrying other things may have moved
             // it.
             wand = pack_slot_of(Tval::wand, sval::wand::magic_missile);
             // An empty wand makes any charge at all a proof that the service worked.
             player.inventory[wand].pval = 0;
             return item_key(wand);
         },
         [&] { EXPECT_GT(player.inventory[pack_slot_of(Tval::wand, sval::wand::magic_missile)].pval, 0); }, true},
        {"identify all", college, 'a', "",
         [&] {
             // A potion that was not there before, and so is still unknown when the whole pack is
             // identified.
             carry_into_pack(player, make_plain_object(Tval::potion, sval::potion::speed));
             return "";
         },
         [&] { EXPECT_TRUE(is_object_known(player.inventory[pack_slot_of(Tval::potion, sval::potion::speed)])); }},
        {"recharge all", college, 'c', "",
         [&] {
             // Emptied once more, or the charges from the single recharge would pass the check
             // without any work done.
             player.inventory[pack_slot_of(Tval::wand, sval::wand::magic_missile)].pval = 0;
             return "";
         },
         [&] { EXPECT_GT(player.inventory[pack_slot_of(Tval::wand, sval::wand::magic_missile)].pval, 0); }, true},
        {"sleep", inn, 'r', "",
         [&] {
             // The check asks for full hit points, unlike the one for the healer, which accepts
             // any gain.
             player.hp = 1;
             return "";
         },
         [&] { EXPECT_EQ(player.hp, player.max_hp); }},
        {"eat", inn, 'f', "",
         [&] {
             // Low enough for a meal to raise it, which is what the check looks for.
             player.food = 2000;
             return "";
         },
         [&] { EXPECT_GT(player.food, 2000); }},
    };
    use_services(Town::lumea, services);
    // Still -1 if the college's steps never prepared a wand.
    EXPECT_GE(wand, 0);
}

// This building is visited in Himuro, not in the town of the other tests.
constexpr int fletcher = 14;

TEST_F(TownByKeys, TheFletcherImprovesAmmunitionAndBows) {
    constexpr int quiver = 20;
    int arrows = -1;
    int bow = -1;
    int arrow_bonus = 0;
    int bow_bonus = 0;
    // Adds both bonuses of a slot, so that it does not matter which of them the smith raised.
    const auto bonus = [](int slot) { return player.inventory[slot].tohit + player.inventory[slot].todam; };
    const Service services[] = {
        {"enchant ammunition", fletcher, 'a', "",
         [&] {
             // The stack of 20 matches the item count given at the end of this entry, by which the
             // expected price is multiplied.
             arrows = carry_into_pack(player, make_plain_object(Tval::arrow, sval::ammo::normal).with_number(quiver));
             // Measured in the slot just returned, before the service; the check searches for the
             // arrows by kind.
             arrow_bonus = bonus(arrows);
             return item_key(arrows);
         },
         [&] { EXPECT_GT(bonus(pack_slot_of(Tval::arrow, sval::ammo::normal)), arrow_bonus); }, false, quiver},
        {"enchant a bow", fletcher, 'b', "",
         [&] {
             bow = carry_into_pack(player, make_plain_object(Tval::launcher, sval::launcher::long_bow));
             bow_bonus = bonus(bow);
             return item_key(bow);
         },
         [&] { EXPECT_GT(bonus(pack_slot_of(Tval::launcher, sval::launcher::long_bow)), bow_bonus); }},
    };
    // Another town than in the test above, but the same purse and the same checks after each
    // service.
    use_services(Town::himuro, services);
}

// A game of the casino and the letter that starts it there.
struct Game {
    const char* name;
    char letter;
};

constexpr int casino = 3;

// Plays six rounds of each game through haggle and finish_game, which keep count of what should
// have been won or lost. The purse must agree with that count to the last coin.
TEST_F(TownByKeys, EachGameOfChancePaysItsOddsOrTakesTheStake) {
    const Game games[] = {
        {"in-between", 'i'}, {"craps", 'c'}, {"roulette", 's'}, {"dice slots", 'd'}, {"poker", 'p'},
    };
    std::vector<Step> steps;
    int gold = 0;
    const Game* last = nullptr;
    int all_wins = 0;
    // Settles the game of the step before, as long as there was one.
    const auto check_last = [&] {
        if (last == nullptr) return;
        expect_map_drawn(last->name);
        // Fewer rounds would mean that the question for another round was missed, and the sum
        // below would prove little.
        EXPECT_EQ(games_played, rounds) << last->name;
        EXPECT_EQ(player.gold, gold + gold_change) << last->name;
        // Gathered here, because the next game sets the fixture's count back to zero.
        all_wins += wins;
    };
    for (const Game& game : games) {
        steps.push_back([&, &game = game] {
            // Must come before the counters are cleared below, since it still reads those of the
            // game before.
            check_last();
            last = &game;
            player.gold = gold = 1000;
            games_played = wins = gold_change = 0;
            // Walks in, picks the game and stakes 10. All further questions are answered by
            // haggle.
            type(walk_into(building_tag(casino)) + game.letter + std::to_string(stake) + "\r");
        });
    }
    // Without gold every game, and the betting, turns the player away; the screen still comes back.
    for (const char letter : {'i', 'c', 's', 'd', 'p', 'm'}) {
        // The letter is captured by value, as the loop's variable is gone by the time the step
        // runs.
        steps.push_back([&, letter] {
            // Settles the last game played with gold when the first of these steps runs. After
            // that there is no game to settle, and the call does nothing.
            check_last();
            last = nullptr;
            // The step before the first letter was a real game, whose map check_last has already
            // checked.
            if (letter != 'i') expect_map_drawn("turned away");
            player.gold = 0;
            type(walk_into(building_tag(casino)) + letter);
        });
    }
    // Checks the last of the refusals, which has no further step to do it.
    steps.push_back([&] {
        expect_map_drawn("turned away");
        EXPECT_EQ(player.gold, 0);
    });
    play_new_game(Town::lumea, std::move(steps));
    // In 30 rounds at least one has to be won, or the branch that pays out was never tried.
    EXPECT_GT(all_wins, 0);
}

constexpr int arena = 2;
constexpr int bounty_office = 9;
constexpr int coach_tower = 10;
// Small against the purse of 10000, so the bet can surely be paid.
constexpr int bet = 50;

/// Two corpses of today's target, for the bounty office.
void carry_wanted_corpses() {
    // Reads today's target when it is called, so it belongs inside a step, once the game has
    // chosen one.
    object_record remains = make_plain_object(Tval::corpse, sval::corpse::corpse).with_number(2);
    remains.pval = today_target_species;
    carry_into_pack(player, remains);
}

TEST_F(TownByKeys, ArenaBattleBountyAndCoachSettleTheirAccounts) {
    int gold = 0;
    int fight = 0;
    int fights_won = 0;
    std::int16_t town = 0;
    play_new_game(Town::lumea,
                  {
                      [&] {
                          // Level 30, strong enough for the fight on the lowest rung of the arena.
                          gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
                          player.gold = gold = 10000;
                          carry_wanted_corpses();
                          type(walk_into(building_tag(bounty_office)) + "c");
                      },
                      [&] {
                          expect_map_drawn("the bounty");
                          // The amount is taken from the purse and then looked for in the message,
                          // so the two have to agree without the test knowing the price.
                          const int paid = player.gold - gold;
                          EXPECT_GT(paid, 0);
                          EXPECT_TRUE(said("賞金 " + std::to_string(paid) + "＄を手に入れた。"));
                          EXPECT_EQ(pack_count_of(Tval::corpse, sval::corpse::corpse), 0);
                          gold = player.gold;
                          fight = arena_fight_index;
                          type(walk_into(building_tag(arena)) + "a");
                      },
                      [&] {
                          // In the arena until the opponent falls; then out through the gate and the building.
                          ASSERT_TRUE(in_arena);
                          // Not a real loop over the monsters: the first one alive is attacked,
                          // and the step is asked to run again. When none is left the loop has no
                          // turn, and the step goes on to the way out.
                          for (const creature_record& monster : living_monsters()) {
                              again();
                              return type(attack(monster));
                          }
                          // Reached once, in the run of this step that finds no living opponent.
                          ++fights_won;
                          type(walk_into_building());
                      },
                      [&] {
                          expect_map_drawn("the arena");
                          EXPECT_FALSE(in_arena);
                          EXPECT_EQ(fights_won, 1);
                          // The victory moves the player one rung up, while the purse stays as it
                          // was.
                          EXPECT_EQ(arena_fight_index, fight + 1);
                          EXPECT_EQ(player.gold, gold);
                          // The battle's result is read from the log, so older messages have to go
                          // first.
                          clear_message_log();
                          type(walk_into(building_tag(casino)) + "m1" + std::to_string(bet) + "\r");
                      },
                      [&] {
                          expect_map_drawn("the battle");
                          EXPECT_FALSE(in_monster_battle);
                          const std::optional<int> change = battle_winnings(bet);
                          // No value means that no result was told at all, which must not pass for
                          // a draw.
                          ASSERT_TRUE(change.has_value());
                          EXPECT_EQ(player.gold, gold + *change);
                          gold = player.gold;
                          // Noted before the ride, to see that the coach really went somewhere
                          // else.
                          town = current_town;
                          // The buildings are those of the town where the player stands.
                          gold -= building_action_price(building_defs[coach_tower], action_slot(coach_tower, 'm'));
                          type(walk_into(building_tag(coach_tower)) + "ma");
                      },
                      [&] {
                          expect_map_drawn("the coach");
                          EXPECT_NE(current_town, town);
                          EXPECT_EQ(player.gold, gold);
                      },
                  });
}

TEST_F(TownByKeys, AnArenaWithoutItsOpponentLetsThePlayerOutWithNothingWon) {
    // The position in arena_table that this test starts from. It is checked to hold a unique
    // before anything is built on it.
    constexpr int unique_rung = 28;
    int gold = 0;
    play_new_game(Town::lumea, {
                                   [&] {
                                       // Far up the ladder, where the next opponent is a unique that was slain
                                       // elsewhere.
                                       arena_fight_index = unique_rung;
                                       ASSERT_TRUE(species_info[arena_table[unique_rung].species].is_unique());
                                       // With none allowed alive, the opponent cannot be placed,
                                       // just as after its death elsewhere.
                                       species_info[arena_table[unique_rung].species].max_alive = 0;
                                       gold = player.gold;
                                       type(walk_into(building_tag(arena)) + "a");
                                   },
                                   [&] {
                                       ASSERT_TRUE(in_arena);
                                       // The way out is open from the start, as there is nobody
                                       // left to beat who could open it.
                                       EXPECT_TRUE(player.arena_exit_open);
                                       // Names the species of any monster that was placed after
                                       // all.
                                       for (const creature_record& monster : living_monsters())
                                           ADD_FAILURE() << monster.species;
                                       type(walk_into_building());
                                   },
                                   [&] {
                                       expect_map_drawn("the empty arena");
                                       EXPECT_FALSE(in_arena);
                                       // Neither a rung nor gold is gained by walking out of an
                                       // empty arena.
                                       EXPECT_EQ(arena_fight_index, unique_rung);
                                       EXPECT_EQ(player.gold, gold);
                                   },
                               });
}

TEST_F(TownByKeys, TheBeginnersGuideSendsEachWareToAShopThatSellsIt) {
    // The guide's shopping list, as lines of a door's digit, the shop's name and what to buy there.
    const auto guide_line_for = [](std::string_view wares) {
        // Opened anew for each search, so every call reads from the top.
        File guide = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
        while (const auto line = read_text_line(guide)) {
            // A line of the list has four blanks, the digit of the door at 4, and the name from 6
            // on. The length is checked before the digit is read.
            if (line->starts_with("    ") && line->size() > 6 && is_digit((*line)[4]) && contains_text(*line, wares))
                return *line;
        }
        ADD_FAILURE() << "the guide does not send anyone to buy " << cp932_to_utf8(std::string(wares));
        // Long enough for the caller to read a digit at 4 and cut an empty name at 6, so a missing
        // line gives a plain failure instead of an exception.
        return std::string("    0 ");
    };
    // The words as the guide writes them, with the kinds they cover. A shop that sells one of the
    // kinds is enough.
    struct Ware {
        std::string_view words;
        std::vector<std::pair<Tval, int>> kinds;
    };
    const Ware wares[] = {
        {"食料", {{Tval::food, sval::food::ration}}},
        {"松明", {{Tval::light, sval::light::torch}}},
        {"傷を治す薬",
         {{Tval::potion, sval::potion::cure_light_wounds},
          {Tval::potion, sval::potion::cure_serious_wounds},
          {Tval::potion, sval::potion::cure_critical_wounds}}},
        {"ショート・テレポートの巻物", {{Tval::scroll, sval::scroll::short_teleport}}},
    };

    // Finds the words only where they stand within a single line of the guide.
    const auto guide_says = [](std::string_view words) {
        File guide = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
        while (const auto line = read_text_line(guide)) {
            if (contains_text(*line, words)) return true;
        }
        return false;
    };
    const std::string_view sold_out_note = "品切れ";
    EXPECT_TRUE(guide_says("闇市")) << "the guide names the one other shop that may have a ware";
    // The guide tells on the game's clock how often a shelf gains a ware.
    constexpr int minutes_per_turnover = turns_per_turnover * 24 * 60 / turns_per_day;
    // The minutes are split into hours and a rest: 150 minutes would read as 2 hours and 30
    // minutes. If the length of a turnover changes, the guide has to change with it.
    const std::string turnover_time =
        format_text("時計で %d 時間 %d 分", minutes_per_turnover / 60, minutes_per_turnover % 60);
    EXPECT_TRUE(guide_says(turnover_time)) << "the guide does not say " << cp932_to_utf8(turnover_time);
    // Counts wares that were off the shelf during the visit, for the check at the end.
    int missing_wares = 0;

    std::vector<Step> steps;
    // Set by each step before it walks in, and read by the handler that runs inside the shop.
    const Ware* shopping = nullptr;
    std::string shop_name;
    bool inside = false;
    // Takes the place of haggle for this test. It is called when the shop waits for a command,
    // checks the shop against the guide's line, and leaves with escape.
    on_question = [&] {
        // The player stands on the door while inside, so the grid below tells which entrance was
        // used.
        const store_record* store = store_for_entrance(current_town, feature_at(player.pos()).subtype);
        EXPECT_TRUE(screen_shows("[" + shop_name + "]")) << "buying " << cp932_to_utf8(std::string(shopping->words));
        ASSERT_NE(store, nullptr);
        // Asks what the shop deals in at all, not what happens to be on its shelf today.
        const auto sold_here = [&](const auto& kind) {
            return std::ranges::count(store->kinds, lookup_object_kind(kind.first, kind.second)) != 0;
        };
        EXPECT_TRUE(std::ranges::any_of(shopping->kinds, sold_here))
            << cp932_to_utf8(shop_name) << " sells no " << cp932_to_utf8(std::string(shopping->words));
        // For a ware not on the shelf the guide sends the player back later or to the black market, since no
        // other shop of the town deals in it.
        constexpr int entrance_subtypes = 10;
        for (int subtype = 0; subtype < entrance_subtypes; ++subtype) {
            const store_record* other = store_for_entrance(current_town, subtype);
            // Passes over doors without a store, the shop itself, the home and museum, and the
            // black market, which the guide names as the other place to look.
            if (other == nullptr || other == store || !other->is_shop() || other->is_black_market()) continue;
            EXPECT_FALSE(std::ranges::any_of(
                shopping->kinds,
                [&](const auto& kind) {
                    return std::ranges::count(other->kinds, lookup_object_kind(kind.first, kind.second)) != 0;
                }))
                << "the shop behind entrance " << subtype << " also sells "
                << cp932_to_utf8(std::string(shopping->words));
        }
        // The shelf holds a few of the shop's wares at a time: a guide that sends the player for one must say so.
        const auto on_shelf = [&](const auto& kind) {
            return std::ranges::any_of(store->stock,
                                       [&](const object_record& object) { return object.is(kind.first, kind.second); });
        };
        // Being out of stock is allowed, but only as long as the guide warns of it.
        if (!std::ranges::any_of(shopping->kinds, on_shelf)) {
            ++missing_wares;
            EXPECT_TRUE(guide_says(sold_out_note))
                << cp932_to_utf8(shop_name) << " has no " << cp932_to_utf8(std::string(shopping->words))
                << " today, and the guide promises it";
        }
        // Set at the very end, so an early stop in the checks above leaves it false, and the next
        // step reports it.
        inside = true;
        type("\033");
    };
    for (const Ware& ware : wares) {
        steps.push_back([&] {
            shopping = &ware;
            const std::string line = guide_line_for(ware.words);
            const char digit = line[4];
            // The name ends at the first double blank. In "    1 Shop  goods" it is the four
            // characters from 6 on.
            const auto name_end = line.find("  ", 6);
            shop_name = line.substr(6, name_end - 6);
            inside = false;
            // Finds the door by the digit it shows on the map, the same one the guide prints.
            type(step_into([digit](Pos pos) {
                return grid_has(pos, Terrain::store) && feature_at(pos).symbol[lighting::normal] == digit;
            }));
        });
        // A second step for each ware, after the shop was left. It shows that the handler ran and
        // that the map came back.
        steps.push_back([&] {
            EXPECT_TRUE(inside) << cp932_to_utf8(shop_name);
            expect_map_drawn("leaving the shop");
            type("\033");
        });
    }
    play_new_game(Town::reedferry, std::move(steps));
    // The first day's shelves of this game lack some of the wares, which is what the note is for.
    EXPECT_GT(missing_wares, 0);
}

TEST_F(TownByKeys, TheBeginnersGuideQuotesThePurchaseQuestionThatReturnSettles) {
    // With haggling off a purchase still asks for an offer; the guide quotes the question and says that Return
    // pays the price shown.
    std::string quoted;
    // Read before the game starts, so a guide without the quotation stops the test at once.
    File guide = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(guide)) {
        const std::string_view opening = "買うたびに「";
        const std::size_t open = line->find(opening);
        const std::size_t close = line->find("」と聞かれます");
        // Both marks must stand on the same line. With the opening at 0 and 12 bytes long, and the
        // closing at 40, the quotation is the 28 bytes from 12 on.
        if (open != std::string::npos && close != std::string::npos)
            quoted = line->substr(open + opening.size(), close - open - opening.size());
    }
    ASSERT_FALSE(quoted.empty()) << "the guide does not quote the purchase question";

    int gold = 0;
    // Stays at -1 when no price was ever asked, which the last step tells apart from a price of 0.
    int price = -1;
    on_question = [&] {
        // The order counts: the shop's own prompt is left and a quantity is settled first, so what
        // remains must be the question about the price.
        if (at_command_prompt) return type("\033");
        if (contains_text(row(0), "いくつですか")) return type("\r");
        EXPECT_TRUE(row(0).starts_with(quoted)) << screen.screen_utf8();
        // Read while the question is still on the screen, before Return answers it.
        price = named_price();
        type("\r");
    };
    play_new_game(Town::reedferry, {[&] {
                                        // Haggling has to be off, as the guide's sentence speaks
                                        // of buying without it.
                                        EXPECT_FALSE(manual_haggle);
                                        player.gold = gold = 50000;
                                        // Goes through the door marked 1 and buys the first ware
                                        // on the shelf.
                                        type(step_into([](Pos pos) {
                                                 return grid_has(pos, Terrain::store) &&
                                                        feature_at(pos).symbol[lighting::normal] == '1';
                                             }) +
                                             "pa");
                                    },
                                    [&] {
                                        ASSERT_GT(price, 0) << "nothing was asked";
                                        // Return alone must have paid exactly the price that the
                                        // question named.
                                        EXPECT_EQ(player.gold, gold - price);
                                    }});
}

} // namespace
