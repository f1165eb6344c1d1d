/*
 * Builds the note in braces from a feeling, a discount and the inscription. describe_notes works
 * out the inscription first, because the discount depends on whether there is one, and then joins
 * the pieces that are not empty. Without any piece the braces are left out too.
 */
#include "core/string_pool.h"
#include "core/table_lookup.h"
#include "core/text.h"
#include "model/options.h"
#include "object/describe/description_parts.h"
#include "object/describe/inscription.h"

namespace {

constexpr int max_inscription_note_length = 170;

// The comma appears only between two filled pieces, so calls can be chained from an empty start.
std::string join_notes(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ", " + second;
}

std::string inscription_note(const object_record& object) {
    // An inscription with its own "%" already says where the abbreviations go, so none are put in
    // front of it.
    const bool places_its_own = contains_char(get_shared_string(object.inscription), '%');
    const bool abbreviates = (abbrev_extra || abbrev_all) && object.is_fully_known() && !places_its_own;
    const std::string abbreviations = abbreviates ? abbreviate_object_flags(object, true, abbrev_all) : "";
    return cut_text(join_notes(abbreviations, expand_inscription(object)), max_inscription_note_length);
}

// The first match wins, so a recorded feeling outranks a curse, and a curse is told only once the
// object is known or sensed.
const char* feeling_note(const ObjectView& view) {
    const object_record& object = view.object;
    const bool judged = view.known || object.ident.has(Ident::sensed);
    const bool may_hide_magic = is_one_of(object.tval, Tval::figurine, Tval::light, Tval::amulet, Tval::ring);

    if (object.feeling != Feeling::none) return feeling_name(object.feeling);
    if (object.is_cursed() && judged) return feeling_name(Feeling::cursed);
    if (may_hide_magic && view.aware && !judged) return "未鑑定";
    if (object.ident.has(Ident::empty)) return "空";
    return !view.aware && view.kind.tried ? "未判明" : "";
}

} // namespace

const char* feeling_name(Feeling feeling) {
    // Indexed by the value of Feeling, so the order here must follow the enum.
    static constexpr const char* names[] = {"",         "壊れている", "恐ろしい", "無価値", "呪われている",
                                            "上質以上", "並",         "上質",     "高級品", "特別製"};
    return entry_or_last(names, index_of(feeling));
}

std::string describe_notes(const ObjectView& view) {
    const object_record& object = view.object;
    const std::string inscription = inscription_note(object);

    std::string notes = feeling_note(view);
    // An inscription displaces the discount, except on goods with store_display.
    if (object.discount != 0 && (inscription.empty() || object.ident.has(Ident::store_display))) {
        notes = join_notes(notes, std::to_string(object.discount) + "%引き");
    }
    notes = join_notes(notes, inscription);
    return notes.empty() ? "" : " {" + notes + "}";
}
