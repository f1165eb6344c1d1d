#pragma once

#include <string>

#include "object/pickup/editor/editor_state.h"
#include "object/pickup/pickup_rule.h"

/// Keeps the cursor in view and draws what the redraw flags ask for.
void draw_pickup_editor(pickup_editor_state& editor);

/// The rule in words, as the editor explains the cursor line.
std::string describe_pickup_rule(const pickup_rule& rule);
