#include "channels/ChannelFind.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

RadioImage Channels() {
  RadioImage image;
  image.SetMemoryRecord(3, "003,00146520000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Simplex");
  image.SetMemoryRecord(9, "009,00146000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,club,net");
  image.SetMemoryRecord(150, "150,00433000000,6,0,0,0,0,0,09,0010,09,005000000,0,0,,,,CLUB");
  image.SetMemoryRecord(205, "L2,01240000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,146.52");
  return image;
}

struct FindCase {
  const char* query;
  int from;
  bool forward;
  std::optional<int> found;
};

TEST(ChannelFind, NamesAndFrequenciesGoingRoundTheMemory) {
  const RadioImage image = Channels();
  const FindCase cases[] = {
      {"146.52", 1, true, 3},  // the frequency as typed
      {"146.520000", 1, true, 3},
      {"146.52", 3, true, 205},  // a name holding the text matches too
      {"146.52", 205, true, 3},  // round past U9
      {"146", 1, true, 9},       // whole MHz: 146.000, not 146.520
      {"Club", 9, true, 150},    // any case
      {"club", 1, false, 150},   // backwards, round past 001
      {"NET", 150, true, 9},
      {"Simplex", 3, true, 3},  // the only match is the row itself, found last
      {"433", 150, false, 150},
      {"145.5", 1, true, std::nullopt},
      {"99", 1, true, std::nullopt},  // below every band: no frequency
      {"", 1, true, std::nullopt},
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(FindChannel(image, ChannelQuery(c.query), c.from, c.forward), c.found)
        << c.query << " from " << c.from;
}

}  // namespace
}  // namespace orb
