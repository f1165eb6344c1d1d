/*
 * Fills the main page of the sheet with who the creature is, its level, points, divine rank,
 * alignment and body, and draws the block of stats. Most values are turned into text here and
 * handed over with a label and a colour, while the label table decides where they land. The stat
 * block instead uses fixed columns of its own. Small helpers pick the unit for height and weight,
 * the title of a divine rank, and the dashes for something the creature lacks.
 */
#include "core/format.h"
#include "core/screen_text.h"
#include "creature/karma.h"
#include "creature/sheet/pages.h"
#include "creature/titles.h"
#include "model/options.h"
#include "model/species_id.h"

namespace {

// Ties an axis to its label and colour. The position on the screen comes from the label, so the
// order of the rows below has no effect on the layout.
struct AlignmentPlace {
    Alignment axis;
    SheetLabel label;
    Colour colour;
};

constexpr AlignmentPlace alignment_places[] = {
    {Alignment::good, SheetLabel::good, Colour::yellow},
    {Alignment::evil, SheetLabel::evil, Colour::red},
    {Alignment::order, SheetLabel::order, Colour::light_blue},
    {Alignment::chaos, SheetLabel::chaos, Colour::violet},
    {Alignment::balance, SheetLabel::balance, Colour::light_green},
};

// The bounds rise, so each test covers only what the earlier ones left: rank 7 fails the test for
// 5 and takes the one for 10. Zero is a rank of its own; only a negative number means none.
ColouredText divine_rank_text(int rank) {
    if (rank < 0) return {"--[なし]", Colour::light_dark};
    if (rank == 0) return {format_text("%2d[英霊]", rank), Colour::red};
    if (rank <= 5) return {format_text("%2d[半神]", rank), Colour::yellow};
    if (rank <= 10) return {format_text("%2d[下級神]", rank), Colour::light_blue};
    if (rank <= 15) return {format_text("%2d[中級神]", rank), Colour::light_blue};
    if (rank <= 20) return {format_text("%2d[上級神]", rank), Colour::light_blue};
    if (rank <= 25) return {format_text("%2d[超越神]", rank), Colour::violet};
    return {format_text("%2d[究極神]", rank), Colour::white};
}

// Takes centimetres and moves to coarser units as the number grows, so that the text stays short.
// 1234 gives 12.34m, 12345 gives 123.4m, 250000 gives 2500m and 1234567 gives 12.34km. Digits
// beyond those shown are cut off, and a bound itself still belongs to the finer unit: 1000 stays
// 1000cm.
std::string height_text(int cm) {
    if (cm <= 1'000) return format_text("%dcm", cm);
    if (cm <= 10'000) return format_text("%d.%2dm", cm / 100, cm % 100);
    if (cm <= 100'000) return format_text("%d.%1dm", cm / 100, cm % 100 / 10);
    if (cm <= 1'000'000) return format_text("%dm", cm / 100);
    if (cm <= 10'000'000) return format_text("%d.%2dkm", cm / 100'000, cm % 100'000 / 1'000);
    if (cm <= 100'000'000) return format_text("%d.%1dkm", cm / 100'000, cm % 100'000 / 10'000);
    return format_text("%dkm", cm / 100'000);
}

// Works like height_text, from kilograms, but its steps differ: one decimal of a tonne is kept up
// to 1000000 kg. 1234 gives 1.23t, 12345 gives 12.3t, 2500000 gives 2500t and 12345678 gives
// 12.34kt.
std::string weight_text(int kg) {
    if (kg <= 1'000) return format_text("%dkg", kg);
    if (kg <= 10'000) return format_text("%d.%2dt", kg / 1'000, kg % 1'000 / 10);
    if (kg <= 1'000'000) return format_text("%d.%1dt", kg / 1'000, kg % 1'000 / 100);
    if (kg <= 10'000'000) return format_text("%dt", kg / 1'000);
    if (kg <= 100'000'000) return format_text("%d.%2dkt", kg / 1'000'000, kg % 1'000'000 / 10'000);
    return format_text("%d.%1dkt", kg / 1'000'000, kg % 1'000'000 / 100'000);
}

/// An empty text is something that the creature lacks.
void print_or_dashes(SheetLabel label, const std::string& text, std::string_view dashes) {
    if (text.empty()) return print_sheet_label_value(label, dashes, Colour::light_dark);
    print_sheet_label_value(label, text, Colour::light_blue);
}

void draw_origin(const creature_record& creature) {
    // Only the species of the player template gets a composed title; any other creature shows its
    // bare name.
    const bool titled = creature.species == species_id::player_template;
    // Age and social class depend on this as well as the race line, so a creature without a race
    // shows dashes in all three. The empty text is what tells print_or_dashes to do so, which
    // keeps a real age of 0 visible.
    const bool has_race = is_real(creature.race1);
    print_sheet_label_value(SheetLabel::name, titled ? compose_titled_name(creature) : creature.name,
                            Colour::light_blue);
    print_or_dashes(SheetLabel::race, has_race ? compose_race_form_title(creature) : "", "--------");
    print_or_dashes(SheetLabel::class_title, is_real(creature.class_index) ? compose_realm_title(creature) : "",
                    "--------");
    print_or_dashes(SheetLabel::patron, patron_name(creature), "------");
    print_or_dashes(SheetLabel::authority, compose_authority_text(creature), "------");
    print_or_dashes(SheetLabel::age, has_race ? format_text("%u", creature.age) : "", "--------");
    print_or_dashes(SheetLabel::social_class, has_race ? format_text("%d", creature.social_class) : "", "---");
}

} // namespace

void draw_sheet_identity(const creature_record& creature) {
    draw_origin(creature);
    print_sheet_label_value(SheetLabel::level, format_text("%d/%d", creature.level, creature.level_max),
                            Colour::light_green);
    print_sheet_label_value(SheetLabel::hit_points, format_text("%6d/%6d", creature.hp, creature.max_hp),
                            gauge_colour(creature.hp, creature.max_hp, hitpoint_warning));
    print_sheet_label_value(SheetLabel::mana, format_text("%4d/%4d", creature.mana, creature.max_mana),
                            gauge_colour(creature.mana, creature.max_mana, mana_warning));
    print_sheet_label_value(SheetLabel::divine_rank, divine_rank_text(creature.divine_rank));
    for (const auto& [axis, label, colour] : alignment_places) {
        print_sheet_label_value(label, format_text("%3d", creature.alignment_axes[axis]), colour);
    }
    // Size, height and weight share one place, in the form size(height/weight).
    print_sheet_label_value(
        SheetLabel::body,
        format_text("%d(%s/%s)", creature.body_size, height_text(creature.height), weight_text(creature.weight)),
        Colour::light_blue);
}

// Each stat has its own row from 3 down. The value in use stands at column 62, and its peak is
// added at 69 only while the stat is drained, so an undrained stat shows one number.
void draw_sheet_stats(const creature_record& creature) {
    for (const Stat stat : all_stats) {
        const int row = 3 + index_of(stat);
        const bool drained = is_drained(creature, stat);
        put_text_at_default(58, row, stat_label(creature, stat));
        put_text_at(62, row, drain_colour(drained), format_stat_value(creature.stat_in_use[stat]));
        if (drained) put_text_at(69, row, Colour::light_green, format_stat_value(creature.stat_in_use_peak[stat]));
        // Written after the label at column 58, so that a label wider than two cells cannot cover
        // the mark.
        if (is_at_limit(creature, stat)) put_text_at_default(60, row, "!");
    }
}
