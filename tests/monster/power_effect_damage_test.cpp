/*
 * Puts a monster with one chosen power into a small walled room with the player, makes it cast,
 * and checks the damage, messages, side effects and bookkeeping that follow. A case usually runs
 * in a fixed order: fresh_room() wipes the floor, the monsters and the player's passing state,
 * caster_of() defines a species and places the monster, the test then adjusts hit points, will or
 * defences by hand, and cast() fires the power and reports what was rolled and lost. The
 * adjustments come last because the helpers settle derived values and clear timed effects. Player,
 * species table, race table and message log are shared by all rows of a loop, so whatever
 * fresh_room() does not reset has to be set again or restored by the row itself. Many checks are
 * statistical: they cast repeatedly and accept a very small chance of bad luck.
 */
#include <algorithm>
#include <climits>

#include "core/message.h"
#include "core/message_log.h"
#include "creature/action.h"
#include "creature/timed_effects.h"
#include "effect/area/lighting.h"
#include "model/artifact_id.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/race_info.h"
#include "model/slot.h"
#include "model/species_id.h"
#include "model/stat.h"
#include "model/sval.h"
#include "model/tval.h"
#include "monster/monster_test.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"
#include "world/grid_terrain.h"

// The damaging powers that a monster turns on the player: the cry, the dispel, rockets and arrows, every breath,
// the balls and storms, and the three attacks on the mind.

namespace {

// Written into every entry of the hit point table. The highest damage cap tested below is 1600, so
// a single blow leaves a wide margin.
constexpr int player_hit_points = 5000;

// Gained at level 1 and lost one level past the maximum, so the trait holds at every level a
// creature can have. The table belongs to a species or a race, not to one creature, so the grant
// outlives the case until somebody rewrites or restores that entry.
void grant(trait_level_table& traits, Trait trait) {
    traits.gain[index_of(trait)] = 1;
    traits.lose[index_of(trait)] = max_creature_level + 1;
}

// The helpers are layered: fresh_room() gives a known start, caster_of() adds the monster, cast()
// measures one casting, and cast_through_will() repeats cast() for the powers that a player can
// throw off.
class DamagingMonsterPowers : public MonsterTest {
protected:
    // The room is built here as well, so a test with a single case can add its monsters at once,
    // while a test that loops calls fresh_room() for each row.
    DamagingMonsterPowers() {
        player.class_index = Class::imitator; // The imitation memory keeps what each casting rolled.
        fresh_room();
    }

    // In the rows X is the outer wall, @ the player, # an inner wall and a dot is floor; positions
    // are row first, then column, so the player of the default room stands at {1, 1}. The race
    // table, the class, the experience and the stats are not put back here. A test that changes
    // those must not count on this call to undo it.
    void fresh_room(std::initializer_list<std::string_view> rows = {"XXXXXXXXXXXX", "X@.........X", "X..........X",
                                                                    "XXXXXXXXXXXX"}) {
        clear_monster_list();
        build_floor(rows);
        // Worn armour would take half of an acid attack.
        for (int worn = slot::first_equipment; worn < slot::count; ++worn) player.inventory[worn] = object_record{};
        player.equip_count = 0;
        // Hit points that outlast the strongest breath, also when a side effect has them counted again.
        std::ranges::fill(player.hp_table, player_hit_points);
        player.update_word |= Update::bonuses | Update::hit_points; // Derived defences from earlier cases go.
        settle();
        // Only after settling is max_hp worked out from the table filled above, so filling up
        // earlier would use the old maximum. The timed effects and the log are cleared last, so
        // that nothing from the rebuilding is mistaken for the work of a power.
        player.hp = player.max_hp;
        clear_player_timed_effects();
        clear_message_log();
    }

    /// A caster of one power that never fails and sees the player down the room.
    creature_record& caster_of(Trait power, int level = 50, bool powerful = false, Pos pos = {1, 6}) {
        // Each call rewrites the same species row, so two casters from this helper cannot hold
        // different powers at the same time. Tests that need a second kind of monster define it in
        // second_row.
        Species& species = define_species(first_row, {power, Trait::dull_witted}, level);
        if (powerful) grant(species.trait_levels, Trait::mighty_caster);
        species.spell_freq = 100;
        creature_record& caster = add_monster(pos, first_row);
        // Settling once the monster stands on the floor brings its visibility up to date, which
        // decides between the seen and the heard messages. Defences and hit points written by hand
        // belong after this call.
        settle();
        return caster;
    }

    // The two figures are measured independently and may differ: a mana drain has a roll above
    // zero while the player loses no hit points at all.
    struct Outcome {
        int rolled = 0; ///< What the casting rolled, as the imitation memory keeps it.
        int hp_lost = 0;
    };

    // Emptying the imitation memory first means that entry 0 can only come from this casting. The
    // hit points are filled up each time, so a long run of castings never wears the player down. A
    // power that the monster declines to use fails the expectation here, which is why tests that
    // expect a refusal call monster_cast_spell_at_player() themselves.
    Outcome cast(creature_record& caster) {
        player.imitation_count = 0;
        player.hp = player.max_hp;
        const int hp = player.hp;
        EXPECT_TRUE(monster_cast_spell_at_player(caster, player));
        // A roll of -1 means that nothing was recorded. It lies below every lower bound in the
        // damage tables, so a missing record fails there instead of passing as a weak roll.
        return {player.imitation_count > 0 ? player.imitated_power_levels[0] : -1, hp - player.hp};
    }

