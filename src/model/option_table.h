#pragma once

#include <array>
#include <cstdint>
#include <span>

enum class OptionPage : std::uint8_t {
    input = 1,
    map = 2,
    text = 3,
    game_play = 4,
    disturbance = 5,
    birth = 6,
    auto_destroy = 7,
    play_record = 10,
    hidden = 20,
    own_table = 255,
};

inline constexpr int option_word_count = 8;

struct option_record {
    bool* variable;
    bool default_value;
    OptionPage page;
    /// Where the option lies in `option_bit_words`. A cheat keeps the high byte of its no-score mark here.
    std::uint8_t word;
    std::uint8_t bit;
    const char* name;
    const char* description;

    /// An option without a bit lives in its variable alone. The rows of the cheat and autosave tables have none:
    /// their `word` is no word of `option_bit_words`.
    bool has_bit() const { return page != OptionPage::own_table && word < option_word_count; }
    std::uint32_t mask() const { return 1U << bit; }
};

extern const std::span<const option_record> option_table;
extern const std::span<const option_record> cheat_option_table;
extern const std::span<const option_record> autosave_option_table;

/// The options as the savefile holds them.
inline std::array<std::uint32_t, option_word_count> option_bit_words{};
/// The bits of `option_bit_words` that some option owns.
inline std::array<std::uint32_t, option_word_count> option_bit_masks{};

/// Sets an option's variable and its bit.
inline void set_option(const option_record& option, bool on) {
    *option.variable = on;
    if (!option.has_bit()) return;
    std::uint32_t& word = option_bit_words[option.word];
    word = on ? word | option.mask() : word & ~option.mask();
}
