/*
 * Picks an ego for an object by weighted chance and rolls what that ego adds. An object class is
 * mapped to an equipment slot, the slot narrows the draw to some rows of `e_info`, and
 * `apply_ego_type` stores the drawn row's number in `name2` and rolls its bonuses.
 * `finish_ego_item` reads `name2` afterwards to add curses and random powers. The helpers change
 * the object in place and find the ego through `name2`, so it has to be set before they run.
 */
#include "object/make/ego.h"

#include <algorithm>
#include <cstdlib>

#include "core/message.h"
#include "core/random.h"
#include "model/ego.h"
#include "model/ego_id.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/slot.h"
#include "model/sval.h"
#include "object/artifact/random_ability.h"
#include "object/make/bonus.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/object_flags.h"

namespace {

// Applied at the end of `apply_ego_type`, after the dice have grown, so it also holds for dice
// that `make_slaying` doubled. The sides have no such limit.
constexpr int max_ego_dice = 9;

// Rarer egos weigh less: rarity 1 gives 255, rarity 10 gives 25, and a rarity above 255 rounds
// down to 0. The test for rarity 0 keeps the ego out of the draw and also guards the division.
int draw_weight(const Ego& ego, int slot) {
    return ego.rating != 0 && ego.rarity != 0 && ego_equipment_slot(ego) == slot ? 255 / ego.rarity : 0;
}

/// 1 up to the size of an ego's maximum; 0 when it has none.
int roll_magnitude(int maximum) {
    return maximum == 0 ? 0 : roll_die(std::abs(maximum));
}

// The result takes the sign of the maximum: 8 gives 1 to 8, -8 gives -1 to -8, and 0 stays 0.
int roll_signed(int maximum) {
    return maximum < 0 ? -roll_magnitude(maximum) : roll_magnitude(maximum);
}

// The last branch adds its roll to the pval the object already has, while extra attacks and
// unwieldy overwrite it. The two adjustments at the end work on the total, so they must stay below
// the branches.
void roll_ego_pval(object_record& object, int level, int maximum) {
    const int ego = object.name2;
    const bool is_falcon_sword = object.is(Tval::sword, sval::sword::falcon_sword);

    if (maximum < 0) {
        object.pval += roll_signed(maximum);
    } else if (ego == ego_id::holy_avenger && object_flag_words(object).has(ObjectFlag::blows)) {
        ++object.pval;
        if (level > 60 && one_in(3) && object.dd * (object.ds + 1) < 15) ++object.pval;
    } else if (ego == ego_id::extra_attacks) {
        // At level 50 with a maximum of 5 the die has 50 * 5 / 100 + 1 = 3 sides. The cap of 3
        // comes before the falcon sword's extra 1 or 2, so that sword can reach 5.
        object.pval = std::min(roll_die(level * maximum / 100 + 1), 3);
        if (is_falcon_sword) object.pval += roll_die(2);
    } else if (ego == ego_id::unwieldy) {
        object.pval = roll_die(maximum);
        if (object.sval == sval::cloak::elven) object.pval += roll_die(2);
    } else {
        object.pval += roll_die(maximum);
    }

    // Above level 50 the first roll stands; below it a pval of 8 is rolled again and becomes 1 to
    // 8. The test for a positive pval keeps the die from having no sides.
    if (ego == ego_id::speed && level < 50 && object.pval > 0) object.pval = roll_die(object.pval);
    if (is_falcon_sword && ego != ego_id::extra_attacks) object.pval = std::min<int>(object.pval, 2);
}

void maybe_add(object_record& object, int chances, ObjectFlag flag) {
    if (one_in(chances)) object.extra_flags.set(flag);
}

// Weight and armour are worked out from the kind's row, so whatever the object held before is
// replaced. A kind of weight 250 and armour 20 gives 166 and 25.
void make_dwarven(object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    object.wgt = 2 * kind.weight / 3;
    object.ac = kind.ac + 5;
    maybe_add(object, 4, ObjectFlag::con);
}

void make_twilight_robe(object_record& object) {
    // When no such kind is found the object keeps its own kind, but its armour values are still
    // cleared below.
    if (const int kind = find_object_kind(Tval::soft_armour, sval::soft_armour::twilight_robe)) {
        object.kind = kind;
        object.tval = k_info[kind].tval;
        object.sval = k_info[kind].sval;
    }
    object.ac = 0;
    // Wipes the armour bonus rolled just before. `add_random_armour_bonus` runs later in
    // `apply_ego_type` and starts from this 0.
    object.toac = 0;
}

// Two objects in three get nothing. The rest split evenly, so each of the two sorts of sense comes
// one time in six.
void add_senses_of_seeing(object_record& object) {
    if (!one_in(3)) return;
    if (one_in(2)) {
        add_random_telepathy(object);
    } else {
        add_random_limited_esp(object, false);
    }
}

/// Adds one, and goes on with ever smaller chances.
void raise_open_ended(std::uint8_t& value) {
    // A value of 2 becomes 3 for certain, then 4 with a chance of one in 3, then 5 with a chance
    // of one in 4.
    do ++value;
    while (one_in(value));
}

void make_slaying(object_record& object) {
    if (one_in(3)) {
        object.dd *= 2;
    } else {
        raise_open_ended(object.dd);
        raise_open_ended(object.ds);
    }
    maybe_add(object, 5, ObjectFlag::brand_pois);
    if (object.tval == Tval::sword) maybe_add(object, 3, ObjectFlag::vorpal);
}

// Blows need both the one in three roll and a level above 60. In all other cases the pval is
// overwritten with 0 to 3.
void make_earthquake_weapon(object_record& object, int level) {
    if (one_in(3) && level > 60) {
        object.extra_flags.set(ObjectFlag::blows);
    } else {
        object.pval = level_scaled_bonus(level, 3);
    }
}

void apply_armour_ego_specials(object_record& object) {
    switch (object.name2) {
    case ego_id::resistance: maybe_add(object, 4, ObjectFlag::res_pois); break;
    case ego_id::dwarven: make_dwarven(object); break;
    case ego_id::twilight: make_twilight_robe(object); break;
    case ego_id::endurance:
        if (!one_in(3)) add_random_high_resist(object);
        maybe_add(object, 4, ObjectFlag::res_pois);
        break;
    case ego_id::reflection:
        // The bonuses rolled so far stay on the shield. With `name2` at 0 the weapon switch that
        // follows matches no case, and `enchant_ordinary_object` finishes the shield by its kind
        // instead of by an ego.
        if (object.sval == sval::shield::mirror) object.name2 = 0;
        break;
    case ego_id::seeing: add_senses_of_seeing(object); break;
    // The inner call runs first and its result becomes `many`: the weakest broad sense is joined
    // by four to nine single ones, the other two by one to three.
    case ego_id::telepathy: add_random_limited_esp(object, add_random_telepathy(object)); break;
    case ego_id::warding:
        if (one_in(2)) add_random_high_resist(object);
        break;
    case ego_id::unwieldy:
        object.tohit -= 6;
        object.todam -= 6;
        break;
    default: break;
    }
}

void apply_weapon_ego_specials(object_record& object, int level) {
    using enum ObjectFlag;
    switch (object.name2) {
    case ego_id::holy_avenger:
        if (one_in(4) && level > 40) object.extra_flags.set(blows);
        break;
    case ego_id::defender:
        maybe_add(object, 3, res_pois);
        maybe_add(object, 3, warning);
        break;
    case ego_id::fearless: maybe_add(object, 3, res_fear); break;
    case ego_id::slaying: make_slaying(object); break;
    // Replaces any pval rolled before with 1 to 6. The added 1 keeps it from being 0.
    case ego_id::sharpness: object.pval = level_scaled_bonus(level, 5) + 1; break;
    case ego_id::earthquake: make_earthquake_weapon(object, level); break;
    case ego_id::dragon_killer: maybe_add(object, 3, res_pois); break;
    case ego_id::vampiric: maybe_add(object, 5, slay_human); break;
    case ego_id::unstable:
        maybe_add(object, 5, slay_demon);
        if (one_in(7)) add_random_ability(object);
        break;
    case ego_id::steadfast:
        maybe_add(object, 3, hold_life);
        maybe_add(object, 3, dex);
        maybe_add(object, 5, res_fear);
        break;
    case ego_id::slay_human: maybe_add(object, 2, slay_human); break;
    case ego_id::extra_die: ++object.dd; break;
    default: break;
    }
}

void add_dragon_resist(object_record& object) {
    if (one_in(7)) {
        object.extra_flags.set(ObjectFlag::res_pois);
    } else {
        add_random_base_resist(object);
    }
}

struct RandomExtra {
    GenerationFlag flag;
    void (*add)(object_record&);
};

// `finish_ego_item` walks the whole table, so an ego with several of these flags gets one extra
// for each. A new flag needs only a row here and a function that takes just the object.
constexpr RandomExtra random_extras[] = {
    {GenerationFlag::one_sustain, add_random_sustain},
    {GenerationFlag::xtra_power, add_random_ability},
    {GenerationFlag::xtra_h_res, add_random_high_resist},
    {GenerationFlag::xtra_e_res, add_random_base_resist},
    {GenerationFlag::xtra_d_res, add_dragon_resist},
    {GenerationFlag::xtra_l_res, add_random_high_resist_no_poison},
    {GenerationFlag::xtra_res, add_random_resist},
};

} // namespace

