/*
 * Works out what a grid looks like by laying things over one another: terrain first, then the top
 * object, a visible monster and the viewer. Each layer replaces `shown` and the priority but
 * leaves `terrain` as the backdrop, so the order of the steps in `grid_appearance` decides what
 * wins. The light on the terrain follows one of two rule sets, for floors or for landmarks, and
 * selects the feature's normal, dark or lit look. Hallucination adds random looks, so two calls
 * for the same grid may differ.
 */
#include "world/map/appearance.h"

#include <array>
#include <string_view>

#include "core/random.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "monster/turn/turns.h"
#include "object/object_list.h"
#include "object/pickup/rule_list.h"
#include "term/screen.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

// `shrink` weighs these against the features' own priorities when several grids share one cell of
// the reduced map. The player ranks just one above a monster.
constexpr int object_priority = 20;
constexpr int monster_priority = 30;
constexpr int player_priority = 31;

constexpr std::string_view monster_symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view object_symbols = R"(?/|\"!$()_-=[]{},~)";

constexpr std::array<Colour, 7> shimmer_colours = {Colour::red,  Colour::light_red,  Colour::white, Colour::light_green,
                                                   Colour::blue, Colour::light_dark, Colour::green};

struct Shades {
    Colour lit;
    Colour dark;
};

/// By colour.
constexpr std::array<Shades, colour_count> shade_table = {{
    {Colour::light_dark, Colour::dark},
    {Colour::yellow, Colour::slate},
    {Colour::light_white, Colour::light_dark},
    {Colour::yellow, Colour::umber},
    {Colour::light_red, Colour::red},
    {Colour::light_green, Colour::green},
    {Colour::light_blue, Colour::blue},
    {Colour::light_umber, Colour::umber},
    {Colour::slate, Colour::light_dark},
    {Colour::white, Colour::slate},
    {Colour::violet, Colour::violet},
    {Colour::yellow, Colour::orange},
    {Colour::light_red, Colour::red},
    {Colour::light_green, Colour::green},
    {Colour::light_blue, Colour::blue},
    {Colour::light_umber, Colour::umber},
}};

template <typename Row>
Look look_of(const Row& row) {
    return {row.current_colour, row.current_symbol};
}

// Row 0 is never picked, since a die roll starts at 1.
template <typename Row>
Look look_of_random_row(const InfoTable<Row>& table) {
    return look_of(table[roll_die(table.count() - 1)]);
}

Colour random_colour() {
    return colour_of(roll_die(colour_count - 1));
}

char random_monster_symbol() {
    return random_choice(one_in(25) ? object_symbols : monster_symbols);
}

/// One of the `lighting` states, or nothing when the terrain cannot be made out.
using Lighting = std::optional<int>;

int dark_if(bool condition) {
    return condition ? lighting::dark : lighting::normal;
}

int creature_lighting() {
    return view_yellow_lite ? lighting::lit : lighting::normal;
}

bool is_in_monster_darkness(const creature_record& viewer, const grid_cell& cell) {
    return cell.info.has_all(CellInfo::in_view | CellInfo::monster_dark) && !cell.is_lit_by_creature() &&
           !viewer.sees_in_dark;
}

Lighting floor_lighting(const creature_record& viewer, const grid_cell& cell) {
    // A blind viewer loses even remembered floors, whereas remembered landmarks stay on the map.
    if (viewer.timed_blind != 0) return std::nullopt;
    if (!cell.info.has(CellInfo::remembered) && !is_lit_for(viewer, cell)) return std::nullopt;
    // Settled before the test for monster darkness, which therefore never blanks a floor on the
    // overview map.
    if (overview_map_mode) return dark_if(view_special_lite && !is_daytime());
    if (is_in_monster_darkness(viewer, cell)) return std::nullopt;

    if (!view_special_lite) return lighting::normal;
    if (cell.is_lit_by_creature()) return creature_lighting();
    // With `view_bright_lite` a glowing floor is dimmed once it is out of view; without it, the
    // glow alone keeps the floor normal.
    return dark_if(!cell.is_glowing_undimmed() || (view_bright_lite && !cell.info.has(CellInfo::in_view)));
}

