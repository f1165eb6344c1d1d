#pragma once

#include "creature/bonuses.h"
#include "creature/class_table.h"
#include "creature/stats.h"
#include "model/creature.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

/// Makes the player a mortal of body size 10 and stats of 10, without race or personality, so that a test's numbers
/// follow from the rules alone.
class PlainCreatureTest : public GameTest {
protected:
    PlainCreatureTest() { be(Class::warrior, 1); }

    void be(Class which, int level) {
        const Pos pos = player.pos();
        wipe_creature(player);
        player.set_pos(pos);
        player.player_flag = player.is_playing = true;
        player.sex = Sex::male;
        player.class_index = which;
        player.level = player.level_highest = level;
        player.level_max = 50;
        player.divine_rank = -1;
        player.height = player.weight = 100;
        player.stat_cap.fill(118);
        for (const Stat stat : all_stats) set_stat(stat, 10);
        compute();
    }

    /// The value that is in use once the class has had its say.
    void set_stat(Stat stat, int in_use) {
        const int modifier = is_real(player.class_index) ? class_table[player.class_index].stats[stat] : 0;
        player.stat_current[stat] = player.stat_undrained[stat] = step_stat_value(in_use, -modifier);
    }

    /// A known object without armour, size or bonuses of its own.
    object_record& wear(int which, Tval tval, int sval, int weight = 0, const ObjectFlags& flags = {}, int pval = 0) {
        object_record& object = player.inventory[which] = make_plain_object(tval, sval);
        object.wgt = weight;
        object.pval = pval;
        object.size = object.ac = object.toac = object.tohit = object.todam = 0;
        object.extra_flags = flags;
        object.ident = Ident::known | Ident::fully_known;
        return object;
    }

    void compute() { compute_creature_bonuses(player, true); }
};
