/*
 * Expands a printf-like format against a list of typed arguments, matching each conversion's
 * letter to the kind of its argument. `format_arguments` runs one `Formatter`, which uses up the
 * format and the arguments from the front while it builds the output. A conversion is first
 * gathered with its "*" sizes filled in, then taken apart, then given to `convert` with the next
 * argument. Numbers and pointers go through `snprintf`; texts are cut and padded here. A failing
 * step ends the run at once and drops the output so far, but an earlier "%n" or "%r" keeps its
 * effect.
 */
#include "core/format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/text.h"

namespace {

using Kind = FormatArgument::Kind;

// Leaves one byte of the buffer in `platform_format` for the closing zero; longer results are cut
// there.
constexpr int max_conversion_size = 1023;
constexpr int max_user_conversion_size = 999;
constexpr std::size_t max_specification_size = 100;

/// One conversion, such as "%-10.5s", taken apart.
struct Specification {
    /// As the platform's formatter takes it: with every "*" filled in, and without "^" and "l".
    std::string text = "%";
    char letter = '\0';
    bool capitalise = false;
    // `format_string` lays a text out by this and the two sizes below; `platform_format` gets the
    // same facts from `text`.
    bool left_aligned = false;
    int width = 0;
    std::optional<int> precision;
};

int take_number(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return leading_number(digits);
}

/// Reads the flags, width and precision. False when anything else is there, or a size beyond the engine's limit.
bool parse_fields(Specification& specification) {
    // Skips the leading "%". A filled-in "*" is read like a written size, so -5 for "%*d" gives
    // "%-5d": the minus becomes a flag and the width is 5.
    std::string_view rest = std::string_view(specification.text).substr(1);
    const std::string_view flags = rest.substr(0, rest.find_first_not_of("-+ #0"));
    specification.left_aligned = contains_char(flags, '-');
    rest.remove_prefix(flags.size());
    specification.width = take_number(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        specification.precision = take_number(rest);
    }
    // Just the conversion letter may be left. A negative "*" precision fails here: "%.-1d" leaves
    // "-1d" after the point.
    return rest.size() == 1 && specification.width <= max_conversion_size;
}

template <typename Value>
std::string platform_format(const Specification& specification, Value value) {
    char result[max_conversion_size + 1] = "";
    std::snprintf(result, sizeof result, specification.text.c_str(), value);
    return result;
}

// Takes a view, which need not end in the zero that "%s" of `snprintf` relies on. For "%-10.5s"
// and "longsword", "longs" is kept and five spaces follow it.
std::string format_string(const Specification& specification, std::string_view text) {
    const int max_bytes = std::min(specification.precision.value_or(max_conversion_size), max_conversion_size);
    const std::string shown = cut_text(text, max_bytes);
    const std::string padding(std::max(specification.width - text_width(shown), 0), ' ');
    return specification.left_aligned ? shown + padding : padding + shown;
}

std::optional<std::string> convert(const Specification& specification, const FormatArgument& argument) {
    const char letter = specification.letter;
    switch (argument.kind) {
    case Kind::integer:
        if (contains_char("diouxXc", letter)) return platform_format(specification, static_cast<int>(argument.integer));
        // An integer also serves the real conversions: 3 with "%.1f" is retried as 3.0 and gives
        // "3.0". With "%s" the retry fails as well.
        return convert(specification, static_cast<double>(argument.integer));
    case Kind::real:
        if (contains_char("eEfgG", letter)) return platform_format(specification, argument.real);
        break;
    case Kind::text:
        if (letter == 's') return format_string(specification, argument.text);
        break;
    case Kind::pointer:
        if (letter == 'p') return platform_format(specification, argument.pointer);
        if (to_lower(letter) != 'v') break;
        return cut_text(user_conversion_hook(specification.text, argument.pointer), max_user_conversion_size);
    // Retried as a plain pointer, so an `int*` can also be shown by "%p" or "%v".
    case Kind::counter: return convert(specification, static_cast<const void*>(argument.counter));
    case Kind::conversion: break;
    }
    return std::nullopt;
}

void capitalise(std::string& text) {
    if (has_double_byte(text)) return;
    // Skips the spaces that padding put in front: "%^5s" of "orc" turns "  orc" into "  Orc".
    const auto first = std::ranges::find_if_not(text, is_space);
    if (first != text.end()) *first = to_upper(*first);
}

/// One run of the engine. Each step gives false when the format has failed.
class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArgument> arguments)
        : format_(format), arguments_(arguments) {}

    // The format and the arguments shrink as they are used up and `output_` is moved out, so an
    // object is good for one run.
    std::string run() {
        while (true) {
            const std::size_t percent = format_.find('%');
            output_ += format_.substr(0, percent);
            if (percent == std::string_view::npos) return std::move(output_);
            format_.remove_prefix(percent + 1);
            if (!expand_directive()) return {};
        }
    }

private:
    bool skip(char expected) {
        if (!format_.starts_with(expected)) return false;
        format_.remove_prefix(1);
        return true;
    }

    const FormatArgument* take_argument(std::optional<Kind> kind = std::nullopt) {
        if (arguments_.empty() || (kind && arguments_.front().kind != kind)) return nullptr;
        const FormatArgument* argument = &arguments_.front();
        arguments_ = arguments_.subspan(1);
        return argument;
    }

    bool expand_directive() {
        if (skip('%')) {
            output_ += '%';
            return true;
        }
        if (skip('n')) {
            const FormatArgument* argument = take_argument(Kind::counter);
            if (argument != nullptr) *argument->counter = text_width(output_);
            return argument != nullptr;
        }
        if (skip('r')) {
            const FormatArgument* argument = take_argument(Kind::conversion);
            // Changes the global hook, so it also holds for later formats.
            if (argument != nullptr) user_conversion_hook = argument->conversion;
            return argument != nullptr;
        }
        return expand_conversion();
    }

    bool expand_conversion() {
        Specification specification;
        if (!read_specification(specification)) return false;
        // The "*" sizes were taken first, so "%*d" with 5 and 42 uses 5 as the width and 42 as the
        // value.
        const FormatArgument* argument = take_argument();
        std::optional<std::string> result = argument != nullptr ? convert(specification, *argument) : std::nullopt;
        if (!result) return false;
        if (specification.capitalise) capitalise(*result);
        output_ += *result;
        return true;
    }

    bool read_specification(Specification& specification) {
        while (!format_.empty() && specification.text.size() <= max_specification_size) {
            // Must come before the letter test below, or "%ld" would end at its "l".
            if (skip('l')) continue; // Every integer is formatted in 32 bits.
            if (skip('^')) {
                specification.capitalise = true;
            } else if (skip('*')) {
                const FormatArgument* size = take_argument(Kind::integer);
                if (size == nullptr) return false;
                specification.text += std::to_string(size->integer);
            } else {
                specification.text += specification.letter = format_.front();
                format_.remove_prefix(1);
                if (is_letter(specification.letter)) return parse_fields(specification);
            }
        }
        // The format ended, or the text grew too long, before a letter came; a lone "%" at the end
        // fails this way.
        return false;
    }

    std::string_view format_;
    std::span<const FormatArgument> arguments_;
    std::string output_;
};

} // namespace

// Goes through "%p", since "%v" would call the hook, and so this function, again.
std::string default_user_conversion(std::string_view, const void* argument) {
    return format_text("<<%p>>", argument);
}

std::string format_arguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Formatter(format, arguments).run();
}
