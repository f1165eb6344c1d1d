#pragma once

/// Gives every feature, kind and species its default look, then runs the font or the tile preference files.
void reset_visual_mappings();
