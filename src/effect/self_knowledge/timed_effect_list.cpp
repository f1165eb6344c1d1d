/*
 * Gathers a line for each listed counter of the player that is not zero, adds one for glowing
 * hands, and passes the result to the report pager. The two tables pair a counter of
 * `creature_record` with its sentence, so one loop serves both, and the turns left are turned into
 * an index for the word in parentheses. Glowing hands are a flag without a counter, so they are
 * added between the two tables with a fixed word of their own.
 */
#include <array>
#include <string>
#include <vector>

#include "core/format.h"
#include "effect/self_knowledge/report_pager.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "model/creature.h"

namespace {

// Entries 0 to 6 match the results of `duration_word_index`, so their order must follow its
// limits. The last one is reached only through `until_next_blow`.
constexpr std::array<const char*, 8> duration_words = {
    "ごく短い間", "少しの間",     "しばらくの間",       "多少長い間",
    "長い間",     "非常に長い間", "信じ難いほど長い間", "モンスターを攻撃するまで",
};

/// Glowing hands last until the next blow, whatever the counter says.
constexpr int until_next_blow = 7;

struct TimedLine {
    std::int16_t creature_record::*counter;
    const char* text;
};

constexpr TimedLine timed_lines_before_hands[] = {
    {&creature_record::timed_blind, "あなたは目が見えない。"},
    {&creature_record::timed_confused, "あなたは混乱している。"},
    {&creature_record::timed_afraid, "あなたは恐怖に侵されている。"},
    {&creature_record::timed_poisoned, "あなたは毒に侵されている。"},
    {&creature_record::timed_hallucinating, "あなたは幻覚を見ている。"},
    {&creature_record::timed_blessed, "あなたは公正さを感じている。"},
    {&creature_record::timed_hero, "あなたはヒーロー気分だ。"},
    {&creature_record::timed_berserk, "あなたは戦闘狂だ。"},
    {&creature_record::timed_protection_from_evil, "あなたは邪悪なる存在から守られている。"},
    {&creature_record::timed_stone_skin, "あなたは神秘のシールドで守られている。"},
    {&creature_record::timed_invulnerable, "無敵でいられる。"},
    {&creature_record::timed_wraith_form, "幽体化できる。"},
};

constexpr TimedLine timed_lines_after_hands[] = {
    {&creature_record::recall_countdown, "この後帰還の詔を発動する。"},
    {&creature_record::alter_reality_countdown, "この後現実変容が発動する。"},
    {&creature_record::timed_resist_acid, "あなたは酸への耐性を持っている。"},
    {&creature_record::timed_resist_elec, "あなたは電撃への耐性を持っている。"},
    {&creature_record::timed_resist_fire, "あなたは火への耐性を持っている。"},
    {&creature_record::timed_resist_cold, "あなたは冷気への耐性を持っている。"},
    {&creature_record::timed_resist_poison, "あなたは毒への耐性を持っている。"},
};

/// The sentence as it stands, and how long it still holds in parentheses after it.
std::string timed_line(std::string_view sentence, int index) {
    return format_text("%s (%s)", sentence, duration_words[index]);
}

template <typename Table>
void add_running(const creature_record& player, const Table& table, std::vector<std::string>& lines) {
    for (const TimedLine& line : table) {
        const int turns = player.*line.counter;
        // Zero means the effect is not running. A counter of 12 is above 5 and 10 but not above
        // 20, so it gets index 2, "しばらくの間".
        if (turns != 0) lines.push_back(timed_line(line.text, duration_word_index(turns)));
    }
}

} // namespace

int duration_word_index(int turns) {
    // Each limit belongs to the shorter word: 5 turns give 0, 6 give 1, 200 give 5 and 201 give 6.
    // The size check ends the loop before it reads past the last limit.
    constexpr std::array<int, 6> limits = {5, 10, 20, 50, 100, 200};
    int index = 0;
    while (index < static_cast<int>(limits.size()) && turns > limits[index]) ++index;
    return index;
}

void show_timed_effects() {
    const creature_record& player = player_creature;
    std::vector<std::string> lines;
    add_running(player, timed_lines_before_hands, lines);
    if (player.attack_bits.has(AttackBit::glowing_hands))
        lines.push_back(timed_line("あなたの手は赤く輝いている。", until_next_blow));
    add_running(player, timed_lines_after_hands, lines);
    show_report_pages("           魔法        :", lines);
}