    /// Casts until the player fails to throw the power off: even the weakest will saves against an attack on the
    /// mind now and then, and a saved casting leaves the player as it was. The log keeps the last casting only.
    Outcome cast_through_will(creature_record& caster) {
        // A power without a saving throw ends the loop at its first casting. After ten saved
        // castings in a row the last outcome is returned as it is, and the caller's own
        // expectations then fail. Timed effects are not cleared between castings, so a blindness
        // set by the caller stays in force.
        for (int casting = 1;; ++casting) {
            clear_message_log();
            const Outcome outcome = cast(caster);
            if (!said("しかし効力を跳ね返した！") || casting == 10) return outcome;
        }
    }
};

// At 600 hit points a rocket takes a quarter, 150, an acid breath a third, 200, and a light breath
// a sixth, 100. At 60000 even a sixth would be 10000, far above the caps. Time and gravity give
// the same figure in both columns, so those two rows cannot tell the share from the cap.
TEST_F(DamagingMonsterPowers, RocketsAndBreathsTakeAShareOfTheCastersHitPointsUpToACap) {
    // Each power at a caster's 600 hit points and at 60000, where the cap holds. The player has no defence, so
    // the whole of it lands.
    const struct {
        Trait trait;
        int at_600;
        int cap;
    } cases[] = {
        {Trait::fires_rocket, 150, 800},
        {Trait::breathes_acid, 200, 1600},
        {Trait::breathes_elec, 200, 1600},
        {Trait::breathes_fire, 200, 1600},
        {Trait::breathes_cold, 200, 1600},
        {Trait::breathes_poison, 200, 800},
        {Trait::breathes_nether, 100, 550},
        {Trait::breathes_light, 100, 400},
        {Trait::breathes_darkness, 100, 400},
        {Trait::breathes_confusion, 100, 450},
        {Trait::breathes_sound, 100, 450},
        {Trait::breathes_chaos, 100, 600},
        {Trait::breathes_disenchantment, 100, 500},
        {Trait::breathes_nexus, 200, 250},
        {Trait::breathes_time, 150, 150},
        {Trait::breathes_inertia, 100, 200},
        {Trait::breathes_gravity, 200, 200},
        {Trait::breathes_shards, 100, 500},
        {Trait::breathes_plasma, 100, 150},
        {Trait::breathes_force, 100, 200},
        {Trait::breathes_mana, 200, 250},
        {Trait::breathes_radiation, 200, 800},
        {Trait::breathes_disintegration, 100, 150},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        for (const auto& [caster_hp, damage] : {std::pair{600, row.at_600}, std::pair{60000, row.cap}}) {
            // A new room for each of the two castings, since the first may have moved the player,
            // as nexus and gravity do, or left effects behind.
            fresh_room();
            creature_record& caster = caster_of(row.trait);
            // Set after caster_of(), because adding the monster gives it hit points of its own.
            // Both fields are written so that the caster counts as unwounded.
            caster.hp = caster.max_hp = caster_hp;
            const Outcome outcome = cast(caster);
            EXPECT_EQ(outcome.rolled, damage) << "caster hp " << caster_hp;
            if (caster_hp == 600) {
                EXPECT_EQ(outcome.hp_lost, damage);
            }
        }
    }
}

// Powerful casters do not all gain in the same way. An acid ball at level 1 doubles from 16-18 to
// 32-36, a chaos ball at level 100 only shifts by the level, from 210-300 to 310-400, and the
// arrow and both storms stay as they are. The arrow's 3 to 12 comes from three four-sided dice
// given to the species' first blow.
TEST_F(DamagingMonsterPowers, BallsStormsArrowsAndMentalAttacksRollTheirStatedDamage) {
    // The ranges are chosen so that a wrong level term or a missing doubling for a powerful caster falls outside.
    // `reaches` is a roll that some of the castings must reach, where the range alone would not show a fault.
    const struct {
        Trait trait;
        int level;
        bool powerful;
        int low;
        int high;
        int reaches = 0;
    } cases[] = {
        {Trait::fires_arrow, 50, false, 3, 12},
        {Trait::fires_arrow, 50, true, 3, 12},
        {Trait::cast_radiation_ball, 50, false, 60, 110},
        {Trait::cast_radiation_ball, 50, true, 120, 220},
        {Trait::cast_chaos_ball, 100, false, 210, 300},
        {Trait::cast_chaos_ball, 100, true, 310, 400},
        {Trait::cast_acid_ball, 1, false, 16, 18},
        {Trait::cast_acid_ball, 1, true, 32, 36},
        {Trait::cast_acid_ball, 40, false, 16, 135, 110},
        {Trait::cast_elec_ball, 2, false, 9, 11},
        {Trait::cast_elec_ball, 2, true, 18, 22},
        {Trait::cast_elec_ball, 40, false, 9, 68, 55},
        {Trait::cast_fire_ball, 2, false, 11, 17},
        {Trait::cast_fire_ball, 2, true, 22, 34},
        {Trait::cast_fire_ball, 40, false, 11, 150, 120},
        {Trait::cast_cold_ball, 2, false, 11, 13},
        {Trait::cast_cold_ball, 2, true, 22, 26},
        {Trait::cast_cold_ball, 40, false, 11, 70, 57},
        {Trait::cast_poison_ball, 50, false, 12, 24},
        {Trait::cast_poison_ball, 50, true, 24, 48},
        {Trait::cast_nether_ball, 100, false, 160, 250},
        {Trait::cast_nether_ball, 100, true, 260, 350},
        {Trait::cast_water_ball, 50, false, 51, 150, 120},
        {Trait::cast_water_ball, 50, true, 51, 200, 160},
        {Trait::cast_mana_storm, 100, false, 460, 550},
        {Trait::cast_mana_storm, 100, true, 460, 550},
        {Trait::cast_darkness_storm, 100, false, 460, 550},
        {Trait::cast_darkness_storm, 100, true, 460, 550},
        {Trait::cast_mana_drain, 1, false, 1, 1},
        {Trait::cast_mana_drain, 20, false, 1, 11, 9},
        {Trait::cast_mind_blast, 50, false, 7, 49},
        {Trait::cast_brain_smash, 50, false, 12, 144},
    };
    // Enough castings to make a missed `reaches` very unlikely. An acid ball at level 40 has 120
    // possible values, 16 to 135; if they are equally likely, 26 of them reach 110, and forty
    // castings all fall short about 6 times in 100000.
    constexpr int castings = 40;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << " level " << row.level
                                        << (row.powerful ? " powerful" : ""));
        fresh_room();
        creature_record& caster = caster_of(row.trait, row.level, row.powerful);
        species_info[first_row].blows[0] = {BlowMethod::hit, BlowEffect::hurt, 3, 4}; // The arrow's dice.
        // A very weak will, so that the mental attacks seldom fail. It is written after
        // caster_of() has settled, as it is a derived value that a later recalculation could
        // replace.
        player.skill_willpower = -100;
        // A mana drain removes what it rolls. At level 20 that is at most 11 a casting, so forty
        // castings use at most 440 and the supply does not cut a roll short.
        player.mana = player.max_mana = 1000;
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int casting = 0; casting < castings; ++casting) {
            // The stun, poison or confusion of one blow must not pile up over forty castings and
            // change how the later ones go.
            clear_player_timed_effects();
            const int rolled = cast(caster).rolled;
            lowest = std::min(lowest, rolled);
            highest = std::max(highest, rolled);
        }
        EXPECT_GE(lowest, row.low);
        EXPECT_LE(highest, row.high);
        // Rows without a `reaches` hold 0 here, which any recorded roll passes, because their
        // lower bounds are all at least 1.
        EXPECT_GE(highest, row.reaches);
    }
}

// Each power is cast once at a seeing and once at a blind player, and the wording for the other
// case must be absent as well as the right one present. The messages are fragments without the
// caster's name, so they match whatever the species is called.
TEST_F(DamagingMonsterPowers, EachPowerIsToldAsSeenOrAsHeardByABlindPlayer) {
    // `felt` is what the blow itself tells a blind player only; `always` is told either way.
    const struct {
        Trait trait;
        const char* seen;
        const char* heard;
        const char* felt = nullptr;
        const char* always = nullptr;
    } cases[] = {
        {Trait::piercing_scream, "がかん高い金切り声をあげた。", "がかん高い金切り声をあげた。"},
        {Trait::cast_dispel_effects, "が魔力消去の呪文を念じた。", "が何かを力強くつぶやいた。"},
        {Trait::fires_rocket, "がロケットを発射した。", "が何かを射った。", "爆発があった！"},
        {Trait::fires_arrow, "が矢を放った。", "が奇妙な音を発した。", "何か鋭いもので攻撃された！"},
        {Trait::breathes_acid, "が酸のブレスを吐いた。", "が何かのブレスを吐いた。", "酸で攻撃された！"},
        {Trait::breathes_elec, "が稲妻のブレスを吐いた。", "が何かのブレスを吐いた。", "電撃で攻撃された！"},
        {Trait::breathes_fire, "が火炎のブレスを吐いた。", "が何かのブレスを吐いた。", "火炎で攻撃された！"},
        {Trait::breathes_cold, "が冷気のブレスを吐いた。", "が何かのブレスを吐いた。", "冷気で攻撃された！"},
        {Trait::breathes_poison, "がガスのブレスを吐いた。", "が何かのブレスを吐いた。", "毒で攻撃された！"},
        {Trait::breathes_nether, "が地獄のブレスを吐いた。", "が何かのブレスを吐いた。", "地獄の力で攻撃された！"},
        {Trait::breathes_light, "が閃光のブレスを吐いた。", "が何かのブレスを吐いた。", "何かで攻撃された！"},
        {Trait::breathes_darkness, "が暗黒のブレスを吐いた。", "が何かのブレスを吐いた。", "何かで攻撃された！"},
        {Trait::breathes_confusion, "が混乱のブレスを吐いた。", "が何かのブレスを吐いた。",
         "何か混乱するもので攻撃された！"},
        {Trait::breathes_sound, "が轟音のブレスを吐いた。", "が何かのブレスを吐いた。", "轟音で攻撃された！"},
        {Trait::breathes_chaos, "がカオスのブレスを吐いた。", "が何かのブレスを吐いた。", "無秩序の波動で攻撃された！"},
        {Trait::breathes_disenchantment, "が劣化のブレスを吐いた。", "が何かのブレスを吐いた。",
         "何かさえないもので攻撃された！"},
        {Trait::breathes_nexus, "が因果混乱のブレスを吐いた。", "が何かのブレスを吐いた。",
         "何か奇妙なもので攻撃された！"},
        {Trait::breathes_time, "が時間逆転のブレスを吐いた。", "が何かのブレスを吐いた。",
         "過去からの衝撃に攻撃された！"},
        {Trait::breathes_inertia, "が遅鈍のブレスを吐いた。", "が何かのブレスを吐いた。", "何か遅いもので攻撃された！"},
        {Trait::breathes_gravity, "が重力のブレスを吐いた。", "が何かのブレスを吐いた。", "何か重いもので攻撃された！",
         "周辺の重力がゆがんだ。"},
        {Trait::breathes_shards, "が破片のブレスを吐いた。", "が何かのブレスを吐いた。", "何か鋭いもので攻撃された！"},
        {Trait::breathes_plasma, "がプラズマのブレスを吐いた。", "が何かのブレスを吐いた。",
         "何かとても熱いもので攻撃された！"},
        {Trait::breathes_force, "がフォースのブレスを吐いた。", "が何かのブレスを吐いた。",
         "運動エネルギーで攻撃された！"},
        {Trait::breathes_mana, "が魔力のブレスを吐いた。", "が何かのブレスを吐いた。", "魔法のオーラで攻撃された！"},
        {Trait::cast_radiation_ball, "が放射能球を放った。", "が何かをつぶやいた。", "放射能で攻撃された！"},
        {Trait::breathes_radiation, "が放射性廃棄物のブレスを吐いた。", "が何かのブレスを吐いた。",
         "放射能で攻撃された！"},
        {Trait::cast_chaos_ball, "が純ログルスを放った。", "が恐ろしげにつぶやいた。", "無秩序の波動で攻撃された！"},
        {Trait::breathes_disintegration, "が分解のブレスを吐いた。", "が何かのブレスを吐いた。",
         "純粋なエネルギーで攻撃された！"},
        {Trait::cast_acid_ball, "がアシッド・ボールの呪文を唱えた。", "が何かをつぶやいた。", "酸で攻撃された！"},
        {Trait::cast_elec_ball, "がサンダー・ボールの呪文を唱えた。", "が何かをつぶやいた。", "電撃で攻撃された！"},
        {Trait::cast_fire_ball, "がファイア・ボールの呪文を唱えた。", "が何かをつぶやいた。", "火炎で攻撃された！"},
        {Trait::cast_cold_ball, "がアイス・ボールの呪文を唱えた。", "が何かをつぶやいた。", "冷気で攻撃された！"},
        {Trait::cast_poison_ball, "が悪臭雲の呪文を唱えた。", "が何かをつぶやいた。", "毒で攻撃された！"},
        {Trait::cast_nether_ball, "が地獄球の呪文を唱えた。", "が何かをつぶやいた。", "地獄の力で攻撃された！"},
        {Trait::cast_water_ball, "が流れるような身振りをした。", "が何かをつぶやいた。", "何か湿ったもので攻撃された！",
         "あなたは渦巻きに飲み込まれた。"},
        {Trait::cast_mana_storm, "が魔力の嵐の呪文を念じた。", "が何かを力強くつぶやいた。",
         "魔法のオーラで攻撃された！"},
        {Trait::cast_darkness_storm, "が暗黒の嵐の呪文を念じた。", "が何かを力強くつぶやいた。", "何かで攻撃された！"},
        {Trait::cast_mana_drain, "に精神エネルギーを吸い取られてしまった！",
         "に精神エネルギーを吸い取られてしまった！"},
        {Trait::cast_mind_blast, "があなたの瞳をじっとにらんでいる。", "何かがあなたの精神に念を放っているようだ。",
         nullptr, "霊的エネルギーで精神が攻撃された。"},
        {Trait::cast_brain_smash, "があなたの瞳をじっと見ている。", "何かがあなたの精神に念を放っているようだ。",
         nullptr, "霊的エネルギーで精神が攻撃された。"},
    };
    for (const auto& row : cases) {
        for (const bool blind : {false, true}) {
            SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << (blind ? " blind" : " seeing"));
            fresh_room();
            creature_record& caster = caster_of(row.trait);
            caster.hp = caster.max_hp = 600;
            // A drain of mana tells nothing when there is no mana to take, so its row needs a
            // supply.
            player.mana = player.max_mana = 100;
            player.skill_willpower = -100;
            // Set after fresh_room(), which would clear it, and after the caster has been placed
            // and settled.
            player.timed_blind = blind ? 100 : 0;
            cast_through_will(caster);
            EXPECT_TRUE(said(blind ? row.heard : row.seen));
            // A few powers, such as the scream, sound the same to both players. For those the
            // check for the other wording would contradict the one above. Wrapping one side in a
            // string_view makes this a comparison of the text and not of two pointers.
            if (std::string_view(row.seen) != row.heard) {
                EXPECT_FALSE(said(blind ? row.seen : row.heard));
            }
            if (row.felt != nullptr) {
                // Checked in both directions: a blind player must be told what struck, and a
                // seeing player must not be.
                EXPECT_EQ(static_cast<bool>(said(row.felt)), blind);
            }
            if (row.always != nullptr) {
                EXPECT_TRUE(said(row.always));
            }
        }
    }
}

