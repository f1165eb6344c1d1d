/*
 * Adds an integer result to the length of a returned string.
 */
#include "core/flags.h"
int nothing_yet();
std::string no_text();
int anchor() {
    return nothing_yet() + static_cast<int>(no_text().size());
}
