/*
 * Changes a creature at random: race, sex, stats, mutations, life rating and wounds.
 * polymorph_self builds a Polymorph whose run tries the changes in a fixed order, and they draw on
 * one shared power, so a drastic change early on leaves less for the later ones. Changing the race
 * and rerolling the life rating also stand as functions of their own, which set the values
 * concerned, flag what depends on them and process that at once. The creature can die on the way,
 * so run checks for survival before going on.
 */
#include "creature/polymorph.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/attributes.h"
#include "creature/birth/rolls.h"
#include "creature/body.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/sighting.h"
#include "creature/stats.h"
#include "creature/titles.h"
#include "effect/nexus.h"
#include "magic/power/mutation.h"
#include "model/race_info.h"
#include "monster/creature_handle.h"
#include "object/pickup/rule_list.h"
#include "world/map/drawing.h"

namespace {

void remember_former_race(creature_record& creature, Race race) {
    if (is_real(race)) creature.remember_former_race(race);
}

bool is_mortal_race(Race race) {
    return is_real(race) && race_info[race].base_divine_rank == -1;
}

/// One polymorph. Its power starts at the creature's level; each change needs some and uses some up.
class Polymorph {
public:
    explicit Polymorph(creature_record& creature) : creature_(creature), power_(creature.level) {}

    void run() {
        // Taken before any harm is done, because rearrange_organs can deal damage; the handle is
        // tested afterwards, before the creature is touched again.
        const CreatureHandle survivor(&creature_);
        if (strikes(20, 3) && !is_android(creature_)) change_race();
        if (strikes(30, 6)) rearrange_organs();
        if (!survivor) return;
        if (strikes(20, 4)) change_potential();
        // Each mutation lowers the power by 7, which makes the next one less likely and brings the
        // loop to an end.
        while (strikes(15, 3)) {
            power_ -= 7;
            add_mutation(creature_, random_mutation, true);
        }
        if (overcomes(5)) {
            power_ -= 5;
            change_wounds(creature_);
        }
        // Whatever power is left is spent on swaps, one point each.
        for (; survivor && power_ > 0; --power_) swap_two_random_stats(creature_);
    }

private:
    // Power 10 against difficulty 20 succeeds half the time, power 20 or more is certain, and zero
    // or less fails. With strikes(20, 3), power 10 comes to one chance in six.
    bool overcomes(int difficulty) const { return random_below(difficulty) < power_; }
    bool strikes(int difficulty, int chances) const { return overcomes(difficulty) && one_in(chances); }

    void change_race() {
        power_ -= 10;
        std::string prefix;
        if (strikes(5, 4)) prefix = change_sex();
        if (strikes(30, 5)) {
            deform();
            // Wraps the word for the new sex, if there is one, so the deformity is named first in
            // the message about the new race.
            prefix = format_text("奇形の%s", prefix);
        }
        while (strikes(20, 10)) {
            power_ -= 10;
            // The power is spent even when remove_mutation reports failure; that case only shows
            // the message.
            if (!remove_mutation(creature_)) show_message("奇妙なくらい普通になった気がする。");
        }
        const int exp_limit = 100 + 3 * random_below(power_);
        // A creature whose race is not mortal keeps it, though the changes of sex, form and
        // mutations above have already taken effect.
        if (is_mortal_race(creature_.race1)) change_creature_race(creature_, draw_race(exp_limit), prefix);
    }

    const char* change_sex() {
        power_ -= 2;
        const bool was_male = creature_.sex == Sex::male;
        creature_.sex = was_male ? Sex::female : Sex::male;
        return was_male ? "女性の" : "男性の";
    }

    void deform() {
        power_ -= 15;
        for (const Stat stat : all_stats) {
            // About half of the stats wither, and each one that does costs a point of power on top
            // of the 15.
            if (!one_in(2)) continue;
            wither(stat);
            --power_;
        }
        reduce_stat_values(roll_die(6), creature_, Stat::charisma, true);
    }

    Race draw_race(int exp_limit) const {
        while (true) {
            const auto race = static_cast<Race>(random_below(race_count));
            if (is_mortal_race(race) && (race != creature_.race1 || race_info[race].pure_exp <= exp_limit)) return race;
        }
    }

    void wither(Stat stat) {
        const int amount = 6 + roll_die(6);
        // Goes straight to reduce_stat_values, so sustained stats are not spared as they are in
        // decrease_stat. The amount is 7 to 12, and one loss in three is permanent.
        reduce_stat_values(amount, creature_, stat, one_in(3));
    }

    void rearrange_organs() {
        power_ -= 20;
        show_if_sighted(creature_, format_text("%sの構成が変化した！", is_android(creature_) ? "機械" : "内臓"));
        for (const Stat stat : all_stats) wither(stat);
        if (!one_in(6)) return;

        power_ -= 10;
        show_if_sighted(creature_, "現在の姿で生きていくのは困難なようだ！");
        damage_creature(nullptr, creature_, DamageKind::direct, roll_dice(creature_.level, roll_die(10)),
                        "致命的な突然変異");
    }

    void change_potential() {
        power_ -= 10;
        reroll_stat_caps(creature_);
        reroll_life_rating(creature_);
    }

    creature_record& creature_;
    int power_;
};

} // namespace

void reroll_life_rating(creature_record& creature) {
    roll_creature_hp_table(creature);
    creature.update_word |= Update::hit_points;
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    process_all_pending(creature);
    show_message("体力ランクが変わった。");
    // What was known of the rating described the old hit point table, so that knowledge is dropped
    // after the new roll.
    creature.knowledge_bits.clear(Knowledge::life_rating);
}

void change_creature_race(creature_record& creature, Race race, std::string_view prefix) {
    show_if_sighted(creature, format_text("あなたは%s%sに変化した！", prefix, race_name(race)));
    const Race old_race = std::exchange(creature.race1, race);
    remember_former_race(creature, old_race);

    // The factor must be new before check_experience_level runs, since thresholds scale with it.
    // On the ordinary table, 100 points mean level 5 at factor 100 but level 3 at factor 200.
    set_creature_exp_factor(creature);
    set_creature_height_weight(creature);
    constexpr int body_size_left_out = 0;
    // Set ahead of the reroll, so that the hit points are processed with the new race's die
    // already in place.
    creature.hit_die = hit_die_of(body_size_left_out, race, creature.class_index, creature.personality);
    reroll_life_rating(creature);

    check_experience_level(creature);
    redraw_word |= Redraw::basic;
    creature.update_word |= Update::bonuses;
    process_all_pending(creature);

    // A polymorph can draw the race the creature already has, and then the pickup rules need no
    // reload on that account.
    if (race != old_race && is_player_creature(creature)) load_pickup_rule_file(false);
    redraw_grid(player_creature, creature.pos());
}

void polymorph_self(creature_record& creature) {
    show_if_sighted(creature, "あなたは変化の訪れを感じた...");
    Polymorph(creature).run();
}