int ego_equipment_slot(const Ego& ego) {
    switch (ego.slot) {
    case EgoSlot::hand: return slot::first_hand;
    case EgoSlot::bow: return slot::launcher;
    case EgoSlot::ammo: return slot::ammunition;
    case EgoSlot::ring: return slot::first_ring;
    case EgoSlot::amulet: return slot::amulet;
    case EgoSlot::body: return slot::body;
    case EgoSlot::outer: return slot::cloak;
    case EgoSlot::head: return slot::first_head;
    case EgoSlot::arms: return slot::first_arms;
    case EgoSlot::feet: return slot::legs;
    case EgoSlot::instrument: return slot::instrument;
    case EgoSlot::lite: return slot::light;
    case EgoSlot::tail: return slot::tail;
    default: return index_of(ego.slot); // The data gave the slot's own number.
    }
}

int ego_slot_for_tval(Tval tval) {
    if (is_melee_weapon_tval(tval)) return slot::first_hand;
    if (is_ammo_tval(tval)) return slot::ammunition;
    if (is_body_armour_tval(tval)) return slot::body;

    switch (tval) {
    // No named case of `ego_equipment_slot` gives the second hand, so shield egos match only when
    // their data holds that slot's own number.
    case Tval::shield: return slot::second_hand;
    case Tval::launcher: return slot::launcher;
    case Tval::ring: return slot::first_ring;
    case Tval::amulet: return slot::amulet;
    case Tval::light: return slot::light;
    case Tval::whistle:
    case Tval::instrument: return slot::instrument;
    case Tval::cloak: return slot::cloak;
    case Tval::helm:
    case Tval::crown: return slot::first_head;
    case Tval::gloves: return slot::first_arms;
    case Tval::boots: return slot::legs;
    case Tval::tail_ornament: return slot::tail;
    default: return slot::none;
    }
}

