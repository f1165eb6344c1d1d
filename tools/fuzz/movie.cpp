// A movie, replayed into the main window as the menu's playback command does, at its recorded pace on a desktop
// whose clock leaps ahead whenever playback waits.

#include "platform/movie.h"
#include "creature/character_name.h"
#include "fuzz/desktop.h"
#include "fuzz/fuzz_target.h"
#include "term/movie.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up = [](const auto&) { open_windows_on_a_fake_desktop(DesktopClock::leaping); },
                            .read =
                                [](const std::string& path, const std::string&) {
                                    savefile_path = path;
                                    if (open_movie_for_playback()) play_movie();
                                }});
}
