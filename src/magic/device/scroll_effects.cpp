/*
 * Carries out the reading of a scroll, or of another object that bears writing.
 * apply_scroll_effect first handles whatever forbids or interrupts reading, then scroll_effect
 * picks a function from a table indexed by subtype. That function's return value says whether
 * anything was noticed and feeds the learning of the kind. Whether the item is spent is a separate
 * matter, kept in the shared Reading, which starts as used up and is changed by the few effects
 * that can be called off. Learning comes before the item is removed.
 */
#include <array>
#include <string>

#include "core/file_viewer.h"
#include "core/message.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/saved_screen.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/hands.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/area/destruction.h"
#include "effect/area/genocide.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/detection.h"
#include "effect/item/charges.h"
#include "effect/item/curses.h"
#include "effect/item/enchant.h"
#include "effect/item/identify.h"
#include "effect/item/transmute.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "magic/device/consumables.h"
#include "magic/device/item_use.h"
#include "magic/device/rows_by_sval.h"
#include "magic/device/shared_rows.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "model/artifact_id.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"
#include "monster/placement/summoning.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/item_count.h"
#include "object/make/make_object.h"
#include "world/sight/mapping.h"

namespace {

namespace scroll = sval::scroll;

/// One reading of a scroll.
struct Reading {
    creature_record& player = player_creature;
    // Passed on by the trap detection row alone; no other effect looks at it.
    bool known;
    // Independent of the returned bool: a scroll that does nothing noticeable is still spent
    // unless something clears this.
    bool used_up = true;
};

using ScrollRow = bool (*)(Reading& reading);

constexpr int range = default_detection_range;

bool darkness(Reading& reading) {
    // Only the darkening decides the return value; whether the blindness took hold is not
    // reported.
    blind_briefly(reading.player);
    return darken_surroundings(reading.player, 10, 3);
}

bool aggravate(Reading& reading) {
    show_message("カン高くうなる様な音が辺りを覆った。");
    provoke_nearby_monsters(&reading.player);
    return true;
}

bool curse_weapon(Reading& reading) {
    const bool first = is_melee_weapon_in_slot(reading.player, slot::first_hand);
    const bool second = is_melee_weapon_in_slot(reading.player, slot::second_hand);
    if (!first && !second) return false;
    // The coin is tossed only when both hands hold a melee weapon. With one weapon the short
    // circuit settles the choice: no second weapon means the first is taken, and no first weapon
    // means the second is.
    const bool take_first = first && (!second || one_in(2));
    return curse_wielded_weapon(take_first ? slot::first_hand : slot::second_hand);
}

bool summon_pet(Reading& reading) {
    return summon_by_type(nullptr, reading.player.pos(), current_level, summon_type::any,
                          Placement::group | Placement::pet);
}

bool teleport(Reading& reading, int distance) {
    teleport_player_by_distance(reading.player, distance);
    return true;
}

/// A row that stays in the pack when the player backed out of what it offers.
bool kept_unless(Reading& reading, bool done) {
    // Backing out still returns true, so the kind counts as noticed even though the scroll is
    // kept.
    reading.used_up = done;
    return true;
}

bool remove_curse(Reading& reading, bool heavy_too) {
    // With no curse lifted this reports nothing noticed and shows no message. The heavy curse row
    // in the table overrides that result with true, so that scroll is always noticed.
    if (lift_curses_from_equipment(reading.player, heavy_too) == 0) return false;
    show_message("誰かに見守られているような気がする。");
    return true;
}

bool enchant(Reading& reading, int to_hit, int to_dam, int to_ac) {
    return kept_unless(reading, enchant_chosen_item(reading.player, to_hit, to_dam, to_ac));
}

bool great_enchant_weapon(Reading& reading) {
    // Two separate statements fix the order of the rolls. Rolled inside the call, they could be
    // evaluated in either order, as C++ leaves the order of arguments open.
    const int to_hit = roll_die(3);
    const int to_dam = roll_die(3);
    return enchant(reading, to_hit, to_dam, 0);
}

template <int Base, int Spread>
bool bless(Reading& reading) {
    // The new time is added to what is left, so blessings stack. With Base 7 and Spread 12, a
    // timer at 10 ends up between 17 and 28.
    return set_timed_blessed(reading.player, reading.player.timed_blessed + Base + random_below(Spread));
}

bool confusing_touch(Reading& reading) {
    // Hands that already glow gain nothing: the reading goes unnoticed, but the scroll is still
    // spent.
    if (reading.player.attack_bits.has(AttackBit::glowing_hands)) return false;
    show_message("手が輝き始めた。");
    reading.player.attack_bits.set(AttackBit::glowing_hands);
    // The glow is shown among the effects on screen, so setting the bit has to be followed by a
    // request to redraw them.
    redraw_word.set(Redraw::effects);
    return true;
}

bool protection_from_evil(Reading& reading) {
    const creature_record& player = reading.player;
    // Adds to the time left, like the blessing, but scales with level: at level 20 it gains 61
    // plus 0 to 24, so 61 to 85.
    return set_timed_protection_from_evil(reading.player,
                                          player.timed_protection_from_evil + 3 * player.level + 1 + random_below(25));
}

bool destruction(Reading& reading) {
    // The size passed on varies from 13 to 17. When the area cannot be destroyed, the player sees
    // a message, but the false result leaves the kind unnoticed and the scroll is spent all the
    // same.
    if (obliterate_area(reading.player, reading.player.pos(), 13 + random_below(5))) return true;
    show_message("ダンジョンが揺れた...");
    return false;
}

bool extra_spell(Reading& reading) {
    creature_record& player = reading.player;
    // The listed classes get no extra spell and notice nothing, though the scroll is still used
    // up. A new class falls through to the bonus unless it is added here.
    if (is_one_of(player.class_index, Class::warrior, Class::mindcrafter, Class::imitator, Class::sorcerer,
                  Class::archer, Class::magic_eater, Class::red_mage, Class::samurai, Class::blue_mage, Class::cavalry,
                  Class::berserker, Class::smith, Class::mirror_master, Class::ninja)) {
        return false;
    }
    ++player.spells_bonus;
    // Raising the bonus alone is not enough; this flag asks for the spells to be worked out again
    // from it.
    player.update_word.set(Update::spells);
    return true;
}

bool acquirement(Reading& reading) {
    object_record found{};
    // Creation can fail, in which case nothing is dropped, but the reading still counts as
    // noticed.
    if (create_random_object(found, MakeMode::good | MakeMode::great, object_generation_level)) {
        drop_object_near(found, never_breaks, reading.player.pos());
    }
    return true;
}

/// A great ball on the reader's own grid, and the heat or cold that reaches through unless it is resisted.
struct Blast {
    effect_type effect;
    int damage;
    // The least damage the reader takes. A roll from 0 to backlash_spread - 1 is added to it.
    int backlash;
    int backlash_spread;
    const char* killer;
    // A plain function pointer, filled with lambdas that capture nothing so the whole record can
    // be a compile-time constant.
    bool (*resisted)(const creature_record& player);
};

// Taking the record as a template argument gives each blast its own function of the ScrollRow
// type, which could not otherwise carry data. The record must therefore be an object with static
// storage, such as the constants below.
template <const Blast& Kind>
bool blast(Reading& reading) {
    creature_record& player = reading.player;
    // The projection goes off before the backlash and regardless of resistance, so resisting
    // spares the reader only the second step.
    launch_projection(&player, 4, player.pos(), Kind.damage, Kind.effect, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_ALL);
    // Resistance is all or nothing here: it cancels the backlash entirely instead of reducing it.
    if (!Kind.resisted(player)) {
        damage_creature(nullptr, player, DamageKind::hazard, Kind.backlash + random_below(Kind.backlash_spread),
                        Kind.killer);
    }
    return true;
}

// Backlash runs from 51 to 100. Any one of temporary opposition, resistance or immunity prevents
// it.
constexpr Blast fire_blast = {
    GF_FIRE,    666,
    51,         50,
    "炎の巻物", [](const creature_record& p) {
                                  return p.opposes_fire() || p.resists(Resist::fire) || p.immune_fire; }};
// Backlash runs from 101 to 200, with the same three ways out as for fire but against cold.
constexpr Blast ice_blast = {
    GF_ICE,     777,
    101,        100,
    "氷の巻物", [](const creature_record& p) {
                                 return p.opposes_cold() || p.resists(Resist::cold) || p.immune_cold; }};
// Backlash runs from 112 to 222, and only chaos resistance prevents it.
constexpr Blast chaos_blast = {
    GF_CHAOS, 1000, 112, 111, "ログルスの巻物", [](const creature_record& p) { return p.resists(Resist::chaos); }};

std::string rumour_text() {
    // One roll of 20 weighs the sources: 0 and 1 pick one file each, 2 to 4 pick the death lines,
    // and the remaining 15 values pick the rumours.
    const int source = random_below(20);
    std::optional<std::string> text;
    if (source == 0) {
        text = random_line_from_file("chainswd_j.txt", 0);
    } else if (source == 1) {
        text = random_line_from_file("error_j.txt", 0);
    } else if (source <= 4) {
        text = random_line_from_file("death_j.txt", 0);
    } else {
        text = random_japanese_line_from_file("rumors_j.txt");
    }
    // If the chosen file yields no line, this fixed sentence stands in, so the reader always gets
    // some text.
    return text.value_or("嘘の噂もある。");
}

bool rumour(Reading&) {
    const std::string text = rumour_text();
    show_message("巻物にはメッセージが書かれている:");
    show_message();
    // The line goes in as an argument and not as the format itself, so a percent sign in the file
    // is printed and not interpreted.
    show_message_formatted("%s", text);
    show_message();
    show_message("巻物は煙を立てて消え去った！");
    return true;
}

// Fills the subtypes that have no row, so the table never holds a null pointer. The scroll is
// spent without being noticed.
bool nothing(Reading&) {
    return false;
}

// The size is tied to summon_kin, so a row with a higher subtype stops the build until the size is
// raised. Subtypes without a row get the last argument, which also means a forgotten row compiles
// silently, unlike in the rod table. A trailing ", true" makes a row count as noticed whatever the
// helper did. Great armour enchantment asks for 3 to 5, and satisfying hunger sets food to one
// below gorged.
constexpr auto scroll_rows = rows_by_sval<ScrollRow, scroll::summon_kin + 1>(
    {
        {scroll::darkness, darkness},
        {scroll::aggravate_monsters, aggravate},
        {scroll::curse_armour, [](Reading& r) { return curse_worn_armour(r.player); }},
        {scroll::curse_weapon, curse_weapon},
        {scroll::summon_monsters, [](Reading&) { return summon_in_waves(summon_type::any, 3); }},
        {scroll::summon_undead, [](Reading&) { return summon_in_waves(summon_type::undead, 3); }},
        {scroll::summon_pet, summon_pet},
        {scroll::trap_creation, [](Reading& r) { return make_traps_around(r.player.pos()); }},
        {scroll::short_teleport, [](Reading& r) { return teleport(r, 10); }},
        {scroll::teleport, [](Reading& r) { return teleport(r, 100); }},
        {scroll::teleport_level, [](Reading& r) { return teleport_through_floor(r.player), true; }},
        {scroll::recall, [](Reading& r) { return kept_unless(r, start_recall_with_random_delay(r.player)); }},
        {scroll::identify, [](Reading& r) { return kept_unless(r, identify_chosen_item(r.player)); }},
        {scroll::full_identify, [](Reading& r) { return kept_unless(r, fully_identify_chosen_item(r.player)); }},
        {scroll::remove_curse, [](Reading& r) { return remove_curse(r, false); }},
        {scroll::remove_heavy_curse, [](Reading& r) { return remove_curse(r, true), true; }},
        {scroll::enchant_armour, [](Reading& r) { return enchant(r, 0, 0, 1); }},
        {scroll::enchant_to_hit, [](Reading& r) { return enchant(r, 1, 0, 0); }},
        {scroll::enchant_to_damage, [](Reading& r) { return enchant(r, 0, 1, 0); }},
        {scroll::great_enchant_armour, [](Reading& r) { return enchant(r, 0, 0, 3 + random_below(3)); }},
        {scroll::great_enchant_weapon, great_enchant_weapon},
        {scroll::recharging, [](Reading& r) { return kept_unless(r, recharge_device(r.player, 130)); }},
        {scroll::mundanity, [](Reading& r) { return kept_unless(r, make_item_mundane(r.player)); }},
        {scroll::light, [](Reading& r) { return light_surroundings(r.player, roll_dice(2, 8), 2); }},
        {scroll::mapping, [](Reading& r) { return map_surroundings(r.player, range), true; }},
        {scroll::detect_treasure, [](Reading& r) { return reveal_treasure(r.player); }},
        {scroll::detect_objects, [](Reading& r) { return reveal_floor_objects(r.player, range); }},
        {scroll::detect_traps, [](Reading& r) { return reveal_traps(r.player, range, r.known); }},
        {scroll::detect_doors, [](Reading& r) { return reveal_doors_and_stairs(r.player); }},
        {scroll::detect_invisible, [](Reading& r) { return reveal_invisible_monsters(r.player, range); }},
        {scroll::satisfy_hunger, [](Reading& r) { return set_food_level(r.player, food_level::gorged - 1); }},
        {scroll::blessing, bless<7, 12>},
        {scroll::holy_chant, bless<13, 24>},
        {scroll::holy_prayer, bless<25, 48>},
        {scroll::confusing_touch, confusing_touch},
        {scroll::protection_from_evil, protection_from_evil},
        {scroll::warding_glyph, [](Reading& r) { return inscribe_warding_glyph(r.player), true; }},
        {scroll::destroy_doors, [](Reading&) { return destroy_doors_around_player(); }},
        {scroll::destruction, destruction},
        {scroll::dispel_undead, [](Reading&) { return project_all_in_view(GF_DISP_UNDEAD, 80); }},
        {scroll::extra_spell, extra_spell},
        {scroll::genocide, [](Reading&) { return genocide_by_symbol(300, true), true; }},
        {scroll::mass_genocide, [](Reading&) { return genocide_nearby(300, true), true; }},
        {scroll::acquirement, acquirement},
        {scroll::great_acquirement,
         [](Reading& r) { return drop_good_objects(2 + random_below(2), r.player.pos(), true, false), true; }},
        {scroll::fire, blast<fire_blast>},
        {scroll::ice, blast<ice_blast>},
        {scroll::chaos, blast<chaos_blast>},
        {scroll::rumour, rumour},
        {scroll::artifact_creation, [](Reading& r) { return kept_unless(r, make_chosen_item_artifact()); }},
        {scroll::reset_recall, [](Reading& r) { return kept_unless(r, reset_recall_depth()); }},
        {scroll::summon_kin,
         [](Reading&
                r) { return summon_kin(r.player, r.player.level, r.player.pos(), Placement::group | Placement::pet); }},
    },
    nothing);

void read_shirt() {
    show_message("私は苦労して『グレーター・ヘル=ビースト』を倒した。");
    show_message("しかし手に入ったのはこのきたないＴシャツだけだった。");
}

void read_verse() {
    constexpr const char* verse[] = {
        "闇の底にも星は眠る、",
        "指に巻かれた黒き輪は",
        "嵐と災いを等しく呼ぶ、",
        "選ぶのは持つ者ではない。",
    };
    for (const char* line : verse) {
        show_message(line);
        // Compares pointers, not text: line is a copy of an array element, so it equals verse[3]
        // only on the last pass. The index has to follow if the number of lines changes.
        if (line != verse[3]) show_message();
    }
}

void read_parchment(const object_record& parchment) {
    // Named so that it lives until the function returns and spans the whole viewing. An unnamed
    // temporary would be gone before the text opened.
    const SavedScreen saved;
    const std::string title = describe_object(parchment, ObjectDesc::name_only);
    // The parchment's subtype picks the file: subtype 3 opens book-3_jp.txt, under the parchment's
    // own name as title.
    show_text_file(false, format_text("book-%d_jp.txt", parchment.sval), title);
}

/// The other things that carry writing: they are neither used up nor learned by reading.
void read_other(const object_record& object) {
    // The two artifacts are matched by identity before the item type is looked at. An object that
    // fits none of the three tests does nothing.
    if (object.name1 == artifact_id::printed_shirt) return read_shirt();
    if (object.name1 == artifact_id::verse_ring) return read_verse();
    if (object.tval == Tval::parchment) read_parchment(object);
}

bool scroll_effect(Reading& reading, const object_record& object) {
    if (object.tval != Tval::scroll) {
        read_other(object);
        // Without this the caller would go on to use up the shirt, ring or parchment, since a
        // Reading starts out as spent.
        reading.used_up = false;
        return false;
    }
    // Keeps the lookup inside the table. Such a scroll has no effect and goes unnoticed, but is
    // still spent because used_up is left as it was.
    if (object.sval >= scroll_rows.size()) return false;
    return scroll_rows[object.sval](reading);
}

/// A hex caster keeps chanting over a scroll only once it is practised and has room for another chant.
void stop_chants_for_reading(creature_record& player) {
    if (player.chant_word() == 0) return;
    // Both conditions must be met to keep chanting: at level 34 every chant stops, and at level 35
    // they go on only while the limit has not been reached.
    if (player.level < 35 || chant_limit_reached()) stop_all_chants(player);
}

} // namespace

