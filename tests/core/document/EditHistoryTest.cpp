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
  EXPECT_EQ(channel->mergeKey, "");
  EXPECT_TRUE(channel->before == start);
  EXPECT_EQ(channel->after.image.GetMemoryRecord(1).substr(0, 3), "001");

  document.SetComment("note");
  std::optional<EditStep> comment = recorder.Take();
  ASSERT_TRUE(comment);
  EXPECT_EQ(comment->mergeKey, "Comment");
  EXPECT_TRUE(comment->before == channel->after);

  document.Image().SetPacketMenuItem(0, "N0CALL");
  std::optional<EditStep> item = recorder.Take();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->mergeKey, "APRS menu 0");
  document.Image().SetPacketMenuItem(0, "N0CALL-1");
  document.Image().SetPacketMenuItem(1, "WIDE9-9");
  EXPECT_EQ(recorder.Take()->mergeKey, "");  // two items at once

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
