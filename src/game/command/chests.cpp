/*
 * Finds, opens, disarms and empties chests. A chest's state lives in its pval: above 0 it is
 * locked and perhaps trapped, below 0 it has been disarmed, and 0 means empty. Opening runs from
 * the lock through the traps to the release of the contents, and checks between these steps that
 * the chest still exists.
 */
#include "game/command/chests.h"

#include <cstdlib>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "creature/experience.h"
#include "game/command/disarm.h"
#include "game/command/grid_command.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"
#include "object/drop.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "world/grid_terrain.h"

namespace {

struct ChestContents {
    int count = 0;
    int level = 0;
    MakeModes quality;
    bool may_be_gold = false;
};

ChestContents contents_of(const object_record& chest) {
    if (chest.pval == 0) return {};
    if (chest.sval == sval::chest::sealed_can) return {5, chest.xtra3, make_great, false};
    // Count is the remainder of the sval by first_large, doubled, so first_large + 1 gives 2. The
    // absolute value lets a disarmed chest keep its worth: pval 20 and -20 both give level 30.
    return {chest.sval % sval::chest::first_large * 2, std::abs(chest.pval) + 10, MakeMode::good,
            chest.sval < sval::chest::first_large};
}

// Gives up after 200 random grids without a vacant one, and the object is then lost.
void drop_somewhere_on_floor(const object_record& object) {
    for (int tries = 200; tries > 0; --tries) {
        const Pos pos = {random_below(max_floor_height), random_below(max_floor_width)};
        if (grid_is_vacant(pos)) {
            drop_object_near(object, never_breaks, pos);
            return;
        }
    }
}

} // namespace

int find_chest_at(Pos pos) {
    const object_record* chest = objects_at(pos).find([](const object_record& it) { return it.tval == Tval::chest; });
    return chest != nullptr ? object_index(*chest) : 0;
}

// The index alone proves nothing once the object is gone, so both kind and place are compared.
bool chest_lies_at(Pos pos, int chest_index) {
    const object_record& object = object_list[chest_index];
    return object.tval == Tval::chest && object.pos() == pos;
}

bool open_chest(Pos pos, int chest_index) {
    command_energy = normal_action_energy;
    // Read before the traps can change it. A disarmed chest has a negative pval and opens without
    // a lock to pick.
    const int lock = object_list[chest_index].pval;
    if (lock > 0 && !pick_lock(player_creature, lock)) return true;

    if (chest_lies_at(pos, chest_index)) trigger_chest_trap(pos, chest_index);
    // Asked again because the traps just set off may have destroyed the chest.
    if (chest_lies_at(pos, chest_index)) scatter_chest_contents(false, pos, chest_index);
    return false;
}

bool disarm_chest(Pos pos, int chest_index) {
    object_record& chest = object_list[chest_index];
    command_energy = normal_action_energy;
    if (!is_object_known(chest)) return refuse_attempt("トラップが見あたらない。");
    if (chest_traps(chest.pval).none()) return refuse_attempt("箱にはトラップが仕掛けられていない。");

    const int difficulty = chest.pval;
    switch (roll_disarming(player_creature, difficulty)) {
    case DisarmResult::failed: return fail_attempt("箱のトラップ解除に失敗した。");
    case DisarmResult::disarmed:
        show_message("箱に仕掛けられていたトラップを解除した。");
        // The negative value removes traps and lock at once, yet keeps the size from which
        // contents_of() takes the level.
        chest.pval = static_cast<std::int16_t>(-difficulty);
        gain_experience(player_creature, difficulty);
        break;
    case DisarmResult::set_off:
        request_sound_effect(Sound::fail);
        show_message("トラップを作動させてしまった！");
        trigger_chest_trap(pos, chest_index);
        break;
    }
    return false;
}

void scatter_chest_contents(bool scatter, Pos pos, int chest_index) {
    object_record& chest = object_list[chest_index];
    // Must be read before the pval is cleared, or the chest would count as empty.
    const ChestContents contents = contents_of(chest);
    chest.pval = 0;
    mark_identified(chest);

    const ScopedValue no_chests(no_chest_draw, true);
    object_generation_level = static_cast<std::int16_t>(contents.level);
    for (int left = contents.count; left > 0; --left) {
        object_record object;
        if (contents.may_be_gold && percent_chance(25)) {
            make_gold_object(object);
        } else if (!create_random_object(object, contents.quality, contents.level)) {
            // A failed creation still uses up one of the count, so fewer objects may come out.
            continue;
        }

        if (scatter) {
            drop_somewhere_on_floor(object);
        } else {
            drop_object_near(object, never_breaks, pos);
        }
    }
    object_generation_level = base_generation_level;
}
