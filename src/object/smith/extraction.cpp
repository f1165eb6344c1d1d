/*
 * Strips an object back to its plain kind and turns what it lost into essences. The chosen object
 * is overwritten first, with a copy of its old state kept; the two states are then compared, by
 * ability and then by bonus, in a tally indexed by essence. The tally is scaled for the stack, for
 * curses and for ammunition and only then added to the player's stock. Since the yield is a
 * difference, an ability or bonus that the plain form keeps in full yields nothing.
 */
#include <algorithm>
#include <utility>

#include "core/enum_array.h"
#include "core/message.h"
#include "core/prompt.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/smith/smith_work.h"

namespace {

using enum ObjectFlag;
using Tally = EnumArray<Essence, int, essence_limit>;

/// What one ability or one point of a bonus yields.
constexpr int unit_yield = 10;

constexpr std::pair<ObjectFlag, ObjectFlag> kills_and_slays[] = {
    {kill_dragon, slay_dragon}, {kill_animal, slay_animal}, {kill_evil, slay_evil}, {kill_good, slay_good},
    {kill_undead, slay_undead}, {kill_demon, slay_demon},   {kill_orc, slay_orc},   {kill_troll, slay_troll},
    {kill_giant, slay_giant},   {kill_human, slay_human},
};

/// An ability that has no essence of its own.
struct MixedYield {
    ObjectFlag flag;
    int amount;
    std::vector<Essence> essences;
};

const MixedYield mixed_yields[] = {
    {sh_fire, 10, {Essence::brand_fire, Essence::res_fire}},
    {sh_elec, 10, {Essence::brand_elec, Essence::res_elec}},
    {sh_cold, 10, {Essence::brand_cold, Essence::res_cold}},
    {force_weapon, 5, {Essence::int_, Essence::wis}},
    {vorpal,
     5,
     {Essence::brand_pois, Essence::brand_acid, Essence::brand_elec, Essence::brand_fire, Essence::brand_cold}},
    {dec_mana, 10, {Essence::int_}},
    {xtra_might, 10, {Essence::str}},
    {xtra_shots, 10, {Essence::dex}},
};

ObjectFlags flags_with_implied_slays(const object_record& object) {
    ObjectFlags flags = object_flag_words(object);
    // A kill also counts as its slay, and each has a row in the additions, so losing both with
    // `kill_orc` yields 10 + 10 = 20 of the `slay_orc` essence.
    for (const auto& [kill, slay] : kills_and_slays) {
        if (flags.has(kill)) flags.set(slay);
    }
    return flags;
}

/// In quarters; curses and harmful abilities spoil the yield.
int yield_factor(const object_record& object) {
    const ObjectFlags flags = object_flag_words(object);
    int factor = object.cursed.has(CURSED | HEAVY_CURSE | DIVINE_CURSE) ? 3 : 4;
    // Each harmful ability takes off a quarter. A cursed object with all four ends at 3 - 4 = -1,
    // which turns a positive amount negative, and the caller raises that to 0.
    for (const ObjectFlag flag : {aggravate, no_tele, drain_exp, foul_curse}) factor -= flags.has(flag);
    return factor;
}

object_record plain_form(const object_record& object) {
    object_record plain = make_plain_object(object.kind, object.size).with_number(object.number);
    // The result replaces the record in place, so its position, link and marks must carry over.
    plain.set_pos(object.pos());
    plain.next_object = object.next_object;
    plain.marks = object.marks;
    if (object.tval == Tval::dragon_armour) plain.timeout = object.timeout;
    mark_identified(plain);
    plain.ident.set(Ident::fully_known);
    return plain;
}

void tally_lost_abilities(Tally& tally, const object_record& before, const object_record& after) {
    const ObjectFlags had = flags_with_implied_slays(before);
    const ObjectFlags kept = flags_with_implied_slays(after);

    for (const smithing_addition& addition : smithing_additions()) {
        if (!addition.flag || !had.has(*addition.flag)) continue;
        const bool is_kept = kept.has(*addition.flag);
        const bool has_strength = pval_flags.has(*addition.flag) && before.pval != 0;
        // A bonus of 3 that is lost entirely gives 3 points; if the plain form keeps the ability
        // with 1, it gives 2. A negative bonus gives negative points, which lower the tally.
        // Without a bonus, losing the ability counts as 1 point.
        const int points = has_strength ? before.pval - (is_kept ? after.pval : 0) : !is_kept;
        tally[addition.essences.front()] += unit_yield * points;
    }
    for (const MixedYield& yield : mixed_yields) {
        if (!had.has(yield.flag) || kept.has(yield.flag)) continue;
        for (const Essence essence : yield.essences) tally[essence] += yield.amount;
    }
    if (before.name2 == ego_id::two_weapons) tally[Essence::dex] += 20;
}

void tally_lost_bonuses(Tally& tally, const object_record& before, const object_record& after) {
    // Negative differences count as 0, so a penalty that disappears costs nothing: -5 to 0 yields
    // 0, while +8 to 0 yields 80.
    const auto lost = [&](auto field) { return unit_yield * std::max(before.*field - after.*field, 0); };
    if (is_weapon_or_ammo_tval(before.tval))
        tally[Essence::attack] += lost(&object_record::ds) + lost(&object_record::dd);
    tally[Essence::attack] += lost(&object_record::tohit) + lost(&object_record::todam);
    tally[Essence::defence] += lost(&object_record::ac) + lost(&object_record::toac);
}

Tally extracted_essences(const object_record& before, const object_record& after) {
    Tally tally{};
    tally_lost_abilities(tally, before, after);
    tally_lost_bonuses(tally, before, after);

    const int factor = yield_factor(before);
    for (int& amount : tally) {
        // Multiplies before dividing, so that little is lost to rounding: 30 * 1 * 3 / 4 is 22.
        // Ammunition then gives a tenth: 10 for a stack of 24 at the full factor is 240, which
        // becomes 24.
        amount = std::max(amount * before.number * factor / 4, 0);
        if (is_ammo_tval(before.tval)) amount /= 10;
    }
    return tally;
}

void store_essences(const Tally& tally) {
    if (tally == Tally{}) return show_message("エッセンスは抽出できませんでした。");

    show_message("抽出したエッセンス:");
    for (const auto& [essence, name] : named_essences()) {
        if (tally[essence] == 0) continue;
        essence_stock(essence) = std::min(essence_stock(essence) + tally[essence], max_essence_stock);
        show_message();
        show_message_formatted("%s...%d", name, tally[essence]);
    }
}

} // namespace

void extract_essences() {
    const auto item = choose_smithing_item({.question = "どのアイテムから抽出しますか？",
                                            .none_message = "抽出できるアイテムがありません。",
                                            .hook = filter_weapon_armour_or_ammo});
    if (!item) return;

    object_record& object = item->object();
    const bool is_precious = is_object_known(object) && !has_no_special_name(object);
    if (is_precious && !ask_yes_no(format_text("本当に%sから抽出してよろしいですか？", short_object_name(object))))
        return;

    // The plain form is built from the old contents before they are overwritten, and `before`
    // receives them. `object` refers to the same record, so from here on it is the plain one.
    const object_record before = std::exchange(object, plain_form(object));
    if (item->is_in_inventory()) player_creature.carried_weight += object.total_weight() - before.total_weight();
    make_kind_aware(object);
    store_essences(extracted_essences(before, object));
    finish_smith_work();
}
