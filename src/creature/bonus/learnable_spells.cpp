/*
 * Works out how many more spells a caster may learn, and makes it forget or recall spells when
 * level or spell stat no longer fit what it knows. The allowance is set against the spells already
 * learned, and the difference in spells_to_learn then drives the forgetting and remembering, which
 * adjust it one by one. Each spell is a bit in a learned or a forgotten word, one word for each
 * realm. The result is limited to zero or more and reported only when it differs from the last
 * one.
 */
#include <algorithm>
#include <bit>

#include "core/message.h"
#include "core/table_lookup.h"
#include "creature/vitals.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "model/creature.h"
#include "model/game_run.h"

namespace {

/// Spells for every two levels, by the spell stat.
constexpr std::array study_table = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6};

int spells_allowed(const creature_record& creature, const ClassMagic& magic) {
    // A whole realm is allowed whatever the level; where the class reads hissatsu_book, the caller
    // trims the count to spells within its level.
    if (creature.class_index == Class::samurai) return spells_per_realm;

    // The first spell level itself counts as one level, and anything below it gives 0.
    const int levels = std::max(0, creature.level - magic.first_spell_level + 1);
    // A table entry of 3 over 20 levels allows 30 spells.
    const int count = entry_or_last(study_table, creature.stat_index[magic.spell_stat]) * levels / 2;
    const int extra = magic.book_kind == Tval::life_book ? 0 : 4;
    // One realm gets half the count, rounded up: 30 becomes 15 and 31 becomes 16.
    if (creature.second_realm == Realm::none) return std::min((count + 1) / 2, spells_per_realm + extra);
    return std::min(count, (is_one_of(creature.class_index, Class::mage, Class::priest) ? 96 : 80) + extra);
}

/// The spells of both realms, in the numbering of `spell_learn_order`.
class Repertoire {
public:
    Repertoire(creature_record& creature, bool is_player, std::string_view noun)
        : creature_(creature), is_player_(is_player), noun_(noun) {}

    bool is_learned(int entry) const { return (creature_.spell_learned_bits[word_of(entry)] & bit_of(entry)) != 0; }
    bool is_forgotten(int entry) const { return (creature_.spell_forgotten_bits[word_of(entry)] & bit_of(entry)) != 0; }
    bool is_within_level(int entry) const {
        return realm_spell_row(creature_.class_index, realm_of(entry), entry % spells_per_realm).level <=
               creature_.level;
    }

    // Moves the spell from the learned to the forgotten bits. spells_learned_count is left alone
    // and goes on including it, which is why the recomputation adds forgotten spells back.
    void forget(int entry) {
        creature_.spell_learned_bits[word_of(entry)] &= ~bit_of(entry);
        creature_.spell_forgotten_bits[word_of(entry)] |= bit_of(entry);
        tell("%sの%sを忘れてしまった。", entry);
        ++creature_.spells_to_learn;
    }

    void remember(int entry) {
        creature_.spell_forgotten_bits[word_of(entry)] &= ~bit_of(entry);
        creature_.spell_learned_bits[word_of(entry)] |= bit_of(entry);
        tell("%sの%sを思い出した。", entry);
        --creature_.spells_to_learn;
    }

private:
    static int word_of(int entry) { return entry / spells_per_realm; }
    // The remainder is taken before the shift. Each word has 32 bits, so a realm can hold no more
    // than 32 spells in this scheme.
    static std::uint32_t bit_of(int entry) { return 1U << entry % spells_per_realm; }
    Realm realm_of(int entry) const { return word_of(entry) == 0 ? creature_.first_realm : creature_.second_realm; }

    void tell(std::string_view format, int entry) const {
        if (!is_player_) return;
        show_message_formatted(format, realm_spell_name(creature_, realm_of(entry), entry % spells_per_realm), noun_);
    }

