#pragma once

/// Asks which spoiler file to write, and writes it.
void spoiler_menu();