// Here the player can see but the caster is invisible, and the wording is the one a blind player
// gets. The message comes before the will is tested, so a plain cast() is enough even if the
// attack is thrown off.
TEST_F(DamagingMonsterPowers, TheAttacksOnTheMindAreToldByWhetherTheCasterIsSeen) {
    for (const Trait trait : {Trait::cast_mind_blast, Trait::cast_brain_smash}) {
        SCOPED_TRACE(index_of(trait));
        fresh_room();
        Species& species = define_species(first_row, {trait, Trait::dull_witted, Trait::unseen_body});
        species.spell_freq = 100;
        creature_record& caster = add_monster({1, 6}, first_row);
        settle();
        // With a visible caster the test would check the wrong wording, so it stops here instead
        // of going on.
        ASSERT_FALSE(caster.is_visible);
        player.skill_willpower = -100;
        cast(caster);
        EXPECT_TRUE(said("何かがあなたの精神に念を放っているようだ。"));
    }
}

// What the player had before the blow, for the marks that only show as a difference: a new place,
// drained experience, lowered stats or lost mana. Timed effects need no entry, as fresh_room()
// leaves them cleared.
struct Before {
    Pos pos;
    int exp;
    StatValues stats;
    int mana;
};

// Each row has a predicate that must hold once the blow has landed. Where a power picks one of
// several effects, as time and nexus do, the predicate accepts any of them; where it has several
// at once, as gravity or the brain smash, it asks for all together.
TEST_F(DamagingMonsterPowers, EachBlowLeavesItsMarkOnAPlayerWithoutDefences) {
    const struct {
        Trait trait;
        const char* mark;
        bool (*left)(const creature_record& player, const Before& before);
    } cases[] = {
        {Trait::fires_rocket, "stunned and cut", [](auto& p, auto&) { return p.timed_stun > 0 && p.timed_cut > 0; }},
        {Trait::breathes_poison, "poisoned", [](auto& p, auto&) { return p.timed_poisoned > 0; }},
        {Trait::breathes_radiation, "poisoned", [](auto& p, auto&) { return p.timed_poisoned > 0; }},
        {Trait::cast_radiation_ball, "poisoned", [](auto& p, auto&) { return p.timed_poisoned > 0; }},
        {Trait::cast_poison_ball, "poisoned", [](auto& p, auto&) { return p.timed_poisoned > 0; }},
        {Trait::breathes_nether, "drained", [](auto& p, auto& b) { return p.exp < b.exp; }},
        {Trait::cast_nether_ball, "drained", [](auto& p, auto& b) { return p.exp < b.exp; }},
        {Trait::breathes_light, "blinded", [](auto& p, auto&) { return p.timed_blind > 0; }},
        {Trait::breathes_darkness, "blinded", [](auto& p, auto&) { return p.timed_blind > 0; }},
        {Trait::cast_darkness_storm, "blinded", [](auto& p, auto&) { return p.timed_blind > 0; }},
        {Trait::breathes_confusion, "confused", [](auto& p, auto&) { return p.timed_confused > 0; }},
        {Trait::breathes_sound, "stunned", [](auto& p, auto&) { return p.timed_stun > 0; }},
        {Trait::breathes_plasma, "stunned", [](auto& p, auto&) { return p.timed_stun > 0; }},
        {Trait::breathes_force, "stunned", [](auto& p, auto&) { return p.timed_stun > 0; }},
        {Trait::breathes_chaos, "confused and seeing things",
         [](auto& p, auto&) { return p.timed_confused > 0 && p.timed_hallucinating > 0; }},
        {Trait::cast_chaos_ball, "confused and seeing things",
         [](auto& p, auto&) { return p.timed_confused > 0 && p.timed_hallucinating > 0; }},
        {Trait::breathes_time, "younger or weaker",
         [](auto& p, auto& b) { return p.exp < b.exp || p.stat_current != b.stats; }},
        {Trait::breathes_inertia, "slowed", [](auto& p, auto&) { return p.timed_slow >= 4 && p.timed_slow <= 7; }},
        {Trait::breathes_gravity, "thrown, slowed and stunned",
         [](auto& p, auto& b) { return p.pos() != b.pos && p.timed_slow > 0 && p.timed_stun > 0; }},
        {Trait::breathes_shards, "cut", [](auto& p, auto&) { return p.timed_cut > 0; }},
        {Trait::breathes_nexus, "thrown, twisted or sent off the floor",
         [](auto& p, auto& b) { return p.pos() != b.pos || p.stat_current != b.stats || p.leaving_floor; }},
        {Trait::cast_water_ball, "stunned and confused",
         [](auto& p, auto&) { return p.timed_stun > 0 && p.timed_confused > 0; }},
        {Trait::cast_mind_blast, "confused, 50 mana lost",
         [](auto& p, auto& b) { return p.timed_confused > 0 && p.mana == b.mana - 50; }},
        {Trait::cast_brain_smash, "blinded, confused, paralysed, slowed, duller, 100 mana lost",
         [](auto& p, auto& b) {
             // The mana must fall by exactly 100, so this also shows that only one casting of the
             // attack took hold. The two stats are compared with their earlier values because an
             // earlier row may already have lowered them.
             return p.timed_blind > 0 && p.timed_confused > 0 && p.timed_paralyzed > 0 && p.timed_slow > 0 &&
                    p.mana == b.mana - 100 && p.stat_current[Stat::intelligence] < b.stats[Stat::intelligence] &&
                    p.stat_current[Stat::wisdom] < b.stats[Stat::wisdom];
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << ": " << row.mark);
        fresh_room();
        creature_record& caster = caster_of(row.trait);
        caster.hp = caster.max_hp = 600;
        player.exp = 5; // Still the first level, but something to lose.
        // Enough for the dearest attack: a mind blast leaves 150 of the 200 and a brain smash
        // leaves 100. With less mana than the loss, the exact difference could not be checked.
        player.mana = player.max_mana = 200;
        player.skill_willpower = -100;
        // Taken once all the fields are set and before the first casting. Stats drained in one row
        // can still be low in the next, so each row needs a snapshot of its own. Castings that the
        // will throws off do not spoil it, since they change nothing.
        const Before before{player.pos(), player.exp, player.stat_current, player.mana};
        cast_through_will(caster);
        EXPECT_TRUE(row.left(player, before));
    }
}

// The fixed results follow from the unprotected damage at 600 hit points. A single resistance
// leaves a third of 200, rounded up to 67 for acid, lightning and poison and down to 66 for fire
// and cold. Levitation leaves two thirds of a gravity breath, 133, shard resistance half of a
// rocket's 150, and a weakness to lightning adds a third, giving 266.
TEST_F(DamagingMonsterPowers, DefencesAndWeaknessesChangeTheBlow) {
    // The caster has 600 hit points. Resisted by n leaves n parts in 8 to 11. `spared` holds when the side effect
    // that the defence also stops stayed away, or the state that the blow ends is gone.
    using Spared = bool (*)(const creature_record& player);
    // Always true, for rows that have no side effect to check. It says nothing about hit points,
    // which `low` and `high` cover.
    const Spared unhurt = [](const creature_record&) { return true; };
    const Spared not_poisoned = [](const creature_record& p) { return p.timed_poisoned == 0; };
    const Spared not_blinded = [](const creature_record& p) { return p.timed_blind == 0; };
    const Spared not_cut = [](const creature_record& p) { return p.timed_cut == 0; };
    const Spared not_stunned = [](const creature_record& p) { return p.timed_stun == 0; };
    // Rows with a range have a random divisor. A chaos breath of 100 resisted by 6 gives 600 / 8 =
    // 75 at most and 600 / 11 = 54 at least, rounded down. A time breath starts from its cap of
    // 150 and is resisted by 4, which again makes 600 and the same two bounds. Rows with equal
    // bounds have no random part.
    const struct {
        Trait trait;
        const char* defence;
        void (*defend)(creature_record& player);
        int low;
        int high;
        Spared spared;
    } cases[] = {
        {Trait::breathes_acid, "resistance", [](auto& p) { p.resist_counts[Resist::acid] = 1; }, 67, 67, unhurt},
        {Trait::breathes_acid, "both resistances",
         [](auto& p) {
             // A lasting and a temporary resistance each take their own cut, one after the other:
             // 200 becomes 67, and 67 becomes 23.
             p.resist_counts[Resist::acid] = 1;
             p.timed_resist_acid = 10;
         },
         23, 23, unhurt},
        {Trait::breathes_acid, "immunity", [](auto& p) { p.immune_acid = true; }, 0, 0, unhurt},
        {Trait::breathes_elec, "resistance", [](auto& p) { p.resist_counts[Resist::elec] = 1; }, 67, 67, unhurt},
        {Trait::breathes_fire, "resistance", [](auto& p) { p.resist_counts[Resist::fire] = 1; }, 66, 66, unhurt},
        {Trait::breathes_fire, "immunity", [](auto& p) { p.immune_fire = true; }, 0, 0, unhurt},
        {Trait::breathes_cold, "resistance", [](auto& p) { p.resist_counts[Resist::cold] = 1; }, 66, 66, unhurt},
        {Trait::breathes_poison, "resistance", [](auto& p) { p.resist_counts[Resist::poison] = 1; }, 67, 67,
         not_poisoned},
        {Trait::breathes_poison, "both resistances",
         [](auto& p) {
             // The same two steps as for acid, 200 to 67 to 23, and the poisoning must stay away
             // too.
             p.resist_counts[Resist::poison] = 1;
             p.timed_resist_poison = 10;
         },
         23, 23, not_poisoned},
        {Trait::breathes_radiation, "resistance", [](auto& p) { p.resist_counts[Resist::poison] = 1; }, 80, 80,
         not_poisoned},
        {Trait::breathes_nether, "resistance", [](auto& p) { p.resist_counts[Resist::nether] = 1; }, 9, 12, unhurt},
        {Trait::breathes_light, "resistance", [](auto& p) { p.resist_counts[Resist::light] = 1; }, 36, 50, not_blinded},
        {Trait::breathes_darkness, "resistance", [](auto& p) { p.resist_counts[Resist::dark] = 1; }, 36, 50,
         not_blinded},
        {Trait::breathes_confusion, "resistance", [](auto& p) { p.resists_confusion = true; }, 45, 62,
         [](const creature_record& p) { return p.timed_confused == 0; }},
        {Trait::breathes_sound, "resistance", [](auto& p) { p.resist_counts[Resist::sound] = 1; }, 45, 62, not_stunned},
        {Trait::breathes_chaos, "resistance", [](auto& p) { p.resist_counts[Resist::chaos] = 1; }, 54, 75,
         [](const creature_record& p) { return p.timed_hallucinating == 0; }},
        {Trait::breathes_disenchantment, "resistance", [](auto& p) { p.resist_counts[Resist::disenchantment] = 1; }, 54,
         75, unhurt},
        {Trait::breathes_nexus, "resistance", [](auto& p) { p.resist_counts[Resist::nexus] = 1; }, 109, 150, unhurt},
        {Trait::breathes_time, "resistance", [](auto& p) { p.resist_counts[Resist::time] = 1; }, 54, 75, unhurt},
        {Trait::breathes_gravity, "levitation", [](auto& p) { p.can_fly = true; }, 133, 133,
         [](const creature_record& p) { return p.timed_slow == 0 && p.timed_stun == 0; }},
        {Trait::breathes_shards, "resistance", [](auto& p) { p.resist_counts[Resist::shards] = 1; }, 54, 75, not_cut},
        {Trait::fires_rocket, "shard resistance", [](auto& p) { p.resist_counts[Resist::shards] = 1; }, 75, 75,
         not_cut},
        {Trait::breathes_light, "weakness to light",
         [](auto& p) { grant(race_info[p.race1].pure_traits, Trait::weak_to_light); }, 200, 200, unhurt},
        // Light doubles on a wraith, but the wraith's body halves every blow.
        {Trait::breathes_light, "wraith form", [](auto& p) { p.timed_wraith_form = 10; }, 100, 100,
         [](const creature_record& p) { return p.timed_wraith_form == 0; }},
        {Trait::breathes_elec, "weakness to lightning",
         [](auto& p) { grant(race_info[p.race1].pure_traits, Trait::weak_to_elec); }, 266, 266, unhurt},
        {Trait::breathes_fire, "weakness to fire",
         [](auto& p) { grant(race_info[p.race1].pure_traits, Trait::weak_to_fire); }, 400, 400, unhurt},
        {Trait::fires_arrow, "the sword that cuts arrows",
         [](auto& p) { p.inventory[slot::first_hand].name1 = artifact_id::arrow_cutting_sword; }, 0, 0, unhurt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << ", " << row.defence);
        fresh_room();
        creature_record& caster = caster_of(row.trait);
        caster.hp = caster.max_hp = 600;
        // A copy, taken before the row is applied: the weakness rows write into the race table,
        // which every player of that race shares. It is put back right after the casting, so that
        // a weakness does not carry over into the following rows or tests.
        const trait_level_table race_traits = race_info[player.race1].pure_traits;
        // The defences are written straight into derived fields such as resist_counts. This has to
        // follow the last settling, or a recalculation could wipe them out before the blow lands.
        row.defend(player);
        const int lost = cast(caster).hp_lost;
        race_info[player.race1].pure_traits = race_traits;
        EXPECT_GE(lost, row.low);
        EXPECT_LE(lost, row.high);
        EXPECT_TRUE(row.spared(player)) << "a side effect got through";
    }
    // This reads the log of the last row only, because fresh_room() clears it at the start of each
    // one. The row with the sword must therefore stay at the end of the table.
    EXPECT_TRUE(said("矢を斬り捨てた！"));
}

// The player has every defence at once, so each power meets whatever it could meet, and the
// caster's notes show which defences that power looks at. Powers that teach nothing are listed as
// well, so that a needless note is caught.
TEST_F(DamagingMonsterPowers, ACleverCasterNotesTheDefencesItsPowerMet) {
    using enum Relation;
    constexpr Flags<Relation> nothing{};
    const struct {
        Trait trait;
        Flags<Relation> noted;
    } cases[] = {
        {Trait::fires_rocket, knows_resist_shards},
        {Trait::fires_arrow, knows_reflection},
        {Trait::breathes_acid, knows_resist_acid},
        {Trait::breathes_elec, knows_resist_elec},
        {Trait::breathes_fire, knows_resist_fire},
        {Trait::breathes_cold, knows_resist_cold},
        {Trait::breathes_poison, knows_resist_poison},
        {Trait::breathes_nether, knows_resist_nether},
        {Trait::breathes_light, knows_resist_light},
        {Trait::breathes_darkness, knows_resist_dark},
        {Trait::breathes_confusion, knows_resist_confusion},
        {Trait::breathes_sound, knows_resist_sound},
        {Trait::breathes_chaos, knows_resist_chaos},
        {Trait::breathes_disenchantment, knows_resist_disenchantment},
        {Trait::breathes_nexus, knows_resist_nexus},
        {Trait::breathes_time, nothing},
        {Trait::breathes_inertia, nothing},
        {Trait::breathes_gravity, nothing},
        {Trait::breathes_shards, knows_resist_shards},
        {Trait::breathes_plasma, nothing},
        {Trait::breathes_force, nothing},
        {Trait::breathes_mana, nothing},
        {Trait::cast_radiation_ball, knows_resist_poison},
        {Trait::breathes_radiation, knows_resist_poison},
        {Trait::cast_chaos_ball, knows_resist_chaos},
        {Trait::breathes_disintegration, nothing},
        {Trait::cast_acid_ball, knows_resist_acid},
        {Trait::cast_elec_ball, knows_resist_elec},
        {Trait::cast_fire_ball, knows_resist_fire},
        {Trait::cast_cold_ball, knows_resist_cold},
        {Trait::cast_poison_ball, knows_resist_poison},
        {Trait::cast_nether_ball, knows_resist_nether},
        {Trait::cast_water_ball, nothing},
        {Trait::cast_mana_storm, nothing},
        {Trait::cast_darkness_storm, knows_resist_dark},
        {Trait::cast_mana_drain, knows_no_mana},
        {Trait::cast_mind_blast, nothing},
        {Trait::cast_brain_smash, nothing},
    };
    smart_learn = true;
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        fresh_room();
        // Clever, and too high to fail.
        Species& species = define_species(first_row, {row.trait, Trait::keen_witted}, 100);
        species.spell_freq = 100;
        species.blows[0] = {BlowMethod::hit, BlowEffect::hurt, 3, 4};
        creature_record& caster = add_monster({1, 6}, first_row);
        caster.hp = caster.max_hp = 600;
        // Settled before the player's defences are filled in by hand below, for the same reason as
        // in the other tests.
        settle();
        // A player who resists everything, reflects bolts and has no mana.
        std::ranges::fill(player.resist_counts, 1);
        // These three are kept as flags of their own, outside the table of counts, so filling the
        // table does not cover them.
        player.resists_confusion = player.resists_blindness = player.reflects_missiles = true;
        // An empty supply is itself something to learn: the drain then leaves the note that there
        // is no mana to take.
        player.mana = player.max_mana = 0;
        player.skill_willpower = 1000;
        cast(caster);
        // The same word also says whether the monster is a pet, friendly or a clone. Those bits
        // are taken out so that only the notes on defences are compared.
        const Flags<Relation> noted = caster.relation_flags.without(pet | friendly | clone);
        // Whole words are compared, so an extra note fails as surely as a missing one. The
        // exclusive or, printed in hexadecimal, leaves just the bits that differ.
        EXPECT_EQ(noted.word(), row.noted.word()) << std::hex << (noted.word() ^ row.noted.word());
    }
}

