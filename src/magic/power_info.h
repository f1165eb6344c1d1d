#pragma once

// The labels that open the entries of the info column of the power lists.
namespace info_label {
inline constexpr const char* damage = "損傷:";
inline constexpr const char* duration = "期間:";
inline constexpr const char* range = "範囲:";
inline constexpr const char* healing = "回復:";
} // namespace info_label
