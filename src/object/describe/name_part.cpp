/*
 * Builds the name in an object's description, from the count and the artifact star to the special
 * name around the kind. describe_name joins the pieces: pattern_of picks a pattern, expand_pattern
 * fills it in, and the affixes go on either side. Two kinds of knowledge steer the result. Being
 * aware of the kind decides whether a flavoured object shows the name of its kind, while knowing
 * the object itself decides whether its star and affixes appear.
 */
#include <algorithm>
#include <utility>

#include "core/format.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/sval.h"
#include "object/depicted_species.h"
#include "object/describe/description_parts.h"

// A name is made from a pattern, in which "#" stands for the flavour or the contents and "%" for the kind's name.
namespace {

// One pattern for each state of knowledge. `unaware` has no "%", so the kind's name cannot slip
// out before the player has learned it.
struct FlavouredPatterns {
    Tval tval;
    const char* unaware;
    const char* with_flavour;
    const char* plain;
};

constexpr FlavouredPatterns flavoured_patterns[] = {
    {Tval::amulet, "#アミュレット", "%の#アミュレット", "%のアミュレット"},
    {Tval::ring, "#指輪", "%の#指輪", "%の指輪"},
    {Tval::staff, "#杖", "%の#杖", "%の杖"},
    {Tval::wand, "#魔法棒", "%の#魔法棒", "%の魔法棒"},
    {Tval::rod, "#ロッド", "%の#ロッド", "%のロッド"},
    {Tval::scroll, "「#」と書かれた巻物", "「#」と書かれた%の巻物", "%の巻物"},
    {Tval::potion, "#薬", "%の#薬", "%の薬"},
    {Tval::food, "#キノコ", "%の#キノコ", "%のキノコ"},
};

// These patterns hold whether or not the viewer is aware of the kind, because pattern_of looks
// here before it considers flavours.
struct FixedPattern {
    Tval tval;
    const char* pattern;
};

constexpr FixedPattern fixed_patterns[] = {
    {Tval::corpse, "#%"},
    {Tval::parchment, "羊皮紙 - %"},
    {Tval::life_book, "生命の魔法書%"},
    {Tval::sorcery_book, "仙術の魔法書%"},
    {Tval::nature_book, "自然の魔法書%"},
    {Tval::chaos_book, "カオスの魔法書%"},
    {Tval::death_book, "暗黒の魔法書%"},
    {Tval::trump_book, "トランプの魔法書%"},
    {Tval::arcane_book, "秘術の魔法書%"},
    {Tval::craft_book, "匠の魔法書%"},
    {Tval::daemon_book, "悪魔の魔法書%"},
    {Tval::crusade_book, "破邪の魔法書%"},
    {Tval::music_book, "歌集%"},
    {Tval::hissatsu_book, "& 武芸の書%"},
    {Tval::hex_book, "呪術の魔法書%"},
};

// Such a name is complete in itself. It replaces the pattern in pattern_of, and known_affixes
// relies on the same test so as not to add the artifact's name a second time.
bool has_full_name(const ObjectView& view) {
    return view.aware && view.flags.has(ObjectFlag::full_name);
}

/// Of a class that has flavours, but called by its kind's name alone.
bool goes_without_flavour(const ObjectView& view) {
    // Food whose kind has no flavour name is called by its kind even when the viewer is not aware
    // of it. Food with one goes through the mushroom patterns.
    if (view.object.tval == Tval::food) return view.kind.flavour_name.empty();
    if (!view.aware || !is_one_of(view.object.tval, Tval::amulet, Tval::ring)) return false;
    return view.object.is_fixed_artifact() || view.kind.gen_flags.has(GenerationFlag::insta_art);
}

// The first match wins: a full name, then a fixed pattern, then a flavoured one. A kind found in
// neither table uses its own name as the pattern, so a "#" inside that name is filled in as well.
std::string_view pattern_of(const ObjectView& view) {
    const object_record& object = view.object;
    if (has_full_name(view))
        return view.known && object.is_fixed_artifact() ? a_info[object.name1].name : view.kind.name;

    const auto fixed = std::ranges::find(fixed_patterns, object.tval, &FixedPattern::tval);
    if (fixed != std::end(fixed_patterns)) return fixed->pattern;

    const auto flavoured = std::ranges::find(flavoured_patterns, object.tval, &FlavouredPatterns::tval);
    if (flavoured == std::end(flavoured_patterns) || goes_without_flavour(view)) return view.kind.name;
    if (!view.aware) return flavoured->unaware;
    return view.shows_flavour ? flavoured->with_flavour : flavoured->plain;
}

// Gives what stands in for "#". A capture ball shows its contents only once it is known: " (空)"
// for a pval of 0, otherwise the name of the species inside.
std::string flavour_or_contents(const ObjectView& view) {
    const object_record& object = view.object;
    if (object.tval == Tval::capture_ball) {
        if (!view.known) return "";
        return object.pval == 0 ? " (空)" : format_text(" (%s)", depicted_species(object).name);
    }
    if (is_species_tval(object.tval)) return depicted_species(object).name;
    // `flavour` is an index into k_info, naming the kind whose flavour name this one currently
    // wears. With own_flavour the kind's own entry is used instead.
    return (view.mode.has(ObjectDesc::own_flavour) ? view.kind : k_info[view.kind.flavour]).flavour_name;
}

// For an aware scroll with the title "ab" and the kind name "X", the pattern "「#」と書かれた%の巻物"
// becomes "「ab」と書かれたXの巻物".
std::string expand_pattern(const ObjectView& view) {
    std::string_view pattern = pattern_of(view);
    // Drops the leading "& ", which "& 武芸の書%" has, so that it does not show up in the name.
    if (pattern.starts_with("& ")) pattern.remove_prefix(2);

    // Each stands in only once.
    std::string flavour = flavour_or_contents(view);
    std::string_view kind_name = view.kind.name;

    std::string text;
    for (const std::string_view character : characters_of(pattern)) {
        if (character == "#") {
            // The exchange empties the source, so a second "#" in the pattern adds nothing.
            text += std::exchange(flavour, {});
        } else if (character == "%") {
            text += std::exchange(kind_name, {});
        } else {
            text += character;
        }
    }
    return text;
}

/// What a special name puts around the name of the kind.
struct Affixes {
    std::string prefix = {};
    std::string suffix = {};
};

std::string in_brackets(std::string_view name) {
    return format_text("『%s』", name);
}

// The form of the name decides its side. "of X" goes in front as "Xの", a name already in 『 or 《
// goes behind unchanged, 'X' in single quotes goes behind as "『X』", and any other name goes in
// front as it is.
Affixes random_artifact_affixes(std::string_view name) {
    if (name.starts_with("of ")) return {.prefix = std::string(name.substr(3)) + "の"};
    if (name.starts_with("『") || name.starts_with("《")) return {.suffix = std::string(name)};
    if (!name.starts_with('\'')) return {.prefix = std::string(name)};

    name.remove_prefix(1);
    // The closing quote is optional: 'X without one gives the same "『X』".
    if (name.ends_with('\'')) name.remove_suffix(1);
    return {.suffix = in_brackets(name)};
}

// The order sets which name wins: a random artifact's, then a fixed artifact's, then the ego's,
// and last the player's own. Call it only for a known object, as it checks nothing of the kind
// itself.
Affixes known_affixes(const ObjectView& view) {
    const object_record& object = view.object;
    if (object.is_random_artifact()) return random_artifact_affixes(get_shared_string(object.art_name));
    if (object.is_fixed_artifact() && !has_full_name(view)) {
        const std::string& name = a_info[object.name1].name;
        return name.starts_with("『") ? Affixes{.suffix = name} : Affixes{.prefix = name};
    }
    if (object.is_ego()) return {.prefix = e_info[object.name2].name};
    // Here the pattern already holds the artifact's full name. Returning now also keeps a name
    // from the inscription from being added to it.
    if (object.is_fixed_artifact()) return {};

    // The player names a plain object by what follows a "#" in its inscription.
    const std::string_view inscription = get_shared_string(object.inscription);
    const std::optional<std::size_t> mark = find_char_sjis(inscription, '#');
    // The inscription "foo#Bar" gives the suffix "『Bar』", while expand_inscription shows just
    // "foo".
    return mark ? Affixes{.suffix = in_brackets(inscription.substr(*mark + 1))} : Affixes{};
}

// Names the species that did the work. Without one, or with a number that species_info does not
// hold, the viewer's name is used.
std::string smith_mark(const ObjectView& view) {
    const int smith = view.object.smith_species;
    if (smith != 0 && species_info.contains(smith)) return format_text("%sの", species_info[smith].name);
    return format_text("鍛冶師%sの", view.viewer.name);
}

const char* counter_word(const object_record& object) {
    using enum Tval;
    const Tval tval = object.tval;
    if (is_device_tval(tval) || is_one_of(tval, arrow, bolt, digger, polearm)) return "本";
    if (is_one_of(tval, launcher, hafted, sword)) return "振";
    if (tval == boots) return "足";
    if (tval == cloak || is_body_armour_tval(tval)) return "着";
    if (tval == card) return "枚";
    if (tval == scroll) return "巻";
    if (tval == potion) return "服";
    if (object.is(food, sval::food::jerky)) return "切れ";
    if (is_book_tval(tval)) return "冊";
    // The general counter changes after nine: "9つ", but "10個".
    return object.number > 9 ? "個" : "つ";
}

} // namespace

void append_count_word(std::string& text, const object_record& object) {
    text += std::to_string(object.number) + counter_word(object);
}

// The pieces are added in reading order. A stack of three swords starts with "3振の ", then come the
// star, the smith's mark and the name between its affixes.
std::string describe_name(const ObjectView& view) {
    const object_record& object = view.object;
    std::string text;
    if (object.number > 1 && !view.mode.has(ObjectDesc::no_count)) {
        append_count_word(text, object);
        text += "の ";
    }
    if (view.known && has_artifact_name(object)) text += object.is_fixed_artifact() ? "★" : "☆";
    if (has_added_essence(object)) text += smith_mark(view);

    // The affixes stay empty until the object is known, which holds back even a name that the
    // player has inscribed.
    const Affixes affixes = view.known ? known_affixes(view) : Affixes{};
    return text + affixes.prefix + expand_pattern(view) + affixes.suffix;
}
