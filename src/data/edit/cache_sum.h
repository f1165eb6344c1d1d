#pragma once

#include <cstdint>
#include <string_view>

/// A sum that changes with any byte of a cache file's body, taken eight bytes at a time, as the largest caches are
/// megabytes.
std::uint32_t cache_body_sum(std::string_view body);
