#include "core/encoding.h"

#include <algorithm>
#include <iconv.h>

#include "core/text.h"

namespace {

constexpr bool is_high(int byte) {
    return byte >= 0x80;
}

constexpr bool within(int byte, int low, int high) {
    return byte >= low && byte <= high;
}

/// One direction of iconv.
class Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}

    /// `bad_size` tells how many bytes at the start of a text one "?" stands for.
    std::string convert(std::string_view text, std::size_t (*bad_size)(std::string_view)) const {
        if (std::ranges::none_of(text, is_high)) return std::string(text);

        constexpr std::size_t max_growth = 3; // A half-width kana takes three bytes of UTF-8.
        std::string result(text.size() * max_growth, '\0');
        char* output = result.data();
        std::size_t output_left = result.size();
        while (!text.empty()) {
            char* input = const_cast<char*>(text.data());
            std::size_t input_left = text.size();
            iconv(handle_, &input, &input_left, &output, &output_left);
            text.remove_prefix(text.size() - input_left);
            if (text.empty()) break;
            *output++ = '?';
            --output_left;
            text.remove_prefix(bad_size(text));
        }
        result.resize(result.size() - output_left);
        return result;
    }

private:
    /// Never closed, so that the quit hook and exit handlers can still convert.
    iconv_t handle_;
};

std::size_t utf8_character_size(std::string_view text) {
    std::size_t size = 1;
    while (size < text.size() && within(text[size], 0x80, 0xBF)) ++size;
    return size;
}

/// Calls `visit` with each high byte and the byte after it. A high byte at the very end has no partner.
template <typename Visit>
void for_each_pair(std::string& text, Visit visit) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!is_high(text[i])) continue;
        visit(text[i], text[i + 1]);
        ++i;
    }
}

bool looks_like_euc(int first, int second) {
    return (within(first, 0xA1, 0xDF) || within(first, 0xFD, 0xFE)) && within(second, 0xA1, 0xFE);
}

bool looks_like_sjis(int first, int second) {
    if (within(second, 0x40, 0x7E)) return is_lead_byte(first);
    return within(first, 0x81, 0x9F) && within(second, 0x80, 0xFC);
}

} // namespace

std::string cp932_to_utf8(std::string_view text) {
    static const Converter converter("CP932", "UTF-8");
    return converter.convert(text, [](std::string_view) -> std::size_t { return 1; });
}

std::string utf8_to_cp932(std::string_view text) {
    static const Converter converter("UTF-8", "CP932");
    return converter.convert(text, utf8_character_size);
}

// One Shift-JIS lead byte covers two rows of JIS X 0208, and the trail byte tells which.

std::string convert_sjis_to_euc(std::string_view text) {
    std::string result(text);
    for_each_pair(result, [](char& first, char& second) {
        const int even_row = 2 * first - (first < 0xE0 ? 0x60 : 0xE0);
        const bool in_odd_row = second < 0x9F;
        first = static_cast<char>(in_odd_row ? even_row - 1 : even_row);
        second = static_cast<char>(in_odd_row ? second + (second < 0x7F ? 0x61 : 0x60) : second + 2);
    });
    return result;
}

std::string convert_euc_to_sjis(std::string_view text) {
    std::string result(text);
    for_each_pair(result, [](char& first, char& second) {
        const bool in_odd_row = first % 2 != 0;
        first = static_cast<char>((first + 1) / 2 + (first < 0xDF ? 0x30 : 0x70));
        second = static_cast<char>(in_odd_row ? second - (second < 0xE0 ? 0x61 : 0x60) : second - 2);
    });
    return result;
}

TextEncoding detect_text_encoding(std::string& text) {
    bool has_euc = false;
    bool has_sjis = false;
    for_each_pair(text, [&](int first, int second) {
        has_euc |= looks_like_euc(first, second);
        has_sjis |= looks_like_sjis(first, second);
    });
    if (has_euc == has_sjis) return TextEncoding::unknown;
    if (has_sjis) return TextEncoding::shift_jis;
    text = convert_euc_to_sjis(text);
    return TextEncoding::euc_jp;
}
