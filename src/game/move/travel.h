/*
 * Starts a journey to a picked grid and advances it by steps.
 */
#pragma once

void travel_command();
void advance_travel();
