#pragma once

#include <array>
#include <cstddef>

/// An array that can be indexed by the enumerators of `Enum` as well as by number.
template <typename Enum, typename Value, std::size_t Size>
struct EnumArray : std::array<Value, Size> {
    using std::array<Value, Size>::operator[];
    constexpr Value& operator[](Enum index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const Value& operator[](Enum index) const { return (*this)[static_cast<std::size_t>(index)]; }
};
