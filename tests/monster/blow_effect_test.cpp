#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "core/format.h"
#include "core/message_log.h"
#include "core/random.h"
#include "model/blow.h"
#include "model/slot.h"
#include "model/sval.h"
#include "monster/melee/blow_table.h"
#include "monster/melee/melee.h"
#include "monster/monster_list.h"
#include "monster/monster_test.h"
#include "object/make/make_object.h"
#include "support/consistency.h"
#include "support/game_test.h"

namespace {

/// What a blow effect leaves on the player, compared with the player before the blow.
using Sign = std::function<bool(const creature_record& before, const creature_record& after)>;

struct BlowCase {
    BlowEffect effect;
    const char* name;
    Sign shows;
};

bool hurt(const creature_record& before, const creature_record& after) {
    return after.hp < before.hp;
}

Sign lowers_stat(Stat stat) {
    return [stat](const creature_record& before, const creature_record& after) {
        return after.stat_current[stat] < before.stat_current[stat];
    };
}

bool lowers_any_stat(const creature_record& before, const creature_record& after) {
    for (const Stat stat : all_stats) {
        if (after.stat_current[stat] < before.stat_current[stat]) return true;
    }
    return false;
}

bool drains_experience(const creature_record& before, const creature_record& after) {
    return after.exp < before.exp;
}

int count_of(const creature_record& creature, Tval tval) {
    int count = 0;
    for (int pack = 0; pack < slot::pack_size; ++pack) {
        if (creature.inventory[pack].tval == tval) count += creature.inventory[pack].number;
    }
    return count;
}

int wand_charges(const creature_record& creature) {
    int charges = 0;
    for (int pack = 0; pack < slot::pack_size; ++pack) {
        if (creature.inventory[pack].tval == Tval::wand) charges += creature.inventory[pack].pval;
    }
    return charges;
}

int pack_items(const creature_record& creature) {
    int count = 0;
    for (int pack = 0; pack < slot::pack_size; ++pack) count += creature.inventory[pack].number;
    return count;
}

const BlowCase blow_cases[] = {
    {BlowEffect::hurt, "hurt", hurt},
    {BlowEffect::superhurt, "superhurt", hurt},
    {BlowEffect::acid, "acid", hurt},
    {BlowEffect::elec, "elec", hurt},
    {BlowEffect::fire, "fire", hurt},
    {BlowEffect::cold, "cold", hurt},
    {BlowEffect::shatter, "shatter", hurt},
    {BlowEffect::poison, "poison",
     [](auto& before, auto& after) { return after.timed_poisoned > before.timed_poisoned; }},
    {BlowEffect::blind, "blind", [](auto& before, auto& after) { return after.timed_blind > before.timed_blind; }},
    {BlowEffect::confuse, "confuse",
     [](auto& before, auto& after) { return after.timed_confused > before.timed_confused; }},
    {BlowEffect::terrify, "terrify",
     [](auto& before, auto& after) { return after.timed_afraid > before.timed_afraid; }},
    {BlowEffect::paralyze, "paralyze",
     [](auto& before, auto& after) { return after.timed_paralyzed > before.timed_paralyzed; }},
    {BlowEffect::disease, "disease",
     [](auto& before, auto& after) {
         return after.timed_poisoned > before.timed_poisoned || lowers_any_stat(before, after);
     }},
    {BlowEffect::lose_str, "lose_str", lowers_stat(Stat::strength)},
    {BlowEffect::lose_int, "lose_int", lowers_stat(Stat::intelligence)},
    {BlowEffect::lose_wis, "lose_wis", lowers_stat(Stat::wisdom)},
    {BlowEffect::lose_dex, "lose_dex", lowers_stat(Stat::dexterity)},
    {BlowEffect::lose_con, "lose_con", lowers_stat(Stat::constitution)},
    {BlowEffect::lose_chr, "lose_chr", lowers_stat(Stat::charisma)},
    {BlowEffect::lose_all, "lose_all", lowers_any_stat},
    {BlowEffect::exp_10, "exp_10", drains_experience},
    {BlowEffect::exp_20, "exp_20", drains_experience},
    {BlowEffect::exp_40, "exp_40", drains_experience},
    {BlowEffect::exp_80, "exp_80", drains_experience},
    {BlowEffect::exp_vamp, "exp_vamp", drains_experience},
    {BlowEffect::time, "time",
     [](auto& before, auto& after) { return drains_experience(before, after) || lowers_any_stat(before, after); }},
    {BlowEffect::eat_gold, "eat_gold", [](auto& before, auto& after) { return after.gold < before.gold; }},
    {BlowEffect::eat_item, "eat_item",
     [](auto& before, auto& after) { return pack_items(after) < pack_items(before); }},
    {BlowEffect::eat_food, "eat_food",
     [](auto& before, auto& after) { return count_of(after, Tval::food) < count_of(before, Tval::food); }},
    {BlowEffect::eat_lite, "eat_lite",
     [](auto& before, auto& after) {
         return after.inventory[slot::light].xtra4 < before.inventory[slot::light].xtra4;
     }},
    {BlowEffect::un_power, "un_power",
     [](auto& before, auto& after) { return wand_charges(after) < wand_charges(before); }},
    {BlowEffect::un_bonus, "un_bonus",
     [](auto& before, auto& after) {
         return after.inventory[slot::first_hand].tohit < before.inventory[slot::first_hand].tohit ||
                after.inventory[slot::first_hand].todam < before.inventory[slot::first_hand].todam;
     }},
    {BlowEffect::dr_mana, "dr_mana", [](auto& before, auto& after) { return after.mana < before.mana; }},
};

/// Enough blows that saving throws and the blows that miss leave every effect seen.
constexpr int tries = 60;
constexpr Pos next_to_the_player = {3, 7};

class BlowEffects : public GameTest {
protected:
    /// A player with something for every effect to take: gold, food, a charged wand, a burning torch, a weapon
    /// with bonuses, mana and experience.
    void equip_the_victim() {
        empty_inventory();
        const int wand = give(Tval::wand, sval::wand::magic_missile);
        player.inventory[wand].pval = 20;
        give(Tval::food, sval::food::ration, 5);
        give(Tval::potion, sval::potion::water, 5);
        player.inventory[slot::light] = make_plain_object(Tval::light, sval::light::torch);
        player.inventory[slot::light].xtra4 = 4000;
        player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger);
        player.inventory[slot::first_hand].tohit = player.inventory[slot::first_hand].todam = 10;
        player.equip_count = 2;
        player.carried_weight +=
            player.inventory[slot::light].total_weight() + player.inventory[slot::first_hand].total_weight();
        player.gold = 100000;
        // Within the first level, so that no drain or gain changes it.
        player.exp = player.exp_max = 15;
        player.max_mana = player.mana = 100;
        settle();
    }

