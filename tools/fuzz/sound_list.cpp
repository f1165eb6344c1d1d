// The sound list, sound.cfg of the sound folder, read as the front end reads it when sound is first turned on,
// and then every sound played once. No name may lead out of the sound folder.

#include <filesystem>

#include "core/path.h"
#include "core/sound_request.h"
#include "fuzz/desktop.h"
#include "fuzz/fuzz_target.h"
#include "platform/front_window.h"
#include "platform/sound.h"
#include "support/scratch_library.h"

namespace {

/// The files that a list may name, beside it in the sound folder.
constexpr std::string_view sound_file_names[] = {"hit.wav", "miss.wav", "日本語.wav", "a b.wav"};

bool is_inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::string inner = std::filesystem::weakly_canonical(file).string();
    return inner.starts_with(std::filesystem::weakly_canonical(folder).string() + "/");
}

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    open_windows_on_a_fake_desktop();
                                    sound_dir = (fuzz_library().folder() / "sound").string();
                                    std::filesystem::create_directories(std::filesystem::path(sound_dir) / "inner");
                                    for (const std::string_view name : sound_file_names) {
                                        replace_file(build_file_path(sound_dir, name), "RIFF");
                                    }
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(build_file_path(sound_dir, "sound.cfg"), bytes);
                                    load_sound_config();
                                    sound_active = true;
                                    for (int number = 0; number < sound_count; ++number) {
                                        for (const std::string& name : sound_files[number]) {
                                            if (!name.empty() &&
                                                !is_inside(build_confined_path(sound_dir, name), sound_dir)) {
                                                fuzz_fault("a sound leads out of the sound folder: " + name);
                                            }
                                        }
                                        play_sound_file(number);
                                    }
                                }});
}
