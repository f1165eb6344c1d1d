/*
 * Turns a creature into the Japanese words that a message uses for it. The name is picked first,
 * from the shown species, the true species or a hallucination, and then visibility decides between
 * that name and a pronoun. A name is dressed with ownership, birth traits, pet name, riding note
 * and disguise notes, in that order, and the possessive particle closes it. The player is answered
 * before any of this, so no mode flag changes that word.
 */
#include "monster/describe.h"

#include <array>

#include "core/format.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "creature/class_table.h"
#include "creature/personality_table.h"
#include "creature/titles.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/monster_ego.h"
#include "model/species.h"
#include "monster/pet/riding.h"
#include "monster/species_rules.h"

namespace {

constexpr DescribeMode reflexive = Describe::objective | Describe::possessive;

/// Indexed by the three lowest bits of the mode.
using Pronouns = std::array<const char*, 8>;

// The index is the mode masked to objective (1), possessive (2) and indefinite_hidden (4), so the
// order of the eight entries is fixed. Possessive with indefinite_hidden gives 2 + 4 = 6, which is
// 誰かの in the male row. The last entry, 7, must stay a reflexive, because describe_creature takes
// it with back().
constexpr Pronouns neuter_pronouns = {"何か", "何か", "何かの", "何か自身", "何か", "何か", "何か", "それ自身"};
constexpr Pronouns male_pronouns = {"彼", "彼", "彼の", "彼自身", "誰か", "誰か", "誰かの", "彼自身"};
constexpr Pronouns female_pronouns = {"彼女", "彼女", "彼女の", "彼女自身", "誰か", "誰か", "誰かの", "彼女自身"};

const Pronouns& pronouns_of(const creature_record& creature) {
    // The female bit is tested first, so a creature that carries both bits gets the female row.
    if (has_female_bit(creature.sex)) return female_pronouns;
    return has_male_bit(creature.sex) ? male_pronouns : neuter_pronouns;
}

const char* pronoun(const Pronouns& pronouns, DescribeMode mode) {
    return pronouns[(mode & (reflexive | Describe::indefinite_hidden)).word()];
}

bool is_hallucinated(DescribeMode mode) {
    return player_creature.timed_hallucinating != 0 && !mode.has(Describe::reveal);
}

std::string hallucinated_name(const creature_record& creature) {
    if (one_in(2)) {
        // When the file yields no line, the draw falls through to the species loop below.
        if (const auto silly = random_line_from_file("silly_j.txt", creature.species)) return *silly;
    }
    while (true) {
        // The die starts at 1, so entry 0 is never drawn. Nameless and unique species are drawn
        // again, which means the table must hold at least one other species for the loop to end.
        const Species& species = species_info[roll_die(species_info.count() - 1)];
        if (!species.name.empty() && !species.is_unique()) return species.name;
    }
}

std::string chosen_name(const creature_record& creature, DescribeMode mode) {
    // Hallucination comes before true_species; a caller that needs the real name must also pass
    // reveal.
    if (is_hallucinated(mode)) return hallucinated_name(creature);
    return species_info[mode.has(Describe::true_species) ? true_species_of(creature) : creature.shown_species].name;
}

// Puts the question mark inside a closing quote: 『X』 becomes 『X？』, while a plain X becomes X？.
// Anything after the quote is dropped.
std::string in_doubt(const std::string& name) {
    const auto closing_quote = find_substring_sjis(name, "』");
    return closing_quote ? name.substr(0, *closing_quote) + "？』" : name + "？";
}

std::string name_part(const creature_record& creature, DescribeMode mode, const std::string& name) {
    if (creature.is_pet() && creature.shown_species != creature.species) return in_doubt(name);

    // Uniqueness is read from the shown species, not from the name, so a hallucinated name has to
    // be kept out of this branch.
    if (species_info[creature.shown_species].is_unique() && !is_hallucinated(mode)) {
        if (creature.monster_flags2.has(MonsterFlag2::shape_changer) && !mode.has(Describe::true_species)) {
            return in_doubt(name);
        }
        if (in_monster_battle && !is_player_mount(creature)) return format_text("%sもどき", name);
        return species_full_name(creature, creature.shown_species, name);
    }

    const bool yours = creature.is_pet() && !mode.has(Describe::indefinite);
    return (yours ? "あなたの" : "") + species_full_name(creature, creature.shown_species, name);
}

std::string disguise_notes(const creature_record& creature) {
    std::string notes;
    if (creature.monster_flags2.has(MonsterFlag2::shape_changer)) {
        notes = species_info[creature.shown_species].is_unique() ? "(カメレオンの王)" : "(カメレオン)";
    }
    // Both notes can appear together, the shape changer's first and then the name of the species
    // underneath.
    if (creature.shown_species != creature.species) notes += format_text("(%s)", species_info[creature.species].name);
    return notes;
}

} // namespace

std::string describe_creature(const creature_record& creature, DescribeMode mode) {
    if (is_player_creature(creature)) return "あなた";

    // Chosen before it is known whether the name is shown at all: to a hallucinating player it is a draw.
    const std::string name = chosen_name(creature, mode);
    // With both flags set, assume_visible wins over assume_hidden.
    const bool seen = mode.has(Describe::assume_visible) || (creature.is_visible && !mode.has(Describe::assume_hidden));
    if (mode.has(seen ? Describe::pronoun_visible : Describe::pronoun_hidden))
        return pronoun(pronouns_of(creature), mode);
    // An unseen creature without a pronoun flag still gets a pronoun, but a neuter one, so that
    // its sex is not given away.
    if (!seen) return pronoun(neuter_pronouns, mode);
    if (mode.has_all(reflexive)) return pronouns_of(creature).back();

    std::string text = name_part(creature, mode, name);
    if (creature.pet_name_index != 0) text += format_text("「%s」", get_shared_string(creature.pet_name_index));
    if (is_player_mount(creature)) text += "(乗馬中)";
    if (mode.has(Describe::reveal)) text += disguise_notes(creature);
    if (mode.has(Describe::possessive)) text += "の";
    return text;
}

std::string species_full_name(const creature_record& creature, int species, std::string_view name) {
    const Species& row = species_info[species];
    std::string text;

    if (is_chosen_at_birth(row.personality) && is_real(creature.personality)) {
        const PersonalityInfo& personality = personality_table[creature.personality];
        text += personality.name;
        if (personality.joined_with_na) text += "な";
    }
    if (is_chosen_at_birth(row.race1) && is_real(creature.race1))
        text += format_text("%sの", race_name(creature.race1));

    // For this ego the body size itself is printed. Other egos lend their name, provided that
    // re_info has a row for them.
    if (creature.monster_ego == monster_ego_id::size) {
        text += format_text("サイズ%dの", creature.body_size);
    } else if (creature.monster_ego != monster_ego_id::none && re_info.contains(creature.monster_ego)) {
        text += re_info[creature.monster_ego].name;
    }

    text += name;
    if (is_chosen_at_birth(row.class_idx) && is_real(creature.class_index)) {
        text += format_text("の%s", class_name(creature.class_index));
    }
    return text;
}
