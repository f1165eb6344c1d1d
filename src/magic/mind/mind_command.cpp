/*
 * Runs the command that uses an innate power, from the choice to the payment. The choice, cost and
 * starting mana are gathered into one record that the later steps share. A roll then decides
 * between the power's effect and its failure, which can bring a backlash. Payment comes last and
 * falls due on failure as well as success; refusing the cost or cancelling the effect leaves
 * before any time or cost is taken.
 */
#include <algorithm>

#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/amnesia.h"
#include "creature/damage.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "magic/mind/mind_power.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "world/grid_terrain.h"

namespace {

// Must stay equal to the position of the training in the force table.
constexpr int force_training = 5;
constexpr int perfect_world = 13;

// The cost is fixed along with the mana before anything happens. Training raises the charge and
// with it its own price, so asking for the cost again afterwards could give another figure.
struct MindUse {
    creature_record& player;
    MindKind kind;
    int power;
    int cost;
    int mana_at_start; ///< Over-exertion is judged by this, whatever the power gave back.
};

// A shortage of hit points is a flat refusal. A shortage of mana can be overridden when the
// over_exert option is on and the player agrees; pay_for_power then takes the fainting branch.
bool accepts_cost(const MindUse& use) {
    if (pays_with_hit_points(use.kind)) {
        if (use.cost <= use.player.hp) return true;
        show_message("ＨＰが足りません。");
        return false;
    }
    if (use.cost <= use.player.mana) return true;
    show_message("ＭＰが足りません。");
    return over_exert && ask_yes_no("それでも挑戦しますか? ");
}

/// The power breaks loose as a ball of raw mana on the player, and drains the mana besides.
void unleash_surge(const MindUse& use) {
    creature_record& player = use.player;
    show_message_formatted("%sの力が制御できない氾流となって解放された！", mind_power_word(use.kind));
    launch_projection(&player, player.level / 10 + 2, player.pos(), player.level * 2, GF_MANA,
                      PROJ_NO_TRACK | PROJ_AFFECT_ALL);
    // At level 30 this drains 30 * 3 = 90 mana, stopping at zero. Below level 20 the factor is 1,
    // so the loss equals the level.
    player.mana = std::max(player.mana - player.level * std::max(1, player.level / 10), 0);
}

// The roll runs from 1 to 100: 4 in 100 forget, 10 hallucinate, 30 are confused, 45 are stunned
// and 11 set off the surge. The timed effects add to what is already running.
void psionic_backlash(const MindUse& use, int roll) {
    creature_record& player = use.player;
    if (roll < 5) {
        show_message("なんてこった！頭の中が真っ白になった！");
        forget_object_knowledge(player);
    } else if (roll < 15) {
        show_message("奇妙な光景が目の前で踊っている...");
        set_timed_hallucination(player, player.timed_hallucinating + 6 + random_below(10));
    } else if (roll < 45) {
        show_message("あなたの頭は混乱した！");
        set_timed_confused(player, player.timed_confused + 1 + random_below(8));
    } else if (roll < 90) {
        set_timed_stun(player, player.timed_stun + 1 + random_below(8));
    } else {
        unleash_surge(use);
    }
}

void mirror_backlash(const MindUse& use, int roll) {
    creature_record& player = use.player;
    // Half of the rolls do nothing. Of the rest, 51 to 80 teleport, 81 to 95 bring visions and 96
    // to 100 set off the surge.
    if (roll <= 50) return;
    if (roll < 81) {
        show_message("鏡の世界の干渉を受けた！");
        teleport_player_by_distance(player, 10, Teleport::any_terrain);
    } else if (roll < 96) {
        show_message("まわりのものがキラキラ輝いている！");
        set_timed_hallucination(player, player.timed_hallucinating + 6 + random_below(10));
    } else {
        unleash_surge(use);
    }
}

void fail_power(const MindUse& use, int chance) {
    creature_record& player = use.player;
    if (flush_failure) discard_keys_pending = true;
    show_message_formatted("%sの集中に失敗した！", mind_power_word(use.kind));
    request_sound_effect(Sound::fail);
    // A failed power scatters the stored force. The training is exempt, so a failed session keeps
    // what was gathered before.
    if (use.kind == MindKind::force && use.power != force_training && player.force_charge() != 0) {
        show_message("気が散ってしまった．．．");
        player.force_charge() = 0;
    }
    // Powers paid in blood have no backlash to roll for.
    if (pays_with_hit_points(use.kind) || random_below(100) + 1 >= chance / 2) return;
    const int roll = random_below(100) + 1;
    if (use.kind == MindKind::psionics) psionic_backlash(use, roll);
    if (use.kind == MindKind::mirror) mirror_backlash(use, roll);
}

bool run_power_effect(creature_record& player, MindKind kind, int power) {
    using Effect = bool (*)(creature_record&, int);
    // Indexed by the value of MindKind, so the order here must follow the enumerators.
    static constexpr std::array<Effect, mind_kind_count> effects = {
        psionics_power_effect, force_power_effect, berserker_power_effect, mirror_power_effect, ninja_power_effect};
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= mind_kind_count) {
        show_message_formatted("謎の能力:%d, %d", index, power);
        // False makes the command stop without taking time or cost.
        return false;
    }
    return effects[index](player, power);
}

