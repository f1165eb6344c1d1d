#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Shows the lines under a title, twenty to a page, and waits for a key at the end.
void show_report_pages(std::string_view title, const std::vector<std::string>& lines);
