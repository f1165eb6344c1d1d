#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class FileDescriptor;
struct creature_record;

/// One entry of the hall of fame. In the file each field is text at a fixed place, 223 bytes in all; a text that
/// fills its field has no terminator there.
struct score_record {
    std::string version;
    std::string points;
    std::string gold;
    std::string turn;
    std::string date; ///< "@" and eight digits.
    std::string name;
    std::string user;
    std::string sex;
    std::string race;
    std::string class_number;
    std::string personality;
    std::string level;
    std::string depth;
    std::string max_level;
    std::string max_depth;
    std::string cause;
};

inline constexpr int score_record_size = 223;
/// The file keeps at most this many, best first.
inline constexpr int max_score_count = 999;

using ScoreBytes = std::array<char, score_record_size>;

ScoreBytes encode_score_record(const score_record& record);
score_record decode_score_record(const ScoreBytes& bytes);

/// A field's number, leading blanks and all; 0 for anything else.
long score_number(const std::string& field);

/// The character's entry. A predicted one is dated "今日" and dies of "yet".
score_record build_score_record(const creature_record& creature, bool predicted);

/// Nothing at the end of the file or after a short read.
std::optional<score_record> read_score_record(const FileDescriptor& file, int position);
int count_score_records(const FileDescriptor& file);

/// Where a score belongs, after every equal one; -1 when the score file cannot be rewound.
int find_score_slot(std::uint32_t points);
/// Inserts into the score file, moving the later entries down; the position, or -1.
int insert_score_record(const score_record& record);
