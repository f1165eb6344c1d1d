/*
 * Draws a grid of flags with one column per equipment slot and a last column for what the creature
 * has without equipment. The constructor gathers the creature's own flags once, and each row then
 * compares its flag with the worn items and with those stored words. Within a cell the strongest
 * mark that applies wins, and the colours show a vulnerability.
 */
#include "creature/sheet/flag_grid.h"

#include "core/screen_text.h"
#include "core/text.h"
#include "creature/bonus/abilities.h"
#include "creature/sheet/flag_groups.h"
#include "model/options.h"
#include "object/object_flags.h"
#include "term/screen.h"
#include "world/map/appearance.h"

namespace {

// A row without a flag never matches, which spares the callers a separate test.
bool holds(const ObjectFlags& flags, std::optional<ObjectFlag> flag) {
    return flag && flags.has(*flag);
}

Colour dot_colour(bool vulnerable) {
    return vulnerable ? Colour::red : Colour::slate;
}

Colour plus_colour(bool vulnerable) {
    return vulnerable ? Colour::light_red : Colour::white;
}

} // namespace

FlagGrid::FlagGrid(const creature_record& creature, int slot_count)
    : creature_(creature), slot_count_(slot_count), innate_(class_race_flag_words(creature)),
      timed_(timed_effect_flag_words(creature)), innate_immunities_(innate_immunity_words(creature)),
      timed_immunities_(temporary_immunity_words(creature)), vulnerabilities_(vulnerability_words(creature)) {
    const ObjectFlags immunities = equipment_flag_words(creature) | innate_immunities_ | timed_immunities_;
    for (const BasicElement& element : basic_elements) {
        if (immunities.has(element.resistance)) vulnerabilities_.clear(element.resistance);
    }
}

void FlagGrid::draw_flag_grid_slot_symbols(int x, int y) const {
    for (int column = 0; column < slot_count_; ++column) {
        // A missing body part shows as x and an existing slot as a dash, until an item's own look
        // replaces the sign.
        Look look = {Colour::light_dark, creature_has_body_slot(slot::first_equipment + column, creature_) ? '-' : 'x'};
        if (equippy_chars && worn(column).exists()) look = object_look(worn(column));
        term_put_char_at(x + column, y, look.colour, look.symbol);
    }
}

FlagGrid::Mark FlagGrid::slot_mark(const object_record& object, const GridRow& row, bool vulnerable) const {
    // A row without a flag is the curse row; the divine curse is tested first so that a lesser one
    // cannot mask it.
    if (!row.flag) {
        if (object.cursed.has(DIVINE_CURSE)) return {'*', Colour::white};
        if (object.cursed.has(CURSED | HEAVY_CURSE)) return {'+', Colour::white};
    } else if (object.exists()) {
        const ObjectFlags flags = known_object_flag_words(object);
        // The stronger flag goes first, since an object with both would otherwise show only the
        // plus.
        if (holds(flags, row.stronger)) return {'*', Colour::white};
        if (holds(flags, row.flag)) return {'+', plus_colour(vulnerable)};
    }
    return {'.', dot_colour(vulnerable)};
}

FlagGrid::Mark FlagGrid::summary_mark(const GridRow& row, bool vulnerable) const {
    // From strongest to weakest: innate immunity, timed immunity, timed flag, innate flag. The
    // curse row has no flag and ends at the dot.
    if (holds(innate_immunities_, row.flag)) return {'*', Colour::white};
    if (holds(timed_immunities_, row.flag)) return {'*', Colour::yellow};
    if (holds(timed_, row.flag)) return {'#', vulnerable ? Colour::orange : Colour::yellow};
    if (holds(innate_, row.flag)) return {'+', plus_colour(vulnerable)};
    return {'.', dot_colour(vulnerable)};
}

void FlagGrid::draw_flag_grid_row(int x, int y, const GridRow& row) const {
    const bool vulnerable = holds(vulnerabilities_, row.flag);
    put_text_at_default(x, y, row.label);
    // Labels of unequal width would push their columns out of line with the other rows.
    x += text_width(row.label) + 1;

    const auto add = [&](Mark mark) { term_put_char_at(x++, y, mark.colour, mark.symbol); };
    for (int column = 0; column < slot_count_; ++column) add(slot_mark(worn(column), row, vulnerable));
    add(summary_mark(row, vulnerable));
    if (vulnerable) add({'v', Colour::red});
}

void FlagGrid::draw_rows(int x, int y, std::span<const GridRow> rows) const {
    for (const GridRow& row : rows) {
        if (!row.label.empty()) draw_flag_grid_row(x, y, row);
        // Advances for an empty label too, so such a row leaves a blank line as a gap.
        ++y;
    }
}
