/*
 * Turns the text of a settings file into sections of key and value strings in file order, answers
 * lookups on them and turns them back into text. Parsing and setting both reach a section through
 * section_named, and the getters share find. Parsing drops comments, blank lines and lines without
 * a key, so contents writes only what was stored.
 */
#include "platform/ini_file.h"

#include <fstream>
#include <iterator>

#include "core/format.h"
#include "core/text.h"

namespace {

// Names of different length never match, whatever the text comparison would say of them.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_text_nocase(a, b) == 0;
}

} // namespace

IniFile IniFile::read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse(text);
}

IniFile IniFile::parse(std::string_view text) {
    // The mark that some editors put before a file saved as UTF-8.
    constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
    if (text.starts_with(utf8_mark)) text.remove_prefix(utf8_mark.size());
    // A lead byte that ends the file is no character; a line break written after it would become its second half.
    const std::string whole = cut_text(text, text_width(text));
    IniFile ini;
    // Null until the first header, so entries above it are dropped. It points into the section
    // vector, which may move when a section is added; each header sets it afresh.
    Section* section = nullptr;
    for (std::string_view raw_line : split_text(whole, '\n')) {
        const std::string_view line = trim_text(raw_line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const auto end = line.find(']');
            // A header without its closing bracket is skipped, and the entries after it go to the
            // section before.
            if (end == std::string_view::npos) continue;
            section = &ini.section_named(trim_text(line.substr(1, end - 1)));
            continue;
        }
        const auto equals = find_char_sjis(line, '=');
        if (section == nullptr || !equals) continue;
        const std::string_view key = trim_text(line.substr(0, *equals));
        if (key.empty()) continue;
        // A repeated key is appended, not merged: after "k=1" and "K=2" both are kept and written
        // back, but find and set stop at the first.
        section->entries.push_back({std::string(key), std::string(trim_text(line.substr(*equals + 1)))});
    }
    return ini;
}

// The result points into the stored entry, so it must not be kept across a set, which may move the
// entries.
const std::string* IniFile::find(std::string_view section, std::string_view key) const {
    for (const Section& candidate : sections_) {
        if (!same_name(candidate.name, section)) continue;
        for (const Entry& entry : candidate.entries) {
            if (same_name(entry.key, key)) return &entry.value;
        }
    }
    return nullptr;
}

IniFile::Section& IniFile::section_named(std::string_view name) {
    for (Section& section : sections_) {
        if (same_name(section.name, name)) return section;
    }
    // The reference holds only until the next section is added.
    return sections_.emplace_back(Section{std::string(name), {}});
}

int IniFile::integer(std::string_view section, std::string_view key, int missing) const {
    const std::string* value = find(section, key);
    return value == nullptr ? missing : leading_number(*value);
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view missing,
                          int max_bytes) const {
    const std::string* value = find(section, key);
    // The default is cut to the limit as well, so the result keeps to it either way.
    return cut_text(value == nullptr ? missing : std::string_view(*value), max_bytes);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = section_named(section);
    for (Entry& entry : target.entries) {
        if (!same_name(entry.key, key)) continue;
        entry.value = value;
        return;
    }
    target.entries.push_back({std::string(key), std::string(value)});
}

void IniFile::set(std::string_view section, std::string_view key, int value) {
    set(section, key, format_text("%d", value));
}

std::string IniFile::contents() const {
    std::string text;
    for (const Section& section : sections_) {
        text += "[" + section.name + "]\r\n";
        for (const Entry& entry : section.entries) text += entry.key + "=" + entry.value + "\r\n";
    }
    return text;
}

void IniFile::write(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents();
}
