// Stun, cuts and hunger: counters that are noticed only when they pass from one grade to another.

#include <algorithm>
#include <span>

#include "core/format.h"
#include "core/random.h"
#include "creature/hunger.h"
#include "creature/kinds.h"
#include "creature/sighting.h"
#include "creature/stats.h"
#include "creature/timed/composure.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "model/location.h"
#include "world/wilderness/overview_map.h"

namespace {

// One step of a scale, reaching from its lowest count up to the next entry's. A null message makes
// the move into the grade silent, but the move still counts as a change.
struct Grade {
    int lowest;
    const char* risen_to;
    const char* fallen_to = nullptr;
};

constexpr Grade stun_grades[] = {
    {0, nullptr, "やっと朦朧状態から回復した。"},
    {1, "意識がもうろうとしてきた。"},
    {51, "意識がひどくもうろうとしてきた。"},
    {101, "頭がクラクラして意識が遠のいてきた。"},
};

constexpr Grade wound_grades[] = {
    {0, nullptr},
    {1, "かすり傷を負ってしまった。"},
    {11, "軽い傷を負ってしまった。"},
    {26, "ひどい傷を負ってしまった。"},
    {51, "大変な傷を負ってしまった。"},
    {101, "重大な傷を負ってしまった。"},
    {201, "ひどい深手を負ってしまった。"},
    {1001, "致命的な傷を負ってしまった。"},
};

constexpr Grade food_grades[] = {
    {0, nullptr, "あまりにも空腹で気を失ってしまった！"},
    {food_level::weak, "まだ空腹で倒れそうだ。", "お腹が空いて倒れそうだ。"},
    {food_level::hungry, "まだ空腹だ。", "お腹が空いてきた。"},
    {food_level::normal, "空腹感がおさまった。", "満腹感がなくなった。"},
    {food_level::full, "満腹だ！", "やっとお腹がきつくなくなった。"},
    {food_level::gorged, "食べ過ぎだ！"},
};

enum class GradeChange { none, rise, fall };

// Drops grades off the front while the next threshold is reached, so a table must ascend and must
// not be empty. A stun of 60 passes 1 and 51, stops before 101 and yields the grade of 51. A count
// below the first threshold still yields the first grade.
const Grade& grade_of(std::span<const Grade> grades, int count) {
    while (grades.size() > 1 && count >= grades[1].lowest) grades = grades.subspan(1);
    return grades.front();
}

GradeChange announce_grade(std::span<const Grade> grades, const creature_record& creature, int before, int after) {
    const Grade& grade = grade_of(grades, after);
    // Both references point into the same table, so comparing addresses compares grades. A jump
    // over several grades tells just the last one: stun going from 0 to 60 shows the message of 51
    // and not that of 1.
    if (&grade == &grade_of(grades, before)) return GradeChange::none;
    const bool rises = after > before;
    if (const char* message = rises ? grade.risen_to : grade.fallen_to) show_if_sighted(creature, message);
    return rises ? GradeChange::rise : GradeChange::fall;
}

// To be called once the counter is stored, because finish_status_change works off the pending
// updates at once and would otherwise do so with the old count.
bool finish_grade_change(creature_record& creature, GradeChange change, Redraw field) {
    if (change == GradeChange::none) return false;
    finish_status_change(creature, Update::bonuses, field);
    return true;
}

// With a die of 1 to 1000, severity 101 does harm on rolls 1 to 100, which is 10%. The one in 16
// is tried on the rest, for about 15.6% in all, so even a slight injury keeps some risk.
bool does_lasting_harm(int severity) {
    return roll_die(1000) < severity || one_in(16);
}

void suffer_headache(creature_record& creature) {
    const auto lose = [&](Stat stat) {
        if (!creature.sustains[stat]) decrease_stat(creature, stat);
    };
    show_if_sighted(creature, "割れるような頭痛がする。");
    // One time in three both stats are at risk, otherwise one of them at even odds. Each is
    // checked against its own sustain, so one may be spared while the other falls.
    if (one_in(3)) {
        lose(Stat::intelligence);
        lose(Stat::wisdom);
    } else {
        lose(one_in(2) ? Stat::intelligence : Stat::wisdom);
    }
}

// The turns are the whole new count and not the increase, so the risk of a headache follows the
// total stun.
void reel_from_stun(creature_record& creature, int turns) {
    if (does_lasting_harm(turns)) suffer_headache(creature);
    if (creature.defence_bits.has(DefenceBit::any_form)) {
        show_if_sighted(creature, "型が崩れた。");
        drop_form(creature);
    }
    break_concentration_and_chants(creature);
}

bool shrugs_off_stun(const creature_record& creature) {
    return creature_has_trait(Trait::never_stunned, creature) ||
           (creature.class_index == Class::berserker && creature.level >= 35);
}

// Both tests must hold: an undead creature without the lifeless trait still bleeds.
bool is_bloodless(const creature_record& creature) {
    return is_undead_creature(creature) && creature_has_trait(Trait::lifeless, creature);
}

} // namespace

