/*
 * Moves goods from the player to a store: laid down at home, donated to the museum or sold to a
 * shop. store_sell_or_drop picks a Counter for the kind of store, checks the chosen item and
 * amount, and passes an Offer to that counter's accept function. The offer refers to the player's
 * real stack, while the goods that reach the store are a copy made by sample. That copy must
 * therefore be made before part_with shrinks or removes the stack.
 */
#include "core/message.h"
#include "core/prompt.h"
#include "core/sound_request.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "effect/item/identify.h"
#include "game/command/wield.h"
#include "model/options.h"
#include "model/sound.h"
#include "model/store.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/item_prompt.h"
#include "object/stacking.h"
#include "object/value.h"
#include "save/play_record.h"
#include "town/purse.h"
#include "town/store/comments.h"
#include "town/store/haggle.h"
#include "town/store/prices.h"
#include "town/store/trade.h"
#include "town/store/view.h"
#include "town/store_stock.h"

namespace {

creature_record& player = player_creature;

/// Some of the player's items, held out over the counter.
struct Offer {
    // Refers to the player's own stack, so changes made through it are real, and it may have
    // nothing left to refer to once part_with has run.
    ItemRef item;
    int amount;

    /// A copy of them; the player's stack is untouched.
    object_record sample() const {
        object_record stack = *item;
        return split_off_items(stack, amount);
    }
    // The goods are passed in because a sale values them twice, before and after identification.
    std::int64_t value_of(const object_record& goods) const { return std::int64_t{object_known_value(goods)} * amount; }
    /// A floor item has the key that chooses the floor.
    char letter() const { return item.is_on_floor() ? '-' : slot_letter(item.slot(), player); }
};

/// Takes the offered items, with their charges, from the player.
void part_with(Offer offer, bool reapply_pickup_rules) {
    split_off_items(*offer.item, offer.amount);
    change_item_count(offer.item, -offer.amount);
    describe_item_count(offer.item);
    // A sale identifies the whole stack, so what the player keeps may now fall under different
    // pickup rules. An emptied stack is skipped, and is removed only after its count has been
    // described.
    if (reapply_pickup_rules && offer.item->number > 0) apply_pickup_rules_to_item(player, offer.item, false);
    remove_empty_item(offer.item);
    process_all_pending(player);
}

void show_new_entry(StoreView& view, std::optional<int> entry) {
    if (entry) view.show_page_of(*entry);
}

void leave_behind(StoreView& view, Offer offer, const object_record& goods) {
    // The message comes first, while the item is still in the place its letter names.
    show_message_formatted("%sを置いた。(%c)", describe_object(goods), offer.letter());
    part_with(offer, false);
    show_new_entry(view, home_carry(view.store, goods));
}

// Each of the three is true when the goods have changed hands.

bool drop_at_home(StoreView& view, Offer offer) {
    leave_behind(view, offer, offer.sample());
    return true;
}

bool donate(StoreView& view, Offer offer) {
    object_record goods = offer.sample();
    const bool duplicate = store_has_room_for(view.store, goods) == StoreRoom::stacks;
    show_message(duplicate ? "それと同じ品物は既に博物館にあるようです。"
                           : "博物館に寄贈したものは取り出すことができません！！");
    if (!ask_yes_no(format_text("本当に%sを寄贈しますか？", describe_object(goods)))) return false;

    // Done only after the player has agreed, so that backing out reveals nothing. The copy is what
    // gets marked as fully known, not the stack the player may keep part of.
    identify_object(player, goods);
    goods.ident |= Ident::fully_known;
    leave_behind(view, offer, goods);
    return true;
}

/// The shop has paid, and now finds out what it has bought.
void hand_over_sold_goods(StoreView& view, Offer offer, std::int64_t guess, int price) {
    // Identification comes before the sample, so the copy, its value and its name all carry the
    // new knowledge.
    identify_object(player, *offer.item);
    object_record goods = offer.sample();
    goods.ident |= Ident::store_display;
    const std::int64_t value = offer.value_of(goods);

    const std::string name = describe_object(goods);
    show_message_formatted("%sを $%ldで売却しました。", name, price);
    if (record_sell) record_play_event(PlayEvent::sold, 0, name);
    // Figurines that are worth something get no reaction from the shopkeeper.
    if (goods.tval != Tval::figurine || value <= 0) react_to_sale_price(value, guess, price);

    goods.timeout = 0;
    part_with(offer, true);
    show_new_entry(view, store_carry(view.store, goods));
}

bool sell(StoreView& view, Offer offer) {
    store_record& store = view.store;
    object_record goods = offer.sample();
    show_message_formatted("%s(%c)を売却する。", describe_object(goods), offer.letter());
    show_message();

    // Cleared on the copy, after it has been described to the player; the player's own stack keeps
    // both if the deal falls through.
    goods.inscription = 0;
    goods.feeling = Feeling::none;
    const auto price = haggle_sale_price(goods, store);
    // No price means that the player gave up or was thrown out. Nothing has been paid or moved
    // yet, so returning here leaves the player's goods alone.
    if (!price || is_store_closed(store)) return false;

    say_deal_comment(store);
    request_sound_effect(Sound::sell);
    forgive_one_insult(store);
    receive_gold(*price);
    view.draw_store_gold();
    // The guess is worked out here, before the call identifies anything, so it reflects what was
    // known during the haggle.
    hand_over_sold_goods(view, offer, offer.value_of(goods), *price);
    return true;
}

// What differs between home, museum and shop: the texts, and the function that completes the
// handover.
struct Counter {
    const char* question;
    const char* nothing_to_offer;
    const char* no_room;
    bool (*accept)(StoreView&, Offer);
};

constexpr Counter home_counter = {"どのアイテムを置きますか? ", "置けるアイテムを持っていません。",
                                  "我が家にはもう置く場所がない。", drop_at_home};
constexpr Counter museum_counter = {"どのアイテムを寄贈しますか? ", "寄贈できるアイテムを持っていません。",
                                    "博物館はもう満杯だ。", donate};
constexpr Counter shop_counter = {"どのアイテムを売りますか? ", "欲しい物がないですねえ。",
                                  "すいませんが、店にはもう置く場所がありません。", sell};

} // namespace

void store_sell_or_drop(StoreView& view) {
    const store_record& store = view.store;
    const Counter& counter = store.is_home() ? home_counter : store.is_museum() ? museum_counter : shop_counter;
    const auto item = prompt_select_item(
        player, {.question = counter.question, .none_message = counter.nothing_to_offer, .include_all_hands = true});
    if (!item) return;
    // Noted now because accepting the offer can empty the slot.
    const bool worn = item->is_worn();
    const object_record& stack = **item;
    // Only worn items are held back by a curse; a cursed item in the pack can still be offered.
    if (worn && stack.is_cursed()) return show_message("ふーむ、どうやらそれは呪われているようだね。");

    const Offer offer = {*item, stack.number > 1 ? ask_for_quantity(stack.number) : 1};
    if (offer.amount <= 0) return;
    // Tested with the chosen amount rather than the whole stack, and before any question or haggle
    // that would be wasted on a full store.
    if (store_has_room_for(store, offer.sample()) == StoreRoom::full) return show_message(counter.no_room);
    if (!counter.accept(view, offer) || !worn) return;

    android_experience_from_equipment(player);
    // Giving up something held in a hand can change how the remaining weapon is gripped.
    if (slot::is_hand(item->slot())) settle_weapon_grip(player, item->slot());
}
