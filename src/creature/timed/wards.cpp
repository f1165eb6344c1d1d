// Temporary resistances, auras and other defences.

#include "creature/timed/innate.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"

namespace {

// A test in TimedEffect is a plain function pointer, to which a member function does not convert,
// so this wraps the call.
bool opposes_elements(const creature_record& creature) {
    return creature.opposes_elements();
}

// Either ground is enough to pin the counter. Race and level last, while the demon shape holds
// just as long as shape_kind says so.
bool always_resists_fire(const creature_record& creature) {
    return has_innate_fire_resistance(creature) || creature.shape_kind == Shape::demon;
}

// Builds the five single resistances, which differ in counter, messages and pin. They ask for no
// recalculation, and for the bar only when a change is noticed: stretching one from 10 to 20 turns
// stores 20 without a redraw request.
constexpr TimedEffect element_resistance(TimedCounter counter, const char* start_message, const char* end_message,
                                         TimedEffect::Test pinned = nullptr) {
    return {.counter = counter,
            .start_message = start_message,
            .end_message = end_message,
            .bar = BarRedraw::when_noticed,
            .updates = {},
            .pinned = pinned,
            .quiet = opposes_elements};
}

// While the creature opposes the elements by other means, the start and the end bring neither
// message nor redraw, but the turns are kept in the counter.
constexpr TimedEffect resist_acid = element_resistance(&creature_record::timed_resist_acid,
                                                       "酸への耐性がついた気がする！", "酸への耐性が薄れた気がする。");
constexpr TimedEffect resist_elec = element_resistance(
    &creature_record::timed_resist_elec, "電撃への耐性がついた気がする！", "電撃への耐性が薄れた気がする。");
// In demon shape a request for 0 turns becomes 1. A count of 30 then stays at 30 without force,
// because it exceeds the pinned 1, and drops to 1 with force.
constexpr TimedEffect resist_fire =
    element_resistance(&creature_record::timed_resist_fire, "火への耐性がついた気がする！",
                       "火への耐性が薄れた気がする。", always_resists_fire);
constexpr TimedEffect resist_cold = element_resistance(
    &creature_record::timed_resist_cold, "冷気への耐性がついた気がする！", "冷気への耐性が薄れた気がする。");
// The pin rests on class and level: a ninja of level 45 is held at 1 where one of level 44 can go
// down to 0.
constexpr TimedEffect resist_poison =
    element_resistance(&creature_record::timed_resist_poison, "毒への耐性がついた気がする！",
                       "毒への耐性が薄れた気がする。", has_innate_poison_resistance);

// Has no quiet test, unlike the single elements, and keeps the defaults for bar and updates. The
// bonuses are therefore recalculated at its start and end, and the bar is asked for even when the
// effect is just extended.
constexpr TimedEffect resist_all = {.counter = &creature_record::timed_resist_all,
                                    .start_message = "あらゆることに対して耐性がついた気がする！",
                                    .end_message = "あらゆることに対する耐性が薄れた気がする。",
                                    .told_unseen = true};

// The message is shown without asking whether the creature is sighted, as for the resistances to
// all and to time.
constexpr TimedEffect resist_nether = {.counter = &creature_record::timed_resist_nether,
                                       .start_message = "地獄の力に対して耐性がついた気がする！",
                                       .end_message = "地獄の力に対する耐性が薄れた気がする。",
                                       .told_unseen = true};

constexpr TimedEffect resist_time = {.counter = &creature_record::timed_resist_time,
                                     .start_message = "時間逆転の力に対して耐性がついた気がする！",
                                     .end_message = "時間逆転の力に対する耐性が薄れた気がする。",
                                     .told_unseen = true};

// Here the message does depend on the sighting test, but the counter and the bonuses change
// whether or not it is shown.
constexpr TimedEffect magic_resistance = {.counter = &creature_record::timed_magic_resistance,
                                          .start_message = "魔法への耐性がついた。",
                                          .end_message = "魔法に弱くなった。"};

constexpr TimedEffect magic_defence = {.counter = &creature_record::timed_magic_defence,
                                       .start_message = "魔法の防御力が増したような気がする。",
                                       .end_message = "魔法の防御力が元に戻った。"};

// The empty updates switch off the default recalculation of bonuses. The bar is still redrawn,
// since its default is to be asked for on each accepted call.
constexpr TimedEffect force_aura = {.counter = &creature_record::timed_force_aura,
                                    .start_message = "体が闘気のオーラで覆われた。",
                                    .end_message = "闘気が消えた。",
                                    .told_unseen = true,
                                    .updates = {}};

// Keeps the default updates, so unlike the force aura it has the bonuses recalculated when it
// starts or ends.
constexpr TimedEffect fire_aura = {.counter = &creature_record::timed_fire_aura,
                                   .start_message = "体が炎のオーラで覆われた。",
                                   .end_message = "炎のオーラが消えた。",
                                   .told_unseen = true};

constexpr TimedEffect holy_aura = {.counter = &creature_record::timed_holy_aura,
                                   .start_message = "体が聖なるオーラで覆われた。",
                                   .end_message = "聖なるオーラが消えた。"};

constexpr TimedEffect mirror_aura = {.counter = &creature_record::timed_mirror_aura,
                                     .start_message = "体が鏡のオーラで覆われた。",
                                     .end_message = "鏡のオーラが消えた。"};

constexpr TimedEffect eye_for_eye = {.counter = &creature_record::timed_eye_for_eye,
                                     .start_message = "法の守り手になった気がした！",
                                     .end_message = "懲罰を執行することができなくなった。"};

constexpr TimedEffect reflection = {.counter = &creature_record::timed_reflection,
                                    .start_message = "体の表面が滑かになった気がする。",
                                    .end_message = "体の表面が滑かでなくなった。"};

// No test pins or silences this effect, so its notices follow the counter alone: 0 to 5 starts it,
// 5 to 8 extends it without a word, and 8 to 0 ends it.
constexpr TimedEffect multi_shadow = {.counter = &creature_record::timed_multi_shadow,
                                      .start_message = "あなたの周りに幻影が生まれた。",
                                      .end_message = "幻影が消えた。"};

} // namespace

