/*
 * Puts an item from the pack or the floor into an equipment slot. wield_command settles the slot
 * first, then asks for confirmation, rearranges the hands, updates quests and checks the size, and
 * last takes one item out of its place and puts it on. A Destination carries the chosen slot
 * through these steps, and an empty optional or a false result stops the command at that step. The
 * energy is set just before the item moves, so giving up earlier does not reach it. The small
 * filters at the end decide which items the prompts offer.
 */
#include "game/command/wield.h"

#include <optional>
#include <span>
#include <string>

#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/scoped_value.h"
#include "creature/action.h"
#include "creature/bonuses.h"
#include "creature/experience.h"
#include "creature/hands.h"
#include "creature/traits.h"
#include "effect/item/identify.h"
#include "game/command/grip.h"
#include "game/quest_completion.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/item_prompt.h"
#include "save/play_record.h"

namespace {

/// The wording that the description modes of the prompts use.
constexpr Flags<ObjectDesc> name_without_notes = ObjectDesc::no_count | ObjectDesc::name_only;

// Below any ratio from 0 up, so a table line with this value catches whatever the lines above it
// did not.
constexpr int fit_refused = -1;

// One step of a fit table. A line that is not refused still lets the object be worn, however bad
// its message sounds.
struct FitLine {
    int lowest_ratio; ///< The line applies from this ratio up, to the next line's.
    const char* message;
    bool refused = false;
};

// From the largest ratio down; the first line whose lowest ratio is reached applies.
constexpr FitLine armour_fit[] = {
    {150, "こんな大きい装備を身に着けることはできない。", true},
    {130, "装備が大きすぎてブカブカする。防具としての機能をまるで果たせていない。"},
    {120, "あなたの身と比べてかなり大きいようだ。防具としての機能を果たせていない。"},
    {110, "あなたの身と比べて大きいようだ。防具としての機能をあまり果たせていない。"},
    {96, "あなたにはちょうど良い大きさだ。防具としての機能は十分に果たせている。"},
    {91, "あなたの身と比べて小さいようだ。少し動きづらい。"},
    {81, "あなたの身と比べてかなり小さいようだ。かなり動きづらい。"},
    {76, "装備が小さすぎて締め付けられるようだ！とても苦しい！"},
    {fit_refused, "こんな小さい装備を身に着けることはできない。", true},
};

// Unlike armour, a cloak is never too long to wear: from 180 up it merely earns a warning. It is
// refused when the ratio is below 21.
constexpr FitLine cloak_fit[] = {
    {180, "長すぎる！まとっているのか引きずっているのか分からない有様でまともに動けない！"},
    {140, "すそが地面に引っかかって非常に動きづらい。"},
    {120, "足の動きにかかりそうな部分まで伸びていて動きづらい。"},
    {110, "あなたの背丈と比べて少し長いが動作に支障はなさそうだ。"},
    {91, "あなたにぴったりの長さだ。身を護りやすく動きも取りやすい。"},
    {81, "あなたの背丈と比べて短いが身を護るのにさほど支障はなさそうだ。"},
    {61, "短すぎて体の半分位は露出したままだ。防具としては余り役立たない。"},
    {41, "あなたにとっては腰巻きほどの大きさだ。防具としてほとんど役立たない。"},
    {21, "あなたにとってはスカーフほどの大きさだ。防具としてまるで役立たない。"},
    {fit_refused, "どうしてこんな布切れを装備しようと思ったのだろうか？", true},
};

/// False when the object does not fit and is refused.
bool check_fit(creature_record& creature, const object_record& object, int which) {
    // Slots without a size accept the object silently.
    if (!is_sized_slot(which)) return true;
    const bool cloak = which == slot::cloak;
    const int ratio = measure_slot_fit(creature, which, object);
    // An object of size 0 adapts to its wearer, so the measured ratio is neither shown nor looked
    // up.
    if (object.size == 0) {
        show_message(cloak ? "装備があなたの背丈に合うよう長さと形状を変えた！"
                           : "装備があなたの体格に合うよう大きさを変えた！");
        return true;
    }
    show_message_formatted("（装備の体格比：%d％）", ratio);
    // The two tables differ in length and so in type; turning one side into a span lets the
    // conditional yield a span for both.
    const std::span<const FitLine> table = cloak ? std::span<const FitLine>(cloak_fit) : armour_fit;
    for (const FitLine& line : table) {
        // An armour ratio of 100 passes over 150, 130, 120 and 110 and stops at 96, a good fit. A
        // ratio of 75 falls through to the last line and is refused. The search relies on the
        // tables running from large to small.
        if (ratio < line.lowest_ratio) continue;
        show_message(line.message);
        return !line.refused;
    }
    return true;
}

// Gives nullopt when nothing is chosen. The callers pass that on, so wield_command ends before any
// item has been moved.
std::optional<int> ask_for_equipment_slot(creature_record& creature, std::string_view question, const ItemHook& hook) {
    const std::optional<ItemRef> chosen = prompt_select_item(creature, {.question = question,
                                                                        .none_message = "おっと。",
                                                                        .sources = ItemSource::equipment,
                                                                        .hook = hook,
                                                                        .include_all_hands = true});
    if (!chosen) return std::nullopt;
    return chosen->slot();
}

// Where the new item goes. A partner, when set, is the other hand, whose object is to move into
// the target slot first; exchange_with_partner then makes the partner's slot the target.
struct Destination {
    int target = slot::none;
    int partner = slot::none;
};

// For a shield, capture ball or card. The aim is to leave a remaining weapon in the first hand.
// The slot that came in stands when the first hand holds the only weapon, or when neither hand
// holds a weapon and at least one is empty.
std::optional<Destination> destination_for_hand_item(creature_record& creature, Destination where) {
    const bool first_weapon = is_melee_weapon_in_slot(creature, slot::first_hand);
    const bool second_weapon = is_melee_weapon_in_slot(creature, slot::second_hand);
    if (first_weapon && second_weapon) {
        const auto chosen = ask_for_equipment_slot(creature, "どちらの武器と取り替えますか?", is_melee_weapon_item);
        if (!chosen) return std::nullopt;
        where.target = *chosen;
        // Giving up the first weapon would leave the other one in the second hand. With the
        // partner set, the second weapon moves to the first hand and the new item takes the
        // second.
        if (*chosen == slot::first_hand) where.partner = slot::second_hand;
    } else if (second_weapon) {
        where.target = slot::first_hand;
    } else if (!first_weapon && creature.inventory[slot::first_hand].exists() &&
               creature.inventory[slot::second_hand].exists()) {
        // Both hands hold something other than a weapon, so the player picks which object makes
        // way.
        const auto chosen = ask_for_equipment_slot(creature, "どちらの手に装備しますか?", is_hand_held_item);
        if (!chosen) return std::nullopt;
        where.target = *chosen;
    }
    return where;
}

// For a melee weapon. Fighting with two weapons is confirmed before a free hand is used for the
// second one; a refusal points the target at the hand that already has a weapon, which is then
// replaced.
std::optional<Destination> destination_for_weapon(creature_record& creature, Destination where) {
    const bool first_empty = !creature.inventory[slot::first_hand].exists();
    if (where.target == slot::second_hand) {
        if (!ask_yes_no("二刀流で戦いますか？")) where.target = slot::first_hand;
    } else if (first_empty && is_melee_weapon_in_slot(creature, slot::second_hand)) {
        // The first hand is free and the second is armed. Saying no replaces the weapon in the
        // second hand instead of filling the first.
        if (!ask_yes_no("二刀流で戦いますか？")) where.target = slot::second_hand;
    } else if (!first_empty && creature.inventory[slot::second_hand].exists()) {
        const auto chosen = ask_for_equipment_slot(creature, "どちらの手に装備しますか?", is_hand_held_item);
        if (!chosen) return std::nullopt;
        where.target = *chosen;
        // Keeps the weapon in the first hand. With a shield in the first hand and a card in the
        // second, choosing the card moves the shield to the second hand, and the weapon takes the
        // first in place of the card.
        if (*chosen == slot::second_hand && !is_melee_weapon_in_slot(creature, slot::first_hand)) {
            where.partner = slot::first_hand;
        }
    }
    return where;
}

// Always asks, even when a ring slot is free, so the slot proposed by equip_slot_for_object is
// overwritten.
std::optional<Destination> destination_for_ring(creature_record& creature, Destination where) {
    const bool both_worn =
        creature.inventory[slot::first_ring].exists() && creature.inventory[slot::second_ring].exists();
    // A named object, so that it lives until the function returns and covers the prompt below.
    const ScopedValue swapping(ring_swap_mode, true);
    const auto chosen =
        ask_for_equipment_slot(creature, both_worn ? "どちらの指輪と取り替えますか?" : "どちらの手に装備しますか?", {});
    if (!chosen) return std::nullopt;
    where.target = *chosen;
    return where;
}

// Starts from the slot that equip_slot_for_object proposes. Items that go neither in the hands nor
// on a finger keep it unchanged, and it may be slot::none, which wield_command checks for.
std::optional<Destination> choose_destination(creature_record& creature, const object_record& object) {
    const Destination where{equip_slot_for_object(creature, object), slot::none};
    switch (object.tval) {
    case Tval::shield:
    case Tval::capture_ball:
    case Tval::card: return destination_for_hand_item(creature, where);
    case Tval::ring: return destination_for_ring(creature, where);
    default: return is_melee_weapon_tval(object.tval) ? destination_for_weapon(creature, where) : where;
    }
}

// Goes by what the player can know: a curse on an identified object, or a sensed feeling between
// broken and cursed. The second test depends on the order of the Feeling values. A cursed object
// that is neither identified nor sensed gives no hint here; put_on reveals it once it is worn.
bool looks_cursed(const object_record& object) {
    if (object.is_cursed() && is_object_known(object)) return true;
    if (!object.ident.has(Ident::sensed)) return false;
    return object.feeling >= Feeling::broken && object.feeling <= Feeling::cursed;
}

bool player_is_already_undead(const creature_record& creature) {
    return creature_has_any_trait(creature, Trait::form_vampire, Trait::form_lich, Trait::form_skeleton,
                                  Trait::lifeless);
}

/// The questions before wielding. False when the player changed his mind or the slot holds fast.
bool willing_to_wield(creature_record& creature, const object_record& object, int target) {
    // This is the object that will be taken off. It is checked before exchange_with_partner, which
    // may move it to the other hand but still leaves it as the one to be replaced.
    const object_record& worn = creature.inventory[target];
    if (worn.exists() && worn.is_cursed()) {
        show_message_formatted("%s%sは呪われているようだ。", describe_slot_use(creature, target),
                               describe_object(creature, worn, name_without_notes));
        return false;
    }
    // The confirm_wear option governs this question alone; the one about the mask below is asked
    // regardless of it.
    if (confirm_wear && looks_cursed(object) &&
        !ask_yes_no(format_text("本当に%s{呪われている}を使いますか？",
                                describe_object(creature, object, name_without_notes)))) {
        return false;
    }
    // The mask must be identified, so the question does not give away what an unknown object is. A
    // character who already has one of the undead traits is not asked.
    if (object.name1 == artifact_id::vampire_mask && is_object_known(object) && !player_is_already_undead(creature) &&
        !ask_yes_no(format_text("%sを装備すると真性の吸血鬼になります。よろしいですか？",
                                describe_object(creature, object, name_without_notes)))) {
        return false;
    }
    return true;
}

/// Moves the partner slot's object into the target slot, so that the new item goes to the partner's place.
void exchange_with_partner(creature_record& creature, Destination& where) {
    // A cursed partner cannot change hands. The target then stays as chosen, and the new item
    // replaces the object there directly.
    if (where.partner == slot::none || creature.inventory[where.partner].is_cursed()) return;
    // Described before the swap, because afterwards the partner slot holds the other object.
    const std::string moved = describe_object(creature, creature.inventory[where.partner], name_without_notes);
    std::swap(creature.inventory[where.partner], creature.inventory[where.target]);
    // Names the hand that the object has just moved into, so it has to come before the target is
    // changed.
    show_message_formatted("%sを%sに構えなおした。", moved, hand_name(creature, where.target));
    where.target = where.partner;
}

void complete_artifact_quests(creature_record& creature, const object_record& object) {
    // Does not stop at the first match, so several taken quests for the same artifact are
    // completed together.
    for (int number = 0; number < quest_list.count(); ++number) {
        quest_record& quest = quest_list[number];
        if (quest.type != QuestType::find_artifact || quest.status != QuestStatus::taken) continue;
        if (quest.artifact != object.name1) continue;
        if (record_fix_quest) record_play_event(PlayEvent::quest_completed, number);
        quest.status = QuestStatus::completed;
        quest.completion_level = static_cast<std::uint8_t>(creature.level);
        show_message(quest_completion_message);
        show_message();
    }
}

/// Takes one of the chosen item out of its place and gives it.
object_record take_one(creature_record& creature, ItemRef item) {
    // Copied before the pack or floor is touched, since the last one of a stack has its slot
    // removed below. The caller should not use the item reference afterwards.
    const object_record one = item->with_number(1);
    if (item.is_in_inventory()) {
        change_pack_item_count(-1, creature, item.slot());
        remove_empty_pack_item(item.slot(), creature);
    } else {
        object_record& floor = *item;
        // The subtraction is done in int and clamped, so a count of 0 stays 0 instead of wrapping
        // round to 255.
        floor.number = static_cast<std::uint8_t>(std::clamp(floor.number - 1, 0, 255));
        if (floor.number == 0) free_object_slot(item.floor_index());
    }
    return one;
}

// Gives a format that takes the object's name and its slot letter. put_on calls it with the object
// already in its slot, so the mask of empty hands counts that hand as filled.
const char* wield_wording(const creature_record& creature, const object_record& object, int target) {
    const bool left_handed = creature_has_trait(Trait::left_handed, creature);
    const Flags<FreeHand> empty = empty_hands_mask(creature, false);
    const bool both_hands = is_heavy_weapon(object) && can_grip_with_both_hands(creature);
    switch (target) {
    case slot::first_hand:
        // Just the other hand is free, so a heavy weapon that can be gripped with both hands is
        // reported as such.
        if (both_hands && empty == FreeHand::second) return "%s(%c)を両手で構えた。";
        // The slots mean first and second hand, not right and left: the first is the right hand,
        // or the left for a left-handed creature.
        return left_handed ? "%s(%c)を左手に装備した。" : "%s(%c)を右手に装備した。";
    case slot::second_hand:
        if (both_hands && empty == FreeHand::first) return "%s(%c)を両手で構えた。";
        return left_handed ? "%s(%c)を右手に装備した。" : "%s(%c)を左手に装備した。";
    case slot::launcher: return "%s(%c)を射撃用に装備した。";
    case slot::light: return "%s(%c)を光源にした。";
    default: return "%s(%c)を装備した。";
    }
}

// Takes the object by value, so the mark is set on a copy before it is stored. The old equipment
// leaves the slot first, since the assignment would otherwise overwrite it.
void put_on(creature_record& creature, object_record object, int target) {
    if (creature.inventory[target].exists()) take_off_item(creature.inventory[target].number, target);
    object.marks |= ObjectMark::carried;
    creature.inventory[target] = object;
    // The weight is added once because take_one hands over a single object.
    creature.carried_weight += object.wgt;
    ++creature.equip_count;

    const object_record& worn = creature.inventory[target];
    show_message_formatted(wield_wording(creature, worn, target), describe_object(creature, worn),
                           slot_letter(target, creature));
    // Wearing the object is what reveals the curse. The sensed mark goes on the object in the
    // slot, so that looks_cursed can recognise it later.
    if (worn.is_cursed()) {
        show_message("うわ！ すさまじく冷たい！");
        creature.inventory[target].ident |= Ident::sensed;
    }
    creature.update_word |= Update::bonuses | Update::light_radius | Update::mana;
    redraw_word |= Redraw::equipment;
    window_word |= Window::inventory | Window::equipment | Window::character;
    android_experience_from_equipment(creature);
}

} // namespace

