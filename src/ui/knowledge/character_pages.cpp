/*
 * Builds the text pages about the character and passes each to show_report, together with a title
 * and a function that fills a File. The page functions at the end bind player_creature to the
 * writers above them, while dungeon and pickup data come from global tables. The proficiency
 * writers share one scheme: experience becomes a grade through a table of steps, and a leading '!'
 * marks a value that has reached its limit or a set grade. The option cheat_xtra adds the raw
 * experience.
 */
#include "ui/knowledge/character_pages.h"

#include <array>
#include <string>

#include "core/file.h"
#include "core/file_viewer.h"
#include "creature/birth/birth.h"
#include "creature/karma.h"
#include "data/realm_names.h"
#include "debug/object_debug.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_table.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/species.h"
#include "object/make/kind_choice.h"
#include "object/pickup/rule_list.h"

namespace {

constexpr std::array<const char*, 5> grade_labels = {"[初心者]", "[入門者]", "[熟練者]", "[エキスパート]", "[達人]"};

/// The experience at which grades 1 to 4 begin.
using GradeSteps = std::array<int, 4>;
constexpr GradeSteps weapon_steps = {4000, 6000, 7000, 8000};
constexpr GradeSteps riding_steps = {500, 2000, 5000, 8000};
constexpr GradeSteps spell_steps = {900, 1200, 1400, 1600};

constexpr Tval proficiency_tvals[] = {Tval::sword, Tval::polearm, Tval::hafted, Tval::digger, Tval::launcher};
/// A launcher sval that names no weapon of its own.
constexpr int unlisted_launcher_sval = 50;
constexpr int svals_per_tval = 64;
constexpr int hit_point_table_top = max_creature_level - 1;
constexpr int stat_display_offset = 162;

constexpr std::array<const char*, stat_count> stat_labels = {
    "腕力 :", "知能 :", "賢さ :", "器用 :", "耐久 :", "魅力 :"};

struct SkillRow {
    const char* name;
    Proficiency skill;
    // A reference, so it must name an array with static storage, as the step tables above are.
    const GradeSteps& steps;
};
constexpr SkillRow skill_rows[] = {{"マーシャルアーツ", Proficiency::bare_hands, weapon_steps},
                                   {"二刀流", Proficiency::two_weapons, weapon_steps},
                                   {"乗馬", Proficiency::riding, riding_steps}};

// Counts the steps reached, so steps must ascend. A value equal to a step is already in the higher
// grade: with weapon_steps 6500 passes 4000 and 6000 and gives 2, and 8000 gives 4, the last index
// of grade_labels.
int grade_of(int experience, const GradeSteps& steps) {
    int grade = 0;
    while (grade < static_cast<int>(steps.size()) && experience >= steps[grade]) ++grade;
    return grade;
}

/// The label, and the experience itself while the option asks for it.
std::string grade_text(int experience, const GradeSteps& steps) {
    std::string text = grade_labels[grade_of(experience, steps)];
    if (cheat_xtra) text += format_text(" %d", experience);
    return text;
}

const ClassSkills& skills_of(const creature_record& creature) {
    return s_info[class_row(creature.class_index)];
}

void write_self_knowledge(File& file, const creature_record& creature) {
    if (creature.knowledge_bits.has(Knowledge::life_rating)) {
        // Multiplies before the integer division, so the ratio is not cut to 0 early. With hit_die
        // 10 the divisor is 702, and a table entry of 351 gives 70200 / 702 = 100.
        file.print("現在の体力ランク : %d/100\n\n",
                   creature.hp_table[hit_point_table_top] * 200 / (64 * creature.hit_die + 62));
    } else {
        file.write("現在の体力ランク : ???\n\n");
    }
    file.write("能力の最大値\n\n");
    for (const Stat stat : all_stats) {
        const char* label = stat_labels[static_cast<int>(stat)];
        // A stat whose undrained value already equals its cap shows its limit even without the
        // knowledge bit.
        if (creature.knowledge_bits.has(Knowledge::stat_limits) ||
            creature.stat_undrained[stat] == creature.stat_cap[stat]) {
            // The sum holds tenths: a limit of 18 gives 180 and prints as 18.0, one of 25 gives
            // 187 and prints as 18.7.
            const int shown = creature.stat_limit[stat] + stat_display_offset;
            file.print("%s %2d.%d\n", label, shown / 10, shown % 10);
        } else {
            file.print("%s ???\n", label);
        }
    }
    write_birth_choices(file, creature);
}

void write_weapon_proficiencies(File& file, const creature_record& creature) {
    for (const Tval tval : proficiency_tvals) {
        for (int sval = 0; sval < svals_per_tval; ++sval) {
            if (tval == Tval::launcher && sval == unlisted_launcher_sval) continue;
            const int kind = lookup_object_kind(tval, sval);
            if (kind == 0) continue;
            const int experience = creature.proficiency_with(tval, sval);
            // Rows of weapon_max count from the launcher tval, which is row 0, so a tval added to
            // proficiency_tvals must not lie below it and needs a row there.
            const int limit = skills_of(creature).weapon_max[index_of(tval) - index_of(Tval::launcher)][sval];
            file.print("%-25s %s%s\n", strip_kind_name(kind), experience >= limit ? "!" : " ",
                       grade_text(experience, weapon_steps));
        }
    }
}

// Both realms share one spell_proficiency array: the first uses slots from 0, the second from
// spells_per_realm. mark_grade is the grade from which '!' is shown; experience 1400 is grade 3,
// so it is marked with a mark_grade of 3 but not of 4.
void write_realm_proficiencies(File& file, creature_record& creature, Realm realm, int first_slot, int mark_grade) {
    if (realm == Realm::none) return;
    file.print("%sの魔法書\n", realm_name(realm));
    for (int spell = 0; spell < spells_per_realm; ++spell) {
        if (realm_spell_row(creature.class_index, realm, spell).level >= spell_row::unusable_level) continue;
        const int experience = creature.spell_proficiency[first_slot + spell];
        file.print("%-25s ", realm_spell_name(creature, realm, spell));
        // Hissatsu as the first realm shows a fixed '[--]' in place of a grade; the raw experience
        // can still follow it.
        if (first_slot == 0 && realm == Realm::hissatsu) {
            file.write("[--]");
        } else {
            file.print("%s%s", grade_of(experience, spell_steps) >= mark_grade ? "!" : " ",
                       grade_labels[grade_of(experience, spell_steps)]);
        }
        if (cheat_xtra) file.print(" %d", experience);
        file.write("\n");
    }
}

void write_skill_proficiencies(File& file, const creature_record& creature) {
    for (const SkillRow& row : skill_rows) {
        const int experience = creature.skill_proficiency[row.skill];
        const bool at_limit = experience >= skills_of(creature).skill_max[index_of(row.skill)];
        file.print("%-20s %s%s\n", row.name, at_limit ? "!" : " ", grade_text(experience, row.steps));
    }
}

// With no final guardian, reaching max_depth is enough. Otherwise the guardian species must have
// max_alive 0, whatever depth was reached; a guardian number outside species_info counts as not
// mastered.
bool dungeon_mastered(int number, int reached) {
    const Dungeon& dungeon = d_info[number];
    if (dungeon.final_guardian == 0) return reached >= dungeon.max_depth;
    return species_info.contains(dungeon.final_guardian) && species_info[dungeon.final_guardian].max_alive == 0;
}

void write_dungeons(File& file) {
    for (int number = 1; number < d_info.count(); ++number) {
        // deepest_level may be shorter than d_info; a dungeon beyond its end counts as not entered
        // and is skipped below.
        const int reached = static_cast<std::size_t>(number) < deepest_level.size() ? deepest_level[number] : 0;
        if (d_info[number].max_depth == 0 || reached == 0) continue;
        file.print("%c%-12s :  %3d 階\n", dungeon_mastered(number, reached) ? '!' : ' ', d_info[number].name, reached);
    }
}

// The first match wins, so an action with both leave and destroy reads as leave. With none of the
// three it reads 確認.
const char* pickup_action_word(Flags<PickupAction> action) {
    if (action.has(PickupAction::leave)) return "放置";
    if (action.has(PickupAction::destroy)) return "破壊";
    if (action.has(PickupAction::pick_up)) return "拾う";
    return "確認";
}

void write_pickup_rules(File& file) {
    if (pickup_rule_list.empty()) {
        file.write("自動破壊/拾いには何も登録されていません。");
    } else {
        file.print("   自動拾い/破壊には現在 %d行登録されています。\n\n", static_cast<int>(pickup_rule_list.size()));
    }
    for (const pickup_rule& rule : pickup_rule_list) {
        const char* word = pickup_action_word(rule.action);
        // Square brackets mean that the rule has show_on_map, round ones that it has not.
        const std::string action = format_text(rule.action.has(PickupAction::show_on_map) ? "[%s]" : "(%s)", word);
        file.print("%11s %s\n", action, pickup_rule_to_text(rule));
    }
}

} // namespace

