/*
 * Shows the bounties on offer and takes the remains and capture balls that earn them. The rare
 * beast and today's target are paid in gold through `offer_for_cash`, while the wanted list is
 * paid in objects through `offer_wanted`. Progress on that list is kept in `wanted_species`
 * itself: a paid entry has `bounty_paid_offset` added, and the number of such entries picks the
 * next reward.
 */
#include "town/bounty.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/string_pool.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/slot.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "model/tval.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/pack.h"
#include "object/pickup/pickup_rule.h"
#include "object/pickup/rule_list.h"
#include "town/indoors.h"
#include "town/purse.h"

namespace {

creature_record& player = player_creature;

/// Capture balls are looked for in the pack, the overflow slot and the first two hands.
constexpr int last_ball_slot = slot::second_hand;

struct RewardKind {
    Tval tval;
    int sval;
};

/// By the number of wanted bounties paid so far, from 1.
constexpr RewardKind bounty_reward_table[wanted_count + 1] = {
    {Tval::none, 0},    {Tval::potion, 61}, {Tval::potion, 29}, {Tval::potion, 29}, {Tval::potion, 60},
    {Tval::potion, 56}, {Tval::potion, 37}, {Tval::potion, 40}, {Tval::scroll, 41}, {Tval::potion, 57},
    {Tval::scroll, 6},  {Tval::scroll, 44}, {Tval::potion, 38}, {Tval::potion, 38}, {Tval::potion, 63},
    {Tval::scroll, 45}, {Tval::potion, 39}, {Tval::potion, 39}, {Tval::potion, 55}, {Tval::potion, 62},
    {Tval::scroll, 52},
};

// For remains, `pval` holds the species they came from, and `sval` tells a corpse from a skeleton.
bool is_remains(const object_record& object, int sval, int species) {
    return object.tval == Tval::corpse && object.sval == sval && object.pval == species;
}

// Takes the whole stack, so `amount` must already cover all of it. The slot is described before
// the empty item is removed, since afterwards it may hold something else.
void pay_bounty(int slot, std::int64_t amount) {
    show_message_formatted("賞金 %ld＄を手に入れた。", static_cast<long>(amount));
    receive_gold(amount);
    redraw_word |= Redraw::gold;
    change_pack_item_count(-player.inventory[slot].number, player, slot);
    describe_pack_item_count(slot, player);
    remove_empty_pack_item(slot, player);
}

/// Offers what passes the test, slot by slot from the first; true when anything was offered.
template <typename Fits>
bool offer_for_cash(int last_slot, Fits fits, std::int64_t each) {
    bool offered = false;
    for (int slot = 0; slot <= last_slot; ++slot) {
        const object_record& object = player.inventory[slot];
        if (!object.exists() || !fits(object)) continue;
        // Set before the question, so a refusal still counts as an offer and the caller does not
        // say that the player had nothing.
        offered = true;
        if (!ask_yes_no(format_text("%s を換金しますか？", describe_object(player, object)))) continue;
        // `object` refers to the slot itself, so it must not be read after this call, which
        // empties the slot. The product is 64-bit because `each` is.
        pay_bounty(slot, each * object.number);
        // The later slots have moved down into this one.
        --slot;
    }
    return offered;
}

// Gives the object the inscription of the pickup rule that matches it. One that it already carries
// is left alone, as is an object whose rule has no inscription.
void inscribe_by_rule(object_record& object) {
    const pickup_rule* rule = find_matching_pickup_rule(object, player);
    if (rule == nullptr || !rule->inscription || object.inscription != 0) return;
    object.inscription = add_shared_string(*rule->inscription);
    window_word |= Window::inventory;
    player.update_word |= Update::bonuses;
}

// `paid` has to include the bounty just handed in, so it runs from 1 to 20: the first gives
// {potion, 61} and the twentieth {scroll, 52}. Entry 0 of the table is a filler.
void give_reward(int paid) {
    const RewardKind& reward = bounty_reward_table[paid];
    object_record object;
    init_object_from_kind(0, object, find_object_kind(reward.tval, reward.sval));
    enchant_new_object(object, player, object_generation_level, MakeMode::no_fixed_artifact);
    make_kind_aware(object);
    object.ident = object.ident.without(Ident::sensed | Ident::empty) | Ident::known;
    object.feeling = Feeling::none;
    const int slot = carry_into_pack(player, object);
    // Reads the object back from the slot that `carry_into_pack` gave, as the inscription below
    // must also go on the pack's own copy and not on the local one.
    show_message_formatted("%s(%c)を貰った。", describe_object(player, player.inventory[slot]),
                           slot_letter(slot, player));
    inscribe_by_rule(player.inventory[slot]);
    process_all_pending(player);
}

int paid_bounty_count() {
    return static_cast<int>(
        std::ranges::count_if(wanted_species, [](int entry) { return entry > bounty_paid_offset; }));
}

// `entry` refers into `wanted_species`, so marking it here is what records the payment. Going from
// the last slot to the first means that removing an item only moves slots already looked at.
bool offer_wanted(std::int16_t& entry) {
    bool offered = false;
    for (int slot = slot::pack_size - 1; slot >= 0; --slot) {
        const object_record& object = player.inventory[slot];
        // Ends the search once the bounty is paid. This also matters because the reward has gone
        // into the pack, so slot numbers from before may no longer hold.
        if (entry > bounty_paid_offset) break;
        if (!is_remains(object, sval::corpse::corpse, entry) && !is_remains(object, sval::corpse::skeleton, entry))
            continue;
        offered = true;
        if (!ask_yes_no(format_text("%sを渡しますか？", describe_object(player, object)))) continue;
        change_pack_item_count(-object.number, player, slot);
        describe_pack_item_count(slot, player);
        remove_empty_pack_item(slot, player);
        // Must come before the count, which would otherwise miss this bounty and pick the previous
        // reward. Species 123 becomes 10123, and the caller lets in only entries up to 10000, so
        // the sum fits in 16 bits.
        entry += bounty_paid_offset;
        const int paid = paid_bounty_count();
        show_message_formatted("これで合計 %d ポイント獲得しました。", paid);
        // The remains have left the pack by now, so the slot they took is free for the reward.
        give_reward(paid);
    }
    return offered;
}

// Compares names, not indices, so remains of another species with the same name as today's target
// count too. The `contains` test guards the lookup by `pval`.
bool shares_target_name(const object_record& object, int sval) {
    return object.tval == Tval::corpse && object.sval == sval && species_info.contains(object.pval) &&
           species_info[object.pval].name == species_info[today_target_species].name;
}

} // namespace

