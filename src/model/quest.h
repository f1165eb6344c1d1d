#pragma once

#include <cstdint>
#include <string>

#include "core/flags.h"
#include "model/info_table.h"
#include "model/quest_id.h"

enum class QuestStatus : std::int16_t {
    untaken = 0,
    taken = 1,
    completed = 2,
    rewarded = 3,
    finished = 4,
    failed = 5,
    failure_reported = 6,
};

enum class QuestType : std::int16_t {
    none = 0,
    kill_on_level = 1,
    kill_species = 2, ///< A number of one species, on any level.
    find_artifact = 3,
    find_exit = 4,
    kill_number = 5, ///< `monster_total` monsters of any kind.
    kill_all = 6,
    random = 7,
};

enum class QuestFlag : std::uint8_t {
    silent = 0x1,  ///< No message at completion, and hidden from the lists.
    own_map = 0x2, ///< Has its own map and entrance.
    once = 0x4,    ///< Fails when it is left.
};
FLAG_ENUM(QuestFlag);

struct quest_record {
    QuestStatus status = QuestStatus::untaken;
    QuestType type = QuestType::none;
    std::string name;
    std::int16_t level = 0;
    std::int16_t species = 0;
    std::int16_t killed = 0;
    std::int16_t kill_target = 0;
    std::int16_t artifact = 0;
    std::int16_t monster_total = 0;
    std::uint8_t dungeon = 0;
    Flags<QuestFlag> flags;
    std::uint8_t completion_level = 0; ///< The player's level when it ended.
};

inline InfoTable<quest_record> quest_list;
