// The INI file beside the program, read as the front end reads it when it makes its windows. Whatever the file
// holds, writing it back and reading that again gives the same settings.

#include "platform/ini_file.h"
#include "fuzz/desktop.h"
#include "fuzz/fuzz_target.h"
#include "platform/front_window.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv, {.read = [](const std::string& path, const std::string& bytes) {
                               ini_file_path = path;
                               open_windows_on_a_fake_desktop();
                               const std::string written = IniFile::parse(bytes).contents();
                               if (IniFile::parse(written).contents() != written) {
                                   fuzz_fault("the INI file reads back otherwise than it was written");
                               }
                           }});
}
