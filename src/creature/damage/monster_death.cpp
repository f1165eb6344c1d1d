/*
 * Turns a monster's death into lore counts, messages, a sound, drops and experience, then removes
 * its record. The one public function runs the steps in a fixed order: it settles the name and the
 * species to be counted first, announces the death before the drops, and rates the kill while the
 * record still exists. The counting and announcing helpers take the species number that unmask
 * returns, because for a shape changer it can differ from monster.species. The killer may be null
 * throughout, and the helpers choose their wording by that.
 */
#include "creature/damage/monster_death.h"

#include <algorithm>

#include "core/message.h"
#include "core/random_line.h"
#include "core/sound_request.h"
#include "creature/exclamation.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "model/artifact_id.h"
#include "model/location.h"
#include "model/options.h"
#include "model/sound.h"
#include "model/species_id.h"
#include "monster/death/death.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/placement/summoning.h"
#include "monster/recall.h"
#include "monster/species_rules.h"
#include "save/play_record.h"
#include "town/bounty.h"

namespace {

// The count stops at SpeciesLore::max_count, so a species met very often keeps the top value
// instead of wrapping round in sixteen bits.
void count_one_more(std::int16_t& count) {
    if (count < SpeciesLore::max_count) ++count;
}

void count_kill(SpeciesLore& lore) {
    count_one_more(lore.kills);
    count_one_more(lore.total_kills);
}

bool is_shape_changer(const creature_record& monster) {
    return monster.monster_flags2.has(MonsterFlag2::shape_changer);
}

/// Gives the species for which the death counts.
int unmask(creature_record& monster) {
    // This has to come before count_death, which hands shown_species to track_species.
    if (creature_has_trait(Trait::unmasked_at_death, monster)) {
        monster.shown_species = monster.species;
        count_one_more(species_info[monster.species].lore.sightings);
    }
    if (!is_shape_changer(monster)) return monster.species;
    // The changer's true species takes the kill and the extra sighting, whatever form it died in.
    const int species = true_species_of(monster);
    count_one_more(species_info[species].lore.sightings);
    return species;
}

// The twin has no dying record of its own, so its lore is settled here. Its kill is counted
// whether or not the player saw the death.
void end_twin(int species) {
    Species& twin = species_info[species];
    twin.max_alive = 0;
    count_one_more(twin.lore.deaths);
    count_kill(twin.lore);
}

/// Uniques, and the riders of whom there are only so many, never come back.
void use_up_a_life(int number) {
    Species& species = species_info[number];
    if (!species.is_unique()) {
        // The test for a positive count keeps max_alive from dropping below zero. A horse species
        // with 3 left goes to 2, while other species that are not unique are left alone.
        if (species.race1 == Race::horse && species.max_alive > 0) --species.max_alive;
        return;
    }
    species.max_alive = 0;
    // The death of the joined form ends both single twins, but the death of one twin ends just the
    // joined form and leaves the other twin able to appear.
    if (number == species_id::joined_twins) {
        end_twin(species_id::first_twin);
        end_twin(species_id::second_twin);
    } else if (is_one_of(number, species_id::first_twin, species_id::second_twin)) {
        end_twin(species_id::joined_twins);
    }
}

void count_death(const creature_record* killer, const creature_record& monster, int species) {
    // A clone's death uses up no life, yet it still adds to the species' deaths on the next line.
    if (!monster.is_clone()) use_up_a_life(species);
    count_one_more(species_info[species].lore.deaths);

    // With no killer, a visible monster is enough. A hallucinating killer cannot tell what died,
    // so that kill goes uncounted unless the species is unique.
    const bool witnessed = monster.is_visible && (killer == nullptr || killer->timed_hallucinating == 0);
    if (witnessed || species_info[species].is_unique()) {
        // A monster that dies disguised has its kill booked under species_id::disguise, while its
        // death was booked under the real species above.
        const bool disguised = monster.monster_flags2.has(MonsterFlag2::disguised);
        count_kill(species_info[disguised ? species_id::disguise : species].lore);
        track_species(monster.shown_species);
    }
}

/// How a killer's deeds are worded.
enum class Manner { plain, swaggering, apologetic };

// The exclaiming trait is tested before the personality, so a killer with both swaggers.
Manner manner_of(const creature_record* killer) {
    if (killer == nullptr) return Manner::plain;
    if (exclaims_at_events(*killer)) return Manner::swaggering;
    return killer->personality == Personality::chargeman ? Manner::apologetic : Manner::plain;
}

std::string true_name(const creature_record& creature) {
    return describe_creature(creature, Describe::true_species);
}

void announce_unseen_kill(const creature_record& killer, std::string_view name) {
    const Manner manner = manner_of(&killer);
    // The three formats take the same two names in the same order, killer first and victim second.
    show_message_formatted(manner == Manner::swaggering   ? "%sはせっかくだから%sを殺した。"
                           : manner == Manner::apologetic ? "%sは%sを殺した。「ごめんね～」"
                                                          : "%sは%sを殺した。",
                           true_name(killer), name);
}

void announce_destruction(const creature_record* killer, int species, std::string_view name) {
    // An exploding species gets this line in place of the usual one, whatever the killer's manner.
    if (species_has_exploding_blow(species)) return show_message_formatted("%sは爆発して粉々になった。", name);
    const Manner manner = manner_of(killer);
    show_message_formatted(manner == Manner::swaggering ? "せっかくだから%sを倒した。" : "%sを倒した。", name);
    if (manner == Manner::apologetic) show_message_formatted("%s!お許し下さい！", name);
}

void announce_slaying(const creature_record* killer, std::string_view name) {
    if (killer == nullptr) return show_message_formatted("%sは死んだ。", name);
    const Manner manner = manner_of(killer);
    show_message_formatted(manner == Manner::swaggering ? "%sはせっかくだから%sを葬り去った。" : "%sは%sを葬り去った。",
                           true_name(*killer), name);
    if (manner == Manner::apologetic) show_message_formatted("%s！お許し下さい！", name);
}

void announce_death(const creature_record* killer, const creature_record& monster, int species, std::string_view name) {
    // An unseen victim is reported only when the killer is in sight. A visible victim that is not
    // living is reported in every case, and a living one when either side passes the sighting
    // test.
    const bool killer_sighted = killer != nullptr && passes_sighting_test(*killer);
    if (!monster.is_visible) {
        if (killer_sighted) announce_unseen_kill(*killer, name);
    } else if (!species_is_living(species)) {
        announce_destruction(killer, species, name);
    } else if (killer_sighted || passes_sighting_test(monster)) {
        announce_slaying(killer, name);
    }
}

void speak_dying_words(const creature_record& monster, int species, std::string_view name) {
    if (!creature_has_trait(Trait::talks, monster)) return;
    // A species for which the file yields no line dies in silence.
    if (const auto line = random_line_from_file("mondeath_j.txt", species))
        show_message_formatted("%^s %s", name, *line);
}

void record_unique_death(const creature_record& monster, const Species& species) {
    if (!species.is_unique() || !record_destroy_uniq) return;
    record_play_event(PlayEvent::unique_defeated, 0, species.name + (monster.is_clone() ? "(クローン)" : ""));
}

bool carries_bounty(const creature_record& monster, int species) {
    // A shape changer is turned away even if its true species is wanted, since species already
    // holds the true one here.
    return species_info[species].is_unique() && !monster.is_clone() && !is_shape_changer(monster) &&
           std::ranges::count(wanted_species, species) != 0;
}

int kill_experience_base(const creature_record& monster) {
    // Integer arithmetic: 100 max_hp gives 101 * 9 / 10 = 90, or 200 with the trait. The added 1
    // lets a monster with a single hit point still give 2 * 9 / 10 = 1 instead of 0.
    return creature_has_trait(Trait::exp_on_kill_only, monster) ? 2 * monster.max_hp : (monster.max_hp + 1) * 9 / 10;
}

void remove_body(creature_record& monster) {
    // What the second form needs is copied out first, because the record cannot be read once it is
    // deleted.
    const bool rises_again = monster.species == species_id::first_life && !in_arena && !in_monster_battle;
    const Pos pos = monster.pos();
    const placement_mode mode = monster.is_pet() ? Placement::pet : placement_mode{};
    delete_monster_record(monster);
    // The old body has to leave pos before the new one can stand there. The second form stays a
    // pet if the first was one, and the speech is heard only when the summoning succeeds.
    if (rises_again && summon_named_species(nullptr, pos, species_id::second_life, mode)) {
        show_message("「仮の皮を剥いだな。ならば妾の真の姿を見て果てるがよい！」");
    }
}

} // namespace

