#include <gtest/gtest.h>

#include "effect/projection/on_player.h"
#include "effect/projection/projection_fixture.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/effect_type.h"
#include "model/monster_power.h"

namespace {

class ProjectionOnPlayer : public ProjectionFixture {
protected:
    /// The hit points lost.
    int suffer(effect_type effect, int damage, int distance = 0) {
        const int before = player.hp;
        project_on_player(nullptr, {}, distance, middle, damage, effect, {}, MonsterPower::none);
        return before - player.hp;
    }
};

} // namespace

TEST_F(ProjectionOnPlayer, DamageIsCappedBeforeItFallsOff) {
    EXPECT_EQ(suffer(GF_MANA, 2000), 1600);
    EXPECT_EQ(suffer(GF_MANA, 2000, 1), 800);
    EXPECT_EQ(suffer(GF_CHARM, 2000), 0);
    EXPECT_FALSE(project_on_player(&player, {}, 0, middle, 9, GF_MANA, {}, MonsterPower::none));
}

TEST_F(ProjectionOnPlayer, ResistancesWeakenTheDamage) {
    const struct {
        effect_type effect;
        Resist resist;
        int least;
        int most;
    } cases[] = {
        {GF_POIS, Resist::poison, 30, 30},   {GF_NUKE, Resist::poison, 35, 35},   {GF_NETHER, Resist::nether, 8, 11},
        {GF_SHARDS, Resist::shards, 48, 66}, {GF_ROCKET, Resist::shards, 44, 44}, {GF_SOUND, Resist::sound, 40, 55},
        {GF_LITE, Resist::light, 32, 44},    {GF_TIME, Resist::time, 32, 44},     {GF_NEXUS, Resist::nexus, 48, 66},
    };
    for (const auto& row : cases) {
        player.resist_counts = {};
        player.resist_counts[row.resist] = 1;
        player.update_word.clear();
        const int lost = suffer(row.effect, 88);
        EXPECT_GE(lost, row.least) << row.effect;
        EXPECT_LE(lost, row.most) << row.effect;
    }
}

TEST_F(ProjectionOnPlayer, HealingStopsAtTheMaximum) {
    player.hp -= 10;
    EXPECT_EQ(suffer(GF_OLD_HEAL, 500), -10);
}

TEST_F(ProjectionOnPlayer, HandOfDoomNeverKills) {
    player.hp = 100;
    player.reckless_attack = true;
    suffer(GF_HAND_DOOM, 60);
    EXPECT_EQ(player.hp, 1);
    EXPECT_FALSE(player.is_dead);
}

TEST_F(ProjectionOnPlayer, DrainedManaHealsTheCaster) {
    creature_record& caster = add_monster({20, 25});
    caster.hp = 10;
    player.mana = 5;
    project_on_player(&caster, {}, 0, middle, 30, GF_DRAIN_MANA, {}, MonsterPower::none);
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(caster.hp, 40);
}
