/*
 * Tests how answers from the radio are reduced to their payload and checked against the command
 * that asked for them, plus the per-market menu command lists. AnswerPayload drops a head of a
 * given length, carriage returns and control bytes. AnswerFitsCommand accepts data only when the
 * answer repeats its command. The menu lists differ by market code, and each item's read command
 * is its write prefix.
 */
#include "transfer/CommandTables.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// `head` is the number of leading characters that repeat the command and are dropped.
struct PayloadCase {
  const char* name;
  const char* answer;
  std::size_t head;
  const char* payload;
};

void PrintTo(const PayloadCase& c, std::ostream* os) {
  *os << c.name;
}

class AnswerPayloadCases : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(AnswerPayloadCases, DropsTheHeadAndCarriageReturns) {
  EXPECT_EQ(AnswerPayload(GetParam().answer, GetParam().head), GetParam().payload);
}

// In "ReturnsInside", the carriage returns are removed before the head is counted: "\rDL\r 1\r"
// becomes "DL 1", and dropping 3 leaves "1". Bytes of 0x80 and above are kept as text.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerPayloadCases,
    ::testing::Values(PayloadCase{"MenuItem", "MUTE 1", 5, "1"},
                      PayloadCase{"MenuItemWithReturn", "MUTE 1\r", 5, "1"},
                      PayloadCase{"Channel", "MR 0,1,005,00145600000,3\r", 11, "00145600000,3"},
                      PayloadCase{"EdgeName", "MNA 0,L0,TOP", 9, "TOP"},
                      PayloadCase{"ShorterThanHead", "N", 7, ""},
                      PayloadCase{"NoHead", "N\r", 0, "N"},
                      PayloadCase{"OnlyTheHead", "MR 0,0,", 7, ""}, PayloadCase{"Empty", "", 3, ""},
                      PayloadCase{"ReturnsInside", "\rDL\r 1\r", 3, "1"},
                      // Control bytes are noise: dropped from the payload, never stored.
                      PayloadCase{"ControlBytes", "MES A\x01\tB\x7F\x1F", 4, "AB"},
                      PayloadCase{"EightBitText", "MNA 0,L0,\x82\xA0", 9, "\x82\xA0"}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer longer than the head must start with the whole command. "MR 0,0,00" is longer than the
// head of 7 but cuts the channel short, so it fails. An answer no longer than the head always
// fits, and the control-byte answer, once its carriage return is set aside, is exactly 3 bytes
// long.
TEST(AnswerFitsCommand, ADataAnswerMustRepeatItsCommand) {
  struct Case {
    const char* answer;
    const char* command;
    std::size_t head;
    bool fits;
  };
  for (const Case& c : {
           Case{"MR 0,0,005,00145000000,3", "MR 0,0,005", 7, true},
           Case{"MR 0,0,005,00145000000,3\r", "MR 0,0,005", 7, true},
           Case{"MR 0,0,0x5,00145000000,3", "MR 0,0,005", 7, false},  // noise in the channel
           Case{"MR 0,0,00", "MR 0,0,005", 7, false},
           Case{"XR 0,0,005,1", "MR 0,0,005", 7, false},
           Case{"MUTE 1", "MUTE", 5, true},
           Case{"MUTX 1", "MUTE", 5, false},
           Case{"VR 2,00144000000", "VR 2", 3, true},
           Case{"VR 9,00144000000", "VR 2", 3, false},  // would land in another band
           // No longer than the head: no data, whatever it says.
           Case{"N", "MR 0,0,005", 7, true},
           Case{"?", "MUTE", 5, true},
           Case{"", "MUTE", 5, true},
           Case{"MR 0,0,", "MR 0,0,005", 7, true},
           Case{"\x01\x02\x03\r", "DM 03", 3, true},
       })
    EXPECT_EQ(AnswerFitsCommand(c.answer, c.command, c.head), c.fits) << c.answer;
}

// Market '0' reads the listed items and none of the others, and its list also ends with "RSC".
TEST(MenuCommands, JapanReadsThePosirayItemsAndNoneOfTheAprsOnes) {
  std::vector<std::string> reads;
  for (const MenuCommand& c : MenuCommands('0')) reads.push_back(c.read);
  for (const char* japan : {"MYA", "GM", "GC", "NMSG 1", "NMSG 5", "POSF", "SPD"})
    EXPECT_NE(std::find(reads.begin(), reads.end(), japan), reads.end()) << japan;
  for (const char* aprs : {"STAT 1", "STAT 5", "POSC", "PKSA", "SCC"})
    EXPECT_EQ(std::find(reads.begin(), reads.end(), aprs), reads.end()) << aprs;
  EXPECT_EQ(reads.back(), "RSC");
}

// Only market '2' has the three Aerolink commands after "RSC", so its first Aerolink index is size
// - 3. Markets '1' and '3' report -1.
TEST(MenuCommands, OnlyTheUsaRadioHasAerolinkAfterSstv) {
  for (char market : {'1', '3'}) {
    EXPECT_EQ(MenuCommands(market).back().read, std::string("RSC"));
    EXPECT_EQ(FirstAerolinkCommand(market), -1);
  }
  const std::vector<MenuCommand>& usa = MenuCommands('2');
  ASSERT_EQ(FirstAerolinkCommand('2'), static_cast<int>(usa.size()) - 3);
  EXPECT_EQ(usa[usa.size() - 4].read, std::string("RSC"));
  EXPECT_EQ(usa.back().read, std::string("SKTN"));
}

TEST(MenuCommands, ReadHeadIsTheWritePrefixOfTheSameItem) {
  // The radio repeats the command and its selector: "SSQ 0" -> "SSQ 0,1", "MUTE" -> "MUTE 1".
  for (char market : {'0', '1', '2', '3'})
    for (const MenuCommand& c : MenuCommands(market)) {
      const std::string read = c.read;
      // A read that already has a space, such as "SSQ 0", continues with a comma; a bare read like
      // "MUTE" continues with a space.
      const std::string separator = read.find(' ') == std::string::npos ? " " : ",";
      EXPECT_EQ(std::string(c.write), read + separator);
    }
}

// Band 0 and the odd bands are on side 0; the even bands from 2 are on side 1.
TEST(NarrowSide, OddBandNumbersAreOnSideZero) {
  const int expected[] = {0, 0, 1, 0, 1, 0, 1, 0, 1};
  for (int band = 0; band < 9; ++band) EXPECT_EQ(NarrowSide(band), expected[band]) << band;
}

}  // namespace
}  // namespace orb
