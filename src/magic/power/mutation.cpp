/*
 * Gives, takes and reports the mutations of a creature, which are kept as bits in its
 * `mutation_words`, one bit for each row of the mutation table. Random gains and losses roll a
 * value that the table turns into a row; `set_mutation` goes by trait instead. Whenever a bit
 * changes, the regeneration percentage must be worked out again and the bonuses marked for update.
 * A gain also drives out the kinds that contradict it, which `set_mutation` does not do.
 */
#include "magic/power/mutation.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <optional>

#include "core/file.h"
#include "core/file_viewer.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/pending.h"
#include "creature/traits.h"
#include "magic/power/mutation_table.h"
#include "model/creature.h"

namespace {

constexpr int attempts_at_random = 20;
/// A Berserker's random roll starts past the powers.
constexpr int first_roll_past_powers = 75;

std::uint32_t& word_of(creature_record& creature, int row) {
    // Row 40 lies in word 1, as 40 / 32 = 1, and at bit 8, as 40 % 32 = 8.
    return creature.mutation_words[row / mutations_per_group];
}

std::uint32_t bit_of(int row) {
    return 1U << (row % mutations_per_group);
}

bool has_gained(const creature_record& creature, int row) {
    // Looks at gained bits only. A trait that comes from the race does not count here, though it
    // does in `creature_has_mutation`.
    return (creature.mutation_words[row / mutations_per_group] & bit_of(row)) != 0;
}

void set_row(creature_record& creature, int row, bool gained) {
    if (gained) {
        word_of(creature, row) |= bit_of(row);
    } else {
        word_of(creature, row) &= ~bit_of(row);
    }
}

int row_of(Trait trait) {
    // Only for traits that have a row, as the result is used unchecked. Traits named in
    // `natural_mutations` and `opposites` must therefore appear in the mutation table.
    return *mutation_row_of(trait);
}

void recompute_after_change(creature_record& creature) {
    // Must run after the last bit has changed, since the percentage counts the bits. The pending
    // work is then done at once, so the caller returns with the creature up to date.
    creature.regeneration_percent = static_cast<std::int16_t>(mutation_regen_percent(creature));
    creature.update_word |= Update::bonuses;
    process_all_pending(creature);
}

/// Rolls that a creature never gains: the chaos patron's kind for a Chaos-Warrior, the black aura when lucky.
bool may_gain(const creature_record& creature, int roll) {
    if ((roll == 110 || roll == 111) && creature.class_index == Class::chaos_warrior) return false;
    return roll != 188 || creature.personality != Personality::lucky;
}

int random_gain_roll(const creature_record& creature) {
    if (creature.class_index == Class::berserker) {
        // Gives 75 to 193, where other classes roll 1 to 193.
        return first_roll_past_powers + random_below(highest_mutation_roll - first_roll_past_powers + 1);
    }
    return 1 + random_below(highest_mutation_roll);
}

std::optional<int> choose_row_to_gain(const creature_record& creature, int chosen_roll) {
    // A chosen roll gets one attempt, because repeating it would give the same answer. Random
    // rolls get twenty, and a creature that already has many mutations may miss with all of them.
    const int attempts = chosen_roll != random_mutation ? 1 : attempts_at_random;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int roll = chosen_roll != random_mutation ? chosen_roll : random_gain_roll(creature);
        const std::optional<int> row = mutation_row_of_roll(roll);
        if (row && may_gain(creature, roll) && !has_gained(creature, *row)) return row;
    }
    return std::nullopt;
}

/// A kind that the creature's nature draws it towards, in place of a random one.
struct NaturalMutation {
    Trait kind;
    int chance_in_ten; ///< It comes when 1 + random_below(10) is below this.
    const char* message;
    bool (*fits)(const creature_record& creature);
};

