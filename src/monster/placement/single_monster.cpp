/*
 * Puts one monster on one grid, or refuses. After the refusal checks and the warding rune,
 * `place_single_monster` takes a free slot, fills the record, and settles in turn the summoner's
 * influence, the appearance, the side, the readiness and the floor's counters. The order matters,
 * as each step reads what earlier ones wrote. Last come the warning and the explosive rune, which
 * may kill the newcomer, so the result is read from a handle and can be null even after a full
 * placement.
 */
#include <optional>
#include <string_view>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "creature/birth/birth.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/projection/projection.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/species_id.h"
#include "monster/creature_handle.h"
#include "monster/danger_warning.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/placement/placement.h"
#include "monster/placement/shape_changer.h"
#include "monster/species_rules.h"
#include "monster/turn/turns.h"
#include "monster/uniques.h"
#include "monster/visibility.h"
#include "object/describe/describe_object.h"
#include "town/quest.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

constexpr int max_name_bytes = 127;

/// What a cheater is told of a refused placement; some refusals are silent.
using Refusal = std::optional<std::string_view>;
constexpr std::string_view silently;

/// The floor holds no more of a quest's targets than are still to be killed.
bool quest_has_enough_of(int species) {
    const int number = quest_index_for_level(current_level);
    if (number == 0) return false;
    const quest_record& quest = quest_list[number];
    if (!is_one_of(quest.type, QuestType::kill_on_level, QuestType::random) || quest.species != species) return false;

    // With a target of 10, six killed and four alive on the floor make 10, and an eleventh is
    // refused.
    int accounted_for = quest.killed;
    for (const creature_record& monster : living_monsters()) accounted_for += monster.species == species;
    return accounted_for >= quest.kill_target;
}

bool is_too_deep_for_floor(const Species& species) {
    // Under the curse only quest monsters are still held back by depth.
    return species.has(Trait::never_above_depth) && species.level > current_level &&
           (!curse_of_Iluvatar || species.has(Trait::quest_monster));
}

Refusal reason_to_refuse(Pos pos, int species, placement_mode mode) {
    if (overview_map_mode) return "[max_m_idx: Wild mode]";
    if (!is_inner_grid(pos)) return "[max_m_idx: Invalid Location]";
    // Tested before the first lookup in `species_info`, just as the location is tested before any
    // grid is read.
    if (species == species_id::none || !species_info.contains(species)) return "[max_m_idx: Invalid Monster Race]";
    if (species_info[species].name.empty()) return "[max_m_idx: Invalid Monster Name]";

    const bool minds_terrain = !mode.has(Placement::ignore_terrain);
    if (minds_terrain && grid_has(pos, Terrain::pattern)) return silently;
    // A placement that ignores terrain still needs a grid without a monster.
    if (minds_terrain ? !species_can_enter_cell(pos, species) : monster_at(pos) != nullptr) {
        return "[max_m_idx: Monster Can't Enter]";
    }

    // A monster battle lifts the limits on uniques and depth, but not the one for quests.
    if (!in_monster_battle) {
        if (species_is_exhausted(species)) return "[max_m_idx: Unique monster must be unique.]";
        if (species_is_split(species)) return silently;
        if (is_too_deep_for_floor(species_info[species])) return "[max_m_idx: No Nightmare mode.]";
    }
    if (quest_has_enough_of(species)) return silently;
    return std::nullopt;
}

/// False when a warding rune on the grid holds.
bool break_through_ward(Pos pos, const Species& species) {
    const grid_cell& cell = cell_at(pos);
    if (!grid_is_glyph(cell)) return true;
    // A level 80 monster needs a roll below 100 out of 550, so it breaks the rune about 18 times
    // in 100. Otherwise the rune stays and the placement fails.
    if (roll_die(550) >= species.level + 20) return false;

    if (cell.info.has(CellInfo::remembered)) show_message("守りのルーンが壊れた！");
    remove_placed_feature(player_creature, pos);
    return true;
}

