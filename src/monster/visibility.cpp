/*
 * Works out whether the player perceives each monster, by sight or by another sense, and acts on
 * the change. The distance comes first, since the range tests read it; then sight, detection and
 * the senses for minds and kinds are combined into one verdict. That verdict is compared with the
 * visibility and in-sight flags kept in the monster's record, so redrawing and disturbing follow
 * changes instead of repeating on every call. A monster perceived without being in sight is
 * visible but lacks the in-sight flag.
 */
#include "monster/visibility.h"

#include <algorithm>
#include <cstdlib>

#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/options.h"
#include "model/species_id.h"
#include "monster/horror.h"
#include "monster/monster_list.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

int rough_distance(Pos a, Pos b) {
    const int rows = std::abs(a.y - b.y);
    const int columns = std::abs(a.x - b.x);
    // The longer axis plus half the shorter: 6 rows and 3 columns give 6 + 1 = 7. The same grid
    // gives 1, never 0.
    return std::clamp(std::max(rows, columns) + std::min(rows, columns) / 2, 1, 255);
}

bool is_open_to_telepathy(const creature_record& monster) {
    if (creature_has_trait(Trait::mindless, monster)) return false;
    // A strange mind is open in one list slot of ten, such as 5, 15 or 25, so the answer stays the
    // same while the monster keeps its slot.
    return !creature_has_trait(Trait::strange_mind, monster) || monster.list_index % 10 == 5;
}

bool is_of_sensed_kind(const creature_record& viewer, const creature_record& monster) {
    const Species& species = species_info[monster.species];
    const auto& senses = viewer.senses_kinds;
    return (senses[Sense::undead] && is_undead_species(species)) ||
           (senses[Sense::demon] && is_demon_species(species)) || (senses[Sense::orc] && is_orc_creature(monster)) ||
           (senses[Sense::troll] && is_troll_creature(monster)) ||
           (senses[Sense::giant] && is_giant_species(species)) ||
           (senses[Sense::dragon] && is_dragon_species(species)) ||
           (senses[Sense::human] && is_plain_race_0_5_6_species(species)) ||
           (senses[Sense::nonliving] && creature_has_trait(Trait::lifeless, monster) && !is_undead_creature(monster)) ||
           (senses[Sense::unique] && species.is_unique());
}

bool senses_monster(const creature_record& viewer, const creature_record& monster) {
    return viewer.defence_bits.has(DefenceBit::form_empty_mind) ||
           (viewer.telepathy && is_open_to_telepathy(monster)) || is_of_sensed_kind(viewer, monster);
}

bool gives_off_heat(const creature_record& monster) {
    return !creature_has_trait(Trait::no_body_heat, monster) || creature_has_trait(Trait::burns_on_touch, monster);
}

bool sees_monster(const creature_record& viewer, const creature_record& monster) {
    if (!grid_in_view(monster.pos()) || viewer.timed_blind != 0) return false;
    // Concentration spares the tests of light, heat and invisibility, but not those of view and
    // blindness above.
    if (viewer.concentration >= 2) return true;
    if (monster.player_distance <= viewer.infravision && gives_off_heat(monster)) return true;
    return player_sees_grid(viewer, monster.pos()) &&
           (viewer.see_invisible || !creature_has_trait(Trait::unseen_body, monster));
}

/// Whether every coming and going of the monster interrupts the player.
bool disturbs_easily(const creature_record& viewer, const creature_record& monster) {
    // The shown species decides, so a disguised monster is judged by the kills and level of what
    // it seems to be.
    const Species& shown = species_info[monster.shown_species];
    return disturb_move || (disturb_high && shown.lore.total_kills != 0 && shown.level >= viewer.level);
}

void disturb_because_of(const creature_record& monster) {
    if (disturb_pets || monster.is_hostile()) disturb_player(player_creature, true);
}

void count_sighting(const creature_record& monster) {
    // Under a shape that is neither its own nor the disguise species, the monster adds nothing to
    // the lore.
    if (!is_one_of(monster.shown_species, species_id::disguise, monster.species)) return;
    SpeciesLore& lore = species_info[monster.shown_species].lore;
    if (lore.sightings < SpeciesLore::max_count) ++lore.sightings;
}

void set_visible(const creature_record& viewer, creature_record& monster, bool visible) {
    monster.is_visible = visible;
    redraw_grid(viewer, monster.pos());
    redraw_health_bars_of(monster.list_index);
}

void come_into_view(creature_record& viewer, creature_record& monster) {
    set_visible(viewer, monster, true);
    if (viewer.timed_hallucinating == 0) count_sighting(monster);
    if (species_info[monster.shown_species].has(Trait::horrifying)) horror_shock_effects(viewer, &monster, false);
    // Both directions are tested, so a path open only one way disturbs nobody.
    if (disturb_near && projection_reaches(monster.pos(), viewer.pos()) &&
        projection_reaches(viewer.pos(), monster.pos())) {
        disturb_because_of(monster);
    }
}

} // namespace

void update_monster_view(creature_record& viewer, creature_record& monster, bool full) {
    // Without `full`, the distance from an earlier call is used as it stands.
    if (full) monster.player_distance = rough_distance(viewer.pos(), monster.pos());

    // In a dark dungeon sight reaches half as far and the other senses a quarter; detection has no
    // range here.
    const bool darkness = dungeon_has(DungeonFlag::darkness) && !viewer.sees_in_dark;
    const int sight_range = darkness ? max_sight / 2 : max_sight;
    const int sense_range = darkness ? max_sight / 4 : max_sight;
    const bool in_sight = monster.player_distance <= sight_range && sees_monster(viewer, monster);
    const bool perceived = in_sight || monster.monster_flags2.has(MonsterFlag2::detected) ||
                           (monster.player_distance <= sense_range && senses_monster(viewer, monster));

    const bool vanished = !perceived && monster.is_visible;
    if (perceived && !monster.is_visible) come_into_view(viewer, monster);
    // `vanished` was taken beforehand because this call clears the flag it was read from.
    if (vanished) set_visible(viewer, monster, false);

    const bool sight_changed = in_sight != monster.monster_flags.has(MonsterFlag::in_sight);
    monster.monster_flags.set(MonsterFlag::in_sight, in_sight);
    if ((vanished || sight_changed) && disturbs_easily(viewer, monster)) disturb_because_of(monster);
}

void update_all_monster_views(bool full) {
    for (creature_record& monster : living_monsters()) update_monster_view(player_creature, monster, full);
}