    // A reference, so forgetting and remembering change the creature itself, including the
    // spells_to_learn that the loops test.
    creature_record& creature_;
    bool is_player_;
    std::string_view noun_;
};

/// The latest spells are the first to go, and the earliest the first to come back.
void forget_and_remember(creature_record& creature, Repertoire& spells) {
    // A reversed copy, not a reversed view: clang-tidy cannot parse this standard library's views.
    auto latest_first = creature.spell_learn_order;
    std::ranges::reverse(latest_first);
    // First pass: spells above the creature's level go, however many it is allowed. Entries past
    // spell_slot_count mark empty places and are skipped, as the reversed order puts them first.
    for (const int entry : latest_first) {
        if (entry < spell_slot_count && spells.is_learned(entry) && !spells.is_within_level(entry))
            spells.forget(entry);
    }
    // Second pass: a negative count means more spells are known than allowed. Each one forgotten
    // raises it by one, so -2 costs the two latest.
    for (const int entry : latest_first) {
        if (creature.spells_to_learn >= 0) break;
        if (entry < spell_slot_count && spells.is_learned(entry)) spells.forget(entry);
    }
    for (const int entry : creature.spell_learn_order) {
        // In learning order the first out-of-range entry is taken as the end of the list, so the
        // loop stops instead of skipping.
        if (creature.spells_to_learn <= 0 || entry >= spell_slot_count) break;
        // A forgotten spell still above the level is passed over, and later ones get their chance.
        if (spells.is_forgotten(entry) && spells.is_within_level(entry)) spells.remember(entry);
    }
}

int count_unlearned_in_first_realm(const Repertoire& spells) {
    int count = 0;
    for (int entry = 0; entry < spells_per_realm; ++entry) {
        count += spells.is_within_level(entry) && !spells.is_learned(entry);
    }
    return count;
}

void report_spells_to_learn(creature_record& creature, bool is_player, std::string_view noun) {
    const int count = creature.spells_to_learn;
    if (count == creature.spells_to_learn_before) return;
    // Stored before the test for zero, so a drop to 0 is recorded without a message.
    creature.spells_to_learn_before = count;
    if (count != 0 && is_player) {
        // The two texts differ in the Japanese counter, as つ goes only with numbers below ten.
        show_message_formatted(count < 10 ? "あと %d つの%sを学べる。" : "あと %d 個の%sを学べる。", count, noun);
    }
    redraw_word |= Redraw::study;
    window_word |= Window::object_recall;
}

} // namespace

void recompute_learnable_spells(creature_record& creature, bool is_player) {
    const ClassMagic& magic = m_info[class_row(creature.class_index)];
    // Leaves the old count untouched, so the next full run picks up the change.
    if (magic.book_kind == Tval::none || !character_ready || quiet_update) return;
    // These classes have nothing to study, so the count is zero and no spell is forgotten.
    if (is_one_of(creature.class_index, Class::sorcerer, Class::red_mage)) {
        creature.spells_to_learn = 0;
        return;
    }

    const int forgotten =
        std::popcount(creature.spell_forgotten_bits[0]) + std::popcount(creature.spell_forgotten_bits[1]);
    creature.spells_to_learn =
        spells_allowed(creature, magic) + creature.spells_bonus + forgotten - creature.spells_learned_count;

    const std::string_view noun = spell_noun_for_class(magic.book_kind);
    Repertoire spells(creature, is_player, noun);
    forget_and_remember(creature, spells);

    int count = creature.spells_to_learn;
    if (creature.second_realm == Realm::none && is_one_of(magic.book_kind, Tval::life_book, Tval::hissatsu_book)) {
        // Reads the learned bits, so it must follow forget_and_remember. With 7 allowed but 4
        // unlearned spells within the level, the count becomes 4.
        count = std::min(count, count_unlearned_in_first_realm(spells));
    }
    creature.spells_to_learn = std::max(count, 0);
    report_spells_to_learn(creature, is_player, noun);
}
