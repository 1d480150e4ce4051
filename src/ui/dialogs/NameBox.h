#pragma once
// The name box of the memory and DTMF editors: at most 8 characters, kept as record bytes of the
// document's market. Typed characters follow the name rules; a refused one is reported. Pasted
// text that breaks the rules is refused the same way.

#include <QLineEdit>
#include <functional>
#include <string>

namespace orb {

class EditorKeyFilter;

class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  // `marketCode` is asked when needed; `refused` shows the invalid-character message.
  NameBox(std::function<char()> marketCode, std::function<void()> refused, QWidget* parent);

  // Installs the typed-character rules.
  void FilterKeys(EditorKeyFilter& keys);
  // Shows record bytes; never a user edit. A longer name from a file is shown whole.
  void ShowBytes(const std::string& bytes);
  const std::string& Bytes() const { return bytes_; }
  // The font of the market: Japanese Mincho for market code "0", else "Times New Roman".
  void ApplyMarketFont();

 signals:
  // The user changed the name.
  void Edited();

 private:
  void TextEdited(const QString& text);

  std::function<char()> marketCode_;
  std::function<void()> refused_;
  std::string bytes_;
};

}  // namespace orb
