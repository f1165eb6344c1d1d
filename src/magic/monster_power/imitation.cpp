/*
 * Runs the imitation command: the player picks a remembered monster power, a failure roll is made,
 * and the power is cast and then forgotten. The memory is two parallel arrays, powers and damages,
 * of which the first imitation_count entries are valid. choose_imitated_spell leaves the chosen
 * damage in current_imitation_damage, which both the failure roll and cast_imitated_spell read
 * afterwards. An entry is used up by success and by failure, but not by a cancelled prompt.
 */
#include "magic/monster_power/imitation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "creature/pending.h"
#include "effect/spell/spell_cost.h"
#include "magic/monster_power/monster_power_table.h"
#include "magic/power_info.h"
#include "magic/shown_power_list.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "term/screen.h"

namespace {

constexpr int list_column = 18;

MonsterPower power_of_entry(const creature_record& imitator, int entry) {
    return static_cast<MonsterPower>(imitator.imitated_powers[entry]);
}

int damage_of_entry(const creature_record& imitator, int entry, bool doubled) {
    // A double imitation counts the remembered damage twice: 150 becomes 300.
    return imitator.imitated_power_levels[entry] * (doubled ? 2 : 1);
}

void draw_list(const creature_record& imitator, bool doubled) {
    erase_row(1, list_column);
    const TermSize size = term_get_size();
    // A heading is drawn only when its starting column exists on the screen; a narrow terminal
    // goes without it.
    if (size.width > 23) put_text_at_default(23, 1, "名前");
    if (size.width > 54) put_text_at_default(54, 1, "失率 効果");
    for (int entry = 0; entry < imitator.imitation_count; ++entry) {
        const MonsterPower power = power_of_entry(imitator, entry);
        const int damage = imitator.imitated_power_levels[entry];
        clear_line_and_put_text(
            list_column, 2 + entry,
            format_text("  %c) %-30s %3d%%%s", 'a' + entry, monster_power_row(power).name,
                        imitated_spell_fail_chance(imitator, power, damage),
                        imitated_spell_info(imitator, power, damage_of_entry(imitator, entry, doubled))));
    }
    // Blanks the row below the last entry, so the list stands apart from the map.
    erase_row(2 + imitator.imitation_count, list_column);
}

std::optional<int> read_choice(const creature_record& imitator, ShownPowerList& list) {
    // The last letter follows from the count: three entries give (a-c. This needs at least one
    // entry, which command_imitate makes sure of.
    const std::string prompt = cut_text(
        format_text("(%c-%c, '*'で一覧, ESC) どの%sをまねますか？", 'a', 'a' + imitator.imitation_count - 1, "能力"),
        max_power_prompt_bytes);
    return read_letter_choice({.prompt = prompt,
                               .takes = [&imitator](int entry) { return entry < imitator.imitation_count; },
                               .question =
                                   [&imitator](int entry) {
                                       return format_text("%sをまねますか？",
                                                          monster_power_row(power_of_entry(imitator, entry)).name);
                                   }},
                              list);
}

void forget_entry(creature_record& imitator, int entry) {
    // Both arrays must shift by the same step, or powers would pair with the wrong damages.
    // Forgetting entry 1 of 5, 7, 9 leaves 5, 9. What remains in the last slot does not matter, as
    // it lies beyond the lowered count.
    std::shift_left(imitator.imitated_powers.begin() + entry, imitator.imitated_powers.end(), 1);
    std::shift_left(imitator.imitated_power_levels.begin() + entry, imitator.imitated_power_levels.end(), 1);
    --imitator.imitation_count;
}

/// The breaths, balls and bolts, the mind attacks and the psychic spear repeat the damage that the monster dealt.
bool repeats_damage(MonsterPower power) {
    using enum MonsterPower;
    const int number = index_of(power);
    const auto within = [number](MonsterPower first, MonsterPower last) {
        return number >= index_of(first) && number <= index_of(last);
    };
    // The ranges include both ends and rest on the order of the MonsterPower enumerators. A power
    // inserted between two ends counts as repeating its damage.
    return within(rocket, darkness_storm) || within(mind_blast, magic_missile) || power == psycho_spear;
}

} // namespace

