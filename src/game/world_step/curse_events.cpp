/*
 * Rolls the random effects of the player's curses. The driver walks a table whose rows join a
 * curse, a mean interval and a handler, and runs the handler when the player bears the curse and
 * the roll succeeds. The player's curse bits do not tell which item is to blame, so handlers that
 * name or change an item search the worn slots for one themselves. The thirst of one artifact
 * light is rolled apart, after the table.
 */
#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "creature/bonuses.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "effect/ancient_curse.h"
#include "effect/teleport/teleport.h"
#include "game/world_step/random_events.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/equipment_curse.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "world/disturb.h"

namespace {

/// One of the worn items that pass the test, or null.
template <typename Test>
object_record* pick_worn_item(creature_record& player, Test fits) {
    // All fitting items are gathered before the draw, so two of them share the chance and the
    // first slot has no advantage.
    std::vector<object_record*> items;
    for (int worn = slot::first_equipment; worn < slot::count; ++worn) {
        object_record& object = player.inventory[worn];
        if (object.exists() && fits(object)) items.push_back(&object);
    }
    return items.empty() ? nullptr : random_choice(items);
}

// The result is null when no worn item carries the curse itself, even if the player's curse bits
// hold it, so callers must test it.
object_record* pick_cursed_item(creature_record& player, Curse curse) {
    return pick_worn_item(player, [curse](const object_record& object) { return object.cursed.has(curse); });
}

// The item is found by its teleport flag, not by the curse passed in. A period in the inscription
// takes an item out of the draw, and when no other is left the player is not asked at all.
void offer_teleport(creature_record& player, Curse) {
    const object_record* item = pick_worn_item(player, [](const object_record& object) {
        return object_has_flag(object, ObjectFlag::teleport) &&
               !contains_char(get_shared_string(object.inscription), '.');
    });
    if (item == nullptr) return;

    const std::string name = short_object_name(*item);
    show_message_formatted("%sがテレポートの能力を発動させようとしている。", name);
    if (ask_yes_no(YN_OK_CANCEL, "テレポートしますか？")) {
        disturb_player(player, false);
        teleport_player_by_distance(player, 50);
    } else {
        show_message_formatted("%sに{.}(ピリオド)と銘を刻むと発動を抑制できます。", name);
        disturb_player(player, true);
    }
}

void make_noise(creature_record& player, Curse) {
    if (const auto noise = random_line_from_file("chainswd_j.txt")) show_message(*noise);
    disturb_player(player, false);
}

// The count of summoned monsters is required by the call but not used here.
void wake_ancient_curse(creature_record& player, Curse) {
    int summoned = 0;
    unleash_ancient_curse(player, false, summoned);
}

void sap_experience(creature_record& player, Curse) {
    if (is_android(player)) return;
    // Half the level, rounded up: 1 point at level 1, 13 at level 25, 25 at level 50. The maximum
    // falls along with the current value, so the gap between them does not widen, and neither goes
    // below 0.
    const int loss = (player.level + 1) / 2;
    player.exp = std::max(player.exp - loss, 0);
    player.exp_max = std::max(player.exp_max - loss, 0);
    // The level depends on the experience just lowered, so it must be checked after both values
    // are set.
    check_experience_level(player);
}

void breed_curse(creature_record& player, Curse curse) {
    object_record* item = pick_cursed_item(player, curse);
    if (item == nullptr) return;
    // One handler serves both breeding curses; the curse that fired decides how severe the new one
    // is.
    const Curse added =
        random_curse_flag(*item, curse == CURSE_ADDS_LIGHT_CURSES ? CurseSeverity::light : CurseSeverity::medium);
    // Drawing a curse the item already has ends the event without a message, so the real rate is a
    // little lower than the table's interval.
    if (item->cursed.has(added)) return;

    item->cursed |= added;
    show_message_formatted("悪意に満ちた黒いオーラが%sをとりまいた...", short_object_name(*item));
    // The old feeling no longer fits the item, and the bonuses must be worked out again to take in
    // the new curse.
    item->feeling = Feeling::none;
    player.update_word |= Update::bonuses;
}

/// The call is felt whether or not anything answers it; the item is named only when something does.
void call(creature_record& player, Curse curse, summon_type type, std::string_view message) {
    if (attract_monsters(player, type, false)) {
        if (const object_record* item = pick_cursed_item(player, curse)) {
            show_message_formatted(message, short_object_name(*item));
        }
    }
    disturb_player(player, false);
}

// Unlike the offered teleport, this one does not ask.
void teleport_at_random(creature_record& player, Curse) {
    if (player.no_teleport) return;
    disturb_player(player, false);
    teleport_player_by_distance(player, 40);
}

void drain_hp(creature_record& player, Curse curse) {
    const object_record* item = pick_cursed_item(player, curse);
    if (item == nullptr) return;
    const std::string name = short_object_name(*item);
    show_message_formatted("%sはあなたの体力を吸収した！", name);
    // Twice the level with a ceiling of 100: 60 at level 30, and 100 from level 50 on.
    damage_creature(nullptr, player, DamageKind::direct, std::min(2 * player.level, 100), name);
}

void drain_mana(creature_record& player, Curse curse) {
    // With no mana left there is nothing to drain, so no item is blamed.
    if (player.mana == 0) return;
    const object_record* item = pick_cursed_item(player, curse);
    if (item == nullptr) return;
    show_message_formatted("%sはあなたの魔力を吸収した！", short_object_name(*item));
    // The loss is the level, at most 50, and stops at 0: a level 30 player with 12 points is left
    // with none.
    player.mana = std::max(player.mana - std::min<int>(player.level, 50), 0);
    // At zero the fraction goes too, or part of a point would outlast the drain.
    if (player.mana == 0) player.mana_fraction = 0;
    redraw_word |= Redraw::mana;
}

struct CurseEvent {
    Curse curse;
    int interval; ///< It happens once in so many world steps, on average.
    void (*happen)(creature_record& player, Curse curse);
};

// Rows are tried from top to bottom and do not exclude each other, so several curses can strike in
// one step.
constexpr CurseEvent curse_events[] = {
    {willing_teleport_mark, 200, offer_teleport},
    {noisy_equipment_mark, 100, make_noise},
    {CURSE_ANCIENT_GRUDGE, 200, wake_ancient_curse},
    {CURSE_DRAINS_EXPERIENCE, 4, sap_experience},
    {CURSE_ADDS_LIGHT_CURSES, 2000, breed_curse},
    {CURSE_ADDS_HEAVY_CURSES, 2000, breed_curse},
    {CURSE_CALLS_ANIMALS, 2500,
     [](creature_record& player, Curse curse) { call(player, curse, summon_type::animal, "%sが動物を引き寄せた！"); }},
    {CURSE_CALLS_DEMONS, 1111,
     [](creature_record& player, Curse curse) { call(player, curse, summon_type::demon, "%sが悪魔を引き寄せた！"); }},
    {CURSE_CALLS_DRAGONS, 800,
     [](creature_record& player, Curse curse) {
         call(player, curse, summon_type::dragon, "%sがドラゴンを引き寄せた！");
     }},
    {CURSE_FEAR, 1500, [](creature_record& player, Curse) { suffer_fit_of_fear(player); }},
    {CURSE_RANDOM_TELEPORT, 200, teleport_at_random},
    {CURSE_DRAINS_HP, 666, drain_hp},
    {CURSE_DRAINS_MANA, 666, drain_mana},
};

void feed_judgement_jewel(creature_record& player) {
    const object_record& light = player.inventory[slot::light];
    // Anti-magic holds this thirst back, and the artifact counts only in the light slot.
    if (!one_in(999) || light.name1 != artifact_id::judgement_jewel || player.anti_magic) return;
    // Naming the Jewel is not enough to see where the thirst comes from; full knowledge of it is.
    show_message(light.is_fully_known() ? "『審判の宝石』はあなたの体力を吸収した！"
                                        : "なにかがあなたの体力を吸収した！");
    damage_creature(nullptr, player, DamageKind::direct, std::min<int>(player.level, 50), "審判の宝石");
}

} // namespace

void curse_turn_effects() {
    creature_record& player = player_creature;
    if (in_monster_battle || overview_map_mode) return;
    for (const CurseEvent& event : curse_events) {
        // Some handlers deal damage, so death is checked before each row to keep later curses off
        // a dead player.
        if (player.is_dead) return;
        if (player.curse_bits.has(event.curse) && one_in(event.interval)) event.happen(player, event.curse);
    }
    // The Jewel thirsts whatever the curses are.
    feed_judgement_jewel(player);
}
