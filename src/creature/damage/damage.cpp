/*
 * Carries a blow from its raw amount to its outcome. `damage_creature` first rewards the attacker
 * and ends the target's paralysis, then raises the amount for an open guard, lets the defences
 * lower or stop it, and hands the rest to the player's or the monster's branch. Both branches take
 * off the hit points and go on to fear or to death, where a dying Amberite curses the killer.
 * Creatures may vanish on the way, so the attacker travels as a `CreatureHandle` that can be
 * tested again before use.
 */
#include "creature/damage.h"

#include <algorithm>

#include "core/input_options.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage/defences.h"
#include "creature/damage/monster_death.h"
#include "creature/damage/player_death.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/ancient_curse.h"
#include "magic/monster_power/learned_power.h"
#include "model/location.h"
#include "model/options.h"
#include "model/sound.h"
#include "monster/creature_handle.h"
#include "monster/death/death.h"
#include "monster/describe.h"
#include "monster/equipment_curse.h"
#include "monster/monster_list.h"
#include "save/play_record.h"
#include "world/disturb.h"
#include "world/wilderness/overview_map.h"

namespace {

constexpr const char* unknown_cause = "何か";

bool is_dead_or_gone(const creature_record& creature) {
    return creature.is_dead || (&creature != &player_creature && !monster_exists(creature));
}

void award_damage_experience(creature_record& attacker, const creature_record& target, int amount) {
    // Nobody learns from a wound of his own making.
    if (&attacker == &target || creature_has_trait(Trait::exp_on_kill_only, target)) return;
    // This must run before the hit points are taken off: the cap is what the target still has, so
    // 500 damage to a target with 40 left counts as 40. Self-healers give two thirds, rounded up:
    // 40 becomes 82 / 3 = 27.
    int points = std::min(amount, target.hp);
    if (creature_has_trait(Trait::cast_heal_self, target)) points = (2 * points + 2) / 3;
    award_kill_experience(attacker, target, points);
}

void hold_next_more_prompt() {
    if (auto_more) damage_since_more = true;
}

/// Gives the amount really lost.
int take_hit_points(creature_record& target, DamageKind kind, int amount) {
    // The cap keeps genocide from killing: with 5 hit points left, a toll of 30 becomes 5 and
    // leaves 0, which still counts as alive. Any other kind would leave -25, which is death.
    if (kind == DamageKind::genocide) amount = std::min(amount, target.hp);
    target.hp -= amount;
    if (target.hp < 0) target.is_dead = true;
    return amount;
}

void lay_blood_curse(const creature_record& dying, CreatureHandle killer) {
    if (dying.race1 != Race::amberite || !killer) return;
    const std::string dying_name = describe_creature(dying, Describe::true_species);
    show_message_formatted("%^sは死の間際に恐ろしい血の呪いを%^sにかけた！", dying_name,
                           describe_creature(*killer, Describe::true_species));
    curse_worn_item(*killer, 100, 50);

    bool stop = false;
    int summoned = 0;
    // Two to four rounds. The handle is tested before each one, as the killer may be gone by then;
    // `stop` and `summoned` carry over from round to round.
    for (int runs = 2 + random_below(3); runs > 0 && killer; --runs) {
        stop = unleash_ancient_curse(*killer, stop, summoned);
    }
}

/// Pain drives out old fear, and a grave wound may bring new.
void react_with_fear(creature_record& target, int amount) {
    if (target.timed_afraid > 0 && amount > 0) set_timed_afraid(target, target.timed_afraid - roll_die(amount));
    if (target.timed_afraid > 0 || target.fearless || creature_has_trait(Trait::never_afraid, target)) return;

    // The 64-bit product cannot overflow, and a maximum of 0 does not lead to a division by zero.
    const int percent = static_cast<int>(std::int64_t{target.hp} * 100 / std::max(target.max_hp, 1));
    const bool next_would_kill = amount >= target.hp;
    // Above 10 percent the die cannot reach the mark, and only a blow that would use up the
    // remaining hit points if repeated can frighten. At 4 percent the die roll gains 5 * 7 = 35.
    // That term is used only at 10 percent or less, so it is at least 5.
    if (roll_die(10) >= percent || (next_would_kill && percent_chance(80))) {
        set_timed_afraid(target, roll_die(10) + (next_would_kill && percent > 7 ? 20 : 5 * (11 - percent)));
    }
}

void warn_of_low_hit_points(bool just_crossed, std::string_view cause) {
    // The beep and the play record mark only the fall below the threshold; the sound and the
    // message come with each hit taken below it.
    if (just_crossed) beep_and_discard_keys();
    request_sound_effect(Sound::warn);
    if (record_danger && just_crossed) {
        record_play_event(PlayEvent::free_text, 0, format_text("%sによってピンチに陥った。", cause));
    }
    hold_next_more_prompt();
    show_message("*** 警告:低ヒット・ポイント！ ***");
    show_message();
    discard_keys_pending = true;
}

std::string cause_of_hit(const creature_record* attacker, std::string_view hit_from) {
    if (!hit_from.empty()) return std::string(hit_from);
    return attacker != nullptr ? describe_creature(*attacker, describe_as_killer) : unknown_cause;
}

int hurt_player(CreatureHandle attacker, DamageKind kind, int amount, std::string_view hit_from) {
    creature_record& player = player_creature;
    const int warning_level = hitpoint_warning * player.max_hp / 10;
    const bool was_safe = player.hp >= warning_level;

    amount = take_hit_points(player, kind, amount);
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    process_all_pending(player);

    if (player.is_dead) {
        // Put into words before the curse, which may remove the attacker.
        const std::string cause = cause_of_hit(attacker.get(), hit_from);
        lay_blood_curse(player, attacker);
        carry_out_player_death(cause);
        return amount;
    }

    // The threshold is at least a fifth of the maximum, so the overview map closes in danger even
    // when the warning is set to 0.
    if (overview_map_mode && !player.leaving_floor && player.hp < std::max(warning_level, player.max_hp / 5)) {
        toggle_overview_map(player);
    }
    react_with_fear(player, amount);
    if (player.hp < warning_level) {
        const bool misperceived = player.timed_hallucinating != 0 && kind == DamageKind::attack;
        warn_of_low_hit_points(was_safe, misperceived ? unknown_cause : cause_of_hit(attacker.get(), hit_from));
    }
    return amount;
}

int hurt_monster(CreatureHandle attacker, creature_record& monster, DamageKind kind, int amount,
                 std::string_view death_note) {
    amount = take_hit_points(monster, kind, amount);
    redraw_health_bars_of(monster.list_index);
    if (!monster.is_dead) {
        react_with_fear(monster, amount);
        return amount;
    }

    const CreatureHandle body(&monster);
    lay_blood_curse(monster, attacker);
    // The curse can sweep the body away, and even fill its slot with a newcomer.
    if (body && monster.is_dead) carry_out_monster_death(attacker, monster, death_note);
    return 1;
}

} // namespace

int damage_creature(creature_record* attacker, creature_record& target, DamageKind kind, int amount,
                    std::string_view hit_from, std::string_view death_note, int monster_power) {
    if (is_dead_or_gone(target)) return 0;

    const CreatureHandle source(attacker);
    if (source) award_damage_experience(*source, target, amount);
    // Stands before the defences, so even a blow that they stop ends paralysis.
    set_timed_paralyzed(target, 0);
    if (source) {
        set_timed_shadow(*source, false);
        if (creature_has_trait(Trait::harmless, *source)) return 0;
    }

    amount = damage_with_open_guard(target, amount);
    if (kind != DamageKind::fatigue) {
        disturb_player(player_creature, true);
        hold_next_more_prompt();
    }
    if (monster_power >= 0) try_learn_monster_spell(static_cast<MonsterPower>(monster_power), target);

    // No value means that the blow was stopped and nothing more happens; a value of 0 still goes
    // on to the branches below.
    const std::optional<int> taken = damage_past_defences(target, kind, amount);
    if (!taken) return 0;
    return is_player_creature(target) ? hurt_player(source, kind, *taken, hit_from)
                                      : hurt_monster(source, target, kind, *taken, death_note);
}