// The result tells of a noticed start or end, not of a stored count: going from 10 to 20 turns
// stores 20 and returns false.
bool set_timed_resist_acid(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_acid, creature, turns, force);
}

bool set_timed_resist_elec(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_elec, creature, turns, force);
}

// For a creature that always resists fire, a call with 0 turns stores 1 if the counter stood at 0,
// and so counts as a start. This is how a call that looks like an ending can put the pinned value
// in place.
bool set_timed_resist_fire(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_fire, creature, turns, force);
}

bool set_timed_resist_cold(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_cold, creature, turns, force);
}

bool set_timed_resist_poison(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_poison, creature, turns, force);
}

// Turns are not added up: with 20 left, a new 30 gives 30 and not 50. A caller that wants to
// prolong the effect has to pass the sum.
bool set_timed_resist_all(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_all, creature, turns, force);
}

bool set_timed_resist_nether(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_nether, creature, turns, force);
}

bool set_timed_resist_time(creature_record& creature, int turns, bool force) {
    return set_timed_effect(resist_time, creature, turns, force);
}

bool set_timed_magic_resistance(creature_record& creature, int turns, bool force) {
    return set_timed_effect(magic_resistance, creature, turns, force);
}

bool set_timed_magic_defence(creature_record& creature, int turns, bool force) {
    return set_timed_effect(magic_defence, creature, turns, force);
}

bool set_timed_force_aura(creature_record& creature, int turns, bool force) {
    return set_timed_effect(force_aura, creature, turns, force);
}

bool set_timed_fire_aura(creature_record& creature, int turns, bool force) {
    return set_timed_effect(fire_aura, creature, turns, force);
}

bool set_timed_holy_aura(creature_record& creature, int turns, bool force) {
    return set_timed_effect(holy_aura, creature, turns, force);
}

bool set_timed_mirror_aura(creature_record& creature, int turns, bool force) {
    return set_timed_effect(mirror_aura, creature, turns, force);
}

bool set_timed_eye_for_eye(creature_record& creature, int turns, bool force) {
    return set_timed_effect(eye_for_eye, creature, turns, force);
}

bool set_timed_reflection(creature_record& creature, int turns, bool force) {
    return set_timed_effect(reflection, creature, turns, force);
}

// A dead creature is turned away before anything is stored. False is also the answer when a
// running effect is kept or extended, so the result does not tell these cases apart.
bool set_timed_multi_shadow(creature_record& creature, int turns, bool force) {
    return set_timed_effect(multi_shadow, creature, turns, force);
}
