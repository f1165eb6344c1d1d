/*
 * Carries out the commands that start from a store's stock: buying, taking things from home,
 * examining goods and ending a museum exhibit. A purchase runs from choosing an entry and an
 * amount through settle_price to payment, and only then do the goods leave the stock for the pack.
 * Entries are positions in the stock, so they must not be used again once items have been taken
 * out or the stock reordered. The commands that change the stock finish by having the view show
 * what remains.
 */
#include "core/message.h"
#include "core/prompt.h"
#include "core/sound_request.h"
#include "creature/pending.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/sound.h"
#include "model/store.h"
#include "object/describe/describe_object.h"
#include "object/describe/object_details.h"
#include "object/equipment_slots.h"
#include "object/knowledge.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"
#include "object/stacking.h"
#include "save/play_record.h"
#include "town/purse.h"
#include "town/store/comments.h"
#include "town/store/haggle.h"
#include "town/store/prices.h"
#include "town/store/trade.h"
#include "town/store/turnover.h"
#include "town/store/view.h"
#include "town/store_stock.h"

namespace {

creature_record& player = player_creature;

/// Says so when there is nothing to choose from.
std::optional<int> choose_entry(const StoreView& view, std::string_view question) {
    const store_record& store = view.store;
    if (!store.stock.empty()) return view.choose_stock_item(question);
    show_message(store.is_home()     ? "我が家には何も置いてありません。"
                 : store.is_museum() ? "博物館には何も置いてありません。"
                                     : "現在商品の在庫を切らしています。");
    return std::nullopt;
}

// The stack is taken by value, so splitting it here touches neither the stock nor its charges.
bool fits_pack(object_record stack, int amount, std::string_view refusal) {
    if (pack_has_room_for(player, split_off_items(stack, amount))) return true;
    show_message(refusal);
    return false;
}

// Prices a single split-off item, since a stack of wands or rods holds the pval of all its items
// together.
int best_price_of_one(object_record stack) {
    return best_store_price(split_off_items(stack, 1));
}

/// 0 when the player takes none, or cannot carry them.
int ask_amount_to_take(const store_record& store, const object_record& stack) {
    // If not even one fits, the player is told before being asked for a number.
    if (!fits_pack(stack, 1, "そんなにアイテムを持てない。")) return 0;
    if (stack.number == 1) return 1;

    if (store.is_shop() && stack.ident.has(Ident::fixed_price))
        show_message_formatted("一つにつき $%ldです。", best_price_of_one(stack));
    const int amount = ask_for_quantity(stack.number);
    // Checked again with the real amount, since room for one item does not promise room for
    // several.
    return amount > 0 && fits_pack(stack, amount, "ザックにそのアイテムを入れる隙間がない。") ? amount : 0;
}

/// Gives the slot. `format` takes the description and the slot's letter.
int put_into_pack(const object_record& goods, std::string_view format) {
    const int slot = carry_into_pack(player, goods);
    // Describes the slot rather than the goods, so if they joined a stack already there, the
    // message shows the whole stack.
    show_message_formatted(format, describe_object(player.inventory[slot]), slot_letter(slot, player));
    return slot;
}

void take_from_home(StoreView& view, int entry, int amount) {
    put_into_pack(take_from_stock(view.store, entry, amount), "%s(%c)を取った。");
    process_all_pending(player);
    combine_and_reorder_stock(view.store, StackingOptions::in_force);
    view.show_remaining_stock();
}

bool fits_body(const object_record& goods) {
    const int size = goods.size + goods.size_extra;
    // Anything but armour fits, and so does armour without a positive size, which also keeps the
    // division below from dividing by zero.
    if (!is_armour_tval(goods.tval) || size <= 0) return true;
    const int ratio = player.body_size * 100 / size;
    // For size 50, a body size of 45 gives 90 and fits, 54 gives 108 and fits, and 55 gives 110
    // and does not.
    return ratio >= 90 && ratio < 110;
}

std::optional<int> settle_price(StoreView& view, int entry, int amount) {
    // A reference, because a price fixed below has to stay with the stock.
    object_record& stack = view.store.stock[entry];
    const int best_price = capped_gold(std::int64_t{best_price_of_one(stack)} * amount);
    if (stack.ident.has(Ident::fixed_price)) return best_price;

    // Splitting a copy leaves the stock whole while the price is still open.
    object_record rest = stack;
    const object_record goods = split_off_items(rest, amount);
    show_message_formatted("%s(%c)を購入する。", describe_object(goods), view.letter_of(entry));
    if (!fits_body(goods) && !ask_yes_no("あなたの体格に合わないようだが、よろしいか？ ")) return std::nullopt;
    show_message();

    const auto price = haggle_purchase_price(goods, view.store);
    if (!price || is_store_closed(view.store)) return std::nullopt;
    // Haggling down to the best price fixes it for the whole stack, so later purchases from it
    // skip the haggle. At a best price of 100, three items must go for exactly 300.
    if (*price == best_price) stack.ident |= Ident::fixed_price;
    return price;
}

void receive_purchase(object_record goods, int price) {
    // Comes before the description, so that the messages and the play record use the name the
    // player now knows.
    make_kind_aware(goods);
    // The mark belongs to the shop's stock; the purchased goods were split from a stack that may
    // carry it.
    goods.ident.clear(Ident::fixed_price);
    const std::string name = describe_object(goods);
    show_message_formatted("%sを $%ldで購入しました。", name, price);

    last_item_name = name;
    last_item_turn = turn_counter;
    if (record_buy) record_play_event(PlayEvent::bought, 0, name);
    if (record_rand_art && goods.is_random_artifact()) record_play_event(PlayEvent::artifact_found, 0, name);

    // Cleared only now, so the name above was still that of an item on display, while the pack
    // message describes the player's own.
    goods.ident.clear(Ident::store_display);
    goods.inscription = 0;
    goods.feeling = Feeling::none;
    const int slot = put_into_pack(goods, "%s(%c)を手に入れた。");
    apply_pickup_rules_to_item(player, ItemRef::in_inventory(player, slot), false);
    process_all_pending(player);
}

void buy(StoreView& view, int entry, int amount) {
    store_record& store = view.store;
    const auto price = settle_price(view, entry, amount);
    if (!price) return;
    // Checked after the price is settled. Stopping here moves no goods or gold, but the bargain is
    // already counted and a price fixed by the haggle stays fixed.
    if (!can_afford(*price)) return show_message("お金が足りません。");

    say_deal_comment(store);
    request_sound_effect(Sound::buy);
    forgive_one_insult(store);
    pay_gold(*price);
    view.draw_store_gold();
    receive_purchase(take_from_stock(store, entry, amount), *price);

    // Refilled before the view is redrawn, so the player sees the new wares rather than empty
    // shelves.
    if (store.stock.empty()) {
        show_message("店主は新たな在庫を取り出した。");
        restock_store(store);
    }
    view.show_remaining_stock();
}

} // namespace

