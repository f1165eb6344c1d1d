/*
 * Puts essences into an item the player picks, or takes them out again. An addition passes through
 * four steps in a fixed order: choose the addition, choose an item it suits, pay, then change the
 * object. Cancelling or being refused before payment leaves stock, object and turn untouched. An
 * added essence is recorded in the object's `xtra3`, which removal later reads to know what to
 * undo; plain strengthening leaves that field alone. Work that goes through ends in
 * `finish_smith_work`.
 */
#include "object/smith/smith_work.h"

#include <algorithm>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/smith/added_essence.h"
#include "object/smith/addition_menu.h"

namespace {

constexpr int max_added_pval = 5;
/// Slaying gloves keep their gain to hit in the high byte of `xtra4`, and that to damage in the low one.
constexpr int gain_byte = 256;

bool filter_smithing_weapon(const creature_record&, const object_record& object) {
    return is_weapon_or_ammo_tval(object.tval) && object.tval != Tval::launcher &&
           !object.is(Tval::sword, sval::sword::poison_needle);
}

// The tests run from the most particular to the most general: slaying gloves are told by their
// value before the category is looked at, and whatever matches nothing falls to the broad weapon,
// armour or ammunition filter.
std::optional<ItemRef> choose_item_for(const smithing_addition& addition) {
    ItemPrompt prompt = {.question = "どのアイテムを改良しますか？",
                         .none_message = "改良できるアイテムがありません。"};
    if (addition.value == added_essence::slaying_gloves) {
        prompt.tval = Tval::gloves;
    } else if (is_one_of(addition.category, EssenceCategory::weapon_power, EssenceCategory::slay)) {
        prompt.hook = filter_smithing_weapon;
    } else if (addition.value == strengthening::attack) {
        prompt.hook = filter_enchantable_weapon_or_ammo;
    } else {
        prompt.hook = addition.value == strengthening::defence ? filter_armour : filter_weapon_armour_or_ammo;
    }
    return choose_smithing_item(prompt);
}

bool require_stock(const smithing_addition& addition, int cost) {
    if (stock_covers(addition, cost)) return true;
    show_message("エッセンスが足りない。");
    return false;
}

int stack_cost(const smithing_addition& addition, const object_record& object) {
    // A piece of ammunition costs a tenth, rounded up so that it is never free: at cost 15 each
    // arrow takes (15 + 9) / 10 = 2, and 20 arrows take 40.
    const int each = is_ammo_tval(object.tval) ? (addition.cost + 9) / 10 : addition.cost;
    const int cost = each * object.number;
    if (object.number > 1) show_message_formatted("%d個あるのでエッセンスは%d必要です。", object.number, cost);
    return cost;
}

std::optional<int> ask_for_strength(std::string_view prompt_format, int limit, int digits) {
    const auto answer = ask_for_text(format_text(prompt_format, limit), "1", digits);
    if (!answer) return std::nullopt;
    // The lower bound is applied last, so an answer of 0 or less still gives 1, and one above
    // `limit` gives `limit`.
    return std::max(std::min(leading_number(*answer), limit), 1);
}

// True when the flag added is one whose strength is read from `pval`. Such an addition writes that
// field, so its strength has to be settled first.
bool sets_pval(const smithing_addition& addition) {
    return addition.flag && pval_flags.has(*addition.flag);
}

/// The `pval` that the object will have, or the number of slaying steps. None when refused or cancelled.
std::optional<int> choose_strength(const smithing_addition& addition, const object_record& object) {
    // From `pay_for_addition` only slaying gloves come this way. At level 35 the limit is 35 / 7 +
    // 3 = 8 steps.
    if (!sets_pval(addition)) return ask_for_strength("いくつ付加しますか？ (1-%d):", player_creature.level / 7 + 3, 2);

    if (object.pval < 0) {
        show_message("このアイテムの能力修正を強化することはできない。");
        return std::nullopt;
    }
    // Blows are added at 1 whatever the object had, so the player is asked first when a higher
    // `pval` would be lost.
    if (addition.flag == ObjectFlag::blows) {
        if (object.pval > 1 && !ask_yes_no("修正値は1になります。よろしいですか？")) return std::nullopt;
        return 1;
    }
    // An object has one `pval` for all its abilities. The new one takes over the plus already
    // there, without a question, and is paid for at that strength.
    if (object.pval > 0) return object.pval;

    // Only the first essence is counted here, and for a single item. `pay_for_addition` checks the
    // whole cost again once the strength is known.
    const int affordable = essence_stock(addition.essences.front()) / addition.cost;
    return ask_for_strength("いくつ付加しますか？ (1-%d): ", std::min(max_added_pval, affordable), 1);
}

void add_slaying_bonuses(object_record& gloves, int steps) {
    // Gives from half the steps, rounded up, to all of them: 5 steps yield 3 + (0 to 2), so 3 to
    // 5. To hit and to damage are rolled apart.
    const auto roll_gain = [&] { return (steps + 1) / 2 + random_between(0, steps / 2); };
    const int to_hit = roll_gain();
    const int to_damage = roll_gain();
    gloves.tohit += to_hit;
    gloves.todam += to_damage;
    // The gains are stored because they are random and could not be worked out again on removal.
    // Gains of 3 and 4 become 3 * 256 + 4 = 772; the damage gain must stay below 256 to be read
    // back.
    gloves.xtra4 = to_hit * gain_byte + to_damage;
}

// Undoes `add_slaying_bonuses` from the stored gains: 772 gives back 3 to hit and 4 to damage.
// Neither bonus ends below 0.
void remove_slaying_bonuses(object_record& gloves) {
    gloves.tohit = std::max(gloves.tohit - gloves.xtra4 / gain_byte, 0);
    gloves.todam = std::max(gloves.todam - gloves.xtra4 % gain_byte, 0);
    gloves.xtra4 = 0;
}

/// False when the bonus is as high as the smith can make it.
bool raise_bonus(std::int16_t& bonus) {
    // At level 30 the cap is 30 / 5 + 5 = 11: a bonus of 10 still rises to 11, while 11 is
    // refused.
    if (bonus >= player_creature.level / 5 + 5) return false;
    ++bonus;
    return true;
}

/// False when the object could not be improved.
bool apply_addition(const smithing_addition& addition, object_record& object, int strength) {
    switch (addition.value) {
    case strengthening::attack: {
        // Kept in a variable, and tested second below, so that both bonuses are tried. Calling
        // both inside the `||` would skip the second whenever the first succeeded.
        const bool raised_to_hit = raise_bonus(object.tohit);
        return raise_bonus(object.todam) || raised_to_hit;
    }
    case strengthening::defence: return raise_bonus(object.toac);
    case strengthening::element_proof: object.extra_flags |= ignore_element_flags; return true;
    }

    if (addition.value == added_essence::slaying_gloves) add_slaying_bonuses(object, strength);
    if (sets_pval(addition)) object.pval = strength;
    // Reached only by additions outside the switch. The strengthenings return earlier and so do
    // not mark the object as having an essence.
    object.xtra3 = addition.value;
    return true;
}

/// Settles how strong the addition is to be and takes the essences for it. None, with nothing taken, when it is off.
std::optional<int> pay_for_addition(const smithing_addition& addition, const object_record& object) {
    // The stock is checked for one step before the player is asked, and again for the full
    // strength: a cost of 20 at strength 3 needs 60.
    int cost = stack_cost(addition, object);
    if (!require_stock(addition, cost)) return std::nullopt;

    std::optional<int> strength = 1;
    if (sets_pval(addition) || addition.value == added_essence::slaying_gloves) {
        strength = choose_strength(addition, object);
        if (!strength) return std::nullopt;
        cost *= *strength;
        show_message_formatted("エッセンスを%d個使用します。", cost);
        if (!require_stock(addition, cost)) return std::nullopt;
    }
    // Nothing is taken before this point. The full cost comes off every essence of the addition,
    // not a share from each.
    for (const Essence essence : addition.essences) essence_stock(essence) -= cost;
    return strength;
}

} // namespace

