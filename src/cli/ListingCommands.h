#pragma once
// orb-q480-cli sort and listing: the memory sort and the printed listing of a document.

#include <string>
#include <vector>

namespace orb::cli {

// sort --by frequency|name IN.480 -o OUT.480
int RunSort(const std::vector<std::string>& argv);
// listing IN.480 [--pdf OUT.pdf]: the pages as text on standard output, or painted into a PDF.
// The PDF needs a QGuiApplication (see main.cpp).
int RunListing(const std::vector<std::string>& argv);

}  // namespace orb::cli
