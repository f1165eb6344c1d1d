/*
 * Applies effects to the monsters around the player: projections at those in view, a provocation
 * that wakes and hastes, and the blowing up of pets. Each of these walks the living monsters. The
 * projections mark their victims in a first pass and strike in a second, while the pet blast has
 * to cope with a pet that is already gone when it ends.
 */
#include "effect/area/in_view.h"

#include <algorithm>

#include "core/message.h"
#include "core/prompt.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "save/play_record.h"
#include "world/geometry.h"
#include "world/sight/view.h"

namespace {

// True for a pet with a name, and whenever the player is riding.
bool has_cherished_pet() {
    for (const creature_record& monster : living_monsters()) {
        if (monster.is_pet() && monster.pet_name_index != 0) return true;
    }
    return player_creature.is_riding();
}

int explosion_damage(const creature_record& pet) {
    // Half the full hit points, with the part above 100 halved, then the part above 400 halved
    // again, up to 800. A maximum of 3000 gives 1500, then 800, then 600.
    int damage = pet.max_hp / 2;
    for (const int threshold : {100, 400}) {
        if (damage > threshold) damage = threshold + (damage - threshold) / 2;
    }
    return std::min(damage, 800);
}

void explode_pet(creature_record& pet) {
    const Species& species = species_info[pet.species];
    // A unique pet leaves without a blast and without an entry in the play record.
    if (species.is_unique()) {
        show_message_formatted("%sは爆破されるのを嫌がり、勝手に自分の世界へと帰った。", describe_creature(pet));
    } else {
        launch_projection(&pet, species.level / 20 + 2, pet.pos(), explosion_damage(pet), GF_PLASMA,
                          PROJ_AFFECT_ALL | PROJ_STOP_AT_CREATURE);
        // The blast may already have removed the pet, and a second deletion must not follow.
        if (!monster_exists(pet)) return;
        record_named_pet_event(PetEvent::blown_up, pet);
    }
    delete_monster_record(pet);
}

} // namespace

bool project_all_in_view(effect_type effect, int damage) {
    creature_record& player = player_creature;
    // The victims are marked first, so that one that the effect moves or makes is not hit again.
    for (creature_record& monster : living_monsters()) {
        if (grid_in_view(monster.pos()) && projection_reaches(player.pos(), monster.pos()))
            monster.monster_flags |= MonsterFlag::all_in_view;
    }

    bool noticed = false;
    for (creature_record& monster : living_monsters()) {
        // Taking the flag also clears it, so none is left over for the next call.
        if (!monster.monster_flags.take(MonsterFlag::all_in_view)) continue;
        noticed |= launch_projection(&player, 0, monster.pos(), damage, effect,
                                     PROJ_NO_FLIGHT | PROJ_NO_TRACK | PROJ_AFFECT_CREATURES | PROJ_NO_DRAW);
    }
    return noticed;
}

bool slow_all_in_view(const creature_record& caster) {
    // The caster only lends its level as the strength; the projection still comes from the player.
    return project_all_in_view(GF_OLD_SLOW, caster.level);
}

bool sleep_all_in_view(const creature_record& caster) {
    return project_all_in_view(GF_OLD_SLEEP, caster.level);
}

void provoke_nearby_monsters(const creature_record* provoker) {
    bool heard = false;
    bool seen = false;
    for (creature_record& monster : living_monsters()) {
        // A null provoker matches no monster, so nobody is exempt.
        if (&monster == provoker) continue;
        if (monster.player_distance < 2 * max_sight) {
            if (monster.timed_paralyzed != 0) {
                set_timed_paralyzed(monster, 0);
                heard = true;
            }
            if (!monster.is_pet()) monster.monster_flags2 |= MonsterFlag2::never_pet;
        }
        // Pets may have been woken above, but they are not hasted.
        if (grid_in_view(monster.pos()) && !monster.is_pet()) {
            set_timed_fast(monster, monster.timed_fast + 100);
            seen = true;
        }
    }

    if (seen) {
        show_message("付近で何かが突如興奮したような感じを受けた！");
    } else if (heard) {
        show_message("何かが突如興奮したような騒々しい音が遠くに聞こえた！");
    }
    if (player_creature.is_riding()) player_creature.update_word |= Update::bonuses;
}

void explode_all_pets() {
    if (has_cherished_pet() && !ask_yes_no("本当に全ペットを爆破しますか？")) return;
    for (creature_record& monster : living_monsters()) {
        if (monster.is_pet()) explode_pet(monster);
    }
}