void self_knowledge_page() {
    show_report("自分に関する情報", [](File& file) { write_self_knowledge(file, player_creature); });
}

void weapon_proficiency_page() {
    show_report("武器の経験値", [](File& file) { write_weapon_proficiencies(file, player_creature); });
}

void spell_proficiency_page() {
    show_report("魔法の経験値", [](File& file) {
        write_realm_proficiencies(file, player_creature, player_creature.first_realm, 0, 4);
        write_realm_proficiencies(file, player_creature, player_creature.second_realm, spells_per_realm, 3);
    });
}

void skill_proficiency_page() {
    show_report("技能の経験値", [](File& file) { write_skill_proficiencies(file, player_creature); });
}

void virtues_page() {
    show_report("プレイヤーの業", [](File& file) {
        const auto& axes = player_creature.alignment_axes;
        file.print("現在の属性 : %s\n\n",
                   format_text("善[%d]/悪[%d]/秩序[%d]/混沌[%d]/天秤[%d]", axes[Alignment::good], axes[Alignment::evil],
                               axes[Alignment::order], axes[Alignment::chaos], axes[Alignment::balance]));
        write_karma_lines(file);
    });
}

void dungeons_page() {
    show_report("今までに入ったダンジョン", write_dungeons);
}

void autopick_list_page() {
    show_report("自動拾い/破壊 設定リスト", write_pickup_rules);
}
