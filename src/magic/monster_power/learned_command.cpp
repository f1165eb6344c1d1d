/*
 * Runs the command that casts a learned monster power, from the choice through the failure roll to
 * the payment. Mana and energy are charged only after attempt_power, so a cancel at any prompt
 * costs neither. A caster short of mana may go on if the option allows it, and then pays by
 * fainting.
 */
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "magic/monster_power/learned_power.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"

namespace {

bool accepts_cost(const creature_record& caster, int cost) {
    if (cost <= caster.mana) return true;
    show_message("ＭＰが足りません。");
    // With over_exert off the question is not asked and the cast is refused.
    return over_exert && ask_yes_no("それでも挑戦しますか? ");
}

/// False when the power was cancelled at one of its prompts.
bool attempt_power(creature_record& caster, MonsterPower power) {
    if (random_below(100) < learned_spell_fail_chance(caster, power)) {
        if (flush_failure) discard_keys_pending = true;
        show_message("魔法をうまく唱えられなかった。");
        request_sound_effect(Sound::fail);
        // A summoning gone wrong still calls its monsters, against the caster.
        if (is_summoning_power(power)) use_learned_spell(caster, power, false);
        return true;
    }
    request_sound_effect(Sound::zap);
    return use_learned_spell(caster, power, true);
}

void faint(creature_record& caster, int cost) {
    caster.mana = 0;
    caster.mana_fraction = 0;
    show_message("精神を集中しすぎて気を失ってしまった！");
    // Adds to paralysis already running. A cost of 10 adds 1 to 51 turns.
    set_timed_paralyzed(caster, caster.timed_paralyzed + 1 + random_below(5 * cost + 1));
    if (random_below(100) >= 50) return;
    // Half of all faints get this far, so the loss is permanent in one faint out of eight.
    const bool permanent = random_below(100) < 25;
    show_message("体を悪くしてしまった！");
    reduce_stat_values(16 + random_below(10), caster, Stat::constitution, permanent);
}

} // namespace

bool command_cast_learned_spell() {
    creature_record& caster = player_creature;
    if (caster.timed_confused != 0) {
        show_message("混乱していて唱えられない！");
        return true;
    }
    const std::optional<MonsterPower> power = select_learned_spell();
    if (!power) return false;
    const int cost = learned_spell_cost(caster, *power);
    if (!accepts_cost(caster, cost)) return false;
    if (!attempt_power(caster, *power)) return false;

    // Compared again because the power has already worked and may have changed the mana.
    if (cost <= caster.mana) {
        caster.mana -= cost;
    } else {
        faint(caster, cost);
    }
    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
    command_energy = normal_action_energy;
    return true;
}
