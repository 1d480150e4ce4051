/*
 * Keeps a newest-first list of file paths in six settings values. Each operation reads the whole
 * list from the store, edits it in memory and writes all six values back, so the store holds the
 * only copy.
 */
#include "document/RecentFiles.h"

#include <algorithm>

namespace orb {
namespace {

std::string ValueName(int index) {
  return "Recent" + std::to_string(index + 1);
}

}  // namespace

std::vector<std::string> RecentFiles::List() const {
  std::vector<std::string> list;
  for (int i = 0; i < kRecentFileCount; ++i) {
    std::string path = store_.Read(ValueName(i));
    // Empty values and repeated paths are skipped, so gaps and duplicates in the store close up on
    // reading.
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
      list.push_back(std::move(path));
  }
  return list;
}

void RecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  std::vector<std::string> list = List();
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  // Adding a listed path moves it to the front: [a, b, c] plus b gives [b, a, c].
  list.insert(list.begin(), path);
  if (list.size() > static_cast<std::size_t>(kRecentFileCount)) list.resize(kRecentFileCount);
  Store(list);
}

void RecentFiles::Remove(const std::string& path) {
  std::vector<std::string> list = List();
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  Store(list);
}

void RecentFiles::Store(const std::vector<std::string>& list) {
  for (int i = 0; i < kRecentFileCount; ++i)
    store_.Write(ValueName(i), i < static_cast<int>(list.size()) ? list[i] : std::string());
}

std::string RecentFileCaption(int index, const std::string& path) {
  // An "&" of the path would otherwise mark a shortcut letter.
  std::string shown;
  for (char c : path) {
    // "R&D.480" becomes "R&&D.480", so index 0 gives "&1 R&&D.480".
    if (c == '&') shown += '&';
    shown += c;
  }
  return "&" + std::to_string(index + 1) + " " + shown;
}

}  // namespace orb
