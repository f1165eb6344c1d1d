#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Quotes { ordinary, protect };

/// Splits a line at ':' and '/' into at most `limit` fields; the last holds all the rest. A backslash protects the next
/// character, and with `Quotes::protect` so do single quotes. Both stay in the text.
std::vector<std::string> split_fields(std::string_view text, int limit, Quotes quotes = Quotes::ordinary);

/// The decimal number at the start of a text, 0 when there is none.
int leading_number(std::string_view text);
