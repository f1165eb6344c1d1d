/*
 * Eats, quaffs and reads items, then checks the effect, whether the kind becomes known, whether
 * the item is used up and what time it took. Items reach apply_food_effect, apply_potion_effect
 * and apply_scroll_effect as an ItemRef to the pack or to the player's own grid. What the player
 * knows of a kind lives in k_info, which the tests clear by hand before use. Where order matters,
 * the message log is cleared before the item is used and read back from the oldest entry to the
 * newest.
 */
#include "magic/device/consumables.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/message.h"
#include "core/message_log.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "magic/device/item_commands.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/sval.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "support/game_test.h"
#include "world/grid_terrain.h"

namespace {

class Consumables : public GameTest {
protected:
    // Food starts at a fixed 5000, so that tests can state the level they expect as a sum.
    Consumables() {
        empty_inventory();
        player.food = 5000;
        show_message();
    }

    ItemRef carried(Tval tval, int sval, int number = 1) {
        return ItemRef::in_inventory(player, give(tval, sval, number));
    }

    static bool aware(Tval tval, int sval) { return k_info[make_plain_object(tval, sval).kind].aware; }

    // Gained at level 1 and lost at 255, the trait holds at the player's level. It is written into
    // the shared species entry, so it applies to everything of that species, and a second grant
    // adds to the first.
    void grant(Trait trait) {
        trait_level_table& traits = species_info[player.species].trait_levels;
        traits.gain[index_of(trait)] = 1;
        traits.lose[index_of(trait)] = 255;
    }

