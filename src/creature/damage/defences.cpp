/*
 * Works out how much of a blow gets through: first the amount grows for a target with an open
 * guard, then barrier, illusions, wraith form and the empty mind may stop or halve it.
 */
#include "creature/damage/defences.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "model/creature.h"

namespace {

/// From this amount on, invulnerability is no help.
constexpr int irresistible_damage = 9000;

bool passes_barrier(DamageKind kind) {
    if (kind == DamageKind::cutting) {
        show_message("バリアが切り裂かれた！");
        return true;
    }
    if (!one_in(13)) return false;
    show_message("無敵のバリアを破って攻撃された！");
    return true;
}

bool passes_illusions(DamageKind kind) {
    if (kind == DamageKind::cutting) show_message("幻影もろとも体が切り裂かれた！");
    if (kind != DamageKind::attack) return true;
    show_message("攻撃は幻影に命中し、あなたには届かなかった。");
    return false;
}

// A blow of 1 halves to 0, and a coin toss then decides whether it counts as 1 after all.
int halved(int amount) {
    amount /= 2;
    return amount == 0 && one_in(2) ? 1 : amount;
}

} // namespace

int damage_with_open_guard(const creature_record& target, int amount) {
    if (target.reckless_attack) amount *= 2;
    // A fifth more, rounded up and reckoned after the doubling: 11 becomes 22, then 27.
    if (target.defence_bits.has(DefenceBit::form_quick_draw)) amount += (amount + 4) / 5;
    return amount;
}

std::optional<int> damage_past_defences(const creature_record& target, DamageKind kind, int amount) {
    if (is_one_of(kind, DamageKind::direct, DamageKind::fatigue)) return amount;
    // `passes_barrier` stands last because it rolls dice and shows messages.
    if (target.is_invulnerable() && amount < irresistible_damage && !passes_barrier(kind)) return std::nullopt;
    if (is_shadowed(target) && !passes_illusions(kind)) return std::nullopt;

    if (target.timed_wraith_form != 0) {
        if (kind == DamageKind::cutting) {
            show_message("半物質の体が切り裂かれた！");
        } else {
            amount = halved(amount);
        }
    }
    return target.defence_bits.has(DefenceBit::form_empty_mind) ? halved(amount) : amount;
}
