/*
 * Provides type-safe bit flags in two forms that read their enumerators differently. In Flags an
 * enumerator's value is the mask itself, so 4 means bit 2, and the whole set fits in one word. In
 * FlagSet the value is a bit number, so 4 means bit 4, and the set spreads over several 32-bit
 * words. Both build their compound operations from a few basic ones and can be used in constant
 * expressions.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

/// The stored number of an enumerator.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int index_of(Enum value) {
    return static_cast<int>(value);
}

/// A bit word whose bits are the enumerators of `Enum`. It is as wide as the enum's underlying type.
template <typename Enum>
class Flags {
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    // Implicit, so that a single enumerator can be passed wherever a set of flags is expected.
    constexpr Flags(Enum bit) : word_(static_cast<Word>(bit)) {}

    // Bits beyond the enum's underlying type are lost: with an 8-bit type 0x1FF becomes 0xFF.
    static constexpr Flags from_word(std::uint32_t word) { return Flags(static_cast<Enum>(word)); }
    constexpr Word word() const { return word_; }

    /// Whether any of `bits` is set.
    constexpr bool has(Flags bits) const { return (word_ & bits.word_) != 0; }
    // True for an empty `bits`, where has() is false.
    constexpr bool has_all(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool any() const { return word_ != 0; }
    constexpr bool none() const { return word_ == 0; }
    constexpr explicit operator bool() const { return any(); }

    constexpr void set(Flags bits, bool on = true) { *this = on ? *this | bits : without(bits); }
    constexpr void clear(Flags bits) { *this = without(bits); }
    constexpr void clear() { word_ = 0; }
    constexpr Flags without(Flags bits) const { return *this & ~bits; }

    /// Clears `bits` and tells whether any of them was set.
    constexpr bool take(Flags bits) {
        // Has to be read before the bits are cleared.
        const bool had = has(bits);
        clear(bits);
        return had;
    }

    // A narrow word is widened to int before it is inverted, and the cast drops the extra bits:
    // 0x01 in 8 bits gives 0xFE. The result also sets bits that no enumerator names, so it serves
    // as a mask rather than as a list of flags.
    constexpr Flags operator~() const { return from_word(static_cast<Word>(~word_)); }
    constexpr Flags& operator|=(Flags bits) { return *this = *this | bits; }
    constexpr Flags& operator&=(Flags bits) { return *this = *this & bits; }
    constexpr Flags& operator^=(Flags bits) { return *this = from_word(word_ ^ bits.word_); }
    friend constexpr Flags operator|(Flags a, Flags b) { return from_word(a.word_ | b.word_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return from_word(a.word_ & b.word_); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word word_ = 0;
};

/// Lets two enumerators of `Enum` be joined with `|`. Write it after the enum.
#define FLAG_ENUM(Enum)                                                                                                \
    [[maybe_unused]] constexpr Flags<Enum> operator|(Enum a, Enum b) {                                                 \
        return Flags<Enum>(a) | b;                                                                                     \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)

/// The bits of one stored word of flags.
inline constexpr int bits_per_word = 32;

/// A set too large for one word: enumerator n is bit n % 32 of word n / 32.
template <typename Enum, std::size_t Words>
struct FlagSet {
    // Starts with every bit clear. `Words` has to cover the largest enumerator: two words hold the
    // numbers 0 to 63.
    std::array<std::uint32_t, Words> words{};

    constexpr FlagSet() = default;
    constexpr FlagSet(std::initializer_list<Enum> members) {
        for (const Enum member : members) set(member);
    }

    // Number 37 is bit 5 of word 1. The index is not checked, so a number outside the set would
    // reach past the array.
    constexpr bool has(Enum member) const { return (words[index_of(member) / bits_per_word] & mask_of(member)) != 0; }
    constexpr bool has_any(const FlagSet& members) const { return (*this & members).any(); }
    // Keeps the shared members and compares them with what was asked, so an empty `members` gives
    // true, while has_any gives false for it.
    constexpr bool has_all(const FlagSet& members) const { return (*this & members) == members; }
    constexpr bool any() const { return *this != FlagSet{}; }

    constexpr void set(Enum member, bool on = true) {
        std::uint32_t& word = words[index_of(member) / bits_per_word];
        // Only the one bit changes; the other 31 in the word keep their values.
        word = on ? word | mask_of(member) : word & ~mask_of(member);
    }
    constexpr void clear(Enum member) { set(member, false); }
    constexpr void clear() { words = {}; }

    constexpr FlagSet& operator|=(const FlagSet& other) {
        for (std::size_t i = 0; i < Words; ++i) words[i] |= other.words[i];
        return *this;
    }
    constexpr FlagSet& operator&=(const FlagSet& other) {
        for (std::size_t i = 0; i < Words; ++i) words[i] &= other.words[i];
        return *this;
    }
    // `a` is a copy that is changed and returned, so neither operand is altered.
    friend constexpr FlagSet operator|(FlagSet a, const FlagSet& b) { return a |= b; }
    friend constexpr FlagSet operator&(FlagSet a, const FlagSet& b) { return a &= b; }
    friend constexpr bool operator==(const FlagSet&, const FlagSet&) = default;

private:
    // The unsigned 1 lets the shift reach bit 31 without running into a sign bit.
    static constexpr std::uint32_t mask_of(Enum member) { return 1U << (index_of(member) % bits_per_word); }
};

/// Whether `value` equals one of `candidates`.
template <typename Value, typename... Candidates>
constexpr bool is_one_of(const Value& value, const Candidates&... candidates) {
    // Compares from left to right and stops at the first match. Without candidates the result is
    // false.
    return ((value == candidates) || ...);
}
