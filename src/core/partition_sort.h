#pragma once

#include <iterator>
#include <utility>

/// Sorts the entries `first` to `last` of a list. `may_precede(a, b)` must also hold for equal entries.
/// Unlike the standard sort, it leaves equal entries in the same order on every platform.
template <typename List, typename Order>
void sort_with_hooks(List& list, int first, int last, Order may_precede) {
    while (first < last) {
        int low = first;
        int high = last;
        while (true) {
            while (!may_precede(list[high], list[first])) --high;
            while (!may_precede(list[first], list[low])) ++low;
            if (high <= low) break;
            std::swap(list[low++], list[high--]);
        }
        sort_with_hooks(list, first, high, may_precede);
        first = high + 1;
    }
}

template <typename List, typename Order>
void sort_with_hooks(List& list, Order may_precede) {
    sort_with_hooks(list, 0, static_cast<int>(std::size(list)) - 1, may_precede);
}
