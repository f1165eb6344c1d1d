/*
 * Writes the quest sections of a character dump: quests under way, completed, failed, and random
 * ones remaining. Each section walks quest numbers, filters them by status and silence, words a
 * line by quest type, and writes a fixed "none" line when nothing counted. Reading the quest file
 * is part of the filter for the current and ended sections: it refreshes name and flags in
 * quest_list and, in text mode, fills the shared quest_text_lines. The order of reading and
 * printing therefore matters.
 */
#include "town/quest_dump.h"

#include <string>

#include "core/file.h"
#include "data/map_file.h"
#include "model/artifact.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/species.h"

namespace {

constexpr std::string_view nothing_listed = "  なし\n";
/// Above every level at which a random quest can lie.
constexpr int no_random_quest_level = 100;

/// A quest is silent by the flags of its section of the quest file, which the file is read again for. The reading
/// also brings back the quest's name, which the savefile does not keep.
bool is_silent(int quest, Flags<MapFileMode> mode) {
    process_quest_file(quest, mode);
    return quest_list[quest].flags.has(QuestFlag::silent);
}

/// The name of a row, or nothing for a number that names none.
template <typename Table>
std::string name_in(const Table& table, int number) {
    // The check keeps an unset or out-of-range number from indexing the table; the line is then
    // printed with an empty name.
    return table.contains(number) ? table[number].name : std::string();
}

std::string species_name(const quest_record& quest) {
    return name_in(species_info, quest.species);
}

std::string random_quest_line(const quest_record& quest) {
    // With a target of 5 and 2 killed, the line ends with 3 left. A single target needs no count
    // and gets the shorter wording.
    if (quest.kill_target > 1) {
        return format_text("  %s (%d 階) - %d 体の%sを倒す。(あと %d 体)\n", quest.name, quest.level, quest.kill_target,
                           species_name(quest), quest.kill_target - quest.killed);
    }
    return format_text("  %s (%d 階) - %sを倒す。\n", quest.name, quest.level, species_name(quest));
}

std::string dungeon_name(const quest_record& quest) {
    return name_in(d_info, quest.dungeon);
}

/// What is left to do in a quest under way; empty for a quest without a goal of its own.
std::string quest_goal(const quest_record& quest) {
    switch (quest.type) {
    case QuestType::kill_on_level:
    case QuestType::kill_species:
        if (quest.kill_target > 1) {
            return format_text("「%s」にいる %d 体の%sを倒す。(あと %d 体)", dungeon_name(quest), quest.kill_target,
                               species_name(quest), quest.kill_target - quest.killed);
        }
        return format_text("「%s」にいる「%s」を倒す。", dungeon_name(quest), species_name(quest));
    case QuestType::find_artifact:
        return format_text("「%s」にある「%s」を見つけ出す。", dungeon_name(quest), name_in(a_info, quest.artifact));
    case QuestType::find_exit: return "探索する。";
    // This type counts against monster_total and not kill_target: 30 monsters with 12 killed leave
    // 18.
    case QuestType::kill_number:
        return format_text("%d 体のモンスターを倒す。(あと %d 体)", quest.monster_total,
                           quest.monster_total - quest.killed);
    case QuestType::kill_all: return "全てのモンスターを倒す。";
    default: return {};
    }
}

// Expects quest_text_lines to hold this quest's text already; dump_current_quests loads it through
// is_silent just before the call.
void write_fixed_current_quest(File& file, int number) {
    const quest_record& quest = quest_list[number];
    file.print("  %s (危険度:%d階相当)\n", quest.name, quest.level);
    // The goal is left out once the quest is completed, where the notice below tells the player
    // where to go instead.
    if (const std::string goal = quest_goal(quest); quest.status == QuestStatus::taken && !goal.empty()) {
        file.print("    %s\n", goal);
    }
    if (quest.status == QuestStatus::completed) {
        file.write(number == quest_id::winning ? "    ！クエスト達成 - 因果の祭壇（大迷宮地表）へ向かえ\n"
                                               : "    ！クエスト達成 - 依頼者に未報告\n");
    }
    file.write("\n");
    for (const std::string& line : quest_text_lines) {
        // The first empty line ends the description, even if more lines follow it.
        if (line.empty()) break;
        file.print("    %s\n", line);
    }
    file.write("\n");
}

int deepest_random_quest_level() {
    const auto dungeon = static_cast<std::size_t>(dungeon_id::random_quests);
    // A dungeon without an entry counts as never visited, with depth 0.
    return dungeon < deepest_level.size() ? deepest_level[dungeon] : 0;
}

/// Writes the ended quests of the list that pass `ended`; `random_line` words a random quest with a species.
template <typename Ended, typename RandomLine>
void dump_ended_quests(File& file, std::span<const int> quests, Ended ended, RandomLine random_line) {
    bool any = false;
    // Starting at 1 also copes with an empty span: the loop does not run and the "none" line is
    // written.
    for (std::size_t i = 1; i < quests.size(); ++i) {
        const int number = quests[i];
        const quest_record& quest = quest_list[number];
        if (!ended(quest.status)) continue;
        const bool random = quest.type == QuestType::random;
        // Only fixed quests are read from the file again. A silent one does not set `any`, so a
        // list of nothing but silent quests still ends in the "none" line.
        if (!random && is_silent(number, MapFileMode::quest_data)) continue;
        // A random quest whose species was never set has no monster to name, so it takes the
        // general line with the quest's own name.
        if (random && quest.species != 0) {
            file.write(random_line(quest));
        } else {
            file.print("  %-40s (危険度:%3d階相当) - レベル%2d\n", quest.name, quest.level, quest.completion_level);
        }
        any = true;
    }
    if (!any) file.write(nothing_listed);
}

} // namespace

