/*
 * Entry points of the new and import commands, returning ExitCode values.
 */
#pragma once

#include "cli/CliSupport.h"

namespace orb::cli {

int RunNew(const std::vector<std::string>& argv);
int RunImport(const std::vector<std::string>& argv);

}  // namespace orb::cli