/// For walls, doors, stairs and whatever else stays on the map.
Lighting landmark_lighting(const creature_record& viewer, Pos pos, const Feature& feature) {
    const grid_cell& cell = cell_at(pos);
    const bool blind = viewer.timed_blind != 0;
    if (!cell.info.has(CellInfo::remembered)) return std::nullopt;
    if (overview_map_mode) return dark_if(view_granite_lite && (blind || !is_daytime()));
    if (!blind && is_in_monster_darkness(viewer, cell)) {
        // A landmark that lets both sight and projections through vanishes in the darkness like a
        // floor; one that blocks either stays visible.
        if (feature.has(Terrain::los) && feature.has(Terrain::project)) return std::nullopt;
        return dark_if(view_granite_lite && view_bright_lite);
    }

    if (!view_granite_lite) return lighting::normal;
    if (blind) return lighting::dark;
    if (cell.is_lit_by_creature()) return creature_lighting();
    if (!view_bright_lite) return lighting::normal;
    if (!cell.info.has_all(CellInfo::in_view | CellInfo::glowing)) return lighting::dark;
    // A glowing wall in view is still drawn dark when it is not lit from the viewer's side.
    return dark_if(cell.is_glowing_undimmed() && !feature.has(Terrain::los) && !wall_lit_from_viewer_side(viewer, pos));
}

// An engraving shows as blue, or as light blue on a lit grid. In the dark only landmarks are
// tinted, so a dark floor does not show its engraving.
GridAppearance appearance_of(const Feature& feature, int light, bool engraved) {
    Look look = {feature.current_colour[light], feature.current_symbol[light]};
    // A tile's colour is half of its number, so it cannot be tinted.
    if (engraved && !look.is_tile() && (light != lighting::dark || feature.has(Terrain::remember))) {
        look.colour = light == lighting::lit ? Colour::light_blue : Colour::blue;
    }
    return {look, look, feature.priority, std::nullopt};
}

GridAppearance terrain_appearance(const creature_record& viewer, Pos pos) {
    const grid_cell& cell = cell_at(pos);
    const Feature& feature = apparent_feature_at(pos);
    const Lighting light =
        feature.has(Terrain::remember) ? landmark_lighting(viewer, pos, feature) : floor_lighting(viewer, cell);
    if (light) return appearance_of(feature, *light, engravings.has(pos));

    // Reached only when the terrain cannot be made out, so the undetected look never covers
    // terrain that is shown.
    const bool undetected = view_unsafe_grids && cell.info.has(CellInfo::unsafe);
    return appearance_of(f_info[undetected ? terrain_undetected : terrain_none], lighting::normal, false);
}

std::optional<MarkedObject> mark_by_pickup_rule(const object_record& object, Flags<PickupAction> actions) {
    const pickup_rule* rule = find_matching_pickup_rule(object, player_creature);
    if (rule == nullptr || !rule->action.has(PickupAction::show_on_map) || !rule->action.has(actions)) {
        return std::nullopt;
    }
    // The index is a pointer difference, so `rule` has to point into `pickup_rule_list`. The
    // object is borrowed, not copied: the result must not be used after that record has moved or
    // been wiped.
    return MarkedObject{static_cast<int>(rule - pickup_rule_list.data()), &object};
}

// The first seen object in the pile wins. In mark mode the search goes on past objects without a
// matching rule, and a pile with no match leaves the look and priority as they were.
void add_top_object(GridAppearance& appearance, Pos pos, bool hallucinating, PickupMarkMode pickup_mark_mode) {
    for (const object_record& object : objects_at(pos)) {
        if (!object.marks.has(ObjectMark::seen)) continue;
        if (pickup_mark_mode) {
            appearance.marked_object = mark_by_pickup_rule(object, *pickup_mark_mode);
            if (!appearance.marked_object) continue;
        }
        appearance.shown = hallucinating ? random_object_look() : object_look(object);
        appearance.grid_priority = object_priority;
        return;
    }
}

// The order of the checks is the precedence: the colour beneath, shimmering, the colour by slot,
// the species' own. A dark colour beneath is not borrowed, so such a monster falls through to the
// later checks.
Colour monster_text_colour(const Species& species, int monster_index, Colour beneath) {
    if (species.has(Trait::look_colour_beneath) && beneath != Colour::dark) return beneath;
    if (species.has(Trait::look_shimmering)) {
        return species.has(Trait::look_all_colours) ? random_colour() : random_choice(shimmer_colours);
    }
    // Spreads the slots over all colours but number 0. With 16 colours, slot 14 gives 14 % 15 + 1
    // = 15, and slot 15 starts again at 1.
    if (species.has(Trait::look_colour_by_slot)) return colour_of(monster_index % (colour_count - 1) + 1);
    return species.current_colour;
}

