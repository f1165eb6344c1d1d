#pragma once

#include <string>
#include <string_view>
#include <vector>

// A settings file of "[section]" lines and "key=value" lines. Names match without regard to case;
// writing keeps every section, key and order that the file had.

class IniFile {
public:
    /// A file that cannot be read is empty.
    static IniFile read(const std::string& path);
    static IniFile parse(std::string_view text);

    /// The leading decimal number of the value (0 when there is none), or the default for a missing key.
    int integer(std::string_view section, std::string_view key, int missing) const;
    bool has(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }
    /// At most `max_bytes` bytes of the value, cut at a whole character.
    std::string text(std::string_view section, std::string_view key, std::string_view missing, int max_bytes) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    void set(std::string_view section, std::string_view key, int value);

    std::string contents() const;
    /// Write failures are ignored.
    void write(const std::string& path) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const std::string* find(std::string_view section, std::string_view key) const;
    Section& section_named(std::string_view name);

    std::vector<Section> sections_;
};
