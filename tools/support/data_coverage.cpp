#include <algorithm>
#include <set>

#include "core/format.h"
#include "model/blow.h"
#include "model/monster_power.h"
#include "model/species.h"
#include "model/trait_info.h"
#include "support/data_checks.h"

namespace {

/// An attack that no species makes is never met in play.
void check_blows(DataFaults& faults) {
    std::set<BlowMethod> methods;
    std::set<BlowEffect> effects;
    for (const Species& species : species_info) {
        if (species.name.empty()) continue;
        for (const Blow& blow : species.blows) {
            methods.insert(blow.method);
            effects.insert(blow.effect);
        }
    }
    for (int method = 1; method < blow_method_count; ++method) {
        // The fifteenth method has no name and no rule.
        if (static_cast<BlowMethod>(method) == BlowMethod::xxx4) continue;
        if (!methods.contains(static_cast<BlowMethod>(method))) {
            faults.push_back(format_text("no species attacks by blow method %d", method));
        }
    }
    for (int effect = 1; effect < blow_effect_count; ++effect) {
        if (!effects.contains(static_cast<BlowEffect>(effect))) {
            faults.push_back(format_text("no species attacks with blow effect %d", effect));
        }
    }
}

/// Every power that monsters cast needs a caster, or the learners can never learn it.
void check_powers(DataFaults& faults) {
    for (int power = 0; power < monster_power_count; ++power) {
        const int trait = first_monster_power_trait + power;
        if (!creature_flag_info.contains(trait) || creature_flag_info[trait].spell == 0) continue;
        const bool cast = std::ranges::any_of(species_info, [trait](const Species& species) {
            return !species.name.empty() && species.has(static_cast<Trait>(trait));
        });
        if (!cast) faults.push_back(format_text("no species casts the power of trait %d", trait));
    }
}

} // namespace

void check_rule_coverage(DataFaults& faults) {
    check_blows(faults);
    check_powers(faults);
}
