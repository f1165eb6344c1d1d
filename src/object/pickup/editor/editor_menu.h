#pragma once

#include "object/pickup/editor/editor_commands.h"

/// The command that a control key gives, or none.
EditorCommand editor_command_for_key(int code);

/// Shows the command menu (or, one level deeper, a sub-menu from `first_entry` on) and gives the chosen command.
EditorCommand pickup_editor_command_menu(int level, int first_entry);
