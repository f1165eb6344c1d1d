/*
 * Checks how objects stack, sort, enter and leave the pack, with the floor taking what does not
 * fit. The helpers stow() and wear() write straight into the slots, so they keep the counts and
 * the carried weight in step themselves. The game functions must then do the same, which weighed()
 * verifies by adding up every slot. The last test runs all the moves together at random and
 * compares the totals.
 */
#include "object/pack.h"

#include <vector>

#include "core/random.h"
#include "core/string_pool.h"
#include "model/options.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/stacking.h"
#include "support/object_test.h"

namespace {

class PackTest : public ObjectTest {
protected:
    // Appends without merging or sorting, so a test can set up a pack that the game would tidy.
    void stow(const object_record& object) {
        player.inventory[player.pack_count++] = object;
        player.carried_weight += object.total_weight();
    }

    void wear(int which, const object_record& object) {
        player.inventory[which] = object;
        player.carried_weight += object.total_weight();
        ++player.equip_count;
    }

    // Counts entries that are already there. The unidentified swords do not stack, so each takes a
    // slot of its own.
    void fill_pack(int entries) {
        while (player.pack_count < entries) stow(make_plain_object(sword));
    }

    int weighed() const {
        int weight = 0;
        for (const object_record& object : player.inventory) weight += object.total_weight();
        return weight;
    }
};

TEST_F(PackTest, StackingRules) {
    const auto inscribed = [&](const char* text) {
        object_record object = known(potion);
        object.inscription = add_shared_string(text);
        return object;
    };
    object_record large_mail = known(mail);
    large_mail.size = 12;

    // The result is the largest size the joint stack may have, and 0 means that the two do not
    // stack.
    EXPECT_EQ(objects_can_stack(make_plain_object(sword), make_plain_object(sword)), 0);
    EXPECT_EQ(objects_can_stack(known(sword), known(sword)), 99);
    EXPECT_EQ(objects_can_stack(make_plain_object(arrow), make_plain_object(arrow)), 99);
    EXPECT_EQ(objects_can_stack(make_plain_object(arrow), known(arrow)), 0);
    EXPECT_EQ(objects_can_stack(known(mail), large_mail), 0);
    // Rods stop short of 99 because pval is added up over the stack. At 1000 a rod, as in the last
    // test, 32 rods make 32000 and one more would pass 32767.
    EXPECT_EQ(objects_can_stack(known(rod), known(rod)), 32);
    EXPECT_EQ(objects_can_stack(inscribed("a"), inscribed("b")), 0);
    // A blank inscription gives way to a written one, while two different ones keep the stacks
    // apart. With stack_force_notes off, even blank against written is refused.
    EXPECT_EQ(objects_can_stack(inscribed("a"), known(potion)), 99);
    stack_force_notes = false;
    EXPECT_EQ(objects_can_stack(inscribed("a"), known(potion)), 0);
}

TEST_F(PackTest, ItemsAreSortedByRealmClassAndKnowledge) {
    player.first_realm = Realm::sorcery;
    player.second_realm = Realm::life;
    const int life = add_kind(Tval::life_book, 0, "[一]");
    const int sorcery = add_kind(Tval::sorcery_book, 0, "[一]");
    const int chaos = add_kind(Tval::chaos_book, 0, "[一]");
    const int strange_potion = add_kind(Tval::potion, sval::potion::water, "水");
    k_info[strange_potion].aware = false;

    // Carried in mixed order, so the result has to come from sorting. The player's first realm
    // leads, then the second, then other books.
    for (const int kind : {arrow, strange_potion, chaos, sword, life, potion, sorcery})
        carry_into_pack(player, known(kind));
    std::vector<int> order;
    for (int at = 0; at < player.pack_count; ++at) order.push_back(player.inventory[at].kind);
    EXPECT_EQ(order, (std::vector{sorcery, life, chaos, potion, strange_potion, sword, arrow}));

    k_info[strange_potion].aware = true;
    // Once known, the water potion sorts ahead of the other potion, so learning a kind can change
    // the order of the pack.
    reorder_pack_items(player);
    EXPECT_EQ(player.inventory[3].kind, strange_potion);
    EXPECT_EQ(last_message(), "ザックの中のアイテムを並べ直した。");
}

TEST_F(PackTest, AFullPackStillMergesAndThenOverflowsOnce) {
    stow(known(potion));
    fill_pack(slot::pack_size);
    EXPECT_TRUE(pack_has_room_for(player, known(potion)));
    // No free slot is left, but the potion joins the stack in slot 0.
    EXPECT_EQ(carry_into_pack(player, known(potion)), 0);

    EXPECT_FALSE(pack_has_room_for(player, known(wand)));
    // One object may go into the overflow slot. While it is occupied, the next one is refused.
    EXPECT_EQ(carry_into_pack(player, known(wand)), slot::overflow);
    EXPECT_EQ(carry_into_pack(player, known(rod)), slot::none);

    wear(slot::light, known(torch));
    EXPECT_EQ(take_off_item(1, slot::light), slot::none);
    // Taking off the light with no room left puts one object on the floor, and the weight has to
    // follow.
    EXPECT_EQ(object_live_count, 1);
    EXPECT_EQ(player.carried_weight, weighed());
}

TEST_F(PackTest, CombiningFillsTheFrontStack) {
    for (const int number : {60, 50, 5}) stow(known(arrow, number));
    combine_pack_items(player);
    EXPECT_EQ(player.pack_count, 2);
    // 60 and 50 make 110, of which 99 stay in front. The 11 left over take the 5 and become 16, so
    // the third slot is freed.
    EXPECT_EQ(player.inventory[0].number, 99);
    EXPECT_EQ(player.inventory[1].number, 16);
    EXPECT_EQ(last_message(), "ザックの中のアイテムをまとめ直した。");
}

TEST_F(PackTest, DroppingTheWornLightTakesItOffFirst) {
    wear(slot::light, known(torch));
    drop_pack_item(slot::light, 1);
    EXPECT_EQ(last_message(), "もう松明 <-->(4000ターンの寿命)を持っていない。");
    // The light counts as equipment and not as a pack entry, so dropping it must lower the
    // equipment count and the weight.
    EXPECT_EQ(player.equip_count + player.pack_count + player.carried_weight, 0);
    EXPECT_EQ(objects_at(player.pos()).size(), 1);
}

TEST_F(PackTest, UsingUpAFloorStackReportsAndRemovesIt) {
    const ItemRef item = ItemRef::on_floor(add_object_to_grid(known(potion, 2), centre));
    use_up_item(item);
    EXPECT_EQ(last_message(), "床上には、まだ 加速の薬 <-->がある。");
    // The reference is still good after the first use because the stack kept its index. The second
    // use empties the stack and frees it.
    use_up_item(item);
    EXPECT_EQ(last_message(), "床上には、もう加速の薬 <-->はない。");
    EXPECT_EQ(object_live_count, 0);
}

TEST_F(PackTest, ShufflingStacksAboutLosesNoItemChargeOrWeight) {
    struct Totals {
        int items = 0;
        int charges = 0;
        int timeout = 0;
        bool operator==(const Totals&) const = default;
    };
    const auto totals = [&] {
        Totals sum;
        const auto add = [&](const object_record& object) {
            sum = {sum.items + object.number, sum.charges + object.pval, sum.timeout + object.timeout};
        };
        for (const object_record& object : player.inventory) add(object);
        for (const object_record& object : LiveObjects{}) add(object);
        return sum;
    };

    for (int i = 0; i < 3; ++i) {
        object_record wands = known(wand, 61);
        // The charges do not divide evenly by 61, so splitting a stack leaves a remainder that
        // must not get lost.
        wands.pval = 400 + i;
        object_record rods = known(rod, 19);
        rods.pval = 19000;
        rods.timeout = 777;
        // The three sizes keep these swords in separate stacks, and they are identified so that
        // equal ones can merge again.
        object_record swords = make_plain_object(sword, 10 + 3 * i).with_number(40);
        mark_identified(swords);
        for (const object_record& object : {wands, rods, swords}) carry_into_pack(player, object);
    }
    // Taken after everything has been carried in, so it measures the moves below and not the
    // filling.
    const Totals expected = totals();

    for (int round = 0; round < 300; ++round) {
        // The die can ask for more than a stack holds.
        if (player.pack_count > 0) drop_pack_item(random_below(player.pack_count), roll_die(30));
        for (object_record& object : LiveObjects{})
            if (one_in(3) && carry_into_pack(player, object) != slot::none) free_object_slot(object_index(object));
        combine_pack_items(player);
        reorder_pack_items(player);
        // Compared in every round, so a failure stops at the first round that broke the totals.
        ASSERT_EQ(totals(), expected);
        ASSERT_EQ(player.carried_weight, weighed());
    }
}

} // namespace
