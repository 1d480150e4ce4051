#pragma once
// orb-q480-cli read and write: a transfer with the radio on a serial port.

#include <string>
#include <vector>

namespace orb::cli {

int RunRead(const std::vector<std::string>& argv);
int RunWrite(const std::vector<std::string>& argv);
// Reads the radio and compares it with IN.480; exit 7 when it differs.
int RunVerify(const std::vector<std::string>& argv);

}  // namespace orb::cli
