#pragma once

/// Appends to "opt_info.txt" in the user folder a table of which option owns each bit of the saved option words.
void write_option_bits_file();
