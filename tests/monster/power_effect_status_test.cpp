#include <functional>
#include <initializer_list>
#include <string>

#include "core/encoding.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/species_id.h"
#include "monster/monster_test.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"
#include "monster/turn/turns.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

// What each monster power from the wound curses to the summons does when a monster casts it at the player.

namespace {

/// Put before each casting, so that a casting's own messages can be told from the earlier ones.
constexpr std::string_view marker = "----";

class MonsterPowerEffects : public MonsterTest {
protected:
    static constexpr Pos caster_grid{6, 26};

    MonsterPowerEffects() {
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
        settle();
        // Hit points that outlast every recount of the bonuses, as the hit die had given them.
        player.hp_table[player.level - 1] += full_hp - player.max_hp;
        player.update_word |= Update::hit_points;
        settle();
        start_ = player.pos();
    }

    static constexpr int full_hp = 2000;

    static void grant(Species& species, Trait trait) {
        species.trait_levels.gain[index_of(trait)] = 1;
        species.trait_levels.lose[index_of(trait)] = max_creature_level + 1;
    }

    /// The only monster: a caster of one power, which never fails and sees the player across the room.
    creature_record& caster_of(Trait power, int level = 30, std::initializer_list<Trait> more = {},
                               Pos pos = caster_grid) {
        clear_monster_list();
        refresh_player(); // A player left blind would not see the newcomer.
        Species& species = define_species(first_row, {power, Trait::dull_witted}, level);
        for (const Trait trait : more) grant(species, trait);
        species.spell_freq = 100;
        creature_record& caster = add_monster(pos, first_row);
        settle();
        return caster;
    }

    /// The player as the test found it, with no will to resist and an imitation memory to show each roll.
    void refresh_player(bool blind = false) {
        player.set_pos(start_);
        player.hp = full_hp;
        ASSERT_EQ(player.max_hp, full_hp);
        set_timed_blind(player, blind ? 100 : 0); // The setter also renews the view.
        player.timed_confused = player.timed_afraid = player.timed_slow = player.timed_paralyzed = 0;
        player.timed_cut = player.timed_stun = player.timed_invulnerable = 0;
        player.skill_willpower = -100;
        player.class_index = Class::imitator;
        player.imitation_count = 0;
        player.leaving_floor = false;
        settle(); // Sight, bonuses and hit points as they now stand, before the test changes them.
    }

    /// Casts once and gives what the player was told meanwhile.
    std::string cast_told(creature_record& caster, bool used = true) {
        show_message(marker);
        EXPECT_EQ(monster_cast_spell_at_player(caster, player), used);
        return told_since_marker();
    }

    static std::string told_since_marker() {
        std::string told;
        for (int age = 0; age < message_count(); ++age) {
            const std::string text = get_recent_message(age);
            if (text.starts_with(marker)) break;
            told = text + told;
        }
        return told;
    }

    /// What the last casting rolled, as the imitation memory keeps it.
    int rolled() const { return player.imitation_count > 0 ? player.imitated_power_levels[0] : -1; }

    static int monsters_where(const std::function<bool(const creature_record&)>& fits) {
        int count = 0;
        for (const creature_record& monster : living_monsters()) count += fits(monster);
        return count;
    }

    Pos start_;
};

testing::AssertionResult holds(std::string_view told, std::string_view text) {
    return testing::AssertionResult(contains_text(told, text))
           << "\"" << cp932_to_utf8(text) << "\" in \"" << cp932_to_utf8(told) << "\"";
}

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
        // Bolts: the dice and a tenth of the level, doubled when powerful.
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
        if (std::string_view(row.heard) != row.seen) {
            EXPECT_FALSE(holds(told, row.seen));
        }
        EXPECT_LT(player.hp, full_hp);
        EXPECT_EQ(player.imitation_count, 0) << "an unseen casting is not imitated";
    }
}

TEST_F(MonsterPowerEffects, DefencesAndTheSavingThrowCutTheHarm) {
    using Give = void (*)(creature_record&);
    const struct {
        Trait trait;
        Give give;
        int percent; ///< The most that gets through, in percent of the roll, plus one point.
        const char* told;
    } cases[] = {
        {Trait::cast_fire_bolt, [](creature_record& p) { p.resist_counts[Resist::fire] = 1; }, 34, nullptr},
        {Trait::cast_fire_bolt, [](creature_record& p) { p.immune_fire = true; }, 0, nullptr},
        {Trait::cast_cold_bolt,
         [](creature_record& p) {
             p.resist_counts[Resist::cold] = 1;
             p.timed_resist_cold = 10;
         },
         12, nullptr},
        {Trait::cast_elec_bolt, [](creature_record& p) { p.immune_elec = true; }, 0, nullptr},
        {Trait::cast_acid_bolt, [](creature_record& p) { p.immune_acid = true; }, 0, nullptr},
        {Trait::cast_nether_bolt, [](creature_record& p) { p.resist_counts[Resist::nether] = 1; }, 13, nullptr},
        {Trait::cast_mana_bolt, [](creature_record& p) { p.timed_invulnerable = 10; }, 0, nullptr},
        {Trait::cast_psycho_spear, [](creature_record& p) { p.timed_invulnerable = 10; }, 100, nullptr},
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
            if (row.percent == 100) {
                EXPECT_EQ(lost, rolled());
            } else {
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
    player.resist_counts = {};
    player.immune_fire = player.immune_elec = player.immune_acid = false;
    player.timed_resist_cold = 0;
}

TEST_F(MonsterPowerEffects, ThePressurePointMasterIsNeverSavedAgainst) {
    clear_monster_list();
    creature_record& master = add_monster(caster_grid, species_id::fist_master);
    settle();
    for (int cast = 0; cast < 6; ++cast) {
        refresh_player();
        player.skill_willpower = 1000;
        CastContext context{.caster = master, .player = player, .trait = Trait::cast_wounds_4, .aim = player.pos()};
        context.species = master.species;
        context.rlev = species_info[master.species].level;
        context.direct = true;
        ASSERT_TRUE(cast_monster_power(context));
        EXPECT_LT(player.hp, full_hp);
        EXPECT_GE(player.timed_cut, 10);
    }
}

TEST_F(MonsterPowerEffects, BoltsAreTurnedBackByReflectionButTheSpearIsNot) {
    for (const Trait trait : {Trait::cast_magic_missile, Trait::cast_psycho_spear}) {
        SCOPED_TRACE(index_of(trait));
        creature_record& caster = caster_of(trait);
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
    player.reflects_missiles = false;
}

} // namespace
