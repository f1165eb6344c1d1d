#pragma once

/// The world's part of one game turn.
void run_world_step();

void regenerate_monsters();
void regenerate_captured_monsters();
