/*
 * Gives a newborn creature its starting belongings. outfit_creature empties the inventory and then
 * runs the helpers in a fixed order: species items, spell books, supplies for the player, race and
 * class kits, the class outfit, and last the enchanting of what is worn. Objects reach the
 * creature through hand_over or put_in_pack, which both end in give_starting_item. The ego and
 * enchanting steps read object_generation_level, which outfit_creature sets for the whole run.
 */
#include "monster/outfit.h"

#include <algorithm>

#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/birth/starting_items.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/artifact.h"
#include "model/ego_id.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "monster/class_outfits.h"
#include "monster/placement/species_choice.h"
#include "object/artifact/fixed_artifact.h"
#include "object/books.h"
#include "object/make/ego.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"

namespace {

/// When a creature has each of a realm's books, and how many copies.
struct BookRule {
    // Above this level the book is certain; at or below it, one chance in `rarity` decides.
    int certain_above;
    int rarity;
    // The die for the number of copies has one side, plus one more for each full step of this many
    // levels.
    int levels_per_copy;
    // Above this level one copy is added to what the die gives.
    int spare_above;
};

// Indexed by the book's place in its realm, so the rows must stay in the order of the books.
constexpr BookRule book_rules[books_per_realm] = {
    {0, 1, 10, 15}, {10, 50, 17, 22}, {32, 300, 37, 41}, {44, 1000, 50, 48}};

object_record stack_of(Tval tval, int sval, int number) {
    return make_plain_object(tval, sval).with_number(number);
}

// Passes the creature's body size on to the maker, which stack_of does not.
object_record made_to_fit(const creature_record& creature, Tval tval, int sval) {
    return make_plain_object(tval, sval, creature.body_size);
}

object_record bundle_of(Tval tval, int sval) {
    return stack_of(tval, sval, random_between(15, 20));
}

/// The creature puts on whatever it can.
void hand_over(creature_record& creature, const object_record& object) {
    // An object that does not exist is dropped silently, so callers need not check what they made.
    if (object.exists()) give_starting_item(object, creature, GiveMode::equip);
}

// Differs from hand_over only in the mode: nothing asks for the object to be put on.
void put_in_pack(creature_record& creature, const object_record& object) {
    if (object.exists()) give_starting_item(object, creature, {});
}

// A fixed artifact is given once per game. The `made` mark is checked first and set only after the
// object has been built, so a failed attempt leaves the artifact available.
void give_artifact(creature_record& creature, int artifact) {
    object_record object;
    if (!a_info.contains(artifact) || a_info[artifact].made || !make_fixed_artifact_object(object, artifact)) return;
    a_info[artifact].made = true;
    hand_over(creature, object);
}

// The drop list ends at its first line with a chance of 0; lines after it are not read. The chance
// is rolled for artifacts only, and wizard mode overrides a failed roll. An ordinary item is
// handed over whatever its chance, as long as that is not 0.
void give_species_items(creature_record& creature) {
    const Species& species = species_info[creature.species];
    for (int line = 0; line < Species::max_drops && species.drop_chance[line] != 0; ++line) {
        if (species.drop_a[line] != 0) {
            if (percent_chance(species.drop_chance[line]) || wizard_mode) give_artifact(creature, species.drop_a[line]);
            continue;
        }
        object_record object = made_to_fit(creature, static_cast<Tval>(species.drop_b[line]), species.drop_c[line]);
        apply_ego_type(object, object_generation_level, species.drop_ego[line]);
        hand_over(creature, object);
    }
}

// The allocation must be prepared before the loop, because it narrows choose_species_by_level to
// species that pass the filter. The chosen species goes into the corpse's pval. A choice of 0
// means none was found and that corpse is skipped, so fewer than three may be given.
void give_corpses(creature_record& creature) {
    prepare_species_allocation([](int species) { return is_humanoid_corpse_species(species_info[species]); });
    for (int count = random_between(3, 4); count > 0; --count) {
        object_record corpse = make_plain_object(Tval::corpse, sval::corpse::corpse);
        corpse.pval = choose_species_by_level(2);
        if (corpse.pval != 0) put_in_pack(creature, corpse);
    }
}

// The two tests are independent, so a creature for which both races hold gets both items.
void give_race_kit(creature_record& creature) {
    if (creature.has_race(Race::balrog))
        hand_over(creature, made_to_fit(creature, Tval::light, sval::light::demon_flame));
    if (creature.has_race(Race::istari))
        hand_over(creature, made_to_fit(creature, Tval::hafted, sval::hafted::giant_club));
}

void give_high_mage_kit(creature_record& creature) {
    object_record wand = make_plain_object(Tval::wand, sval::wand::magic_missile);
    wand.pval = random_between(25, 30);
    hand_over(creature, wand);
}

// Gives the first book of every realm, not just of the creature's own. Each realm rolls its own
// number of copies: at level 40 that is a die of 40 / 8 = 5 sides.
void give_sorcerer_kit(creature_record& creature) {
    for (int realm = 1; realm <= magic_realm_count; ++realm) {
        hand_over(creature,
                  stack_of(book_tval(static_cast<Realm>(realm)), sval::book::first, roll_die(creature.level / 8)));
    }
}

void give_tourist_kit(creature_record& creature) {
    if (creature.personality != Personality::sexy) put_in_pack(creature, bundle_of(Tval::shot, sval::ammo::light));
    using namespace sval::food;
    for (const int food : {biscuit, waybread, jerky, ale, wine}) {
        // Adds 0 to 2 to a base, which makes 1 to 3 pieces of jerky and 2 to 4 of the others.
        hand_over(creature, stack_of(Tval::food, food, random_below(3) + (food == jerky ? 1 : 2)));
    }
}

// Only classes that need something beyond their outfit are listed; the others get nothing here.
// This kit does not depend on having hands and a head, unlike give_class_outfit.
void give_class_kit(creature_record& creature) {
    switch (creature.class_index) {
    case Class::ranger: return hand_over(creature, make_plain_object(Tval::launcher, sval::launcher::short_bow));
    case Class::archer: return hand_over(creature, bundle_of(Tval::arrow, sval::ammo::normal));
    case Class::high_mage: return give_high_mage_kit(creature);
    case Class::sorcerer: return give_sorcerer_kit(creature);
    case Class::tourist: return give_tourist_kit(creature);
    case Class::ninja: return put_in_pack(creature, bundle_of(Tval::spike, sval::spike::iron));
    case Class::sniper: return hand_over(creature, bundle_of(Tval::bolt, sval::ammo::normal));
    default: return;
    }
}

/// A pure race that has a ring's power by nature gets something else.
OutfitItem suited_to_race(OutfitItem item, const creature_record& creature) {
    // race1 alone settles the matter only for a pure race, so mixed creatures keep the item as
    // listed.
    if (!creature.is_pure_race() || item.tval != Tval::ring) return item;
    if (creature.race1 == Race::barbarian && item.sval == sval::ring::resist_fear)
        return {Tval::ring, sval::ring::sustain_strength};
    if (creature.race1 == Race::mind_flayer && item.sval == sval::ring::sustain_intelligence) {
        return {Tval::potion, sval::potion::restore_mana};
    }
    return item;
}

// Walks the class's list by position. The position matters because entry 2, counted from 0,
// becomes a whip for one personality; reordering a class's list changes which item is replaced.
void give_class_outfit(creature_record& creature) {
    constexpr std::size_t whip_entry = 2;
    const bool poisoner = creature.class_index == Class::rogue && creature.first_realm == Realm::death;
    const std::span<const OutfitItem> outfit = class_outfit(creature.class_index);

    for (std::size_t entry = 0; entry < outfit.size(); ++entry) {
        OutfitItem item = suited_to_race(outfit[entry], creature);
        // Tested before the whip is swapped in, so an android whose entry 2 is body armour gets
        // neither.
        if (is_android(creature) && is_one_of(item.tval, Tval::soft_armour, Tval::hard_armour)) continue;
        if (creature.personality == Personality::sexy && entry == whip_entry) item = {Tval::hafted, sval::hafted::whip};

        object_record object = made_to_fit(creature, item.tval, item.sval);
        // Comes after the swap, so a whip is branded as well. The brand must be set before
        // hand_over passes the object on.
        if (poisoner && is_one_of(item.tval, Tval::hafted, Tval::sword)) object.name2 = ego_id::brand_poison;
        hand_over(creature, object);
    }
}

// One roll is compared with three falling thresholds, so a special item is also great and good. At
// level 30 with divine rank 0 and social class 20, standing is 300 + 100 = 400: good is certain
// (150), great needs a roll below 66, and special is impossible (0). For a ring, standing drops to
// 133, leaving good at 16 and great out of reach.
MakeModes starting_item_quality(const creature_record& creature, const object_record& object) {
    const int roll = random_below(100);
    int standing = std::max(0, 10 * creature.level + 30 * creature.divine_rank + 5 * creature.social_class);
    if (is_one_of(object.tval, Tval::amulet, Tval::ring)) standing /= 3;

    MakeModes mode = MakeMode::never_bad;
    mode.set(MakeMode::good, roll < (standing - 100) / 2);
    mode.set(MakeMode::great, roll < (standing - 200) / 3);
    mode.set(MakeMode::special, roll < (standing - 400) / 4);
    return mode;
}

// Touches equipment slots only, so the pack stays plain. Artifacts and ego items keep what they
// were given. Enchanting may alter an object's weight, so the difference is added to
// carried_weight to keep the total in step.
void enchant_equipment(creature_record& creature) {
    for (object_record& object : std::span(creature.inventory).subspan(slot::first_equipment)) {
        if (!object.exists() || has_artifact_name(object) || object.is_ego()) continue;
        const int plain_weight = object.total_weight();
        enchant_new_object(object, creature, object_generation_level, starting_item_quality(creature, object));
        creature.carried_weight += object.total_weight() - plain_weight;
    }
}

} // namespace

