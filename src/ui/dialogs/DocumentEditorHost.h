#pragma once
// The record editors' host in the program: records go into the document, the views are
// refreshed together, and questions and messages go through the program's message boxes.

#include "editing/EditorHost.h"

namespace orb {

class Document;
class DocumentViews;
class MessageBoxes;

class DocumentEditorHost : public EditorHost {
 public:
  DocumentEditorHost(Document& document, DocumentViews& views, MessageBoxes& messages)
      : document_(document), views_(views), messages_(messages) {}

  const RadioImage& Image() const override;
  void StoreRecord(RecordKind kind, int slot, const std::string& record) override;
  void MarkModified() override;
  void RefreshViews() override;
  bool Ask(const std::string& question) override;
  void Tell(const std::string& message) override;

  char MarketCode() const;

 private:
  Document& document_;
  DocumentViews& views_;
  MessageBoxes& messages_;
};

}  // namespace orb
