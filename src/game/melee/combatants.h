#pragma once

#include <string>
#include <string_view>

#include "core/message.h"
#include "model/sound.h"
#include "monster/creature_handle.h"

/// How hard an opponent is: the level of a monster's species, or the player's own.
int challenge_level(const creature_record& creature);

/// What a hit roll has to beat.
inline int total_armour(const creature_record& creature) {
    return creature.armour_class + creature.armour_bonus;
}

/// The player always counts as visible.
inline bool is_visible_target(const creature_record& creature) {
    return is_player_creature(creature) || creature.is_visible;
}

/// Whether no single lucky hit can kill the creature outright.
bool has_no_vital_point(const creature_record& creature);

/// Shows the recall and the health bar of a visible monster that the player attacks.
void track_attacked_monster(const creature_record& monster);

/// The wizard's report of a hit that is about to land.
void show_damage_figures(const creature_record& target, int damage);

/// The two sides of an attack. Names and sighting are taken at its start, since either may be gone before its end.
struct Combatants {
    Combatants(creature_record& attacking, creature_record& attacked);

    CreatureHandle attacker;
    CreatureHandle target;
    std::string attacker_name;
    std::string target_name;
    /// The player is told of the fight.
    bool watched;

    template <typename... Arguments>
    void tell(std::string_view format, const Arguments&... arguments) const {
        if (watched) show_message_formatted(format, arguments...);
    }
    void play(Sound sound) const;

    /// Only the player's blows turn a friend against the player.
    void anger_target() const;
};
