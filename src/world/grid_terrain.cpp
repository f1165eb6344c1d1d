/*
 * Answers two placement questions by weighing a grid's terrain flags together with the objects,
 * the monster or the player on it.
 */
#include "world/grid_terrain.h"

#include "model/creature.h"
#include "model/object_list.h"
#include "object/object_list.h"

bool grid_can_be_overwritten(Pos pos) {
    return !grid_has(pos, Terrain::permanent) && objects_at(pos).find(has_artifact_name) == nullptr;
}

bool grid_is_vacant(Pos pos) {
    return is_inner_grid(pos) && grid_has(pos, Terrain::place) && cell_at(pos).monster_index == 0 &&
           pos != player_creature.pos();
}
