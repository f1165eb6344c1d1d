/*
 * Holds weighted lists of goods and turns a store's flags into the flat table of object kinds it
 * can stock. Each list belongs to one flag, and a store with several flags gets the lists of all
 * of them one after another. A weight becomes that many copies of the kind in the table, so a
 * uniform pick from the table favours the heavier goods without further arithmetic. Goods are
 * named by tval and sval here and are looked up as kinds when the table is built.
 */
#include "town/store/wares.h"

#include <span>

#include "model/store.h"
#include "model/sval.h"
#include "object/make/kind_choice.h"

namespace {

using namespace sval;

// One row of a list. Rows that leave out the weight get 1 from the default below. The same goods
// may stand in several rows, and their weights then add up, since each row adds its own copies.
struct Ware {
    Tval tval;
    int sval;
    // The number of copies put into the store's table. It must not be negative, because it is
    // passed on as an element count; 0 would add nothing.
    int weight = 1;
};

// The weights add up to 50, so a row of weight 1 stands for 2% of the table when this is the
// store's only list and every lookup finds a kind. Some goods are listed twice: rations have 5 + 4
// = 9 slots, lanterns 2 + 2 = 4, and shovels, shots, arrows and bolts 1 + 1 = 2 each. To change
// how common such goods are, look at all their rows, not just the first one.
constexpr Ware general_wares[] = {{Tval::food, food::ration, 5},
                                  {Tval::food, food::biscuit},
                                  {Tval::food, food::jerky, 2},
                                  {Tval::food, food::wine},
                                  {Tval::food, food::ale},
                                  {Tval::light, light::torch, 4},
                                  {Tval::light, light::lantern, 2},
                                  {Tval::flask, flask::oil, 6},
                                  {Tval::spike, spike::iron, 2},
                                  {Tval::shot, ammo::normal},
                                  {Tval::arrow, ammo::normal},
                                  {Tval::bolt, ammo::normal},
                                  {Tval::digger, digger::shovel},
                                  {Tval::digger, digger::pick},
                                  {Tval::cloak, cloak::plain, 2},
                                  {Tval::cloak, cloak::fur},
                                  {Tval::food, food::ration, 4},
                                  {Tval::potion, potion::water, 2},
                                  {Tval::light, light::lantern, 2},
                                  {Tval::food, food::waybread, 2},
                                  {Tval::capture_ball, capture_ball::plain, 2},
                                  {Tval::figurine, figurine::magical, 2},
                                  {Tval::shot, ammo::normal},
                                  {Tval::arrow, ammo::normal},
                                  {Tval::bolt, ammo::normal},
                                  {Tval::digger, digger::shovel}};

// Thirteen slots in all: two for the wooden statue and one for each of the other eleven rows. The
// pillow also stands in otaku_wares and the photograph in paint_wares, so a store that carries
// those flags too gets more copies of them.
constexpr Ware sculpture_wares[] = {
    {Tval::statue, statue::wooden, 2}, {Tval::statue, statue::clay},   {Tval::statue, statue::stone},
    {Tval::statue, statue::iron},      {Tval::statue, statue::copper}, {Tval::statue, statue::silver},
    {Tval::statue, statue::golden},    {Tval::statue, statue::ivory},  {Tval::statue, statue::jade},
    {Tval::statue, statue::ornate},    {Tval::statue, statue::pillow}, {Tval::statue, statue::photograph}};

// Ten slots, 8 for paintings and 2 for photographs. Together with sculpture_wares a store would
// have 13 + 10 = 23 slots, 3 of them photographs.
constexpr Ware paint_wares[] = {{Tval::statue, statue::painting, 8}, {Tval::statue, statue::photograph, 2}};

// The weights add up to 48. Light gear is favoured partly by weight and partly by a second row
// further down: soft leather armour, leather caps and hard leather boots reach 2 + 2 = 4 slots
// each, while robes, leather gloves and small leather shields reach 3. Chain mail also gets 1 + 2
// = 3. Goods with a single row of weight 1, such as splint mail, keep 1 slot in 48.
constexpr Ware armoury_wares[] = {{Tval::boots, boots::soft_leather, 2},
                                  {Tval::boots, boots::hard_leather, 2},
                                  {Tval::helm, helm::leather_cap, 2},
                                  {Tval::helm, helm::metal_cap},
                                  {Tval::helm, helm::iron},
                                  {Tval::soft_armour, soft_armour::robe, 2},
                                  {Tval::soft_armour, soft_armour::soft_leather, 2},
                                  {Tval::soft_armour, soft_armour::hard_leather, 2},
                                  {Tval::soft_armour, soft_armour::studded_leather, 2},
                                  {Tval::soft_armour, soft_armour::hide},
                                  {Tval::soft_armour, soft_armour::leather_scale},
                                  {Tval::hard_armour, hard_armour::scale_mail},
                                  {Tval::hard_armour, hard_armour::chain_mail},
                                  {Tval::hard_armour, hard_armour::ring_mail},
                                  {Tval::hard_armour, hard_armour::augmented_chain_mail},
                                  {Tval::hard_armour, hard_armour::bar_mail},
                                  {Tval::hard_armour, hard_armour::double_chain_mail},
                                  {Tval::hard_armour, hard_armour::brigandine},
                                  {Tval::hard_armour, hard_armour::splint_mail},
                                  {Tval::gloves, gloves::leather, 2},
                                  {Tval::gloves, gloves::gauntlets},
                                  {Tval::shield, shield::small_leather},
                                  {Tval::shield, shield::large_leather},
                                  {Tval::shield, shield::small_metal},
                                  {Tval::boots, boots::hard_leather, 2},
                                  {Tval::helm, helm::leather_cap, 2},
                                  {Tval::soft_armour, soft_armour::robe},
                                  {Tval::soft_armour, soft_armour::soft_leather, 2},
                                  {Tval::soft_armour, soft_armour::hard_leather},
                                  {Tval::soft_armour, soft_armour::padded},
                                  {Tval::hard_armour, hard_armour::scale_mail},
                                  {Tval::hard_armour, hard_armour::chain_mail, 2},
                                  {Tval::gloves, gloves::leather},
                                  {Tval::gloves, gloves::gauntlets},
                                  {Tval::shield, shield::small_leather, 2}};

// The weights add up to 48, mostly from rows of weight 1, so goods become more common here chiefly
// by being repeated. Daggers, rapiers and long swords are among the swords with two rows and so 2
// slots. Light crossbows have three rows and 3 slots, and arrows and bolts 2 + 1 = 3, while shots
// stay at 2. The hissatsu books also stand in oriental_weapon_wares, where their weight is 1.
constexpr Ware weapon_wares[] = {{Tval::sword, sword::dagger},
                                 {Tval::sword, sword::parrying_dagger},
                                 {Tval::sword, sword::rapier},
                                 {Tval::sword, sword::small_sword},
                                 {Tval::sword, sword::short_sword},
                                 {Tval::sword, sword::sabre},
                                 {Tval::sword, sword::cutlass},
                                 {Tval::sword, sword::curved_sword},
                                 {Tval::sword, sword::broad_sword},
                                 {Tval::sword, sword::long_sword},
                                 {Tval::sword, sword::scimitar},
                                 {Tval::sword, sword::katana},
                                 {Tval::sword, sword::bastard_sword},
                                 {Tval::polearm, polearm::spear},
                                 {Tval::polearm, polearm::awl_pike},
                                 {Tval::polearm, polearm::trident},
                                 {Tval::polearm, polearm::pike},
                                 {Tval::polearm, polearm::beaked_axe},
                                 {Tval::polearm, polearm::broad_axe},
                                 {Tval::polearm, polearm::lance},
                                 {Tval::polearm, polearm::battle_axe},
                                 {Tval::polearm, polearm::hatchet},
                                 {Tval::launcher, launcher::sling},
                                 {Tval::launcher, launcher::short_bow},
                                 {Tval::launcher, launcher::light_crossbow},
                                 {Tval::shot, ammo::normal, 2},
                                 {Tval::arrow, ammo::normal, 2},
                                 {Tval::bolt, ammo::normal, 2},
                                 {Tval::launcher, launcher::light_crossbow},
                                 {Tval::arrow, ammo::normal},
                                 {Tval::bolt, ammo::normal},
                                 {Tval::launcher, launcher::short_bow},
                                 {Tval::launcher, launcher::light_crossbow},
                                 {Tval::sword, sword::dagger},
                                 {Tval::sword, sword::tanto},
                                 {Tval::sword, sword::rapier},
                                 {Tval::sword, sword::small_sword},
                                 {Tval::sword, sword::short_sword},
                                 {Tval::sword, sword::long_sword},
                                 {Tval::sword, sword::scimitar},
                                 {Tval::sword, sword::broad_sword},
                                 {Tval::hissatsu_book, book::first, 2},
                                 {Tval::hissatsu_book, book::second, 2}};

// The weights add up to 48. Identify scrolls lead with 4 + 2 = 6 slots, one in eight. Teleport is
// spread over three rows, 1 + 1 + 2 = 4, which equals the single recall row of weight 4. Each of
// the six restore potions appears twice and so has 2 slots, 12 for the whole group, a quarter of
// the table. Removing one of the two blocks of potions would therefore also raise the share of
// every scroll.
constexpr Ware alchemy_wares[] = {{Tval::scroll, scroll::enchant_to_hit},
                                  {Tval::scroll, scroll::enchant_to_damage},
                                  {Tval::scroll, scroll::enchant_armour},
                                  {Tval::scroll, scroll::identify, 4},
                                  {Tval::scroll, scroll::light},
                                  {Tval::scroll, scroll::short_teleport, 2},
                                  {Tval::scroll, scroll::teleport},
                                  {Tval::scroll, scroll::confusing_touch},
                                  {Tval::scroll, scroll::mapping},
                                  {Tval::scroll, scroll::detect_treasure},
                                  {Tval::scroll, scroll::detect_objects},
                                  {Tval::scroll, scroll::detect_traps},
                                  {Tval::scroll, scroll::detect_invisible},
                                  {Tval::scroll, scroll::recharging},
                                  {Tval::scroll, scroll::teleport},
                                  {Tval::scroll, scroll::recall, 4},
                                  {Tval::scroll, scroll::teleport, 2},
                                  {Tval::potion, potion::restore_strength},
                                  {Tval::potion, potion::restore_intelligence},
                                  {Tval::potion, potion::restore_wisdom},
                                  {Tval::potion, potion::restore_dexterity},
                                  {Tval::potion, potion::restore_constitution},
                                  {Tval::potion, potion::restore_charisma},
                                  {Tval::scroll, scroll::identify, 2},
                                  {Tval::scroll, scroll::full_identify, 2},
                                  {Tval::scroll, scroll::light},
                                  {Tval::potion, potion::restore_strength},
                                  {Tval::potion, potion::restore_intelligence},
                                  {Tval::potion, potion::restore_wisdom},
                                  {Tval::potion, potion::restore_dexterity},
                                  {Tval::potion, potion::restore_constitution},
                                  {Tval::potion, potion::restore_charisma},
                                  {Tval::scroll, scroll::enchant_armour, 2},
                                  {Tval::scroll, scroll::recharging},
                                  {Tval::scroll, scroll::short_teleport},
                                  {Tval::scroll, scroll::enchant_to_hit},
                                  {Tval::scroll, scroll::enchant_to_damage}};

// The weights add up to 48. The teleport and identify staffs have 4 slots each, more than anything
// else here. The ring of protection gets its 2 slots from two rows of weight 1. The six books have
// 2 slots each, 12 together, so a quarter of the table is books. They also stand in book_wares,
// and a store with both flags would hold 2 + 1 = 3 copies of the first arcane book.
constexpr Ware magic_item_wares[] = {{Tval::ring, ring::protection},
                                     {Tval::ring, ring::levitation},
                                     {Tval::ring, ring::protection},
                                     {Tval::ring, ring::resist_fire},
                                     {Tval::ring, ring::resist_cold},
                                     {Tval::amulet, amulet::slow_digestion},
                                     {Tval::ring, ring::esp},
                                     {Tval::amulet, amulet::charisma},
                                     {Tval::amulet, amulet::searching},
                                     {Tval::wand, wand::slow_monster},
                                     {Tval::wand, wand::confuse_monster},
                                     {Tval::wand, wand::sleep_monster},
                                     {Tval::wand, wand::magic_missile},
                                     {Tval::wand, wand::stinking_cloud},
                                     {Tval::wand, wand::wonder},
                                     {Tval::wand, wand::disarming},
                                     {Tval::staff, staff::light},
                                     {Tval::staff, staff::mapping},
                                     {Tval::staff, staff::detect_traps},
                                     {Tval::staff, staff::detect_doors},
                                     {Tval::staff, staff::detect_treasure},
                                     {Tval::staff, staff::detect_objects},
                                     {Tval::staff, staff::detect_invisible},
                                     {Tval::staff, staff::detect_evil},
                                     {Tval::staff, staff::teleport, 4},
                                     {Tval::staff, staff::identify, 4},
                                     {Tval::staff, staff::remove_curse},
                                     {Tval::staff, staff::cure_light_wounds},
                                     {Tval::staff, staff::probing},
                                     {Tval::figurine, figurine::magical},
                                     {Tval::sorcery_book, book::first, 2},
                                     {Tval::sorcery_book, book::second, 2},
                                     {Tval::arcane_book, book::first, 2},
                                     {Tval::arcane_book, book::second, 2},
                                     {Tval::arcane_book, book::third, 2},
                                     {Tval::arcane_book, book::fourth, 2}};

// Twenty slots in all, so one slot is 5% and the katana with 5 takes a quarter. A store that also
// has the weapon flag adds that list's 48 slots, and the katana then has 5 + 1 = 6 of 68.
constexpr Ware oriental_weapon_wares[] = {
    {Tval::sword, sword::ninja_sword, 2},  {Tval::sword, sword::katana, 5},    {Tval::sword, sword::nodachi, 3},
    {Tval::polearm, polearm::naginata, 3}, {Tval::hafted, hafted::nunchaku},   {Tval::hafted, hafted::long_staff, 2},
    {Tval::hafted, hafted::iron_club, 2},  {Tval::hissatsu_book, book::first}, {Tval::hissatsu_book, book::second}};

// Thirty slots in all, 14 for the first row, 8 for the pillow and 4 for each of the other two.
constexpr Ware otaku_wares[] = {{Tval::statue, statue::indecent_figure, 14},
                                {Tval::statue, statue::gaudy_poster, 4},
                                {Tval::statue, statue::gaudy_figure, 4},
                                {Tval::statue, statue::pillow, 8}};

// Twenty-five slots in all, so one slot is 4% and the skull with 10 takes two fifths.
constexpr Ware morgue_wares[] = {{Tval::bone, bone::shard, 5},      {Tval::bone, bone::skull, 10},
                                 {Tval::bone, bone::rib_cage, 2},   {Tval::bone, bone::spine, 3},
                                 {Tval::bone, bone::thigh_bone, 3}, {Tval::bone, bone::horn, 2}};

// The weights add up to 47. Recall scrolls lead with 3 + 3 = 6 slots. Potions that restore
// experience have 3 + 1 = 4 and those that cure critical wounds 2 + 2 = 4. Remove curse scrolls
// and war hammers reach 3 each through a second row, and maces 2. The four books have 2 slots
// each, 8 together.
constexpr Ware temple_wares[] = {{Tval::hafted, hafted::nunchaku},
                                 {Tval::hafted, hafted::quarterstaff},
                                 {Tval::hafted, hafted::mace},
                                 {Tval::hafted, hafted::long_staff},
                                 {Tval::hafted, hafted::war_hammer, 2},
                                 {Tval::hafted, hafted::morning_star},
                                 {Tval::hafted, hafted::flail},
                                 {Tval::hafted, hafted::heavy_mace},
                                 {Tval::scroll, scroll::remove_curse},
                                 {Tval::scroll, scroll::blessing},
                                 {Tval::scroll, scroll::holy_chant},
                                 {Tval::potion, potion::heroism},
                                 {Tval::scroll, scroll::recall, 3},
                                 {Tval::potion, potion::cure_light_wounds},
                                 {Tval::potion, potion::cure_serious_wounds, 2},
                                 {Tval::potion, potion::cure_critical_wounds, 2},
                                 {Tval::potion, potion::restore_experience, 3},
                                 {Tval::life_book, book::first, 2},
                                 {Tval::life_book, book::second, 2},
                                 {Tval::crusade_book, book::first, 2},
                                 {Tval::crusade_book, book::second, 2},
                                 {Tval::hafted, hafted::whip},
                                 {Tval::hafted, hafted::mace},
                                 {Tval::hafted, hafted::ball_and_chain},
                                 {Tval::hafted, hafted::war_hammer},
                                 {Tval::scroll, scroll::recall, 3},
                                 {Tval::potion, potion::cure_critical_wounds, 2},
                                 {Tval::potion, potion::restore_experience},
                                 {Tval::figurine, figurine::magical},
                                 {Tval::scroll, scroll::remove_curse, 2},
                                 {Tval::scroll, scroll::remove_heavy_curse, 2}};

// Forty slots, spread evenly over ten kinds of book with 4 slots each. Nine of them list two
// volumes of weight 2, while the arcane books list four volumes of weight 1, so a single arcane
// volume is half as common as a volume of another kind. A volume added to one kind tips this
// balance unless the weights are adjusted.
constexpr Ware book_wares[] = {
    {Tval::sorcery_book, book::first, 2}, {Tval::sorcery_book, book::second, 2}, {Tval::nature_book, book::first, 2},
    {Tval::nature_book, book::second, 2}, {Tval::chaos_book, book::first, 2},    {Tval::chaos_book, book::second, 2},
    {Tval::death_book, book::first, 2},   {Tval::death_book, book::second, 2},   {Tval::trump_book, book::first, 2},
    {Tval::trump_book, book::second, 2},  {Tval::arcane_book, book::first},      {Tval::arcane_book, book::second},
    {Tval::arcane_book, book::third},     {Tval::arcane_book, book::fourth},     {Tval::craft_book, book::first, 2},
    {Tval::craft_book, book::second, 2},  {Tval::daemon_book, book::first, 2},   {Tval::daemon_book, book::second, 2},
    {Tval::music_book, book::first, 2},   {Tval::music_book, book::second, 2},   {Tval::hex_book, book::first, 2},
    {Tval::hex_book, book::second, 2}};

// Ties a list to the flag that selects it. The span refers to the array without copying it, so the
// array has to outlive the row, which the namespace-scope arrays above do.
struct WareList {
    StoreFlag flag;
    std::span<const Ware> wares;
};

// A new list takes effect only once it has a row here. The order of the rows decides the order of
// the kinds in a store's table but not how many copies each gets. A flag listed twice would add
// its goods twice.
constexpr WareList store_kind_lists[] = {
    {StoreFlag::general, general_wares},       {StoreFlag::sculpture, sculpture_wares},
    {StoreFlag::paint, paint_wares},           {StoreFlag::armoury, armoury_wares},
    {StoreFlag::weapon, weapon_wares},         {StoreFlag::alchemy, alchemy_wares},
    {StoreFlag::magic_item, magic_item_wares}, {StoreFlag::oriental_weapon, oriental_weapon_wares},
    {StoreFlag::otaku, otaku_wares},           {StoreFlag::morgue, morgue_wares},
    {StoreFlag::temple, temple_wares},         {StoreFlag::book, book_wares},
};

} // namespace

// Walks all the lists and appends the goods of those whose flag the store has. A store with none
// of these flags ends up with an empty table, so code that picks from the table has to allow for
// that.
void build_store_kind_table(store_record& store) {
    // The table is rebuilt from nothing. Without this a second call would append the same goods
    // again.
    store.kinds.clear();
    for (const WareList& list : store_kind_lists) {
        // A store may have several of the flags, so the loop goes on after a match instead of
        // stopping at the first.
        if (!store.flags.has(list.flag)) continue;
        for (const Ware& ware : list.wares) {
            const int kind = lookup_object_kind(ware.tval, ware.sval);
            // Kind 0 counts as not found, and such a ware is left out with its whole weight, which
            // raises the share of the others. Otherwise a ration row of weight 5 appends the same
            // kind five times. The table stores 16-bit numbers, so a kind has to fit in that
            // range.
            if (kind != 0) store.kinds.insert(store.kinds.end(), ware.weight, static_cast<std::int16_t>(kind));
        }
    }
}
