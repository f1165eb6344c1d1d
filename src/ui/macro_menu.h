#pragma once

void macro_command();
void pref_line_command();
