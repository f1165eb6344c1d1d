// Copies the UTF-8 library of the repository to the CP932 one that the game reads.

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contents_of(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

/// The file's text in CP932; none, after a message with file and line, when a character has no such form.
std::optional<std::string> converted_text(const fs::path& path) {
    static const iconv_t converter = iconv_open("CP932", "UTF-8");
    std::string source = contents_of(path);
    std::string result(source.size(), '\0');
    char* in = source.data();
    char* out = result.data();
    std::size_t in_left = source.size();
    std::size_t out_left = result.size();
    if (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
        int line = 1;
        for (const char* c = source.data(); c != in; ++c) line += *c == '\n';
        std::cerr << path.string() << ':' << line << ": error: this line has a character that CP932 lacks\n";
        return std::nullopt;
    }
    result.resize(result.size() - out_left);
    return result;
}

/// A table's cache holds numbers from other tables, so one changed table makes all of them stale.
void remove_table_caches(const fs::path& library) {
    std::error_code missing_folder;
    for (const auto& entry : fs::directory_iterator(library / "data", missing_folder)) {
        const bool is_reload_record = entry.path().filename() == "z_info_j.raw";
        if (entry.path().extension() == ".raw" && !is_reload_record) fs::remove(entry.path());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quellmire-convert-library SOURCE DESTINATION\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path destination = argv[2];
    bool failed = false;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const fs::path target = destination / fs::relative(entry.path(), source);
        fs::create_directories(target.parent_path());
        if (target.filename() == ".gitkeep") continue;

        const auto text = converted_text(entry.path());
        failed |= !text;
        // An unchanged file keeps its time, by which the caches are judged.
        if (!text || (fs::exists(target) && contents_of(target) == *text)) continue;
        if (!(std::ofstream(target, std::ios::binary) << *text << std::flush)) {
            std::cerr << target.string() << ": error: cannot be written\n";
            failed = true;
        }
        if (target.parent_path().filename() == "edit") remove_table_caches(destination);
    }
    return failed ? 1 : 0;
}
