#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A command line that makes no sense; `main` prints it with the usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after the verb. A verb takes its options out first, then what is left.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool take_flag(std::string_view name);
    std::optional<std::string> take_text(std::string_view name);
    int take_number(std::string_view name, int fallback);

    /// The words that are no options; there must be exactly `count` of them.
    std::vector<std::string> take_rest(std::size_t count);

private:
    std::vector<std::string> words_;
};
