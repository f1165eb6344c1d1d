#pragma once

#include <string>
#include <string_view>

#include "core/file.h"

/// A file with includes is never read more deeply nested than this.
inline constexpr int max_include_depth = 20;

/// Reads a map or preference file, passing over comments and whatever its "?:" lines switch off.
/// Conditions do not nest: each one replaces the one before it.
class ConditionalFile {
public:
    using Evaluate = std::string (*)(std::string_view expression);

    ConditionalFile(const std::string& path, Evaluate evaluate);
    ~ConditionalFile();
    ConditionalFile(const ConditionalFile&) = delete;
    ConditionalFile& operator=(const ConditionalFile&) = delete;

    /// Whether a file of that path is open. A file that includes one that is being read, itself or one that
    /// includes it, passes over that include: else the reading would multiply at every level below the depth limit.
    static bool is_being_read(const std::string& path);

    bool is_open() const { return static_cast<bool>(file_); }

    /// The next line that takes effect.
    std::optional<std::string> next_line();

    /// Of the line last read, counted from 0.
    int line_number() const { return line_number_; }

private:
    std::string identity_; ///< The path in the one spelling that all spellings of it share.
    File file_;
    Evaluate evaluate_;
    int line_number_ = -1;
    bool skipping_ = false;
};