// Waking does not depend on sight, but haste does: the sleeper is woken in both rooms and hastened
// only where it is in view. The pet is woken too and stays at its own speed.
TEST_F(DamagingMonsterPowers, TheShriekWakesAndRousesTheMonstersAroundButHastesNoPet) {
    const struct {
        const char* where;
        std::initializer_list<std::string_view> floor;
        bool in_view;
        const char* told;
    } cases[] = {
        {"in view",
         {"XXXXXXXXXXXX", "X@.........X", "X..........X", "XXXXXXXXXXXX"},
         true,
         "付近で何かが突如興奮したような感じを受けた！"},
        {"behind a wall",
         {"XXXXXXXXXXXX", "X@.......#.X", "X........#.X", "XXXXXXXXXXXX"},
         false,
         "何かが突如興奮したような騒々しい音が遠くに聞こえた！"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.where);
        fresh_room(row.floor);
        creature_record& caster = caster_of(Trait::piercing_scream);
        define_species(second_row);
        // Column 10 is open floor in both rooms. In the second one the inner wall at column 9
        // stands between it and the caster at column 6.
        creature_record& sleeper = add_monster({1, 10}, second_row);
        creature_record& pet = add_monster({2, 2}, second_row, Placement::pet);
        // Sleep is kept in the same counter as paralysis, so a counter of 0 afterwards means that
        // the monster is awake.
        set_timed_paralyzed(sleeper, 50);
        set_timed_paralyzed(pet, 50);
        settle();
        cast(caster);
        EXPECT_TRUE(said("がかん高い金切り声をあげた。"));
        EXPECT_TRUE(said(row.told));
        EXPECT_EQ(sleeper.timed_paralyzed, 0);
        EXPECT_EQ(pet.timed_paralyzed, 0);
        // Besides waking it, the shriek bars the sleeper from becoming a pet later on.
        EXPECT_TRUE(sleeper.monster_flags2.has(MonsterFlag2::never_pet));
        EXPECT_EQ(sleeper.timed_fast > 0, row.in_view);
        EXPECT_EQ(pet.timed_fast, 0);
        EXPECT_EQ(caster.timed_fast, 0) << "the caster does not rouse itself";
        expect_true_books();
    }
}

