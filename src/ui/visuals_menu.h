#pragma once

void visuals_command();
void colors_command();
