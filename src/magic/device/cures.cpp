/*
 * Ends timed ailments and refills mana. Both forms of cure_ailments go through one table that
 * pairs an ailment with the setter bringing its counter to 0; one walks the table, the other the
 * caller's list. restore_mana splits by class, since a Magic-Eater gets its absorbed devices
 * refilled instead of its mana.
 */
#include "magic/device/cures.h"

#include "core/message.h"
#include "creature/timed_effects.h"
#include "magic/device/absorbed_store.h"
#include "model/creature.h"
#include "model/flag_words.h"

namespace {

struct Cure {
    Ailment ailment;
    bool (*end)(creature_record& creature);
};

// The order of the rows is the order in which the flag form ends ailments. A new Ailment needs a
// row here, or both forms pass over it silently.
constexpr Cure cures[] = {
    {Ailment::blindness, [](creature_record& c) { return set_timed_blind(c, 0); }},
    {Ailment::poison, [](creature_record& c) { return set_timed_poisoned(c, 0); }},
    {Ailment::confusion, [](creature_record& c) { return set_timed_confused(c, 0); }},
    {Ailment::stun, [](creature_record& c) { return set_timed_stun(c, 0); }},
    {Ailment::cut, [](creature_record& c) { return set_timed_cut(c, 0); }},
    {Ailment::hallucination, [](creature_record& c) { return set_timed_hallucination(c, 0); }},
    {Ailment::fear, [](creature_record& c) { return set_timed_afraid(c, 0); }},
    {Ailment::berserk, [](creature_record& c) { return set_timed_berserk(c, 0, true); }},
};

bool end_ailment(creature_record& creature, Ailment ailment) {
    for (const Cure& cure : cures) {
        if (cure.ailment == ailment) return cure.end(creature);
    }
    return false;
}

} // namespace

bool cure_ailments(creature_record& creature, Flags<Ailment> ailments) {
    bool changed = false;
    for (const Cure& cure : cures) {
        // The setter runs for each named ailment even when changed is already true, so one success
        // does not cut the rest short.
        if (ailments.has(cure.ailment) && cure.end(creature)) changed = true;
    }
    return changed;
}

bool cure_ailments(creature_record& creature, std::initializer_list<Ailment> in_order) {
    bool changed = false;
    for (const Ailment ailment : in_order) {
        if (end_ailment(creature, ailment)) changed = true;
    }
    return changed;
}

bool refill_mana(creature_record& creature) {
    if (creature.mana >= creature.max_mana) return false;
    creature.mana = creature.max_mana;
    creature.mana_fraction = 0;
    show_message("頭がハッキリとした。");
    redraw_word.set(Redraw::mana);
    window_word.set(Window::spells | Window::character);
    return true;
}

bool restore_mana(creature_record& creature) {
    if (creature.class_index != Class::magic_eater) return refill_mana(creature);
    refill_absorbed_devices(creature);
    show_message("頭がハッキリとした。");
    window_word.set(Window::character);
    return true;
}