void add_essence_to_item(EssenceCategory category) {
    const smithing_addition* addition = choose_smithing_addition(category);
    const auto item = addition != nullptr ? choose_item_for(*addition) : std::nullopt;
    if (!item) return;

    object_record& object = item->object();
    // Strengthening is exempt, so it also works on artifacts and on objects that already hold an
    // essence.
    if (category != EssenceCategory::strengthening && (has_artifact_name(object) || has_added_essence(object))) {
        return show_message("そのアイテムはこれ以上改良できない。");
    }
    const auto strength = pay_for_addition(*addition, object);
    if (!strength) return;

    // The essences are already spent here, and the turn is used even when the improvement fails.
    if (apply_addition(*addition, object, *strength)) {
        // Named as it now is, with the smith's mark.
        show_message_formatted("%sに%sの能力を付加しました。", short_object_name(object), addition->name);
    } else {
        show_message("改良に失敗した。");
    }
    finish_smith_work();
}

void remove_added_essence() {
    const auto item = choose_smithing_item({.question = "どのアイテムのエッセンスを消去しますか？",
                                            .none_message = "エッセンスを付加したアイテムがありません。",
                                            .hook = filter_has_added_essence});
    if (!item) return;

    object_record& object = item->object();
    if (!ask_yes_no(format_text("よろしいですか？ [%s]", short_object_name(object)))) return;

    // Must come before `xtra3` is cleared, since that field alone tells that `xtra4` holds slaying
    // gains.
    if (object.xtra3 == added_essence::slaying_gloves) remove_slaying_bonuses(object);
    object.xtra3 = 0;
    // The flags are read after `xtra3` is cleared. The `pval` stays if the object still has an
    // ability that uses it.
    if (!object_flag_words(object).has_any(pval_flags)) object.pval = 0;
    show_message("エッセンスを取り去った。");
    finish_smith_work();
}

std::optional<ItemRef> choose_smithing_item(ItemPrompt prompt) {
    // Replaces whatever sources the caller set. The prompt is passed by value, so the caller's own
    // is not changed.
    prompt.sources = pack_or_floor;
    prompt.include_all_hands = true;
    return prompt_select_item(player_creature, prompt);
}

void finish_smith_work() {
    command_energy = normal_action_energy;
    player_creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory;
}
