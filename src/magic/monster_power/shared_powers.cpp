/*
 * Carries out the monster powers that work alike for the learner and the imitator, with strength
 * taken from the level in the cast. A table maps each power to a function of one common signature,
 * and cast_shared_power looks it up and runs it. Powers that need a direction or a target are
 * wrapped in templates that prompt first and act only on an answer, so the acting functions never
 * deal with cancelling. Stopping time stands apart from the table and is called directly, because
 * it needs the words to be shouted.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/area/surroundings.h"
#include "effect/projection/path.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "magic/monster_power/power_effects.h"
#include "magic/reachable_target.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "world/geometry.h"
#include "world/sight/view.h"

namespace {

/// Powers that first ask for a direction; false when it is cancelled.
template <void (*Act)(const PowerCast& cast, int direction)>
bool aimed(const PowerCast& cast) {
    // The action is a template argument, so each instance is a plain function that fits the table.
    const std::optional<int> direction = ask_aim_direction(cast.caster);
    if (!direction) return false;
    Act(cast, *direction);
    return true;
}

/// Powers that first ask for a target; false when it is cancelled.
template <void (*Act)(const PowerCast& cast)>
bool targeted(const PowerCast& cast) {
    // The prompt must come first: the actions receive no target, but look it up afterwards from
    // what was chosen here.
    if (!interactive_target(cast.caster, TargetMode::target)) return false;
    Act(cast);
    return true;
}

bool shriek(const PowerCast& cast) {
    show_message("かん高い金切り声をあげた。");
    provoke_nearby_monsters(&cast.caster);
    return true;
}

void dispel_target(const PowerCast& cast) {
    // With no monster to reach nothing happens, yet the power counts as used, since targeted
    // returns true after any action.
    if (creature_record* monster = reachable_target_monster(cast.caster)) dispel_timed_effects(*monster);
}

void scare(const PowerCast& cast, int direction) {
    show_message("恐ろしげな幻覚を作り出した。");
    aim_scare_monster_bolt(direction, cast.level + 10);
}

// Blinding has nothing of its own to send, and confuses as the next power does.
void blind(const PowerCast& cast, int direction) {
    aim_confuse_monster_bolt(direction, cast.level * 2);
}

void confuse(const PowerCast& cast, int direction) {
    show_message("誘惑的な幻覚をつくり出した。");
    aim_confuse_monster_bolt(direction, cast.level * 2);
}

void slow(const PowerCast&, int direction) {
    aim_slow_monster_bolt(direction);
}

void hold(const PowerCast&, int direction) {
    aim_sleep_monster_bolt(direction);
}

bool haste(const PowerCast& cast) {
    // At level 30 this is 31 plus 0 to 49, so 31 to 80.
    set_timed_fast(cast.caster, cast.level + 1 + random_below(cast.level + 20));
    return true;
}

bool blink(const PowerCast& cast) {
    teleport_player_by_distance(cast.caster, 10);
    return true;
}

bool teleport(const PowerCast& cast) {
    // Grows with the level, unlike the short hop above: 150 at level 30.
    teleport_player_by_distance(cast.caster, cast.level * 5);
    return true;
}

/// Whether a monster that resists teleportation shrugs off the pull, saying so.
bool resists_pull(const creature_record& monster, const std::string& name) {
    if (!creature_has_trait(Trait::resists_teleport, monster)) return false;
    // Among monsters with the resistance, these shrug it off without a roll.
    if (creature_has_trait(Trait::one_of_a_kind, monster) || monster.immune_all) {
        show_message_formatted("%sには効果がなかった！", name);
        return true;
    }
    // The rest resist when a draw of 1 to 100 falls below the species' level: at level 40 that is
    // 39 in 100, and above level 100 always.
    if (1 + random_below(100) < species_info[monster.species].level) {
        show_message_formatted("%sには耐性がある！", name);
        return true;
    }
    return false;
}

void pull_to_caster(const PowerCast& cast) {
    creature_record* monster = reachable_target_monster(cast.caster);
    if (monster == nullptr) return;
    const std::string name = describe_creature(*monster);
    if (resists_pull(*monster, name)) return;
    show_message_formatted("%sを引き戻した。", name);
    teleport_creature_to(*monster, cast.caster.pos(), 100, Teleport::any_terrain);
}

/// The caster's roll against the target's; the caster's is drawn first.
bool sends_through_floor(int caster_level, int target_level) {
    // Kept as a statement of its own because C++ does not fix the order of two draws within one
    // expression.
    const int attack = caster_level + 1 + random_below(60);
    // A tie goes to the caster. At level 30 against a level 40 target, 31 to 90 meets 41 to 90.
    return attack >= 1 + random_below(50) + target_level;
}

void send_off_floor(const PowerCast& cast) {
    creature_record* monster = reachable_target_monster(cast.caster);
    if (monster == nullptr) return;
    show_message_formatted("%^sの足を指さした。", describe_creature(*monster));
    const Species& species = species_info[monster->species];
    const bool immune = creature_has_any_trait(*monster, Trait::resists_nexus, Trait::resists_teleport) ||
                        species.has(Trait::quest_monster);
    // An immune monster is ruled out first, so no dice are drawn for it.
    if (!immune && sends_through_floor(cast.level, species.level)) {
        teleport_through_floor(*monster);
    } else {
        show_message("しかし効果がなかった！");
    }
}

bool darkness(const PowerCast& cast) {
    show_message("暗闇の中で手を振った。");
    darken_surroundings(cast.caster, 10, 3);
    return true;
}

void traps(const PowerCast&) {
    show_message("呪文を唱えて邪悪に微笑んだ。");
    // Reads the shared target position, which the prompt in targeted has to set beforehand.
    make_traps_around(target_pos);
}

// Has no effect beyond the message, but returns true like any power that was used.
bool forget(const PowerCast&) {
    show_message("しかし何も起きなかった。");
    return true;
}

bool raise_dead(const PowerCast& cast) {
    show_message("死者復活の呪文を唱えた。");
    animate_dead_around(&cast.caster, cast.caster.pos());
    return true;
}

struct SharedPower {
    MonsterPower power;
    bool (*use)(const PowerCast& cast);
};

// Powers missing from this table are left to the caller.
constexpr SharedPower shared_powers[] = {
    {MonsterPower::scream, shriek},
    {MonsterPower::dispel_effects, targeted<dispel_target>},
    {MonsterPower::fear, aimed<scare>},
    {MonsterPower::blindness, aimed<blind>},
    {MonsterPower::confusion, aimed<confuse>},
    {MonsterPower::slowness, aimed<slow>},
    {MonsterPower::paralysis, aimed<hold>},
    {MonsterPower::haste_self, haste},
    {MonsterPower::short_teleport, blink},
    {MonsterPower::long_teleport, teleport},
    {MonsterPower::pull_target, targeted<pull_to_caster>},
    {MonsterPower::send_target_off_floor, targeted<send_off_floor>},
    {MonsterPower::darken_area, darkness},
    {MonsterPower::make_traps, targeted<traps>},
    {MonsterPower::amnesia, forget},
    {MonsterPower::animate_dead, raise_dead},
};

} // namespace

// Three outcomes must be told apart: no value means the power is not handled here, false that a
// prompt was cancelled, true that it was used. An optional holding false still tests as present.
std::optional<bool> cast_shared_power(const PowerCast& cast, MonsterPower power) {
    const auto found = std::ranges::find(shared_powers, power, &SharedPower::power);
    if (found == std::ranges::end(shared_powers)) return std::nullopt;
    return found->use(cast);
}

void stop_time(creature_record& caster, const char* cry) {
    player_time_stop = true;
    show_message(cry);
    show_message();
    // Between 1301 and 1500 energy is taken in advance, so a caster with 100 ends at -1201 to
    // -1400.
    const int lent = 1300 + 1 + random_below(200);
    // Clamped before the cast to 16 bits; a value below the minimum would otherwise wrap round to
    // a positive one.
    caster.energy_to_act = static_cast<std::int16_t>(std::max(caster.energy_to_act - lent, int{INT16_MIN}));
    redraw_word |= Redraw::map;
    caster.update_word |= Update::monsters;
    window_word |= Window::overhead | Window::dungeon_view;
    // Comes last, so that the redraws and updates marked above are already pending when it runs.
    process_all_pending(caster);
}