    /// One blow of the effect; true when it left its sign on the player.
    bool strike_once(BlowEffect effect, const Sign& shows) {
        delete_monster_at(next_to_the_player);
        creature_record& monster = add_monster(next_to_the_player);
        species_info[monster.species].blows = {Blow{BlowMethod::hit, effect, 2, 6}};
        player.hp = player.max_hp = 30000;
        const creature_record before = player;
        creature_melee_player(monster, player);
        return shows(before, player);
    }
};

TEST_F(BlowEffects, EveryEffectLeavesItsMarkAndTheListsTrue) {
    for (const BlowCase& each : blow_cases) {
        SCOPED_TRACE(each.name);
        equip_the_victim();
        bool seen = false;
        for (int attempt = 0; attempt < tries && !seen; ++attempt) seen = strike_once(each.effect, each.shows);
        EXPECT_TRUE(seen);
        EXPECT_THAT(find_inconsistencies(), testing::IsEmpty());
    }
}

/// Seeds far apart, since neighbouring seeds of the simple generator start alike.
constexpr std::uint32_t spread_seed(std::uint32_t n) {
    return n * 2654435761U;
}

class MonsterBlows : public MonsterTest {
protected:
    MonsterBlows() { build_floor({"XXXXX", "X@..X", "XXXXX"}); }

