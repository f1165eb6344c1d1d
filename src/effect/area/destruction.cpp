/*
 * Wrecks the floor: it destroys an area around a centre, dissolves the walls of the whole floor,
 * or invokes a void that is either released or falls back on its caller. An area has two paths,
 * one for a floor being built, which writes cells directly, and one in play, which also looks
 * after light, quest monsters and unknown artifacts and then requests updates. Both sweeps first
 * ask whether the floor withstands them, and then return false with nothing changed.
 */
#include "effect/area/destruction.h"

#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/upheaval.h"
#include "effect/area/waking.h"
#include "effect/teleport/teleport.h"
#include "model/class_magic.h"
#include "model/fixed_features.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "object/artifact/fixed_artifact.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/flow.h"
#include "world/grid_terrain.h"
#include "world/sight/monster_light.h"
#include "world/sight/seeing.h"

namespace {

/// Half of the destroyed grids fill with rock.
constexpr int rubble_rolls = 200;
constexpr int rock_rolls = 100;

void erase_room_marks(Pos pos) {
    cell_at(pos).info.clear(CellInfo::remembered | CellInfo::glowing | CellInfo::vault_grid | CellInfo::room_grid);
    engravings.set(pos, "");
}

void report_artifact_lost_in_building(const object_record& object) {
    if (object.is_fixed_artifact()) {
        show_message_formatted("伝説のアイテム (%s) は生成中に*破壊*された。",
                               describe_object(object, ObjectDesc::name_only | ObjectDesc::as_known));
    } else if (object.is_random_artifact()) {
        show_message("ランダム・アーティファクトの1つは生成中に*破壊*された。");
    }
}

void destroy_grid_while_building(Pos pos) {
    delete_monster_at(pos);
    // Artifacts are released while the objects can still be visited, before the grid is cleared.
    // All this precedes the permanent test, so a permanent grid loses its contents but keeps its
    // feature.
    for (const object_record& object : objects_at(pos)) {
        release_fixed_artifact(object);
        if (cheat_peek) report_artifact_lost_in_building(object);
    }
    clear_grid_objects(pos);
    if (grid_has(pos, Terrain::permanent)) return;

    grid_cell& cell = cell_at(pos);
    const int roll = random_below(rubble_rolls);
    cell.mimic = 0;
    if (roll >= rock_rolls) {
        cell.f_idx = random_floor_feature();
        cell.set_building_mark(CellInfo::mark_floor);
    } else if (fallen_rock(roll) == terrain_granite) {
        cell.f_idx = random_fill_wall_feature();
        cell.set_building_mark(CellInfo::mark_extra);
    } else {
        cell.f_idx = fallen_rock(roll);
    }
}

/// A quest's monster is thrown clear instead. False when it has nowhere to go.
bool clear_away_monster(creature_record& monster, int radius) {
    if (species_info[monster.species].has(Trait::quest_monster)) {
        monster.hp = monster.max_hp;
        // The far edge of the area is at most twice the radius away, so one grid more aims beyond
        // it: radius 15 asks for 31.
        return teleport_creature(monster, 2 * radius + 1);
    }
    record_named_pet_event(PetEvent::destroyed, monster);
    delete_monster_record(monster);
    return true;
}

void destroy_grid(Pos pos, int radius) {
    // If a quest monster can't be moved, the grid keeps its objects and feature too.
    if (creature_record* monster = monster_at(pos); monster != nullptr && !clear_away_monster(*monster, radius)) return;
    if (preserve_mode) {
        for (const object_record& object : objects_at(pos)) release_unknown_artifact(object);
    }
    clear_grid_objects(pos);
    if (grid_has(pos, Terrain::permanent)) return;

    const int roll = random_below(rubble_rolls);
    set_grid_feature(player_creature, roll < rock_rolls ? fallen_rock(roll) : random_floor_feature(), pos);
}

void dazzle(creature_record& player) {
    show_message("燃えるような閃光が発生した！");
    // Either resistance is enough. Otherwise 11 to 20 is added to any blindness already running.
    if (!player.resists_blindness && !player.resists(Resist::light))
        set_timed_blind(player, player.timed_blind + 10 + roll_die(10));
}

/// The rim of the wilderness is a permanent wall that looks like open ground; it counts as open.
bool is_open_to_the_void(Pos pos) {
    const Feature& feature = feature_at(pos);
    if (feature.has(Terrain::project)) return true;
    const int mimic = cell_at(pos).mimic;
    return feature.has(Terrain::permanent) && mimic != 0 && f_info[mimic].has(Terrain::project);
}

void release_the_void(creature_record& creature) {
    constexpr std::pair<effect_type, int> waves[] = {{GF_ROCKET, 2}, {GF_MANA, 3}, {GF_NUKE, 4}};
    for (const auto& [effect, radius] : waves) {
        // A wave goes out in all eight directions before the next, wider one starts: 24 balls of
        // 175 in all.
        for (const int direction : keypad_directions) launch_ball(creature, direction, effect, 175, radius);
    }
}

void void_backfires(creature_record& creature) {
    const bool prays = m_info[class_row(creature.class_index)].book_kind == Tval::life_book;
    show_message_formatted("あなたは%sを壁に近すぎる場所で唱えてしまった！", prays ? "祈り" : "呪文");
    show_message("大きな爆発音があった！");
    if (!one_in(666)) {
        // At level 50 the radius is 65 to 75. One time in 666 the walls of the whole floor are
        // dissolved instead; the damage of 101 to 250 below follows either way.
        const bool collapsed = obliterate_area(creature, creature.pos(), 15 + creature.level + random_below(11));
        show_message(collapsed ? "ダンジョンが崩壊した..." : "ダンジョンは大きく揺れた。");
    } else if (!disintegrate_all_walls_on_floor(creature)) {
        show_message("ダンジョンは一瞬静まり返った。");
    }
    damage_creature(nullptr, creature, DamageKind::hazard, 100 + roll_die(150), "自殺的な虚無招来");
}

void disintegrate_inner_grid(Pos pos) {
    cell_at(pos).info.clear(CellInfo::vault_grid | CellInfo::room_grid);
    if (creature_record* monster = monster_at(pos)) wake_monster_visibly(*monster);
    if (grid_has(pos, Terrain::hurt_disi)) alter_grid_by_action(pos, Terrain::hurt_disi);
}

/// The border stays what it is, and only changes its look.
void disintegrate_border_look(grid_cell& cell) {
    if (cell.mimic == 0 || !f_info[cell.mimic].has(Terrain::hurt_disi)) return;
    cell.mimic = feature_after_action(cell.mimic, Terrain::hurt_disi);
    // The remembered mark was made for the old look, so it goes unless the new look is one to
    // remember.
    if (!f_info[cell.mimic].has(Terrain::remember)) cell.info.clear(CellInfo::remembered);
}

} // namespace

