#pragma once

#include <string>
#include <vector>

#include "model/object.h"

/// One sentence for each helpful ability that the object really has.
std::vector<std::string> describe_abilities(const object_record& object);

/// The sentences on the elements that cannot harm it.
std::vector<std::string> describe_element_proofs(const object_record& object);
