/*
 * Sorts in place by quicksort, with insertion sort for short stretches. Equal keys do not keep
 * their original order; where they end up follows from the exact swaps, so changing the threshold,
 * the pivot or a comparison can change the result.
 */
#include "core/pair_sort.h"

#include <utility>

namespace {

constexpr std::size_t min_partition_size = 5;

void put_in_order(int_pair& a, int_pair& b) {
    if (a.key > b.key) std::swap(a, b);
}

/// Splits the pairs around the median of three of them, and gives the place where that one ends up.
std::size_t partition(std::span<int_pair> pairs) {
    const std::size_t last = pairs.size() - 1;
    const std::size_t middle = last / 2;
    put_in_order(pairs[0], pairs[middle]);
    put_in_order(pairs[0], pairs[last]);
    put_in_order(pairs[middle], pairs[last]);
    // The pivot waits next to the end. It stops the upward scan, and the first pair, which is no
    // greater, stops the downward one, so neither needs a bounds check.
    std::swap(pairs[middle], pairs[last - 1]);
    const std::int32_t pivot = pairs[last - 1].key;

    std::size_t low = 0;
    std::size_t high = last - 1;
    while (true) {
        while (pairs[++low].key < pivot) {
        }
        while (pairs[--high].key > pivot) {
        }
        if (low >= high) break;
        std::swap(pairs[low], pairs[high]);
    }
    std::swap(pairs[low], pairs[last - 1]);
    return low;
}

void insertion_sort(std::span<int_pair> pairs) {
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        for (std::size_t j = i; j > 0 && pairs[j - 1].key > pairs[j].key; --j) std::swap(pairs[j - 1], pairs[j]);
    }
}

} // namespace

void sort_int_pairs(std::span<int_pair> pairs) {
    while (pairs.size() >= min_partition_size) {
        const std::size_t pivot = partition(pairs);
        sort_int_pairs(pairs.first(pivot));
        // The pivot is already in its final place and is left out of both halves.
        pairs = pairs.subspan(pivot + 1);
    }
    insertion_sort(pairs);
}
