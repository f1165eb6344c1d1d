/*
 * Looks up one realm spell in its table and answers the requested mode with a text, or with no
 * value when the cast was cancelled.
 */
#include "magic/realm/spell_entry.h"

SpellResult answer_spell_mode(const RealmSpells& spells, creature_record& caster, int spell, spell_mode mode) {
    if (spell < 0 || spell >= spells_per_realm) return std::string();
    const SpellEntry& entry = spells[spell];
    // Steps have no result to report, so a missing one and a completed one both answer with the
    // empty text.
    const auto run = [&caster](SpellEntry::Step step) {
        if (step != nullptr) step(caster);
        return std::string();
    };

    switch (mode) {
    case spell_mode::name: return std::string(entry.name);
    case spell_mode::description: return std::string(entry.description);
    case spell_mode::info: return entry.info != nullptr ? entry.info(caster) : std::string();
    case spell_mode::cast:
        // Only a cast that returns false gives no value; an entry without a cast function counts
        // as performed.
        if (entry.cast != nullptr && !entry.cast(caster)) return std::nullopt;
        return std::string();
    case spell_mode::failed: return run(entry.failed);
    case spell_mode::stop: return run(entry.stop);
    case spell_mode::upkeep: return run(entry.upkeep);
    }
    return std::string();
}
