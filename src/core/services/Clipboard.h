#pragma once
// The system clipboard as the edit commands see it: bytes under a named private format, and
// plain text for other programs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orb {

// Several forms of the same data, put on the clipboard at once: each reader takes the form it
// knows.
struct ClipboardForms {
  std::vector<std::pair<std::string, std::string>> formats;  // format name, bytes
  std::string text;                                          // UTF-8; empty for none
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The bytes the clipboard holds under `format`; nothing when it holds none of that format.
  virtual std::optional<std::string> Read(const std::string& format) = 0;
  // Empties the clipboard and puts `bytes` there under `format`.
  virtual void Write(const std::string& format, const std::string& bytes) = 0;
  // Empties the clipboard and puts every form there.
  virtual void WriteForms(const ClipboardForms& forms) = 0;
  // The clipboard's plain text (UTF-8); nothing when it holds none.
  virtual std::optional<std::string> ReadText() = 0;
};

}  // namespace orb