void outfit_creature(creature_record& creature) {
    creature.inventory = {};
    // The counts and the weight describe the inventory and must be reset with it, or old values
    // would remain in the totals.
    creature.pack_count = creature.equip_count = 0;
    creature.carried_weight = 0;
    // Items are made as if at twice the creature's level, so level 20 gives 40. The setting lasts
    // as long as this function runs.
    const ScopedValue outfit_level(object_generation_level, 2 * creature.level);

    give_species_items(creature);
    for (const Realm realm : {creature.first_realm, creature.second_realm}) {
        if (realm != Realm::none) give_magic_books(creature, realm);
    }
    if (is_player_creature(creature)) {
        give_potions_by_level(creature);
        give_racial_food(creature);
        give_light_source(creature);
    }
    give_race_kit(creature);
    give_class_kit(creature);
    // The outfit is withheld as a whole from a creature without hands and a head.
    if (creature_has_trait(Trait::has_hands_and_head, creature)) give_class_outfit(creature);

    k_info[lookup_object_kind(Tval::potion, sval::potion::water)].aware = true;
    // Must come last, since it works on whatever the earlier steps have put into the equipment
    // slots.
    enchant_equipment(creature);
}

void give_magic_books(creature_record& creature, Realm realm) {
    const int level = creature.level;
    for (int book = 0; book < books_per_realm; ++book) {
        const BookRule& rule = book_rules[book];
        if (level <= rule.certain_above && !one_in(rule.rarity)) continue;
        // At level 20 the first book gets a die of 20 / 10 + 1 = 3 sides plus a spare, as 20 is
        // above 15. The second gets a die of 20 / 17 + 1 = 2 sides and no spare. The third and
        // fourth appear only by their 1 in 300 and 1 in 1000 chances.
        const int copies = roll_die(level / rule.levels_per_copy + 1) + (level > rule.spare_above ? 1 : 0);
        put_in_pack(creature, stack_of(book_tval(realm), book, copies));
    }
}