bool set_timed_stun(creature_record& creature, int turns) {
    if (!is_player_creature(creature)) {
        return set_monster_counter(monster_timed_kind::stun, &creature_record::timed_stun, creature, turns);
    }
    if (creature.is_dead) return false;
    // Immunity turns the count into 0 instead of refusing the call, so it also ends a stun that is
    // already running.
    turns = shrugs_off_stun(creature) ? 0 : clamp_timed_turns(turns);

    const GradeChange change = announce_grade(stun_grades, creature, creature.timed_stun, turns);
    if (change == GradeChange::rise) reel_from_stun(creature, turns);
    // Stored even when no grade is crossed: going from 10 to 40 changes the count, yet the result
    // is false.
    creature.timed_stun = turns;
    return finish_grade_change(creature, change, Redraw::stun);
}

bool set_timed_cut(creature_record& creature, int turns) {
    if (creature.is_dead) return false;
    turns = is_bloodless(creature) ? 0 : clamp_timed_turns(turns);

    const GradeChange change = announce_grade(wound_grades, creature, creature.timed_cut, turns);
    if (change == GradeChange::rise && does_lasting_harm(turns) && !creature.sustains[Stat::charisma]) {
        show_if_sighted(creature, "ひどい傷跡が残ってしまった。");
        decrease_stat(creature, Stat::charisma);
    }
    // The wound table has no falling messages, so healing passes silently from grade to grade
    // until the count reaches 0 and is told here.
    if (change == GradeChange::fall && turns == 0) {
        show_if_sighted(creature, format_text("やっと%s。", is_android(creature) ? "怪我が直った" : "出血が止まった"));
    }
    creature.timed_cut = turns;
    return finish_grade_change(creature, change, Redraw::cut);
}

bool set_food_level(creature_record& creature, int value) {
    value = std::clamp(value, 0, food_level::most);

    const GradeChange change = announce_grade(food_grades, creature, creature.food, value);
    // Tied to a fall in grade, so a meal that raises the food but leaves it below the hungry mark
    // does not toggle the map.
    if (change == GradeChange::fall && overview_map_mode && value < food_level::hungry) toggle_overview_map(creature);
    creature.food = value;
    return finish_grade_change(creature, change, Redraw::hunger);
}

void feed_on_drained_life(creature_record& drinker, int drained) {
    constexpr int food_per_point = 100;
    constexpr int most_food_at_once = 5000;
    // Without this return, the cap below would lower the food of a drinker who is already gorged.
    if (drinker.food >= food_level::gorged) return;
    // 30 points give 3000 food; 70 would give 7000 but are held to 5000. The total stops one short
    // of gorged, so draining life does not bring on that grade.
    set_food_level(drinker, std::min(drinker.food + std::min(food_per_point * drained, most_food_at_once),
                                     food_level::gorged - 1));
}
