/*
 * Applies one effect to the terrain of one grid and tells whether the player noticed.
 * `project_on_grid` weakens the damage by distance, lets the effect fell a tree, then runs the
 * rule for the effect type and redraws the grid. The rules work directly on the shared map, so
 * names, disguises and visibility that a message needs are read before the change. A broken mirror
 * launches a new projection from inside its rule, so the mirror must be gone before that starts.
 */
#include "effect/projection/on_grid.h"

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "game/command/doors.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/dungeon.h"
#include "model/fixed_features.h"
#include "model/flag_words.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/sound.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "object/trap_placement.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

/// One effect on the terrain of one grid. Each rule tells whether the player noticed.
struct GridHit {
    // May be null. Code that needs a creature goes through `actor`.
    creature_record* caster;
    Pos pos;
    int damage;

    // Gives a reference into the map, so a const `GridHit` can still change the grid. Only its own
    // three fields are fixed.
    grid_cell& cell() const { return cell_at(pos); }
    bool has(Terrain flag) const { return grid_has(pos, flag); }
    bool in_view() const { return grid_in_view(pos); }
    bool remembered() const { return cell().info.has(CellInfo::remembered); }

    /// The player stands in for a missing caster.
    creature_record& actor() const { return caster != nullptr ? *caster : player_creature; }

    void become(FeatureId feature) const { set_grid_feature(player_creature, feature, pos); }

    void memorise_and_redraw() const {
        memorize_grid(player_creature, pos);
        redraw_grid(player_creature, pos);
    }

    /// For changes that open a way for monsters.
    void break_by(Terrain action) const {
        alter_grid_by_action(pos, action);
        // Asks for the flow to be worked out again now that the way may be open.
        player_creature.update_word |= Update::flow;
    }
};

/// How an effect ends a tree; null when it leaves it standing.
const char* tree_fate(effect_type effect) {
    switch (effect) {
    case GF_POIS:
    case GF_NUKE:
    case GF_DEATH_RAY: return "枯れた";
    case GF_TIME: return "縮んだ";
    case GF_ACID: return "溶けた";
    case GF_COLD:
    case GF_ICE: return "凍り、砕け散った";
    case GF_ELEC:
    case GF_FIRE:
    case GF_PLASMA: return "燃えた";
    case GF_SHARDS:
    case GF_SOUND:
    case GF_FORCE:
    case GF_MANA:
    case GF_METEOR:
    case GF_CHAOS:
    case GF_DISENCHANT:
    case GF_GRAVITY:
    case GF_ROCKET:
    case GF_SEEKER:
    case GF_SUPER_RAY: return "粉砕された";
    default: return nullptr;
    }
}

bool fell_tree(const GridHit& hit, effect_type effect) {
    const char* fate = tree_fate(effect);
    // Both tests come before the message, so an effect without a fate leaves the tree alone.
    if (fate == nullptr || !hit.has(Terrain::tree)) return false;
    show_message_formatted("木は%s。", fate);
    // One tree in three leaves brake, the others grass.
    hit.become(one_in(3) ? terrain_brake : terrain_grass);
    return hit.remembered();
}

void destroy_with_flash(const GridHit& hit, Terrain action) {
    // Shown before the change, while the trap or door is still in place.
    if (hit.in_view()) show_message("まばゆい閃光が走った！");
    alter_grid_by_action(hit.pos, action);
}

bool mark_free_of_traps(const GridHit& hit) {
    // A blind actor, or a grid out of view, leaves the warning mark on the grid.
    if (hit.actor().timed_blind != 0 || !hit.in_view()) return false;
    hit.cell().info.clear(CellInfo::unsafe);
    return true;
}

void unlock_door(const GridHit& hit) {
    // The feature number is copied, so that it can be compared with the grid after the change. The
    // click is heard only if the door really became something else.
    const FeatureId door = hit.cell().f_idx;
    if (!feature_is_closed_door(door) || f_info[door].power == 0 || !hit.has(Terrain::open)) return;
    alter_grid_by_action(hit.pos, Terrain::disarm);
    if (hit.in_view() && hit.cell().f_idx != door) show_message("カチッと音がした！");
}

bool disarm(const GridHit& hit) {
    // Remembered before the door is revealed, because the return value still needs to know that it
    // was secret.
    const bool secret_door = grid_is_secret_door(hit.cell());
    if (secret_door) reveal_hidden_grid(hit.pos);
    if (hit.has(Terrain::trap)) destroy_with_flash(hit, Terrain::disarm);
    unlock_door(hit);
    // Revealing a secret door in view counts as noticed even when a blind actor cannot mark the
    // grid free of traps.
    return mark_free_of_traps(hit) || (secret_door && hit.in_view());
}

bool destroy_door_or_trap(const GridHit& hit) {
    if (hit.has(Terrain::trap) || hit.has(Terrain::door)) destroy_with_flash(hit, Terrain::tunnel);
    return mark_free_of_traps(hit);
}