// The three sums are plain text here and numbers in `exchange_bounty_corpses`; change them
// together.
void show_rare_beast_bounty() {
    clear_service_rows();
    put_text_at(10, 5, Colour::yellow, "一獲千金の大チャンス！！！");
    put_text_at(10, 6, Colour::yellow, "ターゲット：幻の珍獣「ツチノコ」");
    put_text_at(10, 8, Colour::white, "生け捕り ---- $1,000,000");
    put_text_at(10, 9, Colour::white, "死体     ----   $200,000");
    put_text_at(10, 10, Colour::white, "骨       ----   $100,000");
}

void show_today_target() {
    clear_service_rows();
    const Species& target = species_info[today_target_species];
    put_text_at(10, 5, Colour::yellow, "本日の賞金首");
    put_text_at(10, 6, Colour::yellow, format_text("ターゲット： %s", target.name));
    // The same price as (level + 2) * 50 in `exchange_bounty_corpses`: level 30 gives 1600 both
    // ways, and 960 for the skeleton.
    put_text_at_default(10, 8, format_text("死体 ---- $%d", target.level * 50 + 100));
    put_text_at_default(10, 9, format_text("骨   ---- $%d", target.level * 30 + 60));
    // Seeing the notice is what makes the target known to the player.
    player.known_today_target = today_target_species;
}

void show_wanted_uniques() {
    clear_service_rows();
    put_text_at_default(10, 4, "死体を持ち帰れば報酬を差し上げます。");
    put_text_at(10, 6, Colour::yellow, "現在の賞金首");
    for (int i = 0; i < wanted_count; ++i) {
        // Half of the list fits on a page. Before entry 10 the player presses a key and the rows
        // are cleared, because 7 + 10 % 10 starts at row 7 again.
        if (i == wanted_count / 2) {
            clear_line_and_put_text(0, 0, "何かキーを押してください");
            read_key();
            erase_row(0);
            clear_building_rows(7, 18);
        }
        const bool paid = wanted_species[i] > bounty_paid_offset;
        // Takes the offset off to get the species back: 10123 is species 123, already paid and so
        // shown in red.
        const int species = paid ? wanted_species[i] - bounty_paid_offset : wanted_species[i];
        put_text_at(10, 7 + i % 10, paid ? Colour::red : Colour::white,
                    format_text("%s %s", species_info[species].name, paid ? "(済)" : ""));
    }
}

// Cash offers come before the wanted list, so remains that fit both are first offered as today's
// target and reach `offer_wanted` only if the player refuses the gold.
bool exchange_bounty_corpses() {
    const int rare = species_id::rare_beast;
    const int target_level = species_info[today_target_species].level;
    bool offered = false;
    // `|=` runs every offer even after one has succeeded; a short-circuiting `||` would skip the
    // rest.
    offered |= offer_for_cash(
        last_ball_slot, [&](const object_record& o) { return o.tval == Tval::capture_ball && o.pval == rare; },
        1000000);
    offered |= offer_for_cash(
        slot::pack_size - 1, [&](const object_record& o) { return is_remains(o, sval::corpse::corpse, rare); }, 200000);
    offered |= offer_for_cash(
        slot::pack_size - 1, [&](const object_record& o) { return is_remains(o, sval::corpse::skeleton, rare); },
        100000);
    offered |= offer_for_cash(
        slot::pack_size - 1, [](const object_record& o) { return shares_target_name(o, sval::corpse::corpse); },
        (target_level + 2) * 50LL);
    offered |= offer_for_cash(
        slot::pack_size - 1, [](const object_record& o) { return shares_target_name(o, sval::corpse::skeleton); },
        (target_level + 2) * 30LL);
    for (std::int16_t& entry : wanted_species) {
        // Skips unset entries and those already paid.
        if (entry > 0 && entry <= bounty_paid_offset) offered |= offer_wanted(entry);
    }
    if (!offered) {
        show_message("賞金を得られそうなものは持っていなかった。");
        discard_keys_pending = true;
    }
    return offered;
}