    creature_record& attacker_with(std::initializer_list<Blow> blows, std::initializer_list<Trait> traits = {}) {
        clear_monster_list();
        Species& species = define_species(first_row, traits);
        species.blows = {};
        std::ranges::copy(blows, species.blows.begin());
        creature_record& monster = add_monster({1, 2}, first_row);
        player.hp = player.max_hp = 30000;
        player.armour_class = player.armour_bonus = 0; // recomputed whenever the bonuses are
        return monster;
    }

    /// The messages logged since the count was taken, oldest first.
    static std::string messages_since(int count) {
        std::string log;
        for (int age = message_count() - count - 1; age >= 0; --age) log += get_recent_message(age);
        return log;
    }

    /// The outcome of the hit roll of a blow at a player without armour, drawn as the attack draws it.
    static bool hits_bare_player(int chance) {
        const int luck = random_below(100);
        if (luck < 10) return luck < 5;
        return roll_die(chance) > 0;
    }
};

TEST_F(MonsterBlows, TheSillyLookOfAnAttackIsDrawnBeforeAnythingElse) {
    // While the player hallucinates, whether the blows look silly is the first draw of the attack: before the
    // names (which are themselves drawn) and before a monster that never strikes is turned away.
    player.timed_hallucinating = 50;
    for (std::uint32_t n = 1; n <= 24; ++n) {
        const std::uint32_t seed = spread_seed(n);
        creature_record& monster = attacker_with({Blow{BlowMethod::touch, BlowEffect::none, 1, 1}});
        bool silly = false;
        {
            const SimpleRandomMode seeded(seed);
            silly = one_in(2);
        }
        const int logged = message_count();
        {
            const SimpleRandomMode seeded(seed);
            creature_melee_player(monster, player);
        }
        EXPECT_EQ(messages_since(logged).find("触れた。") == std::string::npos, silly) << "seed " << seed;
    }

    creature_record& idle = attacker_with({Blow{BlowMethod::touch, BlowEffect::none, 1, 1}}, {Trait::makes_no_melee});
    std::uint32_t after_one_draw = 0;
    {
        const SimpleRandomMode seeded(7);
        random_below(2);
        after_one_draw = rng_simple_state;
    }
    const SimpleRandomMode seeded(7);
    EXPECT_FALSE(creature_melee_player(idle, player));
    EXPECT_EQ(rng_simple_state, after_one_draw);
}

TEST_F(MonsterBlows, ABlowThatMayBothCutAndStunDropsOneOfThemOnEveryHit) {
    // The choice between the cut and the stun is drawn for every hit that could do both, before its critical
    // level and whatever the damage; a harmless blow that cannot cut still takes that draw from what follows.
    int compared = 0;
    for (std::uint32_t n = 1; n <= 24; ++n) {
        const std::uint32_t seed = spread_seed(n);
        creature_record& monster = attacker_with(
            {Blow{BlowMethod::hit, BlowEffect::none, 2, 6}, Blow{BlowMethod::touch, BlowEffect::hurt, 1, 100}});
        const int chance = blow_effect_power(BlowEffect::hurt) + std::max<int>(species_info[first_row].level, 1) * 3;
        int expected = 0;
        {
            const SimpleRandomMode seeded(seed);
            roll_dice(2, 6); // the harmless blow's dice
            random_below(2); // which of the cut and the stun it keeps
            if (hits_bare_player(chance)) expected = roll_dice(1, 100);
        }
        {
            const SimpleRandomMode seeded(seed);
            creature_melee_player(monster, player);
        }
        EXPECT_EQ(30000 - player.hp, expected) << "seed " << seed;
        ++compared;
    }
    EXPECT_EQ(compared, 24);
}