/// The mirror master slips through the mirror it stands on in half the time.
bool takes_half_time(const MindUse& use, bool stood_on_mirror) {
    return stood_on_mirror && is_one_of(use.power, 3, 5, 7, 16);
}

void faint_from_overexertion(const MindUse& use) {
    creature_record& player = use.player;
    player.mana -= use.cost;
    // The fraction is dropped only when the cost overdraws the mana. Mana that the power gave back
    // may have covered the cost, and then it stays.
    if (player.mana < 0) player.mana_fraction = 0;
    player.mana = std::max(player.mana, 0);
    show_message_formatted("%sを集中しすぎて気を失ってしまった！", mind_power_word(use.kind));
    // The length follows the shortfall at the start: cost 20 with 12 mana is short by 8, so 1 to
    // 41 is added to the paralysis.
    set_timed_paralyzed(player, player.timed_paralyzed + 1 + random_below(5 * (use.cost - use.mana_at_start) + 1));
    if (random_below(100) >= 50) return;
    // Wisdom suffers in half of the faints, and a quarter of those losses are permanent.
    const bool permanent = random_below(100) < 25;
    show_message("自分の精神を攻撃してしまった！");
    reduce_stat_values(16 + random_below(10), player, Stat::wisdom, permanent);
}

void pay_for_power(const MindUse& use) {
    creature_record& player = use.player;
    if (pays_with_hit_points(use.kind)) {
        damage_creature(nullptr, player, DamageKind::fatigue, use.cost, "過度の集中");
        redraw_word |= Redraw::hit_points;
    } else if (use.cost <= use.mana_at_start) {
        // Clamped because the mana may have dropped since the check, for instance through a surge
        // in the backlash.
        player.mana = std::max(player.mana - use.cost, 0);
        // This power takes all the mana that is left, whatever its listed cost; the menu marks
        // that cost with a sign.
        if (use.kind == MindKind::psionics && use.power == perfect_world) {
            player.mana = 0;
            player.mana_fraction = 0;
        }
    } else {
        faint_from_overexertion(use);
    }
    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
}

} // namespace

void command_mind_power() {
    creature_record& player = player_creature;
    if (player.timed_confused != 0) {
        show_message("混乱していて集中できない！");
        return;
    }
    const std::optional<int> power = choose_mind_power(false);
    if (!power) return;

    const MindKind kind = mind_kind_of(player.class_index);
    const MindUse use{player, kind, *power, mind_power_cost(player, kind, *power), player.mana};
    if (!accepts_cost(use)) return;

    const int chance = mind_power_fail_chance(player, kind, use.power);
    bool stood_on_mirror = false;
    if (random_below(100) < chance) {
        fail_power(use, chance);
    } else {
        request_sound_effect(Sound::zap);
        // Noted before the effect runs, because the power may carry the player off the mirror.
        // After a failure it stays false, so a failed attempt takes a full turn.
        stood_on_mirror = kind == MindKind::mirror && grid_is_mirror(cell_at(player.pos()));
        if (!run_power_effect(player, kind, use.power)) return;
    }
    command_energy = static_cast<std::int16_t>(takes_half_time(use, stood_on_mirror) ? normal_action_energy / 2
                                                                                     : normal_action_energy);
    // Comes after the effect, so the power acts on the mana as it stood before payment.
    pay_for_power(use);
}
