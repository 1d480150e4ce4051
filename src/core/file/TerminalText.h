#pragma once
// Text for a terminal that cannot steer it: names, comments, paths and reasons come from files
// and from the radio, and an escape sequence in a comment would otherwise clear the screen or
// retitle the window when the command-line program prints it.

#include <string>
#include <string_view>

namespace orb {

// `text` (UTF-8 or any 8-bit text) with every control character written as a visible escape:
// tab as "\t", the other C0 controls and DEL as "\x1b" and the like, and the C1 controls
// U+0080..U+009F of UTF-8 as "\u009b". Everything else, other bytes above 0x7F included, is
// kept as it is.
std::string TerminalText(std::string_view text);

// As TerminalText for each line of `text`, keeping its line feeds.
std::string TerminalLines(std::string_view text);

}  // namespace orb
