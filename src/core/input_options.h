#pragma once

// The options that keys, prompts and messages obey. The rest are in model/options.h.
inline bool rogue_like_commands = false;
inline bool quick_messages = true;
inline bool auto_more = false;
inline bool fresh_message = false;
inline bool ring_bell = false;
inline bool numpad_as_cursorkey = true;
