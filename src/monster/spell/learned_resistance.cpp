/*
 * Lets a monster remember which defences the player has, as bits in its relation_flags. The caller
 * names one defence: elements are looked up in a table that pairs each with its resistance, timed
 * resistance and immunity, and the rest are handled one by one. Only what the player has at that
 * moment is noted. Bits are only added here, so a lesson outlasts the defence it was drawn from.
 */
#include "monster/spell/learned_resistance.h"

#include <algorithm>

#include "core/random.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/options.h"
#include "monster/monster_list.h"

namespace {

/// What a caster may see of one of the player's defences against an element.
struct ElementLesson {
    // The key by which learn_player_resistance finds the row; the order of the rows does not
    // matter.
    LearnedDefence defence;
    Resist resist;
    Relation resists;
    Relation resists_for_now; ///< None where the element has no timed resistance.
    Relation immune;          ///< None where the element has no immunity.
    // The null defaults let a row stop after its plain resistance. learn_element tests both
    // pointers before following them.
    int16_t creature_record::*timed = nullptr;
    bool creature_record::*immunity = nullptr;
};

constexpr Relation none{};

// Poison can be resisted for a time but has no immunity, so its last pointer is null. The rows
// from nether on give only the resistance; their remaining relations are value-initialized, the
// same as `none`.
const ElementLesson element_lessons[] = {
    {LearnedDefence::acid, Resist::acid, Relation::knows_resist_acid, Relation::knows_timed_acid,
     Relation::knows_immune_acid, &creature_record::timed_resist_acid, &creature_record::immune_acid},
    {LearnedDefence::elec, Resist::elec, Relation::knows_resist_elec, Relation::knows_timed_elec,
     Relation::knows_immune_elec, &creature_record::timed_resist_elec, &creature_record::immune_elec},
    {LearnedDefence::fire, Resist::fire, Relation::knows_resist_fire, Relation::knows_timed_fire,
     Relation::knows_immune_fire, &creature_record::timed_resist_fire, &creature_record::immune_fire},
    {LearnedDefence::cold, Resist::cold, Relation::knows_resist_cold, Relation::knows_timed_cold,
     Relation::knows_immune_cold, &creature_record::timed_resist_cold, &creature_record::immune_cold},
    {LearnedDefence::poison, Resist::poison, Relation::knows_resist_poison, Relation::knows_timed_poison, none,
     &creature_record::timed_resist_poison, nullptr},
    {LearnedDefence::nether, Resist::nether, Relation::knows_resist_nether},
    {LearnedDefence::light, Resist::light, Relation::knows_resist_light},
    {LearnedDefence::dark, Resist::dark, Relation::knows_resist_dark},
    {LearnedDefence::chaos, Resist::chaos, Relation::knows_resist_chaos},
    {LearnedDefence::disenchantment, Resist::disenchantment, Relation::knows_resist_disenchantment},
    {LearnedDefence::nexus, Resist::nexus, Relation::knows_resist_nexus},
    {LearnedDefence::sound, Resist::sound, Relation::knows_resist_sound},
    {LearnedDefence::shards, Resist::shards, Relation::knows_resist_shards},
};

// Needs a row whose `timed` is set, since the pointer is followed without a test. The song and the
// empty mind stance stand in for the timed resistance of any such element.
bool resists_for_now(const creature_record& player, const ElementLesson& lesson) {
    const bool sings_resistance = player.class_index == Class::bard && player.sings(Song::resistance);
    return player.*lesson.timed != 0 || sings_resistance || player.defence_bits.has(DefenceBit::form_empty_mind);
}

// The three facts are noted independently. A player with both lasting and timed fire resistance
// sets two bits from one lesson.
void learn_element(creature_record& caster, const creature_record& player, const ElementLesson& lesson) {
    if (player.resists(lesson.resist)) caster.relation_flags |= lesson.resists;
    if (lesson.timed != nullptr && resists_for_now(player, lesson)) caster.relation_flags |= lesson.resists_for_now;
    if (lesson.immunity != nullptr && player.*lesson.immunity) caster.relation_flags |= lesson.immune;
}

} // namespace

void learn_player_resistance(creature_record& caster, LearnedDefence defence) {
    // The caster may have died of its own spell, and its slot may be taken by now.
    if (!monster_exists(caster) || !smart_learn || creature_has_trait(Trait::dull_witted, caster)) return;
    // A keen-witted caster learns at each call and throws no die; the others miss the lesson half
    // the time.
    if (!creature_has_trait(Trait::keen_witted, caster) && random_below(100) < 50) return;
    const creature_record& player = player_creature;

    const auto lesson = std::find_if(std::begin(element_lessons), std::end(element_lessons),
                                     [defence](const ElementLesson& row) { return row.defence == defence; });
    // Every element ends here, so the switch below sees only defences without a row in the table.
    if (lesson != std::end(element_lessons)) return learn_element(caster, player, *lesson);

    // Each case sets its bit only if the player has the defence; finding it absent leaves an
    // earlier bit in place.
    switch (defence) {
    case LearnedDefence::fear:
        if (player.fearless) caster.relation_flags |= Relation::knows_resist_fear;
        break;
    case LearnedDefence::confusion:
        if (player.resists_confusion) caster.relation_flags |= Relation::knows_resist_confusion;
        break;
    case LearnedDefence::blindness:
        if (player.resists_blindness) caster.relation_flags |= Relation::knows_resist_blindness;
        break;
    case LearnedDefence::free_action:
        if (player.free_action) caster.relation_flags |= Relation::knows_free_action;
        break;
    case LearnedDefence::no_mana:
        // It is the maximum that counts: a player who has merely spent all mana does not teach
        // this.
        if (player.max_mana == 0) caster.relation_flags |= Relation::knows_no_mana;
        break;
    case LearnedDefence::reflection:
        if (player.reflects_missiles) caster.relation_flags |= Relation::knows_reflection;
        break;
    default: break;
    }
}
