/*
 * Works out a creature's maximum hit points and writes them back only when they changed. The
 * lasting part comes from the level table, constitution, divine rank and class; timed effects are
 * added on top as flat amounts that no class percentage scales. Current hit points are cut down to
 * a lower maximum but not raised with a higher one.
 */
#include <algorithm>

#include "core/message.h"
#include "core/table_lookup.h"
#include "creature/experience.h"
#include "creature/personality_table.h"
#include "creature/stat_tables.h"
#include "creature/vitals.h"
#include "model/creature.h"

namespace {

/// Whole hit dice, by divine rank.
constexpr std::array rank_hit_dice = {1, 2, 2, 3, 3, 4, 8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 26, 27, 28, 29};

/// In a shape only the class and the personality are left of the hit die.
int rolled_hit_points(const creature_record& creature) {
    // The table starts at level 1, which reads entry 0.
    const int rolled = entry_or_last(creature.hp_table, creature.level - 1);
    if (creature.shape_kind == Shape::none) return rolled;

    int die = is_real(creature.class_index) ? class_table[creature.class_index].hit_die : 0;
    if (is_real(creature.personality)) die += personality_table[creature.personality].hit_die;
    // With a die of 6 left out of 20, a rolled 300 becomes 6 * 300 / 20 = 90. The lower bound of 1
    // keeps a zero hit die from dividing by zero.
    return std::max(die, 0) * rolled / std::max<int>(creature.hit_die, 1);
}

int lasting_hit_points(const creature_record& creature) {
    const int level = creature.level;
    // The table counts quarter points per level: an entry of 5 at level 30 gives 150 / 4 = 37.
    int bonus = entry_or_last(constitution_hp_table, creature.stat_index[Stat::constitution]) * level / 4;
    if (creature.divine_rank >= 0) bonus += creature.hit_die * entry_or_last(rank_hit_dice, creature.divine_rank);

    int points = rolled_hit_points(creature);
    if (creature.class_index == Class::sorcerer) {
        // The share grows by one percent a level, from 46 at level 1 to the cap of 75 at level 30.
        points = points * std::min(level + 45, 75) / 100;
        bonus = bonus * 65 / 100;
    }
    points += bonus;
    if (creature.class_index == Class::berserker) {
        // This scales the bonus as well as the roll: 111 percent at level 1, 169 at level 50.
        points = points * (((level + 40) * (level + 40) - 1550) / 110 + 110) / 100;
    }
    return std::max(points, level + 1);
}

int timed_hit_points(const creature_record& creature) {
    int points = 0;
    if (creature.is_heroic()) points += 10;
    // add_berserker_abilities keeps timed_berserk set for the class, so without the class test a
    // berserker would have these 30 points permanently.
    if (creature.timed_berserk != 0 && creature.class_index != Class::berserker) points += 30;
    if (creature.timed_joke_strength != 0) points += 50;
    if (creature.chants(Hex::extra_might)) points += 15;
    if (creature.chants(Hex::bodily_strength)) points += 60;
    return points;
}

} // namespace

void recompute_hit_points(creature_record& creature, bool is_player) {
    const int maximum = lasting_hit_points(creature) + timed_hit_points(creature);
    if (maximum == creature.max_hp) return;

    if (creature.hp >= maximum) {
        creature.hp = maximum;
        creature.hp_fraction = 0;
    }
    // Must run before max_hp is overwritten, because the message reports the difference from the
    // old maximum.
    if (level_up_notice && is_player && maximum > creature.max_hp) {
        show_message_formatted("最大ヒット・ポイントが %d 増加した！", maximum - creature.max_hp);
    }
    creature.max_hp = creature.base_max_hp = maximum;
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
}
