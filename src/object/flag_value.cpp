/*
 * Prices an object by its flags, its `pval` and its curses. Some flags have a flat price and some
 * a price per point of `pval`, while attack and defence flags are valued as families in which each
 * further member raises the worth of the others. Special rules for speed, blows, teleport and
 * random artifact activations are added on top, and the curse penalty comes off last. All the
 * tables are scanned in full except the activation prices, where the first match wins.
 */
#include <span>

#include "object/artifact/activation_id.h"
#include "object/object_flags.h"
#include "object/value.h"

namespace {

using enum ObjectFlag;

struct FlagPrice {
    ObjectFlag flag;
    int price;
};

// These are multiplied by `pval`, so a negative one turns them into a deduction: strength at -2
// takes off 3000.
constexpr FlagPrice prices_per_pval[] = {
    {str, 1500},          {int_, 1500},   {wis, 1500},   {dex, 1500},  {con, 1500},   {chr, 750},
    {magic_mastery, 600}, {stealth, 250}, {search, 100}, {infra, 150}, {tunnel, 175},
};

// Counted once whatever the `pval`. Negative entries are drawbacks that lower the value.
constexpr FlagPrice flat_prices[] = {
    {chaotic, 5000},     {vampiric, 6500},    {sust_str, 850},       {sust_int, 850},     {sust_wis, 850},
    {sust_dex, 850},     {sust_con, 850},     {sust_chr, 250},       {easy_spell, 1500},  {throw_, 5000},
    {free_act, 4500},    {hold_life, 8500},   {sh_fire, 5000},       {sh_elec, 5000},     {sh_cold, 5000},
    {no_tele, -10000},   {no_magic, 2500},    {foul_curse, -15000},  {levitation, 1250},  {lite, 1250},
    {see_invis, 2000},   {telepathy, 20000},  {esp_animal, 1000},    {esp_undead, 1000},  {esp_demon, 1000},
    {esp_orc, 1000},     {esp_troll, 1000},   {esp_giant, 1000},     {esp_dragon, 1000},  {esp_human, 1000},
    {esp_evil, 15000},   {esp_good, 2000},    {esp_nonliving, 2000}, {esp_unique, 10000}, {slow_digest, 750},
    {regen, 2500},       {warning, 2000},     {dec_mana, 10000},     {xtra_might, 2250},  {xtra_shots, 10000},
    {ignore_acid, 100},  {ignore_elec, 100},  {ignore_fire, 100},    {ignore_cold, 100},  {activate, 100},
    {drain_exp, -12500}, {aggravate, -10000}, {blessed, 750},
};

/// A member of a family of abilities that are worth more together: the summed prices times the summed counts.
struct FamilyMember {
    ObjectFlag flag;
    int price;
    int count = 1;
    // The member is skipped if the object has any of these flags, so that a weaker form does not
    // count beside the stronger one.
    ObjectFlags outranked_by = {};
};

// The two members priced 0 have flat prices above; here they only raise the count. Vorpal alone
// gives 1 * 2500, and with vampiric it gives 2 * 2500 = 5000.
constexpr FamilyMember attack_family[] = {
    {chaotic, 0},
    {vampiric, 0},
    {force_weapon, 2500},
    {kill_animal, 2800},
    {slay_animal, 1800, 1, {kill_animal}},
    {kill_evil, 3300},
    {slay_evil, 2300, 1, {kill_evil}},
    {kill_good, 3300},
    {slay_good, 2300, 1, {kill_good}},
    {kill_human, 2800},
    {slay_human, 1800, 1, {kill_human}},
    {kill_undead, 2800},
    {slay_undead, 1800, 1, {kill_undead}},
    {kill_demon, 2800},
    {slay_demon, 1800, 1, {kill_demon}},
    {kill_orc, 2500},
    {slay_orc, 1500, 1, {kill_orc}},
    {kill_troll, 2800},
    {slay_troll, 1800, 1, {kill_troll}},
    {kill_giant, 2800},
    {slay_giant, 1800, 1, {kill_giant}},
    {kill_dragon, 2800},
    {slay_dragon, 1800, 1, {kill_dragon}},
    {vorpal, 2500},
    {impact, 2500},
    {brand_pois, 3800},
    {brand_acid, 3800},
    {brand_elec, 3800},
    {brand_fire, 2500},
    {brand_cold, 2500},
};

// Nothing here is outranked, so an immunity and the matching resistance both count: acid gives (2
// + 1) * (15000 + 500) = 46500. The four basic resistances together give 4 * 2000 = 8000.
constexpr FamilyMember defence_family[] = {
    {im_acid, 15000, 2},  {im_elec, 15000, 2},  {im_fire, 15000, 2},  {im_cold, 15000, 2}, {reflect, 5000, 2},
    {res_acid, 500},      {res_elec, 500},      {res_fire, 500},      {res_cold, 500},     {res_pois, 1000, 2},
    {res_fear, 1000, 2},  {res_lite, 800, 2},   {res_dark, 800, 2},   {res_blind, 900, 2}, {res_conf, 900, 2},
    {res_sound, 900, 2},  {res_shards, 900, 2}, {res_nether, 900, 2}, {res_nexus, 900, 2}, {res_chaos, 1000, 2},
    {res_disen, 2000, 2},
};

int summed_prices(std::span<const FlagPrice> prices, const ObjectFlags& flags) {
    int sum = 0;
    for (const FlagPrice& entry : prices)
        if (flags.has(entry.flag)) sum += entry.price;
    return sum;
}

// The product makes the value grow faster than the sum of the prices. Slaying animals and evil
// gives 2 * (1800 + 2300) = 8200, but slaying and killing animals gives only 1 * 2800, as the slay
// is outranked. With no member present the result is 0.
int family_value(std::span<const FamilyMember> family, const ObjectFlags& flags) {
    int count = 0;
    int sum = 0;
    for (const FamilyMember& member : family) {
        if (!flags.has(member.flag) || flags.has_any(member.outranked_by)) continue;
        count += member.count;
        sum += member.price;
    }
    return count * sum;
}

// The marks add up: an object with both `CURSED` and `HEAVY_CURSE` loses 17500, and one with all
// three loses 32500.
int curse_penalty(Curses curses) {
    return (curses.has(CURSED) ? 5000 : 0) + (curses.has(HEAVY_CURSE) ? 12500 : 0) +
           (curses.has(DIVINE_CURSE) ? 15000 : 0);
}

struct ActivationPrice {
    int price;
    std::initializer_list<int> activations;
};

int activation_value(int activation) {
    namespace id = activation_id;
    // An initializer list does not own its elements; as the table is static, its lists stay valid
    // and are built only once.
    static const ActivationPrice prices[] = {
        {100, {id::destroy_doors}},
        {150, {id::light}},
        {250, {id::sunlight, id::magic_missile, id::lightning_bolt, id::acid_bolt, id::cold_bolt, id::fire_bolt}},
        {300, {id::stinking_cloud}},
        {500, {id::drain_life, id::confuse_monster, id::cure_light_wounds, id::light_and_map}},
        {600, {id::earthquake}},
        {750, {id::small_cold_ball, id::great_drain_life, id::sleep_adjacent, id::cure_wounds}},
        {800, {id::heroism}},
        {1000,
         {id::small_fire_ball, id::vampiric_drain, id::arrow, id::cure_poison, id::detect_all, id::stone_to_mud,
          id::recharge}},
        {1250, {id::cold_ball, id::identify}},
        {1500, {id::lightning_ball, id::telepathy}},
        {1750, {id::great_fire_ball}},
        {2000, {id::teleport_away, id::banish_evil, id::satisfy_hunger, id::teleport}},
        {2500, {id::great_cold_ball, id::great_lightning_ball, id::great_vampiric_drain, id::terror}},
        {3500, {id::dispel_good}},
        {4000, {id::dispel_evil, id::explosive_rune}},
        {5000, {id::call_chaos, id::rocket, id::element_breath, id::protection_from_evil, id::resist_elements}},
        {7500, {id::whirlwind, id::charm_animal, id::restore_experience, id::recall}},
        {10000,
         {id::genocide, id::mass_genocide, id::control_undead, id::charm_monster, id::summon_animal, id::healing,
          id::full_identify, id::warding_glyph, id::alchemy, id::dimension_door}},
        {12000, {id::summon_phantom}},
        {12500, {id::charm_animals, id::detect_and_identify}},
        {15000, {id::summon_elemental, id::restore_all, id::great_healing, id::haste}},
        {17500, {id::charm_monsters}},
        {20000, {id::summon_demon, id::summon_undead}},
        {25000, {id::long_haste, id::wraith_form, id::invulnerability}},
    };
    for (const ActivationPrice& entry : prices)
        for (const int candidate : entry.activations)
            if (candidate == activation) return entry.price;
    // An activation without a price adds nothing.
    return 0;
}

} // namespace

int object_flag_value(int pval, const object_record& object) {
    const ObjectFlags flags = unusual_object_flags(object);

    int value = pval * summed_prices(prices_per_pval, flags) + summed_prices(flat_prices, flags);
    // Speed and blows each have a fixed part besides the part per point: 12500 at `pval` 1, 15000
    // at 2. The test for a positive `pval` keeps the fixed part from being paid for a bonus of
    // zero or a penalty.
    for (const ObjectFlag flag : {speed, blows})
        if (flags.has(flag) && pval > 0) value += 10000 + 2500 * pval;
    value += family_value(attack_family, flags) + family_value(defence_family, flags);
    // Teleporting is a small gain on an object that is not cursed, but a heavy drawback on a
    // cursed one.
    if (flags.has(teleport)) value += object.is_cursed() ? -7500 : 250;
    // `xtra2` is read as an activation number only for a random artifact whose own extra flags
    // include `activate`. This comes on top of any flat price for that flag.
    if (object.is_random_artifact() && object.extra_flags.has(activate)) value += activation_value(object.xtra2);
    // The result can be negative; there is no lower limit here.
    return value - curse_penalty(object.cursed);
}
