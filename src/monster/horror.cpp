/*
 * Works out what a horror does to the mind of the one who meets it. A monster gets a power from
 * its level, which sets both the chance that its face is noticed and the penalty on the viewer's
 * saving throws; a book skips the noticing and uses a fixed power. A shaken viewer then goes down
 * a chain of saving throws whose last links are rare and lasting. Hallucinating viewers and demons
 * get a different message and are spared the chain.
 */
#include "monster/horror.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "creature/amnesia.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/resistance.h"
#include "creature/sighting.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/describe.h"

namespace {

// Two words, 忌まわしい and 地獄の, stand here twice and so have a double share of the draw.
constexpr std::array<const char*, 20> horrible_adjectives = {
    "忌まわしい",   "底知れぬ",     "ぞっとする", "破滅的な", "冒涜的な",       "いやな",          "恐ろしい",
    "不潔な",       "容赦のない",   "おぞましい", "地獄の",   "身の毛もよだつ", "地獄の",          "忌まわしい",
    "悪夢のような", "嫌悪を感じる", "罰当たりな", "恐い",     "不浄な",         "言うもおぞましい"};

constexpr std::array<const char*, 22> funny_adjectives = {"間抜けな",
                                                          "滑稽な",
                                                          "ばからしい",
                                                          "無味乾燥な",
                                                          "馬鹿げた",
                                                          "笑える",
                                                          "ばかばかしい",
                                                          "ぶっとんだ",
                                                          "いかした",
                                                          "ポストモダンな",
                                                          "ファンタスティックな",
                                                          "ダダイズム的な",
                                                          "キュビズム的な",
                                                          "宇宙的な",
                                                          "卓越した",
                                                          "理解不能な",
                                                          "ものすごい",
                                                          "驚くべき",
                                                          "信じられない",
                                                          "カオティックな",
                                                          "野性的な",
                                                          "非常識な"};

/// How a horror looks to a demon.
constexpr std::array<const char*, 20> cool_adjectives = {
    "見事な", "麗しい",       "懐かしい", "堂々たる", "凛々しい", "端正な",     "親しみ深い",
    "優美な", "気高い",       "魅惑的な", "頼もしい", "味のある", "愛嬌のある", "威厳ある",
    "粋な",   "惚れ惚れする", "涼やかな", "風格ある", "好ましい", "心安らぐ"};

constexpr std::array<const char*, 5> funny_exclamations = {"最高だぜ！", "うひょー！", "いかすぜ！", "すんばらしい！",
                                                           "ぶっとびー！"};

// Subtracted from the saving throw, so a reader whose throw is 100 or less fails the first save
// and is confused rather than reaching the later dangers.
constexpr int forbidden_book_power = 100;

// Half the level of the shown species, doubled for a unique and halved for a group monster. Level
// 40 gives 20, 40 or 10. The unique test comes first, so a unique that also comes in groups keeps
// the doubled value.
int horror_power(const creature_record& monster) {
    const int power = species_info[monster.shown_species].level / 2;
    if (creature_has_trait(Trait::one_of_a_kind, monster)) return power * 2;
    return creature_has_trait(Trait::comes_in_groups, monster) ? power / 2 : power;
}

// The power comes straight off the percentage: a saving throw of 70 against power 20 succeeds 50
// times in 100. Each call is a fresh roll.
bool saves(const creature_record& viewer, int power) {
    return percent_chance(saving_throw(viewer) - power);
}

void laugh_at(creature_record& viewer, const creature_record& monster, const std::string& name) {
    show_message_formatted("%s%sの顔を見てしまった！", random_funny_adjective(), name);
    if (!one_in(3)) return;
    show_message(random_funny_exclamation());
    // The timer is written directly, so the cap has to be applied here.
    const int turns = viewer.timed_hallucinating + roll_die(species_info[monster.shown_species].level);
    viewer.timed_hallucinating = std::min(turns, max_timed_turns);
}

/// Tells what the viewer sees of the monster; true when that shakes the mind.
bool is_shaken_by(creature_record& viewer, const creature_record& monster, const std::string& name, int power) {
    if (!floor_in_play || !monster.is_visible || !creature_has_trait(Trait::horrifying, monster) || monster.is_pet()) {
        return false;
    }
    // Power is first the percent chance that the face is noticed at all, and then the penalty on
    // the save. At power 20, four meetings in five pass without a word.
    if (roll_die(100) > power || saves(viewer, power)) return false;

    if (viewer.timed_hallucinating != 0) {
        laugh_at(viewer, monster, name);
        return false;
    }
    if (is_demon_creature(viewer)) {
        show_message_formatted("%s%sの顔が垣間見えた。", random_choice(cool_adjectives), name);
        return false;
    }
    show_message_formatted("%s%sの顔を見てしまった！", random_horrible_adjective(), name);
    // The message has been shown by now even if the mind holds. An undead viewer shrugs the shock
    // off with level + 25 percent, which is 55 at level 30 and certain from level 75.
    return !wizard_mode && !(is_undead_creature(viewer) && percent_chance(viewer.level + 25));
}

void confuse(creature_record& viewer) {
    // Adds 4 to 7 turns to what is left of an earlier confusion.
    if (!viewer.resists_confusion) set_timed_confused(viewer, viewer.timed_confused + random_below(4) + 4);
}

void hallucinate(creature_record& viewer) {
    // Adds 150 to 399 turns.
    set_timed_hallucination(viewer, viewer.timed_hallucinating + random_below(250) + 150);
}

void smash_mind(creature_record& viewer) {
    confuse(viewer);
    if (!viewer.free_action) set_timed_paralyzed(viewer, viewer.timed_paralyzed + random_below(4) + 4);

    // The clamp keeps the two loops below finite: at 0 a roll of 0 still ends them, while a
    // negative skill would let them run forever. Each loop can take several points; at skill 40
    // every round has a 59 percent chance of another loss.
    const int saving_skill = std::max(0, saving_throw(viewer));
    while (random_below(100) > saving_skill) decrease_stat(viewer, Stat::intelligence);
    while (random_below(100) > saving_skill) drain_wisdom_by_horror(viewer);
    if (!viewer.resists(Resist::chaos)) hallucinate(viewer);
}

void lose_mutation(creature_record& viewer, Trait mutation, std::string_view message) {
    // Without the mutation there is nothing to lose, and the message would be untrue.
    if (!creature_has_mutation(viewer, mutation)) return;
    show_message(message);
    set_mutation(viewer, mutation, false);
}

void turn_moronic(creature_record& viewer) {
    // Read before the mutation is set, since it describes the viewer as they were. One of the two
    // stats at 4 or more is enough to count as having had wits.
    const bool had_wits = viewer.stat_in_use[Stat::intelligence] >= 4 || viewer.stat_in_use[Stat::wisdom] >= 4;
    show_message(had_wits ? "あなたは完璧な馬鹿になった！"
                          : "あなたは完璧な馬鹿になったような気がした。しかしそれは元々だった。");
    set_mutation(viewer, Trait::mut_shrunken_brain, true);
    lose_mutation(viewer, Trait::mut_computer_brain, "あなたの脳は生体コンピュータではなくなった。");
}

void turn_paranoid(creature_record& viewer) {
    show_message("あなたはパラノイアになった！");
    set_mutation(viewer, Trait::mut_fear_fits, true);
    lose_mutation(viewer, Trait::mut_knows_no_fear, "あなたはもう恐れ知らずではなくなった。");
}

void turn_delirious(creature_record& viewer) {
    show_message("幻覚をひき起こす精神錯乱に陥った！");
    set_mutation(viewer, Trait::mut_hallucination_fits, true);
}

bool can_turn_moronic(const creature_record& viewer) {
    return !creature_has_mutation(viewer, Trait::mut_shrunken_brain);
}

bool can_turn_paranoid(const creature_record& viewer) {
    // A fearless viewer is immune to the paranoia, just as chaos resistance protects from the
    // delirium below.
    return !creature_has_mutation(viewer, Trait::mut_fear_fits) && !viewer.fearless;
}

bool can_turn_delirious(const creature_record& viewer) {
    return !creature_has_mutation(viewer, Trait::mut_hallucination_fits) && !viewer.resists(Resist::chaos);
}

/// Face 0 is the shrunken brain, which takes only one time in 5; faces 1 to 10 are paranoia and 11 to 20 delirium.
bool change_mind_on_face(creature_record& viewer, int face) {
    // False means that nothing has changed and the caller should draw another face.
    if (face == 0) {
        if (!can_turn_moronic(viewer) || !one_in(5)) return false;
        turn_moronic(viewer);
    } else if (face <= 10) {
        if (!can_turn_paranoid(viewer)) return false;
        turn_paranoid(viewer);
    } else {
        if (!can_turn_delirious(viewer)) return false;
        turn_delirious(viewer);
    }
    return true;
}

/// A face that cannot apply is drawn again.
void change_mind_for_good(creature_record& viewer) {
    // Without this test the loop below would never end for a viewer whom none of the three changes
    // can touch. It has to match the conditions in change_mind_on_face.
    if (!can_turn_moronic(viewer) && !can_turn_paranoid(viewer) && !can_turn_delirious(viewer)) return;

    // While all three are open, a single draw brings the shrunken brain 1 time in 105 (1/21 times
    // 1/5) and each of the others 10 times in 21. If the brain is the sole change left, the
    // redraws make it certain in the end.
    while (!change_mind_on_face(viewer, random_below(21))) {
    }
    // The new mutation alters derived values, so they are marked stale and worked out at once.
    viewer.update_word |= Update::bonuses;
    process_all_pending(viewer);
}

/// Each saving throw that succeeds only leads to the next danger.
void suffer_shock(creature_record& viewer, int power) {
    // With a saving throw of 80 and power 30 each save is even: confusion strikes in 50 percent of
    // shocks, the stat loss in 25, the smashed mind in 12.5, amnesia in about 6 and a lasting
    // change in about 3. The remaining 3 percent escape unharmed.
    if (!saves(viewer, power)) {
        confuse(viewer);
        if (!viewer.resists(Resist::chaos) && one_in(3)) hallucinate(viewer);
    } else if (!saves(viewer, power)) {
        decrease_stat(viewer, Stat::intelligence);
        decrease_stat(viewer, Stat::wisdom);
    } else if (!saves(viewer, power)) {
        smash_mind(viewer);
    } else if (!saves(viewer, power)) {
        if (forget_object_knowledge(viewer)) show_message("あまりの恐怖に全てのことを忘れてしまった！");
    } else if (!saves(viewer, power)) {
        change_mind_for_good(viewer);
    }
}

bool curse_strikes() {
    return curse_of_Iluvatar && one_in(13);
}

} // namespace

