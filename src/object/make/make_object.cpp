/*
 * Builds objects, from a plain item of a given kind up to random finds and gold.
 * `create_random_object` tries for an instant artifact, otherwise draws a kind and makes a plain
 * object of it, and then hands it to `enchant_new_object` for its quality. The draw shares
 * `kind_hook` and the allocation table with the kind choice code, and `draw_kind` resets both
 * after using a hook.
 */
#include "object/make/make_object.h"

#include <algorithm>
#include <limits>

#include "core/message.h"
#include "core/random.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/sval.h"
#include "monster/equipment_curse.h"
#include "object/artifact/fixed_artifact.h"
#include "object/describe/describe_object.h"
#include "object/make/kind_choice.h"
#include "object/predicates.h"

namespace {

constexpr int max_16_bits = std::numeric_limits<std::int16_t>::max();

/// Draws a kind under the caller's `kind_hook`, or that of good objects, and leaves no hook behind.
int draw_kind(bool good, int level) {
    if (good && kind_hook == nullptr) kind_hook = kind_suits_good_object;
    // Without a hook the table is used as it stands, so whoever changes the hook has to leave the
    // table prepared to match.
    if (kind_hook == nullptr) return choose_object_kind({}, level);

    prepare_kind_allocation();
    // Good objects are drawn as if ten levels deeper, also when the caller brought its own hook.
    const int kind = choose_object_kind({}, good ? level + 10 : level);
    kind_hook = nullptr;
    // Clearing the hook is not enough: `weight_b` would keep the filtered values and narrow later
    // draws.
    prepare_kind_allocation();
    return kind;
}

bool is_out_of_depth(const object_record& object) {
    return (object.is_fixed_artifact() ? a_info[object.name1].level : k_info[object.kind].level) > current_level;
}

int choose_coin() {
    const int level = std::max<int>(object_generation_level, 0);
    // At level 20 this gives 1 to 12. One time in ten 1 to 21 is added, otherwise 1 is taken off,
    // and the clamp keeps the result within the 18 coin rows. A set `coin_type` replaces the roll
    // but is clamped too.
    int coin = (random_below(level + 2) + 3) / 2;
    coin += one_in(10) ? roll_die(level + 1) : -1;
    return std::clamp(coin_type != 0 ? coin_type : coin, 0, coin_kind_count - 1);
}

} // namespace

std::int64_t scale_by_size(std::int64_t amount, int size) {
    // An amount of 100 at size 15 gives 150 and then 225. Both divisions round down, so small
    // amounts lose a little: 15 at size 5 gives 7 and then 3.
    return size == 0 ? amount : size * (amount * size / standard_object_size) / standard_object_size;
}

void set_size_and_weight(object_record& object, int size, int standard_weight) {
    object.size = size;
    // The scaling is done in 64 bits and cut to 32767 before it is stored. Weight 500 at size 100
    // would come to 50000.
    object.wgt = std::min<std::int64_t>(scale_by_size(standard_weight, size), max_16_bits);
}

// Flags are only ever added, so curses from the kind, an ego and an artifact pile up. Each random
// curse is picked with the object at hand, so its kind and class should be filled in first.
void apply_generation_curses(object_record& object, GenerationFlags flags) {
    using enum GenerationFlag;
    if (flags.has(cursed)) object.cursed |= CURSED;
    if (flags.has(heavy_curse)) object.cursed |= HEAVY_CURSE;
    if (flags.has(divine_curse)) object.cursed |= DIVINE_CURSE;
    if (flags.has(random_curse0)) object.cursed |= random_curse_flag(object, CurseSeverity::light);
    if (flags.has(random_curse1)) object.cursed |= random_curse_flag(object, CurseSeverity::medium);
    if (flags.has(random_curse2)) object.cursed |= random_curse_flag(object, CurseSeverity::heavy);
}

void init_object_from_kind(int size, object_record& object, int kind) {
    const ObjectKind& row = k_info[kind];
    // Clears everything the record held, so nothing of a former object carries over.
    object = {};
    object.kind = kind;
    object.tval = row.tval;
    object.sval = row.sval;
    object.number = 1;
    set_size_and_weight(object, size, row.weight);
    copy_combat_values(object, row);

    if (row.cost < 1) object.ident |= Ident::broken;
    apply_generation_curses(object, row.gen_flags);

    // These kinds give their fuel as their pval.
    if (object.tval == Tval::flask || is_fuelled_light(object)) object.xtra4 = std::exchange(object.pval, 0);
    if (object.is(Tval::cloak, sval::cloak::elven) || object.is(Tval::soft_armour, sval::soft_armour::black_garb)) {
        object.pval = roll_die(4);
    }
}

object_record make_plain_object(int kind, int size) {
    object_record object;
    init_object_from_kind(size, object, kind);
    return object;
}

object_record make_plain_object(Tval tval, int sval, int size) {
    return make_plain_object(find_object_kind(tval, sval), size);
}

bool create_random_object(object_record& object, MakeModes mode, int level) {
    const bool good = mode.has(MakeMode::good);
    // One good object in 10, or one other in 1000, tries to be an instant artifact. When that
    // fails, a kind is drawn as usual.
    if (!one_in(good ? 10 : 1000) || !make_instant_artifact(object)) {
        const int kind = draw_kind(good, level);
        if (kind == 0) return false;
        object = make_plain_object(kind);
    }
    enchant_new_object(object, player_creature, level, mode);

    const bool comes_in_bundles = object.tval == Tval::spike || is_ammo_tval(object.tval);
    // Comes after the enchanting, because only then is it known whether the ammunition became a
    // fixed artifact, which stays single.
    if (comes_in_bundles && !object.is_fixed_artifact()) object.number = roll_dice(6, 7);

    if (cheat_peek && !object.is_cursed() && !object.is_broken() && is_out_of_depth(object)) {
        announce_special_object(object);
    }
    return true;
}

void make_gold_object(object_record& object, int value) {
    object = make_plain_object(first_coin_kind + choose_coin());
    if (value <= 0) {
        const int cost = k_info[object.kind].cost;
        // A coin of cost 10 is worth 10 + 8 * (1 to 10) + (1 to 8), so 19 to 98. The worth is kept
        // in the pval, which is why it is limited to 16 bits.
        value = cost + 8 * roll_die(cost);
        value += roll_die(8);
    }
    object.pval = std::min(value, max_16_bits);
}

void announce_special_object(const object_record& object) {
    const std::string name = describe_object(object, ObjectDesc::name_only | ObjectDesc::as_known);
    // The order of the tests decides the wording. A random artifact is reported without its name,
    // and the last case also serves plain objects found out of depth.
    if (object.is_fixed_artifact()) {
        show_message_formatted("伝説のアイテム (%s)", name);
    } else if (object.is_random_artifact()) {
        show_message("ランダム・アーティファクト");
    } else {
        show_message_formatted(object.is_ego() ? "名のあるアイテム (%s)" : "アイテム (%s)", name);
    }
}
