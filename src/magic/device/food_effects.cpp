/*
 * Resolves a meal the player has chosen, from the first bite to the item being used up. The work
 * has two halves: food_effect looks the sval up in a table of small functions and reports whether
 * the player noticed anything, and nourish then decides how much the body gains and whether the
 * item is spent. apply_food_effect joins them and records what was learned in between. The item
 * may change underway, so its kind is noted first and compared again before nourish and before the
 * item is used up.
 */
#include <array>
#include <string_view>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/damage.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/kinds.h"
#include "creature/shapes.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "magic/device/consumables.h"
#include "magic/device/item_use.h"
#include "magic/device/shared_rows.h"
#include "model/flag_words.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/item_count.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"

namespace {

creature_record& player = player_creature;

using FoodRow = bool (*)();

/// Adds a + 0..b-1 to a counter through its setter, unless the player is protected.
template <auto Counter, bool (*Set)(creature_record&, int), int Base, int Spread>
bool worsen(bool protected_from_it) {
    // Protection is tested before any draw, so a protected player uses no random number and the
    // bite counts as unnoticed. Otherwise the new value builds on the running counter: with Base
    // 10 and Spread 10, a counter of 5 becomes 15 to 24.
    if (protected_from_it) return false;
    return Set(player, player.*Counter + Base + random_below(Spread));
}

// The meal counts as noticed even when the stat does not fall, because the result of decrease_stat
// is dropped. Dice 6 and Sides 6 deal 6 to 36 points.
template <int Dice, int Sides, Stat Lost>
bool poisoned_food() {
    damage_creature(nullptr, player, DamageKind::hazard, roll_dice(Dice, Sides), "毒入り食料");
    decrease_stat(player, Lost);
    return true;
}

// The setter's own answer is passed on, so it decides whether ending the ailment counts as
// noticed.
template <bool (*Set)(creature_record&, int)>
bool end_counter() {
    return Set(player, 0);
}

template <Stat Restored>
bool restore() {
    return restore_stat(player, Restored);
}

bool restore_all() {
    bool restored = false;
    for (const Stat stat : all_stats) {
        // Every stat is tried rather than stopping at the first success; a single restored one is
        // enough for the meal to be noticed.
        if (restore_stat(player, stat)) restored = true;
    }
    return restored;
}

template <const char* Taste>
bool taste() {
    show_message(Taste);
    return true;
}

// The texts are named arrays because a string literal cannot be a template argument of taste.
constexpr char biscuit[] = "甘くてサクサクしてとてもおいしい。";
constexpr char jerky[] = "歯ごたえがあっておいしい。";
constexpr char ration[] = "これはなんとも形容しがたい味だ。";
constexpr char fruit[] = "これはおいしい。";
constexpr char ale[] = "のどごし爽やかだ。";
constexpr char wine[] = "That tastes good.";

// Only the cure and the healing of 4 to 32 points happen here. Filling the stomach is left to
// nourish, which has a separate case for this food.
bool waybread() {
    show_message("これはひじょうに美味だ。");
    set_timed_poisoned(player, 0);
    heal_hit_points(player, roll_dice(4, 8));
    return true;
}

// Fills the rows of foods without an effect. The false result means eating marks the kind tried
// but does not make it known.
bool nothing() {
    return false;
}

// Indexed directly by the food's sval, so the position of a row is its meaning: sval 0 poisons,
// sval 16 heals, sval 32 is the biscuit. Inserting or removing a row shifts all that follow. A
// list shorter than 40 would still compile and leave null pointers at the end, which food_effect
// would then call.
constexpr std::array<FoodRow, 40> food_rows = {
    [] { return worsen<&creature_record::timed_poisoned, set_timed_poisoned, 10, 10>(resists_poison_fully(player)); },
    [] { return worsen<&creature_record::timed_blind, set_timed_blind, 200, 200>(player.resists_blindness); },
    [] { return worsen<&creature_record::timed_afraid, set_timed_afraid, 10, 10>(player.fearless); },
    [] { return worsen<&creature_record::timed_confused, set_timed_confused, 10, 10>(player.resists_confusion); },
    [] {
        return worsen<&creature_record::timed_hallucinating, set_timed_hallucination, 250, 250>(
            player.resists(Resist::chaos));
    },
    [] { return worsen<&creature_record::timed_paralyzed, set_timed_paralyzed, 10, 10>(player.free_action); },
    poisoned_food<6, 6, Stat::strength>,
    poisoned_food<6, 6, Stat::constitution>,
    poisoned_food<8, 8, Stat::intelligence>,
    poisoned_food<8, 8, Stat::wisdom>,
    poisoned_food<10, 10, Stat::constitution>,
    poisoned_food<10, 10, Stat::strength>,
    end_counter<set_timed_poisoned>,
    end_counter<set_timed_blind>,
    end_counter<set_timed_afraid>,
    end_counter<set_timed_confused>,
    [] { return heal_hit_points(player, roll_dice(4, 8)); },
    restore<Stat::strength>,
    restore<Stat::constitution>,
    restore_all,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    nothing,
    taste<biscuit>,
    taste<jerky>,
    nothing,
    taste<ration>,
    taste<fruit>,
    waybread,
    taste<ale>,
    taste<wine>,
};

bool food_effect(const object_record& food) {
    // Staffs, wands and corpses can also be eaten and come through here; they have no row, so they
    // give false and act only through nourish.
    if (food.tval != Tval::food || food.sval >= food_rows.size()) return false;
    return food_rows[food.sval]();
}

bool shape_is(bool ShapeInfo::*flag) {
    // Shape::none is ruled out first, so the table is read only for a real shape.
    return player.shape_kind != Shape::none && shape_table[player.shape_kind].*flag;
}

bool is_burnable_corpse(const object_record& object) {
    // For a corpse, pval is the index of the species, and it is checked before species_info is
    // read with it. Only species shown as p, h or t qualify.
    if (!object.is(Tval::corpse, sval::corpse::corpse) || !species_info.contains(object.pval)) return false;
    return std::string_view("pht").find(species_info[object.pval].symbol) != std::string_view::npos;
}

void feed(int amount) {
    set_food_level(player, player.food + amount);
}

/// An undead body lives on the magic of staffs and wands. The device itself is never used up.
void drain_device(ItemRef item) {
    // Charges are stored once for a whole stack, and split_used_staff separates a used staff only
    // inside a pack. A floor pile of several is therefore turned away before any charge is
    // touched.
    if (item->tval == Tval::staff && item.is_on_floor() && item->number > 1) {
        show_message("まずは杖を拾わなければ。");
        return;
    }
    const char* device = item->tval == Tval::staff ? "杖" : "魔法棒";
    // An empty device feeds nothing, but it is now marked as empty, and the pack is flagged for
    // combining and sorting because that mark may change how it stacks.
    if (item->pval <= 0) {
        show_message_formatted("この%sにはもう魔力が残っていない。", device);
        item->ident.set(Ident::empty);
        player.notice_word.set(Notice::combine | Notice::reorder);
        window_word.set(Window::inventory);
        return;
    }
    show_message_formatted("あなたは%sの魔力をエネルギー源として吸収した。", device);
    feed(5000);
    take_device_charge(item);
    window_word.set(Window::inventory | Window::equipment);
}

/// The body's share of the meal, by the first rule that applies. False when the item is not used up.
bool nourish(ItemRef item) {
    // The order of the rules decides the result, since each returns at once. For a pval of 5000 a
    // vampire form gains 500, a lifeless body 250 and an ordinary eater the full 5000.
    const object_record& food = *item;
    if (creature_has_trait(Trait::form_vampire, player)) {
        feed(food.pval / 10);
        show_message("あなたのような者にとって食糧など僅かな栄養にしかならない。");
        if (player.food < food_level::normal) show_message("あなたの飢えは新鮮な血によってのみ満たされる！");
        return true;
    }
    if (is_undead_creature(player) && is_one_of(food.tval, Tval::staff, Tval::wand)) {
        drain_device(item);
        return false;
    }

    const bool demonic = player.has_race(Race::imp) || player.has_race(Race::demon) || player.has_race(Race::balrog) ||
                         shape_is(&ShapeInfo::demonic);
    if (demonic && is_burnable_corpse(food)) {
        show_message_formatted("%sは燃え上り灰になった。精力を吸収した気がする。",
                               describe_object(food, ObjectDesc::name_only | ObjectDesc::no_count));
        // The level is set rather than added to, so one corpse fills the eater to just below
        // gorged however hungry it was.
        set_food_level(player, food_level::gorged - 1);
        return true;
    }
    if (creature_has_trait(Trait::form_skeleton, player)) {
        // Waybread and foods with an sval below the biscuit are lost. For other foods a new object
        // of the same kind lands at the player's feet, while the true result still uses up the
        // eaten one, so the number of items stays the same.
        if (food.sval == sval::food::waybread || food.sval < sval::food::biscuit) {
            show_message("食べ物がアゴを素通りして落ち、消えた！");
        } else {
            show_message("食べ物がアゴを素通りして落ちた！");
            object_record fallen{};
            init_object_from_kind(0, fallen, find_object_kind(food.tval, food.sval));
            drop_object_near(fallen, -1, player.pos());
        }
        return true;
    }
    if (creature_has_trait(Trait::lifeless, player) || is_undead_creature(player) || is_demon_creature(player) ||
        shape_is(&ShapeInfo::lifeless)) {
        show_message("生者の食物はあなたにとってほとんど栄養にならない。");
        feed(food.pval / 20);
        return true;
    }
    if (food.is(Tval::food, sval::food::waybread)) {
        // The test keeps waybread from lowering the food level of a player who is already at or
        // above that mark.
        if (player.food < food_level::gorged - 1) set_food_level(player, food_level::gorged - 1);
    } else {
        feed(food.pval);
    }
    return true;
}

} // namespace

void apply_food_effect(ItemRef item) {
    stop_song_and_all_chants(player);
    request_sound_effect(Sound::eat);
    command_energy = normal_action_energy;

    // Kind and level are copied before the effect runs, because the learning step and both later
    // checks must not depend on what the item holds by then.
    const UsedKind used{item->kind, k_info[item->kind].level};
    const bool is_food = item->tval == Tval::food;
    const bool noticed = food_effect(*item);
    if (is_food) {
        // Only real food teaches its kind by being eaten; a corpse or a device just has its pack
        // entry and the windows refreshed.
        learn_kind_by_use(player, used, noticed);
    } else {
        player.notice_word.set(Notice::combine | Notice::reorder);
        window_word.set(Window::inventory | Window::equipment | Window::character);
    }
    if (!item_still_holds(item, used.kind)) return;
    // nourish has to run first: it returns false for a drained device, which must stay, and the
    // item is compared once more before one is taken away.
    if (nourish(item) && item_still_holds(item, used.kind)) use_up_item(item);
}
