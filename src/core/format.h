#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// Turns the pointer given for "%v" or "%V" into text. `specification` is the conversion as it was written.
using UserConversion = std::string (*)(std::string_view specification, const void* argument);

std::string default_user_conversion(std::string_view specification, const void* argument);

/// Replaced by "%r".
inline UserConversion user_conversion_hook = default_user_conversion;

/// One argument of a format, with its type remembered. It only borrows a text.
struct FormatArgument {
    enum class Kind : std::uint8_t { integer, real, text, pointer, counter, conversion };

    template <typename Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer value)
        : kind(Kind::integer), integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : kind(Kind::real), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::text), text(value != nullptr ? value : "") {}
    FormatArgument(std::nullptr_t) : kind(Kind::text), text() {}
    FormatArgument(const void* value) : kind(Kind::pointer), pointer(value) {}
    FormatArgument(int* value) : kind(Kind::counter), counter(value) {}
    FormatArgument(UserConversion value) : kind(Kind::conversion), conversion(value) {}

    Kind kind;
    union {
        std::int64_t integer;
        double real;
        std::string_view text;
        const void* pointer;
        int* counter;
        UserConversion conversion;
    };
};

/// The engine behind `format_text`.
std::string format_arguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Formats as printf does. "%s" takes any kind of string, "%d" any integer or enum, and "%^s" capitalises an English
/// text. Widths and precisions count bytes and never split a character. Spare arguments are ignored; a malformed
/// format, or an argument that is missing or of the wrong kind, gives the empty text.
template <typename... Arguments>
std::string format_text(std::string_view format, const Arguments&... arguments) {
    return format_arguments(format, {FormatArgument(arguments)...});
}