void horror_shock_effects(creature_record& viewer, creature_record* monster, bool from_book) {
    if (in_monster_battle || !floor_ready) return;

    // The book is tested first, so a monster passed along with it is ignored.
    if (from_book) {
        show_message("ネクロノミコンを読んで正気を失った！");
        suffer_shock(viewer, forbidden_book_power);
    } else if (monster != nullptr) {
        const int power = horror_power(*monster);
        // Named before any roll: to a hallucinating viewer the name is itself drawn.
        const std::string name = describe_creature(*monster);
        if (is_shaken_by(viewer, *monster, name, power)) suffer_shock(viewer, power);
    }
}

const char* random_horrible_adjective() {
    return random_choice(horrible_adjectives);
}

const char* random_funny_adjective() {
    return random_choice(funny_adjectives);
}

const char* random_funny_exclamation() {
    return random_choice(funny_exclamations);
}

void drain_wisdom_by_horror(creature_record& victim) {
    const char* message = nullptr;
    // The curse is rolled here just for a sustained victim, and can break through the sustain 1
    // time in 13. The roll in the branch below is a separate one, and decides whether the loss is
    // permanent.
    if (victim.sustains[Stat::wisdom] && !curse_strikes()) {
        message = "%sなった気がしたが、すぐに元に戻った。";
    } else if (reduce_stat_values(10, victim, Stat::wisdom, curse_strikes())) {
        message = "ひどく%sなった気がする。";
    }
    // The pointer stays null when no wisdom was lost, which keeps the failed attempt silent. Both
    // texts take the same adjective through their placeholder.
    if (message != nullptr && passes_sighting_test(victim)) show_message_formatted(message, "愚かに");
}
