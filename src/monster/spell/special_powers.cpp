/*
 * Carries out the one trait whose meaning depends on the species of the caster: twins that split
 * and join, a thrower of grenades, and birds that seize the player or vanish. act_by_species
 * chooses the routine when the power is cast, not when it is looked up, and returns false if the
 * species has no such power or its conditions fail. Splitting and joining delete monster records,
 * the caster's included, so whatever is needed from them is copied first.
 */
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/melee/melee.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/sound.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/summoning.h"
#include "monster/spell/cast_context.h"

namespace {

constexpr int vanish_distance = 10;
constexpr int eye_for_eye_cost = 5;
constexpr char bird_symbol = 'B';

/// Puts a new monster of the species on the grid with these hit points. False when none could be placed.
bool place_with_hit_points(Pos pos, int species, int hp, int max_hp) {
    // Placement fills in hit points of its own, so they are overwritten afterwards.
    // last_placed_monster must be read before anything else is placed.
    if (!summon_named_species(nullptr, pos, species, {})) return false;
    creature_record& placed = monster_list[last_placed_monster];
    placed.hp = hp;
    placed.max_hp = max_hp;
    return true;
}

bool split_in_two(CastContext& cast) {
    creature_record& caster = cast.caster;
    // All refusals come before the deletion, so a false result leaves the caster untouched.
    if (in_arena || in_monster_battle || !grid_allows_summoning(caster.pos())) return false;
    // Rounds up, so that a caster on its last hit point still gives each twin 1; with 101 left
    // each twin gets 51.
    const int hp = (caster.hp + 1) / 2;
    const int max_hp = caster.max_hp / 2;
    const Pos pos = caster.pos();
    // The caster reference points at this record and must not be used below; pos, hp and max_hp
    // were copied for that reason.
    delete_monster_record(caster);
    place_with_hit_points(pos, species_id::first_twin, hp, max_hp);
    place_with_hit_points(pos, species_id::second_twin, hp, max_hp);
    show_message("『バーノール・ルパート』が分裂した！");
    return true;
}

bool join_together(CastContext& cast) {
    // Both twins must be alive, otherwise the caster would merge with nobody.
    if (species_info[species_id::first_twin].alive_count == 0 ||
        species_info[species_id::second_twin].alive_count == 0) {
        return false;
    }
    // Copied because the loop deletes the caster's own record along the way.
    const int own_species = cast.species;
    Pos meeting = cast.caster.pos();
    int hp = 0;
    int max_hp = 0;
    for (creature_record& monster : living_monsters()) {
        if (monster.species != species_id::first_twin && monster.species != species_id::second_twin) continue;
        hp += monster.hp;
        max_hp += monster.max_hp;
        // The joined monster appears where the partner stood, not where the caster was.
        if (monster.species != own_species) meeting = monster.pos();
        delete_monster_record(monster);
    }
    // The pools are added up: twins at 80 and 120 hit points come back as one with 200.
    place_with_hit_points(meeting, species_id::joined_twins, hp, max_hp);
    show_message("『バーノール』と『ルパート』が合体した！");
    return true;
}

bool scatter_grenades(CastContext& cast) {
    cast.tell("%^sが何か大量に投げた。", "%^sは手榴弾をばらまいた。");
    int placed = 0;
    // Two to four throws; each may fail, so the blind player hears something only if at least one
    // grenade landed.
    const int count = random_below(3) + 2;
    for (int i = 0; i < count; ++i) placed += summon_named_species(&cast.caster, cast.aim, species_id::grenade, {});
    if (cast.blind && placed > 0) show_message("多くのものが間近にばらまかれる音がする。");
    return true;
}

/// The bird's own wound comes back to it from a player under the eye for an eye.
void pay_back(CastContext& cast, int taken) {
    creature_record& player = cast.player;
    if (player.timed_eye_for_eye == 0 || taken <= 0 || player.is_dead) return;
    show_message_formatted("攻撃が%s自身を傷つけた！", cast.name);
    launch_projection(nullptr, 0, cast.caster.pos(), taken, GF_MISSILE, PROJ_AFFECT_CREATURES);
    // Each wound paid back uses up 5 from the remaining time of the effect.
    set_timed_eye_for_eye(player, player.timed_eye_for_eye - eye_for_eye_cost, true);
}

bool drop_from_the_sky(CastContext& cast) {
    creature_record& player = cast.player;
    show_message_formatted("%^sがあなたを掴んで空中から投げ落とした。", cast.name);
    // The fall costs 4d8, and 6d8 more without levitation or flight: 4 to 32 for a soft landing,
    // 10 to 80 for a hard one.
    int damage = roll_dice(4, 8);
    teleport_player_near_grid(cast.caster.pos(), Teleport::forced | Teleport::any_terrain);
    request_sound_effect(Sound::fall);
    if (player.timed_levitation != 0 || player.can_fly) {
        show_message("あなたは静かに着地した。");
    } else {
        show_message("あなたは地面に叩きつけられた。");
        damage += roll_dice(6, 8);
    }
    cast.damage = damage;
    const int taken = damage_creature(nullptr, player, DamageKind::hazard, damage, cast.name);
    // The caster is checked again before each further step, because the damage or the payback may
    // have removed it.
    if (monster_exists(cast.caster)) pay_back(cast, taken);
    if (player.is_riding() && monster_exists(cast.caster)) melee_attack_grid(cast.caster, player.pos());
    return true;
}

bool snatch_or_vanish(CastContext& cast) {
    // With a direct cast the player is seized two times in three; without one the bird can only
    // vanish.
    if (cast.direct && random_below(3) < 2) return drop_from_the_sky(cast);
    show_message_formatted("%^sは突然視界から消えた!", cast.name);
    teleport_creature(cast.caster, vanish_distance, Teleport::forced);
    cast.player.update_word |= Update::monsters;
    return true;
}

/// Each of the few species with a power of its own; any other has none.
bool act_by_species(CastContext& cast) {
    const int species = cast.species;
    if (species == species_id::joined_twins) return split_in_two(cast);
    if (species == species_id::first_twin || species == species_id::second_twin) return join_together(cast);
    if (species == species_id::grenadier) return scatter_grenades(cast);
    // The symbol test comes after the named species and covers birds in general; the mold spreader
    // is kept out explicitly.
    if (species != species_id::mold_spreader && species_info[species].symbol == bird_symbol) {
        return snatch_or_vanish(cast);
    }
    return false;
}

} // namespace

std::optional<PowerEffect> find_special_power(Trait trait) {
    if (trait != Trait::cast_species_special) return std::nullopt;
    return PowerEffect{false, act_by_species};
}