void carry_out_monster_death(CreatureHandle killer, creature_record& monster, std::string_view death_note) {
    const std::string name = true_name(monster);
    const int species = unmask(monster);
    count_death(killer.get(), monster, species);
    speak_dying_words(monster, species, name);
    record_unique_death(monster, species_info[species]);
    request_sound_effect(Sound::kill);
    // A note takes the place of the standard announcement and skips its sighting tests. It is
    // joined to the name with no space between, so it must bring its own.
    if (death_note.empty()) {
        announce_death(killer.get(), monster, species, name);
    } else {
        show_message_formatted("%^s%s", name, death_note);
    }
    if (carries_bounty(monster, species)) show_message_formatted("%sの首には賞金がかかっている。", name);

    // A handle rather than a reference shows whether the record outlived handle_monster_death. If
    // it did not, there is nothing left to rate or delete, and no experience is awarded here.
    const CreatureHandle body(&monster);
    handle_monster_death(player_creature, monster, true);
    if (!body) return;
    // The body leaves the map before the killer's level-up messages can wait for a key.
    const KillWorth worth = kill_worth_of(monster);
    // Both worth and base are read from the record, so they must be taken before remove_body.
    const int base = kill_experience_base(monster);
    remove_body(monster);
    // The killer's handle is tested again this late because there may have been no killer, or its
    // record may have gone during the steps above.
    if (killer) award_kill_experience(*killer, worth, base);
}
