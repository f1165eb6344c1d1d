/*
 * Draws the stats panel, with one row for each stat: figures on the left, and on the right a mark
 * for each equipment slot and for the body. The modifiers of race, class, personality and
 * equipment are worked out here for display, while base, limit, total and current value are read
 * from the record, so the two have to follow the same rules. Both halves of a row get the same y.
 * Item bonuses and sustains appear only as far as they are known.
 */
#include "core/format.h"
#include "core/screen_text.h"
#include "creature/attributes.h"
#include "creature/bonus/abilities.h"
#include "creature/personality_table.h"
#include "creature/sheet/flag_grid.h"
#include "creature/sheet/flag_groups.h"
#include "creature/sheet/pages.h"
#include "magic/power/mutation.h"
#include "model/race_info.h"
#include "object/object_flags.h"

namespace {

constexpr int header_row = 2;
constexpr int grid_column = 49;

/// The word of `mutation_words` that holds the mutations of the body.
constexpr int body_mutation_word = 2;

// The six numbers are indexed by Stat, and rows add up: mut_tough_body and mut_obese together give
// 4 + 2 = 6 on the fifth stat.
constexpr std::pair<Trait, StatValues> mutation_modifiers[] = {
    {Trait::mut_great_strength, {4, 0, 0, 0, 0, 0}}, {Trait::mut_feeble_muscles, {-4, 0, 0, 0, 0, 0}},
    {Trait::mut_computer_brain, {0, 4, 4, 0, 0, 0}}, {Trait::mut_shrunken_brain, {0, -4, -4, 0, 0, 0}},
    {Trait::mut_supple_muscles, {0, 0, 0, 3, 0, 0}}, {Trait::mut_aching_joints, {0, 0, 0, -3, 0, 0}},
    {Trait::mut_iron_hide, {0, 0, 0, -1, 0, 0}},     {Trait::mut_tough_body, {0, 0, 0, 0, 4, 0}},
    {Trait::mut_obese, {0, 0, 0, 0, 2, 0}},          {Trait::mut_pale_and_frail, {0, 0, 0, 0, -4, 0}},
    {Trait::mut_rotting_body, {0, 0, 0, 0, -2, -1}}, {Trait::mut_squeaky_voice, {0, 0, 0, 0, 0, -4}},
    {Trait::mut_faceless, {0, 0, 0, 0, 0, -1}},      {Trait::mut_scaly_hide, {0, 0, 0, 0, 0, -1}},
    {Trait::mut_warty_hide, {0, 0, 0, 0, 0, -2}},
};

// The check keeps a missing race from being used as an index into race_info.
int mixed_modifier(Race race, Stat stat) {
    return is_real(race) ? race_info[race].mixed_stats[stat] : 0;
}

int race_modifier(const creature_record& creature, Stat stat) {
    // The penalty for the average race level applies in any case; what follows only adds to it.
    int modifier = -stat_penalty_steps(stat, average_race_lev(creature));
    // A changed shape hides the races, so none of their modifiers count, not even those of extra
    // races or the growth of an ent.
    if (creature.shape_kind != Shape::none) return modifier;

    // A creature of mixed race adds the mixed values of both races, whereas a pure one takes the
    // pure values of the first alone. Extra races below add their mixed values in either case.
    if (!creature.is_pure_race()) {
        modifier += mixed_modifier(creature.race1, stat) + mixed_modifier(creature.race2, stat);
    } else if (is_real(creature.race1)) {
        modifier += race_info[creature.race1].pure_stats[stat];
    }
    for (int number = 0; number < race_count; ++number) {
        const auto race = static_cast<Race>(number);
        if (creature.extra_race_bits.has(race)) modifier += mixed_modifier(race, stat);
    }
    return modifier + (creature.race1 == Race::ent ? ent_growth_modifier(stat, creature.level) : 0);
}

ObjectFlags known_flags(const object_record& object) {
    return object.exists() ? known_object_flag_words(object) : ObjectFlags{};
}

// An item has one pval for all the stats it changes: with 2 and the flags of two stats it adds 2
// to each. A negative one lowers the sum, and an item whose flag is not known adds nothing.
int equipment_modifier(const creature_record& creature, Stat stat) {
    int modifier = 0;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        const object_record& object = creature.inventory[which];
        if (known_flags(object).has(flag_of_stat(stat))) modifier += object.pval;
    }
    return modifier;
}

int body_modifier(const creature_record& creature, Stat stat) {
    const bool joke = creature.timed_joke_strength != 0;
    // Leaves early when there is neither a mutation of the body nor the timed strength, which
    // holds only while the mutations in mutation_modifiers belong to this word.
    if (creature.mutation_words[body_mutation_word] == 0 && !joke) return 0;
    // The table only lowers charisma, so returning 0 here cancels penalties and loses no gain.
    if (stat == Stat::charisma && creature_has_mutation(creature, Trait::mut_soothing_illusion)) return 0;

    // The timed bonus joins the mutations: 4 for strength with mut_feeble_muscles at -4 comes to
    // 0, and body_mark then shows no digit.
    int modifier = joke && is_one_of(stat, Stat::strength, Stat::constitution) ? 4 : 0;
    for (const auto& [mutation, modifiers] : mutation_modifiers) {
        if (creature_has_mutation(creature, mutation)) modifier += modifiers[stat];
    }
    return modifier;
}