    /// A pile of objects on the player's grid, as its floor item.
    ItemRef on_floor(Tval tval, int sval, int number) {
        // The drop returns the object's index in object_list, which is what a floor ItemRef is
        // made from.
        const int index = drop_object_near(make_plain_object(tval, sval).with_number(number), -1, player.pos());
        return ItemRef::on_floor(index);
    }
};

// One food with what eating it should show. The noticed flag is compared with the kind's
// awareness; the kind counts as tried in either case.
struct FoodCase {
    int sval;
    const char* message; ///< Shown by the row; empty for none.
    bool noticed;
};

TEST_F(Consumables, FoodRowsAndWhetherTheyAreNoticed) {
    const FoodCase cases[] = {
        {sval::food::ration, "これはなんとも形容しがたい味だ。", true},
        {sval::food::wine, "That tastes good.", true},
        {sval::food::cure_poison, "", false}, // Nothing to cure: the kind stays unknown.
        {sval::food::weakness, "", true},
        {25, "", false},
    };
    for (const FoodCase& food : cases) {
        SCOPED_TRACE(food.sval);
        const int kind = make_plain_object(Tval::food, food.sval).kind;
        // An sval for which there is no kind comes out as kind 0, and its row is skipped.
        if (kind == 0) continue;
        k_info[kind].aware = false;
        // Refilled for each row that runs, so the check after the loop sees just what the last of
        // them did to the hit points. A row appended to the table changes what that check means.
        player.hp = player.max_hp;
        apply_food_effect(carried(Tval::food, food.sval));
        if (*food.message != '\0') {
            EXPECT_TRUE(said(food.message));
        }
        EXPECT_EQ(k_info[kind].aware, food.noticed);
        EXPECT_TRUE(k_info[kind].tried);
        EXPECT_EQ(command_energy, normal_action_energy);
        EXPECT_FALSE(player.inventory[0].exists()) << "every eaten item is used up";
    }
    EXPECT_LT(player.hp, player.max_hp) << "the weakness mushroom hurts";
}

TEST_F(Consumables, NourishmentFollowsTheBody) {
    set_food_level(player, 16000);
    // Waybread is eaten at a level above what it fills to, and the level must stay where it was.
    apply_food_effect(carried(Tval::food, sval::food::waybread));
    EXPECT_EQ(player.food, 16000) << "waybread never lowers a fuller stomach";

    grant(Trait::form_vampire);
    set_food_level(player, 1900);
    object_record food = make_plain_object(Tval::food, sval::food::ration);
    // Set by hand so that the sum does not depend on the data: a vampire gets a tenth, 500 / 10 =
    // 50, which takes 1900 to 1950.
    food.pval = 500;
    apply_food_effect(ItemRef::in_inventory(player, carry_into_pack(player, food)));
    EXPECT_EQ(player.food, 1950);
    EXPECT_TRUE(said("あなたのような者にとって食糧など僅かな栄養にしかならない。"));
    EXPECT_TRUE(said("あなたの飢えは新鮮な血によってのみ満たされる！"));
    EXPECT_FALSE(player.inventory[0].exists());
}

TEST_F(Consumables, UndeadEatersDrainDevicesButNotEmptyOnes) {
    grant(Trait::form_skeleton);
    grant(Trait::form_zombie);
    const ItemRef wand = carried(Tval::wand, sval::wand::magic_missile);
    // A wand's pval is its charges. With none left it feeds nothing, but the attempt marks it as
    // known to be empty.
    wand->pval = 0;
    const int food = player.food;
    apply_food_effect(wand);
    EXPECT_TRUE(said("この魔法棒にはもう魔力が残っていない。"));
    EXPECT_TRUE(wand->ident.has(Ident::empty));
    EXPECT_EQ(player.food, food);

    wand->pval = 3;
    apply_food_effect(wand);
    EXPECT_TRUE(said("あなたは魔法棒の魔力をエネルギー源として吸収した。"));
    EXPECT_EQ(wand->pval, 2);
    EXPECT_TRUE(wand->exists()) << "the device itself is not eaten";
    // A single charge, from 3 down to 2, is worth 5000 food; the bound allows for 10 less.
    EXPECT_GE(player.food, food + 5000 - 10);
}

TEST_F(Consumables, FoodFallsThroughASkeletonsJaws) {
    grant(Trait::form_skeleton);
    const int food = player.food;
    apply_food_effect(carried(Tval::food, sval::food::fruit));
    EXPECT_TRUE(said("食べ物がアゴを素通りして落ちた！"));
    EXPECT_EQ(player.food, food);
    // A grid's first_object is 0 when nothing lies there. The skeleton gains no food, and the
    // fruit goes from the pack to the grid beneath.
    EXPECT_NE(cell_at(player.pos()).first_object, 0) << "the fruit lies on the floor again";
}

// One potion with the state to drink it in and the condition to find afterwards. Both are plain
// function pointers, so the lambdas in the table can capture nothing and get the drinker as an
// argument.
struct PotionCase {
    int sval;
    // Prepares the drinker; null when the fresh character will do.
    void (*before)(creature_record& drinker);
    bool (*holds)(const creature_record& drinker);
    bool noticed;
};

TEST_F(Consumables, PotionRows) {
    // Light wounds appears twice, because a potion is noticed by what it does: at 1 hit point it
    // heals and becomes known, at full health it stays unknown. Speed drunk while already fast
    // lengthens the haste from 10 to 15, which is not noticed either.
    const PotionCase cases[] = {
        {sval::potion::cure_light_wounds, [](creature_record& d) { d.hp = 1; },
         [](const creature_record& d) { return d.hp > 1; }, true},
        {sval::potion::cure_light_wounds, nullptr, [](const creature_record&) { return true; }, false},
        {sval::potion::cure_serious_wounds, [](creature_record& d) { set_timed_cut(d, 30); },
         [](const creature_record& d) { return d.timed_cut == 0; }, true},
        {sval::potion::speed, [](creature_record& d) { set_timed_fast(d, 10); },
         [](const creature_record& d) { return d.timed_fast == 15; }, false},
        {sval::potion::experience, [](creature_record& d) { d.exp = d.exp_max = 20; },
         [](const creature_record& d) { return d.exp > 20; }, true},
        {sval::potion::salt_water, nullptr, [](const creature_record& d) { return d.food < 2000; }, true},
        {sval::potion::boldness, nullptr, [](const creature_record&) { return true; }, false},
    };
    for (const PotionCase& potion : cases) {
        SCOPED_TRACE(potion.sval);
        // A new character for each row, so that hunger, haste or experience from one potion does
        // not reach the next. The pack is emptied afterwards, because the potion is expected in
        // the first slot.
        become({});
        empty_inventory();
        const int kind = make_plain_object(Tval::potion, potion.sval).kind;
        k_info[kind].aware = false;
        if (potion.before != nullptr) potion.before(player);
        apply_potion_effect(carried(Tval::potion, potion.sval), player);
        EXPECT_TRUE(potion.holds(player));
        EXPECT_EQ(k_info[kind].aware, potion.noticed);
        EXPECT_FALSE(player.inventory[0].exists());
    }
}

TEST_F(Consumables, TheLastPotionOfAFloorPileIsGoneBeforeItActs) {
    const ItemRef pile = on_floor(Tval::potion, sval::potion::water, 1);
    // Read before drinking, since the pile is gone afterwards and the index is then the one way to
    // look at its old entry.
    const int index = pile.floor_index();
    apply_potion_effect(pile, player);
    EXPECT_FALSE(object_list[index].exists());
    EXPECT_TRUE(said("口の中がさっぱりした。"));
}

// The potion leaves the pack before it acts, so the count comes first and names it as it was known then.
TEST_F(Consumables, AQuaffedPotionIsCountedOffUnderItsOldNameBeforeItActsAsTheGuideSays) {
    const int kind = make_plain_object(Tval::potion, sval::potion::infravision).kind;
    k_info[kind].aware = false;
    // Cleared so that the count and the effect are the only two messages, at ages 1 and 0.
    clear_message_log();
    apply_potion_effect(carried(Tval::potion, sval::potion::infravision), player);

    ASSERT_EQ(message_count(), 2);
    const std::string count = get_recent_message(1);
    EXPECT_TRUE(count.starts_with("もう") && count.ends_with("を持っていない。")) << count;
    // The kind is known by the end, so the true name missing from the count shows that this
    // message was made before the potion was recognised.
    EXPECT_EQ(count.find("夜目の薬"), std::string::npos) << count;
    EXPECT_EQ(get_recent_message(0), "目がランランと輝き始めた！");
    EXPECT_TRUE(k_info[kind].aware);
    // The beginners' guide states this order in words. Whoever changes the order has to change
    // that sentence with it.
    EXPECT_TRUE(contains_text(beginners_guide(), "残りの数は効き目より先に、飲む前の名前で告げられます。"));
}

// The cures of a potion end the ailments one after another, and the player reads their endings in that order.
TEST_F(Consumables, ACuringPotionEndsItsAilmentsInItsOwnOrder) {
    constexpr const char* blindness = "あなたは視界を取り戻した。";
    constexpr const char* poison = "やっと毒の痛みがなくなった。";
    constexpr const char* confusion = "あなたの混乱がおさまった。";
    constexpr const char* hallucination = "やっとはっきりと物が見えるようになった。";
    constexpr const char* stun = "やっと朦朧状態から回復した。";
    constexpr const char* cut = "やっと出血が止まった。";
    // The orders differ between potions: life ends poison before blindness, and curing leaves
    // hallucination to the last. The first three rows do not list hallucination, and as whole
    // lists are compared, its ending must not appear there.
    const std::pair<int, std::vector<std::string_view>> cases[] = {
        {sval::potion::cure_critical_wounds, {blindness, confusion, poison, stun, cut}},
        {sval::potion::healing, {blindness, confusion, poison, stun, cut}},
        {sval::potion::great_healing, {blindness, confusion, poison, stun, cut}},
        {sval::potion::life, {poison, blindness, confusion, hallucination, stun, cut}},
        {sval::potion::curing, {blindness, poison, confusion, stun, cut, hallucination}},
    };
    // Picks out which log lines count as endings. The order here has no effect on the result.
    const std::vector<std::string_view> endings = {blindness, poison, confusion, hallucination, stun, cut};
    for (const auto& [potion, expected] : cases) {
        SCOPED_TRACE(potion);
        // All six ailments are set again for each potion, so that a cure left out shows as a
        // missing ending.
        set_timed_blind(player, 10);
        set_timed_poisoned(player, 10);
        set_timed_confused(player, 10);
        set_timed_hallucination(player, 10);
        set_timed_stun(player, 10);
        set_timed_cut(player, 10);
        const ItemRef drink = carried(Tval::potion, potion);
        // Cleared between the onset of the ailments and the drink, which leaves just the potion's
        // own messages to read.
        clear_message_log();
        apply_potion_effect(drink, player);
        show_message();

        std::vector<std::string_view> seen;
        std::vector<std::string> log;
        for (int age = message_count() - 1; age >= 0; --age) log.push_back(get_recent_message(age));
        for (const std::string& line : log) {
            // A line must equal an ending as a whole. What is stored is the view from the list of
            // endings, not one into the log.
            const auto ending = std::ranges::find(endings, std::string_view(line));
            if (ending != endings.end()) seen.push_back(*ending);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Consumables, DrinkersOfOilAndWaterAreFedByTheirOwnMeasure) {
    grant(Trait::drinks_oil);
    const int food = player.food;
    apply_potion_effect(carried(Tval::flask, sval::flask::oil), player);
    EXPECT_TRUE(said("オイルを補給した。"));
    // Taken from a fresh flask, so the sum follows the data: 5000 for the oil itself, and the
    // flask's pval on top.
    const int flask_pval = make_plain_object(Tval::flask, sval::flask::oil).pval;
    EXPECT_EQ(player.food, food + 5000 + flask_pval);
}

TEST_F(Consumables, AnEntTakesInTheWaterOfADrink) {
    // This replaces the fixture's character, so the pack has to be emptied and the food level set
    // anew.
    become({.race = Race::ent});
    empty_inventory();
    set_food_level(player, 5000);
    object_record potion = make_plain_object(Tval::potion, sval::potion::water);
    potion.pval = -100;
    apply_potion_effect(ItemRef::in_inventory(player, carry_into_pack(player, potion)), player);
    // The drink's own value still counts and the water comes on top: 5000 - 100 + 2000 = 6900.
    EXPECT_EQ(player.food, 5000 - 100 + 2000);
    EXPECT_TRUE(said("水分を取り込んだ。"));
}

/// The dreams of horror logged since the log was cleared: each begins with the face that was seen, or the chase.
int horrors_dreamt() {
    std::string log; // A long message is logged in pieces.
    // Joined oldest first with nothing in between, so that a phrase cut across two pieces is found
    // whole.
    for (int age = message_count() - 1; age >= 0; --age) log += get_recent_message(age);
    int dreams = 0;
    for (const std::string_view start : {"の顔を見てしまった！", "夢の中で"}) {
        // The search goes on one byte past each hit, so a second dream of the same sort is counted
        // as well.
        for (auto at = log.find(start); at != std::string::npos; at = log.find(start, at + 1)) ++dreams;
    }
    return dreams;
}

TEST_F(Consumables, ASleepingDraughtBringsOneNightmareUnderTheCurse) {
    curse_of_Iluvatar = true;
    // Free action is switched off so that the draught can take hold.
    player.free_action = false;
    // What is dreamt varies by chance, so one night would prove little. Thirty are run, each
    // starting without the paralysis, hallucination or confusion of the one before.
    for (int night = 0; night < 30; ++night) {
        player.timed_paralyzed = player.timed_hallucinating = player.timed_confused = 0;
        clear_message_log();
        apply_potion_effect(carried(Tval::potion, sval::potion::sleep), player);
        ASSERT_TRUE(said("恐ろしい光景が頭に浮かんできた。"));
        // Exactly one: a night without a dream fails the test, and so does a night with two.
        EXPECT_EQ(horrors_dreamt(), 1) << "night " << night;
    }
}

TEST_F(Consumables, StoppedTimeKeepsTheBottleShut) {
    const ItemRef potion = carried(Tval::potion, sval::potion::water);
    player_time_stop = true;
    apply_potion_effect(potion, player);
    // Time runs again before the checks. The bottle stays full, but the attempt still costs a
    // turn.
    player_time_stop = false;
    EXPECT_TRUE(said("瓶から水が流れ出てこない！"));
    EXPECT_TRUE(potion->exists());
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(Consumables, AScrollThatIsNotUsedStaysButIsLearnedAndOneReadOnItselfIsUsedUp) {
    const ItemRef scroll = carried(Tval::scroll, sval::scroll::identify);
    const int kind = scroll->kind;
    k_info[kind].aware = false;
    // Escape at the choice of an item: nothing is identified and the scroll is kept, yet having
    // seen the question is enough to learn its kind.
    type("\033");
    apply_scroll_effect(scroll, false);
    EXPECT_TRUE(scroll->exists());
    EXPECT_TRUE(k_info[kind].aware);

    // Nothing keeps the scroll being read out of the choice: the only unknown item, it names itself.
    k_info[kind].aware = false;
    // The scroll is picked as its own target. It is named in the message while still in the pack,
    // and is used up afterwards.
    type("a");
    apply_scroll_effect(scroll, false);
    EXPECT_TRUE(said("ザック中: 鑑定の巻物"));
    EXPECT_FALSE(player.inventory[0].exists());

    const ItemRef light = carried(Tval::scroll, sval::scroll::light);
    // The grid is darkened first, so that its glow afterwards can only come from the scroll.
    cell_at(player.pos()).info.clear(CellInfo::glowing);
    apply_scroll_effect(light, true);
    EXPECT_FALSE(player.inventory[1].exists() && player.inventory[1].sval == sval::scroll::light);
    EXPECT_TRUE(cell_at(player.pos()).info.has(CellInfo::glowing));
}

TEST_F(Consumables, AFireScrollReadFromTheFloorIsUsedUpOnce) {
    set_timed_resist_fire(player, 100);
    const ItemRef pile = on_floor(Tval::scroll, sval::scroll::fire, 1);
    const int index = pile.floor_index();
    const int kind = pile->kind;
    k_info[kind].aware = false;
    // Taken once the resistance is in place, just before the reading, and compared afterwards to
    // show that the blast did the reader no harm.
    const int hp = player.hp;
    apply_scroll_effect(pile, true);
    // Another object may have taken the freed entry in the list, so a leftover is recognised by
    // its kind as well.
    EXPECT_FALSE(object_list[index].exists() && object_list[index].kind == kind);
    EXPECT_TRUE(k_info[kind].aware);
    EXPECT_EQ(player.hp, hp) << "the reader's own blast spares it";
}

TEST_F(Consumables, ReadingIsRefusedBeforeThePrompt) {
    const int slot = give(Tval::scroll, sval::scroll::light);
    set_timed_blind(player, 10);
    command_energy = 0;
    // No key is queued: blindness is noticed before the command asks for a scroll, and no energy
    // is spent.
    command_read_scroll();
    EXPECT_TRUE(said("目が見えない。"));
    // Blindness ends before confusion is set, so that the second refusal can only be due to the
    // confusion.
    set_timed_blind(player, 0);
    set_timed_confused(player, 10);
    command_read_scroll();
    EXPECT_TRUE(said("混乱していて読めない。"));
    EXPECT_EQ(command_energy, 0);
    EXPECT_TRUE(player.inventory[slot].exists());

    set_timed_confused(player, 0);
    become({.class_index = Class::berserker});
    empty_inventory();
    // This refusal lies in the effect itself, past the command's own checks. The scroll is kept as
    // before, but here the turn is lost.
    apply_scroll_effect(carried(Tval::scroll, sval::scroll::light), true);
    EXPECT_TRUE(said("巻物なんて読めない。"));
    EXPECT_TRUE(player.inventory[0].exists());
    EXPECT_EQ(command_energy, normal_action_energy);
}

} // namespace
