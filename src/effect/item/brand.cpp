/*
 * Turns a plain weapon or a stack of bolts into an ego item and then enchants it.
 * `add_weapon_brand` lets the player choose a weapon, looks up the ego and its message, sets
 * `name2`, derives `pval` from it and hones the result. `brand_bolts_with_fire` asks nothing and
 * tries the pack slot by slot. Both turn away artifacts, egos and cursed objects, and a failed
 * attempt still returns true.
 */
#include "effect/item/brand.h"

#include <algorithm>

#include "core/enum_array.h"
#include "core/message.h"
#include "core/random.h"
#include "effect/item/enchant.h"
#include "effect/item/failure.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/location.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/make/bonus.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"

namespace {

// `text` follows directly on the weapon's name, so it starts with the particle that joins them.
struct Branding {
    int ego;
    const char* text;
};

/// In the order of `WeaponBrand`.
constexpr Branding brandings[] = {
    {ego_id::brand_cold, "は深く冷たいブルーに輝いた！"},
    {ego_id::brand_fire, "は炎のシールドに覆われた！"},
    {ego_id::chaotic, "は純ログルスに飲み込まれた。"},
    {ego_id::brand_poison, "は毒に覆われた。"},
    {ego_id::vampiric, "は血を求めている！"},
    {ego_id::unstable, "は非常に不安定になったようだ。"},
    {ego_id::slay_giant, "は巨人の血を求めている！"},
    {ego_id::slay_orc, "はオークの血を求めている！"},
    {ego_id::slay_troll, "はトロルの血を求めている！"},
    {ego_id::slay_dragon, "はドラゴンの血を求めている！"},
    {ego_id::slay_animal, "は動物の血を求めている！"},
    {ego_id::slay_undead, "は屍を求めている！"},
    {ego_id::slay_demon, "は異世界の住人の肉体を求めている！"},
    {ego_id::slay_evil, "は邪悪なる怪物を求めている！"},
    {ego_id::brand_acid, "は酸に覆われた！"},
    {ego_id::brand_lightning, "は電撃に覆われた！"},
    {ego_id::slay_human, "は人間の血を求めている！"},
    {ego_id::sharpness, "は鋭さを増した！"},
};
constexpr Branding crushing = {ego_id::earthquake, "は破壊力を増した！"};

Branding branding_for(const object_record& weapon, WeaponBrand brand) {
    // `keen` has a table entry only for swords; other weapons get the earthquake ego, which is
    // kept outside the table because no `WeaponBrand` value indexes it.
    if (brand == WeaponBrand::keen && weapon.tval != Tval::sword) return crushing;
    // A value beyond `keen` falls back to cold, which keeps the index inside the table. A new
    // brand needs both a table row and a higher limit here.
    return brandings[brand <= WeaponBrand::keen ? index_of(brand) : index_of(WeaponBrand::cold)];
}

// Reads `name2`, so the new ego must already be set. Egos not listed keep the `pval` that the
// weapon had.
int branded_pval(const object_record& weapon) {
    switch (weapon.name2) {
    case ego_id::unstable: return roll_die(2);
    case ego_id::earthquake: return level_scaled_bonus(current_level, 3);
    case ego_id::sharpness: {
        const int pval = level_scaled_bonus(current_level, 5) + 1;
        // A falcon sword is held to 2 however deep the level, while other swords keep the full
        // roll.
        return weapon.sval == sval::sword::falcon_sword ? std::min(pval, 2) : pval;
    }
    default: return weapon.pval;
    }
}

bool is_unbranded(const object_record& object) {
    return !has_artifact_name(object) && !object.is_ego() && !object.is_cursed();
}

bool takes_brand(const object_record& weapon) {
    return is_unbranded(weapon) && !weapon.is(Tval::sword, sval::sword::poison_needle) &&
           !weapon.is(Tval::sword, sval::sword::diamond_blade) &&
           !weapon.is(Tval::polearm, sval::polearm::death_scythe);
}

// Neither bonus is forced, so the 4 to 6 tries can all fail and leave the numbers as they were.
void hone(creature_record& creature, object_record& object) {
    enchant_object_bonus(creature, object, random_between(4, 6), Enchant::to_hit | Enchant::to_dam);
}

} // namespace

bool add_weapon_brand(creature_record& creature, WeaponBrand brand) {
    const auto item = prompt_select_item(creature, {.question = "どの武器を強化しますか? ",
                                                    .none_message = "強化できる武器がない。",
                                                    .sources = ItemSource::equipment,
                                                    .hook = filter_enchantable_melee_weapon,
                                                    .include_all_hands = true});
    if (!item) return false;

    object_record& weapon = item->object();
    if (!takes_brand(weapon)) {
        report_item_failure("属性付加に失敗した。");
        // The item was chosen, so this counts as an attempt and not as a cancelled prompt.
        return true;
    }
    const Branding branding = branding_for(weapon, brand);
    // Shown before `name2` changes, so the message names the weapon as it was.
    show_message_formatted("あなたの%s%s", short_object_name(weapon), branding.text);
    weapon.name2 = branding.ego;
    weapon.pval = branded_pval(weapon);
    hone(creature, weapon);
    weapon.discount = spellwork_discount;
    // `hone` reports the change only when a bonus rose, but the new ego and `pval` matter in any
    // case.
    note_gear_changed(creature);
    return true;
}

bool brand_bolts_with_fire() {
    creature_record& player = player_creature;
    for (int which = 0; which < slot::pack_size; ++which) {
        object_record& bolts = player.inventory[which];
        // The chance comes last, so it is rolled only for suitable stacks. Each has 1 in 4 to be
        // taken, and with two of them the spell works about 44% of the time.
        if (bolts.tval != Tval::bolt || !is_unbranded(bolts) || bolts.is_broken() || percent_chance(75)) continue;
        show_message("クロスボウの矢が炎のオーラに包まれた！");
        bolts.name2 = ego_id::flame_ammo;
        hone(player, bolts);
        // One stack at most is branded per call.
        return true;
    }
    report_item_failure("炎で強化するのに失敗した。");
    return true;
}
