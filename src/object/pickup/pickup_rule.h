#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "model/object.h"

struct creature_record;

enum class PickupAction : std::uint8_t {
    pick_up = 0x01,
    destroy = 0x02,
    show_on_map = 0x04,
    leave = 0x08,
    ask = 0x20,
};
FLAG_ENUM(PickupAction);

/// The keywords of a rule: adjectives, then nouns.
enum class PickupKeyword : std::uint8_t {
    all = 0,
    unaware = 1,
    unidentified = 2,
    identified = 3,
    fully_identified = 4,
    collecting = 5,
    artifact = 6,
    ego = 7,
    good = 10,
    nameless = 11,
    average = 12,
    worthless = 13,
    rare = 14,
    common = 15,
    boosted_dice = 16,
    dice_at_least = 17,
    bonus_at_least = 18,
    wanted = 19,
    unique = 20,
    human = 21,
    unreadable = 22,
    first_realm = 23,
    second_realm = 24,
    first_book = 25,
    second_book = 26,
    third_book = 27,
    fourth_book = 28,

    items = 30,
    weapons = 31,
    favourite_weapons = 32,
    armour = 33,
    missiles = 34,
    devices = 35,
    lights = 36,
    junk = 37,
    remains = 38,
    books = 39,
    hafted = 40,
    shields = 41,
    launchers = 42,
    rings = 43,
    amulets = 44,
    body_armour = 45,
    cloaks = 46,
    helms = 47,
    gloves = 48,
    boots = 49,
};
using PickupKeywords = FlagSet<PickupKeyword, 2>;

/// One line of the player's pickup rules.
struct pickup_rule {
    std::string name; ///< Lower-case text that the description must hold; after a leading "^", begin with.
    std::optional<std::string> inscription;
    PickupKeywords keywords;
    Flags<PickupAction> action;
    std::uint8_t dice = 0;  ///< Threshold of `dice_at_least`.
    std::uint8_t bonus = 0; ///< Threshold of `bonus_at_least`.
};

/// None when the line is no rule. With `allow_empty`, an empty line is the rule for all items.
std::optional<pickup_rule> parse_pickup_rule(std::string_view text, bool allow_empty);
std::string pickup_rule_to_text(const pickup_rule& rule);

/// Rules that differ only in their action or inscription count as the same.
bool is_same_rule(const pickup_rule& a, const pickup_rule& b);

/// The noun that a rule names, first in the order of the keywords, or none.
std::optional<PickupKeyword> first_noun(const pickup_rule& rule);

inline constexpr PickupKeyword first_noun_keyword = PickupKeyword::items;
inline constexpr PickupKeyword last_noun_keyword = PickupKeyword::boots;

/// The rule for objects like this one, as the destroy command registers it.
pickup_rule make_rule_from_object(const object_record& object, creature_record& creature);

/// The description that rules are matched against, in lower case.
std::string pickup_match_name(const object_record& object, const creature_record& creature);

/// An object's description for matching rules, made the first time a rule asks for it: most rules turn an object
/// down by its keywords before they look at its name, and describing an object costs more than all of those tests.
class PickupMatchName {
public:
    PickupMatchName(const object_record& object, const creature_record& creature)
        : object_(object), creature_(creature) {}
    std::string_view text();

private:
    const object_record& object_;
    const creature_record& creature_;
    std::optional<std::string> text_;
};

bool pickup_rule_matches_object(const pickup_rule& rule, const object_record& object, creature_record& creature,
                                PickupMatchName& name);
