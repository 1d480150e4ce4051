#pragma once
// Why a serial device may be refused to this user, and the one line that tells how to get access.
// A device the user may not open is usually owned by a group ("dialout", "uucp") whose members
// may; the hint names that group.

#include <string>

namespace orb {

// The line for `device` owned by `group` ("" when the group is not known).
std::string AccessHintText(const std::string& device, const std::string& group);

// The name of the group owning `path`; "" when the path or its group cannot be found.
std::string DeviceGroupName(const std::string& path);

// The hint for `device` when it exists and this user lacks the right to read and write it;
// "" in every other case (missing device, held by another program, or Windows).
std::string PortAccessHint(const std::string& device);

// `message`, followed on its own line by the access hint for `device` when there is one.
std::string WithAccessHint(const std::string& message, const std::string& device);

// What the port device dialog says after testing `device`: usable, or not and why it may be.
std::string PortTestResultText(bool usable, const std::string& device);

}  // namespace orb
