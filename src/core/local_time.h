#pragma once

#include <string>

/// The time now on the host's clock, laid out by a `std::strftime` format in the plain C locale, whatever the
/// desktop's; at most 63 bytes.
std::string local_time_text(const char* format);

/// The 24 characters of the usual form: weekday, month, day, time and year.
std::string local_date_and_time();
