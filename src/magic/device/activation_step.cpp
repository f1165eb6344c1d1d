/*
 * Carries out the player's activation of an item and finds the level that sets how hard it is. The
 * step sets the turn's energy first, then checks stopped time, the failure roll and the recharge
 * in that order. An item that passes them all reaches perform_activation.
 */
#include <algorithm>

#include "core/message.h"
#include "core/sound_request.h"
#include "magic/device/activation.h"
#include "magic/device/device_steps.h"
#include "magic/device/item_use.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "object/artifact/activation_id.h"

namespace {

struct ActivationLevel {
    int first;
    int last;
    int level;
};

/// The levels of the activations of random artifacts; those not listed have level 0.
constexpr ActivationLevel random_activation_levels[] = {
    {1, 3, 10},     {51, 52, 10}, {81, 81, 10},   {83, 83, 10},   {92, 92, 10},   {111, 111, 10}, {120, 120, 10},
    {125, 125, 10}, {4, 7, 20},   {53, 53, 20},   {82, 82, 20},   {112, 112, 20}, {121, 121, 20}, {10, 10, 30},
    {55, 55, 30},   {91, 91, 30}, {94, 94, 30},   {113, 113, 30}, {119, 119, 30}, {122, 122, 30}, {126, 126, 30},
    {8, 9, 40},     {54, 54, 40}, {56, 56, 40},   {84, 84, 40},   {93, 93, 40},   {95, 95, 40},   {116, 116, 40},
    {13, 16, 50},   {19, 19, 50}, {23, 23, 50},   {25, 25, 50},   {65, 65, 50},   {70, 70, 50},   {96, 96, 50},
    {114, 115, 50}, {17, 18, 60}, {20, 20, 60},   {57, 57, 60},   {66, 67, 60},   {71, 72, 60},   {117, 117, 60},
    {58, 58, 70},   {68, 69, 70}, {85, 86, 70},   {118, 118, 70}, {123, 123, 70}, {21, 22, 80},   {24, 24, 80},
    {73, 74, 80},   {87, 87, 80}, {124, 124, 80}, {97, 98, 100},
};

// The rows are grouped by level, not sorted by activation number, so the search is linear; their
// ranges do not overlap. Number 52 falls in {51, 52, 10} and gives 10, while 11 is in no row and
// gives 0.
int random_activation_level(int activation) {
    const auto* row = std::ranges::find_if(random_activation_levels, [activation](const ActivationLevel& level) {
        return activation >= level.first && activation <= level.last;
    });
    return row == std::end(random_activation_levels) ? 0 : row->level;
}

} // namespace

// The order of the tests decides, with the level of the base kind as the fallback. Egos other than
// rings and amulets end at that fallback too.
int activation_level(const object_record& object) {
    if (object.is_fixed_artifact()) return a_info[object.name1].level;
    if (object.is_random_artifact()) return random_activation_level(object.xtra2);
    if (object.is_ego() && is_one_of(object.tval, Tval::ring, Tval::amulet)) return e_info[object.name2].level;
    return k_info[object.kind].level;
}

void activate_item_step(ItemRef item) {
    creature_record& player = player_creature;
    command_energy = normal_action_energy;
    if (player_time_stop) return refuse_in_stopped_time();
    if (rod_or_activation_fails(player, activation_level(*item))) {
        return report_device_failure("うまく始動させることができなかった。");
    }
    // A recharging item is refused only after the failure roll, so it can also end in the failure
    // message above.
    if (item->timeout != 0) return report_device_refusal("それは微かに音を立て、輝き、消えた...");

    show_message("始動させた...");
    request_sound_effect(Sound::zap);
    perform_activation(*item);
}
