/*
 * Lets the player come to feel the quality of unidentified items, by chance as steps pass or on
 * request. The two periodic functions, one for equipment and one for devices, roll against an
 * interval set by class and level, then go through the slots and pass fitting items to
 * sense_item_message. That judges the item in detail or roughly, tells the player and stores the
 * feeling, and the sensed mark keeps it from being judged again by chance. A request through
 * sense_one_item ignores that mark and always judges in detail.
 */
#include "game/world_step/sensing.h"

#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/knowledge.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/item_prompt.h"
#include "world/disturb.h"

namespace {

constexpr int luck_chance = 13;

// The average number of world steps between two sensings, for the three ways in which it falls with the level.
constexpr int steep(int scale, int level) {
    return scale / (level * level + 40);
}
// Falls far more slowly: 40000 steps at level 1 and still 4363 at level 50.
constexpr int sluggish(int level) {
    return 240000 / (level + 5);
}
// Short from the start: 7 steps at level 1 and 2 at level 50.
constexpr int shopper(int level) {
    return 20000 / ((level + 50) * (level + 50));
}

// The interval is the average number of steps between passes. Heavy chooses heavy_feeling, which
// tells artifacts, egos and good items apart, over the rough light_feeling.
struct EquipmentSense {
    int interval = 1;
    bool heavy = false;
};

EquipmentSense equipment_sense(Class which, int level) {
    using enum Class;
    if (is_one_of(which, warrior, archer, samurai, cavalry)) return {steep(9000, level), true};
    if (is_one_of(which, mage, high_mage, sorcerer, magic_eater)) return {sluggish(level), false};
    if (is_one_of(which, priest, bard)) return {steep(10000, level), false};
    if (is_one_of(which, rogue, ninja)) return {steep(20000, level), true};
    if (which == ranger) return {steep(95000, level), true};
    if (is_one_of(which, paladin, sniper)) return {steep(77777, level), true};
    if (is_one_of(which, warrior_mage, red_mage)) return {steep(75000, level), false};
    if (which == chaos_warrior) return {steep(80000, level), true};
    if (is_one_of(which, monk, forcetrainer)) return {steep(20000, level), false};
    if (is_one_of(which, mindcrafter, imitator, blue_mage, mirror_master)) return {steep(55000, level), false};
    if (which == tourist) return {shopper(level), true};
    if (which == beastmaster) return {steep(65000, level), false};
    if (which == smith) return {6000 / (level * level + 50), true};
    // Classes not named above sense on every step, the berserker in detail and the others roughly.
    return {1, which == berserker};
}

/// None for the classes that never sense devices.
std::optional<int> device_sense_interval(Class which, int level) {
    using enum Class;
    if (is_one_of(which, warrior, archer, samurai, cavalry, berserker, sniper)) return std::nullopt;
    if (is_one_of(which, mage, high_mage, sorcerer, magic_eater, blue_mage, mirror_master)) return steep(9000, level);
    if (is_one_of(which, priest, rogue, mindcrafter, bard, forcetrainer)) return steep(20000, level);
    if (is_one_of(which, ranger, warrior_mage, monk, red_mage)) return steep(95000, level);
    if (is_one_of(which, paladin, chaos_warrior, imitator, beastmaster, smith, ninja)) return sluggish(level);
    return which == tourist ? shopper(level) : 1;
}

bool is_sensed_as_equipment(Tval tval) {
    return is_weapon_armour_or_ammo_tval(tval) || tval == Tval::card;
}

bool is_sensed_as_device(Tval tval) {
    return is_one_of(tval, Tval::figurine, Tval::light, Tval::amulet, Tval::ring);
}

bool comes_to_attention(int which) {
    // Worn items are noticed on every pass, those in the pack on one pass in five.
    return slot::is_equipment(which) || one_in(5);
}

bool has_bonus(const object_record& object) {
    // The bonuses to hit and to damage are summed, so +5 and -3 count as a bonus while +2 and -2
    // do not.
    return object.toac > 0 || object.tohit + object.todam > 0;
}

// Turns a feeling into a misleading one that the same kind of sensing could give. A light sense
// turns cursed into uncursed, because it never speaks of good or average. Feelings not listed,
// such as broken and uncursed, pass unchanged.
Feeling misjudged(Feeling feeling, bool heavy) {
    using enum Feeling;
    switch (feeling) {
    case terrible: return special;
    case special: return terrible;
    case worthless: return excellent;
    case excellent: return worthless;
    case cursed: return !heavy ? uncursed : one_in(3) ? average : good;
    case average: return one_in(2) ? cursed : good;
    case good: return heavy && one_in(3) ? average : cursed;
    default: return feeling;
    }
}

void store_feeling(creature_record& player, ItemRef item, Feeling feeling, bool may_destroy) {
    item->ident |= Ident::sensed;
    item->feeling = feeling;
    player.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory | Window::equipment;
    // Comes last because the pickup rules look at the feeling just stored and may destroy the
    // item. That takes both the caller's consent and the player's destroy_feeling option.
    apply_pickup_rules_to_item(player, item, may_destroy && destroy_feeling);
}

} // namespace

