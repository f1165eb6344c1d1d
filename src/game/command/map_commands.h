/*
 * Declares the commands that choose a target and scroll the map.
 */
#pragma once

void target_command();
void locate_command();
