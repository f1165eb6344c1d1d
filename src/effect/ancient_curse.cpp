/*
 * Strikes a creature with a chain of mishaps, from earthquakes and summoning to paralysis and lost
 * stats. The first is drawn from a weighted table, each may lead on to the next in the enum, and
 * the whole chain may run again. The stop flag and the count of summoned monsters come from the
 * caller and go back to it, so one run can limit the next.
 */
#include "effect/ancient_curse.h"

#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/resistance.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/area/surroundings.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "effect/teleport/teleport.h"
#include "model/location.h"
#include "monster/creature_handle.h"
#include "monster/placement/summoning.h"

namespace {

/// In the order in which one leads to the next.
enum class Mishap {
    // The order carries meaning: run_chain steps on by index, and the values before energy_surge
    // are the ones it skips once monsters have come.
    earthquake,
    mana_storm,
    space_warp,
    energy_surge,
    provocation,
    horde,
    summons,
    life_drain,
    paralysis,
    one_stat,
    amnesia,
    special_group,
    every_stat,
};

using enum Mishap;

// A mishap is likelier the more often it is listed: paralysis fills 5 of the 34 places, amnesia 1.
constexpr std::array first_mishaps = {
    provocation, provocation, provocation, horde,      horde,      horde,      summons,       summons,     summons,
    life_drain,  life_drain,  life_drain,  paralysis,  paralysis,  paralysis,  provocation,   provocation, summons,
    paralysis,   paralysis,   one_stat,    one_stat,   one_stat,   amnesia,    special_group, every_stat,  every_stat,
    earthquake,  earthquake,  mana_storm,  mana_storm, space_warp, space_warp, energy_surge};

class AncientCurse {
public:
    AncientCurse(creature_record& victim, bool stop, int& summoned)
        : victim_(&victim), stop_(stop), summoned_(summoned) {}

    bool run() {
        const Mishap first = random_choice(first_mishaps);
        // Repeats start from the same first mishap; no new one is drawn. One chain runs even if
        // the stop flag was set on entry, because the test follows it.
        do run_chain(first);
        while (victim_ && one_in(3) && !stop_);
        return stop_;
    }

private:
    void run_chain(Mishap mishap) {
        while (true) {
            // Once monsters have come, nothing happens that would kill or scatter them.
            if (mishap < energy_surge && summoned_ != 0) mishap = energy_surge;
            // Success ends the chain at once. When the call is refused, inflict does nothing for
            // this mishap, and the chain can still go on to every_stat.
            if (mishap == special_group && call_special_group()) return;
            inflict(mishap);
            // Stopping at every_stat, the last value, keeps the index inside the enum. The victim
            // must still exist before inflict dereferences it again.
            if (mishap == every_stat || !victim_ || !one_in(6)) return;
            mishap = static_cast<Mishap>(index_of(mishap) + 1);
        }
    }

    void inflict(Mishap mishap) {
        creature_record& victim = *victim_;
        switch (mishap) {
        case earthquake:
            show_message("地面が揺れた...");
            quake_area(&victim, victim.pos(), random_between(5, 14));
            break;
        case mana_storm:
            show_message("純粋な魔力の次元への扉が開いた！");
            blast(8, GF_MANA, roll_dice(10, 10), "純粋な魔力の解放");
            break;
        case space_warp: warp_space(victim); break;
        case energy_surge:
            show_message("エネルギーのうねりを感じた！");
            crumble_nearby_walls(victim);
            if (victim_ && one_in(7)) blast(7, GF_KILL_WALL, 50, "エネルギーのうねり");
            break;
        case provocation: provoke_nearby_monsters(nullptr); break;
        case horde: summoned_ += summon_hostile_horde(victim, victim.pos()); break;
        case summons: summoned_ += summon_by_type(nullptr, victim.pos(), current_level, summon_type::nobody, {}); break;
        case life_drain:
            show_message("生命力が体から吸い取られた気がする！");
            lose_experience(victim, victim.exp / 16);
            break;
        case paralysis: paralyse(victim); break;
        case one_stat: decrease_stat(victim, random_choice(all_stats)); break;
        case amnesia:
            show_message("ほえ？私は誰？ここで何してる？");
            forget_object_knowledge(victim);
            break;
        case special_group: break;
        case every_stat: drain_every_stat(victim); break;
        }
    }

    /// The victim is in the blast, and takes its full damage once more.
    void blast(int radius, effect_type effect, int damage, std::string_view killer) {
        launch_projection(nullptr, radius, victim_->pos(), damage, effect, PROJ_AFFECT_ALL | PROJ_NO_TRACK);
        // The projection may already have removed the victim, so the handle is tested before it is
        // used again.
        if (victim_) damage_creature(nullptr, *victim_, DamageKind::hazard, damage, killer);
    }

    void warp_space(creature_record& victim) {
        show_message("周囲の空間が歪んだ！");
        const int distance = roll_dice(10, 10);
        if (victim_.is_player()) {
            teleport_player_by_distance(victim, distance, Teleport::any_terrain);
        } else {
            teleport_creature(victim, distance, Teleport::any_terrain);
        }
        // The position is read after the teleport, so the horde, 12 times in 13, comes to where
        // the victim has landed.
        if (!one_in(13)) summoned_ += summon_hostile_horde(victim, victim.pos());
    }

    void paralyse(creature_record& victim) {
        // Free action gives a chance, not immunity: with a saving throw of 100, rolls of 1 to 99
        // out of 125 escape. If that fails, it still cuts the added time from at most 13 to at
        // most 3.
        if (stop_ || (victim.free_action && roll_die(125) < saving_throw(victim)) ||
            victim.class_index == Class::berserker)
            return;
        show_message("彫像になった気分だ！");
        set_timed_paralyzed(victim, victim.timed_paralyzed + roll_die(victim.free_action ? 3 : 13));
        // This rules out a second paralysis, the special group and a repeat of the chain, here
        // and, through the returned flag, in the next run.
        stop_ = true;
    }

    bool call_special_group() {
        if (current_level <= 65 || stop_) return false;
        summoned_ += summon_special_group(nullptr, victim_->pos());
        stop_ = true;
        return true;
    }

    void drain_every_stat(creature_record& victim) {
        // A repeated chain may get here again, but the drain works once per run. Each stat drops
        // at least once, then again at even odds: three or more losses come one time in four.
        if (stats_drained_) return;
        stats_drained_ = true;
        for (const Stat stat : all_stats) {
            do decrease_stat(victim, stat);
            while (one_in(2));
        }
    }

    CreatureHandle victim_;
    bool stop_;
    int& summoned_;
    bool stats_drained_ = false;
};

} // namespace

bool unleash_ancient_curse(creature_record& victim, bool stop, int& summoned) {
    return AncientCurse(victim, stop, summoned).run();
}
