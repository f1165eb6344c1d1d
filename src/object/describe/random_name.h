#pragma once

#include <string>

/// Two random syllable groups, in kana.
std::string random_scroll_title();

std::string build_two_part_artifact_name();

/// A two-part name in "『』".
std::string quoted_random_artifact_name();
