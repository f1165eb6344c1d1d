/*
 * Resolves attacks on the player's mind, along with curses, by effect type. Most of the rules
 * first let the player save, by setting a random force drawn from the caster's level against the
 * saving throw, and a successful save ends the attack. Otherwise a rule drains mana, deals damage
 * or adds ailments through the `PlayerHit`. For sleep and mana drain `damage` holds a strength,
 * not hit points, so they take it out and leave zero.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "core/message.h"
#include "core/random.h"
#include "creature/resistance.h"
#include "creature/stats.h"
#include "effect/projection/mana_drain.h"
#include "effect/projection/player/hit.h"
#include "model/creature.h"
#include "model/damage_kind.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/species_id.h"
#include "model/stat.h"
#include "monster/equipment_curse.h"
#include "town/nightmare.h"

namespace {

/// Even the weakest will has this much to set against an attack on the mind.
constexpr int least_mental_save = 5;

int roll_caster_force(const PlayerHit& hit) {
    return random_below(100 + hit.caster_level / 2);
}

/// A blow that falls on a double is not saved against.
bool saves(const PlayerHit& hit, int least_save = 0, const char* reply = "しかし効力を跳ね返した！") {
    // At caster level 40 the force runs from 0 to 119, so a saving throw of 60 succeeds half the
    // time. Only a force below the saving throw is resisted.
    if (hit.shadow_miss || roll_caster_force(hit) >= std::max(saving_throw(hit.player), least_save)) return false;
    show_message(reply);
    // A resisted attack deals no damage, so the power is offered for learning here.
    hit.teach_power();
    return true;
}

/// Gives the mana that was really lost.
int sap_mana(creature_record& player, int amount) {
    // Capped by what the player has: asking for 50 from 20 mana takes 20 and returns 20.
    const int lost = std::min(amount, player.mana);
    player.mana -= lost;
    if (player.mana == 0) player.mana_fraction = 0;
    redraw_word |= Redraw::mana;
    return lost;
}

void put_to_sleep(PlayerHit& hit) {
    // The strength of the attack is the number of turns slept. It is zeroed before the early
    // return, so even a failed attempt leaves no damage behind.
    const int turns = std::exchange(hit.damage, 0);
    if (hit.player.free_action || hit.shadow_miss) return;
    if (hit.player.timed_blind != 0) show_message("眠ってしまった！");
    // Reached only when the sleep will take hold, so a player with free action is spared the dream
    // too.
    if (curse_of_Iluvatar) {
        show_message("恐ろしい光景が頭に浮かんできた。");
        dream_of_horror(hit.player);
    }
    hit.paralyse([=] { return turns; });
}

void drain_mana(PlayerHit& hit) {
    const int amount = std::exchange(hit.damage, 0);
    if (hit.shadow_miss) return show_message("攻撃は幻影に命中し、あなたには届かなかった。");
    if (hit.player.mana <= 0) return;

    if (hit.caster) {
        show_message_formatted("%^sに精神エネルギーを吸い取られてしまった！", hit.killer);
    } else {
        show_message("精神エネルギーを吸い取られてしまった！");
    }
    const int drained = sap_mana(hit.player, amount);
    hit.teach_power();
    window_word |= Window::spells | Window::character;
    // The caster feeds on what was really taken, not on the strength of the attack.
    if (hit.caster) feed_on_drained_mana(*hit.caster, drained, hit.caster->is_visible);
}

void strike_mind(const PlayerHit& hit, int mana_loss) {
    if (hit.shadow_miss) return;
    show_message("霊的エネルギーで精神が攻撃された。");
    sap_mana(hit.player, mana_loss);
}

void mind_blast(PlayerHit& hit) {
    // Even with a saving throw of 0, the floor of 5 lets the player resist 5 forces in 120 against
    // a level 40 caster.
    if (saves(hit, least_mental_save)) return;
    strike_mind(hit, 50);
    hit.confuse([] { return random_between(4, 7); });
    if (hit.can_suffer(PlayerHit::Ailment::hallucination) && one_in(3))
        hit.hallucinate([] { return random_below(250) + 150; });
    hit.hurt();
}

void brain_smash(PlayerHit& hit) {
    if (saves(hit, least_mental_save)) return;
    strike_mind(hit, 100);
    hit.hurt();
    // The damage comes first and may kill; the ailments and stat losses below are then skipped, as
    // they are for a double.
    if (hit.shadow_miss || hit.player.is_dead) return;

    hit.blind([] { return random_between(8, 15); });
    hit.confuse([] { return random_between(4, 7); });
    hit.paralyse([] { return random_between(4, 7); });
    hit.slow();
    for (const Stat stat : {Stat::intelligence, Stat::wisdom}) {
        // Each lost contest costs a point of decrease and leads to another, so one hit can lower a
        // stat repeatedly. The saving throw is asked afresh each time.
        while (roll_caster_force(hit) > std::max(saving_throw(hit.player), least_mental_save))
            decrease_stat(hit.player, stat);
    }
    hit.hallucinate([] { return random_below(250) + 150; });
}

/// The chance of a heavy curse grows with the caster's level, up to `most_heavy_chance`.
template <int curse_chance, int most_heavy_chance>
void wounding_curse(PlayerHit& hit) {
    if (saves(hit)) return;
    // The heavy chance is level / 2 - 15, capped: level 40 gives 5, and level 60 gives 15 or the
    // rule's lower cap. Below level 30 it is negative.
    if (!hit.shadow_miss)
        curse_worn_item(hit.player, curse_chance, std::min(hit.caster_level / 2 - 15, most_heavy_chance));
    hit.hurt();
}

void pressure_point(PlayerHit& hit) {
    const bool unerring = hit.caster && hit.caster->species == species_id::fist_master;
    // The test for `unerring` comes first, so against that species no save is rolled.
    if (!unerring && saves(hit, 0, "しかし身をよじって秘孔を外した！")) return;
    hit.hurt();
    hit.cut([] { return roll_dice(10, 10); });
}

void hand_of_doom(PlayerHit& hit) {
    if (saves(hit)) return;
    // A double takes ordinary damage, without the curse or the hit point floor below.
    if (hit.shadow_miss) return hit.hurt();

    show_message("あなたは命が薄まっていくように感じた！");
    curse_worn_item(hit.player, 40, 20);
    // Like the price of a genocide, this loss stops short of death however the player's stance swells it.
    hit.hurt(DamageKind::genocide);
    hit.player.hp = std::max(hit.player.hp, 1);
    redraw_word |= Redraw::hit_points;
}

// No row has a message for the blind; what the player is told comes from the functions themselves.
constexpr PlayerRule rules[] = {
    {GF_OLD_SLEEP, nullptr, put_to_sleep},         {GF_DRAIN_MANA, nullptr, drain_mana},
    {GF_MIND_BLAST, nullptr, mind_blast},          {GF_BRAIN_SMASH, nullptr, brain_smash},
    {GF_CAUSE_1, nullptr, wounding_curse<15, 0>},  {GF_CAUSE_2, nullptr, wounding_curse<25, 5>},
    {GF_CAUSE_3, nullptr, wounding_curse<33, 15>}, {GF_CAUSE_4, nullptr, pressure_point},
    {GF_HAND_DOOM, nullptr, hand_of_doom},
};

} // namespace

std::span<const PlayerRule> mental_player_rules() {
    return rules;
}
