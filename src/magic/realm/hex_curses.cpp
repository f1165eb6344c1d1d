/*
 * Lets a caster lay a curse on a worn weapon or piece of armour, or draw mana out of worn gear
 * that is already cursed. Both laying hexes run through curse_worn, which asks for the item and
 * for consent, and then either has the object throw the curse back or hands it to lay_curse.
 * Changes are written straight into the chosen object's curse bits, extra flags or bonuses.
 * drain_curse reads the same curse bits to decide how much mana it gives and whether the curse may
 * be lifted.
 */
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "magic/realm/hex.h"
#include "magic/realm/hex_steps.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/object.h"
#include "monster/equipment_curse.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"

namespace {

/// The curse bits that count as a curse for draining: the three degrees of being stuck and the first effects.
constexpr std::uint32_t drainable_curse_bits = 0xff;

/// An artifact or a blessed object may throw the curse back, and may wear a little in doing so.
bool throws_curse_back(object_record& object, const std::string& name) {
    const bool resists = has_artifact_name(object) || object_flag_words(object).has(ObjectFlag::blessed);
    // The die is rolled for every object, but only an artifact or a blessed object can win it, two
    // times in three.
    if (random_below(3) == 0 || !resists) return false;
    show_message_formatted("%s は呪いを跳ね返した。", name);
    if (random_below(3) != 0) return true;
    for (std::int16_t* bonus : {&object.todam, &object.tohit, &object.toac}) {
        // (random_below(3) + 1) % 2 is 1 for rolls 0 and 2 and 0 for roll 1, so a positive bonus
        // drops by one two times in three. Zero and negative bonuses are left alone.
        if (*bonus > 0) *bonus = static_cast<std::int16_t>(std::max(*bonus - (random_below(3) + 1) % 2, 0));
    }
    show_message_formatted("%s は劣化してしまった。", name);
    return true;
}

/// The rare blood curse, which gives terrible strength with it. True when it fell.
bool lay_blood_curse(object_record& object, bool weapon) {
    if (!one_in(666)) return false;
    object.cursed.set(CURSE_ANCIENT_GRUDGE);
    // This roll is reached only after the first came up, so both succeed about once in 443,556
    // tries.
    if (one_in(666)) {
        object.cursed.set(DIVINE_CURSE);
        object.extra_flags.set(ObjectFlag::aggravate);
        // An initializer_list only points at its array, and naming both lists keeps the arrays
        // alive for the loop below.
        const std::initializer_list<ObjectFlag> gifts = {ObjectFlag::vampiric, ObjectFlag::vorpal};
        const std::initializer_list<ObjectFlag> wards = {ObjectFlag::res_pois, ObjectFlag::res_dark,
                                                         ObjectFlag::res_nether};
        for (const ObjectFlag gift : weapon ? gifts : wards) object.extra_flags.set(gift);
        show_message("血だ！血だ！血だ！");
    }
    return true;
}

void lay_curse(object_record& object, const std::string& name, bool weapon) {
    show_message_formatted("恐怖の暗黒オーラがあなたの%sを包み込んだ！", name);
    object.cursed.set(CURSED);
    bool blood = false;
    // Plain objects stop at CURSED and a light effect. Only artifacts and ego items risk the heavy
    // degree or the blood curse, and the blood curse turns the random effect heavy as well.
    if (has_artifact_name(object) || object.is_ego()) {
        if (one_in(3)) object.cursed.set(HEAVY_CURSE);
        blood = lay_blood_curse(object, weapon);
    }
    object.cursed.set(random_curse_flag(object, blood ? CurseSeverity::heavy : CurseSeverity::light));
}

// False means that the caster backed out at either prompt, with nothing changed. A curse that is
// thrown back still returns true, so the cast counts as made.
bool curse_worn(creature_record& caster, bool weapon) {
    const auto item =
        prompt_select_item(caster, {.question = "どれを呪いますか？",
                                    .none_message = weapon ? "武器を装備していない。" : "防具を装備していない。",
                                    .sources = ItemSource::equipment,
                                    .hook = weapon ? ItemHook(is_hex_weapon_target) : ItemHook(filter_armour)});
    if (!item) return false;
    object_record& object = **item;
    const std::string name = describe_object(caster, object, ObjectDesc::name_only);
    if (!ask_yes_no(format_text("本当に %s を呪いますか？", name))) return false;

    if (!throws_curse_back(object, name)) lay_curse(object, name, weapon);
    // Needed on both paths, as a thrown-back curse can lower the bonuses and a laid one sets
    // flags.
    caster.update_word |= Update::bonuses;
    return true;
}

} // namespace

bool is_hex_weapon_target(const creature_record&, const object_record& object) {
    return is_melee_weapon_tval(object.tval);
}

bool is_cursed_item(const creature_record&, const object_record& object) {
    return (object.cursed.word() & drainable_curse_bits) != 0;
}

bool curse_weapon(creature_record& caster) {
    return curse_worn(caster, true);
}

bool curse_armour(creature_record& caster) {
    return curse_worn(caster, false);
}

bool drain_curse(creature_record& caster) {
    const auto item = prompt_select_item(caster, {.question = "どの装備品から吸収しますか？",
                                                  .none_message = "呪われたアイテムを装備していない。",
                                                  .sources = ItemSource::equipment,
                                                  .hook = is_cursed_item});
    if (!item) return false;
    object_record& object = **item;
    const int level = caster.level;
    // At level 50 this gives 11 to 20 mana: 0 to 9 from the roll, plus 10, plus 1.
    caster.mana += random_below(level / 5) + level / 5 + 1;
    if (object_flag_words(object).has(ObjectFlag::foul_curse) || object.cursed.has(CURSE_ANCIENT_GRUDGE)) {
        caster.mana += random_below(5) + 1;
    }
    caster.mana = std::min(caster.mana, caster.max_mana);

    // A divine curse yields its mana but is not lifted here.
    if (object.cursed.has(DIVINE_CURSE)) return true;
    // HEAVY_CURSE is tested first because lay_curse sets it on top of CURSED, and such an item
    // gets 1 chance in 7, not 1 in 3. Zero means that neither degree is set, and skips the roll.
    const int chance = object.cursed.has(HEAVY_CURSE) ? 7 : object.cursed.has(CURSED) ? 3 : 0;
    if (chance != 0 && one_in(chance)) {
        show_message("呪いを全て吸い取った。");
        // Empties the curse bits only; whatever sits in extra_flags stays on the object.
        object.cursed = {};
    }
    return true;
}
