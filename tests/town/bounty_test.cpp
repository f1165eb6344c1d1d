/*
 * Checks the office that buys monster remains. A single call walks through the pack, asks about
 * each stack that is worth something and pays on a yes: gold for the rare beast and for today's
 * target, points and an item for a wanted monster. The fixture sets up one target of the day and
 * one wanted species, and tests put remains in the pack by storing the species in the item's pval.
 * The result of the call tells whether anything was offered, not whether it was sold.
 */
#include "core/format.h"
#include "core/text.h"
#include "model/species_id.h"
#include "support/game_test.h"
#include "town/bounty.h"

namespace {

// The sval of a corpse item tells which kind of remains it is.
constexpr int skeleton = 0;
constexpr int corpse = 1;

class Bounties : public GameTest {
protected:
    Bounties() {
        empty_inventory();
        player.gold = 0;
        // Clears the whole wanted list, so that the one entry set below is the only one that can
        // match.
        wanted_species.fill(0);
        today_target = find_species([](const Species& species) { return species.level >= 5 && !species.is_unique(); });
        today_target_species = static_cast<std::int16_t>(today_target);
        wanted = find_species([](const Species& species) { return species.level >= 10; });
        wanted_species[0] = static_cast<std::int16_t>(wanted);
    }

    // Remains name their monster through pval, so it has to be set after the item is in the pack.
    // Gives back the slot.
    int carry(Tval tval, int sval, int species, int number) {
        const int slot = give(tval, sval, number);
        player.inventory[slot].pval = static_cast<std::int16_t>(species);
        return slot;
    }

    int count_of(Tval tval, int species) const {
        int count = 0;
        // Slots 0 to 22 are the pack. Numbers are added up over the stacks, so split stacks count
        // in full.
        for (int slot = 0; slot < 23; ++slot) {
            const object_record& object = player.inventory[slot];
            if (object.exists() && object.tval == tval && object.pval == species) count += object.number;
        }
        return count;
    }

    int today_target = 0;
    int wanted = 0;
};

struct ExchangeCase {
    const char* name;
    Tval tval;
    int sval;
    bool of_target; ///< Else the rare beast.
    int number;
    int each; ///< 0: the target's level decides.
};

// Prices are for one piece, while a single yes sells the whole stack: two corpses of the rare
// beast bring 2 * 200000 = 400000.
TEST_F(Bounties, RemainsArePaidForByKindAndNumber) {
    const ExchangeCase cases[] = {
        {"a live rare beast", Tval::capture_ball, 0, false, 1, 1000000},
        {"two corpses of the rare beast", Tval::corpse, corpse, false, 2, 200000},
        {"a skeleton of the rare beast", Tval::corpse, skeleton, false, 1, 100000},
        {"three corpses of today's target", Tval::corpse, corpse, true, 3, 0},
        {"a skeleton of today's target", Tval::corpse, skeleton, true, 1, 0},
    };
    const int level = species_info[today_target].level;
    for (const ExchangeCase& test : cases) {
        empty_inventory();
        player.gold = 0;
        const int species = test.of_target ? today_target : species_id::rare_beast;
        carry(test.tval, test.sval, species, test.number);
        answer_in_turn({"y"});
        EXPECT_TRUE(exchange_bounty_corpses()) << test.name;
        // For a target of level 5 a corpse brings (5 + 2) * 50 = 350 and a skeleton 7 * 30 = 210,
        // so three corpses bring 1050.
        const int each = test.each != 0 ? test.each : (level + 2) * (test.sval == corpse ? 50 : 30);
        EXPECT_EQ(player.gold, each * test.number) << test.name;
        EXPECT_EQ(count_of(test.tval, species), 0) << test.name;
    }
}

TEST_F(Bounties, AWantedCorpseEarnsAPointAndItsReward) {
    carry(Tval::corpse, corpse, wanted, 1);
    carry(Tval::corpse, skeleton, wanted, 1);
    // One answer is enough for two items: once the corpse is paid for, the species no longer
    // matches the list and the skeleton raises no question.
    answer_in_turn({"y"});
    EXPECT_TRUE(exchange_bounty_corpses());
    EXPECT_TRUE(said("これで合計 1 ポイント獲得しました。"));
    EXPECT_TRUE(said("を貰った。"));
    // A paid entry stays in the list with an offset added, which marks it as done and still tells
    // which species it was.
    EXPECT_EQ(wanted_species[0], wanted + bounty_paid_offset);
    // The potion of the first reward is in the pack; the skeleton is offered no more.
    EXPECT_EQ(count_of(Tval::corpse, wanted), 1);
    int potions = 0;
    for (int slot = 0; slot < 23; ++slot) potions += player.inventory[slot].tval == Tval::potion ? 1 : 0;
    EXPECT_EQ(potions, 1);
    // Wanted monsters earn points and a reward item, not gold.
    EXPECT_EQ(player.gold, 0);
}

TEST_F(Bounties, DecliningStillCountsAsAnOffer) {
    carry(Tval::corpse, corpse, today_target, 2);
    answer_in_turn({"n"});
    // The result is true although nothing was sold, and so the message about having nothing of
    // value stays away.
    EXPECT_TRUE(exchange_bounty_corpses());
    EXPECT_FALSE(said("賞金を得られそうなものは持っていなかった。"));
    EXPECT_EQ(count_of(Tval::corpse, today_target), 2);
    EXPECT_EQ(player.gold, 0);
}

TEST_F(Bounties, NothingToOffer) {
    give(Tval::food, 35);
    EXPECT_FALSE(exchange_bounty_corpses());
    EXPECT_TRUE(said("賞金を得られそうなものは持っていなかった。"));
}

TEST_F(Bounties, SeveralPaidStacksAreAllOfferedThoughTheSlotsMove) {
    carry(Tval::corpse, corpse, species_id::rare_beast, 1);
    carry(Tval::corpse, corpse, species_id::rare_beast, 1);
    // Selling the first stack moves the later ones up a slot. The search must still reach the
    // second, which gets a question of its own: 2 * 200000 = 400000.
    answer_in_turn({"y", "y"});
    EXPECT_TRUE(exchange_bounty_corpses());
    EXPECT_EQ(player.gold, 400000);
}

TEST_F(Bounties, TodaysPosterNamesThePrices) {
    show_today_target();
    const int level = species_info[today_target].level;
    EXPECT_TRUE(screen_shows(species_info[today_target].name));
    // This is the price paid in the exchange, written out: level * 50 + 100 equals (level + 2) *
    // 50, and the skeleton's level * 30 + 60 equals (level + 2) * 30.
    EXPECT_TRUE(contains_text(row(8), format_text("$%d", level * 50 + 100)));
    EXPECT_TRUE(contains_text(row(9), format_text("$%d", level * 30 + 60)));
    // Reading the poster is what makes the target known to the player.
    EXPECT_EQ(player.known_today_target, today_target);
}

} // namespace
