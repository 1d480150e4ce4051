#include "channels/MemorySort.h"

#include <gtest/gtest.h>

#include <map>

namespace orb {
namespace {

// A memory record of channel `id` at `mhz` whole MHz with lockout `lockout` and name `name`.
std::string Channel(int slot, int mhz, const char* name = "", const char* lockout = "0") {
  const std::string hz = (mhz >= 1000 ? "0" : "00") + std::to_string(mhz) + "000000";
  return MemoryChannelName(slot) + "," + hz + ",3,0,0,0,0,0,09,0010,09,000600000," + lockout +
         ",0,,,," + name;
}

// The image with `records` in their slots and the edge channels filled.
RadioImage ImageWith(const std::map<int, std::string>& records) {
  RadioImage image;
  for (const auto& [slot, record] : records) image.SetMemoryRecord(slot, record);
  for (int slot = 201; slot <= kLastMemoryIndex; ++slot)
    image.SetMemoryRecord(slot, Channel(slot, 145, "EDGE"));
  return image;
}

// Slots 1.. up to the first empty one, each as "<frequency MHz>/<name>", with "*" appended for a
// locked-out channel.
std::vector<std::string> Order(const RadioImage& image) {
  std::vector<std::string> order;
  for (int slot = 1; slot <= kMemoryChannelCount; ++slot) {
    const std::string f = image.GetRecordField(RecordKind::Memory, slot, 1);
    if (f.empty()) break;
    order.push_back(std::to_string(std::stoi(f.substr(0, 5))) + "/" +
                    image.GetRecordField(RecordKind::Memory, slot, 17) +
                    (image.GetRecordField(RecordKind::Memory, slot, 12) == "1" ? "*" : ""));
  }
  return order;
}

void ExpectNumberedAndRestEmpty(const RadioImage& image, std::size_t count) {
  for (int slot = 1; slot <= kMemoryChannelCount; ++slot) {
    if (static_cast<std::size_t>(slot) <= count)
      EXPECT_EQ(image.GetRecordField(RecordKind::Memory, slot, 0), MemoryChannelName(slot));
    else
      EXPECT_EQ(image.GetMemoryRecord(slot), "") << slot;
  }
  for (int slot = 201; slot <= kLastMemoryIndex; ++slot)
    EXPECT_EQ(image.GetMemoryRecord(slot), Channel(slot, 145, "EDGE"));
}

struct SortCase {
  const char* name;
  SortKey key;
  std::map<int, std::string> records;
  std::vector<std::string> order;
};

void PrintTo(const SortCase& c, std::ostream* os) {
  *os << c.name;
}

class MemorySort : public testing::TestWithParam<SortCase> {};

TEST_P(MemorySort, OrdersRenumbersAndLeavesEdgesAlone) {
  const SortCase& c = GetParam();
  RadioImage image = ImageWith(c.records);
  SortMemoryChannels(image, c.key);
  EXPECT_EQ(Order(image), c.order);
  ExpectNumberedAndRestEmpty(image, c.order.size());
}

INSTANTIATE_TEST_SUITE_P(
    Sort, MemorySort,
    testing::Values(
        SortCase{"GapsCloseByFrequency",
                 SortKey::Frequency,
                 {{5, Channel(5, 146)}, {10, Channel(10, 145)}, {11, ""}},
                 {"145/", "146/"}},
        // The exchange of slots 1 and 3 puts the second 145 MHz channel before the first.
        SortCase{"EqualFrequenciesExchanged",
                 SortKey::Frequency,
                 {{1, Channel(1, 145, "first")},
                  {2, Channel(2, 145, "second")},
                  {3, Channel(3, 144, "low")}},
                 {"144/low", "145/second", "145/first"}},
        SortCase{"FrequencyAcrossTheWholeRange",
                 SortKey::Frequency,
                 {{1, Channel(1, 1295)}, {50, Channel(50, 433)}, {200, Channel(200, 118)}},
                 {"118/", "433/", "1295/"}},
        SortCase{"NamesByteOrderThenUnnamedByFrequency",
                 SortKey::Name,
                 {{1, Channel(1, 150)},
                  {2, Channel(2, 145, "abc")},
                  {3, Channel(3, 140)},
                  {4, Channel(4, 146, "ABC")},
                  {5, Channel(5, 147, "AB")},
                  {6, Channel(6, 145)},
                  {7, Channel(7, 148, "9Z")}},
                 {"148/9Z", "147/AB", "146/ABC", "145/abc", "140/", "145/", "150/"}},
        SortCase{"UnnamedOnlyByFrequency",
                 SortKey::Name,
                 {{1, Channel(1, 150)}, {2, Channel(2, 140)}, {3, Channel(3, 145)}},
                 {"140/", "145/", "150/"}},
        // Unnamed channels of equal frequency are exchanged as in the frequency sort.
        SortCase{"UnnamedEqualFrequenciesExchanged",
                 SortKey::Name,
                 {{1, Channel(1, 145, "", "1")}, {2, Channel(2, 145)}, {3, Channel(3, 144)}},
                 {"144/", "145/", "145/*"}},
        SortCase{"NamesAboveSevenBitCompareAsUnsigned",
                 SortKey::Name,
                 {{1, Channel(1, 145, "\xC4rger")}, {2, Channel(2, 146, "Zulu")}},
                 {"146/Zulu", "145/\xC4rger"}},
        SortCase{"NameWithCommasTravelsWhole",
                 SortKey::Name,
                 {{9, Channel(9, 145, "B,2")}, {4, Channel(4, 146, "A,1,x")}},
                 {"146/A,1,x", "145/B,2"}},
        SortCase{"NoChannels", SortKey::Frequency, {}, {}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(MemorySortFields, EveryFieldButTheNumberTravelsWithItsChannel) {
  RadioImage image = ImageWith({});
  const std::string tail = ",00146000000,6,1,1,0,1,0,09,0010,23,000600000,1,1,00146500000,6,,Rpt,A";
  image.SetMemoryRecord(77, "077" + tail);
  image.SetMemoryRecord(150, Channel(150, 145, "", "1"));
  SortMemoryChannels(image, SortKey::Frequency);
  EXPECT_EQ(image.GetMemoryRecord(1), Channel(1, 145, "", "1"));
  EXPECT_EQ(image.GetMemoryRecord(2), "002" + tail);
}

// A record without a receive frequency is no channel: a channel moving up into its slot replaces
// it. Were it kept and moved down instead, it would stand in another slot still carrying its old
// channel number, and a saved file read back would put it over the channel that now has that
// number.
TEST(MemorySortFields, AChannelMovingUpReplacesARecordWithoutFrequency) {
  const std::string noFrequency = "001,,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,OLD";
  const std::string trailing = "009,,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,LAST";
  for (SortKey key : {SortKey::Frequency, SortKey::Name}) {
    RadioImage image = ImageWith({{1, noFrequency}, {2, Channel(2, 145, "A")}, {9, trailing}});
    SortMemoryChannels(image, key);
    EXPECT_EQ(image.GetMemoryRecord(1), Channel(1, 145, "A"));
    EXPECT_EQ(image.GetMemoryRecord(2), "");
    // Nothing moves into slot 9, so what stood there stays, under its own number.
    EXPECT_EQ(image.GetMemoryRecord(9), trailing);
    for (int slot = 1; slot <= kMemoryChannelCount; ++slot) {
      const std::string record = image.GetMemoryRecord(slot);
      if (!record.empty()) {
        EXPECT_EQ(image.GetRecordField(RecordKind::Memory, slot, 0), MemoryChannelName(slot))
            << slot;
      }
    }
  }
}

TEST(MemorySortFields, TheUnequalOrderOfEqualNamesIsKept) {
  // Three channels named alike keep the order the exchange sort gives them: the first "B" is
  // exchanged with the "A" and lands behind the second "B".
  RadioImage image =
      ImageWith({{1, Channel(1, 141, "B")}, {2, Channel(2, 142, "B")}, {3, Channel(3, 143, "A")}});
  SortMemoryChannels(image, SortKey::Name);
  EXPECT_EQ(Order(image), (std::vector<std::string>{"143/A", "142/B", "141/B"}));
}

}  // namespace
}  // namespace orb
