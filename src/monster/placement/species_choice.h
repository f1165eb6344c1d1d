#pragma once

#include <functional>

/// Tells whether a species may be drawn. An empty filter accepts all.
using SpeciesFilter = std::function<bool(int species)>;

struct SpeciesFilterHooks {
    SpeciesFilter first;
    SpeciesFilter second;
};

/// The filters of the last preparation.
inline SpeciesFilterHooks species_filter_hooks;

/// The monster whose new form is being drawn, 0 at all other times.
inline int chameleon_form_index = 0;

/// Weighs every species for the current floor under both filters, for any number of draws.
void prepare_species_allocation(SpeciesFilter first, SpeciesFilter second = {});

/// Draws a species under the prepared filters; 0 when none may be drawn.
int choose_species_by_level(int level);

/// Prepares the draws of one scope, and lifts the filters again at its end.
class ScopedSpeciesFilter {
public:
    explicit ScopedSpeciesFilter(const SpeciesFilter& first, const SpeciesFilter& second = {}) {
        prepare_species_allocation(first, second);
    }
    ~ScopedSpeciesFilter() { prepare_species_allocation({}, {}); }
    ScopedSpeciesFilter(const ScopedSpeciesFilter&) = delete;
    ScopedSpeciesFilter& operator=(const ScopedSpeciesFilter&) = delete;
};

/// The largest x whose square is at most n.
int integer_square_root(int n);