/// A modifier in one column.
ColouredText digit_mark(int modifier) {
    // The colour carries the sign, since there is room for one character only. -3 becomes a red 3
    // and 12 a light green star; 0 is a star too, in slate.
    const int size = std::abs(modifier);
    return {size >= 1 && size <= 9 ? std::to_string(size) : "*", modifier > 0   ? Colour::light_green
                                                                 : modifier < 0 ? Colour::red
                                                                                : Colour::slate};
}

ColouredText sustain_mark(bool sustained) {
    return sustained ? ColouredText{"s", Colour::green} : ColouredText{".", Colour::slate};
}

ColouredText object_mark(const object_record& object, Stat stat) {
    const ObjectFlags flags = known_flags(object);
    const bool sustained = flags.has(sustain_flag_of(stat));
    if (!flags.has(flag_of_stat(stat))) return sustain_mark(sustained);

    ColouredText mark = digit_mark(object.pval);
    // The colour has to tell of the sustain, as the digit takes the place of the "s". A loss stays
    // red, so that it is not mistaken for a gain.
    if (sustained && object.pval >= 0) mark.colour = Colour::green;
    return mark;
}

// Unlike on an item, a sustain wins here: a sustained stat with a modifier of 4 shows "s" and no
// digit.
ColouredText body_mark(const creature_record& creature, Stat stat) {
    const bool sustained = class_race_flag_words(creature).has(sustain_flag_of(stat));
    const int modifier = body_modifier(creature, stat);
    return sustained || modifier == 0 ? sustain_mark(sustained) : digit_mark(modifier);
}

// Both forms fill three cells, the distance between the modifier columns, up to two digits: 4
// becomes " +4".
void draw_modifier(int x, int y, int modifier) {
    if (modifier == 0) return put_text_at(x, y, Colour::light_dark, " --");
    put_text_at(x, y, modifier > 0 ? Colour::light_blue : Colour::light_red, format_text("%+3d", modifier));
}

void draw_stat_row(const creature_record& creature, Stat stat, int y) {
    put_text_at_default(1, y, stat_label(creature, stat));
    if (is_at_limit(creature, stat)) put_text_at_default(6, y, "!");
    put_text_at_default(7, y, format_stat_value(creature.stat_undrained[stat]));
    // Until the limits are known, question marks stand in the column, so the limit is not given
    // away.
    const bool limit_known = creature.knowledge_bits.has(Knowledge::stat_limits);
    put_text_at_default(13, y, limit_known ? format_stat_value(creature.stat_limit[stat]) : "  ????");

    // The total comes first: its leading blanks lie under the last modifier.
    put_text_at(34, y, Colour::light_green, format_stat_value(creature.stat_in_use_peak[stat]));
    draw_modifier(20, y, race_modifier(creature, stat));
    draw_modifier(23, y, is_real(creature.class_index) ? class_table[creature.class_index].stats[stat] : 0);
    // No patron changes a stat.
    draw_modifier(26, y, 0);
    draw_modifier(29, y, is_real(creature.personality) ? personality_table[creature.personality].stats[stat] : 0);
    draw_modifier(32, y, equipment_modifier(creature, stat));

    // Appears only while the stat is below its peak; an empty column means that nothing is lost.
    if (creature.stat_in_use[stat] < creature.stat_in_use_peak[stat]) {
        put_text_at(40, y, Colour::yellow, format_stat_value(creature.stat_in_use[stat]));
    }
}

// Each mark is one character and moves x on by one. The slots therefore have to match the letters
// in the header in number, or the mark of the body, added last, would not stand under the "@".
void draw_source_row(const creature_record& creature, Stat stat, int y) {
    int x = grid_column;
    const auto add = [&](const ColouredText& mark) { put_text_at(x++, y, mark.colour, mark.text); };
    for (int which = slot::first_equipment; which < slot::count; ++which)
        add(object_mark(creature.inventory[which], stat));
    add(body_mark(creature, stat));
}

} // namespace

void draw_stats_panel(const creature_record& creature) {
    put_text_at_default(1, header_row, "能力");
    put_text_at_default(7, header_row, "  基本");
    put_text_at_default(14, header_row, " 限界");
    // Heads five columns of three cells each, starting at 20, 23, 26, 29 and 32, where
    // draw_stat_row puts its modifiers. A change to one needs the same change to the other.
    put_text_at_default(20, header_row, " 種 職 信 性 装 ");
    put_text_at(36, header_row, Colour::light_green, "合計");
    put_text_at(42, header_row, Colour::yellow, "現在");
    put_text_at(grid_column, header_row - 1, Colour::light_green, "能力修正");
    put_text_at_default(grid_column, header_row, grid_column_letters);

    for (const Stat stat : all_stats) {
        const int y = header_row + 1 + index_of(stat);
        draw_stat_row(creature, stat, y);
        draw_source_row(creature, stat, y);
    }
}