bool jam_door(const GridHit& hit) {
    if (!hit.has(Terrain::spike)) return false;
    // Looked up before the spike goes in, so the message names what the player saw.
    const Feature& shown = apparent_feature_at(hit.pos);
    const FeatureId disguise = hit.cell().mimic;
    alter_grid_by_action(hit.pos, Terrain::spike);
    // Puts back the disguise held before the change, so that a jammed door goes on looking as it
    // did.
    hit.cell().mimic = disguise;
    hit.memorise_and_redraw();

    // If what the player saw there could not be opened, a message about a stuck door would give
    // the disguise away.
    if (!hit.in_view() || !shown.has(Terrain::open)) return false;
    show_message_formatted("%sに何かがつっかえて開かなくなった。", shown.name);
    return true;
}

bool melt_rock(const GridHit& hit) {
    if (!hit.has(Terrain::hurt_rock)) return false;
    // Decided before the rock is broken, and the message too must come first, since it names the
    // present feature.
    const bool noticed = hit.in_view() && hit.remembered();
    if (noticed) show_message_formatted("%sが溶けて泥になった！", apparent_feature_at(hit.pos).name);
    hit.break_by(Terrain::hurt_rock);
    return noticed;
}

/// Floor without a placed feature or objects.
bool is_clear_floor(const GridHit& hit) {
    const grid_cell& cell = hit.cell();
    return hit.has(Terrain::floor) && !cell.info.has(CellInfo::placed_feature) && cell.first_object == 0;
}

/// Floor with nothing on it but, perhaps, the player.
bool is_bare_floor(const GridHit& hit) {
    return is_clear_floor(hit) && hit.cell().monster_index == 0;
}

/// True when it was built.
bool build(const GridHit& hit, FeatureId feature) {
    // The player's grid needs its own test, because `is_bare_floor` looks only for a monster.
    if (!is_bare_floor(hit) || hit.pos == player_creature.pos()) return false;
    hit.become(feature);
    return true;
}

/// A caster may ward the grid it stands on.
void place_glyph(const GridHit& hit) {
    const bool own_grid = hit.pos == hit.actor().pos();
    // On its own grid the caster may be a monster, so the monster index is ignored there and clear
    // floor is enough. Anywhere else the grid must hold neither monster nor player.
    if (own_grid ? !is_clear_floor(hit) : !is_bare_floor(hit) || hit.pos == player_creature.pos()) return;
    hit.cell().info.set(CellInfo::placed_feature);
    // The glyph lies in `mimic`, while the floor feature beneath it is unchanged.
    hit.cell().mimic = terrain_glyph;
    hit.memorise_and_redraw();
}

/// The damage is the depth: 1 only wets the floor.
void flood(const GridHit& hit, FeatureId shallow, FeatureId deep) {
    if (hit.has(Terrain::permanent)) return;
    // Deep liquid replaces any terrain that is not permanent, but shallow liquid only floor. The
    // depth is the damage after its loss over distance, and at 0 nothing happens.
    if (hit.damage > 1) hit.become(deep);
    if (hit.damage == 1 && hit.has(Terrain::floor)) hit.become(shallow);
}

bool show_changed_light(const GridHit& hit) {
    redraw_grid(player_creature, hit.pos);
    refresh_grids_beyond(player_creature, hit.pos);
    const bool noticed = player_sees_grid(player_creature, hit.pos);
    // The light decides whether a monster on the grid can be seen, so its view is brought up to
    // date as well.
    if (creature_record* monster = monster_at(hit.pos)) update_monster_view(player_creature, *monster, false);
    return noticed;
}

bool light_grid(const GridHit& hit) {
    if (dungeon_has(DungeonFlag::darkness)) return false;
    // The grid must glow before it is memorised and looked at, so that both see the new light.
    hit.cell().info.set(CellInfo::glowing);
    memorize_grid(player_creature, hit.pos);
    const bool noticed = show_changed_light(hit);

    creature_record& actor = hit.actor();
    // Light ends the actor's shadow only when it falls on the grid where the actor stands.
    if (actor.defence_bits.has(DefenceBit::shadow) && actor.pos() == hit.pos) set_timed_shadow(actor, false);
    return noticed;
}

bool darken_grid(const GridHit& hit) {
    if (in_monster_battle || grid_is_mirror(hit.cell())) return false;
    // Below ground or at night, a grid beside a glowing feature cannot be darkened. On the surface
    // by day this test does not apply.
    if ((current_level > 0 || !is_daytime()) && grid_is_near_glowing_feature(hit.pos)) return false;

    hit.cell().info.clear(CellInfo::glowing);
    // Terrain flagged to be remembered stays on the player's map. Other terrain is forgotten and
    // then offered to the map again without its glow.
    if (!hit.has(Terrain::remember)) {
        hit.cell().info.clear(CellInfo::remembered);
        memorize_grid(player_creature, hit.pos);
    }
    show_changed_light(hit);
    return hit.in_view();
}

