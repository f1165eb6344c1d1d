/*
 * Turns one attack on the player's body into damage and side effects. The `rules` table pairs an
 * effect with the words a blind player gets and a function that works on a `PlayerHit`. Such a
 * function scales `hit.damage`, deals it through `hurt` or an element's own damage function, and
 * adds ailments or pack damage through the hit's helpers. Order matters: a roll based on
 * `hit.damage` sees the figure as it stands at that moment, and effects placed before `hurt`
 * strike a player who has not yet lost the hit points. Functions that heal, hasten or are parried
 * set `damage` to zero instead.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/kinds.h"
#include "creature/polymorph.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/elemental_harm.h"
#include "effect/item/enchant.h"
#include "effect/item/item_harm.h"
#include "effect/nexus.h"
#include "effect/projection/player/hit.h"
#include "effect/teleport/teleport.h"
#include "magic/power/mutation.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/damage_kind.h"
#include "model/flag_words.h"
#include "model/race.h"
#include "model/slot.h"
#include "model/stat.h"
#include "model/trait.h"

namespace {

void plain(PlayerHit& hit) {
    hit.hurt();
}

// The damage function is a template argument, so each instance fits the plain function pointer of
// a `PlayerRule`. It takes the place of `hurt`, so its result has to be stored in `damage_taken`
// here.
template <auto element_damage>
void elemental(PlayerHit& hit) {
    hit.damage_taken = element_damage(hit.player, hit.damage, hit.killer, hit.power);
}

/// Breaks what is fragile in the pack; for a `guarded` player, only one time in `rarity`.
void shatter_pack(const PlayerHit& hit, int percent, bool guarded, int rarity) {
    if (!hit.shadow_miss && (!guarded || one_in(rarity))) hit.harm_pack(object_destroyable_by_cold, percent);
}

// The die has damage / 3 + 5 sides and stops growing at 35: 30 damage gives 15 sides, 90 gives 35,
// and 300 still gives 35.
int roll_shock_stun(const PlayerHit& hit) {
    return roll_die(hit.damage > 90 ? 35 : hit.damage / 3 + 5);
}

/// The damage and the sickness of a poison, whose damage each resistance `weakens`. True when the player fell sick.
bool intoxicate(PlayerHit& hit, int (*weaken)(int damage)) {
    creature_record& player = hit.player;
    // The two protections stack. For 60 poison damage the first leaves (60 + 2) / 3 = 20 and the
    // second (20 + 2) / 3 = 7; for radiation the steps are 60, 24 and 10.
    if (player.resists(Resist::poison)) hit.damage = weaken(hit.damage);
    if (player.opposes_poison()) hit.damage = weaken(hit.damage);

    // Either protection alone keeps the sickness off entirely, so whenever this is true the damage
    // below is the full, unweakened figure.
    const bool sickens = !player.resists(Resist::poison) && !player.opposes_poison() && !hit.shadow_miss;
    if (sickens && one_in(16)) decrease_stat(player, Stat::constitution);
    hit.hurt();
    // The setter takes the new total, so the turns already running are added in; a stronger poison
    // can last longer, and 10 turns are added at the least.
    if (sickens) set_timed_poisoned(player, player.timed_poisoned + random_below(hit.damage) + 10);
    return sickens;
}

void poison(PlayerHit& hit) {
    intoxicate(hit, [](int damage) { return (damage + 2) / 3; });
}

void radiation(PlayerHit& hit) {
    // Mutation and pack damage follow only when the player fell sick, so poison protection and a
    // shadow miss stop them too. The death test keeps a killed player from being transformed.
    if (!intoxicate(hit, [](int damage) { return (2 * damage + 2) / 5; }) || hit.player.is_dead) return;
    if (one_in(5)) {
        show_message("奇形的な変身を遂げた！");
        // Over both rolls a sickened player is polymorphed 1 time in 20 and has two stats swapped
        // 3 times in 20.
        if (one_in(4)) {
            polymorph_self(hit.player);
        } else {
            swap_two_random_stats(hit.player);
        }
    }
    if (one_in(6)) hit.harm_pack(object_destroyable_by_acid, 2);
}

bool leans_to(const creature_record& creature, Alignment axis) {
    // The threshold is strict: a value of exactly 10 does not count as leaning.
    return creature.alignment_axes[axis] > 10;
}

void holy_fire(PlayerHit& hit) {
    // Good is tested first, so a player who leans both ways gets the halving. From 60 damage a
    // good player takes 30, an evil one 120 and any other 60.
    if (leans_to(hit.player, Alignment::good)) {
        hit.damage /= 2;
    } else if (leans_to(hit.player, Alignment::evil)) {
        hit.damage *= 2;
    }
    hit.hurt();
}

void hell_fire(PlayerHit& hit) {
    // Unlike holy fire, this has no branch that spares the opposite side: an evil player takes the
    // plain amount.
    if (leans_to(hit.player, Alignment::good)) hit.damage *= 2;
    hit.hurt();
}

void arrow(PlayerHit& hit) {
    const auto holds_the_sword = [&](int hand) {
        return hit.player.inventory[hand].name1 == artifact_id::arrow_cutting_sword;
    };
    // Parrying takes sight and the sword in either hand; a blind player is hit even while holding
    // it.
    if (hit.player.timed_blind != 0 || (!holds_the_sword(slot::first_hand) && !holds_the_sword(slot::second_hand)))
        return hit.hurt();
    show_message("矢を斬り捨てた！");
    // `hurt` is not called on this path, so `damage_taken` keeps its initial zero as well.
    hit.damage = 0;
}

void plasma(PlayerHit& hit) {
    const creature_record& player = hit.player;
    hit.hurt();
    // The die has damage * 3 / 4 + 5 sides up to 40 damage, where it reaches 35 and stays: 20
    // damage gives 20 sides.
    hit.stun([&] { return roll_die(hit.damage > 40 ? 35 : hit.damage * 3 / 4 + 5); });
    // Any one of the three protections from fire spares the pack completely, with no roll.
    if (!player.resists(Resist::fire) && !player.opposes_fire() && !player.immune_fire)
        hit.harm_pack(object_destroyable_by_fire, 3);
}

void nether(PlayerHit& hit) {
    creature_record& player = hit.player;
    if (player.resists(Resist::nether)) {
        // One share out of 8 to 11 is left, so 80 damage drops to between 10 and 7.
        hit.resist(1);
    } else if (!hit.shadow_miss) {
        drain_experience(player, 200 + player.exp / 100, 200 + player.exp / 1000, 75);
    }
    // Healing needs both a real hit and an undead player; a double's blow goes through `hurt` even
    // then.
    if (hit.shadow_miss || !is_undead_creature(player)) return hit.hurt();

    show_message("気分がよくなった。");
    // `exchange` empties the damage while its old value heals a quarter: 80 heals 20. Resistance
    // was applied first, so a resisting undead player gains only 1 or 2 from the same 80.
    heal_hit_points(player, std::exchange(hit.damage, 0) / 4);
    // The healing path skips `hurt`, so the power has to be offered for learning explicitly.
    hit.teach_power();
}

void water(PlayerHit& hit) {
    hit.stun([] { return roll_die(40); });
    hit.confuse([] { return roll_die(5) + 5; });
    if (!hit.shadow_miss && one_in(5)) hit.harm_pack(object_destroyable_by_cold, 3);
    hit.hurt();
}

// Call this only for a real hit on a player without chaos resistance. The mutation and the
// experience drain do not look at `shadow_miss` themselves.
void warp_body(const PlayerHit& hit) {
    creature_record& player = hit.player;
    hit.hallucinate([] { return roll_die(10); });
    if (one_in(3)) {
        show_message("あなたの身体はカオスの力で捻じ曲げられた！");
        add_mutation(player, random_mutation, true);
    }
    // Nether resistance, not chaos resistance, protects the experience here.
    if (!player.resists(Resist::nether)) drain_experience(player, 5000 + player.exp / 100, 500 + player.exp / 1000, 75);
}

void chaos(PlayerHit& hit) {
    const bool resisted = hit.player.resists(Resist::chaos);
    if (resisted) hit.resist(6);
    // Chaos resistance lowers the damage but does not prevent this; `can_suffer` asks for
    // confusion resistance instead.
    hit.confuse([] { return roll_die(20) + 10; });
    if (!resisted && !hit.shadow_miss) warp_body(hit);
    // A resistant player still risks the pack 1 time in 9. The roll is skipped for everyone else.
    if (!hit.shadow_miss && (!resisted || one_in(9))) {
        hit.harm_pack(object_destroyable_by_lightning, 2);
        hit.harm_pack(object_destroyable_by_fire, 2);
    }
    hit.hurt();
}

void shards(PlayerHit& hit) {
    const bool resisted = hit.player.resists(Resist::shards);
    if (resisted) {
        hit.resist(6);
    } else {
        // Reached only without resistance, so the cut is lengthened by the whole damage of the
        // hit.
        hit.cut([&] { return hit.damage; });
    }
    shatter_pack(hit, 2, resisted, 13);
    hit.hurt();
}

void sound(PlayerHit& hit) {
    const bool resisted = hit.player.resists(Resist::sound);
    if (resisted) hit.resist(5);
    // Sound resistance also blocks stunning in `can_suffer`, so when this roll does happen it sees
    // unreduced damage.
    hit.stun([&] { return roll_shock_stun(hit); });
    shatter_pack(hit, 2, resisted, 13);
    hit.hurt();
}

void confusion(PlayerHit& hit) {
    if (hit.player.resists_confusion) hit.resist(5);
    hit.confuse([] { return roll_die(20) + 10; });
    hit.hurt();
}

void disenchantment(PlayerHit& hit) {
    if (hit.player.resists(Resist::disenchantment)) {
        hit.resist(6);
    } else if (!hit.shadow_miss) {
        disenchant_worn_item(hit.player);
    }
    hit.hurt();
}

void nexus(PlayerHit& hit) {
    if (hit.player.resists(Resist::nexus)) {
        hit.resist(6);
    } else if (!hit.shadow_miss) {
        // The caster can be null, as for a trap. The scrambling comes before the damage is dealt.
        nexus_scramble_player(hit.player, hit.caster.get());
    }
    hit.hurt();
}

void force(PlayerHit& hit) {
    hit.stun([] { return roll_die(20); });
    hit.hurt();
}

void rocket(PlayerHit& hit) {
    const bool resisted = hit.player.resists(Resist::shards);
    hit.stun([] { return roll_die(20); });
    if (resisted) {
        // The reduction is a fixed half, not the random share of `resist`. From 90 damage a
        // resistant player takes 45 and no cut; any other takes 90 and a cut of 45.
        hit.damage /= 2;
    } else {
        hit.cut([&] { return hit.damage / 2; });
    }
    shatter_pack(hit, 3, resisted, 12);
    hit.hurt();
}

void inertia(PlayerHit& hit) {
    hit.slow();
    hit.hurt();
}

void resist_or_go_blind(PlayerHit& hit, Resist element) {
    if (hit.player.resists(element)) {
        hit.resist(4);
    } else if (hit.player.timed_blind == 0) {
        hit.blind([] { return roll_die(5) + 2; });
    }
}

// Sets the timer directly, so the bonuses, the monsters' state and the displays that depend on the
// form have to be marked for refresh here.
void burn_away_wraith_form(creature_record& player) {
    player.timed_wraith_form = 0;
    show_message("閃光のため非物質的な影の存在でいられなくなった。");
    player.update_word |= Update::monsters | Update::bonuses;
    window_word |= Window::overhead | Window::dungeon_view;
    redraw_word |= Redraw::map | Redraw::effects;
}

void light(PlayerHit& hit) {
    creature_record& player = hit.player;
    resist_or_go_blind(hit, Resist::light);
    if (creature_has_trait(Trait::weak_to_light, player)) {
        if (!hit.shadow_miss) show_message("光で肉体が焦がされた！");
        // The multipliers compound: 40 damage becomes 80 for a player weak to light, and 160 if
        // that player is also in wraith form.
        hit.damage *= 2;
    } else if (player.race1 == Race::s_fairy && player.shape_kind == Shape::none) {
        // The racial penalty applies only in the player's own shape and never on top of the
        // weakness above; 30 damage becomes 40.
        hit.damage = hit.damage * 4 / 3;
    }
    if (player.timed_wraith_form != 0) hit.damage *= 2;
    hit.hurt();
    // The form is ended after the damage, so it is still in force while the doubled blow lands. A
    // double's blow leaves it alone.
    if (player.timed_wraith_form != 0 && !hit.shadow_miss) burn_away_wraith_form(player);
}

void darkness(PlayerHit& hit) {
    resist_or_go_blind(hit, Resist::dark);
    hit.hurt();
}

void wither_stat(creature_record& player, Stat stat, int eighths_left) {
    // Multiplies before dividing, so that little is lost to rounding: 16 with six eighths left
    // becomes 12. The result never falls below 3.
    player.stat_current[stat] = std::max(player.stat_current[stat] * eighths_left / 8, 3);
    player.update_word |= Update::bonuses;
}

void turn_back_time(creature_record& player) {
    // Looked up by `Stat`, so the words must stay in the order of that enumeration.
    static constexpr PerStat<const char*> virtues = {"力強さ", "聡明さ", "賢明さ", "器用さ", "頑丈さ", "美しさ"};
    const int draw = random_below(10);
    // Of ten equally likely draws, 0 to 4 cost experience, 5 to 8 wither one stat to six eighths,
    // and 9 withers them all to seven eighths.
    if (draw < 5) {
        // An android loses nothing on these draws and gets no message, though the other draws harm
        // it as usual.
        if (is_android(player)) return;
        show_message_formatted("%sの時の流れが逆戻りしたようだ。", player.name);
        // With 10000 experience the loss is 100 + 2 * 100 = 300.
        lose_experience(player, 100 + 2 * (player.exp / 100));
    } else if (draw < 9) {
        const Stat stat = random_choice(all_stats);
        show_message_formatted("%sの%sが大きく損なわれた。", player.name, virtues[stat]);
        wither_stat(player, stat, 6);
    } else {
        show_message_formatted("%sの能力が大きく衰えた。", player.name);
        for (const Stat stat : all_stats) wither_stat(player, stat, 7);
    }
}

void time_warp(PlayerHit& hit) {
    if (hit.player.resists(Resist::time)) {
        hit.resist(4);
        show_message_formatted("%sは時間が通り過ぎていく様子を感じた。", hit.player.name);
    } else if (!hit.shadow_miss) {
        // `turn_back_time` makes no check for a shadow miss, which is why the branch does.
        turn_back_time(hit.player);
    }
    hit.hurt();
}

void gravity(PlayerHit& hit) {
    show_message("周辺の重力がゆがんだ。");
    // The displacement comes before the damage, so `hurt` runs with the player already at the new
    // position.
    if (!hit.shadow_miss) teleport_player_by_distance(hit.player, 5);
    if (hit.player.can_fly) {
        // Flying takes off a third, 90 becoming 60, and also avoids the slowing and the stun. It
        // further guards the pack, which then breaks only 1 time in 13.
        hit.damage = hit.damage * 2 / 3;
    } else {
        hit.slow();
        hit.stun([&] { return roll_shock_stun(hit); });
    }
    shatter_pack(hit, 2, hit.player.can_fly, 13);
    hit.hurt();
}

void ice(PlayerHit& hit) {
    const creature_record& player = hit.player;
    // The cold damage function sets `damage_taken`; the ailments that follow need no damage figure
    // and roll fixed dice.
    elemental<cold_damage_player>(hit);
    if (!player.resists(Resist::shards)) hit.cut([] { return roll_dice(5, 8); });
    hit.stun([] { return roll_die(15); });
    // Immunity spares the pack outright, while resistance or temporary protection only cuts the
    // risk to 1 in 12.
    if (!player.immune_cold) shatter_pack(hit, 3, player.resists(Resist::cold) || player.opposes_cold(), 12);
}

void meteor(PlayerHit& hit) {
    hit.hurt();
    // Shards resistance protects the pack 12 times in 13. Fire immunity then spares only what
    // burns; what cold breaks is still at risk.
    if (hit.shadow_miss || (hit.player.resists(Resist::shards) && !one_in(13))) return;
    if (!hit.player.immune_fire) hit.harm_pack(object_destroyable_by_fire, 2);
    hit.harm_pack(object_destroyable_by_cold, 2);
}

void death_ray(PlayerHit& hit) {
    if (has_living_body(hit.player)) return hit.hurt();
    hit.damage = 0;
}

void heal(PlayerHit& hit) {
    creature_record& player = hit.player;
    // The damage figure is the amount healed and is zeroed so that nothing counts it as harm.
    // Healing stops at the maximum: 30 of 50 hit points and a strength of 40 give 50.
    player.hp = std::min(player.hp + std::exchange(hit.damage, 0), player.max_hp);
    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
}

void haste(PlayerHit& hit) {
    // Cleared before the shadow test, so a blow on a double reports no damage either.
    hit.damage = 0;
    if (!hit.shadow_miss) set_timed_fast(hit.player, hit.player.timed_fast + roll_die(5));
}

void slow(PlayerHit& hit) {
    hit.damage = 0;
    hit.slow();
}

constexpr const char* by_something = "何かで攻撃された！";
constexpr const char* by_something_sharp = "何か鋭いもので攻撃された！";
constexpr const char* by_something_slow = "何か遅いもので攻撃された！";
constexpr const char* by_magic = "魔法のオーラで攻撃された！";

// A row needs a function taking a `PlayerHit`. The lambda differs from `plain` only in the kind of
// damage it deals, which the default argument of `hurt` would not give.
constexpr PlayerRule rules[] = {
    {GF_ACID, "酸で攻撃された！", elemental<acid_damage_player>},
    {GF_FIRE, "火炎で攻撃された！", elemental<fire_damage_player>},
    {GF_COLD, "冷気で攻撃された！", elemental<cold_damage_player>},
    {GF_ELEC, "電撃で攻撃された！", elemental<lightning_damage_player>},
    {GF_POIS, "毒で攻撃された！", poison},
    {GF_NUKE, "放射能で攻撃された！", radiation},
    {GF_MISSILE, by_something, plain},
    {GF_MANA, by_magic, plain},
    {GF_SEEKER, by_magic, plain},
    {GF_SUPER_RAY, by_magic, plain},
    {GF_DISINTEGRATE, "純粋なエネルギーで攻撃された！", plain},
    {GF_PSY_SPEAR, "エネルギーの塊で攻撃された！", [](PlayerHit& hit) { hit.hurt(DamageKind::cutting); }},
    {GF_HOLY_FIRE, by_something, holy_fire},
    {GF_HELL_FIRE, by_something, hell_fire},
    {GF_ARROW, by_something_sharp, arrow},
    {GF_PLASMA, "何かとても熱いもので攻撃された！", plasma},
    {GF_NETHER, "地獄の力で攻撃された！", nether},
    {GF_WATER, "何か湿ったもので攻撃された！", water},
    {GF_CHAOS, "無秩序の波動で攻撃された！", chaos},
    {GF_SHARDS, by_something_sharp, shards},
    {GF_SOUND, "轟音で攻撃された！", sound},
    {GF_CONFUSION, "何か混乱するもので攻撃された！", confusion},
    {GF_DISENCHANT, "何かさえないもので攻撃された！", disenchantment},
    {GF_NEXUS, "何か奇妙なもので攻撃された！", nexus},
    {GF_FORCE, "運動エネルギーで攻撃された！", force},
    {GF_ROCKET, "爆発があった！", rocket},
    {GF_INERTIA, by_something_slow, inertia},
    {GF_LITE, by_something, light},
    {GF_DARK, by_something, darkness},
    {GF_TIME, "過去からの衝撃に攻撃された！", time_warp},
    {GF_GRAVITY, "何か重いもので攻撃された！", gravity},
    {GF_ICE, "何か鋭く冷たいもので攻撃された！", ice},
    {GF_METEOR, "何かが空からあなたの頭上に落ちてきた！", meteor},
    {GF_DEATH_RAY, "何か非常に冷たいもので攻撃された！", death_ray},
    {GF_OLD_HEAL, "何らかの攻撃によって気分がよくなった。", heal},
    {GF_OLD_SPEED, by_something, haste},
    {GF_OLD_SLOW, by_something_slow, slow},
};

} // namespace

std::span<const PlayerRule> bodily_player_rules() {
    // The array has static storage, so the span stays valid for the whole run.
    return rules;
}
