/*
 * Tests Document, which holds a RadioImage, a name, a comment and a modified flag. Open reads file
 * bytes according to the path's kind, FileBytes writes them back, Saved records the saved name,
 * and NameFromRadio followed by FinishRadioRead brackets a read from the radio. DocumentViews
 * passes a refresh to each registered view. It turns a user's Edited call into the modified flag,
 * but does not do so for edits made while a refresh is showing the document.
 */
#include "document/Document.h"

#include <gtest/gtest.h>

#include "document/DocumentViews.h"
#include "file/ConfigFile.h"
#include "image/FactoryDefaults.h"

namespace orb {
namespace {

constexpr const char* kUsaType = "1,2,0F,1,,1";
constexpr const char* kChannel = "005,00146520000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,0,Club";

Document UsaDocument() {
  Document document;
  document.Image() = FactoryDocument(kUsaType);
  return document;
}

// Builds file bytes with WriteConfigFile from the factory image plus channel 5, so Open reads the
// same format the program saves.
std::string FileWithChannel(const std::string& comment) {
  RadioImage image = FactoryDocument(kUsaType);
  image.SetMemoryRecord(5, kChannel);
  return WriteConfigFile(image, comment);
}

TEST(Document, StartsUntitledAndUnchanged) {
  const Document document;
  EXPECT_EQ(document.Name(), "Untitled");
  EXPECT_EQ(document.Caption(), "ORB-Q480 [Untitled]");
  EXPECT_FALSE(document.Modified());
}

TEST(Document, OpenByFileKind) {
  struct Case {
    const char* path;
    bool opens;
    const char* name;
    bool saveAsksForName;
  };
  // Companion .q4 and .w4 files open under a .480 name, and saving them asks for a name. A .txt
  // file is refused and the document stays Untitled.
  const Case cases[] = {
      {"/x/club.480", true, "/x/club.480", false}, {"/x/CLUB.480", true, "/x/CLUB.480", false},
      {"/x/old.q4", true, "/x/old.480", true},     {"/x/old.W4", true, "/x/old.480", true},
      {"/x/notes.txt", false, "Untitled", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Document document = UsaDocument();
    // Marked changed first, so a refused open can be seen to keep the flag while an accepted one
    // clears it.
    document.SetModified(true);
    EXPECT_EQ(document.Open(c.path, FileWithChannel("a comment")), c.opens);
    EXPECT_EQ(document.Name(), c.name);
    // A refused file leaves the document as it was, changes included.
    EXPECT_EQ(document.Modified(), !c.opens);
    if (c.opens) {
      // The file is said to exist, so only the name decides whether Save asks.
      EXPECT_EQ(document.SaveNeedsName(/*fileExists=*/true), c.saveAsksForName);
    }
  }
}

// Open starts from factory defaults for the current market type: channel 7, set before the open,
// is gone afterwards. The market type stays USA, and FileBytes returns exactly the bytes that were
// read.
TEST(Document, OpenReadsTheFileIntoFactoryDefaultsAndKeepsTheMarketType) {
  Document document = UsaDocument();
  document.Image().SetMemoryRecord(7, "007,00147000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,0,");
  ASSERT_TRUE(document.Open("/x/club.480", FileWithChannel("net night")));
  EXPECT_EQ(document.Image().GetMemoryRecord(5), kChannel);
  EXPECT_EQ(document.Image().GetMemoryRecord(7), "");
  EXPECT_EQ(document.Comment(), "net night");
  EXPECT_EQ(document.Image().GetMarketTypeRecord(), kUsaType);
  EXPECT_EQ(document.FileBytes(), FileWithChannel("net night"));
}

TEST(Document, NewGivesTheFactoryDocumentUntitled) {
  Document document = UsaDocument();
  ASSERT_TRUE(document.Open("/x/club.480", FileWithChannel("c")));
  document.SetModified(true);
  document.New();
  EXPECT_EQ(document.Name(), "Untitled");
  EXPECT_EQ(document.Comment(), "");
  EXPECT_FALSE(document.Modified());
  EXPECT_EQ(document.FileBytes(), WriteConfigFile(FactoryDocument(kUsaType), ""));
}

TEST(Document, SaveRules) {
  Document document = UsaDocument();
  EXPECT_TRUE(document.SaveNeedsName(true));  // untitled
  document.SetModified(true);
  document.Saved("/x/mine.480");
  EXPECT_EQ(document.Name(), "/x/mine.480");
  EXPECT_FALSE(document.Modified());
  EXPECT_FALSE(document.SaveNeedsName(true));
  // A saved name whose file is gone still makes Save ask for a name.
  EXPECT_TRUE(document.SaveNeedsName(false));  // the file is gone
}

TEST(Document, AroundARadioRead) {
  Document document = UsaDocument();
  ASSERT_TRUE(document.Open("/x/club.480", FileWithChannel("c")));
  document.SetModified(true);
  // NameFromRadio drops the file name, shows Radio in the caption and clears the flag.
  // FinishRadioRead then marks the read contents unsaved, and Save asks for a name until Saved
  // gives one.
  document.NameFromRadio();
  EXPECT_EQ(document.Name(), "Untitled");
  EXPECT_EQ(document.Caption(), "ORB-Q480 [Radio]");
  EXPECT_FALSE(document.Modified());
  document.FinishRadioRead();
  EXPECT_TRUE(document.Modified());
  EXPECT_TRUE(document.SaveNeedsName(true));
  document.Saved("/x/radio.480");
  EXPECT_EQ(document.Caption(), "ORB-Q480 [/x/radio.480]");
}

// A view that edits while it is shown, as a control whose change signal fires on a refresh.
class EchoingView : public DocumentView {
 public:
  explicit EchoingView(DocumentViews& views) : views_(views) {}
  // Calls Edited from inside ShowDocument, which a refresh must not count as a user edit.
  void ShowDocument(const Document&) override {
    ++shown;
    views_.Edited();
  }
  int shown = 0;

 private:
  // Held by reference, so the DocumentViews must outlive the view.
  DocumentViews& views_;
};

TEST(DocumentViews, ShowingIsNeverAnEditButAUserEditIs) {
  Document document;
  DocumentViews views(document);
  EchoingView first(views), second(views);
  views.Add(&first);
  views.Add(&second);
  // A repeated Add is ignored, so first is shown only once per refresh.
  views.Add(&first);  // once only
  views.RefreshAll();
  EXPECT_EQ(first.shown, 1);
  EXPECT_EQ(second.shown, 1);
  EXPECT_FALSE(document.Modified());
  views.Edited();
  EXPECT_TRUE(document.Modified());
  views.RefreshAll();
  // A refresh does not clear a real edit either.
  EXPECT_TRUE(document.Modified());
  views.Remove(&first);
  views.RefreshAll();
  // After Remove, first stays at 2 while second reaches 3 over the three refreshes.
  EXPECT_EQ(first.shown, 2);
  EXPECT_EQ(second.shown, 3);
}

}  // namespace
}  // namespace orb
