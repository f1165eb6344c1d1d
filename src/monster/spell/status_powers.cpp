/*
 * Casts the powers that put a condition on the player, such as fear, blindness or amnesia, or move
 * the player off the floor. Each row of status_powers supplies the words, an optional defence test
 * and the action, and try_status_power runs them in a fixed order: defence, saving throw, action.
 * The caster learns from the attempt whatever the outcome.
 */
#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/resistance.h"
#include "creature/timed_effects.h"
#include "effect/teleport/level_teleport.h"
#include "model/creature.h"
#include "monster/spell/cast_context.h"
#include "monster/spell/learned_resistance.h"

namespace {

using LD = LearnedDefence;
constexpr const char* no_effect = "しかし効果がなかった！";
constexpr const char* thrown_off = "しかし効力を跳ね返した！";

// These small tests are free functions so that a table row can point to them through one common
// signature.
bool resists_fear(const creature_record& player) {
    return player.fearless;
}
bool resists_blindness(const creature_record& player) {
    return player.resists_blindness;
}
bool resists_confusion(const creature_record& player) {
    return player.resists_confusion;
}
bool has_free_action(const creature_record& player) {
    return player.free_action;
}
bool resists_nexus(const creature_record& player) {
    return player.resists(Resist::nexus);
}

// Gives 4 to 7. The rows for fear, confusion, slowness and paralysis add it to the time still
// running, so repeated casts pile up.
int a_few_turns() {
    return random_below(4) + 4;
}

/// A power that works on the player's body or mind unless a defence or the saving throw stops it.
struct StatusPower {
    Trait trait;
    const char* blind_message;
    const char* seen_message;
    // Null when no defence applies; then only the saving throw can stop the power.
    bool (*defence)(const creature_record&);
    // Read only after the defence test succeeds, so it may be null when defence is null.
    const char* resisted_message;
    const char* saved_message;
    // Runs only when both the defence and the saving throw have failed. It receives the player
    // alone, so it cannot depend on the caster's level.
    void (*land)(creature_record& player);
    LD learns;
};

// Blindness sets a fresh 12 to 15 turns and does not add to the old value, unlike the rows that
// use a_few_turns.
constexpr StatusPower status_powers[] = {
    {Trait::cast_fear, "%^sが何かをつぶやくと、恐ろしげな音が聞こえた。", "%^sが恐ろしげな幻覚を作り出した。",
     resists_fear, "しかし恐怖に侵されなかった。", "しかし恐怖に侵されなかった。",
     [](creature_record& p) { set_timed_afraid(p, p.timed_afraid + a_few_turns()); }, LD::fear},
    {Trait::cast_blindness, "%^sが何かをつぶやいた。", "%^sが呪文を唱えてあなたの目をくらました！", resists_blindness,
     no_effect, thrown_off, [](creature_record& p) { set_timed_blind(p, 12 + random_below(4)); }, LD::blindness},
    {Trait::cast_confusion, "%^sが何かをつぶやくと、頭を悩ます音がした。", "%^sが誘惑的な幻覚を作り出した。",
     resists_confusion, "しかし幻覚にはだまされなかった。", "しかし幻覚にはだまされなかった。",
     [](creature_record& p) { set_timed_confused(p, p.timed_confused + a_few_turns()); }, LD::confusion},
    {Trait::cast_slowness, "%^sがあなたの筋力を吸い取ろうとした！", "%^sがあなたの筋力を吸い取ろうとした！",
     has_free_action, no_effect, thrown_off,
     [](creature_record& p) { set_timed_slow(p, p.timed_slow + a_few_turns()); }, LD::free_action},
    {Trait::cast_paralysis, "%^sが何かをつぶやいた。", "%^sがあなたの目をじっと見つめた！", has_free_action, no_effect,
     thrown_off, [](creature_record& p) { set_timed_paralyzed(p, p.timed_paralyzed + a_few_turns()); },
     LD::free_action},
    {Trait::cast_send_target_off_floor, "%^sが何か奇妙な言葉をつぶやいた。", "%^sがあなたの足を指さした。",
     resists_nexus, no_effect, thrown_off, [](creature_record& p) { teleport_through_floor(p); }, LD::nexus},
    {Trait::cast_amnesia, "%^sがあなたの記憶を消去しようとしている。", "%^sがあなたの記憶を消去しようとしている。",
     nullptr, nullptr, thrown_off,
     [](creature_record& p) {
         // The player is told only if forget_object_knowledge reports true.
         if (forget_object_knowledge(p)) show_message("記憶が薄れてしまった。");
     },
     LD::none},
};

void try_status_power(CastContext& cast, const StatusPower& power) {
    creature_record& player = cast.player;
    cast.tell(power.blind_message, power.seen_message);
    // A defence settles the matter before any roll. Otherwise a higher rlev widens the range that
    // the saving throw must cover: at rlev 60 the roll is 0 to 129, so a saving throw of 65
    // succeeds half the time.
    if (power.defence != nullptr && power.defence(player)) {
        show_message(power.resisted_message);
    } else if (random_below(100 + cast.rlev / 2) < saving_throw(player)) {
        show_message(power.saved_message);
    } else {
        power.land(player);
    }
    // Reached on all three outcomes, so even a resisted attempt teaches the caster.
    cast.offer_learning();
    if (power.learns != LD::none) learn_player_resistance(cast.caster, power.learns);
}

} // namespace

std::optional<PowerEffect> find_status_power(Trait trait) {
    const auto found = std::find_if(std::begin(status_powers), std::end(status_powers),
                                    [trait](const StatusPower& power) { return power.trait == trait; });
    if (found == std::end(status_powers)) return std::nullopt;
    // Points into the constexpr table, so the lambda may keep it after this function returns.
    const StatusPower* power = &*found;
    // Wraps the void routine to report true, even if the player resisted. All status powers are
    // marked direct-only.
    return PowerEffect{true, [power](CastContext& cast) {
                           try_status_power(cast, *power);
                           return true;
                       }};
}
