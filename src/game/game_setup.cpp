/*
 * Brings global tables and settings into their starting state. The option bits, the preference
 * files and the new-game reset are separate entry points that work on shared global data rather
 * than on arguments. The character's files are chosen from the current player record, so its race,
 * class, name and realms have to be set before they are loaded.
 */
#include "game/game_setup.h"

#include "core/format.h"
#include "creature/character_name.h"
#include "creature/class_table.h"
#include "creature/titles.h"
#include "data/front_end_names.h"
#include "data/pref_file.h"
#include "data/realm_names.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/option_table.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "object/pickup/rule_list.h"
#include "town/monster_battle.h"
#include "world/wilderness/overview_map.h"

namespace {

/// Every character knows the wilderness around these squares.
constexpr Pos well_known_squares[] = {{68, 62}, {64, 86}, {93, 67}, {62, 76}, {37, 169}, {52, 97}};

void load_pref_file_named_after(std::string_view name) {
    // An empty name would otherwise ask for a file called just \".prf\".
    if (!name.empty()) load_pref_file_by_name(format_text("%s.prf", name));
}

// Uniqueness is tested first, so a unique horse is limited to 1 and not 5. Being a horse by either
// race is enough.
std::uint8_t population_limit(const Species& species) {
    if (species.is_unique()) return 1;
    return is_one_of(Race::horse, species.race1, species.race2) ? 5 : 100;
}

void reset_species() {
    // Entry 0 is left alone.
    for (int number = 1; number < species_info.count(); ++number) {
        Species& species = species_info[number];
        species.alive_count = 0;
        species.max_alive = population_limit(species);
        species.lore.kills = species.lore.deaths = 0;
    }
}

void reset_quests() {
    for (quest_record& quest : quest_list) {
        quest.status = QuestStatus::untaken;
        quest.type = QuestType::none;
        quest.level = quest.species = quest.killed = quest.kill_target = 0;
        quest.completion_level = 0;
    }
}

void reveal_well_known_squares() {
    for (const Pos centre : well_known_squares) discover_wilderness_around(centre);
}

} // namespace

void apply_option_bits() {
    for (const option_record& option : option_table) {
        // Options without a variable or without a saved bit are skipped, so whatever value they
        // have stays.
        if (option.variable == nullptr || !option.has_bit()) continue;
        *option.variable = (option_bit_words[option.word] & option.mask()) != 0;
    }
}

void load_startup_pref_files() {
    load_pref_file_by_name("user.prf");
    load_pref_file_by_name(format_text("user-%s.prf", system_name));
    load_pickup_rule_file(false);
}

void load_character_pref_files() {
    const creature_record& player = player_creature;
    load_pref_file_named_after(race_name(player.race1));
    load_pref_file_named_after(class_name(player.class_index));
    load_pref_file_named_after(player_base_name);
    // A character may have two realms, one or none, and the unused ones are passed over.
    for (const Realm realm : {player.first_realm, player.second_realm}) {
        if (realm != Realm::none) load_pref_file_named_after(realm_name(realm));
    }
    load_pickup_rule_file(false);
}

void reset_world_for_new_game() {
    dungeon_type = dungeon_id::surface;
    winner_flag = 0;
    panic_save_mark = 0;
    noscore_flags.clear();
    player_time_stop = wizard_mode = false;
    // Unlike apply_option_bits, this does not test for null, so an entry of the cheat table must
    // have a variable.
    for (const option_record& cheat : cheat_option_table) *cheat.variable = false;

    for (Artifact& artifact : a_info) artifact.made = false;
    reset_species();
    choose_battle_monsters();
    reset_quests();
    reveal_well_known_squares();
}

// Forgets which object kinds were recognised or tried, from entry 1 on. reset_world_for_new_game
// does not do this, so a caller that wants both must call both.
void clear_kind_knowledge() {
    for (int kind = 1; kind < k_info.count(); ++kind) k_info[kind].aware = k_info[kind].tried = false;
}
