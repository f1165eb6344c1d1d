#include "game/melee/melee.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/command_state.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/text.h"
#include "model/class_skills.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Melee : public GameTest {
protected:
    /// Whether the player's repeated command was broken off.
    bool disturbs(creature_record& attacker, Pos pos) {
        repeat_count = 5;
        melee_attack_grid(attacker, pos);
        return repeat_count == 0;
    }

    /// Whether a Ninja's blows at fresh monsters of these hit points ever bring the words, in so many blows.
    bool ninja_ever_says(creature_record& ninja, std::string_view words, int hp, int max_hp, int blows) {
        const Pos there = ninja.pos() + Pos{0, 1};
        for (int blow = 0; blow < blows; ++blow) {
            if (monster_at(there) != nullptr) delete_monster_at(there);
            add_monster(there);
            creature_record& monster = *monster_at(there);
            monster.max_hp = max_hp;
            monster.hp = hp;
            monster.armour_class = monster.armour_bonus = 0;
            ninja.light_radius = 0;
            clear_message_log();
            melee_attack_grid(ninja, there);
            if (said(words)) return true;
        }
        return false;
    }
};

TEST_F(Melee, OnlyThePlayersAttackSpendsTheTurnAndTracksTheTarget) {
    creature_record& biter = add_monster(player.pos() + Pos{0, 1});
    creature_record& bystander = add_monster(player.pos() + Pos{1, 1});
    settle();
    command_energy = 7;
    last_melee_target = -1;
    tracked_monster = 0;

    EXPECT_TRUE(disturbs(biter, player.pos()));
    EXPECT_FALSE(disturbs(biter, bystander.pos()));
    EXPECT_EQ(command_energy, 7);
    EXPECT_EQ(last_melee_target, -1);
    EXPECT_EQ(tracked_monster, 0);

    player.hp = player.max_hp;
    EXPECT_TRUE(disturbs(player, biter.pos()));
    EXPECT_EQ(command_energy, 100);
    EXPECT_EQ(last_melee_target, biter.list_index);
    EXPECT_EQ(tracked_monster, biter.list_index);
}

TEST_F(Melee, AMonsterWithHandsButNoClassLearnsByTheFirstRow) {
    creature_record& fighter =
        add_monster(player.pos() + Pos{0, 1},
                    find_species([](const Species& species) { return species.has(Trait::has_hands_and_head); }));
    creature_record& victim = add_monster(player.pos() + Pos{1, 1});
    settle();
    fighter.class_index = Class::none;
    fighter.hand_fights[0] = true;
    fighter.level = 1;
    fighter.skill_proficiency[Proficiency::bare_hands] = 0;

    melee_attack_grid(fighter, victim.pos());
    EXPECT_LE(fighter.skill_proficiency[Proficiency::bare_hands],
              s_info[0].skill_max[index_of(Proficiency::bare_hands)]);
}