int choose_ego_for_slot(int slot) {
    int total_weight = 0;
    for (int ego = 1; ego < e_info.count(); ++ego) total_weight += draw_weight(e_info[ego], slot);

    // With weights 25, 0 and 5, a draw of 24 falls to the first ego and 25 to the third, since a
    // weight of 0 cannot take the draw below zero. Both loops must use the same weights.
    int draw = random_below(total_weight);
    for (int ego = 1; ego < e_info.count(); ++ego) {
        draw -= draw_weight(e_info[ego], slot);
        if (draw < 0) return ego;
    }
    if (cheat_hear) show_message("WARING: Ego Selection Failed.\n");
    return 0;
}

void apply_ego_type(object_record& object, int level, int ego) {
    if (ego == 0) return;
    object.name2 = ego;
    // A diamond blade carries the ego's number but gets none of the bonuses below.
    // `finish_ego_item` still treats it as an ego item.
    if (object.is(Tval::sword, sval::sword::diamond_blade)) return;

    const Ego& row = e_info[ego];
    object.tohit += roll_signed(row.max_to_h);
    object.todam += roll_signed(row.max_to_d);
    object.toac += roll_signed(row.max_to_a);
    if (row.max_pval != 0) roll_ego_pval(object, level, row.max_pval);

    apply_armour_ego_specials(object);
    apply_weapon_ego_specials(object, level);

    // Without dice or sides the odds in the loop would be one in 0. A 2d5 weapon gains a die one
    // time in 100, and the next one time in 150.
    if (is_weapon_or_ammo_tval(object.tval) && object.dd != 0 && object.ds != 0) {
        add_random_hit_and_damage(object, level);
        while (one_in(object.dd * object.ds * 10)) ++object.dd;
    }
    add_random_armour_bonus(object, level);
    object.dd = std::min<int>(object.dd, max_ego_dice);
}

void finish_ego_item(object_record& object) {
    const Ego& ego = e_info[object.name2];
    if (ego.cost == 0) object.ident |= Ident::broken;
    apply_generation_curses(object, ego.gen_flags);
    for (const RandomExtra& extra : random_extras)
        if (ego.gen_flags.has(extra.flag)) extra.add(object);

    // Curses laid above count here, as do those the object already had, so this must come after
    // them. A maximum of 10 takes off 1 to 10, which can turn an earlier +4 negative. A negative
    // maximum lowers the value further, because only its size is used.
    if (!object.is_cursed() && !object.is_broken()) return;
    object.tohit -= roll_magnitude(ego.max_to_h);
    object.todam -= roll_magnitude(ego.max_to_d);
    object.toac -= roll_magnitude(ego.max_to_a);
    object.pval -= roll_magnitude(ego.max_pval);
}

void debug_apply_ego(object_record& object, int level, int ego) {
    if (is_weapon_tval(object.tval)) add_random_hit_and_damage(object, level);
    if (is_armour_tval(object.tval)) add_random_armour_bonus(object, level);
    object.name2 = ego;
}
