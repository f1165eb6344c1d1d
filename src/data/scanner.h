#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

/// Reads a line piece by piece. Whatever is demanded and is not there abandons the line with a syntax error.
class Scanner {
public:
    static constexpr int decimal = 10;
    static constexpr int hexadecimal = 16;
    /// "0x" begins a hexadecimal number, and any other 0 an octal one.
    static constexpr int any_base = 0;

    explicit Scanner(std::string_view text) : rest_(text) {}

    std::string_view rest() const { return rest_; }

    /// Steps over `prefix` when the text goes on with it.
    bool accept(std::string_view prefix);
    void expect(std::string_view prefix);

    /// The text before the next `separator`, which is stepped over; all the rest when there is none.
    std::string_view take_until(char separator);

    /// A number may follow white space. One that is too large keeps its low 32 bits.
    std::optional<int> try_number(int base = decimal);
    int number(int base = decimal);

private:
    std::string_view rest_;
};

/// Decimal numbers with the characters of `separators` between them: "::d" reads "1:2:3d4". What follows is ignored.
/// They come as a tuple, ready for `std::tie`.
template <std::size_t Count>
auto scan_numbers(std::string_view text, const char (&separators)[Count]) {
    Scanner scanner(text);
    std::array<int, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        if (i > 0) scanner.expect({&separators[i - 1], 1});
        numbers[i] = scanner.number();
    }
    return std::apply([](auto... each) { return std::tuple(each...); }, numbers);
}

/// The n of a word that is `prefix` followed by the number n.
std::optional<int> number_after(std::string_view word, std::string_view prefix);