int imitated_spell_fail_chance(const creature_record& imitator, MonsterPower power, int damage) {
    const monster_power_record& row = monster_power_row(power);
    int chance = row.imitation_fail;
    // Each level above the power's own takes off 3 points: a power of level 20 with a base of 50
    // starts from 20 at level 30. A lower level adds nothing.
    if (imitator.level > row.level) chance -= 3 * (imitator.level - row.level);
    // Multiplied before it is halved, to lose less to rounding. With both bonuses at 0 this adds
    // 3, and a sum of 2 adds nothing.
    chance += 3 * (2 - stat_fail_bonus(imitator, Stat::dexterity) - stat_fail_bonus(imitator, row.use_stat)) / 2;
    // The harder the monster hit, the harder it is to hit as hard.
    if (row.imitation_damage != 0) chance = chance * damage / row.imitation_damage;
    // Added after the scaling by damage, so the penalty counts in full however hard the monster
    // hit.
    chance += imitator.casting_penalty;
    return bounded_fail_chance(imitator, chance, row.use_stat);
}

std::string imitated_spell_info(const creature_record& imitator, MonsterPower power, int damage) {
    using enum MonsterPower;
    const int level = imitator.level;
    // Only these powers show the damage argument; the texts below depend on level alone. Each text
    // starts with a space because draw_list puts it straight after the percent sign.
    if (repeats_damage(power)) return format_text(" %s%d", info_label::damage, damage);
    switch (power) {
    case mana_drain: return format_text(" %sd%d+%d", info_label::healing, level * 3, level);
    case haste_self: return format_text(" %sd%d+%d", info_label::duration, level + 20, level);
    // Must agree with heal_wounds in imitated_effects.cpp, which heals level * 6.
    case heal_self: return format_text(" %s%d", info_label::healing, level * 6);
    case invulnerability: return format_text(" %sd7+7", info_label::duration);
    case short_teleport: return format_text(" %s10", info_label::range);
    case long_teleport: return format_text(" %s%d", info_label::range, level * 5);
    case animate_dead: return format_text(" %s5", info_label::range);
    default: return "";
    }
}

std::optional<int> choose_imitated_spell(bool doubled) {
    creature_record& imitator = player_creature;
    std::optional<int> chosen;
    {
        // The inner block destroys the list before the window flags are processed.
        ShownPowerList list([&](std::optional<int>) { draw_list(imitator, doubled); });
        if (always_show_list) list.show(std::nullopt);
        chosen = read_choice(imitator, list);
    }
    window_word |= Window::spells;
    process_window_flags();
    // Set only for a real choice; after a cancel the global still holds the damage of an earlier
    // imitation.
    if (chosen) current_imitation_damage = damage_of_entry(imitator, *chosen, doubled);
    return chosen;
}

bool command_imitate(bool doubled) {
    creature_record& imitator = player_creature;
    if (imitator.timed_confused != 0) {
        show_message("混乱していて集中できない！");
        return true;
    }
    // Refused before the menu opens, so the menu always has an entry to offer.
    if (imitator.imitation_count == 0) {
        show_message("まねられるものが何もない！");
        return false;
    }
    const std::optional<int> entry = choose_imitated_spell(doubled);
    if (!entry) return false;

    const MonsterPower power = power_of_entry(imitator, *entry);
    // The draw is 0 to 99, so a chance of 25 fails on 0 to 24 and a chance of 0 never fails.
    if (random_below(100) < imitated_spell_fail_chance(imitator, power, current_imitation_damage)) {
        if (flush_failure) discard_keys_pending = true;
        show_message("ものまねに失敗した！");
        request_sound_effect(Sound::fail);
    } else {
        request_sound_effect(Sound::zap);
        // Leaving here skips forget_entry and the energy cost, so a cancelled prompt lets the
        // player try the same power again.
        if (!cast_imitated_spell(imitator, power)) return false;
    }
    // Comes after the casting, because a cancel must keep the entry. From here on the index in
    // entry no longer names the power that was used.
    forget_entry(imitator, *entry);
    redraw_word |= Redraw::imitation;
    window_word |= Window::spells | Window::character;
    command_energy = normal_action_energy;
    return true;
}
