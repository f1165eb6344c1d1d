#pragma once

#include "model/object.h"
#include "object/artifact/artifact_theme.h"

/// Gives a random artifact an activation, ready for use.
void choose_artifact_activation(ArtifactTheme theme, object_record& object);
