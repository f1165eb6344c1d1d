#pragma once

#include "model/object.h"

/// Throws an empty capture ball at a monster, or lets out the one that it holds.
void use_capture_ball(object_record& ball);
