/*
 * Builds the texts that explain a serial device that cannot be opened. PortAccessHint tests read
 * and write access and, only when the answer is permission denied, names the device's group
 * through DeviceGroupName and words it with AccessHintText. WithAccessHint and PortTestResultText
 * add that hint to their messages. On Windows the hint is always empty.
 */
#include "serial/PortAccess.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orb {

std::string AccessHintText(const std::string& device, const std::string& group) {
  if (group.empty())
    return "Your user may not open " + device + "; ask the administrator for access.";
  return "Your user may not open " + device + ": join the group \"" + group +
         "\" (sudo usermod -aG " + group + " $USER) and log in again.";
}

std::string DeviceGroupName(const std::string& path) {
#ifdef _WIN32
  (void)path;
  return {};
#else
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  // getgrgid_r with a buffer that grows: group databases may hold long member lists.
  std::string buffer(1024, '\0');
  // The buffer doubles on each ERANGE, from 1024 bytes up to 131072 on the eighth try; still too
  // small then gives an empty name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    group entry{};
    group* found = nullptr;
    const int error = ::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr || found->gr_name == nullptr) return {};
    return found->gr_name;
  }
  return {};
#endif
}

std::string PortAccessHint(const std::string& device) {
#ifdef _WIN32
  (void)device;
  return {};
#else
  if (device.empty() || ::access(device.c_str(), R_OK | W_OK) == 0) return {};
  // errno is read right after access, so only permission denial gives a hint; a missing device
  // gives none.
  if (errno != EACCES) return {};
  return AccessHintText(device, DeviceGroupName(device));
#endif
}

std::string WithAccessHint(const std::string& message, const std::string& device) {
  const std::string hint = PortAccessHint(device);
  return hint.empty() ? message : message + "\n" + hint;
}

std::string PortTestResultText(bool usable, const std::string& device) {
  if (usable) return device + " can be opened.";
  const std::string hint = PortAccessHint(device);
  if (!hint.empty()) return device + " cannot be opened.\n" + hint;
  // Without a hint the failure is not a permission denial, so the device is missing or busy.
  return device + " cannot be opened: it is missing or held by another program.";
}

}  // namespace orb
