#pragma once
// Every part of the window that shows the document (the grids, the comment, the status bar, each
// settings page) is a view: the window asks it to show the document, and it reports the user's
// edits as changes of the document through DocumentViews::Edited().

namespace orb {

class Document;

class DocumentView {
 public:
  virtual ~DocumentView() = default;
  // Sets the controls from the document. Showing is never an edit: the document stays as it is.
  virtual void ShowDocument(const Document& document) = 0;
  // Fonts, rows and controls that depend on the document's market type.
  virtual void ApplyMarketType(const Document& /*document*/) {}
};

}  // namespace orb
