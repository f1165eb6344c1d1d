/*
 * Handles effects that do something other than wound or hinder: copying, changing, catching,
 * striking, removing or photographing a monster. Copying, capture, melee and genocide act on the
 * world at once, and the last three also set `result`, so nothing more is done with the hit. A
 * polymorph or a photograph is only noted in the hit for its caller to carry out. After a capture
 * or genocide the monster may be gone, so the code then uses the stored name rather than the
 * monster.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "effect/area/genocide.h"
#include "effect/projection/capture.h"
#include "effect/projection/monster/hit.h"
#include "game/melee/melee.h"
#include "game/melee/technique.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/species_id.h"
#include "model/trait.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/placement/shape_changer.h"
#include "monster/placement/summoning.h"

namespace {

/// The game keeps count of such monsters, so they can be neither copied nor carried off.
bool is_irreplaceable(const MonsterHit& hit) {
    return hit.is_unique() || hit.is_of_the_few() || hit.has(Trait::quest_monster) ||
           hit.has(Trait::one_alive_at_a_time);
}

void clone_monster(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    hit.damage = 0;
    if (in_arena || monster.is_pet() || is_irreplaceable(hit)) return hit.refuse(hit_note::unaffected);
    // The healing comes before the attempt to breed and remains even if no copy appears.
    monster.hp = monster.max_hp;
    if (breed_monster(monster, {}, true)) hit.note = "が分裂した！";
}

void polymorph(MonsterHit& hit) {
    if (hit.refuse_if_immune(hit_note::no_effect)) return;
    const int power = hit.take_power();
    // The save uses the power taken above, because the damage is already 0.
    if (hit.has(Trait::quest_monster) || hit.withstands(power)) return hit.fizzle(hit_note::unaffected);
    hit.polymorph = true;
}

bool can_be_captured(const MonsterHit& hit) {
    // On a quest to kill everything, a wild monster may not be caught, but a pet may.
    const bool must_be_killed =
        current_quest != 0 && quest_list[current_quest].type == QuestType::kill_all && !hit.monster->is_pet();
    return !must_be_killed && !is_irreplaceable(hit) && hit.monster->parent_index == 0;
}

/// The hit points below which the monster can be caught.
int capture_threshold(const MonsterHit& hit) {
    const int max_hp = hit.monster->max_hp;
    // A pet's hit points cannot reach four times their maximum, so it is never too strong, and at
    // full health it slips away only about one time in four.
    if (hit.monster->is_pet()) return 4 * max_hp;

    const int level = hit.caster ? hit.caster->level : 0;
    const bool expert = hit.caster && hit.caster->class_index == Class::beastmaster && hit.is_living();
    // With 200 maximum hit points and a level 30 caster, an expert gets max(60, 60) = 60 and
    // anyone else max(30, 45) = 45. The term with the level lets a strong caster catch weak
    // monsters at full health.
    return expert ? std::max(3 * max_hp / 10, 2 * level) : std::max(3 * max_hp / 20, 3 * level / 2);
}

void take_captive(creature_record& monster, std::string_view name) {
    if (monster.monster_flags2.has(MonsterFlag2::shape_changer))
        transform_monster_species(monster, false, species_id::shape_changer);
    show_message_formatted("%sを捕えた！", name);
    // Everything worth keeping is copied before the fall and the deletion.
    capture_record = {monster.species, monster.hp, monster.base_max_hp, monster.speed, monster.pet_name_index};
    if (is_player_mount(monster) && fall_off_mount(player_creature, -1, false)) show_message("地面に落とされた。");
    // Tested again because the fall comes in between.
    if (monster_exists(monster)) delete_monster_record(monster);
}

void capture(MonsterHit& hit) {
    // Failure is the default, so the early returns below need only show their message.
    hit.result = false;
    if (!can_be_captured(hit)) return show_message_formatted("%sには効果がなかった。", hit.name);

    const int threshold = capture_threshold(hit);
    if (hit.monster->hp >= threshold) return show_message("もっと弱らせないと。");
    // With 10 hit points and a threshold of 45, the draws 11 to 44 succeed, which is 34 of 45.
    if (hit.monster->hp >= random_below(threshold)) return show_message("うまく捕まえられなかった。");
    take_captive(*hit.monster, hit.name);
    hit.result = true;
}

/// The damage names the technique.
void attack(MonsterHit& hit) {
    hit.result = hit.caster && melee_attack_grid(*hit.caster, hit.pos, static_cast<MeleeTechnique>(hit.damage));
}

void genocide(MonsterHit& hit) {
    // The result is set on this line in every case, which makes the dereference below valid.
    // Immunity ends the attempt before `genocide_one` is called.
    hit.result =
        !hit.is_immune() && genocide_one(*hit.monster, hit.damage, true, (hit.level() + 1) / 2, "モンスター消滅");
    if (*hit.result && hit.witnessed) show_message_formatted("%sは消滅した！", hit.name);
}

void photograph(MonsterHit& hit) {
    show_message_formatted("%sを写真に撮った。", hit.name);
    hit.photo_species = hit.monster->species;
    // The picture is taken of any monster, but the flash harms only one that is weak to light.
    if (!hit.has(Trait::weak_to_light)) return hit.refuse({});
    hit.cringe_from_light();
}

} // namespace

MonsterRule special_rule_for(effect_type effect) {
    switch (effect) {
    case GF_OLD_CLONE: return clone_monster;
    case GF_OLD_POLY: return polymorph;
    case GF_CAPTURE: return capture;
    case GF_ATTACK: return attack;
    case GF_GENOCIDE: return genocide;
    case GF_PHOTO: return photograph;
    default: return nullptr;
    }
}
