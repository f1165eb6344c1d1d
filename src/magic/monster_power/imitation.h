#pragma once

/// True when time was used, or when confusion refused the command.
bool command_imitate(bool doubled);