char monster_text_symbol(const Species& species, char beneath) {
    if (species.has(Trait::look_symbol_beneath) && beneath != ' ') return beneath;
    return species.has(Trait::look_random_symbol) ? random_monster_symbol() : species.current_symbol;
}

Look monster_look(int monster_index, Look beneath, bool hallucinating) {
    const Species& species = species_info[monster_list[monster_index].shown_species];
    // Comes before the hallucination test, so a monster that borrows both halves looks like
    // whatever lies beneath it even to a hallucinating viewer.
    if (species.has(Trait::look_symbol_beneath) && species.has(Trait::look_colour_beneath)) return beneath;
    if (hallucinating) return random_monster_look();
    // Colour and symbol together name one tile, so a trait that borrows only one of them has no
    // effect here.
    if (graphics_mode_active) return species.has(Trait::look_random_symbol) ? random_monster_look() : look_of(species);
    return {monster_text_colour(species, monster_index, beneath.colour), monster_text_symbol(species, beneath.symbol)};
}

bool is_unknown_square(Pos pos) {
    return overview_map_mode && is_in_wilderness(pos) && !wilderness_at(pos).known;
}

} // namespace

GridAppearance grid_appearance(const creature_record& viewer, Pos pos, PickupMarkMode pickup_mark_mode) {
    GridAppearance appearance = terrain_appearance(viewer, pos);

    const bool hallucinating = viewer.timed_hallucinating != 0;
    // An object, a visible monster or the viewer on this grid still replaces the phantom, which
    // keeps the priority of the terrain.
    if (hallucinating && one_in(256)) {
        appearance.shown = percent_chance(75) ? random_monster_look() : random_object_look();
    }
    add_top_object(appearance, pos, hallucinating, pickup_mark_mode);

    const int monster_index = cell_at(pos).monster_index;
    if (monster_index != 0 && !pickup_mark_mode && monster_list[monster_index].is_visible) {
        appearance.shown = monster_look(monster_index, appearance.shown, hallucinating);
        appearance.grid_priority = monster_priority;
    }
    if (pos == viewer.pos()) {
        appearance.shown = look_of(species_info[species_id::player_template]);
        appearance.grid_priority = player_priority;
    }
    // Comes last, so an unknown square hides even the viewer's symbol; the priority set above
    // stays.
    if (is_unknown_square(pos)) appearance.shown = {Colour::light_dark, 'x'};
    return appearance;
}

std::optional<Colour> whole_map_colour(const creature_record& viewer) {
    if (graphics_mode_active) return std::nullopt;
    // Tested before the white cases, so dark wins when both apply.
    if (time_stopper_index != 0) return Colour::dark;
    if (viewer.is_invulnerable() || player_time_stop) return Colour::white;
    return std::nullopt;
}

void fill_feature_light_variants(FeatureColours& colours, FeatureSymbols& symbols) {
    // The normal look has to be copied first, because the fills below overwrite every slot. Only
    // the normal slots need to be set by the caller.
    const Look normal = {colours[lighting::normal], symbols[lighting::normal]};
    colours.fill(normal.colour);
    symbols.fill(normal.symbol);
    if (normal.is_tile()) {
        // A tile sheet has the dark and the lit picture to the right of the normal one.
        symbols[lighting::dark] += 1;
        symbols[lighting::lit] += 2;
    } else {
        const Shades shades = shade_table[index_of(normal.colour) % colour_count];
        colours[lighting::lit] = shades.lit;
        colours[lighting::dark] = shades.dark;
    }
}

Look random_monster_look() {
    if (graphics_mode_active) return look_of_random_row(species_info);
    const char symbol = random_monster_symbol();
    return {random_colour(), symbol};
}

Look object_look(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    Look look = look_of(kind.flavour != 0 ? k_info[kind.flavour] : kind);
    // A corpse kind without a symbol takes that of the species numbered in `pval`; its colour
    // still comes from the kind.
    if (look.symbol == 0 && object.is(Tval::corpse, sval::corpse::corpse)) {
        look.symbol = species_info[object.pval].current_symbol;
    }
    return look;
}

Look random_object_look() {
    if (graphics_mode_active) return look_of_random_row(k_info);
    const char symbol = random_choice(object_symbols);
    return {random_colour(), symbol};
}
