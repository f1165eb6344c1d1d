/*
 * Decides what a dead monster leaves: its inventory, its remains, a reward tied to its species or
 * symbol, and the treasure of a dungeon's guardian. The four public functions are independent and
 * put things down at or near the monster's grid. Objects made here are enchanted at the global
 * object_generation_level, so that must still hold the right value when they run. Fixed artifacts
 * are tracked by the made flag in a_info, which keeps trophies and guardian artifacts from being
 * chosen twice.
 */
#include "monster/death/drops.h"

#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/traits.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "object/artifact/fixed_artifact.h"
#include "object/drop.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "town/bounty.h"
#include "world/current_dungeon.h"

namespace {

constexpr int inventory_breakage = 25;

// A template, so that each tval yields a plain function that can stand in the table below or be
// passed as a KindHook.
template <Tval tval>
bool is_kind_of(int kind) {
    return k_info[kind].tval == tval;
}

// Broken blades have svals up to that of the broken sword, and are left out.
bool is_whole_sword(int kind) {
    return is_kind_of<Tval::sword>(kind) && k_info[kind].sval > sval::sword::broken_sword;
}

bool is_magic_book(int kind) {
    // Relies on the book tvals lying next to each other, from life to crusade.
    return is_between(k_info[kind].tval, Tval::life_book, Tval::crusade_book);
}

bool is_higher_book(int kind) {
    // Arcane books never count as higher, whatever their sval.
    return is_magic_book(kind) && !is_kind_of<Tval::arcane_book>(kind) && k_info[kind].sval > sval::book::second;
}

/// A monster that looks like an object leaves one.
struct SymbolDrop {
    char symbol;
    // The shallowest current_level at which the symbol gives a drop.
    int min_level;
    KindHook kinds;
};

constexpr SymbolDrop symbol_drops[] = {
    {'(', 1, is_kind_of<Tval::cloak>},
    {'/', 5, is_kind_of<Tval::polearm>},
    {'[', 20, is_kind_of<Tval::hard_armour>},
    {'\\', 5, is_kind_of<Tval::hafted>},
    {'|', 0, is_whole_sword},
};

void drop_random_object(KindHook kinds, Pos pos) {
    // The hook narrows the choice of kinds for the object created below.
    const ScopedValue limited(kind_hook, kinds);
    object_record object;
    // If no object can be made, nothing is dropped.
    if (create_random_object(object, {}, object_generation_level)) drop_object_near(object, never_breaks, pos);
}

object_record make_enchanted(int kind, creature_record& player, MakeModes mode = {}) {
    object_record object = make_plain_object(kind);
    // The ban on fixed artifacts is added to whatever mode the caller gives, so no caller can
    // leave it out.
    enchant_new_object(object, player, object_generation_level, mode | MakeMode::no_fixed_artifact);
    return object;
}

void drop_enchanted(Tval tval, int sval, creature_record& player, Pos pos) {
    drop_object_near(make_enchanted(find_object_kind(tval, sval), player), never_breaks, pos);
}

// The artifact is marked as made once it lies on the floor. If it found no place, preserve_mode
// leaves it unmade so that it can turn up again; without that mode it is marked as made and lost.
void drop_artifact(int artifact, const creature_record& player, Pos pos) {
    if (drop_fixed_artifact_near(artifact, pos)) {
        mark_artifact_made(artifact, player);
    } else if (!preserve_mode) {
        a_info[artifact].made = true;
    }
}

void drop_god_trophy(const creature_record& player, Pos pos) {
    std::vector<int> unclaimed;
    for (const int trophy :
         {artifact_id::first_god_trophy, artifact_id::second_god_trophy, artifact_id::third_god_trophy}) {
        // Only trophies not yet made are drawn from, so a kill gives one at most, and none once
        // all three exist.
        if (!a_info[trophy].made) unclaimed.push_back(trophy);
    }
    if (!unclaimed.empty()) drop_artifact(random_choice(unclaimed), player, pos);
}

void drop_regalia(Tval tval, int sval, int artifact, const creature_record& player, Pos pos) {
    object_record object = make_plain_object(tval, sval);
    // The artifact number must be set before complete_fixed_artifact, which has only the object to
    // tell it which artifact to complete.
    object.name1 = artifact;
    complete_fixed_artifact(object, player);
    drop_object_near(object, never_breaks, pos);
}

void drop_by_symbol(int species, Pos pos) {
    if (species_id::is_among(species, species_id::without_symbol_drop) || species == species_id::swordless_blade)
        return;
    for (const SymbolDrop& drop : symbol_drops) {
        if (drop.symbol == species_info[species].symbol && current_level >= drop.min_level)
            drop_random_object(drop.kinds, pos);
    }
}

/// A body that was struck far too hard is mostly reduced to its bones.
bool leaves_whole_corpse(const creature_record& monster, const Species& species) {
    // A species that can leave just one kind of remains always leaves that kind; the callers have
    // made sure that it has at least one.
    if (!species.has(Trait::leaves_skeleton)) return true;
    if (!species.has(Trait::leaves_corpse)) return false;
    if (species.is_unique()) return true;
    // With 100 hit points at most, anything below -25 counts as mangled. A corpse then stays whole
    // one time in five, otherwise four times in five.
    const bool mangled = monster.hp < -(monster.max_hp / 4);
    return mangled ? one_in(5) : !one_in(5);
}

} // namespace