// Both creatures carry effects, since a dispel aimed at the rider also has to reach the animal
// below.
TEST_F(DamagingMonsterPowers, TheDispelEndsTheTimedEffectsOfThePlayerAndOfTheMount) {
    define_species(second_row, {Trait::rideable});
    // The mount shares the player's grid, which an ordinary placement would refuse as occupied,
    // hence the flag. Riding is then set up by hand through the index of the steed in the monster
    // list.
    creature_record& steed = add_monster(player.pos(), second_row, Placement::pet | Placement::ignore_terrain);
    player.mount_index = steed.list_index;
    creature_record& caster = caster_of(Trait::cast_dispel_effects);
    set_timed_fast(player, 50);
    set_timed_resist_fire(player, 50);
    set_timed_hero(player, 50);
    set_timed_fast(steed, 50);
    cast(caster);
    EXPECT_EQ(player.timed_fast, 0);
    EXPECT_EQ(player.timed_resist_fire, 0);
    EXPECT_EQ(player.timed_hero, 0);
    EXPECT_EQ(steed.timed_fast, 0);
    expect_true_books();
}

// The caster gains six hit points for each point drained. At level 20 the roll is at most 11, so
// it ends between 16 and 76, far below its maximum of 1000; a lower maximum could cut the healing
// short and break the exact sum.
TEST_F(DamagingMonsterPowers, ManaDrainFeedsTheCasterOnTheManaThePlayerHad) {
    creature_record& caster = caster_of(Trait::cast_mana_drain, 20);
    caster.hp = 10;
    caster.max_hp = 1000;
    player.mana = player.max_mana = 200;
    const Outcome outcome = cast(caster);
    // Without a positive roll the sums below would show nothing about the drain, so the test stops
    // here.
    ASSERT_GT(outcome.rolled, 0);
    EXPECT_EQ(outcome.hp_lost, 0);
    EXPECT_EQ(player.mana, 200 - outcome.rolled);
    EXPECT_EQ(caster.hp, 10 + 6 * outcome.rolled);
    EXPECT_TRUE(said("は気分が良さそうだ。"));

    // The second half starts from an empty supply. The log must be emptied first, as it still
    // holds the drain message that is now expected to be absent. The power still counts as cast,
    // which cast() itself checks, but it neither heals nor tells anything.
    clear_message_log();
    caster.hp = 10;
    player.mana = 0;
    cast(caster);
    EXPECT_EQ(caster.hp, 10);
    EXPECT_FALSE(said("精神エネルギーを吸い取られてしまった！"));
}