const NaturalMutation natural_mutations[] = {
    {Trait::mut_charming_gaze, 7, "眼が幻惑的になった...",
     [](const creature_record& creature) { return creature_has_trait(Trait::form_vampire, creature); }},
    {Trait::mut_horned_head, 7, "角が額から生えてきた！",
     [](const creature_record& creature) { return creature.race1 == Race::imp; }},
    {Trait::piercing_scream, 7, "声質がかなり強くなった。",
     [](const creature_record& creature) { return creature.race1 == Race::yeek; }},
    {Trait::mut_reshape_self, 2, "あなたの肉体は変化できるようになった、",
     [](const creature_record& creature) { return creature.race1 == Race::beastman; }},
    {Trait::mut_lashing_tentacles, 7, "邪悪な触手が口の周りに生えた。",
     [](const creature_record& creature) { return creature.race1 == Race::mind_flayer; }},
};

const NaturalMutation* natural_replacement(const creature_record& creature) {
    for (const NaturalMutation& natural : natural_mutations) {
        // The draw comes last, so it is made only for a kind that fits and is not yet there. A
        // chance of 7 succeeds on 1 to 6, six times in ten; a chance of 2 succeeds only on 1, once
        // in ten. The first success in table order wins.
        if (natural.fits(creature) && !creature_has_mutation(creature, natural.kind) &&
            1 + random_below(10) < natural.chance_in_ten) {
            return &natural;
        }
    }
    return nullptr;
}

/// Kinds that a gained kind drives out, each with the message of its going.
struct Opposite {
    Trait gained;
    Trait lost;
    const char* message;
};

// Each entry works in one direction, so a pair that excludes each other needs two. Rapid healing
// drives out the rotting body, for example, but the rotting body does not drive out rapid healing.
constexpr Opposite opposites[] = {
    {Trait::mut_feeble_muscles, Trait::mut_great_strength, "あなたはもう超人的に強くはない！"},
    {Trait::mut_great_strength, Trait::mut_feeble_muscles, "あなたはもう虚弱ではない！"},
    {Trait::mut_shrunken_brain, Trait::mut_computer_brain, "あなたの脳はもう生体コンピュータではない。"},
    {Trait::mut_computer_brain, Trait::mut_shrunken_brain, "あなたはもう精神薄弱ではない。"},
    {Trait::mut_iron_hide, Trait::mut_scaly_hide, "鱗がなくなった。"},
    {Trait::mut_iron_hide, Trait::mut_rotting_body, "肉体が腐乱しなくなった。"},
    {Trait::mut_iron_hide, Trait::mut_warty_hide, "肌のイボイボがなくなった。"},
    {Trait::mut_warty_hide, Trait::mut_iron_hide, "あなたの肌はもう鉄ではない。"},
    {Trait::mut_scaly_hide, Trait::mut_iron_hide, "あなたの肌はもう鉄ではない。"},
    {Trait::mut_rotting_body, Trait::mut_iron_hide, "あなたの肌はもう鉄ではない。"},
    {Trait::mut_knows_no_fear, Trait::mut_fear_fits, "臆病でなくなった。"},
    {Trait::mut_rapid_healing, Trait::mut_rotting_body, "肉体が腐乱しなくなった。"},
    {Trait::mut_supple_muscles, Trait::mut_aching_joints, "関節が痛くなくなった。"},
    {Trait::mut_aching_joints, Trait::mut_supple_muscles, "あなたはしなやかでなくなった。"},
    {Trait::mut_fear_fits, Trait::mut_knows_no_fear, "恐れ知らずでなくなった。"},
    {Trait::mut_sharp_beak, Trait::mut_elephant_nose, "あなたの鼻はもう象の鼻のようではなくなった。"},
    {Trait::mut_elephant_nose, Trait::mut_sharp_beak, "硬いクチバシがなくなった。"},
};

void drive_out_opposites(creature_record& creature, Trait gained, bool verbose) {
    for (const Opposite& opposite : opposites) {
        // The search runs through the whole table, as one gain can have several opposites: the
        // iron hide removes scales, rot and warts.
        if (opposite.gained != gained || !creature_has_mutation(creature, opposite.lost)) continue;
        if (verbose) show_message(opposite.message);
        set_row(creature, row_of(opposite.lost), false);
    }
}

