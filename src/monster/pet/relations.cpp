/*
 * Puts monsters on the player's side or against it, and tells whether two monsters fight each
 * other. The pet flag and `pet_count` change together here. Outside a monster battle
 * `monsters_are_at_war` weighs the relation flags, the habitats and the good and evil marks.
 */
#include "monster/pet/relations.h"

#include "core/message.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/death/quest_kill.h"
#include "monster/describe.h"
#include "monster/monster_list.h"

namespace {

bool keeps_the_peace_with(const Species& own, const Species& other) {
    return own.has(Trait::habitat_common_land) || own.has(Trait::habitat_town) ||
           (own.has(Trait::town_resident) && other.has(Trait::town_resident));
}

bool are_opposed(const creature_record& a, const creature_record& b) {
    if (a.monster_flags2.has(MonsterFlag2::shape_changer) && b.monster_flags2.has(MonsterFlag2::shape_changer))
        return false;
    return (a.summon_marks.has(SummonMark::evil) && b.summon_marks.has(SummonMark::good)) ||
           (a.summon_marks.has(SummonMark::good) && b.summon_marks.has(SummonMark::evil));
}

} // namespace

void make_monster_pet(creature_record& monster) {
    // Tested before the flag is set, so making a pet of a pet does not count it twice.
    if (!monster.is_pet()) ++pet_count;
    check_quest_on_kill(monster, player_creature);
    monster.relation_flags |= Relation::pet;
    monster.summon_marks.clear();
}

void make_monster_hostile(creature_record& monster) {
    if (in_monster_battle) return;
    if (monster.is_pet()) --pet_count;
    monster.relation_flags.clear(Relation::pet | Relation::friendly);
}

void anger_friendly_monster(creature_record& monster) {
    if (in_monster_battle || !monster.is_friendly()) return;
    show_message_formatted("%^sは怒った！", describe_creature(monster));
    make_monster_hostile(monster);
}

bool monsters_are_at_war(const creature_record& a, const creature_record& b) {
    const bool pet_involved = a.is_pet() || b.is_pet();
    // In a battle only pets stand aside; any other pair fights, whatever its relations.
    if (in_monster_battle) return !pet_involved;
    // A peaceful habitat counts for `a` alone, so swapping the arguments can change the answer.
    if (!pet_involved && keeps_the_peace_with(species_info[a.species], species_info[b.species])) return false;
    return are_opposed(a, b) || a.is_hostile() != b.is_hostile();
}
