/*
 * Routes a spell request to the function of its realm by looking the realm up in a constant table.
 * The name lookup goes through the same route, and caster_power_level stands apart, weighing a
 * caster's level by class.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "magic/realm/realm_functions.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/song.h"
#include "model/creature.h"

namespace {

using RealmFunction = SpellResult (*)(creature_record& creature, int spell, spell_mode mode);

/// Every realm that has spells, with its spell function.
constexpr std::array<std::pair<Realm, RealmFunction>, 13> realm_functions = {{
    {Realm::life, life_realm_spell},
    {Realm::sorcery, sorcery_realm_spell},
    {Realm::nature, nature_realm_spell},
    {Realm::chaos, chaos_realm_spell},
    {Realm::death, death_realm_spell},
    {Realm::trump, trump_realm_spell},
    {Realm::arcane, arcane_realm_spell},
    {Realm::craft, craft_realm_spell},
    {Realm::daemon, daemon_realm_spell},
    {Realm::crusade, crusade_realm_spell},
    {Realm::music, music_realm_spell},
    {Realm::hissatsu, sword_technique},
    {Realm::hex, hex_realm_spell},
}};

RealmFunction realm_function(Realm realm) {
    // Compares only the realm half of each pair. A realm without a row yields null, which the
    // caller must test before calling.
    const auto found = std::ranges::find(realm_functions, realm, &std::pair<Realm, RealmFunction>::first);
    return found != realm_functions.end() ? found->second : nullptr;
}

} // namespace

SpellResult dispatch_realm_spell(creature_record& creature, Realm realm, int spell, spell_mode mode) {
    const RealmFunction function = realm_function(realm);
    // No spell function means no answer, which realm_spell_name turns into an empty name.
    if (function == nullptr) return std::nullopt;
    return function(creature, spell, mode);
}

std::string realm_spell_name(creature_record& creature, Realm realm, int spell) {
    return dispatch_realm_spell(creature, realm, spell, spell_mode::name).value_or("");
}

int caster_power_level(const creature_record& creature) {
    switch (creature.class_index) {
    // At level 30 a mage counts as 30, a high mage or sorcerer as 40, and other classes as 15.
    case Class::mage: return creature.level;
    case Class::high_mage:
    case Class::sorcerer: return creature.level + 10;
    default: return creature.level / 2;
    }
}
