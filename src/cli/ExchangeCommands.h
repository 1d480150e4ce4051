#pragma once
// Commands that move a document's channels out to and in from other programs: generic channel
// CSV, and the entries in which two documents differ.

#include <string>
#include <vector>

namespace orb::cli {

int RunExportCsv(const std::vector<std::string>& argv);
int RunImportCsv(const std::vector<std::string>& argv);
int RunDiff(const std::vector<std::string>& argv);

}  // namespace orb::cli
