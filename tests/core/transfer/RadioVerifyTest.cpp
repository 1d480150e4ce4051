#include "transfer/RadioVerify.h"

#include <gtest/gtest.h>

#include "core/transfer/SequenceHarness.h"
#include "image/FactoryDefaults.h"
#include "support/FullDocument.h"
#include "transfer/ReadSequence.h"
#include "transfer/WriteSequence.h"

namespace orb {
namespace {

using test::Drive;
using test::Exchange;

// A full document written to a simulated radio of its market.
struct Written {
  explicit Written(const char* type)
      : document(testing::FullDocument(type)), radio(SimulatedRadioOptions{type}) {
    document.SetDtmfRecord(2, "02,12*#,Home");
    WriteSequence write(document, TransferMode::All);
    const Exchange run = Drive(write, radio);
    EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish) << run.end.message;
  }

  // The radio read into a copy of the document, as the verify command does.
  std::vector<DiffEntry> Verify(TransferMode mode) {
    RadioImage back = document;
    ReadSequence read(back, mode);
    const Exchange run = Drive(read, radio);
    EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish) << run.end.message;
    return DiffRadio(document, back, mode);
  }

  RadioImage document;
  SimulatedRadio radio;
};

class RadioVerifyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RadioVerifyTest, RadioJustWrittenHoldsTheDocument) {
  for (TransferMode mode : {TransferMode::All, TransferMode::Memory, TransferMode::Menu})
    for (const DiffEntry& e : Written(GetParam()).Verify(mode))
      ADD_FAILURE() << static_cast<int>(mode) << " " << e.slot << ": [" << e.before << "] radio ["
                    << e.after << "]";
}

// Slots the radio reports in its own words when the document leaves them empty: the read fills
// in what the radio does with an empty value, and the verify must not list them as changed.
TEST_P(RadioVerifyTest, EmptyValuesTheReadFillsInAreNotDifferences) {
  const std::string type = GetParam();
  RadioImage document = testing::FullDocument(GetParam());
  for (int item : {16, 17, 30, 31, 32}) document.SetRadioMenuItem(item, "");
  document.SetMemoryRecord(7, "007,00145500000,3,0,0,0,0,0,09,0010,09,,0,0,,,,NoOffset");
  document.SetMemoryRecord(8, "008,00435500000,3,0,0,0,0,0,09,0010,09,,0,0,,,,UhfNoOfs");
  for (TransferMode mode : {TransferMode::All, TransferMode::Menu}) {
    // A whole read of a European radio leaves its own band selection: each mode reads a radio
    // just written.
    SimulatedRadio radio(SimulatedRadioOptions{GetParam()});
    WriteSequence write(document, TransferMode::All);
    ASSERT_EQ(Drive(write, radio).end.kind, TransferAction::Kind::Finish);
    RadioImage back = document;
    ReadSequence read(back, mode);
    ASSERT_EQ(Drive(read, radio).end.kind, TransferAction::Kind::Finish);
    for (const DiffEntry& e : DiffRadio(document, back, mode))
      ADD_FAILURE() << type << " " << static_cast<int>(mode) << " " << e.slot << ": [" << e.before
                    << "] radio [" << e.after << "]";
  }
}

// One channel, an edge channel, a VFO and a menu item changed on the radio after the write.
void ChangeBehindTheBack(RadioImage& radio) {
  radio.SetMemoryRecord(5, "005,00144100000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Moved");
  radio.SetMemoryRecord(207, "");
  radio.SetVfoRecord(1, "2,00144200000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,0,");
  radio.SetSstvMenuItem(1, radio.GetSstvMenuItem(1) == "1" ? "0" : "1");
}

TEST_P(RadioVerifyTest, ChangesBehindTheDocumentsBackAreListed) {
  Written w(GetParam());
  ChangeBehindTheBack(w.radio.Memory());
  const std::vector<DiffEntry> all = w.Verify(TransferMode::All);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].slot, "Memory 005");
  EXPECT_EQ(all[0].before, w.document.GetMemoryRecord(5));
  EXPECT_EQ(FieldOf(all[0].after, 17, 17), "Moved");
  EXPECT_EQ(all[1].slot, "Memory L3");
  EXPECT_EQ(all[1].after, "");
  EXPECT_EQ(all[2].slot, "VFO 144MHz");
  EXPECT_EQ(all[3].slot, "SSTV menu 1");

  const std::vector<DiffEntry> memory = w.Verify(TransferMode::Memory);
  EXPECT_EQ(memory.size(), 3u);
  Written fresh(GetParam());
  ChangeBehindTheBack(fresh.radio.Memory());
  const std::vector<DiffEntry> menu = fresh.Verify(TransferMode::Menu);
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_EQ(menu[0].slot, "SSTV menu 1");
}

INSTANTIATE_TEST_SUITE_P(Markets, RadioVerifyTest,
                         ::testing::Values(test::kUsaType, test::kEuropeType, test::kJapanType,
                                           test::kGeneralType),
                         test::MarketTestName);

}  // namespace
}  // namespace orb