// With a will of 1000 a single casting is enough, and cast_through_will() would only repeat it ten
// times. Unchanged mana matters as much as unchanged hit points, since an attack that lands costs
// 50 or 100.
TEST_F(DamagingMonsterPowers, AStrongWillThrowsOffTheAttacksOnTheMind) {
    for (const Trait trait : {Trait::cast_mind_blast, Trait::cast_brain_smash}) {
        SCOPED_TRACE(index_of(trait));
        fresh_room();
        creature_record& caster = caster_of(trait);
        player.skill_willpower = 1000;
        player.mana = player.max_mana = 200;
        EXPECT_EQ(cast(caster).hp_lost, 0);
        EXPECT_TRUE(said("しかし効力を跳ね返した！"));
        EXPECT_EQ(player.mana, 200);
        EXPECT_EQ(player.timed_confused, 0);
    }
}

TEST_F(DamagingMonsterPowers, BallsAndBreathsReachAsFarAsTheirRadius) {
    // The caster stands five grids right of the player; two bystanders stand left of the player, at the reach of
    // the blast and one grid beyond it.
    const struct {
        Trait trait;
        bool powerful;
        int reach;
    } cases[] = {
        {Trait::fires_rocket, false, 2},        {Trait::cast_fire_ball, false, 2},
        {Trait::cast_radiation_ball, true, 2},  {Trait::cast_chaos_ball, false, 4},
        {Trait::cast_water_ball, false, 4},     {Trait::cast_mana_storm, false, 4},
        {Trait::cast_darkness_storm, false, 4}, {Trait::breathes_fire, false, 2},
        {Trait::breathes_fire, true, 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << (row.powerful ? " powerful" : ""));
        // Wider than the usual room, so that there is space for five grids on one side of the
        // player and for a blast of radius 4 with one grid beyond it on the other.
        fresh_room({"XXXXXXXXXXXXXXXX", "X.......@......X", "X..............X", "XXXXXXXXXXXXXXXX"});
        creature_record& caster = caster_of(row.trait, 50, row.powerful, {1, 13});
        caster.hp = caster.max_hp = 600;
        define_species(second_row);
        // The player stands at column 8. For a reach of 2 the bystanders stand at columns 6 and 5,
        // for a reach of 4 at columns 4 and 3, so a radius that is off by one in either direction
        // fails one of the two checks.
        creature_record& reached = add_monster(player.pos() - Pos{0, row.reach}, second_row);
        creature_record& beyond = add_monster(player.pos() - Pos{0, row.reach + 1}, second_row);
        // More than a blast can take, so both stay alive and any damage shows as hit points below
        // the maximum.
        for (creature_record* bystander : {&reached, &beyond}) bystander->hp = bystander->max_hp = 30000;
        settle();
        cast(caster);
        EXPECT_LT(reached.hp, reached.max_hp);
        EXPECT_EQ(beyond.hp, beyond.max_hp);
    }
}

TEST_F(DamagingMonsterPowers, ALightBreathAimedBesideThePlayerStillGoesToThePlayersGrid) {
    for (const Trait trait : {Trait::breathes_light, Trait::breathes_darkness}) {
        SCOPED_TRACE(index_of(trait));
        fresh_room();
        creature_record& caster = caster_of(trait);
        caster.hp = caster.max_hp = 600;
        // The power is called directly with a context filled in by hand, because the usual entry
        // point would choose the aim itself. The aim is the grid just below the player. Inside
        // this loop the name hides the fixture's cast() method.
        CastContext cast{.caster = caster, .player = player, .trait = trait, .aim = player.pos() + Pos{1, 0}};
        cast.species = caster.species;
        // The level that caster_of() gives by default, so the context agrees with the monster it
        // describes.
        cast.rlev = 50;
        player.hp = player.max_hp;
        ASSERT_TRUE(cast_monster_power(cast));
        const int lost = player.max_hp - player.hp;
        // A sixth of 600 is 100, so the light breath loses nothing by its aim. The darkness breath
        // stays centred on the grid beside the player and arrives weakened.
        if (trait == Trait::breathes_light) {
            EXPECT_EQ(lost, 100) << "the whole breath, as at the centre of the cone";
        } else {
            EXPECT_LT(lost, 100);
        }
    }
}

// The inner wall at column 4 fills the whole height of the room, so the breath has no way round it
// and must open the wall to reach the player.
TEST_F(DamagingMonsterPowers, ADisintegrationBreathCutsThroughTheWallBetween) {
    fresh_room({"XXXXXXXXXXXX", "X@..#......X", "X...#......X", "XXXXXXXXXXXX"});
    creature_record& caster = caster_of(Trait::breathes_disintegration, 50, false, {1, 8});
    caster.hp = caster.max_hp = 600;
    // With the player out of reach, the caster breathes through the wall one time in ten and otherwise does not
    // cast at all.
    int tries = 0;
    // Success at the first try leaves the count at 0, and a hundred refusals leave it at 100,
    // which the next line rejects. At one chance in ten, a hundred refusals in a row happen about
    // 3 times in 100000.
    while (!monster_cast_spell_at_player(caster, player) && ++tries < 100) {
    }
    ASSERT_LT(tries, 100);
    EXPECT_TRUE(grid_has({1, 4}, Terrain::project));
    // The outer wall has to survive: the breath removes ordinary walls and leaves permanent ones
    // standing.
    for (int x = 0; x < 12; ++x) EXPECT_TRUE(grid_has({3, x}, Terrain::permanent)) << x;
    EXPECT_LT(player.hp, player.max_hp);
}

