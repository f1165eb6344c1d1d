/*
 * Derives a pickup rule from an object, using what the player knows of it, and makes the
 * lower-case description that rules are matched against. A draft passes through steps that add
 * keywords for knowledge, remains and dice, books and the noun, and that settle how the name is to
 * be made. The name comes last, because the earlier steps decide whether it is needed and whether
 * it is anchored. The keywords have to agree with the tests in rule_match.cpp, or a rule would not
 * match the object it came from.
 */
#include "core/string_pool.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "object/depicted_species.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/pickup/pickup_rule.h"
#include "object/predicates.h"
#include "object/prompt/item_filter.h"

namespace {

// Shared by the rule's name and the text it is compared with. If the two used different modes, an
// anchored name might no longer fit the start of the description.
constexpr Flags<ObjectDesc> rule_name_mode = ObjectDesc::no_count | ObjectDesc::no_flavour;

// A rule in the making, with two choices about its name. `anchored` puts "^" before the
// description; `use_description` turned off keeps what `rule.name` already holds, which may be
// nothing, and an empty name matches any object.
struct RuleDraft {
    pickup_rule rule;
    bool anchored = false;
    bool use_description = true;

    void add(PickupKeyword keyword) { rule.keywords.set(keyword); }
};

// Reached only for an aware kind that is sensed but not identified, so the feeling is all there is
// to go by. The feelings that give nameless here are the four that the nameless test accepts for
// an unidentified object. Feelings not listed add no keyword.
void add_sensed_quality(RuleDraft& draft, Feeling feeling) {
    switch (feeling) {
    case Feeling::broken:
    case Feeling::cursed:
        draft.add(PickupKeyword::worthless);
        draft.add(PickupKeyword::nameless);
        draft.anchored = true;
        break;
    case Feeling::terrible:
    case Feeling::worthless: draft.add(PickupKeyword::worthless); break;
    case Feeling::average:
    case Feeling::good:
        draft.add(PickupKeyword::nameless);
        draft.anchored = true;
        break;
    case Feeling::excellent: draft.add(PickupKeyword::ego); break;
    default: break;
    }
}

// For weapons, ammunition and armour the rule is named after the ego type alone, so it covers that
// ego on other base kinds too. The "^" is written here because the description step, which would
// add it, is switched off.
void add_ego_name(RuleDraft& draft, const object_record& object) {
    if (is_weapon_or_ammo_tval(object.tval) || is_armour_tval(object.tval)) {
        draft.rule.name = "^" + e_info[object.name2].name;
        draft.use_description = false;
        // The name no longer tells the base kind, so this keyword keeps a rule made from a common
        // kind from taking in rare ones.
        if (!kind_is_rare(object)) draft.add(PickupKeyword::common);
    }
    draft.add(PickupKeyword::ego);
}

// The tests go from least to most knowledge, and only the first that fits adds keywords. An ego or
// artifact name is therefore looked at only once the object is identified.
void add_knowledge(RuleDraft& draft, const object_record& object) {
    if (!is_kind_aware(object)) {
        draft.add(PickupKeyword::unaware);
        draft.anchored = true;
    } else if (!is_object_known(object)) {
        if (!object.ident.has(Ident::sensed)) {
            draft.add(PickupKeyword::unidentified);
            draft.anchored = true;
        } else {
            add_sensed_quality(draft, object.feeling);
        }
    } else if (object.is_ego()) {
        add_ego_name(draft, object);
    } else if (has_artifact_name(object)) {
        draft.add(PickupKeyword::artifact);
    } else {
        // The nameless test refuses anything outside this range, so adding the keyword there would
        // give a rule that fails on its own object.
        if (is_between(object.tval, Tval::shot, Tval::card)) draft.add(PickupKeyword::nameless);
        draft.anchored = true;
    }
}

void add_remains_and_dice(RuleDraft& draft, const object_record& object, const creature_record& creature) {
    if (is_melee_weapon_tval(object.tval)) {
        const ObjectKind& kind = k_info[object.kind];
        // Any difference from the kind's dice counts, in the number or in the sides.
        if (object.dd != kind.dice_num || object.ds != kind.dice_sides) draft.add(PickupKeyword::boosted_dice);
    }
    if (corpse_is_wanted(object, creature)) {
        draft.add(PickupKeyword::wanted);
        // A wanted corpse is worth something after all. The keyword may come from add_knowledge,
        // so this step has to run after it.
        draft.rule.keywords.clear(PickupKeyword::worthless);
    }
    if (is_one_of(object.tval, Tval::corpse, Tval::statue) && depicted_species(object).is_unique()) {
        draft.add(PickupKeyword::unique);
    }
    if (object.tval == Tval::corpse && is_one_of(depicted_species(object).symbol, 'p', 'h', 't')) {
        draft.add(PickupKeyword::human);
    }
}

// Describes a book by realm and volume where it can, leaving the title out so that the rule is not
// tied to one name. A book that gets no realm keyword and is not unreadable keeps its description.
void add_book_keywords(RuleDraft& draft, const object_record& object, const creature_record& creature) {
    constexpr int book_tval_before_first_realm = 89;
    constexpr int book_count = 4;
    if (!is_book_tval(object.tval)) return;
    if (!book_usable_by_class(object.tval, creature, object.sval)) {
        draft.add(PickupKeyword::unreadable);
        if (object.tval != Tval::arcane_book) draft.use_description = false;
    }
    // These classes get no realm keyword, since is_book_of_realm turns them down and the rule
    // could not match.
    const bool reads_every_realm = is_one_of(creature.class_index, Class::sorcerer, Class::red_mage);
    // Book classes are numbered in the order of the realms: a class index of 90 gives realm 1.
    const int realm = index_of(object.tval) - book_tval_before_first_realm;
    if (!reads_every_realm && realm == index_of(creature.first_realm)) {
        draft.add(PickupKeyword::first_realm);
        draft.use_description = false;
    } else if (!reads_every_realm && realm == index_of(creature.second_realm)) {
        draft.add(PickupKeyword::second_realm);
        draft.use_description = false;
    }
    // Relies on the four book keywords being consecutive: sval 0 gives first_book (25) and sval 3
    // gives fourth_book (28). Higher values get no volume keyword.
    if (object.sval < book_count) {
        draft.add(static_cast<PickupKeyword>(index_of(PickupKeyword::first_book) + object.sval));
    }
}

// Returns none for the remaining classes. The rule then has no noun, which passes_noun accepts for
// any object, so its adjectives and name alone narrow it.
std::optional<PickupKeyword> noun_for_class(Tval tval) {
    if (is_ammo_tval(tval)) return PickupKeyword::missiles;
    if (is_device_tval(tval) || tval == Tval::scroll) return PickupKeyword::devices;
    if (is_book_tval(tval)) return PickupKeyword::books;
    if (is_melee_weapon_tval(tval)) return PickupKeyword::weapons;
    if (is_body_armour_tval(tval)) return PickupKeyword::body_armour;
    switch (tval) {
    case Tval::light: return PickupKeyword::lights;
    case Tval::bone:
    case Tval::bottle:
    case Tval::junk:
    case Tval::statue: return PickupKeyword::junk;
    case Tval::corpse: return PickupKeyword::remains;
    case Tval::shield: return PickupKeyword::shields;
    case Tval::launcher: return PickupKeyword::launchers;
    case Tval::ring: return PickupKeyword::rings;
    case Tval::amulet: return PickupKeyword::amulets;
    case Tval::cloak: return PickupKeyword::cloaks;
    case Tval::helm: return PickupKeyword::helms;
    case Tval::gloves: return PickupKeyword::gloves;
    case Tval::boots: return PickupKeyword::boots;
    default: return std::nullopt;
    }
}

} // namespace

std::string pickup_match_name(const object_record& object, const creature_record& creature) {
    return lowercase_text_sjis(describe_object(creature, object, rule_name_mode));
}

// The rule returned picks up and shows on the map; a caller that wants another action has to set
// it.
pickup_rule make_rule_from_object(const object_record& object, creature_record& creature) {
    RuleDraft draft;
    draft.rule.action = PickupAction::pick_up | PickupAction::show_on_map;
    if (object.inscription != 0) draft.rule.inscription = std::string(get_shared_string(object.inscription));

    add_knowledge(draft, object);
    add_remains_and_dice(draft, object, creature);
    add_book_keywords(draft, object, creature);
    if (const auto noun = noun_for_class(object.tval)) draft.add(*noun);

    if (draft.use_description) {
        const std::string name = describe_object(creature, object, rule_name_mode | ObjectDesc::name_only);
        draft.rule.name = (draft.anchored ? "^" : "") + name;
    }
    // Done once for both sources of the name, the ego table and the description, since the text it
    // is compared with is in lower case.
    draft.rule.name = lowercase_text_sjis(draft.rule.name);
    return draft.rule;
}
