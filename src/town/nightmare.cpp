/*
 * Sends horrifying monsters into a sleeper's dreams and works out what the sight does to the mind.
 * A dream picks a species through a scoped filter, then a saving throw may end it as a mere chase.
 * Otherwise a hallucinating victim laughs, some demons and undead shrug it off, and further throws
 * select one harm, from confusion up to a lasting mutation.
 */
#include "town/nightmare.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/resistance.h"
#include "creature/shapes.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/species.h"
#include "monster/horror.h"
#include "monster/placement/species_choice.h"

namespace {

constexpr int dream_level = 128;

// Uniques are doubled before groups are considered, so a unique that comes in groups is not
// halved.
int horror_power(const Species& species) {
    const int power = species.level + 10;
    if (species.is_unique()) return power * 2;
    return species.has(Trait::comes_in_groups) ? power / 2 : power;
}

/// The victim's saving throws against the horror, one after another.
class SavingRolls {
public:
    SavingRolls(const creature_record& victim, const Species& species)
        : chance_(saving_throw(victim) * 100 / horror_power(species)) {}
    bool saved() const { return random_below(100) < chance_; }

private:
    int chance_;
};

void confuse(creature_record& victim) {
    // Adds 4 to 7 turns to what is left instead of replacing it.
    if (!victim.resists_confusion) set_timed_confused(victim, victim.timed_confused + 4 + random_below(4));
}

void hallucinate(creature_record& victim) {
    set_timed_hallucination(victim, victim.timed_hallucinating + 150 + random_below(250));
}

void laugh_in_dream(creature_record& victim, const Species& species) {
    show_message_formatted("%s%sの顔を見てしまった！", random_funny_adjective(), species.name);
    if (victim.personality == Personality::chargeman || random_below(3) != 0) return;
    show_message(random_funny_exclamation());
    set_timed_hallucination(victim, victim.timed_hallucinating + 1 + random_below(species.level));
}

/// True when the victim's nature lets it shrug the sight off.
bool shrugs_off(const creature_record& victim) {
    // A changed shape alone decides, whatever the creature was born as. Otherwise a level 30 demon
    // shrugs off half the sights and a level 30 undead 40%.
    if (victim.shape_kind != Shape::none) {
        return shape_table[victim.shape_kind].demonic && random_below(100) < victim.level + 20;
    }
    if (is_demon_creature(victim) && random_below(100) < victim.level + 20) return true;
    return is_undead_creature(victim) && random_below(100) < victim.level + 10;
}

// Each loss repeats until a throw succeeds, so a skill of 60 ends either loop with a 60% chance
// per roll.
void shatter_mind(creature_record& victim) {
    confuse(victim);
    if (!victim.free_action) set_timed_paralyzed(victim, victim.timed_paralyzed + 4 + random_below(4));
    // A throw of 0 or less still ends the losses some time.
    const int skill = std::max(1, saving_throw(victim));
    while (random_below(100) >= skill) decrease_stat(victim, Stat::intelligence);
    while (random_below(100) >= skill) drain_wisdom_by_horror(victim);
    if (!victim.resists(Resist::chaos)) hallucinate(victim);
}

// One lasting madness: the mutation gained, a test of whether the victim is open to it, and the
// message and side effects that come with it.
struct Madness {
    Trait gained;
    bool (*applies)(const creature_record&);
    void (*strike)(creature_record&);
};

void lose_mutation(creature_record& victim, Trait trait, std::string_view text) {
    if (!creature_has_mutation(victim, trait)) return;
    show_message(text);
    set_mutation(victim, trait, false);
}

constexpr Madness madnesses[] = {
    {Trait::mut_shrunken_brain, [](const creature_record&) { return true; },
     [](creature_record& victim) {
         // Affects the wording alone; the mutation is gained either way.
         const bool already = victim.stat_in_use[Stat::intelligence] < 4 && victim.stat_in_use[Stat::wisdom] < 4;
         show_message(already ? "あなたは完璧な馬鹿になったような気がした。しかしそれは元々だった。"
                              : "あなたは完璧な馬鹿になった！");
         lose_mutation(victim, Trait::mut_computer_brain, "あなたの脳は生体コンピュータではなくなった。");
     }},
    {Trait::mut_fear_fits, [](const creature_record& victim) { return !victim.fearless; },
     [](creature_record& victim) {
         show_message("あなたはパラノイアになった！");
         lose_mutation(victim, Trait::mut_knows_no_fear, "あなたはもう恐れ知らずではなくなった。");
     }},
    {Trait::mut_hallucination_fits, [](const creature_record& victim) { return !victim.resists(Resist::chaos); },
     [](creature_record&) { show_message("幻覚をひき起こす精神錯乱に陥った！"); }},
    {Trait::mut_rage_fits, [](const creature_record&) { return true; },
     [](creature_record&) { show_message("激烈な感情の発作におそわれるようになった！"); }},
};

bool can_strike(const creature_record& victim, const Madness& madness) {
    return !creature_has_mutation(victim, madness.gained) && madness.applies(victim);
}

void go_mad_for_good(creature_record& victim) {
    // Without this test the loop below would spin forever on a victim that no madness can strike.
    if (std::ranges::none_of(madnesses, [&](const Madness& madness) { return can_strike(victim, madness); })) return;
    const Madness* chosen = nullptr;
    do {
        chosen = &madnesses[random_below(std::ssize(madnesses))];
    } while (!can_strike(victim, *chosen));
    chosen->strike(victim);
    // Follows strike, which has by then removed a mutation at odds with the new one.
    set_mutation(victim, chosen->gained, true);
    victim.update_word |= Update::bonuses;
    process_all_pending(victim);
}

void dream_once(creature_record& dreamer) {
    const int species = choose_species_by_level(dream_level);
    // Species 0 means none was found, and the dream passes without effect.
    if (species != 0) horror_sight_effect(dreamer, species);
}

} // namespace

