/*
 * Monster powers are cast at the player, and the tests check the damage, the messages, the
 * imitation memory, failures, escapes, summons and learned defences. The fixture gives each test a
 * room and a player with 5000 hit points, and `caster_of` puts a ready caster into it. Most tests
 * go through `monster_cast_spell_at_player`; others call the spell chooser, the power itself or a
 * whole monster turn to pin down one stage. Where chance plays a part, a test repeats the attempt
 * many times or replays a fixed seed.
 */
#include "core/message_log.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "model/options.h"
#include "model/species_id.h"
#include "monster/describe.h"
#include "monster/monster_test.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"
#include "monster/spell/learned_resistance.h"
#include "monster/turn/monster_turn.h"

namespace {

class MonsterSpells : public MonsterTest {
protected:
    MonsterSpells() {
        build_floor({"XXXXXXXXXXXX", "X@.........X", "X..........X", "XXXXXXXXXXXX"});
        player.hp = player.max_hp = 5000;
        settle();
    }

    /// A caster of one power that never fails and sees the player down the room.
    creature_record& caster_of(Trait power, int level = 100, Pos pos = {1, 6}) {
        // Being dull-witted is what keeps an unstunned caster from failing. The species always
        // goes into `first_row`, so a second call redefines the species of a caster placed
        // earlier; tests that call it again clear the monster list first.
        Species& species = define_species(first_row, {power, Trait::dull_witted}, level);
        species.spell_freq = 100;
        creature_record& caster = add_monster(pos, first_row);
        settle();
        return caster;
    }
};

TEST_F(MonsterSpells, ABoltHurtsAndIsToldAsSeenOrHeard) {
    for (const bool blind : {false, true}) {
        SCOPED_TRACE(blind);
        clear_monster_list();
        creature_record& caster = caster_of(Trait::cast_magic_missile);
        player.hp = 5000;
        player.timed_blind = blind ? 100 : 0;
        ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        EXPECT_LT(player.hp, 5000);
        EXPECT_TRUE(said(blind ? "が何かをつぶやいた。" : "がマジック・ミサイルの呪文を唱えた。"));
    }
}

TEST_F(MonsterSpells, BreathsTakeAShareOfTheCastersHitPointsUpToTheirCap) {
    player.class_index = Class::imitator; // The imitation memory keeps what each casting did.
    const struct {
        int hp;
        // The first row reaches the cap of 1600, while in the second 5 hit points still give 1
        // point of damage.
        int damage;
    } cases[] = {{6000, 1600}, {5, 1}};
    for (const auto& row : cases) {
        clear_monster_list();
        creature_record& caster = caster_of(Trait::breathes_acid);
        caster.hp = caster.max_hp = row.hp;
        // With the count back at zero the next casting is recorded in entry 0, which the checks
        // below read.
        player.imitation_count = 0;
        player.hp = 5000;
        ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        EXPECT_EQ(player.imitated_power_levels[0], row.damage);
        EXPECT_EQ(player.imitated_powers[0], index_of(MonsterPower::breathe_acid));
    }
}

TEST_F(MonsterSpells, AFullImitationMemoryDropsItsOldestEntry) {
    player.class_index = Class::imitator;
    player.imitation_count = max_imitated_powers;
    // Each entry holds its own position, so the shift shows: once entry 0 is dropped, the former
    // entry 1 stands first and the new power takes the last place.
    for (int entry = 0; entry < max_imitated_powers; ++entry) player.imitated_powers[entry] = entry;
    creature_record& caster = caster_of(Trait::cast_magic_missile);
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_EQ(player.imitation_count, max_imitated_powers);
    EXPECT_EQ(player.imitated_powers[0], 1);
    EXPECT_EQ(player.imitated_powers[max_imitated_powers - 1], index_of(MonsterPower::magic_missile));
}

TEST_F(MonsterSpells, BlindnessIsSetAfreshAndDefencesAndSavesSpeakDifferently) {
    creature_record& caster = caster_of(Trait::cast_blindness);
    player.skill_willpower = -100;
    // Starting from 500 tells setting from adding: a casting that added to the old blindness would
    // end far above 15.
    player.timed_blind = 500;
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_GE(player.timed_blind, 12);
    EXPECT_LE(player.timed_blind, 15);

    player.timed_blind = 0;
    // Willpower is still at -100 here, so only the resistance can stop the blindness. The next
    // part swaps the two, leaving only the saving throw.
    player.resists_blindness = true;
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_TRUE(said("しかし効果がなかった！"));
    EXPECT_EQ(player.timed_blind, 0);

    player.resists_blindness = false;
    player.skill_willpower = 1000;
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_TRUE(said("しかし効力を跳ね返した！"));
    EXPECT_EQ(player.timed_blind, 0);
}

TEST_F(MonsterSpells, NoPowerIsUsedWhenConfusedOrWhenABoltHasNoDirectAim) {
    creature_record& caster = caster_of(Trait::cast_magic_missile);
    caster.timed_confused = 10;
    caster.set_target({2, 2});
    EXPECT_FALSE(monster_cast_spell_at_player(caster, player));
    EXPECT_EQ(caster.target(), (Pos{0, 0})) << "a confused caster forgets its target";

    // Behind a wall, with only a remembered grid to aim at, the bolt is not cast.
    build_floor({"XXXXXXXXXXXX", "X@...#.....X", "X....#.....X", "XXXXXXXXXXXX"});
    clear_monster_list();
    creature_record& hidden = caster_of(Trait::cast_magic_missile, 100, {1, 8});
    // The target lies on the caster's own side of the wall, so there is a grid to aim at but no
    // line to the player.
    hidden.set_target({2, 9});
    EXPECT_FALSE(monster_cast_spell_at_player(hidden, player));
    EXPECT_EQ(player.hp, 5000);
}

TEST_F(MonsterSpells, AFailedCastingIsToldWithTheNameTheCastingBeganWith) {
    // The caster is named once, before its power is chosen; to a hallucinating player that name is a draw, and
    // the failure shows the same one.
    creature_record& caster = caster_of(Trait::cast_magic_missile);
    player.timed_hallucinating = 100;
    int failures = 0;
    for (std::uint32_t n = 1; n <= 16; ++n) {
        // The product wraps modulo 2^32, which spreads the sixteen seeds far apart.
        const std::uint32_t seed = n * 2654435761U;
        caster.timed_stun = 10;
        std::string name;
        bool fails = false;
        {
            // A rehearsal of the casting's first draws: the name, then the failure roll. The real
            // casting below starts from the same seed, so it must make these draws in this order;
            // another draw before or between them would break the match.
            const SimpleRandomMode seeded(seed);
            name = describe_creature(caster);
            fails = one_in(2); // a stunned caster fails one time in 2
        }
        if (!fails) continue;
        const int logged = message_count();
        {
            const SimpleRandomMode seeded(seed);
            ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        }
        std::string log;
        // Age 0 is the newest message, so counting down joins the new ones in the order they were
        // told. With 5 messages before and 7 after, ages 1 and 0 are read.
        for (int age = message_count() - logged - 1; age >= 0; --age) log += get_recent_message(age);
        EXPECT_NE(log.find(name + "は呪文を唱えようとしたが失敗した。"), std::string::npos) << "seed " << seed;
        ++failures;
        player.hp = 5000;
    }
    // Passes that would succeed are skipped, so without this count the test could pass having
    // checked nothing.
    EXPECT_GT(failures, 3);
}

TEST_F(MonsterSpells, CleverCastersFailSometimesButNeverAboveLevel96) {
    const struct {
        int level;
        bool stupid;
        bool ever_fails;
    } cases[] = {{1, false, true}, {97, false, false}, {1, true, false}};
    for (const auto& row : cases) {
        clear_monster_list();
        Species& species = define_species(first_row, {Trait::cast_heal_self}, row.level);
        if (row.stupid) species.trait_levels.gain[index_of(Trait::dull_witted)] = 1;
        // A lose level beyond the highest level means the trait, once gained at level 1, is held
        // at every level.
        species.trait_levels.lose[index_of(Trait::dull_witted)] = max_creature_level + 1;
        species.spell_freq = 100;
        creature_record& caster = add_monster({1, 6}, first_row);
        bool failed = false;
        for (int cast = 0; cast < 200; ++cast) {
            caster.hp = 1; // Badly hurt, a clever caster picks healing for sure.
            monster_cast_spell_at_player(caster, player);
            // Hit points still at 1 mean that the healing did not happen. One such casting in 200
            // is enough to count as failing.
            failed |= caster.hp == 1;
        }
        EXPECT_EQ(failed, row.ever_fails) << "level " << row.level;
    }
}

TEST_F(MonsterSpells, ACleverCasterEscapesOnlyBelowAThirdOfItsHitPoints) {
    // The long teleport belongs to the escapes alone, which a caster chooses only when badly hurt or afraid.
    const struct {
        int hp;
        int max_hp;
        // The third is exact, not rounded down: 3 of 10 counts as below it since 3 x 3 < 10, but 3
        // of 9 is just a third and does not. Rounding 10 / 3 down to 3 would refuse the second
        // row.
        bool ever_escapes;
    } cases[] = {{1, 10, true}, {3, 10, true}, {4, 10, false}, {3, 9, false}};
    const Trait castable[] = {Trait::cast_long_teleport};
    for (const auto& row : cases) {
        clear_monster_list();
        define_species(first_row, {Trait::cast_long_teleport}, 50).spell_freq = 100;
        creature_record& caster = add_monster({1, 6}, first_row);
        caster.hp = row.hp;
        caster.max_hp = row.max_hp;
        bool escaped = false;
        for (int choice = 0; choice < 100; ++choice) {
            // Only the choice is made and nothing is cast, so the caster keeps its place and hit
            // points through all 100 tries.
            escaped |= choose_monster_spell(caster, player, castable).has_value();
        }
        EXPECT_EQ(escaped, row.ever_escapes) << row.hp << " of " << row.max_hp;
    }
}

TEST_F(MonsterSpells, ASummonThatBringsNothingIsNotHeard) {
    // The caster takes the only free grid beside the player, which leaves the summons no place to
    // appear. The casting itself still counts as made.
    build_floor({"XXXXX", "X@.XX", "XXXXX"});
    clear_monster_list();
    creature_record& caster = caster_of(Trait::summons_ants, 100, {1, 2});
    player.timed_blind = 100;
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_FALSE(said("多くのものが間近に現れた音がする。"));
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(MonsterSpells, TheTwinsSplitAndJoinKeepingTheirHitPoints) {
    Species& joined = species_info[species_id::joined_twins];
    for (const int twin : {species_id::first_twin, species_id::second_twin}) species_info[twin].max_alive = 1;
    joined.spell_freq = 100;
    creature_record& whole = add_monster({1, 6}, species_id::joined_twins);
    // An odd number shows up a careless halving: 150 and 150 would lose a point, and the sum below
    // must be at least 301.
    whole.hp = 301;
    whole.max_hp = 400;
    CastContext cast{.caster = whole, .player = player, .trait = Trait::cast_species_special, .aim = player.pos()};
    cast.species = whole.species;
    ASSERT_TRUE(cast_monster_power(cast));
    int hp = 0;
    int halves = 0;
    for (const creature_record& monster : living_monsters()) {
        hp += monster.hp;
        ++halves;
    }
    EXPECT_EQ(halves, 2);
    EXPECT_GE(hp, 301);
    expect_true_books();

    // Either half can start the joining, so the first one found will do. The joined monster must
    // have exactly the sum counted after the split, which may be more than 301.
    creature_record& half = *living_monsters().begin();
    CastContext join{.caster = half, .player = player, .trait = Trait::cast_species_special, .aim = player.pos()};
    join.species = half.species;
    ASSERT_TRUE(cast_monster_power(join));
    ASSERT_EQ(live_monster_count, 1);
    EXPECT_EQ(living_monsters().begin().operator*().hp, hp);
    expect_true_books();
}

TEST_F(MonsterSpells, AMonsterInItsTurnCastsAtThePlayer) {
    creature_record& caster = caster_of(Trait::cast_fire_bolt);
    caster.monster_flags.clear(MonsterFlag::just_born);
    // One turn is enough because `caster_of` sets the spell frequency to 100.
    take_monster_turn(player, caster);
    EXPECT_LT(player.hp, 5000);
    EXPECT_TRUE(said("がファイア・ボルトの呪文を唱えた。"));
}

TEST_F(MonsterSpells, OnlyCleverEnoughCastersNoteTheDefencesTheySee) {
    creature_record& caster = caster_of(Trait::cast_fire_bolt);
    player.resist_counts[Resist::fire] = 1;
    learn_player_resistance(caster, LearnedDefence::fire);
    EXPECT_FALSE(caster.relation_flags.has(Relation::knows_resist_fire)) << "a stupid caster learns nothing";

    // The caster already placed is made clever through its species' trait levels: a gain level of
    // 0 takes dull-witted away, and keen-witted is held from level 1 on.
    species_info[caster.species].trait_levels.gain[index_of(Trait::dull_witted)] = 0;
    species_info[caster.species].trait_levels.gain[index_of(Trait::keen_witted)] = 1;
    species_info[caster.species].trait_levels.lose[index_of(Trait::keen_witted)] = max_creature_level + 1;
    learn_player_resistance(caster, LearnedDefence::fire);
    EXPECT_TRUE(caster.relation_flags.has(Relation::knows_resist_fire));
    // Only the lasting resistance was given to the player, so the timed one must not be noted
    // along with it.
    EXPECT_FALSE(caster.relation_flags.has(Relation::knows_timed_fire));
}

} // namespace
