#pragma once

#include <string>
#include <string_view>

#include "model/blow.h"

/// The sentence for a natural blow that has hit.
std::string describe_blow(BlowMethod method, int species, std::string_view attacker, std::string_view target);

/// What a hallucinating player takes a blow for.
const char* random_silly_blow();
