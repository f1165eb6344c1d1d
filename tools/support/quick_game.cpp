/*
 * Sets up a new game and its player without asking anything, by running the automatic birth on a
 * temporarily altered player template. The world is reset before the player is made, and the start
 * position is read from the player afterwards. No floor is generated here, so the caller does that
 * next.
 */
#include "support/quick_game.h"

#include "core/scoped_value.h"
#include "creature/birth/birth.h"
#include "creature/character_name.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "game/game_setup.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/wilderness.h"
#include "monster/uniques.h"
#include "object/describe/flavour.h"
#include "object/visual_mappings.h"
#include "town/store_stock.h"

namespace {

// Both race slots get the same race; sex and personality are fixed.
Species template_for(const Character& character) {
    Species species = species_info[species_id::player_template];
    species.race1 = species.race2 = character.race;
    species.class_idx = character.class_index;
    species.realm1 = character.first_realm;
    species.realm2 = character.second_realm;
    species.sex = Sex::male;
    species.personality = Personality::ordinary;
    return species;
}

void raise_to_level(creature_record& player, int level) {
    // For level 5 this takes the experience that passes level 4. The three totals are set alike,
    // and the level is then recomputed from them.
    player.exp = static_cast<std::int32_t>(experience_to_pass_level(player, level - 1));
    player.exp_max = player.exp_highest = player.exp;
    recompute_level_quietly(player);
    player.level_highest = player.level;
}

} // namespace

void create_player_quickly(const Character& character) {
    creature_record& player = player_creature;
    const ScopedValue off_the_floor(character_ready, false);
    // The birth reads the shared template, so the character is put there for this scope only.
    const ScopedValue chosen(species_info[species_id::player_template], template_for(character));
    create_creature_by_birth(species_id::player_template, BirthMode::player | BirthMode::automatic, player);
    process_character_name(player, true);
    if (character.level > 1) raise_to_level(player, character.level);

    player.is_playing = true;
    player.update_word |= Update::bonuses | Update::light_radius | Update::hit_points | Update::mana | Update::spells;
    process_update_flags(player, false);
    // Filled after the update above, which recalculates the maximums for the new level.
    player.hp = player.max_hp;
    player.mana = player.max_mana;
}

void begin_quick_game(const Character& character) {
    apply_option_bits();
    reset_visual_mappings();
    reset_world_for_new_game();
    in_arena = in_monster_battle = false;
    clear_kind_knowledge();
    create_player_quickly(character);
    wilderness_position = {player_creature.start_wilderness_y, player_creature.start_wilderness_x};
    create_all_stores();
    create_unique_creatures();
    init_flavours();
    just_loaded = false;
}
