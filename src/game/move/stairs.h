/*
 * Declares the player's commands for taking stairs up and down.
 */
#pragma once

void go_up_stairs_command();
void go_down_stairs_command();
