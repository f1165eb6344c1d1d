#include "world/generate/mapped_levels.h"

#include "data/map_file.h"
#include "model/fixed_features.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "monster/placement/species_filters.h"
#include "save/play_record.h"
#include "world/generate/dungeon_level.h"
#include "world/generate/grid_building.h"

namespace {

/// The map tells its size only at its end, so it is laid, and peopled, on the largest floor there is.
void lay_map_in_rock(int section) {
    set_floor_size(max_floor_height, max_floor_width);
    for (const Pos pos : floor_area()) build_grid(pos, terrain_permanent, CellInfo::mark_solid);

    prepare_species_allocation({}, choose_wilderness_species_filter());
    process_quest_file(section, MapFileMode::quest_data | MapFileMode::player_position,
                       {0, 0, max_floor_height, max_floor_width});
}

} // namespace

void generate_quest_level() {
    const quest_record& quest = quest_list[current_quest];
    // Nobody has read the header of a quest that is reached by its stairs alone.
    if (quest.type == QuestType::none) process_quest_file(current_quest, MapFileMode::quest_data);

    current_level = base_generation_level = monster_generation_level = object_generation_level = quest.level;
    if (record_stair) record_play_event(PlayEvent::quest_entered, current_quest);
    lay_map_in_rock(current_quest);
}

void build_fortress_layout_level(int layout) {
    lay_map_in_rock(layout);
}
