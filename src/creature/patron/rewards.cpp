/*
 * Turns a reward number into a deed and notes the outcome in the play record. apply_patron_reward
 * calls carry_out, which finds the entry in the table and passes it to bestow; mutation and
 * stammering are the two ways round the table. The text that a deed returns travels back up the
 * same path, and an empty one leaves no record.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/patron.h"
#include "creature/patron/deeds.h"
#include "creature/titles.h"
#include "magic/power/mutation.h"
#include "save/play_record.h"

namespace {

struct Reward {
    int number;
    const char* announcement; ///< "%s" is the patron.
    // Null when the announcement says it all.
    const char* words;
    // Null for an entry that ends with its announcement.
    PatronResult (*deed)(creature_record& servant);
    bool (*applies)(const creature_record& servant) = nullptr; ///< Otherwise the patron does not even speak.
};

// Must not be the number of any entry in the table, since it stands for no particular reward.
constexpr int patron_chooses = 0;
constexpr int ignored = 33;

constexpr const char* echoes = "%sの声が響き渡った:";
constexpr const char* whispers = "%sの声がささやいた:";
constexpr const char* thunders = "%sの声が轟き渡った:";
constexpr const char* rings = "%sの声が鳴り響いた:";

// Entries are found by their number and not by their position, so gaps do no harm: 33 stands at
// index 27.
constexpr Reward rewards[] = {
    {1, echoes, "「汝、新たなる姿を必要とせり！」", grant_new_form},
    {2, echoes, "「汝は良く行いたり！続けよ！」", grant_experience},
    {3, echoes, "「下僕よ、汝それに値せず。」", take_experience},
    {4, whispers, "「我が与えし物を賢明に使うべし。」", grant_good_object},
    {5, echoes, "「我が与えし物を賢明に使うべし。」", grant_great_object},
    {6, echoes, "「汝の行いは貴き剣に値せり。」", grant_chaos_sword},
    {7, echoes, "「汝の行いは貴き報いに値せり。」", grant_good_objects},
    {8, echoes, "「下僕よ、汝の献身への我が惜しみ無き報いを見るがよい。」", grant_great_objects},
    {9, thunders, "「下僕よ、汝傲慢なり。」", send_ancient_curse},
    {10, echoes, "「我が下僕たちよ、かの傲慢なる者を倒すべし！」", send_enemies},
    {11, echoes, "「汝、より強き敵を必要とせり！」", send_horde},
    {12, echoes, "「死と破壊こそ我が喜びなり！」", grant_random_element},
    {13, rings, "「留まるのだ、下僕よ。余が汝の肉体を鍛えん。」", grant_one_stat},
    {14, echoes, "「下僕よ、余は汝に飽みたり。」", take_one_stat},
    {15, thunders, "「汝、謙虚たることを学ぶべし！」", take_all_stats},
    {16, echoes, "「我がささやかなる賜物を受けとるがよい！」", grant_all_stats},
    {17, "%sの力が触れるのを感じた。", nullptr, grant_changed_wounds},
    {18, echoes, "「甦るがよい、我が下僕よ！」", grant_full_healing},
    {19, echoes, "「苦しむがよい、無能な愚か者よ！」", send_disintegration},
    {20, echoes, "「汝、武器に頼ることなかれ。」", ruin_weapon, has_weapon_to_ruin},
    {21, echoes, "「汝、防具に頼ることなかれ。」", ruin_armour, has_armour_to_ruin},
    {22, whispers, "「我を怒りしめた罪を償うべし。」", send_random_punishment},
    {23, thunders, "「死ぬがよい、下僕よ！」", send_wrath},
    {24, echoes, "「死と破壊こそ我が喜びなり！」", grant_destruction},
    {25, echoes, "「我、汝の敵を抹殺せん！」", grant_genocide},
    {26, echoes, "「我、汝の敵を抹殺せん！」", grant_mass_genocide},
    {27, "%sの力が敵を攻撃するのを感じた！", nullptr, grant_smiting},
    {ignored, "%sはあなたを無視した。", nullptr, nullptr},
    {34, "%sは褒美としてアンデッドの使いをよこした。", nullptr, grant_undead_servant},
    {35, "%sは褒美として悪魔の使いをよこした！", nullptr, grant_demon_servant},
    {36, "%sは褒美として使いをよこした！", nullptr, grant_any_servant},
};

PatronResult mutate(creature_record& servant) {
    show_message_formatted("%^sは褒美としてあなたを突然変異させた。", patron_name(servant));
    add_mutation(servant, random_mutation, true);
    return "変異した。";
}

PatronResult stammer(const creature_record& servant, int roll) {
    show_message_formatted("%sの声がどもった:", patron_name(servant));
    show_message_formatted("「あー、あー、答えは %d/%d。質問は何？」", roll, ignored);
    return {};
}

PatronResult bestow(const Reward& reward, creature_record& servant) {
    // Tested before the announcement, so the patron does not threaten a weapon or armour that is
    // not there.
    if (reward.applies != nullptr && !reward.applies(servant)) return {};
    show_message_formatted(reward.announcement, patron_name(servant));
    if (reward.words != nullptr) show_message(reward.words);
    return reward.deed != nullptr ? reward.deed(servant) : PatronResult{};
}

PatronResult carry_out(int number, creature_record& servant) {
    // Both random draws are made even when a reward is named. Moving them behind the test would
    // change the sequence of random numbers for everything that follows.
    const int roll = random_below(20);
    if (one_in(6) && number == patron_chooses) return mutate(servant);

    const Reward* reward = std::ranges::find(rewards, number == patron_chooses ? ignored : number, &Reward::number);
    // A number without an entry, such as 30, makes the patron stammer; the roll is only shown in
    // that message.
    return reward != std::end(rewards) ? bestow(*reward, servant) : stammer(servant, roll);
}

} // namespace

void apply_patron_reward(int reward_number, creature_record& creature) {
    // The flag is read and set only when the patron chooses, because the first test cuts the
    // second short. A named reward is neither held back by it nor uses it up.
    if (reward_number == patron_chooses && std::exchange(patron_reward_given, true)) return;
    const PatronResult result = carry_out(reward_number, creature);
    // The creature is not touched after the deed, which may have killed it.
    if (!result.empty()) record_play_event(PlayEvent::free_text, 0, format_text("パトロンの報酬で%s", result));
}
