#pragma once

/// One of the games of chance, or the help on them.
void casino_action(int code);
