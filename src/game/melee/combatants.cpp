/*
 * Holds the small queries and reports that the melee code shares, and the setup of the pair of
 * fighters. Names and sighting are fixed when the pair is built, and sounds and messages then
 * depend on that one sighting test.
 */
#include "game/melee/combatants.h"

#include "core/sound_request.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "monster/describe.h"
#include "monster/pet/relations.h"
#include "monster/recall.h"
#include "world/disturb.h"

int challenge_level(const creature_record& creature) {
    return is_player_creature(creature) ? creature.level : species_info[creature.species].level;
}

bool has_no_vital_point(const creature_record& creature) {
    return creature_has_any_trait(creature, Trait::one_of_a_kind, Trait::one_alive_at_a_time);
}

void track_attacked_monster(const creature_record& monster) {
    if (!monster.is_visible) return;
    // While the player hallucinates the recall is left alone, but the health bar is still tracked.
    if (player_creature.timed_hallucinating == 0) track_species(monster.shown_species);
    track_monster_health(monster.list_index);
}

void show_damage_figures(const creature_record& target, int damage) {
    show_message_formatted("DAM:%d HP:%d->%d", damage, target.hp, target.hp - damage);
}

Combatants::Combatants(creature_record& attacking, creature_record& attacked)
    : attacker(&attacking), target(&attacked), attacker_name(describe_creature(attacking)),
      target_name(describe_creature(attacked)),
      watched(passes_sighting_test(attacking) || passes_sighting_test(attacked)) {}

void Combatants::play(Sound sound) const {
    if (watched && sound != Sound::none) request_sound_effect(sound);
}

void Combatants::anger_target() const {
    // The target is tested too, since it may be gone by now.
    if (attacker.is_player() && target) anger_friendly_monster(*target);
}
