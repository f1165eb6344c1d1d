/*
 * Reads terrain features from edit lines into f_info, or moves the same rows through a RecordCodec
 * for the cache. An 'N' line opens a record and the lines after it fill that record until the next
 * 'N'. Features refer to one another by tag, so parsing only collects the references and a
 * separate step turns them into feature numbers. After loading, each row's current look is copied
 * from its base look.
 */
#include <algorithm>

#include "core/message.h"
#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/fields.h"
#include "data/scanner.h"
#include "data/tables/tables.h"
#include "data/terrain_tags.h"
#include "model/table_sizes.h"
#include "model/terrain.h"
#include "world/map/appearance.h"

namespace {

constexpr int record_size = 80;

/// A tag that a line named before the feature that bears it need have been read.
struct TagReference {
    // Points into a row of f_info, so the rows must not move in memory before resolve_feature_tags
    // has run.
    FeatureId* field;
    FeatureId owner;
    // An owned copy, since the text of the edit line need not outlive the parsing of that line.
    std::string tag;
};
using TagReferences = std::vector<TagReference>;

// Leaves the field itself untouched until resolve_feature_tags writes it. The owner is the record
// being read, so an 'N' line must have come first.
void refer_to_tag(TableBuild& build, TagReferences& references, FeatureId& field, std::string_view tag) {
    build.tags.add_info_tag(tag);
    references.push_back({&field, static_cast<FeatureId>(build.current_record_number), std::string(tag)});
}

// An unknown tag is reported and the loop goes on with the owner's number as the result: feature
// 12 with an undefined tag on its 'M' line ends with mimic 12.
void resolve_feature_tags(const TagReferences& references) {
    for (const auto& [field, owner, tag] : references) {
        const std::optional<FeatureId> feature = find_terrain_by_tag(tag);
        if (!feature) show_message_formatted("未定義のタグ '%s'。", tag);
        *field = feature.value_or(owner);
    }
}

void start_feature(TableBuild& build, std::string_view text) {
    Scanner scanner(text);
    build.start_record(Scanner(scanner.take_until(':')).number(), RecordOrder::increasing);
    Feature& feature = build.current(f_info);
    // A feature refers to itself unless an 'M' line or a DESTROYED state names another.
    feature.mimic = feature.destroyed = build.current_record_number;
    feature.tag = scanner.rest();
    if (!feature.tag.empty()) build.tags.add_info_tag(feature.tag);
}

/// "s:c" for the lit or the dark look. The colour '*' keeps the derived one and '-' takes the normal one.
void parse_light_variant(Feature& feature, int light, std::string_view look) {
    require(look[1] == ':');
    feature.symbol[light] = look[0];
    // The symbol is already replaced here; only the colour stays as fill_feature_light_variants
    // left it.
    if (look[2] == '*') return;
    feature.colour[light] = look[2] == '-' ? feature.colour[lighting::normal] : colour_of_letter(look[2]);
}

// Accepts "s:c" for one look in any light, "s:c:LIT" for derived variants, or three looks in the
// order normal, lit, dark. With "#:w:#:*:#:-" the lit look keeps its derived colour and the dark
// one takes the normal colour.
void parse_looks(Feature& feature, std::string_view text) {
    require(text.size() >= 3 && text[1] == ':');
    feature.symbol.fill(text[0]);
    feature.colour.fill(colour_of_letter(text[2]));
    if (text.size() == 3) return;

    require(text[3] == ':');
    // Must run before the explicit variants are parsed, because '*' keeps the colour derived here.
    fill_feature_light_variants(feature.colour, feature.symbol);
    const std::string_view variants = text.substr(4);
    if (variants == "LIT") return;
    require(variants.size() == 7 && variants[3] == ':');
    parse_light_variant(feature, lighting::lit, variants);
    parse_light_variant(feature, lighting::dark, variants.substr(4));
}

// Words that carry a number are tried first; only the rest are looked up as terrain flags.
// SUBTYPE_3 therefore sets subtype to 3 and no flag.
void parse_flags(Feature& feature, std::string_view text) {
    for (const std::string_view word : split_flag_words(text)) {
        if (const auto subtype = number_after(word, "SUBTYPE_")) {
            feature.subtype = *subtype;
        } else if (const auto power = number_after(word, "POWER_")) {
            feature.power = *power;
        } else {
            feature.flags.set(static_cast<Terrain>(flag_number(terrain_keywords, word, "未知の地形フラグ '%s'。")));
        }
    }
}

void parse_state(TableBuild& build, TagReferences& references, Feature& feature, std::string_view text) {
    Scanner scanner(text);
    const std::string_view action = scanner.take_until(':');
    // Without a ':' the action is the whole text, and the line is rejected for lack of a tag.
    require(action != text);
    // A state whose action is no_action counts as free, so 'K' lines fill the states in file
    // order. DESTROYED has a field of its own and leaves the slot free.
    const auto state = std::ranges::find(feature.states, Terrain::no_action, &FeatureState::action);
    require(state != feature.states.end());

    if (action == "DESTROYED") return refer_to_tag(build, references, feature.destroyed, scanner.rest());
    state->action = static_cast<Terrain>(flag_number(terrain_keywords, action, "未知の地形アクション '%s'。"));
    refer_to_tag(build, references, state->result, scanner.rest());
}

void parse_feature_line(TableBuild& build, TagReferences& references, EditLine line) {
    if (line.letter == 'N') return start_feature(build, line.text);
    Feature& feature = build.current(f_info);
    switch (line.letter) {
    case 'J': build.names.append(feature.name, line.text); break;
    case 'E': break;
    case 'M': refer_to_tag(build, references, feature.mimic, line.text); break;
    case 'G': parse_looks(feature, line.text); break;
    case 'F': parse_flags(feature, line.text); break;
    case 'W': feature.priority = Scanner(line.text).number(); break;
    case 'K': parse_state(build, references, feature, line.text); break;
    default: throw ParseError::unknown_directive;
    }
}

// The order of the calls is the order of the values in the record, skipped bytes included. Feature
// numbers are checked against f_info because other code may index the table with them.
void transfer_feature(RecordCodec& codec, Feature& feature) {
    codec.name(feature.name);
    codec.skip(sizeof(std::uint32_t));
    codec.tag(feature.tag);
    codec.fields(feature.mimic, feature.flags, feature.priority, feature.destroyed);
    codec.check(f_info.contains(feature.mimic) && f_info.contains(feature.destroyed));
    for (FeatureState& state : feature.states) {
        codec.fields(state.action);
        codec.skip(1);
        codec.fields(state.result);
        // The bound includes no_action, the mark of an unused state.
        codec.check(state.action <= Terrain::no_action && f_info.contains(state.result));
    }
    codec.fields(feature.subtype, feature.power, feature.colour, feature.symbol);
}

} // namespace

void load_feature_table() {
    TagReferences references;
    load_info_table_from_text(
        "f_info", cached_rows(f_info, table_sizes.features, record_size, transfer_feature),
        [&](TableBuild& build, EditLine line) { parse_feature_line(build, references, line); },
        [&] { resolve_feature_tags(references); });
    // transfer_feature does not carry the current look, so it has to be set here after the load.
    for (Feature& feature : f_info) {
        feature.current_colour = feature.colour;
        feature.current_symbol = feature.symbol;
    }
}