// A wall hides the player, and the caster has a target grid on its own side. Powers that need the
// player in sight are refused there, while bursts, breaths and the scream are still used.
TEST_F(DamagingMonsterPowers, OnlyPowersThatNeedNoDirectAimAreCastAtARememberedGrid) {
    const struct {
        Trait trait;
        bool used;
    } cases[] = {
        {Trait::cast_dispel_effects, false}, {Trait::fires_arrow, false},      {Trait::cast_mana_drain, false},
        {Trait::cast_mind_blast, false},     {Trait::cast_brain_smash, false}, {Trait::piercing_scream, true},
        {Trait::fires_rocket, true},         {Trait::breathes_acid, true},     {Trait::cast_radiation_ball, true},
        {Trait::cast_mana_storm, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        fresh_room({"XXXXXXXXXXXX", "X@...#.....X", "X....#.....X", "XXXXXXXXXXXX"});
        creature_record& caster = caster_of(row.trait, 50, false, {1, 8});
        // Two grids from the caster and behind the wall from the player. Whatever is cast at it
        // cannot reach the player, so the hit points must be untouched in every row.
        caster.set_target({2, 9});
        EXPECT_EQ(monster_cast_spell_at_player(caster, player), row.used);
        EXPECT_EQ(player.hp, player.max_hp);
    }
}

// Each caster has one of these and no other power, so it has nothing to fall back on and the
// attempt must report failure. For that reason cast(), which expects success, is not used.
TEST_F(DamagingMonsterPowers, ThePlaceholderPowersAreNeverUsed) {
    for (const Trait trait : {Trait::harmless, Trait::empty_power_5, Trait::empty_power_6, Trait::empty_power_7}) {
        SCOPED_TRACE(index_of(trait));
        fresh_room();
        creature_record& caster = caster_of(trait);
        EXPECT_FALSE(monster_cast_spell_at_player(caster, player));
    }
}

// Learning is a matter of chance, so each power is cast until it is learnt or the tries run out.
// Only what the player has learned is checked: the class is no longer the imitator, so the rolls
// that cast() reports mean nothing here.
TEST_F(DamagingMonsterPowers, ALearningBlueMageLearnsEachPowerFromBeingItsTarget) {
    const Trait powers[] = {
        Trait::cast_dispel_effects, Trait::fires_rocket,      Trait::fires_arrow,
        Trait::breathes_acid,       Trait::breathes_elec,     Trait::breathes_fire,
        Trait::breathes_cold,       Trait::breathes_poison,   Trait::breathes_nether,
        Trait::breathes_light,      Trait::breathes_darkness, Trait::breathes_confusion,
        Trait::breathes_sound,      Trait::breathes_chaos,    Trait::breathes_disenchantment,
        Trait::breathes_nexus,      Trait::breathes_time,     Trait::breathes_inertia,
        Trait::breathes_gravity,    Trait::breathes_shards,   Trait::breathes_plasma,
        Trait::breathes_force,      Trait::breathes_mana,     Trait::cast_radiation_ball,
        Trait::breathes_radiation,  Trait::cast_chaos_ball,   Trait::breathes_disintegration,
        Trait::cast_acid_ball,      Trait::cast_elec_ball,    Trait::cast_fire_ball,
        Trait::cast_cold_ball,      Trait::cast_poison_ball,  Trait::cast_nether_ball,
        Trait::cast_water_ball,     Trait::cast_mana_storm,   Trait::cast_darkness_storm,
        Trait::cast_mana_drain,     Trait::cast_mind_blast,   Trait::cast_brain_smash,
    };
    // At level 30 the roll is 1d100 against the power's level + 40, so the strongest power is learnt one time in six.
    constexpr int castings = 60;
    for (const Trait trait : powers) {
        SCOPED_TRACE(index_of(trait));
        // The order matters: the new character first, then the grants to its race, and only then
        // fresh_room(), whose settling turns the race's traits into the player's defences.
        become({.class_index = Class::blue_mage, .level = 30});
        // Only a player in command of its senses learns, and many blows stun, confuse or blind before they land.
        for (const Trait keeps_senses :
             {Trait::resists_sound, Trait::resists_chaos, Trait::never_confused, Trait::never_blinded}) {
            grant(race_info[player.race1].pure_traits, keeps_senses);
        }
        fresh_room();
        creature_record& caster = caster_of(trait);
        caster.hp = caster.max_hp = 600;
        // The learned powers are numbered from 0, while the traits start at
        // first_monster_power_trait.
        const int power = index_of(trait) - first_monster_power_trait;
        // For the strongest power, sixty misses at five chances in six happen about 2 times in
        // 100000. The loop ends as soon as the power is learnt.
        for (int casting = 0; casting < castings && !player.has_learned_power(power); ++casting) {
            clear_player_timed_effects();
            // A breath of darkness puts out the room, and only a power that is seen can be learnt.
            light_room_around(player, player.pos());
            // Nexus may send the player up or down a level, after which no monster of this floor casts at it.
            player.leaving_floor = false;
            // Taken up again before each casting, so that a blow which interrupts the learning
            // does not spoil the tries that follow.
            set_creature_action(player, Action::learning);
            player.mana = player.max_mana = 100;
            cast(caster);
        }
        EXPECT_TRUE(player.has_learned_power(power));
    }
}

// The damage tells the two apart. The acid breath of 200 is halved to 100 because it eats into the
// armour, while the disenchanting breath rolls 100 and keeps all of it.
TEST_F(DamagingMonsterPowers, AcidAndDisenchantmentWearDownWhatThePlayerWears) {
    // A robe of +5 in every slot that either may pick, so that the draw always finds one.
    constexpr std::array worn_slots = {slot::first_hand, slot::second_hand, slot::launcher,   slot::body,
                                       slot::cloak,      slot::first_head,  slot::first_arms, slot::legs};
    const struct {
        Trait trait;
        int damage; ///< Acid that eats into armour takes half.
        const char* told;
    } cases[] = {
        {Trait::breathes_acid, 100, "がダメージを受けた！"},
        {Trait::breathes_disenchantment, 100, "は劣化してしまった！"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        fresh_room();
        creature_record& caster = caster_of(row.trait);
        caster.hp = caster.max_hp = 600;
        const int robe = give(Tval::soft_armour, sval::soft_armour::robe);
        int armour = 0;
        for (const int worn : worn_slots) {
            // The robe is copied into slots where nobody would wear one, such as the hands and the
            // launcher. That is enough here, since the test only looks at the bonus each piece
            // loses.
            player.inventory[worn] = player.inventory[robe];
            player.inventory[worn].toac = 5;
            armour += 5;
        }
        EXPECT_EQ(cast(caster).hp_lost, row.damage);
        int left = 0;
        for (const int worn : worn_slots) left += player.inventory[worn].toac;
        // Eight pieces at +5 make 40 in all. Any smaller sum passes, because which piece is hit
        // and how much it loses are left to chance.
        EXPECT_LT(left, armour);
        EXPECT_TRUE(said(row.told));
    }
}

// Nothing is cast: the test asks the caster's own judgement directly. The answer depends on both
// sides, so each row may change the player, the species of the caster, or both.
TEST_F(DamagingMonsterPowers, ACasterDispelsOnlyWhatIsWorthDispelling) {
    using Setup = void (*)(creature_record & player, Species & caster);
    const struct {
        const char* what;
        Setup setup;
        bool worth;
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, false},
        {"invulnerable", [](auto& p, auto&) { p.timed_invulnerable = 10; }, true},
        {"berserk", [](auto& p, auto&) { p.timed_berserk = 10; }, true},
        {"a berserker's rage",
         [](auto& p, auto&) {
             // The rage counts for other classes, as the row above shows, but a berserker's own
             // does not.
             p.timed_berserk = 10;
             p.class_index = Class::berserker;
         },
         false},
        {"fire resistance against a fire breather",
         [](auto& p, auto& c) {
             // A temporary resistance is worth removing only from a caster whose breath it
             // hinders. The next row has the same resistance against a caster without such a
             // breath and expects the opposite.
             p.timed_resist_fire = 10;
             grant(c.trait_levels, Trait::breathes_fire);
         },
         true},
        {"fire resistance against no breath", [](auto& p, auto&) { p.timed_resist_fire = 10; }, false},
        {"fire resistance and immunity",
         [](auto& p, auto& c) {
             // The immunity would remain after the dispel, so taking away the resistance would
             // gain the caster nothing.
             p.timed_resist_fire = 10;
             p.immune_fire = true;
             grant(c.trait_levels, Trait::breathes_fire);
         },
         false},
        {"a fire guard against a fire breather",
         [](auto& p, auto& c) {
             p.defence_bits |= DefenceBit::immune_fire;
             grant(c.trait_levels, Trait::breathes_fire);
         },
         true},
        {"an empty mind against a fire breather",
         [](auto& p, auto& c) {
             p.defence_bits |= DefenceBit::form_empty_mind;
             grant(c.trait_levels, Trait::breathes_fire);
         },
         false},
        {"poison resistance against a poison breather",
         [](auto& p, auto& c) {
             p.timed_resist_poison = 10;
             grant(c.trait_levels, Trait::breathes_poison);
         },
         true},
        {"a poison ward against a radiation breather",
         [](auto& p, auto& c) {
             // Poison protection also weakens a radiation breath, so a caster with that breath has
             // a reason to remove the ward.
             p.defence_bits |= DefenceBit::ward_poison;
             grant(c.trait_levels, Trait::breathes_radiation);
         },
         true},
        {"a seasoned ninja's poison resistance",
         [](auto& p, auto& c) {
             p.timed_resist_poison = 10;
             p.class_index = Class::ninja;
             p.level = 45;
             grant(c.trait_levels, Trait::breathes_poison);
         },
         false},
        {"resistance to all", [](auto& p, auto&) { p.timed_resist_all = 10; }, true},
        {"a fire brand", [](auto& p, auto&) { p.attack_bits |= AttackBit::brand_fire; }, true},
        {"haste", [](auto& p, auto&) { p.timed_fast = 10; }, true},
        {"haste at great speed",
         [](auto& p, auto&) {
             // These rows show that speed 150 lies past the point where haste stops counting, but
             // not where that point is.
             p.timed_fast = 10;
             p.speed = 150;
         },
         false},
        {"light speed", [](auto& p, auto&) { p.timed_lightspeed = 10; }, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        become({}); // None of the last case's effects are left.
        fresh_room();
        Species& species = define_species(first_row, {Trait::cast_dispel_effects});
        // The species is changed before the monster is added, and no settling follows. A
        // recalculation could work out fields such as immune_fire and speed afresh and undo what
        // the row has just set.
        row.setup(player, species);
        creature_record& caster = add_monster({1, 6}, first_row);
        EXPECT_EQ(player_has_dispellable_effects(player, caster), row.worth);
    }
}

// Powers that burst or sweep over the shared grid hurt both creatures on it, while an arrow or an
// attack on the mind picks out the rider.
TEST_F(DamagingMonsterPowers, AMountSharesTheBlastsButNotWhatIsAimedAtItsRider) {
    const struct {
        Trait trait;
        bool mount_hurt;
    } cases[] = {
        {Trait::breathes_fire, true}, {Trait::cast_fire_ball, true},   {Trait::fires_rocket, true},
        {Trait::fires_arrow, false},  {Trait::cast_mind_blast, false}, {Trait::cast_brain_smash, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        fresh_room();
        define_species(second_row, {Trait::rideable});
        creature_record& steed = add_monster(player.pos(), second_row, Placement::pet | Placement::ignore_terrain);
        // Far more than five castings can take, so the mount is still there to be compared at the
        // end.
        steed.hp = steed.max_hp = 30000;
        // The index is set anew in each row because fresh_room() has cleared the monster list and
        // with it the earlier steed.
        player.mount_index = steed.list_index;
        creature_record& caster = caster_of(row.trait);
        caster.hp = caster.max_hp = 600;
        species_info[first_row].blows[0] = {BlowMethod::hit, BlowEffect::hurt, 3, 4};
        player.skill_willpower = -100;
        // Even the weakest will throws off an attack on the mind now and then.
        int lost = 0;
        // Stops at the first casting that hurts the player, or after five. The check on the mount
        // covers all of the castings made, so none of them may have touched it where the row says
        // false.
        for (int casting = 0; casting < 5 && lost == 0; ++casting) lost = cast(caster).hp_lost;
        EXPECT_GT(lost, 0);
        EXPECT_EQ(steed.hp < steed.max_hp, row.mount_hurt);
    }
}

// Seen powers are kept in words of 32 bits. The disintegration breath takes the last bit of word 0
// and the acid ball the first bit of word 1, so those two rows cover the step from one word to the
// next.
TEST_F(DamagingMonsterPowers, ThePlayerNotesEachPowerSeenInTheSpeciesLore) {
    // Whether the player knows the caster is told after the power has had its effect.
    enum class Afterwards { in_sight, slain_by_revenge, hidden_by_hallucination, teleported_out_of_sight };
    const struct {
        Trait trait;
        int word;
        std::uint32_t bit;
        Afterwards afterwards;
    } cases[] = {
        {Trait::piercing_scream, 0, 1U << 0, Afterwards::in_sight},
        {Trait::breathes_disintegration, 0, 1U << 31, Afterwards::in_sight},
        {Trait::cast_acid_ball, 1, 1U << 0, Afterwards::in_sight},
        {Trait::cast_brain_smash, 1, 1U << 11, Afterwards::in_sight},
        {Trait::cast_fire_ball, 1, 1U << 2, Afterwards::slain_by_revenge},
        {Trait::breathes_chaos, 0, 1U << 18, Afterwards::hidden_by_hallucination},
        {Trait::cast_long_teleport, 2, 1U << 5, Afterwards::teleported_out_of_sight},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        for (const bool hallucinating : {false, true}) {
            if (row.afterwards == Afterwards::teleported_out_of_sight) {
                // Alone with the player in a nook, the caster can only land out of sight.
                fresh_room({"XXXXXXXXXXXXXXXXXXXXXXXX", "X@.XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXX...............X",
                            "XXXXXXXX...............X", "XXXXXXXXXXXXXXXXXXXXXXXX"});
                player.class_index = Class::warrior; // One who is not offered to follow it.
            } else {
                fresh_room();
            }
            creature_record& caster = caster_of(
                row.trait, 50, false, row.afterwards == Afterwards::teleported_out_of_sight ? Pos{1, 2} : Pos{1, 6});
            if (row.afterwards == Afterwards::slain_by_revenge) {
                // One hit point is less than the player's revenge returns, so the caster dies of
                // its own fire ball before the lore is written.
                caster.hp = 1;
                set_timed_eye_for_eye(player, 100);
            }
            SpeciesLore& lore = species_info[first_row].lore;
            lore = {};
            // One below the top: a single noted casting reaches the maximum, a second must not
            // pass it, and a casting that is not noted leaves the count visibly short.
            lore.power_uses = SpeciesLore::fully_known - 1;
            // A player who already sees things cannot tell what the caster is, so no row is noted
            // on the second pass. The chaos breath brings on hallucinations itself and is
            // therefore not noted on the first pass either.
            player.timed_hallucinating = hallucinating ? 100 : 0;
            // A strong will throws off the brain smash, which would otherwise blind the player and
            // hide the caster.
            player.skill_willpower = 1000;
            cast(caster);
            const bool noted = row.afterwards == Afterwards::in_sight && !hallucinating;
            if (noted) cast(caster); // The count stops at its top.
            EXPECT_EQ(lore.seen_powers[row.word], noted ? row.bit : 0);
            EXPECT_EQ(lore.power_uses, noted ? SpeciesLore::fully_known : SpeciesLore::fully_known - 1);
        }
    }
}

// Where a row has no wording for seen or heard, only the absence of the usual breath message is
// checked. These species are recognised by their identity, so the monster is defined in its own
// row of the table and not through caster_of().
TEST_F(DamagingMonsterPowers, SomeSpeciesUseWordsOfTheirOwn) {
    // The grenadier throws its fire ball; the two shouters cry out in place of the breath's words.
    const struct {
        int species;
        Trait trait;
        const char* seen;
        const char* heard;
        const char* never;
    } cases[] = {
        {species_id::grenadier, Trait::cast_fire_ball, "は手榴弾を投げた。", "が何かを投げた。",
         "ファイア・ボールの呪文を唱えた。"},
        {species_id::loud_singer, Trait::breathes_sound, nullptr, nullptr, "のブレスを吐いた。"},
        {species_id::shard_shouter, Trait::breathes_shards, nullptr, nullptr, "のブレスを吐いた。"},
    };
    for (const auto& row : cases) {
        for (const bool blind : {false, true}) {
            SCOPED_TRACE(testing::Message() << "species " << row.species << (blind ? " blind" : " seeing"));
            fresh_room();
            Species& species = define_species(row.species, {row.trait, Trait::dull_witted}, 50);
            species.spell_freq = 100;
            creature_record& caster = add_monster({1, 6}, row.species);
            caster.hp = caster.max_hp = 600;
            settle();
            player.timed_blind = blind ? 100 : 0;
            // Proves that the power was really used. Without this, the missing message below would
            // also pass if nothing had happened.
            EXPECT_GT(cast(caster).hp_lost, 0);
            if (const char* told = blind ? row.heard : row.seen) {
                EXPECT_TRUE(said(told));
            }
            EXPECT_FALSE(said(row.never));
        }
    }
}

TEST_F(DamagingMonsterPowers, ACasterSlainByTheRevengeForItsOwnBallIsStillRecorded) {
    // Clever, so that it would note the player's defences after the blast, were it alive.
    Species& species = define_species(first_row, {Trait::cast_fire_ball, Trait::keen_witted}, 100);
    species.spell_freq = 100;
    creature_record& caster = add_monster({1, 6}, first_row);
    caster.hp = 1;
    caster.max_hp = 100;
    settle();
    set_timed_eye_for_eye(player, 100);
    // The casting must still report success although the caster dies during it. The outcome is
    // built from the player's fields alone, so it stays valid after that death.
    const Outcome outcome = cast(caster);
    EXPECT_GT(outcome.hp_lost, 0);
    EXPECT_TRUE(said("自身を傷つけた！"));
    // The caster was the only monster on the floor, so a count of 0 means that it was removed
    // properly and not just brought to zero hit points.
    EXPECT_EQ(live_monster_count, 0);
    EXPECT_EQ(outcome.rolled, outcome.hp_lost) << "the imitation memory keeps the blast";
    expect_true_books();
}

// Rocket and fire ball have the same radius, so the difference between the two rows lies in the
// flight alone: where the burst takes place decides who is hurt.
TEST_F(DamagingMonsterPowers, ARocketBurstsOnTheFirstMonsterInItsWay) {
    // A monster stands halfway between the caster and the player: a rocket stops at it, a ball flies over it and a
    // breath sweeps over both.
    const struct {
        Trait trait;
        bool player_hurt;
        bool bystander_hurt;
    } cases[] = {
        {Trait::fires_rocket, false, true},
        {Trait::cast_fire_ball, true, false},
        {Trait::breathes_fire, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        fresh_room();
        creature_record& caster = caster_of(row.trait, 50, false, {1, 10});
        caster.hp = caster.max_hp = 600;
        define_species(second_row);
        // Column 5 is four grids from the player and five from the caster. A burst of radius 2 at
        // one of the two cannot touch the other, so each row shows clearly where the power went
        // off.
        creature_record& bystander = add_monster({1, 5}, second_row);
        // It has to survive the burst, so that its loss can be read from its hit points.
        bystander.hp = bystander.max_hp = 30000;
        settle();
        player.hp = player.max_hp;
        EXPECT_TRUE(monster_cast_spell_at_player(caster, player));
        EXPECT_EQ(player.hp < player.max_hp, row.player_hurt);
        EXPECT_EQ(bystander.hp < bystander.max_hp, row.bystander_hurt);
    }
}

} // namespace
