#pragma once

#include "model/object.h"

/// Carries out a random artifact's activation for the player and starts its recharge. False when nothing happened.
bool perform_artifact_activation(object_record& object);
