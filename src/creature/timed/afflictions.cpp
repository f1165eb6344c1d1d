// The harmful effects that are simply on or off. Any value is taken, so their setters always force.

#include "creature/kinds.h"
#include "creature/sighting.h"
#include "creature/timed/composure.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "world/disturb.h"

namespace {

// Runs for the player only: the monster branch of set_timed_paralyzed passes on the counter but
// not the effect, so this hook is not reached from there.
void on_paralysis(creature_record& creature) {
    break_concentration_and_chants(creature);
    creature.counter_ready = false;
}

// The action goes first, so a creature that was learning or held a stance or form has that loss
// reported before any word of broken concentration.
void on_confusion(creature_record& creature) {
    lose_action_to_confusion(creature);
    break_concentration_and_chants(creature);
    creature.counter_ready = false;
}

// Hooked to the end of confusion, so the drunken bit does not outlast it.
void sober_up(creature_record& creature) {
    creature.attack_bits.clear(AttackBit::drunken);
}

// drop_form says nothing itself, so the message is given here, and only if a form is held. A
// readied counter is lost with or without a form.
void on_fright(creature_record& creature) {
    if (creature.defence_bits.has(DefenceBit::any_form)) {
        show_named_if_sighted(creature, "%sの型が崩れた。");
        drop_form(creature);
    }
    creature.counter_ready = false;
}

// Breaks concentration only; unlike paralysis and confusion, this leaves hex chants running.
void on_hallucination(creature_record& creature) {
    break_concentration(creature);
    creature.counter_ready = false;
}

// Builds both kinds of blindness on one counter with the same updates, so that only their words
// can differ. A creature is blind in the same way whichever of the two was chosen.
constexpr TimedEffect loss_of_sight(const char* start_message, const char* end_message) {
    return {.counter = &creature_record::timed_blind,
            .start_message = start_message,
            .end_message = end_message,
            .updates = Update::forget_view | Update::forget_light | Update::view | Update::light |
                       Update::monster_light | Update::monsters,
            .redraws = Redraw::map};
}

constexpr TimedEffect blindness = loss_of_sight("%sは視力を失った。", "%sは視界を取り戻した。");
constexpr TimedEffect sensor_failure = loss_of_sight("%sのセンサーが不能に陥った。", "%sのセンサーが復旧した。");

// An empty updates differs from a missing one: a member left out of the initialiser takes the
// default of TimedEffect, while {} asks for no update at all.
constexpr TimedEffect paralysis = {.counter = &creature_record::timed_paralyzed,
                                   .start_message = "体が麻痺してしまった！",
                                   .end_message = "やっと動けるようになった。",
                                   .updates = {},
                                   .redraws = Redraw::action,
                                   .on_start = on_paralysis};

constexpr TimedEffect confusion = {.counter = &creature_record::timed_confused,
                                   .start_message = "%sは混乱した！",
                                   .end_message = "%sの混乱がおさまった。",
                                   .updates = {},
                                   .on_start = on_confusion,
                                   .on_end = sober_up};

constexpr TimedEffect fear = {.counter = &creature_record::timed_afraid,
                              .start_message = "%sは恐怖に陥った！",
                              .end_message = "%sは恐怖を振り払った。",
                              .updates = {},
                              .on_start = on_fright};

constexpr TimedEffect hallucination = {.counter = &creature_record::timed_hallucinating,
                                       .start_message = "ワーオ！何もかも虹色に見える！",
                                       .end_message = "やっとはっきりと物が見えるようになった。",
                                       .updates = Update::monsters,
                                       .redraws = Redraw::map | Redraw::health | Redraw::mount_health,
                                       .on_start = on_hallucination};

constexpr TimedEffect poison = {.counter = &creature_record::timed_poisoned,
                                .start_message = "毒に侵されてしまった！",
                                .end_message = "やっと毒の痛みがなくなった。",
                                .updates = {}};

} // namespace

bool set_timed_blind(creature_record& creature, int turns) {
    return set_timed_effect(is_android(creature) ? sensor_failure : blindness, creature, turns, true);
}

bool set_timed_paralyzed(creature_record& creature, int turns) {
    if (is_player_creature(creature)) return set_timed_effect(paralysis, creature, turns, true);

    // For a monster the same field counts its sleep. If set_monster_counter returns false, nothing
    // below runs, so neither the health bars nor the light are refreshed.
    if (!set_monster_counter(monster_timed_kind::sleep, paralysis.counter, creature, turns)) return false;
    if (creature.is_visible) redraw_health_bars_of(creature.list_index);
    // The flag goes into the player's update word, not the monster's.
    if (has_waking_light_trait(creature)) player_creature.update_word |= Update::monster_light;
    return true;
}

bool set_timed_confused(creature_record& creature, int turns) {
    // Only monsters have an entry in the confusion list. After that both kinds go through
    // set_timed_effect, so on_confusion and sober_up serve monsters too, unlike the hooks of
    // paralysis and fear.
    if (!is_player_creature(creature))
        update_timed_list(monster_timed_kind::confusion, confusion.counter, creature, turns);
    return set_timed_effect(confusion, creature, turns, true);
}

bool set_timed_afraid(creature_record& creature, int turns) {
    if (is_player_creature(creature)) return set_timed_effect(fear, creature, turns, true);

    if (creature.is_dead) return false;
    // Announced before the new turns are stored, while the creature still holds its old count.
    // Dead monsters have already been turned away and say nothing.
    announce_timed_change(fear, creature, turns);
    if (!set_monster_counter(monster_timed_kind::fear, fear.counter, creature, turns)) return false;
    if (creature.is_visible) redraw_health_bars_of(creature.list_index);
    return true;
}

bool set_timed_hallucination(creature_record& creature, int turns) {
    // For this personality the setter stores 0 whatever is asked, so a request for 50 turns leaves
    // no hallucination. It returns true even if the counter was 0 before.
    if (creature.personality == Personality::chargeman) {
        creature.timed_hallucinating = 0;
        return true;
    }
    // Starting to hallucinate first ends joke strength through its own setter, so its end hook
    // applies as usual. A call with 0 turns leaves joke strength alone.
    if (turns > 0) set_timed_joke_strength(creature, 0, true);
    return set_timed_effect(hallucination, creature, turns, true);
}

bool set_timed_poisoned(creature_record& creature, int turns) {
    return set_timed_effect(poison, creature, turns, true);
}
