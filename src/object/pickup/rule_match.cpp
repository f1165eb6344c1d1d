/*
 * Decides whether a pickup rule fits an object. The object's state is gathered once into a
 * candidate, which every adjective of the rule has to pass; then one noun, the name and, last, the
 * contents of the pack are tested. Adjectives and nouns are tables of a keyword and a test, so a
 * keyword has an effect only if it has an entry or is handled apart. Tests follow what the player
 * knows: several use the real values of an identified object and the feeling of one that is merely
 * sensed.
 */
#include <array>

#include "core/text.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "object/depicted_species.h"
#include "object/knowledge.h"
#include "object/pickup/pickup_rule.h"
#include "object/predicates.h"
#include "object/prompt/item_filter.h"
#include "object/stacking.h"
#include "object/value.h"

namespace {

// Everything an adjective test may look at. It holds references, so it must not outlive the call
// that builds it; `known` and `sensed` are worked out once there, not in each test.
struct Candidate {
    const pickup_rule& rule;
    const object_record& object;
    creature_record& creature;
    bool known;
    bool sensed;
};

using KeywordTest = bool (*)(const Candidate&);

// The test is a plain function pointer, so a lambda in the table cannot capture anything and has
// to get all it needs from the candidate.
struct KeywordCheck {
    PickupKeyword keyword;
    KeywordTest passes;
};

// False for an object that was not sensed, whatever its feeling field holds, so the caller need
// not check that first.
bool has_feeling(const Candidate& c, std::initializer_list<Feeling> feelings) {
    if (!c.sensed) return false;
    for (const Feeling feeling : feelings)
        if (c.object.feeling == feeling) return true;
    return false;
}

/// Weapons, ammunition, armour, lights, jewellery and the like.
bool is_wearable_class(Tval tval) {
    return is_between(tval, Tval::shot, Tval::card);
}

// To-hit and to-damage are added together, so one can make up for the other: +5 and -3 give 2,
// which is good, while -4 and +3 give -1, which is not. Armour bonus counts by itself.
bool has_good_bonuses(const object_record& object) {
    return object.toac > 0 || object.tohit + object.todam > 0;
}

// Looks at the real values, so the average test calls it only for an identified object and goes by
// the feeling otherwise.
bool is_plainly_average(const object_record& object) {
    return has_no_special_name(object) && !object.is_cursed() && !object.is_broken() && !has_good_bonuses(object);
}

// The class is tested along with the dice, so other objects fail even when their dice differ from
// their kind's. It mirrors the condition under which add_remains_and_dice sets the keyword.
bool has_boosted_dice(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    return is_melee_weapon_tval(object.tval) && (object.dd != kind.dice_num || object.ds != kind.dice_sides);
}

// Needs an identified object, because the bonuses would otherwise be given away by the match.
bool has_bonus_at_least(const Candidate& c) {
    const object_record& o = c.object;
    const int least = c.rule.bonus;
    if (!c.known) return false;
    // A pval other than zero decides alone: with a threshold of 5, a pval of 2 fails even if
    // to-hit is 10.
    if (o.pval != 0) return o.pval >= least;
    // One bonus that reaches the threshold is enough. The last term lets a threshold of 0 pass
    // objects whose bonuses are all negative.
    return o.tohit >= least || o.todam >= least || o.toac >= least || least == 0;
}

bool shows_human_remains(const object_record& object) {
    // The class comes first, so the species is looked up only for a corpse.
    return object.tval == Tval::corpse && is_one_of(depicted_species(object).symbol, 'p', 'h', 't');
}

/// Classes that may read the books of every realm.
bool reads_every_realm(const creature_record& creature) {
    return is_one_of(creature.class_index, Class::sorcerer, Class::red_mage);
}

bool is_book_of_realm(const object_record& object, Realm realm, const creature_record& creature) {
    constexpr int book_tval_before_first_realm = 89;
    // The check for none comes first, so a character whose second realm is none matches no book by
    // it. Otherwise the class index must be 89 plus the realm's, such as 90 for realm 1.
    return realm != Realm::none && index_of(object.tval) == book_tval_before_first_realm + index_of(realm) &&
           !reads_every_realm(creature);
}

// Makes the volume part of the function's type, which gives the table a plain function for each.
// The sval counts from 0, so the first book is 0; the realm is not looked at.
template <int Sval>
bool is_book_number(const Candidate& c) {
    return is_book_tval(c.object.tval) && c.object.sval == Sval;
}

/// In the order in which they are tested. "収集中の" is tested last, apart.
constexpr std::array adjective_checks = {
    KeywordCheck{PickupKeyword::unaware, [](const Candidate& c) { return !is_kind_aware(c.object); }},
    KeywordCheck{PickupKeyword::unidentified, [](const Candidate& c) { return !c.known && !c.sensed; }},
    KeywordCheck{PickupKeyword::identified, [](const Candidate& c) { return c.known; }},
    KeywordCheck{PickupKeyword::fully_identified,
                 [](const Candidate& c) { return c.known && c.object.is_fully_known(); }},
    KeywordCheck{PickupKeyword::boosted_dice, [](const Candidate& c) { return has_boosted_dice(c.object); }},
    KeywordCheck{PickupKeyword::dice_at_least,
                 [](const Candidate& c) { return c.object.dd * c.object.ds >= c.rule.dice; }},
    KeywordCheck{PickupKeyword::bonus_at_least, has_bonus_at_least},
    KeywordCheck{PickupKeyword::worthless, [](const Candidate& c) { return object_known_value(c.object) <= 0; }},
    KeywordCheck{
        PickupKeyword::ego,
        [](const Candidate& c) { return c.object.is_ego() && (c.known || has_feeling(c, {Feeling::excellent})); }},
    KeywordCheck{PickupKeyword::good,
                 [](const Candidate& c) {
                     if (!is_wearable_class(c.object.tval)) return false;
                     // Ego items and artifacts are left out here, however high their bonuses; they
                     // have keywords of their own.
                     if (c.known) return has_no_special_name(c.object) && has_good_bonuses(c.object);
                     return has_feeling(c, {Feeling::good});
                 }},
    KeywordCheck{PickupKeyword::nameless,
                 [](const Candidate& c) {
                     if (!is_wearable_class(c.object.tval)) return false;
                     if (c.known) return has_no_special_name(c.object);
                     // These are the feelings for which add_sensed_quality writes this keyword, so
                     // a rule made from a sensed object still matches it. An object neither
                     // identified nor sensed fails.
                     return has_feeling(c, {Feeling::broken, Feeling::cursed, Feeling::average, Feeling::good});
                 }},
    KeywordCheck{PickupKeyword::average,
                 [](const Candidate& c) {
                     if (!is_wearable_class(c.object.tval)) return false;
                     // Unlike nameless, this also turns down cursed, broken and well enchanted
                     // objects.
                     if (c.known) return is_plainly_average(c.object);
                     return has_feeling(c, {Feeling::average});
                 }},
    KeywordCheck{PickupKeyword::rare, [](const Candidate& c) { return kind_is_rare(c.object); }},
    KeywordCheck{PickupKeyword::common, [](const Candidate& c) { return !kind_is_rare(c.object); }},
    KeywordCheck{PickupKeyword::wanted, [](const Candidate& c) { return corpse_is_wanted(c.object, c.creature); }},
    KeywordCheck{PickupKeyword::unique,
                 [](const Candidate& c) {
                     return is_one_of(c.object.tval, Tval::corpse, Tval::statue) &&
                            depicted_species(c.object).is_unique();
                 }},
    KeywordCheck{PickupKeyword::human, [](const Candidate& c) { return shows_human_remains(c.object); }},
    KeywordCheck{PickupKeyword::unreadable,
                 [](const Candidate& c) {
                     // The class test guards the second call, so an object that is no book does
                     // not count as unreadable.
                     return is_book_tval(c.object.tval) &&
                            !book_usable_by_class(c.object.tval, c.creature, c.object.sval);
                 }},
    KeywordCheck{PickupKeyword::first_realm,
                 [](const Candidate& c) { return is_book_of_realm(c.object, c.creature.first_realm, c.creature); }},
    KeywordCheck{PickupKeyword::second_realm,
                 [](const Candidate& c) { return is_book_of_realm(c.object, c.creature.second_realm, c.creature); }},
    KeywordCheck{PickupKeyword::first_book, is_book_number<0>},
    KeywordCheck{PickupKeyword::second_book, is_book_number<1>},
    KeywordCheck{PickupKeyword::third_book, is_book_number<2>},
    KeywordCheck{PickupKeyword::fourth_book, is_book_number<3>},
    KeywordCheck{PickupKeyword::artifact, [](const Candidate& c) { return c.known && has_artifact_name(c.object); }},
};

template <Tval... Tvals>
bool is_of_class(const object_record& object) {
    return is_one_of(object.tval, Tvals...);
}

using NounTest = bool (*)(const object_record& object, const creature_record& creature);

// Nouns need only the object and the character, not the rule or the state of knowledge, so their
// tests take a simpler form than those of the adjectives.
struct NounCheck {
    PickupKeyword keyword;
    NounTest passes;
};

/// The nouns after "武器", in the order in which a rule's first noun is found.
constexpr std::array noun_checks = {
    NounCheck{PickupKeyword::favourite_weapons, is_favourite_weapon_of_class},
    NounCheck{PickupKeyword::armour,
              [](const object_record& o, const creature_record&) { return is_armour_tval(o.tval); }},
    NounCheck{PickupKeyword::missiles,
              [](const object_record& o, const creature_record&) { return is_ammo_tval(o.tval); }},
    NounCheck{PickupKeyword::devices,
              [](const object_record& o, const creature_record&) {
                  // Scrolls belong here too, as they do in noun_for_class and in the describing
                  // phrase.
                  return is_of_class<Tval::staff, Tval::wand, Tval::rod, Tval::scroll>(o);
              }},
    NounCheck{PickupKeyword::lights,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::light>(o); }},
    NounCheck{PickupKeyword::junk,
              [](const object_record& o, const creature_record&) {
                  // Bones count both as junk and as remains. For a rule with both nouns the junk
                  // entry comes first and decides.
                  return is_of_class<Tval::bone, Tval::bottle, Tval::junk, Tval::statue>(o);
              }},
    NounCheck{PickupKeyword::remains,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::corpse, Tval::bone>(o); }},
    NounCheck{PickupKeyword::books,
              [](const object_record& o, const creature_record&) { return is_book_tval(o.tval); }},
    NounCheck{PickupKeyword::hafted,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::hafted>(o); }},
    NounCheck{PickupKeyword::shields,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::shield>(o); }},
    NounCheck{PickupKeyword::launchers,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::launcher>(o); }},
    NounCheck{PickupKeyword::rings,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::ring>(o); }},
    NounCheck{PickupKeyword::amulets,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::amulet>(o); }},
    NounCheck{PickupKeyword::body_armour,
              [](const object_record& o, const creature_record&) { return is_body_armour_tval(o.tval); }},
    NounCheck{PickupKeyword::cloaks,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::cloak>(o); }},
    NounCheck{PickupKeyword::helms,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::helm, Tval::crown>(o); }},
    NounCheck{PickupKeyword::gloves,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::gloves>(o); }},
    NounCheck{PickupKeyword::boots,
              [](const object_record& o, const creature_record&) { return is_of_class<Tval::boots>(o); }},
};

