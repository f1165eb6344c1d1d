/*
 * Keeps lists of the rows that the rules name by constant and of the kinds that they ask for by
 * class and subtype, and reports those that the loaded tables lack. check_fixed_records sends the
 * plain number lists through one shared row check, then runs separate checks for kinds, quests and
 * dungeons, which need more than a name. Nothing here alters the tables; faults are only appended.
 * The tables must be loaded first, with the headers of the quests named here, since a quest of
 * type none is reported as missing.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string_view>

#include "core/format.h"
#include "model/artifact.h"
#include "model/artifact_id.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/ego.h"
#include "model/ego_id.h"
#include "model/object_kind.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/tval.h"
#include "object/make/kind_choice.h"
#include "support/data_checks.h"

namespace {

// Species that the rules single out one at a time. Nothing ties this list to the header of
// constants, so a new constant is checked only once it is entered here as well. The order of the
// entries matters only for the order of the report.
constexpr int named_species[] = {
    species_id::louse,
    species_id::piranha,
    species_id::ancient_wraith,
    species_id::phantom_warrior,
    species_id::blue_fiend,
    species_id::phantom_beast,
    species_id::dawn_legionary,
    species_id::roll_call_rider,
    species_id::idol_attendant,
    species_id::brood_spawn,
    species_id::first_companion,
    species_id::second_companion,
    species_id::grenade,
    species_id::octopus,
    species_id::brood_parent,
    species_id::grenadier,
    species_id::idol,
    species_id::louse_king,
    species_id::mold_spreader,
    species_id::guardian_caller,
    species_id::flood_lord,
    species_id::patron_of_race_7,
    species_id::amber_patron,
    species_id::chaos_patron,
    species_id::roll_call_captain,
    species_id::roll_call_master,
    species_id::roll_call_overlord,
    species_id::relic_keeper,
    species_id::strongest_challenger,
    species_id::joined_twins,
    species_id::first_twin,
    species_id::second_twin,
    species_id::second_life,
    species_id::first_life,
    species_id::disguise,
    species_id::shape_changer,
    species_id::shape_changer_lord,
    species_id::decoy_figure,
    species_id::born_wounded,
    species_id::heavy_treader,
    species_id::time_tyrant,
    species_id::time_mage,
    species_id::fist_master,
    species_id::fist_rival,
    species_id::shard_shouter,
    species_id::loud_singer,
    species_id::great_insulter,
    species_id::rare_beast,
    species_id::arrow_doomed_dragon,
    species_id::blade_doomed_dragon,
    species_id::beastmaster_pet,
    species_id::cavalry_pet,
    species_id::rare_sword_dropper,
    species_id::book_dropper,
    species_id::swordless_blade,
    species_id::broken_sword_dropper,
    species_id::golden_can_dropper,
    species_id::silver_can_dropper,
};

// Species that the constants hold in groups. The spans only view those arrays, so a species added
// to one of these groups is checked without a change here, while a new group must be entered. A
// missing species that stands in two groups, or also in the list above, is reported once for each
// place.
constexpr std::span<const int> species_lists[] = {
    species_id::eagle_callers,     species_id::roll_callers,        species_id::relic_droppers,
    species_id::silent_retreaters, species_id::without_symbol_drop, species_id::knights,
    species_id::church_folk,       species_id::dark_elves,          species_id::arena_ladder,
};

// Presence and a name are all that is asked of these artifacts here. Their kind, rarity and cost
// are looked at by check_data_references, which goes through every named artifact, listed here or
// not.
constexpr int named_artifacts[] = {
    artifact_id::light_phial,
    artifact_id::mapping_star,
    artifact_id::judgement_jewel,
    artifact_id::protection_amulet,
    artifact_id::dispel_evil_amulet,
    artifact_id::strangling_cord,
    artifact_id::haste_ring,
    artifact_id::fire_ball_ring,
    artifact_id::cold_ball_ring,
    artifact_id::lightning_ball_ring,
    artifact_id::verse_ring,
    artifact_id::aura_ring,
    artifact_id::unique_finder,
    artifact_id::rocket_launcher,
    artifact_id::secrets_stone,
    artifact_id::pest_sweeper,
    artifact_id::healing_armour,
    artifact_id::heavenly_song,
    artifact_id::genocide_armour,
    artifact_id::door_breaking_armour,
    artifact_id::tyrant_crown,
    artifact_id::terror_gear,
    artifact_id::detection_helm,
    artifact_id::warrior_mask,
    artifact_id::healing_crown,
    artifact_id::resistance_cloak,
    artifact_id::sleep_cloak,
    artifact_id::recharging_cloak,
    artifact_id::teleport_cloak,
    artifact_id::restore_experience_cloak,
    artifact_id::missile_gloves,
    artifact_id::fire_gauntlets,
    artifact_id::lightning_gauntlets,
    artifact_id::acid_gauntlets,
    artifact_id::spiked_cestus,
    artifact_id::haste_boots,
    artifact_id::curing_boots,
    artifact_id::fire_dagger,
    artifact_id::cold_dagger,
    artifact_id::lightning_dagger,
    artifact_id::poison_dagger,
    artifact_id::cold_ball_dagger,
    artifact_id::dragon_bane,
    artifact_id::cold_ball_sword,
    artifact_id::fire_ball_sword,
    artifact_id::escape_gear,
    artifact_id::chain_sword,
    artifact_id::verse_sword,
    artifact_id::draining_axe,
    artifact_id::lightning_spear,
    artifact_id::stone_to_mud_spear,
    artifact_id::mass_genocide_axe,
    artifact_id::curing_axe,
    artifact_id::banishing_trident,
    artifact_id::recall_scythe,
    artifact_id::dawn_summoner,
    artifact_id::tyrant_hammer,
    artifact_id::confusing_flail,
    artifact_id::fire_morning_star,
    artifact_id::haste_mace,
    artifact_id::identify_quarterstaff,
    artifact_id::insight_staff,
    artifact_id::draining_hammer,
    artifact_id::dragon_bane_bow,
    artifact_id::fire_brand_crossbow,
    artifact_id::humming_ward,
    artifact_id::second_escape_gear,
    artifact_id::star_ball_armour,
    artifact_id::element_breath_armour,
    artifact_id::mana_bolt_robe,
    artifact_id::heroic_haste_gear,
    artifact_id::returning_weapon,
    artifact_id::dazzling_shield,
    artifact_id::recharging_card,
    artifact_id::terror_horn,
    artifact_id::samurai_sword,
    artifact_id::monk_gear,
    artifact_id::vampire_mask,
    artifact_id::mana_storm_stone,
    artifact_id::recall_jewel,
    artifact_id::arrow_cutting_sword,
    artifact_id::dispel_evil_mirror,
    artifact_id::dragon_bane_arrow,
    artifact_id::fishing_rod,
    artifact_id::fetching_whip,
    artifact_id::light_ball_spear,
    artifact_id::hound_summoner,
    artifact_id::companion_summoner,
    artifact_id::wooden_clappers,
    artifact_id::heroism_gear,
    artifact_id::paired_long_blade,
    artifact_id::paired_short_blade,
    artifact_id::wicked_weapon,
    artifact_id::swift_first_blade,
    artifact_id::swift_second_blade,
    artifact_id::spider_shy_weapon,
    artifact_id::first_god_trophy,
    artifact_id::second_god_trophy,
    artifact_id::third_god_trophy,
    artifact_id::cold_bolt_sword,
    artifact_id::cold_gauntlets,
    artifact_id::curing_gear,
    artifact_id::cold_ball_spear,
    artifact_id::animal_charmer,
    artifact_id::treacherous_sword,
    artifact_id::printed_shirt,
    artifact_id::far_teleport_gear,
    artifact_id::fickle_scythe,
    artifact_id::resistance_armour,
    artifact_id::water_spear,
    artifact_id::wrestler_gear,
    artifact_id::resist_cold_cloak,
    artifact_id::lightning_ball_sword,
    artifact_id::returning_heroism_weapon,
    artifact_id::protection_whip,
    artifact_id::stone_to_mud_pick,
    artifact_id::fire_whip,
    artifact_id::octopus_summoner,
    artifact_id::dispel_evil_iron_ball,
    artifact_id::darkness_amulet,
    artifact_id::truth_necklace,
    artifact_id::darkness_collar,
    artifact_id::mana_pendant,
    artifact_id::second_fire_brand_crossbow,
    artifact_id::restoration_staff,
    artifact_id::maiden_cloak,
};

// As with the artifacts, only the row and its name are checked. Whether an ego suits the sort of
// item that its constant speaks of is not looked at, so renumbering the egos can pass this check
// and still give the rules the wrong row.
constexpr int named_egos[] = {
    ego_id::resistance,
    ego_id::dwarven,
    ego_id::twilight,
    ego_id::endurance,
    ego_id::reflection,
    ego_id::gloom,
    ego_id::seeing,
    ego_id::telepathy,
    ego_id::two_weapons,
    ego_id::warding,
    ego_id::speed,
    ego_id::short_teleport,
    ego_id::holy_avenger,
    ego_id::defender,
    ego_id::fearless,
    ego_id::extra_attacks,
    ego_id::slaying,
    ego_id::brand_acid,
    ego_id::brand_lightning,
    ego_id::brand_fire,
    ego_id::brand_cold,
    ego_id::brand_poison,
    ego_id::chaotic,
    ego_id::sharpness,
    ego_id::earthquake,
    ego_id::slay_animal,
    ego_id::slay_evil,
    ego_id::slay_undead,
    ego_id::slay_demon,
    ego_id::slay_orc,
    ego_id::slay_troll,
    ego_id::slay_giant,
    ego_id::slay_dragon,
    ego_id::dragon_killer,
    ego_id::vampiric,
    ego_id::unstable,
    ego_id::steadfast,
    ego_id::slay_human,
    ego_id::extra_die,
    ego_id::flame_ammo,
    ego_id::ruined_weapon,
    ego_id::ruined_armour,
    ego_id::unwieldy,
    ego_id::light_shining,
    ego_id::light_illumination,
    ego_id::light_fire_aura,
    ego_id::light_infravision,
    ego_id::light_long_lasting,
    ego_id::light_darkness,
    ego_id::light_true_sight,
    ego_id::ring_heroism,
    ego_id::ring_magic_missile,
    ego_id::ring_fire_bolt,
    ego_id::ring_cold_bolt,
    ego_id::ring_lightning_bolt,
    ego_id::ring_acid_bolt,
    ego_id::ring_mana_bolt,
    ego_id::ring_fire_ball,
    ego_id::ring_cold_ball,
    ego_id::ring_lightning_ball,
    ego_id::ring_acid_ball,
    ego_id::ring_mana_ball,
    ego_id::ring_fire_breath,
    ego_id::ring_cold_breath,
    ego_id::ring_haste,
    ego_id::ring_berserk,
    ego_id::mighty_throw,
    ego_id::ring_detect_monsters,
    ego_id::ring_teleport_other,
    ego_id::ring_ultimate_resistance,
    ego_id::resist_time,
    ego_id::hard_casting,
    ego_id::amulet_identify,
    ego_id::amulet_charm,
    ego_id::amulet_short_teleport,
    ego_id::amulet_teleport,
    ego_id::amulet_dimension_door,
    ego_id::amulet_resist_fire,
    ego_id::amulet_resist_cold,
    ego_id::amulet_resist_lightning,
    ego_id::amulet_resist_acid,
    ego_id::amulet_detection,
    ego_id::gullible,
};

/// The kinds that shop lists, outfits, rewards and effects ask for, by class and a list of subtypes and ranges.
struct KindGroup {
    Tval tval;
    // Single subtypes and ranges with both ends included, parted by exactly one blank, or the word
    // "any" alone. A doubled blank would make an empty piece, which reads as 0 and so asks for
    // subtype 0. The view points into a string literal, so its text outlives every use.
    std::string_view svals;
};

// A subtype left out is not a fault, merely one that nobody asks for. The chests' "1-3 5-7 50"
// makes seven lookups, 1, 2, 3, 5, 6, 7 and 50, and leaves 4 alone. When a shop list, outfit,
// reward or effect starts to ask for a further kind, its subtype belongs here too.
constexpr KindGroup asked_for_kinds[] = {
    {Tval::bone, "0-5"},
    {Tval::spike, "0"},
    {Tval::chest, "1-3 5-7 50"},
    {Tval::figurine, "0"},
    {Tval::statue, "0-14 50"},
    {Tval::corpse, "0-1"},
    {Tval::capture_ball, "0"},
    {Tval::shot, "0-2"},
    {Tval::arrow, "1-2"},
    {Tval::bolt, "1-2"},
    {Tval::launcher, "2 12 13 23 24 50 63"},
    {Tval::digger, "1 4"},
    {Tval::hafted, "2-6 8 12-16 20-22 50 63"},
    {Tval::polearm, "1 2 4 5 7-11 20 22 29 30 40 50"},
    {Tval::sword, "1 2 4-33"},
    {Tval::boots, "2-4"},
    {Tval::gloves, "1-3"},
    {Tval::helm, "2 3 5 7"},
    {Tval::crown, "50"},
    {Tval::shield, "2-4 6 10"},
    {Tval::cloak, "1-3 5 6"},
    {Tval::soft_armour, "2 4 6-8 11-13 50 60"},
    {Tval::hard_armour, "3-10"},
    {Tval::dragon_armour, "1-6 10 12 14 16 18 20 30"},
    {Tval::light, "0-2 11"},
    {Tval::amulet, "4 5 7 8 15"},
    {Tval::ring, "7-11 16-19 25 31 38 48 54"},
    {Tval::staff, "0-32"},
    {Tval::wand, "0-31"},
    {Tval::rod, "0-30"},
    {Tval::scroll, "0-18 20-30 32-39 41-54"},
    {Tval::potion, "0-2 4-7 9 11 13 15-53 55-66"},
    {Tval::flask, "0"},
    {Tval::food, "0-19 32 33 35-39"},
    {Tval::life_book, "0-3"},
    {Tval::sorcery_book, "0-3"},
    {Tval::nature_book, "0-3"},
    {Tval::chaos_book, "0-3"},
    {Tval::death_book, "0-3"},
    {Tval::trump_book, "0-3"},
    {Tval::arcane_book, "0-3"},
    {Tval::craft_book, "0-3"},
    {Tval::daemon_book, "0-3"},
    {Tval::crusade_book, "0-3"},
    {Tval::music_book, "0-3"},
    {Tval::hissatsu_book, "0-3"},
    {Tval::hex_book, "0-3"},
    {Tval::whistle, "any"},
    {Tval::card, "any"},
};

// Reading stops at the first character that is not a digit. The result of from_chars is not
// examined: text without a leading number, or with one too large for an int, leaves the 0 set
// above, which cannot be told from a written "0".
int read_number(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Calls `each` for every subtype of a list such as "1-3 5 50".
template <typename Each>
void for_each_sval(std::string_view svals, Each each) {
    // Each turn takes one piece off the front. For "1-3 5 50" the first piece is "1-3", which
    // calls 1, 2 and 3 and leaves "5 50"; then 5 is called, leaving "50"; then 50, which leaves
    // nothing and ends the loop. An empty list makes no call at all.
    while (!svals.empty()) {
        // The last piece has no blank after it, so find gives npos, and the minimum turns that
        // into the length of what is left.
        const std::size_t end = std::min(svals.find(' '), svals.size());
        const std::string_view range = svals.substr(0, end);
        const std::size_t dash = range.find('-');
        // Without a dash the position is npos, and substr then takes the whole piece, so a single
        // number is read here and used as both ends of its range.
        const int first = read_number(range.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : read_number(range.substr(dash + 1));
        // A range written backwards, such as "5-3", makes no call and raises no complaint, so the
        // lower end must come first.
        for (int sval = first; sval <= last; ++sval) each(sval);
        // The extra one drops the blank along with the piece. After the last piece there is no
        // blank, and remove_prefix must not be given more than the length: for "50" the end is 2,
        // and the minimum keeps it at 2 instead of 3.
        svals.remove_prefix(std::min(end + 1, svals.size()));
    }
}

void check_kinds(DataFaults& faults) {
    for (const KindGroup& group : asked_for_kinds) {
        const int tval = static_cast<int>(group.tval);
        // This word has to be caught before the list is parsed, since for_each_sval would read it
        // as the number 0 and ask for subtype 0 alone.
        if (group.svals == "any") {
            // One row of the class anywhere in the kind table is enough. The rows are compared by
            // class only, whatever their name or subtype.
            if (std::ranges::none_of(k_info, [&](const ObjectKind& kind) { return kind.tval == group.tval; })) {
                faults.push_back(format_text("no kind of class %d", tval));
            }
            continue;
        }
        // Every missing subtype gets a line of its own, so a range of which three are missing
        // gives three faults. The lambda may hold references to the loop's variables because it is
        // called only before for_each_sval returns.
        for_each_sval(group.svals, [&](int sval) {
            if (lookup_object_kind(group.tval, sval) == 0) {
                faults.push_back(format_text("the kind %d/%d is asked for and does not exist", tval, sval));
            }
        });
    }
}

// Serves any table whose rows have a name. The span takes the arrays above and the groups of
// species alike without copying them, and `what` is the word that opens the message.
template <typename Row>
void check_rows(const InfoTable<Row>& table, std::span<const int> numbers, const char* what, DataFaults& faults) {
    for (const int number : numbers) {
        // The order of the two tests matters: the row is read only once the table is known to hold
        // it.
        if (!table.contains(number) || table[number].name.empty()) {
            faults.push_back(format_text("%s %d is known to the rules and does not exist", what, number));
        }
    }
}

void check_quests(DataFaults& faults) {
    // These two quests are asked for no more than a header. The type shows whether one was read,
    // so no name is looked at.
    for (const int number : {quest_id::gatekeeper, quest_id::winning}) {
        if (!quest_list.contains(number) || quest_list[number].type == QuestType::none) {
            faults.push_back(format_text("quest %d is known to the rules and does not exist", number));
        }
    }
    // Both ends belong to the range: the quest numbered last_random is a random quest too.
    for (int number = quest_id::first_random; number <= quest_id::last_random; ++number) {
        // The first condition guards the rest, as && stops before the quest is read when there is
        // no such row. The level must lie between 1 and 99, so 99 passes and 100 does not.
        // Whichever condition fails, the quest gives a single line, so the type, dungeon and level
        // must all be looked at to find the cause.
        const bool sound = quest_list.contains(number) && quest_list[number].type == QuestType::random &&
                           quest_list[number].dungeon == dungeon_id::random_quests && quest_list[number].level > 0 &&
                           quest_list[number].level < 100;
        if (!sound) faults.push_back(format_text("random quest %d needs a header of its own", number));
    }
}

void check_dungeons(DataFaults& faults) {
    // Both limits are themselves allowed: a bottom at 100 or 127 passes, one at 99 or 128 is
    // reported.
    constexpr int deepest_bottom = 127;
    constexpr int shallowest_bottom = 100;
    for (const int number : {dungeon_id::labyrinth, dungeon_id::beginners, dungeon_id::random_quests}) {
        if (!d_info.contains(number) || d_info[number].name.empty()) {
            faults.push_back(format_text("dungeon %d is known to the rules and does not exist", number));
        }
    }
    // The loop above only reports a missing dungeon and goes on, so the row must be tested again
    // before its depth is read. A missing labyrinth thus gives one fault, not two.
    if (d_info.contains(dungeon_id::labyrinth)) {
        const int bottom = d_info[dungeon_id::labyrinth].max_depth;
        if (bottom < shallowest_bottom || bottom > deepest_bottom) {
            faults.push_back(format_text("the deep dungeon ends at level %d", bottom));
        }
    }
}

} // namespace

void check_fixed_records(DataFaults& faults) {
    check_rows(species_info, named_species, "species", faults);
    // The groups share the word "species" with the single list, so a message gives the number but
    // not the group that it came from.
    for (const std::span<const int> list : species_lists) check_rows(species_info, list, "species", faults);
    check_rows(a_info, named_artifacts, "artifact", faults);
    check_rows(e_info, named_egos, "ego", faults);
    check_kinds(faults);
    check_quests(faults);
    check_dungeons(faults);
}