TEST_F(Melee, NoTrampleFollowsBlowsThatKilledTheTarget) {
    creature_record& giant = add_monster(player.pos() + Pos{0, 1});
    const Pos victims_grid = player.pos() + Pos{1, 1};
    giant.body_size = 20;
    giant.skill_proficiency[Proficiency::bare_hands] = 8000;

    constexpr std::string_view death_words[] = {"死んだ", "葬り去った", "倒した"};
    int kills = 0;
    int tramples = 0;
    for (int attack = 0; attack < 60 && (kills < 3 || tramples < 3); ++attack) {
        creature_record& victim = add_monster(victims_grid);
        victim.body_size = 1;
        victim.hp = 1;
        victim.armour_class = 0;
        settle();
        clear_message_log();

        melee_attack_grid(giant, victims_grid);
        bool dead = false;
        for (int age = message_count() - 1; age >= 0; --age) {
            const std::string line = get_recent_message(age);
            const bool trampled = contains_text(line, "踏みつけた");
            EXPECT_FALSE(trampled && dead) << "trampled a dead target";
            tramples += trampled ? 1 : 0;
            dead = dead || std::ranges::any_of(death_words,
                                               [&line](std::string_view word) { return contains_text(line, word); });
        }
        if (monster_at(victims_grid) != nullptr) {
            delete_monster_at(victims_grid);
        } else {
            ++kills;
        }
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(tramples, 0);
}

/// The messages of the latest attack that hold the text; a repeated message counts once for each time.
int times_said(std::string_view text) {
    int times = 0;
    for (int age = message_count() - 1; age >= 0; --age) {
        const std::string line = get_recent_message(age);
        if (!contains_text(line, text)) continue;
        const auto repeats = find_substring_sjis(line, "<x");
        times += repeats ? leading_number(std::string_view(line).substr(*repeats + 2)) : 1;
    }
    return times;
}

TEST_F(Melee, TheFirstBlowThatLandsEndsTheAttack) {
    creature_record& target = add_monster(player.pos() + Pos{0, 1});
    settle();
    target.hp = target.max_hp = 30000;
    target.armour_class = 0;
    player.hand_fights = {true, true};
    player.blows = {4, 4};
    player.skill_melee = 1000;

    for (int attack = 0; attack < 5; ++attack) {
        clear_message_log();
        EXPECT_TRUE(melee_attack_grid(player, target.pos()));
        EXPECT_EQ(times_said("を攻撃した。"), 1);
    }
}

TEST_F(Melee, ARogueStabsASleepingMonsterWithoutMercy) {
    become({.class_index = Class::rogue});
    ASSERT_TRUE(is_melee_weapon_tval(player.inventory[slot::first_hand].tval));
    creature_record& sleeper = add_monster(player.pos() + Pos{0, 1});
    settle();
    sleeper.hp = sleeper.max_hp = 30000;
    player.skill_melee = 1000;

    bool stabbed = false;
    for (int attack = 0; attack < 10 && !stabbed; ++attack) {
        sleeper.timed_paralyzed = 50;
        clear_message_log();
        stabbed = melee_attack_grid(player, sleeper.pos());
        EXPECT_EQ(sleeper.timed_paralyzed, 0);
    }
    EXPECT_TRUE(stabbed);
    EXPECT_TRUE(said("冷酷にも眠っている無力な"));
}

TEST_F(Melee, ABerserkerPaysOnlyForTheBlowsSwung) {
    become({.class_index = Class::berserker});
    creature_record& target = add_monster(player.pos() + Pos{0, 1});
    settle();
    target.hp = target.max_hp = 30000;
    target.armour_class = 60;
    ASSERT_TRUE(player.hand_fights[0] && !player.hand_fights[1] && player.blows[0] > 1);

    int late_hits = 0;
    for (int attack = 0; attack < 40; ++attack) {
        clear_message_log();
        const bool connected = melee_attack_grid(player, target.pos());
        const int tries = times_said("の攻撃をかわした。") + 1;
        EXPECT_EQ(command_energy, connected ? 100 * tries / player.blows[0] : 100);
        late_hits += connected && tries > 1 ? 1 : 0;
    }
    EXPECT_GT(late_hits, 0);
}

TEST_F(Melee, ANinjasBladeFindsItsMarkInTheDarkEvenWithAPoisonNeedle) {
    // The needle's vital-point strike leaves 1 or more than the hit points, and the Ninja's luck comes after it:
    // once in 27 blows in the dark the blade goes in deep for five times the damage.
    become_ready(Class::ninja, mortal_level, 500);
    player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::poison_needle).with_number(1);
    settle();
    player.skill_melee = 1000;
    EXPECT_TRUE(ninja_ever_says(player, "深々と突き刺さった", 20000, 20000, 300));
}

TEST_F(Melee, ANinjaPiercesTheVitalPointOfAMonsterBelowHalfItsHitPoints) {
    // 5 of 11 is below half; a monster that low is pierced once in (blows + 1) x 10, not only once in 666.
    become_ready(Class::ninja, mortal_level, 500);
    settle();
    ASSERT_TRUE(is_melee_weapon_tval(player.inventory[slot::first_hand].tval));
    player.skill_melee = 1000;
    EXPECT_TRUE(ninja_ever_says(player, "急所を貫いた", 5, 11, 400));
}

TEST_F(Melee, AWeaponsWhimsAreDrawnBeforeItsDamageDice) {
    // A chaotic or vorpal weapon draws its chaos effect or its cut when the blow lands, before the dice are rolled;
    // so under one seed its dice fall otherwise than a plain weapon's. No critical is possible here.
    become_ready(Class::warrior, mortal_level, 500);
    creature_record& target = add_tough_monster(player.pos() + Pos{0, 1}, 30000);
    target.armour_class = target.armour_bonus = 0;
    const auto damage_dealt = [&](std::uint32_t seed, std::optional<ObjectFlag> whim) {
        object_record sword = make_plain_object(Tval::sword, sval::sword::dagger).with_number(1);
        sword.dd = sword.ds = 10;
        sword.tohit = -500;
        sword.todam = 0;
        if (whim) sword.extra_flags.set(*whim);
        player.inventory[slot::first_hand] = sword;
        settle();
        player.skill_melee = 3000;
        player.hand_to_dam = {0, 0};
        player.impact_blows = {false, false};
        target.hp = 30000;
        clear_message_log();
        const SimpleRandomMode seeded(seed);
        return melee_attack_grid(player, target.pos()) ? 30000 - target.hp : -1;
    };
    for (const ObjectFlag whim : {ObjectFlag::chaotic, ObjectFlag::vorpal}) {
        int compared = 0;
        int unlike = 0;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const int plain = damage_dealt(seed, std::nullopt);
            const int whimsical = damage_dealt(seed, whim);
            if (plain < 0 || whimsical < 0 || said("切り裂いた")) continue;
            ++compared;
            unlike += plain != whimsical ? 1 : 0;
        }
        EXPECT_GT(compared, 5) << index_of(whim);
        EXPECT_GT(unlike, compared / 2) << index_of(whim);
    }
}

