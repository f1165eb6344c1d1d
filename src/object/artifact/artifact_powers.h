#pragma once

#include "model/object.h"
#include "object/artifact/artifact_theme.h"

// Each gives a random artifact one power of its sort: first what the theme prefers, and often one at random too.
void add_artifact_stat_power(object_record& object, ArtifactTheme theme);
void add_artifact_resistance(object_record& object, ArtifactTheme theme);
void add_artifact_misc_power(object_record& object, ArtifactTheme theme);
void add_artifact_slay(object_record& object, ArtifactTheme theme);
