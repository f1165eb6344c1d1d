#pragma once

#include <cstdint>

/// Height in centimetres and weight in kilograms: the mean of each and its spread.
struct BodyMeasures {
    std::int32_t height_base = 0;
    std::int32_t height_mod = 0;
    std::int32_t weight_base = 0;
    std::int32_t weight_mod = 0;
};

struct BodySizes {
    BodyMeasures male;
    BodyMeasures female;
};
