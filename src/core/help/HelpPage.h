#pragma once
// The help page as this build of the program shows it. Parts of the page that describe a command
// are marked, and only the commands the window carries are described:
//   <!--if Print--> ... <!--end-->       kept when "Print" is available
//   <!--unless Print--> ... <!--end-->   kept when it is not
// A marker may name several commands as "Read|Write" (any of them). Marks may nest.

#include <functional>
#include <string>
#include <string_view>

namespace orb {

std::string HelpPageFor(std::string_view html,
                        const std::function<bool(std::string_view command)>& available);

}  // namespace orb