TEST_F(Melee, AStealthyFighterWeighsItsSurpriseEvenAgainstAnUnseenTarget) {
    // In the shadow stance the surprise is weighed first and only then whether the target is seen; so under one
    // seed the blows at an unseen monster fall otherwise than without the stance.
    become_ready(Class::rogue, mortal_level, 500);
    player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger).with_number(1);
    settle();
    creature_record& target = add_tough_monster(player.pos() + Pos{0, 1}, 30000);
    target.armour_class = target.armour_bonus = 0;
    const auto outcome = [&](std::uint32_t seed, bool shadowed) {
        player.light_radius = 0;
        player.skill_melee = 3000;
        player.defence_bits.set(DefenceBit::shadow, shadowed);
        target.hp = 30000;
        target.is_visible = false;
        const SimpleRandomMode seeded(seed);
        melee_attack_grid(player, target.pos());
        return std::pair{target.hp, random_below(1 << 30)};
    };
    int unlike = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) unlike += outcome(seed, true) != outcome(seed, false) ? 1 : 0;
    EXPECT_GT(unlike, 10);
}

TEST_F(Melee, ABerserkerTossesForThePierceEvenWithADeathScythe) {
    // The scythe always pierces a barrier, and a Berserker tosses a coin for it all the same: under one seed a
    // landed blow of the scythe leaves the dice as a like polearm's would.
    become_ready(Class::berserker, mortal_level, 500);
    creature_record& target = add_tough_monster(player.pos() + Pos{0, 1}, 30000);
    target.armour_class = target.armour_bonus = 0;
    const object_record scythe = make_plain_object(Tval::polearm, sval::polearm::death_scythe).with_number(1);
    object_record like_scythe = scythe;
    like_scythe.sval = sval::polearm::battle_axe;
    const auto outcome = [&](std::uint32_t seed, const object_record& weapon) {
        player.inventory[slot::first_hand] = weapon;
        settle();
        player.skill_melee = 3000;
        player.blows = {1, 0};
        target.hp = 30000;
        const SimpleRandomMode seeded(seed);
        const bool landed = melee_attack_grid(player, target.pos());
        return landed ? std::optional{std::pair{target.hp, random_below(1 << 30)}} : std::nullopt;
    };
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const auto with_scythe = outcome(seed, scythe);
        const auto with_like = outcome(seed, like_scythe);
        if (!with_scythe || !with_like) continue;
        ++compared;
        EXPECT_EQ(*with_scythe, *with_like) << seed;
    }
    EXPECT_GT(compared, 10);
}

TEST_F(Melee, AMartialArtsStunIsDrawnAfterTheDamageDice) {
    // A stunning move rolls its dice, then the strength of its stun: under one seed a monk with one die more to roll
    // chooses the same move but stuns by a later draw, so the stun differs as often as not.
    become_ready(Class::monk, mortal_level, 500);
    player.inventory[slot::first_hand] = {};
    settle();
    creature_record& target = add_tough_monster(player.pos() + Pos{0, 1}, 30000);
    target.armour_class = target.armour_bonus = 0;
    const auto stun_dealt = [&](std::uint32_t seed, std::int16_t extra_dice) -> std::optional<int> {
        player.skill_melee = 3000;
        player.blow_dice_bonus = {extra_dice, 0};
        target.hp = 30000;
        target.timed_stun = 0;
        clear_message_log();
        const SimpleRandomMode seeded(seed);
        if (!melee_attack_grid(player, target.pos()) || !said("フラフラになった")) return {};
        // Only these moves draw their stun; a knee or a kick at the ankles has one of its own or none.
        const bool drawn = said("アッパー") || said("二段蹴り") || said("跳空脚");
        return drawn ? std::optional{target.timed_stun} : std::nullopt;
    };
    int compared = 0;
    int unlike = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const auto fewer = stun_dealt(seed, 0);
        const auto more = stun_dealt(seed, 1);
        if (!fewer || !more) continue;
        ++compared;
        unlike += *fewer != *more ? 1 : 0;
    }
    EXPECT_GT(compared, 20);
    EXPECT_GT(unlike, compared / 3);
}

} // namespace