std::optional<int> choose_row_to_lose(const creature_record& creature) {
    for (int attempt = 0; attempt < attempts_at_random; ++attempt) {
        // A kind's chance of being lost grows with the number of roll values it owns. Only gained
        // bits can be hit, and when all twenty attempts miss, nothing is lost.
        const int roll = 1 + random_below(highest_mutation_roll);
        if (roll == highest_mutation_roll && creature.personality == Personality::lucky) continue;
        const int row = *mutation_row_of_roll(roll);
        if (has_gained(creature, row)) return row;
    }
    return std::nullopt;
}

} // namespace

bool creature_has_mutation(const creature_record& creature, Trait trait) {
    if (creature_has_trait(trait, creature)) return true;
    // A trait that no mutation gives has no row and ends as false here.
    const std::optional<int> row = mutation_row_of(trait);
    return row && has_gained(creature, *row);
}

bool add_mutation(creature_record& creature, int roll, bool verbose) {
    std::optional<int> row = choose_row_to_gain(creature, roll);
    if (!row) {
        if (verbose) show_message("普通になった気がする。");
        return false;
    }

    const char* message = mutation_kinds[*row].gained;
    // Only a random gain can be replaced by a natural one, and only after an ordinary row has been
    // found. A chosen roll always gives its own kind.
    if (roll == random_mutation) {
        if (const NaturalMutation* natural = natural_replacement(creature)) {
            row = row_of(natural->kind);
            message = natural->message;
        }
    }
    if (verbose) {
        show_message("突然変異した！");
        show_message(message);
    }
    set_row(creature, *row, true);
    // The trait is read from the final row, so a natural replacement drives out its own opposites
    // and not those of the kind first rolled.
    drive_out_opposites(creature, mutation_kinds[*row].trait, verbose);
    recompute_after_change(creature);
    return true;
}

bool remove_mutation(creature_record& creature) {
    const std::optional<int> row = choose_row_to_lose(creature);
    if (!row) return false;
    // The message belongs to the row, and the bit is cleared after it. The recomputation comes
    // last so that it counts one mutation fewer.
    show_message(mutation_kinds[*row].lost);
    set_row(creature, *row, false);
    recompute_after_change(creature);
    return true;
}

void set_mutation(creature_record& creature, Trait trait, bool gained) {
    const std::optional<int> row = mutation_row_of(trait);
    // A trait without a row is silently ignored.
    if (!row) return;
    set_row(creature, *row, gained);
    creature.regeneration_percent = static_cast<std::int16_t>(mutation_regen_percent(creature));
    // The bonuses are only marked here; unlike gaining or losing at random, this does not process
    // the pending work itself.
    creature.update_word |= Update::bonuses;
}

int mutation_total(const creature_record& creature) {
    int total = 0;
    for (const std::uint32_t word : creature.mutation_words) total += std::popcount(word);
    return total;
}

int mutation_regen_percent(const creature_record& creature) {
    int count = mutation_total(creature);
    int step = 10;
    // One mutation is free for a lucky creature, and ten are for a beastman, who also loses only 5
    // percent for each further one. Three mutations leave 70 percent as a rule and 80 when lucky;
    // a beastman with 14 keeps 80.
    if (creature.personality == Personality::lucky) --count;
    if (creature.race1 == Race::beastman) {
        count -= 10;
        step = 5;
    }
    if (count <= 0) return 100;
    // From nine counted mutations at 10 percent each, the result stays at the floor of 10.
    return std::max(100 - count * step, 10);
}

void write_mutation_text(File& file, const creature_record& creature) {
    if (!file) return;
    for (int group = 0; group < mutation_groups; ++group) {
        // A group without a gained bit is skipped whole, even if the race gives one of its traits.
        // In a group that is shown, such a trait gets its line as well, because the test below
        // accepts traits from either source.
        if (creature.mutation_words[group] == 0) continue;
        for (const int bit : mutation_print_order(group)) {
            const MutationKind& kind = mutation_kinds[group * mutations_per_group + bit];
            if (creature_has_mutation(creature, kind.trait)) file.print(" %s\n", kind.description);
        }
    }
}

void view_mutation_list(const creature_record& creature) {
    // Uses the same writer as any other caller of `write_mutation_text`, so the screen and a file
    // show the same lines.
    show_report("突然変異", [&creature](File& file) { write_mutation_text(file, creature); });
}
