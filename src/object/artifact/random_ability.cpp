/*
 * Grants an object random extra powers by setting flags in its `extra_flags`, one draw per call.
 * add_random_resist and add_random_ability first choose a group, and may hand the draw on to a
 * narrower function. No function here looks at the flags the object already has, so a repeated
 * draw adds nothing new.
 */
#include "object/artifact/random_ability.h"

#include <array>
#include <span>

#include "core/random.h"
#include "model/object.h"

namespace {

using enum ObjectFlag;

// res_pois must stay first, because the draw without poison skips the first entry.
constexpr std::array high_resists = {res_pois,  res_lite,   res_dark,  res_shards, res_blind, res_conf,
                                     res_sound, res_nether, res_nexus, res_chaos,  res_disen, res_fear};

} // namespace

void add_random_sustain(object_record& object) {
    object.extra_flags.set(random_choice({sust_str, sust_int, sust_wis, sust_dex, sust_con, sust_chr}));
}

void add_random_base_resist(object_record& object) {
    object.extra_flags.set(random_choice({res_acid, res_elec, res_cold, res_fire}));
}

void add_random_high_resist(object_record& object) {
    object.extra_flags.set(random_choice(high_resists));
}

void add_random_high_resist_no_poison(object_record& object) {
    static_assert(high_resists.front() == res_pois);
    object.extra_flags.set(random_choice(std::span(high_resists).subspan(1)));
}

void add_random_resist(object_record& object) {
    one_in(3) ? add_random_base_resist(object) : add_random_high_resist(object);
}

void add_random_esp(object_record& object) {
    object.extra_flags.set(random_choice(
        {esp_animal, esp_undead, esp_demon, esp_orc, esp_troll, esp_giant, esp_dragon, esp_human, esp_good}));
}

void add_random_ability(object_record& object) {
    // Each ability has one chance in ten; the draws left over give a sense.
    constexpr std::array abilities = {levitation, lite, see_invis, warning, slow_digest, regen, free_act, hold_life};
    const int draw = random_below(10);
    // Draws 0 to 7 index the table, while 8 and 9 go to the sense.
    if (draw >= static_cast<int>(abilities.size())) return add_random_esp(object);
    object.extra_flags.set(abilities[draw]);
}
