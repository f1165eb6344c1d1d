// Cases for scripts/unsequenced_draws.py. Each line marked "open" must be reported, and no other.
#include "core/random.h"

namespace {

struct Pos {
    int y;
    int x;
};

int f(int a, int b);
Pos at(int y, int x);

int draws_a_die() {
    return roll_die(6);
}

void cases(int sides) {
    int sum = random_below(sides) + random_below(8); // open
    f(roll_die(3), roll_die(3));                     // open
    f(draws_a_die(), one_in(2));                     // open
    at(random_below(4), random_below(5));            // open
    const auto roll = [&] { return random_below(sides); };
    f(roll(), roll());                            // open
    sum = random_below(3) << 8 | random_below(4); // open

    int first = random_below(sides);
    sum = first + random_below(8);
    const Pos braced{random_below(4), random_below(5)};
    sum = one_in(2) ? random_below(3) : random_below(4);
    sum = one_in(2) && one_in(3);
    sum += random_below(2);
    (void)sum;
    (void)braced;
}

} // namespace