// Only the first noun that the rule holds is tested, and its answer is final: a rule with both
// weapons and books turns a book down. A rule with no noun, or just the general items, lets any
// object through.
bool passes_noun(const pickup_rule& rule, const object_record& object, const creature_record& creature) {
    if (rule.keywords.has(PickupKeyword::weapons)) return is_weapon_tval(object.tval);
    for (const NounCheck& check : noun_checks)
        if (rule.keywords.has(check.keyword)) return check.passes(object, creature);
    return true;
}

// The empty name is tested before the description is asked for, so a rule without a name does not
// cause one to be made. A name of just "^" leaves an empty prefix, which every description begins
// with.
bool passes_name(const pickup_rule& rule, PickupMatchName& name) {
    if (rule.name.starts_with('^')) return name.text().starts_with(std::string_view(rule.name).substr(1));
    return rule.name.empty() || contains_text(name.text(), rule.name);
}

/// Whether a stack in the pack would take the whole of it.
bool is_being_collected(const object_record& object, const creature_record& creature) {
    for (int at = 0; at < slot::pack_size; ++at) {
        const object_record& held = creature.inventory[at];
        // The object may itself lie in the pack, and the address comparison keeps it from counting
        // as its own stack.
        if (&held != &object && held.exists() && objects_merge_fully(held, object)) return true;
    }
    return false;
}

} // namespace

// The description is made on the first call and kept. The view points into this object, so it is
// valid only as long as the PickupMatchName lives, and later changes to the object do not show in
// it.
std::string_view PickupMatchName::text() {
    if (!text_) text_ = pickup_match_name(object_, creature_);
    return *text_;
}

// The tests run roughly from cheap to costly: keywords and noun first, then the name, which may
// need a description, and the search of the pack at the end. Rearranging them would not change the
// answer but would describe many objects that a keyword rules out.
bool pickup_rule_matches_object(const pickup_rule& rule, const object_record& object, creature_record& creature,
                                PickupMatchName& name) {
    const Candidate candidate{rule, object, creature, is_object_known(object), object.ident.has(Ident::sensed)};
    // Adjectives add up: a rule with identified and worthless needs both to hold. The keyword
    // `all` has no entry and so restricts nothing.
    for (const KeywordCheck& check : adjective_checks)
        if (rule.keywords.has(check.keyword) && !check.passes(candidate)) return false;
    if (!passes_noun(rule, object, creature) || !passes_name(rule, name)) return false;
    // Reached only when all else fits, so the pack is searched only for a rule that asks for it
    // and otherwise matches.
    return !rule.keywords.has(PickupKeyword::collecting) || is_being_collected(object, creature);
}