TEST_F(MonsterBlows, DiseaseRollsTheConstitutionLostBeforeWhetherTheLossIsForGood) {
    // The sickness that strikes one time in ten rolls its amount, randint1(10), and then its permanence, one
    // chance in 10.
    int compared = 0;
    for (std::uint32_t n = 1; n <= 3000; ++n) {
        const std::uint32_t seed = spread_seed(n);
        creature_record& monster = attacker_with({Blow{BlowMethod::touch, BlowEffect::disease, 1, 1}});
        player.timed_resist_poison = 100; // no poison roll
        player.stat_undrained[Stat::constitution] = player.stat_current[Stat::constitution] = 160;
        const int chance = blow_effect_power(BlowEffect::disease) + std::max<int>(species_info[first_row].level, 1) * 3;
        bool for_good = false;
        bool told_apart = false;
        {
            const SimpleRandomMode seeded(seed);
            if (!hits_bare_player(chance) || random_below(100) >= 10) continue;
            const bool amount_face_zero = random_below(10) == 0; // the amount, randint1(10)
            for_good = random_below(10) == 0;
            told_apart = amount_face_zero != for_good; // the draws tell the two orders apart
        }
        if (!told_apart) continue;
        {
            const SimpleRandomMode seeded(seed);
            creature_melee_player(monster, player);
        }
        EXPECT_EQ(player.stat_undrained[Stat::constitution] < 160, for_good) << "seed " << seed;
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

TEST_F(MonsterBlows, ARiderWhoKeepsTheSeatDrawsNoNameForTheMount) {
    // The mount is named only when the rider falls; to a hallucinating player that name is a draw. A beast tamer
    // on a mount of level 0 keeps the seat after a blow of 1 without any draw of its own.
    player.timed_hallucinating = 50;
    player.class_index = Class::beastmaster;
    for (std::uint32_t n = 1; n <= 8; ++n) {
        const std::uint32_t seed = spread_seed(n);
        std::uint32_t after[2] = {};
        for (const bool riding : {false, true}) {
            creature_record& monster = attacker_with({Blow{BlowMethod::touch, BlowEffect::hurt, 1, 1}});
            define_species(second_row, {}, 0);
            creature_record& mount = add_monster({1, 3}, second_row, Placement::pet);
            cell_at(mount.pos()).monster_index = 0; // the mount stands under its rider
            mount.set_pos(player.pos());
            cell_at(player.pos()).monster_index = mount.list_index;
            player.mount_index = riding ? mount.list_index : 0;
            const SimpleRandomMode seeded(seed);
            creature_melee_player(monster, player);
            after[riding] = rng_simple_state;
            EXPECT_EQ(player.is_riding(), riding);
        }
        EXPECT_EQ(after[true], after[false]) << "seed " << seed;
    }
    player.mount_index = 0;
}

TEST_F(MonsterBlows, ABlowThatOnlyDrainsManaCannotThrowARider) {
    // Drained mana is no wound, so it never shakes a rider from the saddle: the blow leaves the stream where it
    // leaves it for a player on foot, and a green rider on a high mount with room to fall stays seated.
    build_floor({"XXXXX", "X@..X", "X...X", "XXXXX"});
    int drained = 0;
    for (std::uint32_t n = 1; n <= 8; ++n) {
        const std::uint32_t seed = spread_seed(n);
        std::uint32_t after[2] = {};
        for (const bool riding : {false, true}) {
            creature_record& monster = attacker_with({Blow{BlowMethod::touch, BlowEffect::dr_mana, 200, 1}});
            define_species(second_row, {}, 50);
            creature_record& mount = add_monster({1, 3}, second_row, Placement::pet);
            cell_at(mount.pos()).monster_index = 0; // the mount stands under its rider
            mount.set_pos(player.pos());
            cell_at(player.pos()).monster_index = mount.list_index;
            player.mount_index = riding ? mount.list_index : 0;
            player.mana = player.max_mana = 1000;
            player.skill_proficiency[Proficiency::riding] = 0;
            const SimpleRandomMode seeded(seed);
            creature_melee_player(monster, player);
            after[riding] = rng_simple_state;
            drained += player.mana < 1000;
            EXPECT_EQ(player.is_riding(), riding) << "seed " << seed;
        }
        EXPECT_EQ(after[true], after[false]) << "seed " << seed;
    }
    EXPECT_GT(drained, 8);
    player.mount_index = 0;
}

} // namespace
