/*
 * Limits a stake by the player's gold and level and fits the player's answer to that limit.
 */
#include "town/wager.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/text.h"
#include "model/creature.h"

namespace {

constexpr int stake_per_level = 200;
constexpr int stake_answer_bytes = 32;

} // namespace

int largest_stake() {
    return std::min(player_creature.gold, stake_per_level * player_creature.level);
}

std::optional<int> ask_for_stake(std::string_view one_gold_reply) {
    const int most = largest_stake();
    const auto answer = ask_for_text(format_text("賭け金 (1-%ld)？", most), "", stake_answer_bytes);
    if (!answer) return std::nullopt;
    const int named = leading_number(*answer);
    // Tested before the house limit, because the outcomes differ. At level 10 with 5000 gold the
    // limit is 2000: naming 3000 is cut to 2000, while naming 6000 ends the wager.
    if (named > player_creature.gold) {
        show_message("おい！金が足りないじゃないか！出ていけ！");
        discard_keys_pending = true;
        return std::nullopt;
    }
    if (named > most) {
        show_message_formatted("%ldゴールドだけ受けよう。残りは取っときな。", most);
        return most;
    }
    if (named < 1) {
        show_message(one_gold_reply);
        return 1;
    }
    return static_cast<int>(named);
}
