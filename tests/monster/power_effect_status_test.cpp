/*
 * Puts a caster of one chosen power in a bare room, lets it cast at the player and checks the
 * words told, the hit points lost and the state left behind. Many tests are tables whose rows run
 * through one loop: make the caster, refresh the player, change what the case needs, cast, check.
 * That order matters, because making a caster refreshes the player and refreshing recounts the
 * bonuses, so a defence, class or willpower given earlier would be lost. The words come from the
 * message log, the rolled damage from the player's imitation memory. Named species are run through
 * a casting context filled by hand.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "core/encoding.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "effect/teleport/teleport.h"
#include "model/artifact_id.h"
#include "model/flag_words.h"
#include "model/object.h"
#include "model/options.h"
#include "model/personality.h"
#include "model/race.h"
#include "model/realm.h"
#include "model/slot.h"
#include "model/song.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "model/tval.h"
#include "monster/describe.h"
#include "monster/monster_test.h"
#include "monster/placement/placement.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"
#include "monster/turn/turns.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

// What each monster power from the wound curses to the summons does when a monster casts it at the player.

namespace {

/// Put before each casting, so that a casting's own messages can be told from the earlier ones.
constexpr std::string_view marker = "----";

// Each test gets a new fixture and so a new room, but what a test writes to the player in its own
// loops stays until refresh_player or the test itself undoes it.
class MonsterPowerEffects : public MonsterTest {
protected:
    // Six columns to the right of the player on the same row: the map in build_open_room has the @
    // at row 6, column 20, and a Pos gives the row first.
    static constexpr Pos caster_grid{6, 26};

    MonsterPowerEffects() {
        build_open_room();
        settle();
        start_ = player.pos();
    }

    // Enough to outlive the hardest blow in the tables: the hand of doom takes at most 60 percent,
    // 1200 of the 2000, and refresh_player fills the points up again between castings.
    static constexpr int full_hp = 2000;

    /// A lit room with the player in the middle.
    void build_open_room() {
        build_floor({
            "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "X...................@...................X",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "X.......................................X",
            "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
        });
    }

    // The species gains the trait at level 1 and would lose it one level above the highest a
    // creature can have, so the trait holds at any level. Setting the gain level back to 0 takes a
    // trait away, as clever_caster_of does.
    static void grant(Species& species, Trait trait) {
        species.trait_levels.gain[index_of(trait)] = 1;
        species.trait_levels.lose[index_of(trait)] = max_creature_level + 1;
    }

    /// The only monster: a caster of one power, which never fails and sees the player across the room.
    creature_record& caster_of(Trait power, int level = 30, std::initializer_list<Trait> more = {},
                               Pos pos = caster_grid) {
        // The caster from an earlier call is gone after this, so a test must not use its old
        // reference again. For the same reason, monsters that are to stand beside the caster have
        // to be added after caster_of.
        clear_monster_list();
        refresh_player(); // A player left blind would not see the newcomer.
        // The species in first_row is defined afresh by each call, so a test that changes its
        // symbol or traits must do so after caster_of, and again for the next caster.
        Species& species = define_species(first_row, {power, Trait::dull_witted}, level);
        for (const Trait trait : more) grant(species, trait);
        species.spell_freq = 100;
        creature_record& caster = add_monster(pos, first_row);
        settle();
        return caster;
    }

    /// The player as the test found it, with no will to resist and an imitation memory to show each roll.
    void refresh_player(bool blind = false) {
        // Some castings pull, drop or teleport the player, and the next case measures its
        // distances from start_.
        player.set_pos(start_);
        set_timed_blind(player, blind ? 100 : 0); // The setter also renews the view.
        // The tests ask whether the current casting set these timers, and a cut left from the
        // casting before would pass for a new one. The levitation timer is not in the list, so the
        // bird test sets it itself.
        player.timed_confused = player.timed_afraid = player.timed_slow = player.timed_paralyzed = 0;
        player.timed_cut = player.timed_stun = player.timed_invulnerable = player.timed_eye_for_eye = 0;
        // An imitator remembers the castings it sees with their rolls, which rolled() reads. A
        // test that wants another class sets it after this call and does without rolled().
        player.class_index = Class::imitator;
        player.imitation_count = 0;
        // The power that sends the player off the floor leaves this set, and the next casting
        // would then look like a success as well.
        player.leaving_floor = false;
        player.update_word |= Update::bonuses; // Takes back the defences that the last case gave.
        settle(); // Sight, bonuses and hit points as they now stand, before the test changes them.
        // The maximum is derived from the table, so the difference goes into the entry for the
        // player's level. With a maximum of 320, for instance, that entry grows by 1680 and the
        // recount gives 2000.
        if (player.max_hp != full_hp) {
            // Hit points that outlast every recount of the bonuses, as the hit die had given them.
            player.hp_table[player.level - 1] += full_hp - player.max_hp;
            player.update_word |= Update::hit_points;
            settle();
        }
        ASSERT_EQ(player.max_hp, full_hp);
        player.hp = full_hp;
        // A recount of the bonuses would write over this value, so it comes after the last settle.
        // The same holds for what a test gives the player: resistances, immunities, reflection or
        // a willpower of 1000 belong after refresh_player.
        player.skill_willpower = -100;
    }

    /// Casts once and gives what the player was told meanwhile.
    std::string cast_told(creature_record& caster) {
        show_message(marker);
        // Only an expectation, since a function that returns a string cannot hold a fatal
        // assertion. The words are gathered even when the power was not cast.
        EXPECT_TRUE(monster_cast_spell_at_player(caster, player));
        return told_since_marker();
    }

    // Age 0 is the newest message, so the walk goes back in time and puts each older text in
    // front: with the marker, A and B in the log, the result grows from B to AB. Without a marker
    // the walk ends at the end of the log.
    static std::string told_since_marker() {
        std::string told;
        for (int age = 0; age < message_count(); ++age) {
            const std::string text = get_recent_message(age);
            if (text.starts_with(marker)) break;
            told = text + told;
        }
        return told;
    }

    /// Runs one power of a monster, as its casting does once the power is chosen and aimed at the player.
    std::pair<bool, std::string> cast_power_of(creature_record& caster, Trait trait) {
        // Filling the context by hand lets a test run one chosen power of a named species, without
        // the choosing that monster_cast_spell_at_player does. The result is returned unchecked,
        // because some tests expect the power to do nothing and give false.
        CastContext context{.caster = caster, .player = player, .trait = trait, .aim = player.pos()};
        context.species = caster.species;
        context.rlev = std::max<int>(species_info[caster.species].level, 1);
        context.direct = true;
        context.blind = player.timed_blind != 0;
        context.seen = !context.blind && caster.is_visible;
        context.name = describe_creature(caster);
        show_message(marker);
        const bool used = cast_monster_power(context);
        return {used, told_since_marker()};
    }

    /// What the last casting rolled, as the imitation memory keeps it.
    int rolled() const { return player.imitation_count > 0 ? player.imitated_power_levels[0] : -1; }

    /// A caster that thinks for itself, and so notes what defends the player; at its level it never fails.
    creature_record& clever_caster_of(Trait power) {
        creature_record& caster = caster_of(power, 100);
        Species& species = species_info[caster.species];
        // caster_of has made the species dull-witted, so that trait goes before the opposite one
        // is granted. The change is made in the species and so applies to the monster that already
        // stands on the floor.
        species.trait_levels.gain[index_of(Trait::dull_witted)] = 0;
        grant(species, Trait::keen_witted);
        return caster;
    }

    // Each fit adds true as 1. The caster is counted too when it fits, so tests either leave it
    // out in the condition or compare with the live count less one.
    static int monsters_where(const std::function<bool(const creature_record&)>& fits) {
        int count = 0;
        for (const creature_record& monster : living_monsters()) count += fits(monster);
        return count;
    }

    // The grid where the map puts the player. A test that builds a floor with the player elsewhere
    // must store the new position here before refresh_player runs.
    Pos start_;
};

// Wraps the search in an AssertionResult, so that a failed expectation prints both texts. They are
// turned from cp932 into UTF-8 for the printout only; the search runs on them as they are.
testing::AssertionResult holds(std::string_view told, std::string_view text) {
    return testing::AssertionResult(contains_text(told, text))
           << "\"" << cp932_to_utf8(text) << "\" in \"" << cp932_to_utf8(told) << "\"";
}

// A row is cast twelve times at a seeing player and once at a blind one. The seeing castings check
// the words, the bounds of the roll, the loss and the status left; the blind one checks that the
// words change while the harm still comes.
TEST_F(MonsterPowerEffects, DamagingPowersRollTheirFormulaAndAreToldBySight) {
    const auto cut = [](const creature_record& p) { return p.timed_cut >= 10; };
    const auto stunned = [](const creature_record& p) { return p.timed_stun > 0; };
    const auto stunned_and_confused = [](const creature_record& p) { return p.timed_stun > 0 && p.timed_confused > 0; };
    const auto cut_and_stunned = [](const creature_record& p) { return p.timed_cut > 0 && p.timed_stun > 0; };
    const auto dazzled = [](const creature_record& p) { return p.timed_blind > 0; };
    const struct {
        Trait trait;
        bool powerful;
        const char* seen;
        const char* heard;
        // The bounds hold for a caster of level 30 and must be worked out again for another level.
        // For the acid bolt the dice give 7 to 56 and the level adds 30 / 3 = 10, which makes 17
        // to 66; the powerful one doubles that to 34 and 132.
        int least;
        int most;
        bool whole; ///< The player loses just what was rolled.
        bool (*mark)(const creature_record&);
    } cases[] = {
        // At level 30: 3d8, 8d8, 10d15 and 15d15 with a deep cut.
        {Trait::cast_wounds_1, false, "があなたを指さして呪った。", "が何かをつぶやいた。", 3, 24, true, nullptr},
        {Trait::cast_wounds_2, false, "があなたを指さして恐ろしげに呪った。", "が何かをつぶやいた。", 8, 64, true,
         nullptr},
        {Trait::cast_wounds_3, false, "があなたを指さして恐ろしげに呪文を唱えた！", "が何かを大声で叫んだ。", 10, 150,
         true, nullptr},
        {Trait::cast_wounds_4, false, "があなたの秘孔を突いた！", "が何かを鋭く叫んだ。", 15, 225, true, cut},
        // The four element bolts add a third of the level to their dice, and double it all when powerful.
        {Trait::cast_acid_bolt, false, "がアシッド・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 17, 66, false,
         nullptr},
        {Trait::cast_acid_bolt, true, "がアシッド・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 34, 132, false,
         nullptr},
        {Trait::cast_elec_bolt, false, "がサンダー・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 14, 42, false,
         nullptr},
        {Trait::cast_fire_bolt, false, "がファイア・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 19, 82, false,
         nullptr},
        {Trait::cast_cold_bolt, false, "がアイス・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 16, 58, false,
         nullptr},
        {Trait::cast_star_burst, false, "がスターバーストの呪文を念じた。", "が何かを力強くつぶやいた。", 180, 270,
         false, dazzled},
        {Trait::cast_nether_bolt, false, "が地獄の矢の呪文を唱えた。", "が何かをつぶやいた。", 75, 95, true, nullptr},
        {Trait::cast_nether_bolt, true, "が地獄の矢の呪文を唱えた。", "が何かをつぶやいた。", 95, 115, true, nullptr},
        {Trait::cast_water_bolt, false, "がウォーター・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 40, 130, false,
         stunned_and_confused},
        {Trait::cast_mana_bolt, false, "が魔力の矢の呪文を唱えた。", "が何かをつぶやいた。", 51, 155, true, nullptr},
        {Trait::cast_plasma_bolt, false, "がプラズマ・ボルトの呪文を唱えた。", "が何かをつぶやいた。", 48, 96, false,
         stunned},
        {Trait::cast_ice_bolt, false, "が極寒の矢の呪文を唱えた。", "が何かをつぶやいた。", 36, 66, false,
         cut_and_stunned},
        {Trait::cast_magic_missile, false, "がマジック・ミサイルの呪文を唱えた。", "が何かをつぶやいた。", 12, 22, true,
         nullptr},
        // Of the player's 2000 hit points the hand of doom takes 41 to 60 percent.
        {Trait::cast_doom_hand, false, "が<破滅の手>を放った！", "が<破滅の手>を放った！", 820, 1200, true, nullptr},
        {Trait::cast_psycho_spear, false, "が光の剣を放った。", "が何かをつぶやいた。", 101, 145, true, nullptr},
        {Trait::cast_psycho_spear, true, "が光の剣を放った。", "が何かをつぶやいた。", 151, 210, true, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << (row.powerful ? " powerful" : ""));
        // Both arms name the list type, because a bare braced list cannot stand in a conditional
        // expression. One caster serves the row's thirteen castings, while the player is refreshed
        // before each.
        creature_record& caster = caster_of(row.trait, 30,
                                            row.powerful ? std::initializer_list<Trait>{Trait::mighty_caster}
                                                         : std::initializer_list<Trait>{});
        for (int cast = 0; cast < 12; ++cast) {
            refresh_player();
            const std::string told = cast_told(caster);
            EXPECT_TRUE(holds(told, row.seen));
            const int damage = rolled();
            EXPECT_GE(damage, row.least);
            EXPECT_LE(damage, row.most);
            if (row.whole) {
                EXPECT_EQ(player.hp, full_hp - damage);
            } else {
                EXPECT_LT(player.hp, full_hp);
            }
            if (row.mark != nullptr) {
                EXPECT_TRUE(row.mark(player));
            }
        }

        refresh_player(true);
        const std::string told = cast_told(caster);
        EXPECT_TRUE(holds(told, row.heard));
        // The string view makes this compare characters, where two pointers would compare
        // addresses. The hand of doom is told alike to both players, so for it the check that the
        // seen words are missing is left out.
        if (std::string_view(row.heard) != row.seen) {
            EXPECT_FALSE(holds(told, row.seen));
        }
        EXPECT_LT(player.hp, full_hp);
        EXPECT_EQ(player.imitation_count, 0) << "an unseen casting is not imitated";
    }
}

// The loss is set against the roll of the same casting, taken from the imitation memory, so the
// test needs no damage numbers of its own.
TEST_F(MonsterPowerEffects, DefencesAndTheSavingThrowCutTheHarm) {
    using Give = void (*)(creature_record&);
    const struct {
        Trait trait;
        Give give;
        // For resisted fire a roll of 82 lets through 82 * 34 / 100 = 27, and the extra point
        // makes 28, which leaves room for a share that is rounded up. Two values are special: 0
        // allows no loss at all, and 100 means that the loss must equal the roll.
        int percent; ///< The most that gets through, in percent of the roll, plus one point.
        const char* told;
    } cases[] = {
        {Trait::cast_fire_bolt, [](creature_record& p) { p.resist_counts[Resist::fire] = 1; }, 34, nullptr},
        {Trait::cast_fire_bolt, [](creature_record& p) { p.immune_fire = true; }, 0, nullptr},
        {Trait::cast_cold_bolt,
         [](creature_record& p) {
             // A lasting and a timed resistance work together here, which is why this row allows
             // 12 percent where a single resistance to fire allows 34.
             p.resist_counts[Resist::cold] = 1;
             p.timed_resist_cold = 10;
         },
         12, nullptr},
        {Trait::cast_elec_bolt, [](creature_record& p) { p.immune_elec = true; }, 0, nullptr},
        {Trait::cast_acid_bolt, [](creature_record& p) { p.immune_acid = true; }, 0, nullptr},
        {Trait::cast_nether_bolt, [](creature_record& p) { p.resist_counts[Resist::nether] = 1; }, 13, nullptr},
        {Trait::cast_mana_bolt, [](creature_record& p) { p.timed_invulnerable = 10; }, 0, nullptr},
        {Trait::cast_psycho_spear, [](creature_record& p) { p.timed_invulnerable = 10; }, 100,
         "バリアが切り裂かれた！"},
        {Trait::cast_wounds_1, [](creature_record& p) { p.skill_willpower = 1000; }, 0, "しかし効力を跳ね返した！"},
        {Trait::cast_wounds_3, [](creature_record& p) { p.skill_willpower = 1000; }, 0, "しかし効力を跳ね返した！"},
        {Trait::cast_wounds_4, [](creature_record& p) { p.skill_willpower = 1000; }, 0,
         "しかし身をよじって秘孔を外した！"},
        {Trait::cast_doom_hand, [](creature_record& p) { p.skill_willpower = 1000; }, 0, "しかし効力を跳ね返した！"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << " through " << row.percent << "%");
        creature_record& caster = caster_of(row.trait);
        for (int cast = 0; cast < 6; ++cast) {
            refresh_player();
            row.give(player);
            const std::string told = cast_told(caster);
            const int lost = full_hp - player.hp;
            // This has to come before the checks by percent: the mana bolt's row allows no loss,
            // yet a blow through the barrier takes the whole roll. The row's other checks are
            // skipped for such a casting.
            if (contains_text(told, "無敵のバリアを破って攻撃された！")) {
                // One blow in thirteen breaks through the barrier whole.
                EXPECT_TRUE(player.timed_invulnerable != 0);
                EXPECT_EQ(lost, rolled());
                continue;
            }
            if (row.percent == 100) {
                EXPECT_EQ(lost, rolled());
            } else {
                // The division rounds down, and the point on top is granted only to rows that let
                // something through; an immunity must leave the player untouched.
                EXPECT_LE(lost, rolled() * row.percent / 100 + (row.percent > 0 ? 1 : 0));
            }
            if (row.percent > 0) {
                EXPECT_GT(lost, 0);
            }
            if (row.told != nullptr) {
                EXPECT_TRUE(holds(told, row.told));
            }
        }
    }
}

// For each power the first loop looks for one curse on an unprotected player, and the second makes
// sure that the saving throw keeps the worn things uncursed. The words about the black aura must
// come with a curse and not without one.
TEST_F(MonsterPowerEffects, TheCursesAndTheHandOfDoomCurseWhatThePlayerWearsUnlessSaved) {
    // The same plain cap in every slot that a curse may pick, so that each draw finds something worn.
    const int cap = give(Tval::helm, sval::helm::metal_cap);
    // Writing over the slots also removes a curse left by the casting before, as the copies come
    // from the cap in the pack.
    const auto wear_clean_caps = [&] {
        for (int worn = slot::first_hand; worn <= slot::light; ++worn) player.inventory[worn] = player.inventory[cap];
    };
    const auto any_cursed = [&] {
        for (int worn = slot::first_hand; worn <= slot::light; ++worn) {
            if (player.inventory[worn].is_cursed()) return true;
        }
        return false;
    };
    for (const Trait trait :
         {Trait::cast_wounds_1, Trait::cast_wounds_2, Trait::cast_wounds_3, Trait::cast_doom_hand}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait);
        // One chance in seven at the least, so forty castings all but always bring a curse.
        bool cursed = false;
        // Stops at the first curse. At a chance of one in seven, forty misses in a row have a
        // chance of (6/7)^40, about 0.2 percent.
        for (int cast = 0; cast < 40 && !cursed; ++cast) {
            refresh_player();
            wear_clean_caps();
            const std::string told = cast_told(caster);
            cursed = any_cursed();
            EXPECT_EQ(cursed, holds(told, "悪意に満ちた黒いオーラが"));
        }
        EXPECT_TRUE(cursed);

        for (int cast = 0; cast < 10; ++cast) {
            refresh_player();
            wear_clean_caps();
            player.skill_willpower = 1000;
            cast_told(caster);
            EXPECT_FALSE(any_cursed()) << "through the saving throw";
        }
    }
    player.inventory[cap] = object_record{};
    for (int worn = slot::first_hand; worn <= slot::light; ++worn) player.inventory[worn] = object_record{};
}

// These defences stop the status that comes with a blow but not the blow itself, so the test asks
// for both: some loss of hit points and none of the status.
TEST_F(MonsterPowerEffects, TheSideEffectsOfBoltsAndTheStarBurstHaveTheirOwnDefences) {
    const struct {
        Trait trait;
        void (*give)(creature_record&);
        // The last row also limits the loss. 270 is the most that a star burst rolls at level 30,
        // so at least 2000 - 135 = 1865 hit points must be left.
        bool (*spared)(const creature_record&);
    } cases[] = {
        {Trait::cast_water_bolt,
         [](creature_record& p) {
             p.resist_counts[Resist::sound] = 1;
             p.resists_confusion = true;
         },
         [](const creature_record& p) { return p.timed_stun == 0 && p.timed_confused == 0; }},
        {Trait::cast_plasma_bolt, [](creature_record& p) { p.resist_counts[Resist::sound] = 1; },
         [](const creature_record& p) { return p.timed_stun == 0; }},
        // Cold resistance too: a chill that drains strength would recount the defences and take the others back.
        {Trait::cast_ice_bolt,
         [](creature_record& p) {
             p.resist_counts[Resist::shards] = 1;
             p.resist_counts[Resist::sound] = 1;
             p.resist_counts[Resist::cold] = 1;
         },
         [](const creature_record& p) { return p.timed_cut == 0 && p.timed_stun == 0; }},
        {Trait::cast_star_burst, [](creature_record& p) { p.resists_blindness = true; },
         [](const creature_record& p) { return p.timed_blind == 0; }},
        // Resisted light is not blinding either, and at most half of it gets through.
        {Trait::cast_star_burst, [](creature_record& p) { p.resist_counts[Resist::light] = 1; },
         [](const creature_record& p) { return p.timed_blind == 0 && p.hp >= full_hp - 270 / 2; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        creature_record& caster = caster_of(row.trait);
        for (int cast = 0; cast < 4; ++cast) {
            refresh_player();
            row.give(player);
            ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
            // Without this, a casting that missed would pass for a status that was kept off.
            EXPECT_LT(player.hp, full_hp);
            EXPECT_TRUE(row.spared(player));
        }
    }
}

// The willpower of 1000 that turns this blow aside when an ordinary caster strikes, as in the test
// of defences, does nothing against this species. It is a named species and not one made by
// caster_of, so the blow is run through cast_power_of.
TEST_F(MonsterPowerEffects, ThePressurePointMasterIsNeverSavedAgainst) {
    clear_monster_list();
    creature_record& master = add_monster(caster_grid, species_id::fist_master);
    settle();
    for (int cast = 0; cast < 6; ++cast) {
        refresh_player();
        player.skill_willpower = 1000;
        ASSERT_TRUE(cast_power_of(master, Trait::cast_wounds_4).first);
        EXPECT_LT(player.hp, full_hp);
        EXPECT_GE(player.timed_cut, 10);
    }
}

// The two starting counts show the ordinary step and the ceiling: 0 becomes 1, while a count that
// stands at max_count stays there.
TEST_F(MonsterPowerEffects, AKillingPowerIsCountedInTheLoreOfItsCasterUpToTheCountsEnd) {
    for (const int before : {0, int{SpeciesLore::max_count}}) {
        SCOPED_TRACE(before);
        creature_record& caster = caster_of(Trait::cast_magic_missile);
        SpeciesLore& lore = species_info[caster.species].lore;
        lore.player_deaths = static_cast<std::int16_t>(before);
        refresh_player();
        // With one hit point left any missile that lands kills, since its roll is 12 at the least
        // at this level.
        player.hp = 1;
        last_words = false;
        // The answer is laid ready before the casting, because the player dies and is asked while
        // the casting still runs.
        answer_in_turn({"n"}); // No picture of the screen.
        cast_told(caster);
        ASSERT_TRUE(player.is_dead);
        EXPECT_EQ(lore.player_deaths, std::min(before + 1, int{SpeciesLore::max_count}));
        // refresh_player does not bring the player back to life, so the next round needs this.
        player.is_dead = player.leaving_floor = false;
    }
}

// Reflection may let a missile through, so the test counts over twenty castings: at least ten
// missiles must fly back, while the spear must strike all twenty times.
TEST_F(MonsterPowerEffects, BoltsAreTurnedBackByReflectionButTheSpearIsNot) {
    for (const Trait trait : {Trait::cast_magic_missile, Trait::cast_psycho_spear}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait);
        // Twenty missiles of at most 22 points cannot kill it, so one caster lasts through the
        // loop and its own loss can be read at the end.
        caster.hp = caster.max_hp = 30000;
        int hits = 0;
        int turned_back = 0;
        for (int cast = 0; cast < 20; ++cast) {
            refresh_player();
            player.reflects_missiles = true;
            const std::string told = cast_told(caster);
            hits += player.hp < full_hp;
            turned_back += contains_text(told, "攻撃が跳ね返った！");
        }
        if (trait == Trait::cast_psycho_spear) {
            EXPECT_EQ(hits, 20);
            EXPECT_EQ(turned_back, 0);
        } else {
            EXPECT_GE(turned_back, 10);
            EXPECT_EQ(hits + turned_back, 20);
            EXPECT_LT(caster.hp, 30000) << "the bolt flew back at the caster";
        }
    }
}

// Death comes in the middle of the monster's own casting. The caster is clever and so notes the
// player's defences, and the test makes sure that these notes do not stay behind in its emptied
// place in the list.
TEST_F(MonsterPowerEffects, ACasterKilledByItsOwnReflectedBoltLeavesNothingBehind) {
    // The loop has no end of its own: it goes round with a new caster until a bolt comes back and
    // kills, and the assertion gives up after thirty castings.
    for (int cast = 0;; ++cast) {
        ASSERT_LT(cast, 30) << "the bolt never came back";
        creature_record& caster = clever_caster_of(Trait::cast_fire_bolt);
        caster.hp = 1;
        // Taken while the caster lives, because the place in the list is looked at after its
        // death.
        const int slot = caster.list_index;
        refresh_player();
        player.resist_counts[Resist::fire] = 1;
        player.reflects_missiles = true;
        ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        if (monster_exists(monster_list[slot])) continue;
        EXPECT_TRUE(monster_list[slot].relation_flags.none()) << "what it saw died with it";
        expect_true_books();
        break;
    }
}

TEST_F(MonsterPowerEffects, ABoltStopsAtAMonsterInTheWayWhileTheSpearGoesThrough) {
    for (const Trait trait : {Trait::cast_magic_missile, Trait::cast_psycho_spear}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait);
        // Half way along the line of fire: column 23, with the player at 20 and the caster at 26.
        // It is added after caster_of, which empties the list.
        creature_record& between = add_monster(start_ + Pos{0, 3});
        between.hp = between.max_hp = 30000;
        refresh_player();
        ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        EXPECT_LT(between.hp, 30000);
        EXPECT_EQ(player.hp < full_hp, trait == Trait::cast_psycho_spear);
    }
}

TEST_F(MonsterPowerEffects, ARiderTakesWhatIsAimedAtItAndTheMountOnlyShareABall) {
    const struct {
        Trait trait;
        bool mount_hurt;
    } cases[] = {
        {Trait::cast_magic_missile, false},
        {Trait::cast_wounds_3, false},
        {Trait::cast_psycho_spear, false},
        {Trait::cast_star_burst, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        creature_record& caster = caster_of(row.trait);
        // The mount has a species slot of its own, because first_row belongs to the caster, and it
        // is placed on the grid where the player already stands.
        define_species(second_row, {Trait::rideable});
        creature_record& steed = add_monster(start_, second_row, Placement::pet | Placement::ignore_terrain);
        steed.hp = steed.max_hp = 30000;
        player.mount_index = steed.list_index;
        refresh_player();
        ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        EXPECT_LT(player.hp, full_hp);
        EXPECT_EQ(steed.hp < 30000, row.mount_hurt);
        // Cut before the next caster_of empties the list, so that the index does not point at a
        // monster that is gone.
        player.mount_index = 0;
    }
}

// One casting is enough, since both notes are expected whether the bolt strikes or flies back. A
// defence that the player does not have must not be noted.
TEST_F(MonsterPowerEffects, ACleverCasterNotesWhatTurnedItsBoltAside) {
    creature_record& caster = clever_caster_of(Trait::cast_fire_bolt);
    refresh_player();
    player.resist_counts[Resist::fire] = 1;
    player.reflects_missiles = true;
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    EXPECT_TRUE(caster.relation_flags.has(Relation::knows_resist_fire));
    EXPECT_TRUE(caster.relation_flags.has(Relation::knows_reflection));
    EXPECT_FALSE(caster.relation_flags.has(Relation::knows_immune_fire));
}

TEST_F(MonsterPowerEffects, OnlyPowersThatNeedNoDirectAimAreCastAtARememberedGrid) {
    // Behind the wall the caster can aim only at the grid it remembers.
    build_floor({"XXXXXXXXXXXX", "X@...#.....X", "X....#.....X", "XXXXXXXXXXXX"});
    // The map is a different one, so refresh_player must send the player to this map's grid. The
    // player is at column 1 and the caster will be at column 8, with the wall at column 5 across
    // both open rows.
    start_ = player.pos();
    // These powers must refuse when the player is out of direct reach. Any other power tested
    // below is expected to be cast, so a new power that needs a direct aim has to be entered here.
    const std::set<Trait> direct_only = {
        Trait::cast_wounds_1,
        Trait::cast_wounds_2,
        Trait::cast_wounds_3,
        Trait::cast_wounds_4,
        Trait::cast_acid_bolt,
        Trait::cast_elec_bolt,
        Trait::cast_fire_bolt,
        Trait::cast_cold_bolt,
        Trait::cast_nether_bolt,
        Trait::cast_water_bolt,
        Trait::cast_mana_bolt,
        Trait::cast_plasma_bolt,
        Trait::cast_ice_bolt,
        Trait::cast_magic_missile,
        Trait::cast_fear,
        Trait::cast_blindness,
        Trait::cast_confusion,
        Trait::cast_slowness,
        Trait::cast_paralysis,
        Trait::cast_doom_hand,
        Trait::cast_pull_target,
        Trait::cast_send_target_away,
        Trait::cast_send_target_off_floor,
        Trait::cast_psycho_spear,
        Trait::cast_darken_area,
        Trait::cast_amnesia,
    };
    // Goes through the trait numbers themselves, both ends included, so a trait added between the
    // two is tested without further work.
    for (int number = index_of(Trait::cast_wounds_1); number <= index_of(Trait::summons_uniques); ++number) {
        const Trait trait = static_cast<Trait>(number);
        // Stopped time and the species' own powers have rules of their own.
        if (trait == Trait::cast_time_stop || trait == Trait::cast_species_special) continue;
        SCOPED_TRACE(number);
        creature_record& caster = caster_of(trait, 30, {}, {1, 8});
        refresh_player();
        player.class_index = Class::warrior;
        // A grid next to the caster, on its own side of the wall, so that a power cast there
        // neither hurts nor moves the player.
        caster.set_target({2, 9});
        EXPECT_EQ(monster_cast_spell_at_player(caster, player), !direct_only.contains(trait));
        EXPECT_EQ(player.hp, full_hp);
        EXPECT_EQ(player.pos(), start_);
    }
}

// A row is cast four times: at a player without defence, at a blind one, at one with the matching
// defence if there is any, and at one whose saving throw holds. The player starts anew for each
// casting, but the caster stays the same and keeps what it has noted.
TEST_F(MonsterPowerEffects, StatusPowersLandUnlessADefenceOrTheSavingThrowStopsThem) {
    const int known_item = give(Tval::potion, 1);
    const auto forgot = [&](const creature_record& p) { return !p.inventory[known_item].ident.has(Ident::known); };
    constexpr const char* no_effect = "しかし効果がなかった！";
    constexpr const char* thrown_off = "しかし効力を跳ね返した！";
    const struct {
        Trait trait;
        const char* seen;
        const char* heard;
        std::function<void(creature_record&)> defend; ///< None for a power that only the save stops.
        const char* resisted;
        const char* saved;
        std::function<bool(const creature_record&)> landed;
        Relation noted;
    } cases[] = {
        {Trait::cast_fear, "が恐ろしげな幻覚を作り出した。", "が何かをつぶやくと、恐ろしげな音が聞こえた。",
         [](creature_record& p) { p.fearless = true; }, "しかし恐怖に侵されなかった。", "しかし恐怖に侵されなかった。",
         [](const creature_record& p) { return p.timed_afraid >= 4 && p.timed_afraid <= 7; },
         Relation::knows_resist_fear},
        {Trait::cast_blindness, "が呪文を唱えてあなたの目をくらました！", "が何かをつぶやいた。",
         [](creature_record& p) { p.resists_blindness = true; }, no_effect, thrown_off,
         [](const creature_record& p) { return p.timed_blind >= 12 && p.timed_blind <= 15; },
         Relation::knows_resist_blindness},
        {Trait::cast_confusion, "が誘惑的な幻覚を作り出した。", "が何かをつぶやくと、頭を悩ます音がした。",
         [](creature_record& p) { p.resists_confusion = true; }, "しかし幻覚にはだまされなかった。",
         "しかし幻覚にはだまされなかった。",
         [](const creature_record& p) { return p.timed_confused >= 4 && p.timed_confused <= 7; },
         Relation::knows_resist_confusion},
        {Trait::cast_slowness, "があなたの筋力を吸い取ろうとした！", "があなたの筋力を吸い取ろうとした！",
         [](creature_record& p) { p.free_action = true; }, no_effect, thrown_off,
         [](const creature_record& p) { return p.timed_slow >= 4 && p.timed_slow <= 7; }, Relation::knows_free_action},
        {Trait::cast_paralysis, "があなたの目をじっと見つめた！", "が何かをつぶやいた。",
         [](creature_record& p) { p.free_action = true; }, no_effect, thrown_off,
         [](const creature_record& p) { return p.timed_paralyzed >= 4 && p.timed_paralyzed <= 7; },
         Relation::knows_free_action},
        {Trait::cast_send_target_off_floor, "があなたの足を指さした。", "が何か奇妙な言葉をつぶやいた。",
         [](creature_record& p) { p.resist_counts[Resist::nexus] = 1; }, no_effect, thrown_off,
         [](const creature_record& p) { return p.leaving_floor; }, Relation::knows_resist_nexus},
        {Trait::cast_amnesia,
         "があなたの記憶を消去しようとしている。",
         "があなたの記憶を消去しようとしている。",
         nullptr,
         nullptr,
         thrown_off,
         forgot,
         {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait));
        creature_record& caster = clever_caster_of(row.trait);
        // Readies the player in a fixed order: refreshed, the item known again, the defences of
        // this table taken away, and last what this casting is meant to meet. A defence given any
        // earlier would be wiped out by the lines that follow it.
        const auto cast_at = [&](const std::function<void(creature_record&)>& ready) {
            refresh_player();
            player.inventory[known_item].ident.set(Ident::known);
            player.fearless = player.resists_blindness = player.resists_confusion = player.free_action = false;
            player.resist_counts[Resist::nexus] = 0;
            // A std::function made from a null pointer is empty, and calling an empty one throws,
            // so the casting without a defence passes by here.
            if (ready) ready(player);
            return cast_told(caster);
        };

        std::string told = cast_at(nullptr);
        EXPECT_TRUE(holds(told, row.seen));
        EXPECT_TRUE(row.landed(player));
        if (row.trait == Trait::cast_amnesia) {
            EXPECT_TRUE(holds(told, "記憶が薄れてしまった。"));
        }

        // Only the words are checked for the blind player; that the power lands was shown by the
        // casting before.
        told = cast_at([](creature_record& p) { set_timed_blind(p, 100); });
        EXPECT_TRUE(holds(told, row.heard));
        if (std::string_view(row.heard) != row.seen) {
            EXPECT_FALSE(holds(told, row.seen));
        }

        if (row.defend) {
            told = cast_at(row.defend);
            EXPECT_TRUE(holds(told, row.resisted));
            EXPECT_FALSE(row.landed(player)) << "through the defence";
            EXPECT_TRUE(caster.relation_flags.has(row.noted)) << "the caster notes the defence";
        }

        told = cast_at([](creature_record& p) { p.skill_willpower = 1000; });
        EXPECT_TRUE(holds(told, row.saved));
        EXPECT_FALSE(row.landed(player)) << "through the saving throw";
    }
}

TEST_F(MonsterPowerEffects, ABlueMageLearnsWhatItWatchesOnlyFromThePowersThatTeach) {
    const struct {
        Trait trait;
        bool teaches;
    } cases[] = {
        // The curses, bolts and the spear teach through the blow itself, or through the save that throws it off.
        {Trait::cast_wounds_1, true},         {Trait::cast_wounds_4, true},
        {Trait::cast_acid_bolt, true},        {Trait::cast_cold_bolt, true},
        {Trait::cast_star_burst, true},       {Trait::cast_nether_bolt, true},
        {Trait::cast_water_bolt, true},       {Trait::cast_mana_bolt, true},
        {Trait::cast_plasma_bolt, true},      {Trait::cast_ice_bolt, true},
        {Trait::cast_magic_missile, true},    {Trait::cast_doom_hand, true},
        {Trait::cast_psycho_spear, true},     {Trait::cast_fear, true},
        {Trait::cast_blindness, true},        {Trait::cast_confusion, true},
        {Trait::cast_paralysis, true},        {Trait::cast_send_target_off_floor, true},
        {Trait::cast_amnesia, true},          {Trait::cast_pull_target, true},
        {Trait::cast_send_target_away, true}, {Trait::cast_darken_area, true},
        {Trait::cast_make_traps, true},       {Trait::summons_ants, true},
        {Trait::cast_haste_self, false},      {Trait::cast_heal_self, false},
        {Trait::cast_invulnerability, false}, {Trait::cast_long_teleport, false},
        {Trait::cast_animate_dead, false},
    };
    // What a power teaches comes with experience; a player who was once far higher gains no stat for new levels.
    player.level_highest = 49;
    for (const auto& row : cases) {
        SCOPED_TRACE(index_of(row.trait));
        // Learned powers are counted from the first monster power, so the trait's index is shifted
        // to start at 0.
        const int power = index_of(row.trait) - first_monster_power_trait;
        // Stops as soon as the power is learned. A power that should not teach goes through all
        // sixty castings, which gives a wrong lesson many chances to show.
        for (int cast = 0; cast < 60 && !player.has_learned_power(power); ++cast) {
            creature_record& caster = caster_of(row.trait, 30, {}, {6, 38}); // Where the player can see it.
            // caster_of has just refreshed the player, so class, level and defences are set after
            // it, and again for each casting.
            player.class_index = Class::blue_mage;
            player.action = Action::learning;
            player.level = 50;             // Who learns the deeper powers as readily as the shallow ones.
            player.skill_willpower = 1000; // A landed status power would leave the learner unable to learn.
            // A stunning, dazzling or confusing blow comes before the damage that teaches it.
            player.resist_counts[Resist::sound] = player.resist_counts[Resist::light] = 1;
            player.resists_confusion = true;
            ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
        }
        EXPECT_EQ(player.has_learned_power(power), row.teaches);
    }
}

TEST_F(MonsterPowerEffects, PowersOnItselfChangeTheCaster) {
    const struct {
        Trait trait;
        const char* seen;
        const char* heard;
        void (*ready)(creature_record& caster);
        // The expected values follow from what ready sets. Haste adds 100, so 10 becomes 110.
        // Healing gives 6 * 30 = 180, so 10 becomes 190, while 990 stops at the maximum of 1000.
        // Invulnerability starts a timer of 5 to 8 but leaves one that already runs at 2 as it is.
        bool (*done)(const creature_record& caster);
        const char* seen_after;
        const char* heard_after;
        const char* untold = nullptr; ///< What this case must not tell.
    } cases[] = {
        {Trait::cast_haste_self, "が自分の体に念を送った。", "が何かをつぶやいた。",
         [](creature_record& c) { c.timed_fast = 0; }, [](const creature_record& c) { return c.timed_fast == 100; },
         "の動きが速くなった。", "の動きが速くなった。"},
        // A caster that is fast already hastens for longer, but nobody sees it speed up.
        {Trait::cast_haste_self, "が自分の体に念を送った。", "が何かをつぶやいた。",
         [](creature_record& c) { set_timed_fast(c, 10); },
         [](const creature_record& c) { return c.timed_fast == 110; }, "", "", "の動きが速くなった。"},
        // Six hit points for each of its 30 levels.
        {Trait::cast_heal_self, "が自分の傷に集中した。", "が何かをつぶやいた。",
         [](creature_record& c) { c.hp = 10, c.max_hp = 1000; }, [](const creature_record& c) { return c.hp == 190; },
         "は体力を回復したようだ。", "は体力を回復したようだ。"},
        {Trait::cast_heal_self, "が自分の傷に集中した。", "が何かをつぶやいた。",
         [](creature_record& c) { c.hp = 990, c.max_hp = 1000; }, [](const creature_record& c) { return c.hp == 1000; },
         "は完全に治った！", "は完全に治ったようだ！"},
        {Trait::cast_heal_self, "が自分の傷に集中した。", "が何かをつぶやいた。",
         [](creature_record& c) { c.hp = 10, c.max_hp = 1000, c.timed_afraid = 10; },
         [](const creature_record& c) { return c.timed_afraid == 0; }, "は勇気を取り戻した。", "は勇気を取り戻した。"},
        {Trait::cast_invulnerability, "は無傷の球の呪文を唱えた。", "が何かを力強くつぶやいた。",
         [](creature_record& c) { c.timed_invulnerable = 0; },
         [](const creature_record& c) { return c.timed_invulnerable >= 5 && c.timed_invulnerable <= 8; }, "", ""},
        {Trait::cast_invulnerability, "は無傷の球の呪文を唱えた。", "が何かを力強くつぶやいた。",
         [](creature_record& c) { c.timed_invulnerable = 2; },
         [](const creature_record& c) { return c.timed_invulnerable == 2; }, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait));
        for (const bool blind : {false, true}) {
            creature_record& caster = caster_of(row.trait);
            // Comes after caster_of, which refreshes the player with sight and would undo the
            // blindness.
            refresh_player(blind);
            row.ready(caster);
            const std::string told = cast_told(caster);
            EXPECT_TRUE(holds(told, blind ? row.heard : row.seen));
            EXPECT_TRUE(holds(told, blind ? row.heard_after : row.seen_after));
            if (row.untold != nullptr) {
                EXPECT_FALSE(holds(told, row.untold));
            }
            EXPECT_TRUE(row.done(caster)) << (blind ? "blind" : "seeing");
        }
    }
}

TEST_F(MonsterPowerEffects, TeleportsMoveTheCasterOrThePlayer) {
    const struct {
        Trait trait;
        const char* told;
        bool player_moves;
        int most; ///< The farthest the mover may land from where it was, or from the caster when pulled.
    } cases[] = {
        {Trait::cast_short_teleport, "が瞬時に消えた。", false, 10},
        {Trait::mut_short_teleport, "が瞬時に消えた。", false, 10},
        {Trait::cast_long_teleport, "がテレポートした。", false, max_teleport_distance},
        {Trait::cast_pull_target, "があなたを引き戻した。", true, 2},
        {Trait::cast_send_target_away, "にテレポートさせられた。", true, max_teleport_distance},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait));
        for (const bool blind : {false, true}) {
            // Eighteen columns from the player, which gives the pull a distance to close;
            // afterwards at most 2 may be left.
            creature_record& caster = caster_of(row.trait, 30, {}, {6, 38});
            refresh_player(blind);
            player.class_index = Class::warrior; // One who is not offered to follow a teleporting monster.
            const Pos caster_was = caster.pos();
            EXPECT_TRUE(holds(cast_told(caster), row.told));
            // Three outcomes are told apart. A caster that leaves must have moved within its range
            // while the player stays; a pulled player ends near the caster; for a player sent away
            // only the change of place is checked, not the distance.
            if (!row.player_moves) {
                EXPECT_NE(caster.pos(), caster_was);
                EXPECT_LE(grid_distance(caster.pos(), caster_was), row.most);
                EXPECT_EQ(player.pos(), start_);
            } else if (row.trait == Trait::cast_pull_target) {
                EXPECT_LE(grid_distance(player.pos(), caster.pos()), row.most);
            } else {
                EXPECT_NE(player.pos(), start_);
            }
        }
    }
}

TEST_F(MonsterPowerEffects, AHexBarrierKeepsTheCasterFromTeleporting) {
    for (const Trait trait : {Trait::cast_short_teleport, Trait::mut_short_teleport, Trait::cast_long_teleport}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait, 1);
        refresh_player();
        // exchange puts the hex realm in and hands back the old one. The realm and the whole word
        // of chants are restored right after the casting, before the checks, so that the barrier
        // does not reach the next round.
        const Realm realm = std::exchange(player.first_realm, Realm::hex);
        const std::uint32_t chants = player.chant_word();
        player.set_chant(Hex::anti_teleport_barrier, true);
        const std::string told = cast_told(caster);
        player.set_chant_word(chants);
        player.first_realm = realm;
        EXPECT_TRUE(holds(told, "魔法のバリアが"));
        EXPECT_TRUE(holds(told, "のテレポートを邪魔した。"));
        // These are the last words of a short teleport that succeeds. The long one is told
        // differently, so for it the position check below decides.
        EXPECT_FALSE(holds(told, "消えた。"));
        EXPECT_EQ(caster.pos(), caster_grid);
    }
}

TEST_F(MonsterPowerEffects, SomePlayersCryOutWhenTheirMagicIsTakenOrTheyAreSentAway) {
    constexpr const char* defiant = "「待て、まだ話は終わっていないぞ！」";
    constexpr const char* vengeful = "「ちくしょう、覚えてろよ！」";
    const struct {
        Personality personality;
        bool rocket_launcher;
        const char* cry; ///< None for a player who says nothing.
    } cases[] = {
        {Personality::ordinary, false, nullptr},
        {Personality::combat, false, defiant},
        {Personality::ordinary, true, defiant},
        {Personality::chargeman, false, vengeful},
    };
    for (const Trait trait : {Trait::cast_dispel_effects, Trait::cast_send_target_away}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message()
                         << "trait " << index_of(trait) << " personality " << static_cast<int>(row.personality)
                         << (row.rocket_launcher ? " armed" : ""));
            creature_record& caster = caster_of(trait, 30, {}, {6, 38});
            refresh_player();
            player.class_index = Class::warrior;
            const Personality personality = std::exchange(player.personality, row.personality);
            player.inventory[slot::launcher].name1 = row.rocket_launcher ? artifact_id::rocket_launcher : 0;
            const std::string told = cast_told(caster);
            player.personality = personality;
            player.inventory[slot::launcher].name1 = 0;
            // Pointers are compared here, not texts, which works because the rows hold the very
            // constants declared above. A row with null expects neither cry, and a player with one
            // cry must not utter the other.
            EXPECT_EQ(contains_text(told, defiant), row.cry == defiant);
            EXPECT_EQ(contains_text(told, vengeful), row.cry == vengeful);
        }
    }
}

TEST_F(MonsterPowerEffects, APlayerSentAwayTakesAlongTheNeighboursThatFollowTeleports) {
    creature_record& caster = caster_of(Trait::cast_send_target_away, 30, {}, {6, 38});
    Species& follower_kind = define_species(second_row, {Trait::cast_long_teleport}, 100);
    // Having the teleport power is what makes a neighbour follow; how often it casts does not
    // matter, and here that is 0.
    follower_kind.spell_freq = 0;
    // One neighbour stands below the player and one above, both next to the start grid, so
    // distance does not decide which of them follows.
    creature_record& follower = add_monster(start_ + Pos{1, 0}, second_row);
    creature_record& stayer = add_monster(start_ + Pos{-1, 0}); // A plain biter, which cannot teleport.
    const Pos stayer_was = stayer.pos();
    refresh_player();
    ASSERT_TRUE(monster_cast_spell_at_player(caster, player));
    ASSERT_NE(player.pos(), start_);
    EXPECT_LE(grid_distance(follower.pos(), player.pos()), 2);
    EXPECT_EQ(stayer.pos(), stayer_was);
    expect_true_books();
}

TEST_F(MonsterPowerEffects, StoppedTimeGivesTheCasterTurnsInARow) {
    creature_record& caster = caster_of(Trait::cast_time_stop);
    refresh_player();
    // The casting is called outside the monster's own turn, so the test names the caster as the
    // one that acts, and takes that back at the end.
    acting_monster_index = caster.list_index;
    EXPECT_TRUE(holds(cast_told(caster), "hek!"));
    // Its only power is refused while time stands still, so it walks toward the player once a turn.
    const int walked = grid_distance(caster.pos(), caster_grid);
    // Three or four turns, one grid for each. The player is six columns away, so even four steps
    // end short of an attack.
    EXPECT_GE(walked, 3);
    EXPECT_LE(walked, 4);
    EXPECT_EQ(time_stopper_index, 0);

    // Set by hand to stand for time that is already stopped, in which the caster's one power must
    // be refused.
    time_stopper_index = caster.list_index;
    EXPECT_FALSE(monster_cast_spell_at_player(caster, player)) << "time is stopped already";
    time_stopper_index = 0;
    acting_monster_index = 0;
}

TEST_F(MonsterPowerEffects, DarknessFallsAroundTheCasterUnlessItLightsTheWayOfANinja) {
    for (const bool ninja : {false, true}) {
        SCOPED_TRACE(ninja ? "ninja" : "other");
        // The same room drawn with blanks, so that its floor does not start out lit and a glow
        // must come from the casting. The player's grid is the same too, so start_ still holds.
        if (ninja) {
            build_floor({
                "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "X                   @                   X",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "X                                       X",
                "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
            });
        }
        for (const bool blind : {false, true}) {
            creature_record& caster = caster_of(Trait::cast_darken_area);
            refresh_player(blind);
            if (ninja) player.class_index = Class::ninja;
            const std::string told = cast_told(caster);
            EXPECT_TRUE(holds(told, blind   ? "が何かをつぶやいた。"
                                    : ninja ? "が辺りを明るく照らした。"
                                            : "が暗闇の中で手を振った。"));
            // The power works on an area: the caster's grid and one three columns away must both
            // end up lit for the ninja and dark for the other player.
            EXPECT_EQ(cell_at(caster.pos()).info.has(CellInfo::glowing), ninja);
            EXPECT_EQ(cell_at(caster.pos() + Pos{0, 3}).info.has(CellInfo::glowing), ninja);
        }
    }
    // One that carries darkness, one that light would hurt and the undead darken even against a ninja.
    for (const Trait dark : {Trait::darkness_1_awake, Trait::weak_to_light, Trait::form_zombie}) {
        // The room is still the one that the ninja castings have lit, so the first of these
        // castings has a glow to put out.
        creature_record& caster = caster_of(Trait::cast_darken_area, 30, {dark});
        refresh_player();
        player.class_index = Class::ninja;
        EXPECT_TRUE(holds(cast_told(caster), "が暗闇の中で手を振った。")) << index_of(dark);
        EXPECT_FALSE(cell_at(caster.pos()).info.has(CellInfo::glowing));
    }
}

TEST_F(MonsterPowerEffects, TrapsAreLaidAroundThePlayer) {
    for (const bool blind : {false, true}) {
        creature_record& caster = caster_of(Trait::cast_make_traps);
        refresh_player(blind);
        const std::string told = cast_told(caster);
        EXPECT_TRUE(holds(told, blind ? "が何かをつぶやいて邪悪に微笑んだ。" : "が呪文を唱えて邪悪に微笑んだ。"));
        int traps = 0;
        // Looks at the player's grid and its eight neighbours. One trap is enough, as the number
        // laid is left open.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) traps += grid_has(start_ + Pos{dy, dx}, Terrain::trap);
        }
        EXPECT_GT(traps, 0);
        EXPECT_EQ(grid_distance(caster.pos(), caster_grid), 0);
        build_open_room(); // Without the traps.
    }
}

TEST_F(MonsterPowerEffects, TheDeadRiseFromTheirCorpsesNearTheCaster) {
    const int dead = find_species([](const Species& s) { return s.symbol == 'p' && s.level > 0; });
    creature_record& caster = caster_of(Trait::cast_animate_dead);
    object_record corpses = make_plain_object(Tval::corpse, sval::corpse::corpse);
    // The corpse names its species in pval, and the risen monster is looked for by that same
    // number below.
    corpses.pval = static_cast<std::int16_t>(dead);
    corpses.number = 5;
    const Pos grave = caster.pos() + Pos{2, 1};
    ASSERT_NE(drop_object_near(corpses, 0, grave), 0);
    refresh_player();
    EXPECT_TRUE(holds(cast_told(caster), "が死者復活の呪文を唱えた。"));
    // The whole pile of five must be gone, but one risen monster is enough for the check that
    // follows.
    EXPECT_TRUE(objects_at(grave).empty());
    EXPECT_GT(monsters_where([&](const creature_record& m) { return m.species == dead; }), 0);
    expect_true_books();
}

TEST_F(MonsterPowerEffects, SummonsBringTheirKindAndAreHeardByTheBlind) {
    const auto shown_as = [](const Species& s, std::string_view symbols) {
        return symbols.find(static_cast<char>(s.symbol)) != std::string_view::npos;
    };
    using Fits = std::function<bool(const Species&)>;
    constexpr const char* something = "何かが間近に現れた音がする。";
    constexpr const char* many = "多くのものが間近に現れた音がする。";
    // A reference and not a copy: caster_of defines this species anew, and the row for kin
    // compares with the symbol that the caster has at that moment.
    const Species& own = species_info[first_row];
    const struct {
        Trait trait;
        const char* seen;
        const char* heard;
        int calls; ///< Each brings at least one, and perhaps its group.
        Fits fits;
    } cases[] = {
        {Trait::summons_kin, "は魔法で仲間を召喚した。", many, 4,
         [&](const Species& s) { return s.symbol == own.symbol; }},
        {Trait::summons_rocket_demons, "がサイバーデーモンを召喚した！", "", 1,
         [&](const Species& s) { return shown_as(s, "U") && s.has(Trait::fires_rocket); }},
        {Trait::summons_one_monster, "が魔法で仲間を召喚した！", something, 1, [](const Species&) { return true; }},
        {Trait::summons_many_monsters, "が魔法でモンスターを召喚した！", many, 6, [](const Species&) { return true; }},
        {Trait::summons_ants, "が魔法でアリを召喚した。", many, 6, [&](const Species& s) { return shown_as(s, "a"); }},
        {Trait::summons_spiders, "が魔法でクモを召喚した。", many, 6,
         [&](const Species& s) { return shown_as(s, "S"); }},
        {Trait::summons_hounds, "が魔法でハウンドを召喚した。", many, 4,
         [&](const Species& s) { return shown_as(s, "CZ"); }},
        {Trait::summons_hydras, "が魔法でヒドラを召喚した。", many, 4,
         [&](const Species& s) { return shown_as(s, "M"); }},
        {Trait::summons_angel, "が魔法で天使を召喚した！", something, 1, is_good_species},
        {Trait::summons_demon, "は魔法で混沌の宮廷から悪魔を召喚した！", something, 1, is_demon_species},
        {Trait::summons_undead, "が魔法でアンデッドの強敵を召喚した！", something, 1, is_undead_species},
        {Trait::summons_dragon, "が魔法でドラゴンを召喚した！", something, 1, is_dragon_species},
        {Trait::summons_greater_undead, "が魔法で強力なアンデッドを召喚した！",
         "間近で何か多くのものが這い回る音が聞こえる。", 6, [&](const Species& s) { return shown_as(s, "LVW"); }},
        {Trait::summons_ancient_dragons, "が魔法で古代ドラゴンを召喚した！",
         "多くの力強いものが間近に現れた音が聞こえる。", 4, [&](const Species& s) { return shown_as(s, "D"); }},
        {Trait::summons_amberites, "がアンバーの王族を召喚した！", "不死の者が近くに現れるのが聞こえた。", 4,
         [](const Species& s) { return s.race1 == Race::amberite; }},
        // Uniques, and greater undead to make up the four.
        {Trait::summons_uniques, "が魔法で特別な強敵を召喚した！", "多くの力強いものが間近に現れた音が聞こえる。", 4,
         [&](const Species& s) { return s.is_unique() || shown_as(s, "LVW"); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait));
        for (const bool blind : {false, true}) {
            // A new caster for each casting also empties the list, so that the monsters called
            // before are not counted again.
            creature_record& caster = caster_of(row.trait, 100);
            refresh_player(blind);
            const std::string told = cast_told(caster);
            EXPECT_TRUE(holds(told, blind ? "が何かをつぶやいた。" : row.seen));
            if (blind) {
                EXPECT_TRUE(holds(told, row.heard));
            } else if (*row.heard != '\0') {
                EXPECT_FALSE(holds(told, row.heard));
            }
            const int summoned = live_monster_count - 1;
            EXPECT_GE(summoned, row.calls);
            // The caster, known by its address, and the monsters that fit must together make up
            // the live count, so a single arrival of a wrong kind fails the test.
            EXPECT_EQ(monsters_where(
                          [&](const creature_record& m) { return &m == &caster || row.fits(species_info[m.species]); }),
                      live_monster_count);
            expect_true_books();
        }
    }
}

TEST_F(MonsterPowerEffects, AUniqueCallsMoreAngelsAndItsSideDecidesWhoMakesUpTheUniques) {
    creature_record& unique = caster_of(Trait::summons_angel, 80, {Trait::one_of_a_kind});
    refresh_player();
    ASSERT_TRUE(monster_cast_spell_at_player(unique, player));
    // At level 80 that makes 1 + 80 / 40 = 3, where the ordinary caster in the table of summons is
    // held to one.
    EXPECT_GE(live_monster_count - 1, 3) << "one and one for each 40 levels";
    EXPECT_EQ(monsters_where([](const creature_record& m) { return is_good_species(species_info[m.species]); }),
              live_monster_count - 1);

    creature_record& good = caster_of(Trait::summons_uniques, 100);
    // The mark is set on the monster and not on its species. It decides who fills up the number
    // when uniques run short: good species here, greater undead in the table of summons.
    good.summon_marks.set(SummonMark::good);
    refresh_player();
    ASSERT_TRUE(monster_cast_spell_at_player(good, player));
    EXPECT_GE(live_monster_count - 1, 4);
    EXPECT_EQ(monsters_where([&](const creature_record& m) {
                  const Species& s = species_info[m.species];
                  return &m == &good || s.is_unique() || is_good_species(s);
              }),
              live_monster_count);
}

TEST_F(MonsterPowerEffects, ABirdDropsThePlayerFromOnHighOrVanishes) {
    int drops = 0;
    int vanishings = 0;
    for (int cast = 0; cast < 30; ++cast) {
        const bool levitating = cast % 2 == 1;
        creature_record& bird = caster_of(Trait::cast_species_special);
        // For this made-up species the symbol B is what makes the power a bird's. It is set after
        // caster_of, which defines the species again.
        species_info[bird.species].symbol = 'B';
        refresh_player();
        // Written on or off in each round, since refresh_player leaves the levitation timer alone
        // and the round before may have set it.
        player.timed_levitation = levitating ? 10 : 0;
        player.can_fly = levitating;
        const std::string told = cast_told(bird);
        const int lost = full_hp - player.hp;
        // The words tell which of the two happened, and the checks follow from that. As a plain
        // condition, holds reports no failure.
        if (holds(told, "があなたを掴んで空中から投げ落とした。")) {
            ++drops;
            EXPECT_LE(grid_distance(player.pos(), bird.pos()), 2);
            EXPECT_TRUE(holds(told, levitating ? "あなたは静かに着地した。" : "あなたは地面に叩きつけられた。"));
            // The grip alone does 4 to 32. A player who does not levitate also takes the fall, 6
            // to 48 more, which gives 10 to 80.
            EXPECT_GE(lost, levitating ? 4 : 10);
            EXPECT_LE(lost, levitating ? 32 : 80);
        } else {
            ++vanishings;
            EXPECT_TRUE(holds(told, "は突然視界から消えた!"));
            EXPECT_NE(bird.pos(), caster_grid);
            EXPECT_EQ(lost, 0);
        }
    }
    // Two chances in three to be caught.
    EXPECT_GE(drops, 12);
    // Of thirty castings about twenty drops and ten vanishings are to be expected, so both limits
    // leave room for an uneven run.
    EXPECT_GE(vanishings, 4);
}

TEST_F(MonsterPowerEffects, ThePlayerWhoResistsTeleportsIsStillDroppedByABird) {
    for (const Trait trait : {Trait::cast_pull_target, Trait::cast_send_target_away}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait, 30, {}, {6, 38});
        refresh_player();
        player.class_index = Class::warrior;
        player.no_teleport = true;
        EXPECT_TRUE(holds(cast_told(caster), "不思議な力がテレポートを防いだ！"));
        EXPECT_EQ(player.pos(), start_);
    }

    // The bird's grip is not a spell: neither the resistance nor luck keeps the player on the ground.
    for (int cast = 0;; ++cast) {
        ASSERT_LT(cast, 30) << "the bird never caught the player";
        creature_record& bird = caster_of(Trait::cast_species_special, 30, {}, {6, 38});
        species_info[bird.species].symbol = 'B';
        // The bird must outlive the harm that comes back to it, so that its loss can be compared
        // with the player's.
        bird.hp = bird.max_hp = 30000;
        refresh_player();
        player.no_teleport = true;
        player.timed_eye_for_eye = 20;
        const std::string told = cast_told(bird);
        if (!holds(told, "があなたを掴んで空中から投げ落とした。")) continue;
        EXPECT_LE(grid_distance(player.pos(), bird.pos()), 2);
        // An eye for an eye pays the bird back in full.
        EXPECT_TRUE(holds(told, "自身を傷つけた！"));
        EXPECT_EQ(30000 - bird.hp, full_hp - player.hp);
        EXPECT_EQ(player.timed_eye_for_eye, 15);
        break;
    }
}

TEST_F(MonsterPowerEffects, TheGrenadierScattersGrenadesAndOtherSpeciesHaveNoSpecialPower) {
    clear_monster_list();
    refresh_player();
    creature_record& grenadier = add_monster(caster_grid, species_id::grenadier);
    const auto [used, told] = cast_power_of(grenadier, Trait::cast_species_special);
    EXPECT_TRUE(used);
    EXPECT_TRUE(holds(told, "は手榴弾をばらまいた。"));
    const int grenades = monsters_where([](const creature_record& m) { return m.species == species_id::grenade; });
    EXPECT_GE(grenades, 2);
    EXPECT_LE(grenades, 4);
    for (const creature_record& monster : living_monsters()) {
        if (monster.species == species_id::grenade) {
            EXPECT_LE(grid_distance(monster.pos(), start_), 2);
        }
    }

    // For both of these species the power must report that nothing was done and leave nobody new
    // on the floor.
    for (const int species : {species_id::mold_spreader, first_row}) {
        clear_monster_list();
        define_species(first_row, {Trait::cast_species_special});
        creature_record& other = add_monster(caster_grid, species);
        EXPECT_FALSE(cast_power_of(other, Trait::cast_species_special).first) << "species " << species;
        EXPECT_EQ(live_monster_count, 1);
    }
}

TEST_F(MonsterPowerEffects, TheTwinsSplitOnlyWhereSummoningMayAndNoStrangerTakesTheirHitPoints) {
    const auto twins_of = [](const creature_record& m) {
        return m.species == species_id::first_twin || m.species == species_id::second_twin;
    };
    for (const int twin : {species_id::first_twin, species_id::second_twin}) species_info[twin].max_alive = 1;
    species_info[species_id::joined_twins].max_alive = 1;

    // Not in the arena, where the ladder counts each of its foes.
    clear_monster_list();
    refresh_player();
    creature_record& whole = add_monster(caster_grid, species_id::joined_twins);
    in_arena = true;
    // The result is stored so that in_arena is switched off again before the checks and the next
    // casting.
    const bool split_in_arena = cast_power_of(whole, Trait::cast_species_special).first;
    in_arena = false;
    EXPECT_FALSE(split_in_arena);
    EXPECT_EQ(live_monster_count, 1);

    // An odd number shows the rounding: 301 gives each half (301 + 1) / 2 = 151, while 400 gives
    // exactly 200.
    whole.hp = 301;
    whole.max_hp = 400;
    EXPECT_TRUE(holds(cast_power_of(whole, Trait::cast_species_special).second, "が分裂した！"));
    ASSERT_EQ(monsters_where(twins_of), 2);
    // Goes over each living monster and not only the twins, so a joined form that stayed behind
    // with its own hit points would fail here.
    for (const creature_record& half : living_monsters()) {
        EXPECT_EQ(half.hp, 151);
        EXPECT_EQ(half.max_hp, 200);
    }

    // When the joined form cannot come back, the halves are gone and the last monster placed keeps its own.
    species_info[species_id::joined_twins].max_alive = 0;
    creature_record& stranger = add_monster(start_ + Pos{2, 0});
    stranger.hp = stranger.max_hp = 7;
    // With its limit at 0 the joined form is not placed, so this index goes on naming the
    // stranger. Hit points meant for the joined form must not be written to the monster that it
    // names.
    last_placed_monster = stranger.list_index;
    creature_record* half = nullptr;
    for (creature_record& monster : living_monsters()) {
        if (twins_of(monster)) half = &monster;
    }
    EXPECT_TRUE(holds(cast_power_of(*half, Trait::cast_species_special).second, "が合体した！"));
    EXPECT_EQ(monsters_where(twins_of), 0);
    EXPECT_EQ(stranger.hp, 7);
    EXPECT_EQ(stranger.max_hp, 7);
    expect_true_books();
}

TEST_F(MonsterPowerEffects, SomeSpeciesCallTheirOwnKin) {
    // Builds a condition that looks at the species number and ignores the record. The number is
    // captured by value, since the parameter is gone once the condition is returned.
    const auto of_species = [](int wanted) {
        return [wanted](const Species&, int species) { return species == wanted; };
    };
    const struct {
        int caller;
        // Bounds for the arrivals that fit. The 1000 for the lice leaves their number practically
        // open, and 0 to 0 for the eagles asks that nobody comes, although the power still counts
        // as used.
        int least;
        int most;
        std::function<bool(const Species&, int)> fits;
        bool escorted; ///< Others may come along with those called.
    } cases[] = {
        {species_id::brood_parent, 1, 3, of_species(species_id::brood_spawn), false},
        {species_id::idol, 3, 5, of_species(species_id::idol_attendant), false},
        {species_id::louse_king, 3, 1000, of_species(species_id::louse), false},
        {species_id::chaos_patron, 1, 5, [](const Species& s, int) { return s.has(Trait::dungeon_guardian); }, true},
        // Great eagles are surface dwellers, which no summons may bring.
        {species_id::eagle_callers[0], 0, 0, [](const Species&, int) { return true; }, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.caller);
        clear_monster_list();
        refresh_player();
        species_info[species_id::flood_lord].max_alive = 0; // No flood to wash the callers away.
        // Deep callers come up to the first floor for the test.
        species_info[row.caller].trait_levels.gain[index_of(Trait::never_above_depth)] = 0;
        creature_record& caller = add_monster(caster_grid, row.caller);
        const auto [used, told] = cast_power_of(caller, Trait::summons_kin);
        ASSERT_TRUE(used);
        // The guardians' callers name what they call; the rest call their underlings or their fellows.
        EXPECT_TRUE(holds(told, row.caller == species_id::chaos_patron ? "がダンジョンの主を召喚した。"
                                : species_info[row.caller].is_unique() ? "は魔法で手下を召喚した。"
                                                                       : "は魔法で仲間を召喚した。"));
        // Two counts without the caller: those who came at all and those who fit. Where no escorts
        // are allowed the two must be equal.
        const int called = monsters_where([&](const creature_record& m) { return &m != &caller; });
        const int fitting = monsters_where(
            [&](const creature_record& m) { return &m != &caller && row.fits(species_info[m.species], m.species); });
        EXPECT_GE(fitting, row.least);
        EXPECT_LE(fitting, row.most);
        if (!row.escorted) {
            EXPECT_EQ(fitting, called);
        }
        expect_true_books();
    }
}

TEST_F(MonsterPowerEffects, ALeaderCallsItsRidersOneByOne) {
    clear_monster_list();
    refresh_player();
    // Raised so that the limit on living riders does not cut the call short.
    species_info[species_id::roll_call_rider].max_alive = 100;
    creature_record& leader = add_monster(caster_grid, species_id::roll_call_captain);
    // For this captain the power that calls greater undead brings its riders instead, and the
    // usual kinds must stay away.
    ASSERT_TRUE(cast_power_of(leader, Trait::summons_greater_undead).first);
    const int riders =
        monsters_where([](const creature_record& m) { return m.species == species_id::roll_call_rider; });
    EXPECT_GT(riders, 1);
    EXPECT_EQ(riders, live_monster_count - 1) << "nobody but the riders answers";
    expect_true_books();
}

} // namespace