void build_record(creature_record& monster, int species) {
    // A unique that already has a record is copied from it, so it comes back as the same
    // individual; anything else is created afresh.
    const creature_record* unique = species_info[species].is_unique() ? find_unique_creature(species) : nullptr;
    if (unique != nullptr) {
        monster = *unique;
    } else {
        create_creature_by_birth(species, BirthMode::automatic, monster);
    }
    // A copied record still carries its former marks, target and sleep, so they are wiped here.
    // The slot index and the position are set by the caller.
    monster.monster_flags.clear();
    monster.monster_flags2.clear();
    monster.summon_marks.clear();
    monster.player_distance = 0;
    monster.set_target({});
    monster.pet_name_index = monster.parent_index = monster.timed_paralyzed = 0;
    monster.is_visible = false;
}

void take_after_summoner(creature_record& monster, const creature_record& summoner, placement_mode mode) {
    monster.summon_marks = summoner.summon_marks;
    // Only bred offspring inherit a look, and only from a parent that shows another species than
    // its own.
    if (!mode.has(Placement::bred) || summoner.shown_species == summoner.species) return;
    monster.shown_species = summoner.shown_species;
    monster.monster_flags2 |= summoner.monster_flags2 & MonsterFlag2::disguised;
}

void choose_appearance(creature_record& monster, placement_mode mode) {
    const Species& species = species_info[monster.species];
    if (species.has(Trait::shape_changer)) {
        // Passing true leaves the breeder count and the first look at the monster to `join_floor`,
        // which would otherwise count a breeder twice.
        transform_monster_species(monster, true);
        monster.monster_flags2 |= MonsterFlag2::shape_changer;
    } else if (mode.has(Placement::disguised) && !mode.has(Placement::pet) && !species_is_limited(monster.species) &&
               species.level >= 10) {
        monster.monster_flags2 |= MonsterFlag2::disguised;
        monster.shown_species = species_id::disguise;
    }
}

void choose_side(creature_record& monster, placement_mode mode) {
    monster.monster_flags2.set(MonsterFlag2::never_pet, mode.has(Placement::never_pet));
    // Being a pet takes precedence, so a mode with both flags does not also set the friendly one.
    if (mode.has(Placement::pet)) {
        make_monster_pet(monster);
    } else if (mode.has(Placement::friendly) || creature_has_trait(Trait::friendly_mountain_dweller, monster)) {
        monster.relation_flags |= Relation::friendly;
    }
}

void set_readiness(creature_record& monster, placement_mode mode) {
    const int sleep = species_info[monster.species].sleep;
    if (mode.has(Placement::may_sleep) && sleep != 0 && !curse_of_Iluvatar) {
        // A sleep value of 10 gives 20 plus 1 to 100, so 21 to 120.
        set_timed_paralyzed(monster, 2 * sleep + roll_die(10 * sleep));
    }
    if (mode.has(Placement::hasted)) set_timed_fast(monster, 100);

    monster.energy_to_act = random_normal(100, 25);
    // Takes off 0 to 99, or up to 198 under the curse, so that monsters placed together do not all
    // act in step.
    monster.energy_to_act -= random_below(100) * (curse_of_Iluvatar ? 2 : 1);

    if (creature_has_trait(Trait::calm_on_arrival, monster) && !curse_of_Iluvatar) {
        monster.monster_flags |= MonsterFlag::calm;
        repair_monsters_pending = true;
    }
    if (monster.list_index < acting_monster_index) monster.monster_flags |= MonsterFlag::just_born;
}

void join_floor(creature_record& monster) {
    // A light that needs its bearer awake counts only if the monster is not asleep, so the sleep
    // must have been set before this.
    if (has_lasting_light_trait(monster) || (has_waking_light_trait(monster) && monster.timed_paralyzed == 0)) {
        player_creature.update_word |= Update::monster_light;
    }

    // The counters belong to the true species, which for a shape-changer need not be the form just
    // taken.
    const int species = true_species_of(monster);
    Species& row = species_info[species];
    // Stops at 255, where one more would wrap the byte to 0 and make the species look extinct.
    if (row.alive_count < UINT8_MAX) ++row.alive_count;
    if (floor_ready && species_is_limited(species)) row.floor_id = player_creature.standing_floor_id;

    if (creature_has_trait(Trait::breeds, monster)) ++breeder_count;
    if (creature_has_any_trait(monster, Trait::look_shimmering, Trait::look_random_symbol)) shimmer_monsters = true;
    update_monster_view(player_creature, monster, true);
}

