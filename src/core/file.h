#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/format.h"

/// A buffered stream that closes itself. It tests false when nothing is open; it then reads and writes nothing.
class File {
public:
    File() = default;
    explicit File(std::FILE* stream) : stream_(stream) {}

    explicit operator bool() const { return stream_ != nullptr; }
    std::FILE* stream() const { return stream_.get(); }

    void write(std::string_view bytes);
    void write_line(std::string_view text = {});

    template <typename... Arguments>
    void print(std::string_view format, const Arguments&... arguments) {
        write(format_text(format, arguments...));
    }

    /// Everything from the current position on, untouched.
    std::string read_rest();

    /// True when the file was open and everything written to it has arrived.
    bool close();

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> stream_;
};

/// `mode` is that of fopen. Line ends are never translated, and a directory does not open.
File open_file_by_name(const std::string& path, const char* mode);

inline constexpr int max_line_size = 1024;

/// The next line without its line end, with tabs expanded and control bytes dropped, cut to `size` - 1 bytes.
/// Nothing at the end of the file: `while (const auto line = read_text_line(file))`.
std::optional<std::string> read_text_line(File& file, int size = max_line_size);

/// The next record, with its line feeds: the one that ends it and those inside quoted fields.
/// Nothing at the end of the file, also when that comes inside quotes.
std::optional<std::string> read_csv_record(File& file);

/// A new file under a unique name in the user directory, open for writing, and deleted at the end of the scope.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    /// Tests false when the file could not be created.
    File& file() { return file_; }
    /// The path, or the one that was tried.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    File file_;
    bool created_ = false;
};
