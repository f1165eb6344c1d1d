/*
 * Supplies the fixture for tests that load data files: a scratch library with its folders, reading
 * and writing of files, and capture of messages and program exits. An exit is turned into an
 * exception that carries the farewell text, so a failing load unwinds back to the test.
 */
#include "data/data_files.h"

#include "core/file.h"
#include "core/game_hooks.h"
#include "core/message_log.h"
#include "core/process.h"
#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "data/startup.h"
#include "model/game_run.h"

namespace {

struct Farewell {
    std::string text;
};

} // namespace

void DataFilesTest::SetUp() {
    init_directory_paths(library_.lib().string() + '/');
    for (const std::string& folder : {apex_dir, data_dir, pref_dir}) std::filesystem::create_directories(folder);
    init_string_pool();
    // Messages are logged only once there is a character.
    character_ready = true;
    game_hooks.character_exists = [] { return true; };
    // A prompt that finds no key left gets a space, so a wait during loading cannot hang the test.
    screen.on_keys_exhausted = [this] { type(" "); };
}

void DataFilesTest::write_file(const std::string& path, std::string_view bytes) {
    open_file_by_name(path, "w").write(bytes);
}

std::string DataFilesTest::read_file(const std::string& path) {
    return open_file_by_name(path, "r").read_rest();
}

std::string DataFilesTest::messages() {
    std::string shown;
    // Age 0 is the newest message, so counting down gives them in the order they were shown.
    for (int age = message_count() - 1; age >= 0; --age) shown += get_recent_message(age) + '\n';
    clear_message_log();
    return shown;
}

std::string DataFilesTest::farewell_of(const std::function<void()>& steps) {
    // Throwing keeps control from returning into the code that wanted to quit. The hook is put
    // back when the scope ends, on either way out.
    const ScopedValue hook(quit_hook, [](std::optional<std::string_view> text) { throw Farewell{std::string(*text)}; });
    try {
        steps();
    } catch (const Farewell& farewell) {
        return farewell.text;
    }
    return "";
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}