// A level 40 unique against a level 30 player is 10 above and glows ruby; one of equal level glows
// red.
const char* danger_colour(int levels_above_player) {
    if (levels_above_player > 30) return "黒く";
    if (levels_above_player > 15) return "紫色に";
    if (levels_above_player > 5) return "ルビー色に";
    if (levels_above_player > -5) return "赤く";
    return levels_above_player > -15 ? "ピンク色に" : "白く";
}

void warn_of_unique(const Species& species) {
    if (!player_creature.warning || !floor_ready || !species.is_unique()) return;

    const char* colour = danger_colour(species.level - player_creature.level);
    if (const object_record* item = pick_warning_item(player_creature)) {
        show_message_formatted("%sは%s光った。", short_object_name(*item), colour);
    } else {
        show_message_formatted("%s光る物が頭に浮かんだ。", colour);
    }
}

void give_name(creature_record& monster) {
    // Hallucination is switched off while the name is made, so that it cannot colour the name
    // stored in the record.
    const ScopedValue clear_headed(player_creature.timed_hallucinating, 0);
    monster.name = cut_text(describe_creature(monster, describe_for_record), max_name_bytes);
    if (!cheat_hear) return;
    show_message_formatted("[%s L%d AC%d HW%d/%d S%d]", monster.name, monster.level,
                           monster.armour_class + monster.armour_bonus, monster.height, monster.weight, monster.sex);
}

} // namespace

void set_off_explosive_rune(Pos pos, const Species& species) {
    const grid_cell& cell = cell_at(pos);
    if (!grid_is_minor_glyph(cell)) return;

    // A level 30 monster disarms the rune on 30 rolls of 299, about one time in ten.
    if (roll_die(299) <= species.level) {
        show_message("爆発のルーンは解除された。");
    } else if (cell.info.has(CellInfo::remembered)) {
        show_message("ルーンが爆発した！");
        // At player level 20 the damage is twice 27 to 69, so 54 to 138.
        launch_projection(&player_creature, 2, pos, 2 * (player_creature.level + roll_dice(7, 7)), GF_MANA,
                          PROJ_AFFECT_ALL | PROJ_NO_TRACK | PROJ_HIDE_ORIGIN | PROJ_NO_FLIGHT);
    }
    remove_placed_feature(player_creature, pos);
}

creature_record* place_single_monster(creature_record* summoner, Pos pos, int species, placement_mode mode) {
    if (const Refusal refusal = reason_to_refuse(pos, species, mode)) {
        // A silent refusal still refuses; only the message is held back.
        if (cheat_hear && !refusal->empty()) show_message(*refusal);
        return nullptr;
    }
    // Comes after the other checks, so that a monster which could not be placed anyway does not
    // wear the rune away.
    if (!break_through_ward(pos, species_info[species])) return nullptr;

    // Asked before the slot is filled, because a summoner that has died may have left that very slot.
    const bool summoned_by_monster = summoner != nullptr && summoner != &player_creature && monster_exists(*summoner);
    const int index = last_placed_monster = pop_monster_slot();
    if (index == 0) return nullptr;

    creature_record& monster = monster_list[index];
    build_record(monster, species);
    // Record and grid must point at each other before the appearance is chosen, because drawing a
    // form reads the monster's position and slot.
    monster.list_index = cell_at(pos).monster_index = index;
    monster.set_pos(pos);
    if (summoned_by_monster) {
        take_after_summoner(monster, *summoner, mode);
        // Set before the appearance and the side are chosen: a pet's summons join the player too,
        // and pets take no disguise.
        if (summoner->is_pet()) mode |= Placement::pet;
    }

    choose_appearance(monster, mode);
    choose_side(monster, mode);
    set_readiness(monster, mode);
    join_floor(monster);

    // The blast below can remove the monster and leave its slot empty. `form` refers to the
    // species table, not to the record, so it stays valid.
    const CreatureHandle placed(&monster);
    const Species& form = species_info[monster.species];
    warn_of_unique(form);
    set_off_explosive_rune(pos, form);
    if (placed) give_name(monster);
    return placed.get();
}