bool obliterate_area(creature_record& caster, Pos centre, int radius, bool while_building) {
    if (floor_withstands_upheaval()) return false;
    const std::vector<Pos> grids = grids_within(centre, radius);
    if (while_building) {
        for (const Pos pos : grids) {
            erase_room_marks(pos);
            // The centre loses its room marks but keeps its feature and contents.
            if (pos != centre) destroy_grid_while_building(pos);
        }
        return true;
    }

    creature_record& player = player_creature;
    const Pos caster_pos = caster.pos();
    forget_monster_lit_grids();
    for (const Pos pos : grids) {
        erase_room_marks(pos);
        cell_at(pos).info.clear(CellInfo::unsafe);
        // The centre and the grids of the caster and the player are spared, so nobody standing
        // there is deleted or walled in.
        if (!is_one_of(pos, centre, caster_pos, player.pos())) destroy_grid(pos, radius);
    }
    // This has to follow the loop, which took the glow from every grid of the area.
    restore_natural_light(grids);
    if (std::ranges::count(grids, player.pos()) != 0) dazzle(player);

    clear_flow_and_scent();
    request_updates_after_upheaval();
    end_hiding_on_glowing_grid(player);
    return true;
}

void invoke_void(creature_record& creature) {
    // Openness is tested first, so the void can be released even on a floor that withstands
    // upheaval.
    if (std::ranges::all_of(neighbour_steps, [&](Pos step) { return is_open_to_the_void(creature.pos() + step); })) {
        release_the_void(creature);
    } else if (floor_withstands_upheaval()) {
        show_message("地面が揺れた。");
    } else {
        void_backfires(creature);
    }
}

bool disintegrate_all_walls_on_floor(creature_record&) {
    if (floor_withstands_upheaval()) return false;
    for (const Pos pos : floor_area()) {
        // Border cells keep their real feature, so the floor stays enclosed however much of the
        // inside dissolves.
        if (is_inner_grid(pos)) {
            disintegrate_inner_grid(pos);
        } else {
            disintegrate_border_look(cell_at(pos));
        }
    }
    request_updates_after_upheaval();
    return true;
}
