/*
 * Looks up launcher properties by sval in one small table and reads the shooter's strength bonus
 * from the table that blows use.
 */
#include "object/launcher.h"

#include <algorithm>

#include "creature/stat_tables.h"
#include "model/creature.h"
#include "model/sval.h"

namespace {

struct Launcher {
    int sval;
    int shot_energy;
    int multiplier;
    Tval ammo;
};

constexpr Launcher launchers[] = {
    {sval::launcher::sling, 8000, 2, Tval::shot},           {sval::launcher::short_bow, 10000, 2, Tval::arrow},
    {sval::launcher::long_bow, 10000, 3, Tval::arrow},      {sval::launcher::light_crossbow, 12000, 3, Tval::bolt},
    {sval::launcher::heavy_crossbow, 13333, 4, Tval::bolt}, {sval::launcher::swift_bow, 7777, 3, Tval::arrow},
};

Launcher launcher_of(int sval) {
    const auto found = std::ranges::find(launchers, sval, &Launcher::sval);
    // An unlisted sval gets a stand-by row with multiplier 0 and no ammunition, so callers need no
    // separate check for it; its shot energy is 100.
    return found != std::end(launchers) ? *found : Launcher{sval, 100, 0, Tval::none};
}

} // namespace

int launcher_shot_energy(int sval) {
    return launcher_of(sval).shot_energy;
}

int launcher_multiplier(int sval) {
    return launcher_of(sval).multiplier;
}

Tval launcher_ammo_tval(int sval) {
    return launcher_of(sval).ammo;
}

int shooting_strength_percent(const creature_record& shooter) {
    // Shots gain what blows gain from strength, but only up to this index.
    constexpr int last_useful_index = 37;
    // A strength index of 40 reads entry 37. The result is a percentage, so an entry of 0 leaves
    // the multiplier as it is.
    return 100 + strength_to_dam_table[std::min<int>(shooter.stat_index[Stat::strength], last_useful_index)];
}