void apply_scroll_effect(ItemRef item, bool known) {
    creature_record& player = player_creature;
    // Set before any check, so the refusals below leave the same energy cost in place as a
    // completed reading.
    command_energy = normal_action_energy;
    if (player_time_stop) return refuse_in_stopped_time();
    if (player.class_index == Class::berserker) {
        show_message("巻物なんて読めない。");
        return;
    }
    // Song and chants are dealt with only once the reading is certain to go ahead, so a refused
    // attempt does not break them off.
    if (player.class_index == Class::bard && player.song_in_play() != Song::none) end_song(player);
    stop_chants_for_reading(player);

    // A copy, because the effect may alter or remove the item in the pack while it runs. The
    // effect and the learning both work from what was read, not from what the slot holds
    // afterwards.
    const object_record scroll = *item;
    const UsedKind used{scroll.kind, k_info[scroll.kind].level};
    Reading reading{.known = known};
    const bool noticed = scroll_effect(reading, scroll);
    // Runs even when the scroll is kept, so backing out of a choice still passes on that the
    // effect was noticed.
    learn_kind_by_use(player, used, noticed);
    // The slot is checked against the kind noted before the effect. If the effect has left
    // something else there, using it up would take the wrong item.
    if (!reading.used_up || !item_still_holds(item, used.kind)) return;
    request_sound_effect(Sound::scroll);
    use_up_item(item);
}
