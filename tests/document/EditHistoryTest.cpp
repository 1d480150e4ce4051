#include "document/EditHistory.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "image/FactoryDefaults.h"

namespace orb {
namespace {

TEST(EditRecorder, StepsHoldTheStatesBeforeAndAfterAnEdit) {
  Document document;
  document.Image() = FactoryDocument("1,3,07,,,");
  EditRecorder recorder(document);
  EXPECT_FALSE(recorder.Take());  // nothing changed

  const DocumentSnapshot start = TakeSnapshot(document);
  document.Image().SetMemoryRecord(1, "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A");
  document.SetModified(true);  // the flag alone is no part of a step
  std::optional<EditStep> channel = recorder.Take();
  ASSERT_TRUE(channel);
  EXPECT_FALSE(channel->commentOnly);
  EXPECT_TRUE(channel->before == start);
  EXPECT_EQ(channel->after.image.GetMemoryRecord(1).substr(0, 3), "001");

  document.SetComment("note");
  std::optional<EditStep> comment = recorder.Take();
  ASSERT_TRUE(comment);
  EXPECT_TRUE(comment->commentOnly);
  EXPECT_TRUE(comment->before == channel->after);

  // Undoing puts the earlier state back and keeps the changed flag for the stack to set.
  RestoreSnapshot(document, start);
  recorder.Applied(start);
  EXPECT_EQ(document.Image().GetMemoryRecord(1), "");
  EXPECT_EQ(document.Comment(), "");
  EXPECT_TRUE(document.Modified());
  EXPECT_FALSE(recorder.Take());
}

}  // namespace
}  // namespace orb
