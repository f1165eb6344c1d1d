/*
 * Settles what follows from a monster's death and works out the experience for a kill.
 * handle_monster_death needs the record intact, since the quest, arena and drop steps all read it.
 * Experience is a separate step in two halves: kill_worth_of copies what matters from the victim,
 * and award_kill_experience can pay from that copy later. Barrier damage and the death phrase are
 * independent helpers.
 */
#include "monster/death/death.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/carried_objects.h"
#include "monster/death/drops.h"
#include "monster/death/quest_kill.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/species_rules.h"
#include "monster/turn/turns.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "save/play_record.h"
#include "town/arena.h"

namespace {

void drop_arena_prize(const ArenaFight& fight, creature_record& player, Pos pos) {
    if (fight.reward_tval == Tval::none) return;
    object_record prize = make_plain_object(fight.reward_tval, fight.reward_sval);
    // The prize may be enchanted, but it cannot turn into a fixed artifact.
    enchant_new_object(prize, player, object_generation_level, MakeMode::no_fixed_artifact);
    drop_object_near(prize, never_breaks, pos);
}

void win_arena_fight(creature_record& player, const creature_record& opponent) {
    // Decided before the index moves on, since both the message and the size of the step depend on
    // it.
    const bool last_challenge = arena_fight_index > arena_ceremony_index;
    player.arena_exit_open = true;
    show_message(last_challenge ? "素晴らしい！君こそ真の勝利者だ。" : "勝利！チャンピオンへの道を進んでいる。");
    // The index can lie outside the table, and then the win brings no prize.
    if (arena_fight_index >= 0 && arena_fight_index < std::ssize(arena_table)) {
        drop_arena_prize(arena_table[arena_fight_index], player, opponent.pos());
    }

    arena_fight_index += last_challenge ? 2 : 1;
    // Recorded after the advance, so winning the fight at index 0 is noted as 1.
    if (record_arena)
        record_play_event(PlayEvent::arena, arena_fight_index, describe_creature(opponent, describe_as_killer));
}

/// One blow is worth only a fraction of a level. The last levels have the step of the last that the table knows.
std::int64_t most_experience_at_once(int level) {
    // Stops at the last entry but one, so that entry + 1 is still inside the table.
    const int entry = std::min<int>(level, experience_table.size() - 2);
    // At level 30 the step to the next entry is divided by 30 / 10 + 5 = 8.
    return (experience_table[entry + 1] - experience_table[entry]) / (level / 10 + 5);
}

} // namespace

void handle_monster_death(creature_record& player, creature_record& monster, bool drop_allowed) {
    if (time_stopper_index == monster.list_index) time_stopper_index = 0;
    if (has_light_trait(monster) || has_darkness_trait(monster)) player.update_word |= Update::monster_light;
    record_named_pet_event(PetEvent::died, monster);

    // This comes before the drops, because a finished quest may conjure stairs, and they need a
    // grid without objects.
    check_quest_on_kill(monster, player);
    if (in_arena && !monster.is_pet()) win_arena_fight(player, monster);
    if (is_player_mount(monster) && fall_off_mount(player, -1, false)) show_message("地面に落とされた。");

    drop_inventory(monster);
    drop_remains(monster, player);
    drop_carried_objects(monster);
    // Clones, pets and fighters in the arena or a monster battle give no special reward, though
    // their inventory and carried objects were dropped above.
    if (drop_allowed && !monster.is_clone() && !monster.is_pet() && !in_arena && !in_monster_battle) {
        drop_species_reward(monster, player);
        drop_guardian_treasure(monster, player);
    }

    coin_type = 0;
    // Reset last, since the drops above still use the object level that was in force at the kill.
    object_generation_level = base_generation_level;
}

std::string death_phrase_for_species(int species, const creature_record& player) {
    const bool apologetic = player.personality == Personality::chargeman;
    // Being alive is tested first, so a living species that explodes still gets the plain phrase
    // for dying.
    if (species_is_living(species)) return apologetic ? "は死んだ。ごめんね～" : "は死んだ。";
    if (species_has_exploding_blow(species)) return "は爆発して粉々になった。";
    return apologetic ? "を倒した。ごめんね～" : "を倒した。";
}

KillWorth kill_worth_of(const creature_record& victim) {
    // The player's record has species 0 too, but is never an empty slot.
    const bool present = is_player_creature(victim) || monster_exists(victim);
    return {
        .level = victim.level,
        .pays = present && !victim.is_pet() && !creature_has_trait(Trait::harmless, victim),
        .lord_of_the_surface =
            creature_has_trait(Trait::one_of_a_kind, victim) && creature_has_trait(Trait::habitat_surface_only, victim),
    };
}

void award_kill_experience(creature_record& killer, const KillWorth& victim, int base) {
    if (!victim.pays || in_monster_battle || base <= 0) return;

    const std::int64_t level = victim.level;
    const std::int64_t worth = level * level * level * base;
    // Kills pay less as the killer grows, and the highest level ever reached counts too, so losing
    // levels does not restore the full pay. For a victim of level 10 with base 30, worth is 30000;
    // a killer whose two levels are 9 divides it by 11 * 10 = 110 and gets 272 points before the
    // limit.
    std::int64_t divisor = (killer.level_highest + 2) * (killer.level + 1);
    // In the same example the divisor on the surface becomes 550, which leaves 54 points.
    if (current_level == 0 && !victim.lord_of_the_surface) divisor *= 5;

    const std::int64_t points = std::min(worth / divisor, most_experience_at_once(killer.level));
    // The remainder becomes a fraction in units of 1 / 2^32, so that small kills still add up. It
    // is passed on even when the whole points were limited.
    const std::int64_t fraction = (worth % divisor << 32) / divisor;
    gain_experience(killer, static_cast<std::int32_t>(points), static_cast<std::uint32_t>(fraction));
}

void award_kill_experience(creature_record& killer, const creature_record& victim, int base) {
    award_kill_experience(killer, kill_worth_of(victim), base);
}

int adjust_damage_for_barrier(const creature_record& monster, int damage, bool cuts_through) {
    if (monster.immune_all && damage > 0) {
        // Of 150 damage 1 is left. Of 50 nothing is left, but one time in three it still does 1.
        damage /= 100;
        if (damage == 0 && one_in(3)) damage = 1;
    }
    if (monster.timed_invulnerable == 0) return damage;
    // An invulnerable monster lets one hit in 13 through at full strength and stops the rest.
    if (!cuts_through) return one_in(13) ? damage : 0;

    if (player_creature.timed_blind == 0 && passes_sighting_test(monster)) show_message("バリアを切り裂いた！");
    return damage;
}
