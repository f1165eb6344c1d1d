#pragma once

#include <string>

#include "model/object.h"

/// One line on what activating the object does and how long it takes to recharge.
std::string describe_activation(const object_record& object);
