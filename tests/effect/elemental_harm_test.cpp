/*
 * Strikes the player with acid, lightning, fire and cold and checks the damage returned under
 * resistance and weakness, then the loss of carried items to cold. The pack is emptied first, so
 * that the items in play are known.
 */
#include "effect/elemental_harm.h"

#include "effect/item/item_harm.h"
#include "magic/power/mutation.h"
#include "model/sval.h"
#include "support/game_test.h"

namespace {

using ElementalHarm = GameTest;

TEST_F(ElementalHarm, LastingAndTemporaryResistancesStack) {
    empty_inventory();
    // A third of 89 is 29.67: acid and lightning come out at 30, fire and cold at 29. With the
    // timed resistance on top it is a ninth, 9.89, and the four agree on 10. The member pointer
    // lets one loop set the timer that belongs to each element.
    const struct {
        decltype(&acid_damage_player) harm;
        Resist resist;
        std::int16_t creature_record::*timer;
        int resisted;
        int doubly_resisted;
    } elements[] = {{acid_damage_player, Resist::acid, &creature_record::timed_resist_acid, 30, 10},
                    {lightning_damage_player, Resist::elec, &creature_record::timed_resist_elec, 30, 10},
                    {fire_damage_player, Resist::fire, &creature_record::timed_resist_fire, 29, 10},
                    {cold_damage_player, Resist::cold, &creature_record::timed_resist_cold, 29, 10}};
    for (const auto& element : elements) {
        // Hit points are restored for each blow, so the second one meets the same player except
        // for the timer.
        const auto strike = [&] {
            player.hp = player.max_hp = 1000;
            player.resist_counts[element.resist] = 1;
            return element.harm(player, 89, "test", MonsterPower::none);
        };
        EXPECT_EQ(strike(), element.resisted);
        player.*element.timer = 10;
        EXPECT_EQ(strike(), element.doubly_resisted);
    }
}

TEST_F(ElementalHarm, AGainedWeaknessToTheElementsCounts) {
    empty_inventory();
    set_mutation(player, Trait::mut_weak_to_elements, true);
    const struct {
        decltype(&acid_damage_player) harm;
        int taken;
    } elements[] = {
        {acid_damage_player, 60}, {lightning_damage_player, 60}, {fire_damage_player, 45}, {cold_damage_player, 45}};
    for (const auto& element : elements) {
        player.hp = player.max_hp = 1000;
        EXPECT_EQ(element.harm(player, 30, "test", MonsterPower::none), element.taken);
    }
}

TEST_F(ElementalHarm, EveryStackIsAtRiskOnceEvenWhenPotionsExplode) {
    empty_inventory();
    player.hp = player.max_hp = 30000;
    give(Tval::potion, sval::potion::detonation, 2);
    give(Tval::potion, sval::potion::water, 3);
    give(Tval::flask, sval::flask::oil);
    give(Tval::food, sval::food::ration);

    // At 100 percent the 2 + 3 potions and the flask are lost, which makes 6. The pack closes up
    // as stacks vanish, so the ration ends in slot 0, and no stack may be skipped or struck twice
    // on the way.
    EXPECT_EQ(damage_inventory(player, object_destroyable_by_cold, 100), 6);
    EXPECT_EQ(player.pack_count, 1);
    EXPECT_EQ(player.inventory[0].tval, Tval::food);
    EXPECT_LT(player.hp, 30000);
}

} // namespace