void store_purchase_or_take(StoreView& view) {
    const store_record& store = view.store;
    if (store.is_museum()) return show_message("博物館から取り出すことはできません。");
    const auto entry =
        choose_entry(view, store.is_home() ? "どのアイテムを取り出しますか？" : "どの品物が欲しいんだい？");
    if (!entry) return;
    const int amount = ask_amount_to_take(store, store.stock[*entry]);
    // The museum was turned away above, so what is not the home is treated as a shop. An amount of
    // 0 means the player declined or has no room.
    if (amount > 0) (store.is_home() ? take_from_home : buy)(view, *entry, amount);
}

void store_examine_item(StoreView& view) {
    const auto entry = choose_entry(view, "どれを調べますか？");
    if (!entry) return;
    const object_record& object = view.store.stock[*entry];
    if (!object.is_fully_known()) return show_message("このアイテムについて特に知っていることはない。");

    show_message_formatted("%sを調べている...", describe_object(object));
    if (!show_object_details(object)) show_message("特に変わったところはないようだ。");
}

void remove_museum_exhibit(StoreView& view) {
    const auto entry = choose_entry(view, "どのアイテムの展示をやめさせますか？");
    if (!entry) return;
    store_record& museum = view.store;
    // Copied out now, because the exhibit it describes is gone by the end.
    const std::string name = describe_object(museum.stock[*entry]);
    show_message("展示をやめさせたアイテムは二度と見ることはできません！");
    if (!ask_yes_no(format_text("本当に%sの展示をやめさせますか？", name))) return;

    show_message_formatted("%sの展示をやめさせた。", name);
    // Takes the full number and drops the result, which destroys the exhibit.
    take_from_stock(museum, *entry, museum.stock[*entry].number);
    combine_and_reorder_stock(museum, StackingOptions::ignored);
    view.show_remaining_stock();
}
