#pragma once
// The system clipboard through Qt. A private format is a registered clipboard format of that
// name on Windows, and the same name as a MIME-style format string elsewhere.

#include "services/Clipboard.h"

namespace orb {

class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> Read(const std::string& format) override;
  void Write(const std::string& format, const std::string& bytes) override;
  void WriteForms(const ClipboardForms& forms) override;
  std::optional<std::string> ReadText() override;
};

}  // namespace orb