void sense_equipment_quality() {
    const creature_record& player = player_creature;
    const EquipmentSense sense = equipment_sense(player.class_index, player.level);
    // One roll decides for the whole pass; confusion prevents it altogether.
    if (player.timed_confused != 0 || !one_in(sense.interval)) return;

    for (int which = 0; which < slot::count; ++which) {
        if (!is_sensed_as_equipment(player.inventory[which].tval) || !comes_to_attention(which)) continue;
        // Luck is rolled for each item, so a class with the light sense may judge one item in
        // detail and the next roughly.
        const bool lucky = creature_has_mutation(player, Trait::mut_white_aura) && one_in(luck_chance);
        sense_item_message(which, sense.heavy || lucky);
    }
}

void sense_device_quality() {
    const creature_record& player = player_creature;
    const std::optional<int> interval = device_sense_interval(player.class_index, player.level);
    if (player.timed_confused != 0 || !interval || !one_in(*interval)) return;

    for (int which = 0; which < slot::count; ++which) {
        if (is_sensed_as_device(player.inventory[which].tval) && comes_to_attention(which))
            sense_item_message(which, true);
    }
}

Feeling heavy_feeling(const object_record& object) {
    const bool flawed = object.is_cursed() || object.is_broken();
    // The order sets the precedence: a cursed artifact is terrible and a cursed ego item
    // worthless, and only plain items are called cursed or broken.
    if (has_artifact_name(object)) return flawed ? Feeling::terrible : Feeling::special;
    if (object.is_ego()) return flawed ? Feeling::worthless : Feeling::excellent;
    if (object.is_cursed()) return Feeling::cursed;
    if (object.is_broken()) return Feeling::broken;
    // For rings and amulets the bonuses are not looked at, so a plain ring with a bonus still
    // feels average.
    if (is_one_of(object.tval, Tval::ring, Tval::amulet)) return Feeling::average;
    return has_bonus(object) ? Feeling::good : Feeling::average;
}

Feeling light_feeling(const object_record& object) {
    // Curses come first here, so a cursed artifact feels just as cursed as a plain dagger would.
    if (object.is_cursed()) return Feeling::cursed;
    if (object.is_broken()) return Feeling::broken;
    return has_artifact_name(object) || object.is_ego() || has_bonus(object) ? Feeling::uncursed : Feeling::none;
}

void sense_item_message(int which, bool heavy) {
    creature_record& player = player_creature;
    const ItemRef item = ItemRef::in_inventory(player, which);
    if (item->ident.has(Ident::sensed) || is_object_known(*item)) return;

    Feeling feeling = heavy ? heavy_feeling(*item) : light_feeling(*item);
    // Leaves before the item is marked as sensed, so an unremarkable item can be judged again on a
    // later pass.
    if (feeling == Feeling::none) return;
    if (creature_has_mutation(player, Trait::mut_black_aura) && one_in(luck_chance))
        feeling = misjudged(feeling, heavy);

    if (disturb_minor) disturb_player(player, false);
    // The name and slot letter are taken before store_feeling, which may destroy the item.
    const std::string name = short_object_name(*item);
    const char letter = slot_letter(which, player);
    if (item.is_worn()) {
        show_message_formatted("%s%s(%c)は%sという感じがする...", describe_slot_use(player, which), name, letter,
                               feeling_name(feeling));
    } else {
        show_message_formatted("ザックの中の%s(%c)は%sという感じがする...", name, letter, feeling_name(feeling));
    }
    store_feeling(player, item, feeling, true);
}

bool sense_one_item() {
    creature_record& player = player_creature;
    const std::optional<ItemRef> item = prompt_select_item(player, {.question = "どのアイテムを調べますか？",
                                                                    .none_message = "調べるアイテムがありません。",
                                                                    .include_all_hands = true});
    if (!item) return false;

    object_record& object = item->object();
    // A known item teaches nothing but still returns true, since the caller is told that an item
    // was chosen, not that something was learned.
    if (is_object_known(object)) {
        show_message("何も新しいことは判らなかった。");
        return true;
    }
    const Feeling feeling = heavy_feeling(object);
    if (feeling == Feeling::none) {
        show_message_formatted("%sからは特に変わった事は感じとれなかった。", short_object_name(object));
        return true;
    }
    show_message_formatted("%sは%sという感じがする...", short_object_name(object), feeling_name(feeling));
    object.marks |= ObjectMark::carried;
    window_word |= Window::character;
    // Items of kinds that the periodic senses pass over get the feeling but are not offered for
    // destruction.
    store_feeling(player, *item, feeling, is_sensed_as_equipment(object.tval) || is_sensed_as_device(object.tval));
    return true;
}