bool horror_species_filter(int species) {
    return species_info[species].has(Trait::horrifying);
}

void horror_sight_effect(creature_record& victim, int species_number) {
    const Species& species = species_info[species_number];
    const SavingRolls rolls(victim, species);
    if (rolls.saved()) {
        show_message_formatted("夢の中で%sに追いかけられた。", species.name);
        return;
    }
    if (victim.timed_hallucinating != 0) return laugh_in_dream(victim, species);
    show_message_formatted("%s%sの顔を見てしまった！", random_horrible_adjective(), species.name);
    if (shrugs_off(victim)) return;

    // Every condition down this chain is a new roll. At a 60% chance, 40% of those who get here
    // are confused, 24% lose stats, and about 13% pass all four throws and go mad.
    if (!rolls.saved()) {
        confuse(victim);
        const bool goes_wild = !victim.resists(Resist::chaos) && random_below(3) == 0;
        if (goes_wild && victim.personality == Personality::chargeman) hallucinate(victim);
    } else if (!rolls.saved()) {
        decrease_stat(victim, Stat::intelligence);
        decrease_stat(victim, Stat::wisdom);
    } else if (!rolls.saved()) {
        shatter_mind(victim);
    } else if (!rolls.saved()) {
        if (forget_object_knowledge(victim)) show_message("あまりの恐怖に全てのことを忘れてしまった！");
    } else {
        go_mad_for_good(victim);
    }
}

void dream_of_horror(creature_record& dreamer) {
    const ScopedSpeciesFilter horrors(horror_species_filter);
    dream_once(dreamer);
}

void dream_of_horrors(creature_record& dreamer) {
    const ScopedSpeciesFilter horrors(horror_species_filter);
    // One dream is certain and each further one has a one in three chance, an average of 1.5 a
    // night.
    do {
        dream_once(dreamer);
    } while (random_below(3) == 0);
}
