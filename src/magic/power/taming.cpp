/*
 * Lets the player mount a monster and try to win it over as a pet. The ride itself is made first
 * through ride_command; only then is the mount judged, by a difficulty drawn from its species
 * level. A pet is simply ridden, a tamed monster becomes a pet, and any other throws the player
 * off.
 */
#include "core/message.h"
#include "core/random.h"
#include "creature/traits.h"
#include "magic/power/class_powers.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"

namespace {

/// How hard a mount is to tame: uniques by half again, and the highest levels count half.
int taming_difficulty(const creature_record& mount) {
    int difficulty = species_info[mount.species].level;
    if (creature_has_trait(Trait::one_of_a_kind, mount)) difficulty = 3 * difficulty / 2;
    // Only the part above 60 is halved, and after the raise for uniques: a unique of level 50
    // counts 75, which becomes 15 / 2 + 60 = 67.
    if (difficulty > 60) difficulty = (difficulty - 60) / 2 + 60;
    return difficulty;
}

bool can_be_tamed(const creature_record& player, const creature_record& mount) {
    const int difficulty = taming_difficulty(mount);
    const int riding = player.skill_proficiency[Proficiency::riding];
    // The first roll has to beat the difficulty, and then a coin toss must succeed. With riding
    // 2400 at level 30 the roll is 1 to 20 + 20 = 40, so a difficulty of 25 is beaten 15 times in
    // 40. The last condition is a separate limit by level: here the difficulty must be below 45 to
    // 50.
    return 1 + random_below(riding / 120 + 2 * player.level / 3) > difficulty && random_below(2) == 0 && !in_arena &&
           !in_monster_battle && !creature_has_trait(Trait::dungeon_guardian, mount) &&
           !creature_has_trait(Trait::one_of_a_kind, mount) &&
           difficulty < 3 * player.level / 2 + random_below(player.level / 5);
}

} // namespace

bool tame_mount() {
    creature_record& player = player_creature;
    if (player.is_riding()) {
        show_message("今は乗馬中だ。");
        return false;
    }
    if (!ride_command(true)) return true;

    // mount_index can be used only now, after ride_command has reported success.
    creature_record& mount = monster_list[player.mount_index];
    const std::string name = describe_creature(mount);
    show_message_formatted("%sに乗った。", name);
    if (mount.is_pet()) return true;
    if (can_be_tamed(player, mount)) {
        show_message_formatted("%sを手なずけた。", name);
        make_monster_pet(mount);
    } else {
        show_message_formatted("%sに振り落とされた！", name);
        fall_off_mount(player, 1, true);
        // Cleared after the fall has been dealt with, so that the player no longer counts as
        // riding this monster.
        player.mount_index = 0;
    }
    return true;
}
