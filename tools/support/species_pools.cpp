/*
 * Draws monsters and objects at random under the conditions of summons, theme rooms and dungeon
 * floors, and adds a line to the caller's faults wherever nothing comes out. The three checks set
 * the game's own globals for dungeon, level and summon through scoped values, because the drawing
 * code takes little more than a level. The monster checks all end in one helper, which puts a
 * filter in force and repeats the draw until somebody turns up. A fault does not stop the run, so
 * one pass lists every gap found. The game data must be loaded beforehand.
 */
#include <string_view>

#include "core/format.h"
#include "core/scoped_value.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/location.h"
#include "model/summon_type.h"
#include "monster/placement/species_choice.h"
#include "monster/placement/species_filters.h"
#include "monster/placement/summoning.h"
#include "object/make/kind_choice.h"
#include "support/data_checks.h"
#include "world/generate/room/room_themes.h"

namespace {

/// A draw can miss by bad luck only when nearly nobody qualifies, so a few tries settle it.
constexpr int tries_per_pool = 20;

/// Theme rooms draw their inhabitants this much deeper than the floor.
constexpr int theme_level_boost = 11;

/// Kin are called by the caster's symbol, and these symbols have casters who call them.
constexpr std::string_view kin_symbols = "hkI#oTOPyKdAuUVp";

/// The summon types that someone must answer: all but those that call for nobody on purpose.
constexpr summon_type answered_summons[] = {
    summon_type::ant,
    summon_type::spider,
    summon_type::hound,
    summon_type::hydra,
    summon_type::angel,
    summon_type::demon,
    summon_type::undead,
    summon_type::dragon,
    summon_type::greater_undead,
    summon_type::ancient_dragon,
    summon_type::greater_demon,
    summon_type::amberite,
    summon_type::unique,
    summon_type::mold,
    summon_type::bat,
    summon_type::flesh_mound,
    summon_type::vortex,
    summon_type::living_coins,
    summon_type::mimic,
    summon_type::rocket_demon,
    summon_type::dawn_legion,
    summon_type::animal,
    summon_type::animal_companion,
    summon_type::phantom_servant,
    summon_type::blue_fiend,
    summon_type::living,
    summon_type::living_ancient_dragon,
    summon_type::golem,
    summon_type::elemental,
    summon_type::summoned_vortex,
    summon_type::hybrid,
    summon_type::bird,
    summon_type::exploder,
    summon_type::living_exploder,
    summon_type::ancient_wraith,
    summon_type::louse,
    summon_type::dungeon_guardian,
    summon_type::knight,
    summon_type::great_eagle,
    summon_type::piranha,
    summon_type::armageddon_angel,
    summon_type::armageddon_demon,
};

/// Whether the prepared draw at `level` finds anyone.
bool someone_is_drawn(const SpeciesFilter& filter, int level) {
    // Stays in force for the whole loop, since the draw below is given only a level and no filter.
    const ScopedSpeciesFilter scope({}, filter);
    for (int attempt = 0; attempt < tries_per_pool; ++attempt) {
        // Zero stands for nobody. The first hit ends the loop, so a healthy pool usually costs few
        // draws. If even half of the draws missed independently, twenty misses in a row would come
        // about once in a million.
        if (choose_species_by_level(level) != 0) return true;
    }
    return false;
}

/// At the bottom of the deep dungeon, where every species may come.
struct DeepestFloor {
    ScopedValue<std::uint8_t> dungeon{dungeon_type, dungeon_id::labyrinth};
    // Read from the dungeon table, so the checks follow the labyrinth when its depth changes.
    ScopedValue<std::int16_t> level{current_level, static_cast<std::int16_t>(d_info[dungeon_id::labyrinth].max_depth)};
};

void check_summons(DataFaults& faults) {
    const DeepestFloor floor;
    for (const summon_type type : answered_summons) {
        // The type reaches the filter by capture and is also set globally, so both agree during
        // the draw.
        const ScopedValue under_way(current_summon_type, type);
        const auto filter = [type](int species) { return summon_type_filter(species, type); };
        if (!someone_is_drawn(filter, current_level)) {
            faults.push_back(format_text("nobody answers the summon type %d", static_cast<int>(type)));
        }
    }
    // Kin are tested apart from the list above because the answer depends on `kin_symbol` too:
    // each symbol is a pool of its own and needs its own draw.
    const ScopedValue under_way(current_summon_type, summon_type::kin);
    for (const char symbol : kin_symbols) {
        const ScopedValue kin(kin_symbol, symbol);
        const auto filter = [](int species) { return summon_type_filter(species, summon_type::kin); };
        if (!someone_is_drawn(filter, current_level)) faults.push_back(format_text("no kin of symbol %c", symbol));
    }
}

void check_themes(std::span<const RoomTheme> table, const char* kind, DataFaults& faults) {
    const ScopedValue dungeon(dungeon_type, static_cast<std::uint8_t>(dungeon_id::labyrinth));
    for (const RoomTheme& theme : table) {
        // A theme is tried on the shallowest floor that allows it, but never above level 1. A
        // minimum of 0 gives level 1 and draws at 12; a minimum of 20 draws at 31.
        const ScopedValue level(current_level, static_cast<std::int16_t>(std::max(theme.min_level, 1)));
        bool found = false;
        // The theme is prepared afresh on each try, so one preparation that admits nobody does not
        // condemn it. A fault therefore takes 20 preparations of 20 draws, 400 misses in all.
        for (int attempt = 0; attempt < tries_per_pool && !found; ++attempt) {
            found = someone_is_drawn(theme.prepare().accepts, current_level + theme_level_boost);
        }
        if (!found) faults.push_back(format_text("the %s theme %s has no inhabitants", kind, theme.name));
    }
}

void check_depths(DataFaults& faults) {
    prepare_kind_allocation();
    for (int dungeon = 1; dungeon < d_info.count(); ++dungeon) {
        // An entry without a name is passed over, as is entry 0.
        if (d_info[dungeon].name.empty()) continue;
        const ScopedValue in_dungeon(dungeon_type, static_cast<std::uint8_t>(dungeon));
        // Both ends count: depths 10 to 12 give three floors. A minimum of 0 is raised to 1.
        for (int level = std::max<int>(d_info[dungeon].min_depth, 1); level <= d_info[dungeon].max_depth; ++level) {
            const ScopedValue at_level(current_level, static_cast<std::int16_t>(level));
            if (!someone_is_drawn(default_species_filter, level)) {
                faults.push_back(format_text("dungeon %d level %d has no monsters", dungeon, level));
            }
            // Objects are drawn without a filter, and a single draw of 0 counts as a fault here.
            if (choose_object_kind({}, level) == 0) {
                faults.push_back(format_text("dungeon %d level %d has no objects", dungeon, level));
            }
        }
    }
}

} // namespace

void check_species_pools(DataFaults& faults) {
    check_summons(faults);
    check_themes(nest_theme_table, "nest", faults);
    check_themes(pit_theme_table, "pit", faults);
    check_depths(faults);
}
