/*
 * Holds the powers that mostly act on the caster, on the player's place or effects, or on the
 * ground nearby, without a projection or damage roll of their own. find_self_power looks the trait
 * up in self_powers and pairs the row's routine with its direct-only mark. The routines work
 * through the shared CastContext, telling the player and then calling the game routine that does
 * the work, and some set redraw or update flags so that the display follows. Where the player is
 * the victim, offer_learning is called as well.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/teleport/teleport.h"
#include "magic/realm/chant.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/species_id.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/spell/cast_context.h"
#include "monster/turn/turns.h"

namespace {

constexpr int blink_distance = 10;
constexpr int effect_radius = 3;

/// What some players cry out when their magic is taken from them or they are sent away.
void exclaim(const creature_record& player) {
    // Either the personality or a rocket launcher in the launcher slot brings the first cry, and
    // it wins over the second. Other players say nothing.
    if (player.personality == Personality::combat ||
        player.inventory[slot::launcher].name1 == artifact_id::rocket_launcher) {
        show_message("「待て、まだ話は終わっていないぞ！」");
    } else if (player.personality == Personality::chargeman) {
        show_message("「ちくしょう、覚えてろよ！」");
    }
}

bool scream(CastContext& cast) {
    show_message_formatted("%^sがかん高い金切り声をあげた。", cast.name);
    provoke_nearby_monsters(&cast.caster);
    return true;
}

bool dispel_player(CastContext& cast) {
    cast.tell("%^sが何かを力強くつぶやいた。", "%^sが魔力消去の呪文を念じた。");
    dispel_timed_effects(cast.player);
    // A ridden mount loses its timed effects along with the rider.
    if (cast.player.is_riding()) dispel_timed_effects(monster_list[cast.player.mount_index]);
    exclaim(cast.player);
    cast.offer_learning();
    return true;
}

bool haste_self(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sが自分の体に念を送った。");
    // Adds 100 to whatever haste is left, and announces it only when set_timed_fast reports true.
    if (set_timed_fast(cast.caster, cast.caster.timed_fast + 100))
        show_message_formatted("%^sの動きが速くなった。", cast.name);
    return true;
}

bool heal_self(CastContext& cast) {
    creature_record& caster = cast.caster;
    cast.tell("%^sが何かをつぶやいた。", "%^sが自分の傷に集中した。");
    // May overshoot and is cut back just below. At rlev 40 the gain is 240, so a caster at 300 of
    // 500 reaches 540 and ends at 500.
    caster.hp += cast.rlev * 6;
    if (caster.hp >= caster.max_hp) {
        caster.hp = caster.max_hp;
        cast.tell_by_sight("%^sは完全に治ったようだ！", "%^sは完全に治った！");
    } else {
        show_message_formatted("%^sは体力を回復したようだ。", cast.name);
    }
    // The caster may be the tracked monster, the player's mount, both or neither, so the two
    // displays are tested separately.
    if (tracked_monster == caster.list_index) redraw_word |= Redraw::health;
    if (is_player_mount(caster)) redraw_word |= Redraw::mount_health;
    // Fear ends with any healing, even when the caster is not back to full health.
    if (caster.timed_afraid != 0) {
        set_timed_afraid(caster, 0);
        show_message_formatted("%^sは勇気を取り戻した。", cast.name);
    }
    return true;
}

bool make_invulnerable(CastContext& cast) {
    cast.tell_by_sight("%^sが何かを力強くつぶやいた。", "%sは無傷の球の呪文を唱えた。");
    // Lasts 5 to 8 turns and is not renewed while it still runs; the words are shown in either
    // case.
    if (cast.caster.timed_invulnerable == 0) set_timed_invulnerable(cast.caster, random_below(4) + 5);
    return true;
}

// Shows its own message when it blocks, so the callers return true at once and the cast counts as
// carried out although nobody moved.
bool barrier_stops_teleport(const CastContext& cast) {
    if (!hex_barrier_blocks_teleport(cast.caster, cast.player)) return false;
    show_message_formatted("魔法のバリアが%^sのテレポートを邪魔した。", cast.name);
    return true;
}

bool blink(CastContext& cast) {
    if (barrier_stops_teleport(cast)) return true;
    show_message_formatted("%^sが瞬時に消えた。", cast.name);
    teleport_creature(cast.caster, blink_distance);
    // The caster now stands elsewhere, so the monsters have to be updated from the player's side.
    cast.player.update_word |= Update::monsters;
    return true;
}

bool teleport_away(CastContext& cast) {
    if (barrier_stops_teleport(cast)) return true;
    show_message_formatted("%^sがテレポートした。", cast.name);
    monster_blinks_away_with_follow(cast.caster);
    return true;
}

// Passes on the result of monster_stops_time, where the other powers of the table return true
// themselves. The species only selects the kind of call.
bool stop_time(CastContext& cast) {
    const TimeStopCall call = cast.species == species_id::time_tyrant ? TimeStopCall::tyrant
                              : cast.species == species_id::time_mage ? TimeStopCall::mage
                                                                      : TimeStopCall::plain;
    // The count handed over is 3 or 4.
    return monster_stops_time(random_below(2) + 3, call);
}

bool pull_player(CastContext& cast) {
    show_message_formatted("%^sがあなたを引き戻した。", cast.name);
    teleport_player_near_grid(cast.caster.pos(), Teleport::any_terrain);
    cast.offer_learning();
    return true;
}

bool send_player_away(CastContext& cast) {
    show_message_formatted("%^sにテレポートさせられた。", cast.name);
    exclaim(cast.player);
    // The cry and the learning come before the move, while the player is still where the power
    // struck.
    cast.offer_learning();
    monster_teleports_player_away(cast.player);
    return true;
}

bool change_light(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。",
              cast.may_light ? "%^sが辺りを明るく照らした。" : "%^sが暗闇の中で手を振った。");
    // The same trait gives light or darkness, depending on may_light. Both work around the caster;
    // only darkness counts as something done to the player, so learning is offered on that branch
    // alone.
    if (cast.may_light) {
        light_surroundings(cast.caster, 0, effect_radius);
    } else {
        cast.offer_learning();
        darken_surroundings(cast.caster, 0, effect_radius);
    }
    return true;
}

bool set_traps(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいて邪悪に微笑んだ。", "%^sが呪文を唱えて邪悪に微笑んだ。");
    cast.offer_learning();
    // Traps are laid around the aimed grid, whereas raise_dead works around the caster.
    make_traps_around(cast.aim);
    return true;
}

bool raise_dead(CastContext& cast) {
    cast.tell("%^sが何かをつぶやいた。", "%^sが死者復活の呪文を唱えた。");
    animate_dead_around(&cast.caster, cast.caster.pos());
    return true;
}

struct SelfPower {
    Trait trait;
    // Copied unchanged into the PowerEffect; it is set for the powers that dispel, pull, send away
    // or darken.
    bool direct_only;
    bool (*cast)(CastContext&);
};

// Two traits lead to blink, so a change there alters both the spell and the mutation.
constexpr SelfPower self_powers[] = {
    {Trait::piercing_scream, false, scream},
    {Trait::cast_dispel_effects, true, dispel_player},
    {Trait::cast_haste_self, false, haste_self},
    {Trait::cast_heal_self, false, heal_self},
    {Trait::cast_invulnerability, false, make_invulnerable},
    {Trait::cast_short_teleport, false, blink},
    {Trait::mut_short_teleport, false, blink},
    {Trait::cast_long_teleport, false, teleport_away},
    {Trait::cast_time_stop, false, stop_time},
    {Trait::cast_pull_target, true, pull_player},
    {Trait::cast_send_target_away, true, send_player_away},
    {Trait::cast_darken_area, true, change_light},
    {Trait::cast_make_traps, false, set_traps},
    {Trait::cast_animate_dead, false, raise_dead},
};

} // namespace

std::optional<PowerEffect> find_self_power(Trait trait) {
    const auto found = std::find_if(std::begin(self_powers), std::end(self_powers),
                                    [trait](const SelfPower& power) { return power.trait == trait; });
    // An unknown trait is no error here; the empty result says that the power is not one of this
    // table.
    if (found == std::end(self_powers)) return std::nullopt;
    return PowerEffect{found->direct_only, found->cast};
}