void give_potions_by_level(creature_record& creature) {
    const int level = creature.level;
    // Nothing above level 12, and below level 3 only one time in five. A creature of level 12
    // rolls a die of 24 / 3 + 1 = 9 sides and adds 1; one of level 1 gets a die with a single
    // side.
    if (level > 12 || (level < 3 && !one_in(5))) return;
    hand_over(creature,
              stack_of(Tval::potion, sval::potion::cure_light_wounds, roll_die(2 * level / 3 + 1) + level / 10));
}

// The first matching trait decides, so a creature with several diets gets one kind of food, and
// one with none of these traits gets nothing.
void give_racial_food(creature_record& creature) {
    if (creature_has_trait(Trait::eats_rations, creature)) {
        put_in_pack(creature, stack_of(Tval::food, sval::food::ration, random_between(3, 7)));
    } else if (creature_has_trait(Trait::eats_corpses, creature)) {
        give_corpses(creature);
    } else if (creature_has_trait(Trait::drinks_water, creature)) {
        put_in_pack(creature, stack_of(Tval::potion, sval::potion::water, random_between(15, 23)));
    } else if (creature_has_trait(Trait::drinks_oil, creature)) {
        object_record flask = make_plain_object(Tval::flask, sval::any);
        enchant_new_object(flask, creature, 1, MakeMode::no_fixed_artifact);
        put_in_pack(creature, flask.with_number(random_between(7, 12)));
    }
}

void give_light_source(creature_record& creature) {
    if (!creature_has_trait(Trait::has_hands_and_head, creature) || creature.class_index == Class::ninja) return;

    // A vampire gets scrolls of darkness in place of torches.
    if (creature_has_trait(Trait::form_vampire, creature)) {
        hand_over(creature, stack_of(Tval::scroll, sval::scroll::darkness, random_between(2, 5)));
        return;
    }
    object_record torches = stack_of(Tval::light, sval::light::torch, random_between(3, 7));
    // One roll serves the whole stack, so its torches share the same value, from 3500 to 5000 in
    // steps of 500.
    torches.xtra4 = random_between(7, 10) * 500;
    hand_over(creature, torches);
}
