#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable a value until the end of the scope, then puts the old one back.
template <typename Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& variable, std::type_identity_t<Value> value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(previous_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value previous_;
};
