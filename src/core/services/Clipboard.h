#pragma once
// The system clipboard as the edit commands see it: bytes under a named private format.

#include <optional>
#include <string>

namespace orb {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The bytes the clipboard holds under `format`; nothing when it holds none of that format.
  virtual std::optional<std::string> Read(const std::string& format) = 0;
  // Empties the clipboard and puts `bytes` there under `format`.
  virtual void Write(const std::string& format, const std::string& bytes) = 0;
};

}  // namespace orb
