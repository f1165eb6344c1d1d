/*
 * Answers which objects belong to a class from one constant table, built during static
 * initialisation and unchanged afterwards. Lookups hand out views into that table instead of
 * copies, so they must not run from another file's static initialisers, when the table may not
 * exist yet.
 */
#include "monster/class_outfits.h"

#include <map>
#include <vector>

#include "model/sval.h"

namespace {

// A subtype has meaning only together with its `Tval`, so both halves of a pair must name the same
// kind of object.
constexpr OutfitItem dagger = {Tval::sword, sval::sword::dagger};
constexpr OutfitItem small_sword = {Tval::sword, sval::sword::small_sword};
constexpr OutfitItem short_sword = {Tval::sword, sval::sword::short_sword};
constexpr OutfitItem broad_sword = {Tval::sword, sval::sword::broad_sword};
constexpr OutfitItem broad_axe = {Tval::polearm, sval::polearm::broad_axe};
constexpr OutfitItem short_bow = {Tval::launcher, sval::launcher::short_bow};
constexpr OutfitItem soft_leather = {Tval::soft_armour, sval::soft_armour::soft_leather};
constexpr OutfitItem leather_scale = {Tval::soft_armour, sval::soft_armour::leather_scale};
constexpr OutfitItem chain_mail = {Tval::hard_armour, sval::hard_armour::chain_mail};
// The name is local to this table; the object itself is the `resist_fear` ring.
constexpr OutfitItem ring_of_courage = {Tval::ring, sval::ring::resist_fear};
constexpr OutfitItem ring_of_intellect = {Tval::ring, sval::ring::sustain_intelligence};
constexpr OutfitItem missile_wand = {Tval::wand, sval::wand::magic_missile};
constexpr OutfitItem speed_potion = {Tval::potion, sval::potion::speed};

// Rows differ in length, from one item for a mage to four for a warrior, and keep the order
// written here: a rogue's yields soft leather, then the dagger. Give a class a single row, since
// the map keeps only one entry per key and a duplicate would compile without complaint.
const std::map<Class, std::vector<OutfitItem>> class_outfits = {
    {Class::warrior, {ring_of_courage, chain_mail, broad_sword, {Tval::shield, sval::shield::small_metal}}},
    {Class::mage, {dagger}},
    {Class::priest, {{Tval::hafted, sval::hafted::mace}}},
    {Class::rogue, {soft_leather, dagger}},
    {Class::ranger, {dagger}},
    {Class::paladin, {{Tval::scroll, sval::scroll::protection_from_evil}, broad_sword}},
    {Class::warrior_mage, {short_sword}},
    {Class::chaos_warrior, {{Tval::hard_armour, sval::hard_armour::scale_mail}, broad_sword}},
    {Class::monk, {soft_leather, {Tval::potion, sval::potion::heroism}}},
    {Class::mindcrafter, {speed_potion, soft_leather, small_sword}},
    {Class::high_mage, {ring_of_intellect, dagger}},
    {Class::tourist,
     {{Tval::food, sval::food::jerky}, {Tval::scroll, sval::scroll::mapping}, {Tval::launcher, sval::launcher::sling}}},
    {Class::imitator, {speed_potion, soft_leather, short_sword}},
    {Class::beastmaster, {soft_leather, {Tval::polearm, sval::polearm::spear}}},
    {Class::sorcerer, {{Tval::hafted, sval::hafted::wizard_staff}, ring_of_intellect, missile_wand}},
    {Class::archer, {short_bow, leather_scale, short_sword}},
    {Class::magic_eater, {missile_wand, soft_leather, short_sword}},
    {Class::bard, {soft_leather, short_sword}},
    {Class::red_mage, {{Tval::soft_armour, sval::soft_armour::hard_leather}, short_sword}},
    {Class::samurai, {chain_mail, {Tval::sword, sval::sword::katana}}},
    {Class::forcetrainer, {soft_leather, {Tval::potion, sval::potion::restore_mana}}},
    {Class::blue_mage, {{Tval::soft_armour, sval::soft_armour::robe}, missile_wand, dagger}},
    {Class::cavalry, {short_bow, leather_scale, {Tval::polearm, sval::polearm::broad_spear}}},
    {Class::berserker,
     {{Tval::potion, sval::potion::healing}, {Tval::hard_armour, sval::hard_armour::augmented_chain_mail}, broad_axe}},
    {Class::smith, {ring_of_courage, chain_mail, broad_axe}},
    {Class::mirror_master, {speed_potion, ring_of_intellect, dagger}},
    {Class::ninja, {speed_potion, soft_leather, dagger}},
    {Class::sniper, {{Tval::launcher, sval::launcher::light_crossbow}, soft_leather, dagger}},
};

} // namespace

// The caller gets a read-only view that owns nothing and stays valid as long as the table does.
std::span<const OutfitItem> class_outfit(Class which) {
    const auto found = class_outfits.find(which);
    // A class with no row gives an empty span, which a caller can loop over without a special
    // case.
    if (found == class_outfits.end()) return {};
    // `found->second` is the vector inside the table. Returning a span over a local copy would
    // leave it dangling.
    return found->second;
}