void dump_current_quests(File& file) {
    file.write("《遂行中のクエスト》\n\n");
    int lowest_random_level = no_random_quest_level;
    std::string random_line;
    int counted = 0;
    for (int number = 1; number < quest_list.count(); ++number) {
        const quest_record& quest = quest_list[number];
        if (quest.status != QuestStatus::taken && quest.status != QuestStatus::completed) continue;
        // Emptied before each reading, so that one quest's text cannot be printed under the next.
        quest_text_lines.clear();
        if (is_silent(number, MapFileMode::quest_texts)) continue;
        ++counted;
        if (quest.type != QuestType::random) {
            write_fixed_current_quest(file, number);
        } else if (quest.level < lowest_random_level) {
            lowest_random_level = quest.level;
            if (deepest_random_quest_level() >= quest.level) random_line = random_quest_line(quest);
        }
    }
    // Written after the loop because the shallowest quest is known only then; it stays empty when
    // none was within reach.
    file.write(random_line);
    // The count includes random quests that were not printed, so the "none" line means that no
    // quest is under way, not that no line was written.
    if (counted == 0) file.write(nothing_listed);
}

void dump_completed_quests(File& file, std::span<const int> quests) {
    file.write("《達成したクエスト》\n\n");
    dump_ended_quests(
        file, quests, [](QuestStatus status) { return status == QuestStatus::finished; },
        [](const quest_record& quest) {
            // Completion level 0 marks a quest that ended without a fight, so it is worded as a
            // win by default instead of giving a level.
            if (quest.completion_level == 0) {
                return format_text("  %-40s (%3d階)            -   不戦勝\n", species_name(quest), quest.level);
            }
            return format_text("  %-40s (%3d階)            - レベル%2d\n", species_name(quest), quest.level,
                               quest.completion_level);
        });
}

void dump_failed_quests(File& file, std::span<const int> quests) {
    file.write("《失敗したクエスト》\n\n");
    dump_ended_quests(
        file, quests,
        [](QuestStatus status) { return status == QuestStatus::failed || status == QuestStatus::failure_reported; },
        [](const quest_record& quest) {
            return format_text("  %-40s (%3d階)            - レベル%2d\n", species_name(quest), quest.level,
                               quest.completion_level);
        });
}

void dump_remaining_random_quests(File& file) {
    file.write("《残りのランダムクエスト》\n");
    bool any = false;
    for (int number = 1; number < quest_list.count(); ++number) {
        const quest_record& quest = quest_list[number];
        // The flags are taken as they stand in quest_list, without reading the quest file again as
        // the other sections do.
        if (quest.flags.has(QuestFlag::silent) || quest.type != QuestType::random) continue;
        if (quest.status != QuestStatus::taken) continue;
        file.print("  %s (%d階, %s)\n", quest.name, quest.level, species_name(quest));
        any = true;
    }
    if (!any) file.write(nothing_listed);
}
