// quellmire-headless runs the real game without a window.

#include <algorithm>
#include <iostream>

#include "core/encoding.h"
#include "core/process.h"
#include "headless/verbs.h"

namespace {

struct Verb {
    std::string_view name;
    std::string_view usage;
    int (*run)(Arguments&);
};

// Both the lookup in `main` and the usage text read this table, so a verb needs only a row here.
constexpr Verb verbs[] = {
    {"play", "[--seed N] [--dir DIR] [--load SAVEFILE] KEYS", play_verb},
    {"floors", "[--seed N] [--count K] [--print]", floors_verb},
    {"damage", "[--seed N] [--count K] [--dir DIR]", damage_verb},
    {"soak", "[--seed N] [--games G] [--commands C] [--jobs J] [--sensible] [--class K] [--show]", soak_verb},
    {"check-data", "[--seed N] [--dir DIR]", check_data_verb},
};

// Returns 2, apart from the 1 with which a verb such as `floors` reports faults.
int fail_with_usage(std::string_view complaint) {
    std::cerr << "quellmire-headless: " << complaint << '\n';
    for (const Verb& verb : verbs) std::cerr << "  quellmire-headless " << verb.name << ' ' << verb.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    install_out_of_memory_handler();
    log_hook = [](std::string_view text) { std::cerr << cp932_to_utf8(text) << '\n'; };

    // Without an argument the name is empty and matches no row, so `main` returns before `argv +
    // 2` is formed.
    const std::string_view name = argc > 1 ? argv[1] : "";
    const Verb* verb = std::ranges::find(verbs, name, &Verb::name);
    if (verb == std::end(verbs)) return fail_with_usage("name one of these verbs");
    try {
        Arguments arguments({argv + 2, argv + argc});
        // Verbs take their options while they run, so the call must be inside the `try` for a
        // `UsageError` to end in the usage text.
        return verb->run(arguments);
    } catch (const UsageError& error) {
        return fail_with_usage(error.what());
    }
}