void shatter_mirror(const GridHit& hit) {
    if (!grid_is_mirror(hit.cell())) return;
    show_message("鏡が割れた！");
    request_sound_effect(Sound::glass);
    // The mirror is removed before the burst, which is itself a shards effect. If that reached a
    // mirror still standing here, it would shatter it again without end.
    remove_placed_feature(player_creature, hit.pos);
    burst_mirror_shards(hit.caster, hit.pos);
}

void shatter_glass(const GridHit& hit, int least_damage) {
    // Permanent glass never breaks, and other glass only when the damage reaches the least amount
    // given.
    if (!hit.has(Terrain::glass) || hit.has(Terrain::permanent) || hit.damage < least_damage) return;
    if (hit.in_view() && hit.remembered()) {
        show_message_formatted("%sが割れた！", apparent_feature_at(hit.pos).name);
        request_sound_effect(Sound::glass);
    }
    hit.break_by(Terrain::hurt_rock);
}

void disintegrate(const GridHit& hit) {
    const grid_cell& cell = hit.cell();
    // A mirror or glyph is a placed feature and is cleared away first. The terrain itself is then
    // tested separately, so one hit can take both.
    if (grid_is_mirror(cell) || grid_is_glyph(cell) || grid_is_minor_glyph(cell))
        remove_placed_feature(player_creature, hit.pos);
    if (hit.has(Terrain::hurt_disi) && !hit.has(Terrain::permanent)) hit.break_by(Terrain::hurt_disi);
}

bool change_terrain(const GridHit& hit, effect_type effect) {
    switch (effect) {
    case GF_KILL_TRAP: return disarm(hit);
    case GF_KILL_DOOR: return destroy_door_or_trap(hit);
    case GF_JAM_DOOR: return jam_door(hit);
    case GF_KILL_WALL: return melt_rock(hit);
    case GF_LITE:
    case GF_LITE_WEAK: return light_grid(hit);
    case GF_DARK:
    case GF_DARK_WEAK: return darken_grid(hit);
    // The player notices a new door only if it was built and the grid is remembered. The cases
    // that end in `break` report nothing.
    case GF_MAKE_DOOR: return build(hit, door_features(DoorKind::plain).closed) && hit.remembered();
    case GF_MAKE_TREE: build(hit, terrain_tree); break;
    case GF_STONE_WALL: build(hit, terrain_granite); break;
    case GF_MAKE_GLYPH: place_glyph(hit); break;
    case GF_MAKE_TRAP: place_trap_at(hit.pos); break;
    case GF_LAVA_FLOW: flood(hit, terrain_shallow_lava, terrain_deep_lava); break;
    case GF_WATER_FLOW: flood(hit, terrain_shallow_water, terrain_deep_water); break;
    case GF_ACID_FLOW: flood(hit, terrain_shallow_acid_swamp, terrain_deep_acid_swamp); break;
    case GF_POISON_FLOW: flood(hit, terrain_shallow_poison_swamp, terrain_deep_poison_swamp); break;
    case GF_DISINTEGRATE: disintegrate(hit); break;
    case GF_SHARDS:
    case GF_ROCKET:
        shatter_mirror(hit);
        // Shards need 50 damage to break glass, sound 200. A mirror has no such minimum.
        shatter_glass(hit, 50);
        break;
    case GF_SOUND:
        // An actor of level 40 or more leaves mirrors whole. Without a caster the player's level
        // is used.
        if (hit.actor().level < 40) shatter_mirror(hit);
        shatter_glass(hit, 200);
        break;
    default: break;
    }
    return false;
}

} // namespace

bool project_on_grid(creature_record* caster, int distance, Pos pos, int damage, effect_type effect) {
    const GridHit hit{caster, pos, damage_at_distance(damage, distance)};
    bool noticed = fell_tree(hit, effect);
    // The rule must run even if the tree was already noticed, which `|=` ensures and `||` would
    // not. It meets the terrain as the felled tree left it.
    noticed |= change_terrain(hit, effect);
    redraw_grid(player_creature, pos);
    return noticed;
}

void burst_mirror_shards(creature_record* breaker, Pos pos) {
    // The strength follows the breaker, or the player if there is none: level 31 gives 31 / 2 + 5
    // = 20.
    const int level = breaker != nullptr ? breaker->level : player_creature.level;
    launch_projection(breaker, 2, pos, level / 2 + 5, GF_SHARDS,
                      PROJ_AFFECT_ALL | PROJ_NO_FLIGHT | PROJ_NO_TRACK | PROJ_HIDE_ORIGIN);
}

bool grid_is_near_glowing_feature(Pos pos) {
    for (const Pos near : Area::around(pos, 1)) {
        // The position is checked before its feature is looked up, since neighbours are taken in
        // all directions. The apparent feature counts, so a disguised glow does not.
        if (is_on_floor(near) && apparent_feature_at(near).has(Terrain::glow)) return true;
    }
    return false;
}
