#include <algorithm>
#include <climits>

#include "core/message.h"
#include "core/message_log.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/slot.h"
#include "monster/monster_test.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/casting.h"

// The damaging powers that a monster turns on the player: the cry, the dispel, rockets and arrows, every breath,
// the balls and storms, and the three attacks on the mind.

namespace {

constexpr int player_hit_points = 5000;

void grant(Species& species, Trait trait) {
    species.trait_levels.gain[index_of(trait)] = 1;
    species.trait_levels.lose[index_of(trait)] = max_creature_level + 1;
}

class PowerEffects : public MonsterTest {
protected:
    PowerEffects() {
        player.class_index = Class::imitator; // The imitation memory keeps what each casting rolled.
        fresh_room();
    }

    void fresh_room(std::initializer_list<std::string_view> rows = {"XXXXXXXXXXXX", "X@.........X", "X..........X",
                                                                    "XXXXXXXXXXXX"}) {
        clear_monster_list();
        build_floor(rows);
        // Worn armour would take half of an acid attack.
        for (int worn = slot::first_equipment; worn < slot::count; ++worn) player.inventory[worn] = object_record{};
        player.equip_count = 0;
        // Hit points that outlast the strongest breath, also when a side effect has them counted again.
        std::ranges::fill(player.hp_table, player_hit_points);
        player.update_word |= Update::hit_points;
        settle();
        recover();
        clear_message_log();
    }

    /// Ends what earlier castings did to the player; a blind player, for one, keeps no memory of a casting.
    void recover() {
        for (std::int16_t creature_record::*harm :
             {&creature_record::timed_blind, &creature_record::timed_paralyzed, &creature_record::timed_confused,
              &creature_record::timed_afraid, &creature_record::timed_hallucinating, &creature_record::timed_poisoned,
              &creature_record::timed_cut, &creature_record::timed_stun, &creature_record::timed_slow}) {
            player.*harm = 0;
        }
    }

    /// A caster of one power that never fails and sees the player down the room.
    creature_record& caster_of(Trait power, int level = 50, bool powerful = false, Pos pos = {1, 6}) {
        Species& species = define_species(first_row, {power, Trait::dull_witted}, level);
        if (powerful) grant(species, Trait::mighty_caster);
        species.spell_freq = 100;
        creature_record& caster = add_monster(pos, first_row);
        settle();
        return caster;
    }

    struct Outcome {
        int rolled = 0; ///< What the casting rolled, as the imitation memory keeps it.
        int hp_lost = 0;
    };

    Outcome cast(creature_record& caster) {
        player.imitation_count = 0;
        player.hp = player.max_hp;
        const int hp = player.hp;
        EXPECT_TRUE(monster_cast_spell_at_player(caster, player));
        return {player.imitation_count > 0 ? player.imitated_power_levels[0] : -1, hp - player.hp};
    }
};

TEST_F(PowerEffects, RocketsAndBreathsTakeAShareOfTheCastersHitPointsUpToACap) {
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
            fresh_room();
            creature_record& caster = caster_of(row.trait);
            caster.hp = caster.max_hp = caster_hp;
            const Outcome outcome = cast(caster);
            EXPECT_EQ(outcome.rolled, damage) << "caster hp " << caster_hp;
            if (caster_hp == 600) {
                EXPECT_EQ(outcome.hp_lost, damage);
            }
        }
    }
}

TEST_F(PowerEffects, BallsStormsArrowsAndMentalAttacksRollTheirStatedDamage) {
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
    constexpr int castings = 40;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "trait " << index_of(row.trait) << " level " << row.level
                                        << (row.powerful ? " powerful" : ""));
        fresh_room();
        creature_record& caster = caster_of(row.trait, row.level, row.powerful);
        species_info[first_row].blows[0] = {BlowMethod::hit, BlowEffect::hurt, 3, 4}; // The arrow's dice.
        player.skill_willpower = -100;
        player.mana = player.max_mana = 1000;
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int casting = 0; casting < castings; ++casting) {
            recover();
            const int rolled = cast(caster).rolled;
            lowest = std::min(lowest, rolled);
            highest = std::max(highest, rolled);
        }
        EXPECT_GE(lowest, row.low);
        EXPECT_LE(highest, row.high);
        EXPECT_GE(highest, row.reaches);
    }
}

} // namespace
