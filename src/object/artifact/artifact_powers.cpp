/*
 * Adds powers to a random artifact from one of four families: stats, resistances, miscellaneous
 * and slays. A family pairs a table of theme preferences with a weighted table open to all themes.
 * The preferences are walked in order and may set several flags; unless one of them uses up the
 * power, random draws from the second table follow until one fits the object. Launchers skip the
 * slay tables and get extra shots or might. The object must already have its type, since the tests
 * in both tables read it.
 */
#include "object/artifact/artifact_powers.h"

#include <span>
#include <vector>

#include "core/random.h"
#include "model/sval.h"

namespace {

using enum ObjectFlag;
using Theme = ArtifactTheme;
using Test = bool (*)(const object_record& object);

bool always(const object_record&) {
    return true;
}

// The dice are thrown on every call and the object is ignored, so a row guarded by this may be
// open at one moment and shut at the next.
template <int Chances, int OutOf>
bool by_chance(const object_record&) {
    return random_below(OutOf) < Chances;
}

template <Tval... Tvals>
bool is_a(const object_record& object) {
    return is_one_of(object.tval, Tvals...);
}

constexpr Test can_have_aura = is_a<Tval::cloak, Tval::soft_armour, Tval::hard_armour>;
constexpr Test can_reflect = is_a<Tval::helm, Tval::shield, Tval::cloak, Tval::hard_armour>;

bool is_weapon_or_ammo(const object_record& object) {
    return is_weapon_or_ammo_tval(object.tval);
}

bool can_add_blows(const object_record& object) {
    return is_weapon_or_ammo(object) && object.tval != Tval::launcher;
}

bool is_not_armour(const object_record& object) {
    return !is_armour_tval(object.tval);
}

bool is_made_for_throwing(const object_record& object) {
    return object.is(Tval::sword, sval::sword::dagger) || object.is(Tval::polearm, sval::polearm::spear);
}

bool is_lucky_robe(const object_record& object) {
    return object.is(Tval::soft_armour, sval::soft_armour::robe) && one_in(3);
}

struct Preference {
    Theme theme;
    ObjectFlag flag;
    Test applies = always;
    bool comes_free = false; ///< It never counts as the power.
};

// Row order within a theme matters, as each flag set has an even chance to end the walk. A warrior
// artifact without these flags surely gets str, con in 1 of 2 cases and dex in 1 of 4; in 1 of 8
// all three are set and a random power follows.
constexpr Preference stat_preferences[] = {
    {Theme::strength, str},
    {Theme::intelligence, int_},
    {Theme::intelligence, dec_mana, is_lucky_robe},
    {Theme::wisdom, wis},
    {Theme::dexterity, dex},
    {Theme::constitution, con},
    {Theme::charisma, chr},
    {Theme::priestly, wis},
    {Theme::priestly, dec_mana, is_lucky_robe},
    {Theme::rogue, stealth},
    {Theme::rogue, search},
    {Theme::mage, int_},
    {Theme::mage, magic_mastery, is_a<Tval::gloves>},
    {Theme::warrior, str},
    {Theme::warrior, con},
    {Theme::warrior, dex},
    {Theme::ranger, dex},
    {Theme::ranger, con},
    {Theme::ranger, str},
};

constexpr Preference resistance_preferences[] = {
    {Theme::electricity, res_elec},
    {Theme::electricity, sh_elec, can_have_aura},
    {Theme::electricity, im_elec, by_chance<1, 20>},
    {Theme::poison, res_pois},
    {Theme::fire, res_fire},
    {Theme::fire, sh_fire, can_have_aura},
    {Theme::fire, im_fire, by_chance<1, 20>},
    {Theme::cold, res_cold},
    {Theme::cold, sh_cold, can_have_aura},
    {Theme::cold, im_cold, by_chance<1, 20>},
    {Theme::acid, res_acid},
    {Theme::acid, im_acid, by_chance<1, 20>},
    {Theme::chaos, res_chaos},
    {Theme::chaos, res_conf},
    {Theme::chaos, res_disen},
    {Theme::necromantic, res_nether},
    {Theme::necromantic, res_pois},
    {Theme::necromantic, res_dark},
    {Theme::warrior, res_fear, by_chance<2, 3>},
    {Theme::warrior, no_magic, by_chance<1, 3>},
};

// Light from the fire theme is a gift: it does not end the walk, and a random power is still
// drawn.
constexpr Preference misc_preferences[] = {
    {.theme = Theme::fire, .flag = lite, .comes_free = true},
    {Theme::strength, sust_str},
    {Theme::intelligence, sust_int},
    {Theme::wisdom, sust_wis},
    {Theme::dexterity, sust_dex},
    {Theme::constitution, sust_con},
    {Theme::charisma, sust_chr},
    {Theme::chaos, teleport},
    {Theme::ranger, sust_con},
};

constexpr Preference slay_preferences[] = {
    {Theme::electricity, brand_elec},
    {Theme::poison, brand_pois},
    {Theme::fire, brand_fire},
    {Theme::cold, brand_cold},
    {Theme::acid, brand_acid},
    {Theme::chaos, chaotic},
    {.theme = Theme::priestly, .flag = blessed, .applies = is_a<Tval::sword, Tval::polearm>, .comes_free = true},
    {Theme::necromantic, vampiric},
    {Theme::necromantic, brand_pois, by_chance<1, 2>},
    {Theme::law, slay_evil},
    {Theme::law, slay_undead},
    {Theme::law, slay_demon},
    {.theme = Theme::rogue, .flag = throw_, .applies = is_made_for_throwing, .comes_free = true},
    {Theme::rogue, brand_pois},
    {Theme::ranger, slay_animal},
};

/// Sets a flag that seldom tolerates its rivals beside it: they go with six chances in seven.
void add_exclusive_flag(object_record& object, ObjectFlag flag, std::initializer_list<ObjectFlag> rivals) {
    if (random_below(7) < 6) {
        for (const ObjectFlag rival : rivals) object.extra_flags.clear(rival);
    }
    // The flag may stand among its own rivals, so it must be set after they are cleared.
    object.extra_flags.set(flag);
}

/// True when the power is used up on what the theme prefers.
bool add_preferred_flags(object_record& object, Theme theme, std::span<const Preference> preferences) {
    for (const Preference& preference : preferences) {
        const ObjectFlag flag = preference.flag;
        // A flag already present is passed over without using up the power, so a second power for
        // the same theme moves on to later rows. The test comes last because it may roll dice.
        if (preference.theme != theme || object.extra_flags.has(flag) || !preference.applies(object)) continue;

        if (is_one_of(flag, im_acid, im_elec, im_fire, im_cold)) {
            add_exclusive_flag(object, flag, {im_acid, im_elec, im_fire, im_cold});
        } else {
            object.extra_flags.set(flag);
        }
        // A free flag makes no roll. Any other ends the walk in half the cases; otherwise later
        // rows add their flags on top.
        if (!preference.comes_free && one_in(2)) return true;
    }
    return false;
}

template <ObjectFlag Flag>
void gain(object_record& object) {
    object.extra_flags.set(Flag);
}

void gain_broad_sense(object_record& object) {
    object.extra_flags.set(random_choice({esp_evil, esp_nonliving, telepathy}));
}

void gain_racial_senses(object_record& object) {
    std::vector senses = {esp_animal, esp_undead, esp_demon, esp_orc, esp_troll, esp_giant, esp_human, esp_good};
    // One to three different senses: each one drawn leaves the list, so it cannot come twice.
    for (int count = roll_die(3); count > 0; --count) {
        const ObjectFlag sense = random_choice(senses);
        object.extra_flags.set(sense);
        std::erase(senses, sense);
    }
}

void gain_armour_bonus(object_record& object) {
    // This replaces the armour bonus instead of adding to it; the row in the table keeps armour
    // out.
    object.toac = random_between(5, 15);
}

void gain_combat_bonuses(object_record& object) {
    const bool is_in_hand = is_melee_weapon_tval(object.tval) || is_a<Tval::gloves, Tval::ring>(object);
    // Objects other than melee weapons, gloves and rings get half, rounded down: rolls of 5 to 15
    // become 2 to 7.
    const int divisor = is_in_hand ? 1 : 2;
    object.extra_flags.set(show_mods);
    object.tohit += random_between(5, 15) / divisor;
    object.todam += random_between(5, 15) / divisor;
}

struct Power {
    int weight;
    void (*grant)(object_record& object);
    Test fits = always;
};

/// Objects other than weapons draw only from the rows before tunnelling.
constexpr Power stat_powers[] = {
    {2, gain<str>},   {2, gain<int_>},  {2, gain<wis>},     {2, gain<dex>},
    {2, gain<con>},   {2, gain<chr>},   {2, gain<stealth>}, {2, gain<search>},
    {2, gain<infra>}, {1, gain<speed>}, {2, gain<tunnel>},  {2, gain<blows>, can_add_blows},
};
// Must equal the number of rows before tunnel. A row inserted among them without raising this
// would push speed out of reach of objects other than weapons.
constexpr std::size_t stat_powers_of_any_object = 10;

// The four basic resistances stand twice, so each weighs 2 + 1 = 3. Immunities drawn here must
// also pass a roll of 1 in 12 and, unlike preferred ones, leave other immunities in place.
constexpr Power resistance_powers[] = {
    {1, gain<im_acid>, by_chance<1, 12>},
    {1, gain<im_elec>, by_chance<1, 12>},
    {1, gain<im_cold>, by_chance<1, 12>},
    {1, gain<im_fire>, by_chance<1, 12>},
    {2, gain<res_acid>},
    {2, gain<res_elec>},
    {2, gain<res_fire>},
    {2, gain<res_cold>},
    {1, gain<res_acid>},
    {1, gain<res_elec>},
    {1, gain<res_fire>},
    {1, gain<res_cold>},
    {2, gain<res_pois>},
    {2, gain<res_fear>},
    {1, gain<res_lite>},
    {1, gain<res_dark>},
    {2, gain<res_blind>},
    {2, gain<res_conf>},
    {2, gain<res_sound>},
    {2, gain<res_shards>},
    {2, gain<res_nether>},
    {2, gain<res_nexus>},
    {2, gain<res_chaos>},
    {2, gain<res_disen>},
    {1, gain<sh_elec>, can_have_aura},
    {1, gain<sh_fire>, can_have_aura},
    {1, gain<reflect>, can_reflect},
    {1, gain<sh_cold>, can_have_aura},
};

// Here free_act stands twice and weighs 3 in all.
constexpr Power misc_powers[] = {
    {1, gain<sust_str>},
    {1, gain<sust_int>},
    {1, gain<sust_wis>},
    {1, gain<sust_dex>},
    {1, gain<sust_con>},
    {1, gain<sust_chr>},
    {2, gain<free_act>},
    {1, gain<hold_life>},
    {2, gain<lite>},
    {2, gain<levitation>},
    {1, gain<free_act>},
    {3, gain<see_invis>},
    {1, gain_broad_sense},
    {2, gain<slow_digest>},
    {2, gain<regen>},
    {1, gain<teleport>},
    {3, gain_armour_bonus, is_not_armour},
    {3, gain_combat_bonuses},
    {1, gain<no_magic>},
    {1, gain<no_tele>},
    {1, gain<warning>},
    {1, gain_racial_senses},
};

constexpr Power slay_powers[] = {
    {2, gain<slay_animal>}, {2, gain<slay_evil>},
    {2, gain<slay_undead>}, {2, gain<slay_demon>},
    {2, gain<slay_orc>},    {2, gain<slay_troll>},
    {2, gain<slay_giant>},  {2, gain<slay_dragon>},
    {1, gain<kill_dragon>}, {2, gain<vorpal>, is_a<Tval::sword>},
    {1, gain<impact>},      {2, gain<brand_fire>},
    {2, gain<brand_cold>},  {2, gain<brand_elec>},
    {2, gain<brand_acid>},  {2, gain<brand_pois>},
    {1, gain<vampiric>},    {1, gain<force_weapon>},
    {2, gain<slay_human>},  {2, gain<chaotic>},
};

/// Draws one power by weight; false, with nothing granted, when it does not fit the object.
bool try_random_power(object_record& object, std::span<const Power> powers) {
    int total_weight = 0;
    for (const Power& power : powers) total_weight += power.weight;

    const Power* drawn = powers.data();
    // Weights are peeled off until the rest of the draw falls inside a row. In the stat table a
    // draw of 5 drops str and int_ and lands on wis with 1 left. The draw is below the total, so
    // the walk cannot run past the end.
    for (int draw = random_below(total_weight); draw >= drawn->weight; ++drawn) draw -= drawn->weight;
    if (!drawn->fits(object)) return false;
    drawn->grant(object);
    return true;
}

void add_power(object_record& object, Theme theme, std::span<const Preference> preferences,
               std::span<const Power> powers) {
    // Preferences are asked only once; flags they set stay even when a random power follows.
    bool added = add_preferred_flags(object, theme, preferences);
    while (!added) added = try_random_power(object, powers);
}

} // namespace

void add_artifact_stat_power(object_record& object, ArtifactTheme theme) {
    const std::span<const Power> powers = stat_powers;
    // The shorter span also lowers the total weight from 23 to 19, so no draw is lost on the
    // missing rows.
    add_power(object, theme, stat_preferences,
              is_weapon_or_ammo(object) ? powers : powers.first(stat_powers_of_any_object));
}

void add_artifact_resistance(object_record& object, ArtifactTheme theme) {
    // Here the theme gets another go after each draw that does not fit.
    bool added = false;
    while (!added) {
        added =
            add_preferred_flags(object, theme, resistance_preferences) || try_random_power(object, resistance_powers);
    }
}

void add_artifact_misc_power(object_record& object, ArtifactTheme theme) {
    add_power(object, theme, misc_preferences, misc_powers);
}

void add_artifact_slay(object_record& object, ArtifactTheme theme) {
    if (object.tval == Tval::launcher) {
        // Shots and might are equally likely, and a launcher that already has the other loses it
        // with 6 chances in 7.
        add_exclusive_flag(object, random_below(6) < 3 ? xtra_shots : xtra_might, {xtra_shots, xtra_might});
    } else {
        add_power(object, theme, slay_preferences, slay_powers);
    }
}
