/*
 * Plays out a blood curse as one or more chains of random mishaps. One BloodCurse is passed
 * through all the chains, so its count of summoned monsters carries over from one to the next. The
 * caster and victim are held as handles and tested before use, because a mishap may remove either
 * of them; the grid stays fixed even if the victim moves.
 */
#include "effect/projection/monster/blood_curse.h"

#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/stats.h"
#include "effect/area/earthquake.h"
#include "effect/area/in_view.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "effect/teleport/teleport.h"
#include "model/creature.h"
#include "model/effect_type.h"
#include "model/location.h"
#include "model/placement_mode.h"
#include "model/stat.h"
#include "model/summon_type.h"
#include "monster/pet/riding.h"
#include "monster/placement/summoning.h"

namespace {

struct BloodCurse {
    CreatureHandle caster;
    CreatureHandle victim;
    Pos pos;
    int summoned = 0;

    /// Who pays for the curse: the player, when no caster is left.
    creature_record& payer() const { return caster ? *caster : player_creature; }

    void burst(effect_type effect, int radius, int damage) const {
        // The burst has no caster, so it starts from the curse's grid and is not tied to whoever
        // cast the curse.
        launch_projection(nullptr, radius, pos, damage, effect, PROJ_AFFECT_ALL | PROJ_NO_TRACK);
    }
};

void shake_ground(BloodCurse& curse) {
    show_message("地面が揺れた...");
    quake_area(curse.caster.get(), curse.pos, random_between(4, 7));
}

void open_mana_gate(BloodCurse& curse) {
    show_message("純粋な魔力の次元への扉が開いた！");
    curse.burst(GF_MANA, 8, roll_dice(10, 10));
}

void summon_horde(BloodCurse& curse) {
    curse.summoned += summon_hostile_horde(player_creature, player_creature.pos());
}

void warp_space(BloodCurse& curse) {
    show_message("空間が歪んだ！");
    // The victim may be gone by now, and the player's mount stays where it is, but the horde can
    // come in either case.
    if (curse.victim && !is_player_mount(*curse.victim))
        teleport_creature(*curse.victim, roll_dice(10, 10), Teleport::any_terrain);
    if (one_in(13)) summon_horde(curse);
}

void surge(BloodCurse& curse) {
    show_message("エネルギーのうねりを感じた！");
    curse.burst(GF_DISINTEGRATE, 7, 50);
}

void provoke(BloodCurse&) {
    provoke_nearby_monsters(nullptr);
}

void summon_one(BloodCurse& curse) {
    const Pos pos = player_creature.pos();
    // One time in three the arrival is a mimic of the floor's level without a summoner; otherwise
    // it is a pet of the player.
    if (one_in(3)) {
        curse.summoned += summon_by_type(nullptr, pos, current_level, summon_type::mimic, {});
        return;
    }
    const int caster_level = 2 * curse.payer().level;
    // The level grows with that of the payer: at level 30, caster_level is 60 and the result is 40
    // + 1 to 30, so 41 to 70.
    const int level = 2 * caster_level / 3 + roll_die(caster_level / 2);
    curse.summoned += summon_by_type(&player_creature, pos, level, summon_type::nothing, Placement::pet);
}

void sap_life(BloodCurse& curse) {
    creature_record& payer = curse.payer();
    // Holding life averts the loss three times in four and otherwise cuts it to a tenth: of 16000
    // experience 100 is lost instead of 1000.
    if (payer.hold_life && percent_chance(75)) return;
    show_message("生命力が体から吸い取られた気がする！");
    lose_experience(payer, payer.exp / (payer.hold_life ? 160 : 16));
}

void sap_stats(BloodCurse& curse) {
    if (!one_in(13)) {
        decrease_stat(curse.payer(), random_choice(all_stats));
        return;
    }
    for (const Stat stat : all_stats) {
        // In the rare full drain each stat falls at least once, and again for as long as a coin
        // toss succeeds, which makes two times on average.
        do {
            decrease_stat(curse.payer(), stat);
        } while (one_in(2));
    }
}

struct Mishap {
    int weight;
    bool only_before_summons;
    void (*strike)(BloodCurse& curse);
};

// The order matters, because a chain runs on to the rows below. The rows barred after a summons
// stand first, so within one chain they come before any monster arrives; the bar takes effect in
// the later chains of the same curse.
constexpr std::array<Mishap, 9> mishaps = {{
    {2, true, shake_ground},
    {4, true, open_mana_gate},
    {2, true, warp_space},
    {3, false, surge},
    {5, false, provoke},
    {2, false, summon_horde},
    {4, false, summon_one},
    {3, false, sap_life},
    {3, false, sap_stats},
}};
// This must equal the sum of the weights above. A larger value would let some draws run off the
// table without a mishap.
constexpr int total_weight = 28;

/// Starts at a random mishap, and goes on to the next one time in six. Once monsters have come, the mishaps
/// that would scatter or kill them pass without effect, but the chain may still go on from them.
void run_chain(BloodCurse& curse) {
    int draw = random_below(total_weight);
    for (const Mishap& mishap : mishaps) {
        // The draw stays negative once it has become so, which is why the following rows strike
        // too. A draw of 7 goes to 5, 1 and -1 and starts at warp_space; one time in six surge
        // follows.
        draw -= mishap.weight;
        if (draw >= 0) continue;
        if (!mishap.only_before_summons || curse.summoned == 0) mishap.strike(curse);
        if (!one_in(6)) return;
    }
}

} // namespace

void unleash_blood_curse(CreatureHandle caster, CreatureHandle victim, Pos pos) {
    BloodCurse curse{caster, victim, pos};
    do {
        // The first chain is certain, and each further one has a chance of one in five.
        run_chain(curse);
    } while (one_in(5));
}
