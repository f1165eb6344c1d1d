/*
 * Draws the wanted species and the target of the day.
 */
#pragma once

void pick_bounty_species();
void pick_today_target_species();
