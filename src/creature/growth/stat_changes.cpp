/*
 * Raises, lowers and restores stats. A stat has a current value, an undrained value that a
 * restoration returns to, and a limit for raising. The silent functions report whether anything
 * changed, and decrease_stat, restore_stat and increase_stat add the messages. The current value
 * is written through store_current_value, which only flags the bonuses and the display as stale,
 * so pending work must run later to bring them up to date.
 */
#include <algorithm>

#include "core/format.h"
#include "core/random.h"
#include "creature/sighting.h"
#include "creature/stats.h"
#include "model/creature.h"
#include "model/options.h"

namespace {

constexpr PerStat<const char*> stat_gain_adjectives = {"強く", "知的に", "賢く", "器用に", "健康に", "美しく"};
constexpr PerStat<const char*> stat_loss_adjectives = {"弱く", "無知に", "愚かに", "不器用に", "不健康に", "醜く"};

constexpr int lowest_stat = 3;
/// Above this value a stat counts in tenths.
constexpr int last_whole_stat = 18;

int raised_value(int value, int limit) {
    if (value < last_whole_stat) return value + (percent_chance(75) ? 1 : 2);
    if (value >= limit - 2) return value + 1;
    // Steps shrink as the limit nears. From 18 with a limit of 118 the stride is 26, so the result
    // lies between 32 and 57; the last two points before the limit come singly.
    const int stride = std::max(((limit - value) / 2 + 3) / 2, 1);
    return std::min(value + stride / 2 + roll_die(stride), limit - 1);
}

int reduced_value(int value, int amount) {
    if (value <= lowest_stat) return value;
    if (value <= last_whole_stat)
        return std::max(value - 1 - (amount > 20) - (amount > 50) - (amount > 90), lowest_stat);

    const int stride = ((value - last_whole_stat) / 2 + 1) / 2 + 1;
    value -= std::max(amount * (roll_die(stride) + stride) / 100, amount / 2);
    if (value >= last_whole_stat) return value;
    // A fall from above 18 stops at the border. From 19 an amount of 10 takes off 5, which would
    // be 14, and gives 18; amounts over 20 give 17.
    return amount <= 20 ? last_whole_stat : last_whole_stat - 1;
}

bool birth_curse_strikes() {
    return curse_of_Iluvatar && one_in(13);
}

void store_current_value(creature_record& creature, Stat stat, int value) {
    creature.stat_current[stat] = value;
    creature.update_word |= Update::bonuses;
    redraw_word |= Redraw::stats;
}

bool restore_silently(creature_record& creature, Stat stat) {
    if (creature.stat_current[stat] == creature.stat_undrained[stat]) return false;
    store_current_value(creature, stat, creature.stat_undrained[stat]);
    return true;
}

void tell_of_restoration(const creature_record& creature, Stat stat) {
    show_if_sighted(creature, format_text("元通りに%sなった気がする。", stat_gain_adjectives[stat]));
}

} // namespace

bool raise_stat_one_step(creature_record& creature, Stat stat) {
    if (creature.stat_current[stat] >= creature.stat_limit[stat]) return false;
    store_current_value(creature, stat, raised_value(creature.stat_current[stat], creature.stat_limit[stat]));
    creature.stat_undrained[stat] = std::max(creature.stat_undrained[stat], creature.stat_current[stat]);
    return true;
}

bool reduce_stat_values(int amount, creature_record& creature, Stat stat, bool permanent) {
    const int old_current = creature.stat_current[stat];
    const int old_undrained = creature.stat_undrained[stat];

    const int current = reduced_value(old_current, amount);
    int undrained = old_undrained;
    if (permanent && undrained > lowest_stat) {
        undrained = reduced_value(undrained, amount);
        // The two values are reduced by separate random rolls. A stat that was not drained must
        // not become so through that difference, and the undrained value must not end below the
        // current one.
        if (old_current == old_undrained || undrained < current) undrained = current;
    }
    if (current == old_current && undrained == old_undrained) return false;

    creature.stat_undrained[stat] = undrained;
    store_current_value(creature, stat, current);
    return true;
}

bool decrease_stat(creature_record& creature, Stat stat) {
    // A sustained stat returns true although nothing was lowered. The curse is rolled afresh
    // below, so getting past the sustain does not by itself make the loss permanent.
    if (creature.sustains[stat] && !birth_curse_strikes()) {
        show_if_sighted(creature, format_text("%sなった気がしたが、すぐに元に戻った。", stat_loss_adjectives[stat]));
        return true;
    }
    if (!reduce_stat_values(10, creature, stat, birth_curse_strikes())) return false;
    show_if_sighted(creature, format_text("ひどく%sなった気がする。", stat_loss_adjectives[stat]));
    return true;
}

bool restore_stat(creature_record& creature, Stat stat) {
    if (!restore_silently(creature, stat)) return false;
    tell_of_restoration(creature, stat);
    return true;
}

bool increase_stat(creature_record& creature, Stat stat) {
    // Restoring first makes the raise start from the undrained value. At the limit the raise
    // fails, but the call still succeeds if it restored something.
    const bool restored = restore_silently(creature, stat);
    if (raise_stat_one_step(creature, stat)) {
        show_if_sighted(creature,
                        format_text("ワーオ！%sはとても%sなった！", creature.name, stat_gain_adjectives[stat]));
        return true;
    }
    if (restored) tell_of_restoration(creature, stat);
    return restored;
}
