/*
 * Rolls random bonuses that grow with level, and adds random telepathy flags to an object.
 */
#include "object/make/bonus.h"

#include <algorithm>
#include <vector>

#include "core/random.h"

namespace {

/// A bonus of 1 to 20 in two parts, of which ammunition gets only half the second.
int rolled_bonus(int level, bool halve_second_part) {
    int first = level_scaled_bonus(level, 5);
    first += roll_die(5);
    const int second = level_scaled_bonus(level, 10);
    // The first part is 1 to 10 and the second 0 to 10. Rounding the half up turns 10 into 5 and 1
    // into 1, so ammunition gets 15 at most.
    return first + (halve_second_part ? (second + 1) / 2 : second);
}

} // namespace

int level_scaled_bonus(int level, int max) {
    if (max <= 0) return 0;
    // The mean rises with the level but stays below `max` before rounding, since the divisor is
    // one more than the highest level.
    const int mean = divide_random_round(max * std::clamp(level, 0, max_object_level), max_object_level + 1);
    const int spread = divide_random_round(max, 4);
    return std::clamp(spread > 0 ? random_normal(mean, spread) : mean, 0, max);
}

void add_random_hit_and_damage(object_record& object, int level) {
    object.tohit += rolled_bonus(level, is_ammo_tval(object.tval));
    object.todam += rolled_bonus(level, is_ammo_tval(object.tval));
}

void add_random_armour_bonus(object_record& object, int level) {
    object.toac += rolled_bonus(level, false);
}

bool add_random_telepathy(object_record& object) {
    const ObjectFlag sense = random_choice({ObjectFlag::esp_evil, ObjectFlag::telepathy, ObjectFlag::esp_nonliving});
    object.extra_flags.set(sense);
    // Tells the caller whether the weakest-ranging choice, `esp_nonliving`, came up.
    return sense == ObjectFlag::esp_nonliving;
}

void add_random_limited_esp(object_record& object, bool many) {
    using enum ObjectFlag;
    std::vector senses = {esp_animal, esp_undead, esp_demon, esp_orc, esp_troll,
                          esp_giant,  esp_dragon, esp_human, esp_good};
    // Gives 4 to 9 or 1 to 3 senses. Each one chosen is erased, so none repeats, and the nine
    // listed are enough for the largest count.
    const int count = many ? 4 + random_below(roll_die(6)) : roll_die(3);
    for (int i = 0; i < count; ++i) {
        const ObjectFlag sense = random_choice(senses);
        object.extra_flags.set(sense);
        std::erase(senses, sense);
    }
}
