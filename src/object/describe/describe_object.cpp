/*
 * Builds an object's description by fixing once what the viewer may see and then joining the name,
 * numbers, charges and notes in that order. The length limit is applied last, so an overlong text
 * loses its end first.
 */
#include "object/describe/describe_object.h"

#include "core/text.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/describe/description_parts.h"
#include "object/knowledge.h"
#include "object/object_flags.h"

namespace {

// The first matching mode wins: with own_flavour the object stays unaware and unknown even if
// as_known is set too. The second branch leaves shows_flavour false.
ObjectView view_of(const creature_record& viewer, const object_record& object, Flags<ObjectDesc> mode) {
    ObjectView view{object, k_info[object.kind], viewer, mode, object_flag_words(object)};
    if (mode.has(ObjectDesc::own_flavour)) {
        view.shows_flavour = true;
    } else if (mode.has(ObjectDesc::as_known) || object.ident.has(Ident::store_display)) {
        view.aware = true;
        view.known = true;
    } else {
        view.aware = is_kind_aware(object);
        view.known = is_object_known(object);
        // An unaware kind shows its flavour whatever the options say; an aware one loses it
        // through either the mode or plain_descriptions.
        view.shows_flavour = !view.aware || !(mode.has(ObjectDesc::no_flavour) || plain_descriptions);
    }
    return view;
}

// The ranges rely on the order of Tval, so a class inserted between two bounds becomes
// describable.
bool is_describable(Tval tval) {
    if (is_weapon_armour_or_ammo_tval(tval) || is_species_tval(tval) || is_device_tval(tval)) return true;
    if (is_between(tval, Tval::life_book, Tval::crusade_book) || is_between(tval, Tval::music_book, Tval::hex_book))
        return true;
    return is_between(tval, Tval::bone, Tval::spike) ||
           is_one_of(tval, Tval::chest, Tval::light, Tval::amulet, Tval::ring, Tval::card, Tval::wheel, Tval::parchment,
                     Tval::scroll, Tval::potion, Tval::flask, Tval::food);
}

} // namespace

std::string describe_object(const creature_record& creature, const object_record& object, Flags<ObjectDesc> mode) {
    // Gold must be handled before the class test, which does not list it.
    if (object.tval == Tval::gold) return cut_text(k_info[object.kind].name, max_description_length);
    if (!is_describable(object.tval)) return "(なし)";

    const ObjectView view = view_of(creature, object, mode);
    std::string text = describe_name(view);
    if (!mode.has(ObjectDesc::name_only)) {
        text += describe_numbers(view);
        if (view.known && !mode.has(ObjectDesc::no_charges)) text += describe_charges(view);
        if (!mode.has(ObjectDesc::no_notes)) text += describe_notes(view);
    }
    return cut_text(text, max_description_length);
}

std::string describe_object(const object_record& object, Flags<ObjectDesc> mode) {
    return describe_object(player_creature, object, mode);
}
