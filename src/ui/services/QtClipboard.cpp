/*
 * Reads and writes the system clipboard through QGuiApplication. Every private format name goes
 * through MimeFormat, so reading and writing use the same key on each platform. WriteForms
 * replaces the whole clipboard content in one step, optionally adding a plain-text form. Write is
 * the one-format case of WriteForms.
 */
#include "services/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orb {
namespace {

QString MimeFormat(const std::string& format) {
#ifdef Q_OS_WIN
  // Qt registers a Windows clipboard format of this name and moves the bytes unchanged.
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
      .arg(QString::fromStdString(format));
#else
  // On other platforms the name itself is the MIME type.
  return QString::fromStdString(format);
#endif
}

}  // namespace

std::optional<std::string> QtClipboard::Read(const std::string& format) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString mime = MimeFormat(format);
  // No clipboard data and a missing format both give nullopt, which is not the same as an empty
  // value.
  if (data == nullptr || !data->hasFormat(mime)) return std::nullopt;
  const QByteArray bytes = data->data(mime);
  // The explicit length copies every byte, including embedded zero bytes.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtClipboard::Write(const std::string& format, const std::string& bytes) {
  // One format and empty text, so no plain-text form is added.
  WriteForms({{{format, bytes}}, {}});
}

void QtClipboard::WriteForms(const ClipboardForms& forms) {
  auto* data = new QMimeData;
  for (const auto& [format, bytes] : forms.formats)
    data->setData(MimeFormat(format),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // The plain-text form is added only when text is non-empty; the text is decoded as UTF-8.
  if (!forms.text.empty())
    data->setText(QString::fromUtf8(forms.text.data(), static_cast<qsizetype>(forms.text.size())));
  // The clipboard takes the data and drops whatever it held before.
  QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> QtClipboard::ReadText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  // toStdString gives UTF-8.
  return data->text().toStdString();
}

}  // namespace orb
