#pragma once

/// Lets the player pick a command from a menu. Gives its key, or ESC.
int show_command_menu();
