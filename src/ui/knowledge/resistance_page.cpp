/*
 * Writes a pager report of worn and carried equipment, tval by tval, with one mark for each
 * resistance or ability. `is_listed` picks the objects, `resistance_marks` turns their known flags
 * into a line of marks, and `ResistanceList` counts the rows to place the column heads. The marks
 * follow the order of the column tables, so the tables and the header text have to change
 * together.
 */
#include <array>
#include <string>

#include "core/file.h"
#include "core/file_viewer.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/slot.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "ui/knowledge/list_pages.h"

namespace {

// The first run of characters heads 13 columns, the four of `element_columns` and then the nine of
// `resistance_columns`; the second run heads the ten of `ability_columns`. A flag added to a table
// needs its character at the same place here.
constexpr std::string_view resistance_header =
    "                               酸電火冷毒光闇破轟獄因沌劣 盲怖乱痺透命感消復浮";
constexpr int rows_per_block = 9;
constexpr Tval first_listed_tval = Tval::launcher;
constexpr Tval last_listed_tval = Tval::card;

struct SpecialKind {
    Tval tval;
    int sval;
};

/// Plain kinds with resistances of their own, which are listed like ego items.
constexpr SpecialKind special_kinds[] = {{Tval::amulet, 15}, {Tval::ring, 48},  {Tval::shield, 6},
                                         {Tval::helm, 7},    {Tval::gloves, 3}, {Tval::boots, 4}};

// An element has two flags but one column, so the pair is kept together and the stronger flag
// decides the mark.
struct ElementColumn {
    ObjectFlag immunity;
    ObjectFlag resistance;
};

constexpr ElementColumn element_columns[] = {{ObjectFlag::im_acid, ObjectFlag::res_acid},
                                             {ObjectFlag::im_elec, ObjectFlag::res_elec},
                                             {ObjectFlag::im_fire, ObjectFlag::res_fire},
                                             {ObjectFlag::im_cold, ObjectFlag::res_cold}};
constexpr ObjectFlag resistance_columns[] = {ObjectFlag::res_pois,   ObjectFlag::res_lite,  ObjectFlag::res_dark,
                                             ObjectFlag::res_shards, ObjectFlag::res_sound, ObjectFlag::res_nether,
                                             ObjectFlag::res_nexus,  ObjectFlag::res_chaos, ObjectFlag::res_disen};
constexpr ObjectFlag ability_columns[] = {ObjectFlag::res_blind, ObjectFlag::res_fear,    ObjectFlag::res_conf,
                                          ObjectFlag::free_act,  ObjectFlag::see_invis,   ObjectFlag::hold_life,
                                          ObjectFlag::telepathy, ObjectFlag::slow_digest, ObjectFlag::regen,
                                          ObjectFlag::levitation};

bool is_special_kind(const object_record& object) {
    for (const SpecialKind& special : special_kinds) {
        if (object.is(special.tval, special.sval)) return true;
    }
    return false;
}

// An object passes when it exists, has the wanted tval, is known, and is an ego item, a named
// artifact or one of the special kinds. Known means that it carries the `known` mark, or that the
// character is aware of a kind which is `easy_know`. An ordinary dagger therefore fails at the
// last test, however well it is known.
bool is_listed(const object_record& object, Tval tval) {
    if (!object.exists() || object.tval != tval) return false;
    const ObjectKind& kind = k_info[object.kind];
    if (!(kind.aware && kind.easy_know) && !object.ident.has(Ident::known)) return false;
    const bool ego = object.is_ego() && tval >= first_listed_tval && tval <= last_listed_tval;
    return ego || has_artifact_name(object) || is_special_kind(object);
}

std::string resistance_marks(const object_record& object) {
    const ObjectFlags flags = known_object_flag_words(object);
    std::string marks;
    for (const ElementColumn& column : element_columns) {
        // Immunity is tested first and hides resistance. An object with immunity to acid,
        // resistance to acid and resistance to fire gives "＊・＋・" for the four elements.
        marks += flags.has(column.immunity) ? "＊" : flags.has(column.resistance) ? "＋" : "・";
    }
    for (const ObjectFlag flag : resistance_columns) marks += flags.has(flag) ? "＋" : "・";
    // This blank matches the one between the two runs of the header.
    marks += " ";
    for (const ObjectFlag flag : ability_columns) marks += flags.has(flag) ? "＋" : "・";
    return marks;
}

/// Lists the objects of the page, and repeats the column heads below every ninth row.
class ResistanceList {
public:
    explicit ResistanceList(File& file) : file_(file) { write_header(); }

    // Begins a tval on a fresh block. With no rows since the last header nothing is written, so
    // tvals without listed objects leave no trace. Otherwise the block is filled up first: after
    // four rows come five blank lines and then a new header, which keeps blocks equally tall.
    void start_tval() {
        if (rows_ == 0) return;
        for (; rows_ < rows_per_block; ++rows_) file_.write("\n");
        write_header();
    }

    void write_resistance_row(const object_record& object, Tval tval, std::string_view prefix) {
        if (!is_listed(object, tval)) return;
        const std::string name = format_text("%s %s", prefix, describe_object(object, ObjectDesc::name_only));
        // The name is cut to 26 and padded to 28, so at least two blanks stand before the marks.
        file_.print("%-28.26s", name);
        // Marks are written only for a fully known object; others get a fixed line for unknown, so
        // the player is not led to read a missing mark as a missing resistance.
        if (object.is_fully_known()) {
            file_.print("%s\n", resistance_marks(object));
        } else {
            file_.write("-------不明--------------- -------不明---------\n");
        }
        // The ninth row brings a header at once and sets the count back to zero, so a `start_tval`
        // that follows directly adds neither blank lines nor a second header.
        if (++rows_ == rows_per_block) write_header();
    }

private:
    void write_header() {
        file_.print("%s\n", resistance_header);
        rows_ = 0;
    }

    File& file_;
    int rows_ = 0;
};

} // namespace

void equipment_resistance_page() {
    show_report("*鑑定*済み武器/防具の耐性リスト", [](File& file) {
        ResistanceList list(file);
        const auto& inventory = player_creature.inventory;
        // Walks the numeric values from `launcher` to `card`, so the order of `Tval` is the order
        // of the report and a tval outside that range is not shown. For each value the worn
        // objects come before the carried ones, marked by their prefixes.
        for (int value = static_cast<int>(first_listed_tval); value <= static_cast<int>(last_listed_tval); ++value) {
            const auto tval = static_cast<Tval>(value);
            list.start_tval();
            for (int i = slot::first_equipment; i < slot::count; ++i)
                list.write_resistance_row(inventory[i], tval, "装");
            for (int i = 0; i < slot::pack_size; ++i) list.write_resistance_row(inventory[i], tval, "持");
        }
    });
}
