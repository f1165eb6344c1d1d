/*
 * Stores fresh damage for a delayed hex before the checks that can end the function, so it counts
 * there even without an attacker.
 */
#include "effect/projection/revenge.h"

#include "core/message.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "model/creature.h"
#include "model/realm.h"
#include "model/song.h"

void avenge_damage_to_player(creature_record* attacker, std::string_view attacker_name, int damage_taken) {
    creature_record& player = player_creature;
    if (player.first_realm == Realm::hex && player.delayed_hex_turns() > 0) player.revenge_damage() += damage_taken;

    const bool retaliates = player.timed_eye_for_eye != 0 || player.chants(Hex::eye_for_eye);
    if (!retaliates || damage_taken <= 0 || player.is_dead || attacker == nullptr) return;

    show_message_formatted("攻撃が%s自身を傷つけた！", attacker_name);
    // Without a caster the missile bursts on the attacker's grid.
    launch_projection(nullptr, 0, attacker->pos(), damage_taken, GF_MISSILE, PROJ_AFFECT_CREATURES);
    // Only the timed form is used up, by 5 an answer.
    if (player.timed_eye_for_eye != 0) set_timed_eye_for_eye(player, player.timed_eye_for_eye - 5, true);
}
