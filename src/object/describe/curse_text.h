#pragma once

#include <string>
#include <vector>

#include "model/object.h"

/// The sentence on how firmly an object is cursed; empty when it is not.
std::string describe_curse_grade(const object_record& object);

/// One sentence for each curse effect that the object has, or an ability that does the same.
std::vector<std::string> describe_curse_effects(const object_record& object);