// Refuses objects whose slot lies before the equipment slots, and swimsuits for male characters.
bool can_wield_object(creature_record& creature, const object_record& object) {
    if (equip_slot_for_object(creature, object) < slot::first_equipment) return false;
    return !(object.is(Tval::soft_armour, sval::soft_armour::swimsuit) && creature.sex == Sex::male);
}

// The creature is not needed, but the parameter gives this the same form as the other filters, so
// that it can be passed as a prompt hook.
bool is_hand_held_item(creature_record&, const object_record& object) {
    return is_melee_weapon_tval(object.tval) || object.tval == Tval::shield || object.tval == Tval::capture_ball ||
           object.tval == Tval::card;
}

bool is_melee_weapon_item(creature_record&, const object_record& object) {
    return is_melee_weapon_tval(object.tval);
}

void wield_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    const std::optional<ItemRef> chosen = prompt_select_item(player, {.question = "どれを装備しますか? ",
                                                                      .none_message = "装備可能なアイテムがない。",
                                                                      .sources = pack_or_floor,
                                                                      .hook = can_wield_object});
    if (!chosen) return;
    const ItemRef item = *chosen;

    std::optional<Destination> where = choose_destination(player, *item);
    if (!where || where->target == slot::none) return;
    if (!willing_to_wield(player, *item, where->target)) return;
    exchange_with_partner(player, *where);
    complete_artifact_quests(player, *item);
    // Identified after the questions, which therefore went by what was known before, and ahead of
    // take_one, so that the copy put on is already identified.
    if (player.personality == Personality::munchikin) {
        identify_object(player, *item);
        apply_pickup_rules_to_item(player, item, false);
    }
    if (!check_fit(player, *item, where->target)) return;

    command_energy = normal_action_energy;
    // take_one finishes before put_on begins, so the item has left its place before the old
    // equipment is taken off.
    put_on(player, take_one(player, item), where->target);
}
