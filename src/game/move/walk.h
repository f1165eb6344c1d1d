/*
 * Declares the player's commands for walking, staying still and resting.
 */
#pragma once

void walk_command(bool pickup);
void stay_still_command(bool pickup);
void rest_command();