void drop_inventory(const creature_record& monster) {
    for (const object_record& object : monster.inventory) {
        if (object.exists()) drop_object_near(object, inventory_breakage, monster.pos());
    }
}

void drop_remains(const creature_record& monster, creature_record& player) {
    const Species& species = species_info[monster.species];
    // The chance comes first, so every kill but a unique's spends it, whether remains could be left or not.
    const bool chance = species.is_unique() || one_in(4);
    if (!species.has(Trait::leaves_corpse) && !species.has(Trait::leaves_skeleton)) return;
    if (in_arena || in_monster_battle || monster.is_clone()) return;
    // A pet of the species wanted today leaves no body.
    if (monster.is_pet() && monster.species == today_target_species) return;
    if (!chance) return;

    const int state = leaves_whole_corpse(monster, species) ? sval::corpse::corpse : sval::corpse::skeleton;
    object_record remains = make_enchanted(find_object_kind(Tval::corpse, state), player);
    // The remains carry the species of the monster in pval.
    remains.pval = monster.species;
    drop_object_near(remains, never_breaks, monster.pos());
}

void drop_species_reward(const creature_record& monster, creature_record& player) {
    const Pos pos = monster.pos();
    // These species end here, whether a trophy falls or not, so they never reach the drops by
    // symbol.
    if (species_id::is_among(monster.species, species_id::relic_droppers)) {
        if (player.personality == Personality::lazy) drop_god_trophy(player, pos);
        return;
    }

    switch (monster.species) {
    case species_id::chaos_patron:
        drop_regalia(Tval::hafted, sval::hafted::great_hammer, artifact_id::tyrant_hammer, player, pos);
        drop_regalia(Tval::crown, sval::crown::massive, artifact_id::tyrant_crown, player, pos);
        break;
    case species_id::rare_sword_dropper:
        // Only rolls below 15 count, so the chance is 14 in 100.
        if (roll_die(100) < 15) drop_enchanted(Tval::sword, sval::sword::chaos_blade, player, pos);
        break;
    case species_id::book_dropper:
        // Books begin at level 10. From level 50 on, one drop in five is limited to the higher
        // books.
        if (current_level > 9)
            drop_random_object(current_level > 49 && one_in(5) ? is_higher_book : is_magic_book, pos);
        break;
    case species_id::broken_sword_dropper:
        drop_object_near(
            make_plain_object(Tval::sword, random_choice({sval::sword::broken_dagger, sval::sword::broken_sword})),
            never_breaks, pos);
        break;
    case species_id::silver_can_dropper:
        // Every fifth kill pays. This relies on the kill count in the species' lore.
        if (species_info[monster.species].lore.kills % 5 != 0) break;
        [[fallthrough]];
    case species_id::golden_can_dropper: drop_enchanted(Tval::chest, sval::chest::sealed_can, player, pos); break;
    default: drop_by_symbol(monster.species, pos);
    }
}

void drop_guardian_treasure(const creature_record& monster, creature_record& player) {
    const Dungeon& dungeon = current_dungeon();
    // The trait alone is not enough: the monster must also be the guardian of the dungeon that the
    // player is in now.
    if (!creature_has_trait(Trait::dungeon_guardian, monster) || monster.species != dungeon.final_guardian) return;

    // Noted before the drop, since drop_artifact can set the made flag and the next test needs the
    // state from before it.
    const bool artifact_due = dungeon.final_artifact != 0 && !a_info[dungeon.final_artifact].made;
    if (artifact_due) drop_artifact(dungeon.final_artifact, player, monster.pos());
    // A dungeon's own object is given whether or not the artifact was due. The scroll is a
    // substitute for when there is neither an object nor an artifact to give.
    if (dungeon.final_object != 0 || !artifact_due) {
        const int kind = dungeon.final_object != 0 ? dungeon.final_object
                                                   : find_object_kind(Tval::scroll, sval::scroll::acquirement);
        drop_object_near(make_enchanted(kind, player, MakeMode::good), never_breaks, monster.pos());
    }
    show_message_formatted("あなたは%sを制覇した！", dungeon.name);
}
