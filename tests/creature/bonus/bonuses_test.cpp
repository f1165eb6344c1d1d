/*
 * Checks what compute_creature_bonuses derives from a creature's class, race, worn objects, load
 * and mount. The fixture starts each test with a plain level 1 warrior. A test then edits the
 * player or a worn object in place, calls compute() and reads the results back from the same
 * creature record. An edit shows in those results only after the next compute(). Some tests
 * compute several times on purpose, because messages and flags depend on the state the previous
 * computation left.
 */
#include "core/message_log.h"
#include "core/string_pool.h"
#include "creature/bonus/plain_creature.h"
#include "model/ego_id.h"
#include "model/species.h"

namespace {

using BonusesTest = PlainCreatureTest;

TEST_F(BonusesTest, ComputingAgainChangesNothing) {
    const auto derived = [](const creature_record& c) {
        return std::tuple(c.casting_penalty, c.resist_counts, c.stat_bonus, c.stat_limit, c.speed, c.armour_bonus,
                          c.hand_to_hit, c.hand_to_dam, c.missile_to_hit, c.blows, c.shots, c.skill_digging,
                          c.skill_willpower, c.infravision, c.alignment_totals);
    };
    species_info[player.species].trait_levels.gain[index_of(Trait::resists_gravity)] = 1;
    for (int row = 0; row < class_count; ++row) {
        // be() wipes the record, so race, personality and rank must be set after it, and they
        // count only from the compute() that follows.
        be(static_cast<Class>(row), 50);
        player.race1 = player.race2 = Race::ent;
        player.personality = Personality::lazy;
        player.divine_rank = 30;
        compute();
        const auto first = derived(player);
        // The second pass starts from a record that already holds results. A sum or count that was
        // added to instead of rebuilt, such as resist_counts, would differ here.
        compute();
        EXPECT_EQ(derived(player), first) << "class " << row;
        EXPECT_EQ(player.casting_penalty, 10);
    }
}

TEST_F(BonusesTest, FitDecidesWhatBodyArmourGives) {
    struct Case {
        int size;
        int speed;
        int armour;
        bool telepathy;
    };
    // The body size is 10 and the bare speed 110. Size 10 gives the full 5 speed, 40 armour and
    // telepathy, and size 0 counts as a fit too. Each size above 10 halves the armour: 20, 10, 5.
    // Size 11 keeps the speed but loses telepathy, 12 loses the speed as well, and 13 drops to
    // 107. Size 9 keeps its armour but also ends at 107.
    for (const Case& fit : {Case{0, 115, 40, true}, Case{9, 107, 40, false}, Case{10, 115, 40, true},
                            Case{11, 115, 20, false}, Case{12, 110, 10, false}, Case{13, 107, 5, false}}) {
        object_record& robe = wear(slot::body, Tval::soft_armour, sval::soft_armour::robe, 0,
                                   {ObjectFlag::speed, ObjectFlag::telepathy}, 5);
        robe.size = fit.size;
        robe.ac = 40;
        compute();
        EXPECT_EQ(std::tuple(int{player.speed}, player.armour_class - species_info[0].ac, player.telepathy),
                  std::tuple(fit.speed, fit.armour, fit.telepathy))
            << "size " << fit.size;
    }
}

TEST_F(BonusesTest, InscriptionsSilenceWarningAndWillingTeleports) {
    object_record& cloak =
        wear(slot::cloak, Tval::cloak, sval::cloak::plain, 0, {ObjectFlag::warning, ObjectFlag::teleport});
    compute();
    EXPECT_TRUE(player.warning);
    EXPECT_EQ(player.curse_bits, Curses(willing_teleport_mark));

    // On an uncursed cloak this inscription turns off both the warning and the teleport mark.
    cloak.inscription = add_shared_string("$.");
    compute();
    EXPECT_FALSE(player.warning);
    EXPECT_TRUE(player.curse_bits.none());

    // The inscription is still there, but a cursed cloak teleports regardless of it, and the real
    // curse bit replaces the willing mark.
    cloak.cursed = CURSED;
    compute();
    EXPECT_EQ(player.curse_bits, Curses(CURSE_RANDOM_TELEPORT));
}

TEST_F(BonusesTest, UnknownBonusesCountButAreNotShown) {
    const creature_record before = player;
    object_record& gloves = wear(slot::first_arms, Tval::gloves, sval::gloves::leather);
    gloves.tohit = gloves.toac = 7;
    // wear() marks the object as fully known, so the knowledge has to be taken away again.
    gloves.ident = {};
    compute();
    EXPECT_EQ(player.hand_to_hit[0] - before.hand_to_hit[0], 7);
    EXPECT_EQ(player.armour_bonus - before.armour_bonus, 7);
    EXPECT_EQ(player.hand_to_hit_shown, before.hand_to_hit_shown);
    EXPECT_EQ(player.armour_bonus_shown, before.armour_bonus_shown);
}

TEST_F(BonusesTest, HasteIsInThePlayersSpeedButNotInAMonsters) {
    creature_record& monster = add_monster({2, 2});
    compute_creature_bonuses(monster, false);
    // The baseline is taken after a computation without haste, so the later comparison isolates
    // the effect of timed_fast.
    const int speed = monster.speed;
    monster.timed_fast = player.timed_fast = 10;
    compute_creature_bonuses(monster, false);
    compute();
    EXPECT_EQ(monster.speed, speed);
    EXPECT_EQ(player.speed, 120);
}

TEST_F(BonusesTest, WeightSlowsAndAMountCarriesIt) {
    ASSERT_EQ(carrying_capacity(player), 17 * 25 * 2);
    // 850 is the capacity asserted above. The 513 beyond it costs 3 speed, from 110 to 107.
    player.carried_weight = 850 + 3 * 171;
    compute();
    EXPECT_EQ(player.speed, 107);

    // The load of 1363 stays on the player, yet the speed rises to 124 instead of staying at 107.
    creature_record& mount = add_monster({2, 2});
    mount.speed = 130;
    player.mount_index = mount.list_index;
    player.skill_proficiency[Proficiency::riding] = 8000;
    compute();
    EXPECT_EQ(player.speed, 110 + 12 + 2);
}

TEST_F(BonusesTest, AShapeReplacesTheRacesAbilities) {
    player.race1 = player.race2 = Race::sprite;
    compute();
    EXPECT_TRUE(player.can_fly);
    player.shape_kind = Shape::demon;
    compute();
    EXPECT_FALSE(player.can_fly);
    EXPECT_TRUE(player.hold_life && player.resists(Resist::chaos));
    // Equality with the class row alone means that neither the sprite race nor the demon shape
    // adds to the stats.
    EXPECT_EQ(player.stat_bonus, class_table[Class::warrior].stats);
}

TEST_F(BonusesTest, KarmaMovesTheAlignment) {
    player.karma[0] = 100;
    compute();
    EXPECT_EQ(player.alignment_axes[Alignment::good], 11);
    EXPECT_EQ(player.alignment_axes[Alignment::evil], -7);
    // 18 is the distance between good at 11 and evil at -7, so the total is 10 * (100 - 324) +
    // 1000 = -1240.
    EXPECT_EQ(player.alignment_totals[Alignment::balance], 10 * (100 - 18 * 18) + 1000);
}

TEST_F(BonusesTest, BlowsFollowClassStatsAndWeapon) {
    struct Case {
        Class which;
        int level;
        int stats;
        int weight;
        int blows;
    };
    for (const Case& c :
         {Case{Class::warrior, 1, 10, 30, 1}, Case{Class::warrior, 1, 118, 90, 5}, Case{Class::warrior, 40, 238, 90, 7},
          Case{Class::mage, 40, 238, 90, 3}, Case{Class::rogue, 1, 238, 40, 6}, Case{Class::none, 1, 238, 40, 4}}) {
        // The class must be set before the stats: be() resets them to 10, and set_stat() subtracts
        // the modifier of the current class.
        be(c.which, c.level);
        set_stat(Stat::strength, c.stats);
        set_stat(Stat::dexterity, c.stats);
        wear(slot::first_hand, Tval::sword, sval::sword::dagger, c.weight);
        compute();
        EXPECT_EQ(player.blows[0], c.blows) << "class " << index_of(c.which) << ", stats " << c.stats;
    }
}

TEST_F(BonusesTest, AMonkFightsBareHandedUntilArmourWeighsHimDown) {
    be(Class::monk, 40);
    EXPECT_EQ(player.blows[0], 5);
    EXPECT_EQ(player.speed, 114);
    EXPECT_FALSE(player.two_handed_grip);

    wear(slot::body, Tval::hard_armour, sval::hard_armour::chain_mail, 261);
    // Computing a copy with false must log nothing. It also leaves the player's own record as it
    // was before the armour counted, so the compute() below still meets the change and reports it.
    creature_record other = player;
    compute_creature_bonuses(other, false);
    EXPECT_EQ(message_count(), 0);
    compute();
    EXPECT_EQ(player.blows[0], 3);
    EXPECT_EQ(player.speed, 110);
    EXPECT_TRUE(said("装備が重くてバランスを取れない。"));
}

TEST_F(BonusesTest, ARingServesItsOwnHandUnlessBothHoldTheWeapon) {
    // With the other hand free, a sword of weight 100 is held in both hands and one of 99 is not.
    // Only then does the second hand's ring add its 9 to the first hand.
    for (const auto& [weight, gain] : {std::pair{99, 0}, std::pair{100, 9}}) {
        // Without this, the ring of the first pass would already be in the second pass's baseline,
        // and the gain would come out as 0.
        player.inventory = {};
        wear(slot::first_hand, Tval::sword, sval::sword::long_sword, weight);
        compute();
        const int before = player.hand_to_hit[0];
        wear(slot::second_ring, Tval::ring, sval::ring::protection).tohit = 9;
        compute();
        EXPECT_EQ(player.hand_to_hit[0] - before, gain);
    }
}

TEST_F(BonusesTest, TwoWeaponsCostAccuracy) {
    wear(slot::first_hand, Tval::sword, sval::sword::dagger, 50);
    wear(slot::second_hand, Tval::polearm, sval::polearm::spear, 90);
    compute();
    EXPECT_EQ(player.hand_to_hit, (PerHand<std::int16_t>{-90, -105}));

    // wear() zeroes the gloves' own to-hit, so the gains of 45 and 48 come from the ego alone.
    wear(slot::first_arms, Tval::gloves, sval::gloves::leather).name2 = ego_id::two_weapons;
    compute();
    EXPECT_EQ(player.hand_to_hit, (PerHand<std::int16_t>{-45, -57}));
}

TEST_F(BonusesTest, AHeavyBowIsReportedOnceAndGivesNoExtraShots) {
    be(Class::archer, 10);
    object_record& bow = wear(slot::launcher, Tval::launcher, sval::launcher::long_bow, 150);
    compute();
    compute();
    EXPECT_EQ(get_recent_message(0), "こんな重い弓を装備しているのは大変だ。");
    EXPECT_EQ(std::pair(int{player.shots}, int{player.missile_to_hit}), std::pair(100, -8));

    // The relief message marks the change from too heavy to manageable, so it needs the
    // computations with weight 150 before it.
    bow.wgt = 40;
    compute();
    EXPECT_TRUE(said("この弓なら装備していても辛くない。"));
    EXPECT_EQ(player.shots, 200);
    EXPECT_EQ(player.ammo_kind, Tval::arrow);
}

TEST_F(BonusesTest, RidingFavoursTheLance) {
    player.mount_index = add_monster({2, 2}).list_index;
    wear(slot::first_hand, Tval::polearm, sval::polearm::lance, 100);
    compute();
    EXPECT_EQ(std::pair(int{player.hand_to_hit[0]}, int{player.blow_dice_bonus[0]}), std::pair(15, 2));

    // The whip replaces the lance in the same slot, and the shield fills the hand that was free
    // for the reins.
    wear(slot::first_hand, Tval::hafted, sval::hafted::whip, 30);
    wear(slot::second_hand, Tval::shield, sval::shield::small_leather);
    compute();
    EXPECT_LE(player.hand_to_hit[0], -30);
    EXPECT_TRUE(said("両手がふさがっていて馬を操れない。"));

    // Index 0 means not riding. Whip and shield stay in hand, so dismounting alone clears
    // reins_busy and brings the message about fighting on foot.
    player.mount_index = 0;
    compute();
    EXPECT_FALSE(player.reins_busy);
    EXPECT_TRUE(said("この武器は徒歩で使いやすい。"));
}

} // namespace
