/*
 * Tests the clipboard path for channel records. ClipboardPayloadOf turns a slot into tab-separated
 * clipboard text ending in a NUL. StageClipboard turns clipboard text back into a comma-separated
 * record held in the image's staging slot. PasteFits decides from that staged record whether
 * pasting onto a grid row is enabled, and PastedRecord and PasteRecord build or write the target
 * record. Each image comes from FactoryDocument with one of the market-type records below, which
 * changes band limits, default offsets and the name characters that are kept. Staging comes first,
 * because the fit checks and pastes work from the staged record.
 */
#include <gtest/gtest.h>

#include "channels/ClipboardStaging.h"
#include "channels/PasteRules.h"
#include "image/FactoryDefaults.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

// Market-type records handed to FactoryDocument; the tests use them only through these constant
// names.
constexpr const char* kUsa = "1,2,0F,1,,1";
constexpr const char* kEurope = "1,3,07,,,";
constexpr const char* kJapan = "1,0,01,,,";
constexpr const char* kGeneral = "1,1,03,,,";

// A memory record of channel `id` at `hz` with plain settings and the name `name`.
std::string Channel(const char* id, const char* hz, const char* name = "") {
  // Fields are comma-separated and the name follows the seventeenth comma, so a name may itself
  // hold commas; the lockout field after 000600000 is left empty here.
  return std::string(id) + "," + hz + ",3,0,0,0,0,0,09,0010,09,000600000,,0,,,," + name;
}

// What a memory record of Channel() becomes when pasted on channel `id`: lockout "0" added.
std::string Pasted(const char* id, const char* hz, const char* name = "") {
  // Used as the expected output of PasteBuild cases, so that only the channel number and the
  // lockout field differ from a Channel() input.
  return std::string(id) + "," + hz + ",3,0,0,0,0,0,09,0010,09,000600000,0,0,,,," + name;
}

// Own-format text wins when both payloads are present, tabs become commas, and everything from the
// first NUL on is dropped; the call also stores in source which format it used.
TEST(ClipboardStaging, OwnFormatWinsAndTheRecordEndsAtItsNul) {
  RadioImage image;
  ClipboardSource source = ClipboardSource::Own;
  ClipboardPayloads both;
  // The explicit length 34 keeps the embedded NUL and the trailing text in the string; the
  // one-argument constructor would stop at the NUL.
  both.own = std::string("01\t12AB\tHOME,2\0garbage after the end", 34);
  both.companion = std::string("09\t99\tOTHER\0", 12);
  EXPECT_TRUE(StageClipboard(image, source, both));
  EXPECT_EQ(image.GetClipboardRecord(), "01,12AB,HOME,2");
  EXPECT_EQ(source, ClipboardSource::Own);

  ClipboardPayloads companionOnly;
  companionOnly.companion = std::string("09\t99\tOTHER\0", 12);
  // With only the companion payload present, that payload is staged and source switches from Own
  // to Companion.
  EXPECT_TRUE(StageClipboard(image, source, companionOnly));
  EXPECT_EQ(image.GetClipboardRecord(), "09,99,OTHER");
  EXPECT_EQ(source, ClipboardSource::Companion);

  // A payload without its NUL is taken whole.
  companionOnly.companion = "08\t77";
  EXPECT_TRUE(StageClipboard(image, source, companionOnly));
  EXPECT_EQ(image.GetClipboardRecord(), "08,77");
}

TEST(ClipboardStaging, TextInNeitherFormatKeepsTheStagedRecord) {
  RadioImage image;
  image.SetClipboardRecord("01,12AB,HOME");
  ClipboardSource source = ClipboardSource::Companion;
  // An empty ClipboardPayloads means neither format is on the clipboard. The call returns false
  // and changes neither the staged record nor source, so an earlier copy can still be pasted.
  EXPECT_FALSE(StageClipboard(image, source, ClipboardPayloads{}));
  EXPECT_EQ(image.GetClipboardRecord(), "01,12AB,HOME");
  EXPECT_EQ(source, ClipboardSource::Companion);
}

TEST(ClipboardStaging, AnOverlongPayloadStagesNothingPasteable) {
  RadioImage image = FactoryDocument(kGeneral);
  ClipboardSource source = ClipboardSource::Own;
  // A channel record whose name makes it `length` characters long, as clipboard data.
  auto payloadOfLength = [](std::size_t length) {
    std::string record = Channel("001", "00145000000");
    // Pads the name with N until the record is `length` characters long; `length` must be at least
    // the bare record's size, or the size_t subtraction wraps.
    record.append(length - record.size(), 'N');
    ClipboardPayloads payloads;
    // Converts the record to the clipboard's tab form and appends the NUL that StageClipboard
    // stops at, matching what ClipboardPayloadOf produces.
    payloads.own = ToTabForm(RecordKind::Memory, record) + '\0';
    return payloads;
  };
  // 99 characters fill the staging slot; 100 do not fit and are not cut into a wrong record.
  StageClipboard(image, source, payloadOfLength(99));
  EXPECT_EQ(image.GetClipboardRecord().size(), 99u);
  EXPECT_TRUE(PasteFits(image, GridKind::Memory, 1));
  StageClipboard(image, source, payloadOfLength(100));
  // At 100 characters nothing is staged at all: the slot is emptied rather than left holding the
  // first 99 characters.
  EXPECT_EQ(image.GetClipboardRecord(), "");
  // An empty staged record enables paste on no grid, the DTMF grid included.
  EXPECT_FALSE(PasteFits(image, GridKind::Memory, 1));
  EXPECT_FALSE(PasteFits(image, GridKind::Dtmf, 0));
}

TEST(ClipboardStaging, CopiedPayloadIsTheTabFormWithItsNul) {
  RadioImage image;
  image.SetMemoryRecord(3, Channel("003", "00145000000", "A,B"));
  image.SetDtmfRecord(4, "04,12*#,Me,too");
  // Every comma of a memory record becomes a tab, including the one inside the name A,B, and a NUL
  // is appended.
  const std::string memory = ClipboardPayloadOf(image, GridKind::Memory, 3);
  EXPECT_EQ(memory, "003\t00145000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t\t0\t\t\t\tA\tB" +
                        std::string(1, '\0'));
  // A DTMF record converts only the separators before its name, so Me,too keeps its comma; 14
  // characters plus the NUL give the length 15.
  EXPECT_EQ(ClipboardPayloadOf(image, GridKind::Dtmf, 4), std::string("04\t12*#\tMe,too\0", 15));
  // An empty slot copies as the NUL alone.
  EXPECT_EQ(ClipboardPayloadOf(image, GridKind::Memory, 4), std::string(1, '\0'));
}

// Cut and delete empty a slot only on the memory and DTMF grids. On the VFO and call grids
// EmptyRecord returns false and leaves the records as they were.
TEST(ClipboardCommands, CutAndDeleteEmptyMemoryAndDtmfSlotsOnly) {
  RadioImage image = FactoryDocument(kGeneral);
  image.SetMemoryRecord(7, Channel("007", "00145000000", "X"));
  image.SetDtmfRecord(2, "02,123,N");
  // Copies of the factory VFO and call records, compared after the refused EmptyRecord calls.
  const std::string vfo = image.GetVfoRecord(1);
  const std::string call = image.GetCallRecord(0);

  EXPECT_TRUE(EmptyRecord(image, GridKind::Memory, 7));
  EXPECT_EQ(image.GetMemoryRecord(7), "");
  EXPECT_TRUE(EmptyRecord(image, GridKind::Dtmf, 2));
  EXPECT_EQ(image.GetDtmfRecord(2), "");
  EXPECT_FALSE(EmptyRecord(image, GridKind::Vfo, 1));
  EXPECT_FALSE(EmptyRecord(image, GridKind::Call, 0));
  EXPECT_EQ(image.GetVfoRecord(1), vfo);
  EXPECT_EQ(image.GetCallRecord(0), call);
  // CutAndDeleteAllowed splits the grids the same way EmptyRecord does, so the enabled command and
  // its effect agree.
  EXPECT_FALSE(CutAndDeleteAllowed(GridKind::Vfo));
  EXPECT_FALSE(CutAndDeleteAllowed(GridKind::Call));
  EXPECT_TRUE(CutAndDeleteAllowed(GridKind::Memory));
  EXPECT_TRUE(CutAndDeleteAllowed(GridKind::Dtmf));
}

// One PasteFits case: the market type for FactoryDocument, the staged record, the target grid and
// slot, and the expected answer; name labels the generated test.
struct FitCase {
  const char* name;
  const char* type;
  std::string staged;
  GridKind grid;
  int slot;
  bool fits;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class PasteEnabling : public testing::TestWithParam<FitCase> {};

// Sets the staged record directly, skipping the clipboard-text conversion, so only the enabling
// decision is checked.
TEST_P(PasteEnabling, FollowsBandAndLimits) {
  const FitCase& c = GetParam();
  RadioImage image = FactoryDocument(c.type);
  image.SetClipboardRecord(c.staged);
  EXPECT_EQ(PasteFits(image, c.grid, c.slot), c.fits);
}

// The frequency field is eleven digits in Hz, so 00145000000 is 145 MHz and 00150000000 is 150
// MHz.
const std::string k145 = Channel("001", "00145000000");
const std::string k433 = Channel("001", "00433000000");
const std::string k150 = Channel("001", "00150000000");

// In these cases VFO slots 1 and 2 take 144 MHz records and slots 6 and 7 take 430 MHz ones. Call
// slot 0 is 144 MHz and slot 1 is 430 MHz, memory slot 220 is the last edge row, and memory row 0
// lies outside the grid. A DTMF-shaped record, an empty record, a frequency with a non-digit or a
// 21-digit frequency never fits a channel grid. The final lambda names each instance after
// FitCase::name.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteEnabling,
    testing::Values(
        FitCase{"Vhf_Memory", kGeneral, k145, GridKind::Memory, 10, true},
        FitCase{"Vhf_Edge", kGeneral, k145, GridKind::Memory, 220, true},
        FitCase{"Vhf_Vfo144", kGeneral, k145, GridKind::Vfo, 1, true},
        FitCase{"Vhf_VfoS144", kGeneral, k145, GridKind::Vfo, 2, true},
        FitCase{"Vhf_Vfo430", kGeneral, k145, GridKind::Vfo, 6, false},
        FitCase{"Vhf_VfoS430", kGeneral, k145, GridKind::Vfo, 7, false},
        FitCase{"Vhf_Call144", kGeneral, k145, GridKind::Call, 0, true},
        FitCase{"Vhf_Call430", kGeneral, k145, GridKind::Call, 1, false},
        FitCase{"Vhf_Dtmf", kGeneral, k145, GridKind::Dtmf, 0, false},
        FitCase{"Uhf_Vfo430", kGeneral, k433, GridKind::Vfo, 6, true},
        FitCase{"Uhf_VfoS430", kGeneral, k433, GridKind::Vfo, 7, true},
        FitCase{"Uhf_Vfo144", kGeneral, k433, GridKind::Vfo, 1, false},
        FitCase{"Uhf_Call430", kGeneral, k433, GridKind::Call, 1, true},
        FitCase{"Uhf_Call144", kGeneral, k433, GridKind::Call, 0, false},
        FitCase{"OutsideLimits_Memory", kGeneral, k150, GridKind::Memory, 1, false},
        FitCase{"OutsideLimits_Vfo", kGeneral, k150, GridKind::Vfo, 1, false},
        FitCase{"OutsideLimits_Call", kGeneral, k150, GridKind::Call, 0, false},
        // 150 MHz is inside the U.S.A. limits.
        FitCase{"Usa150_Memory", kUsa, k150, GridKind::Memory, 1, true},
        FitCase{"Usa150_Call144", kUsa, k150, GridKind::Call, 0, true},
        FitCase{"Usa150_VfoS144", kUsa, k150, GridKind::Vfo, 2, true},
        FitCase{"Usa150_Vfo440", kUsa, k150, GridKind::Vfo, 6, false},
        FitCase{"Usa120_Call144", kUsa, Channel("001", "00120000000"), GridKind::Call, 0, true},
        FitCase{"Usa120_Vfo118", kUsa, Channel("001", "00120000000"), GridKind::Vfo, 0, true},
        FitCase{"Usa300_VfoS300", kUsa, Channel("001", "00300000000"), GridKind::Vfo, 5, true},
        FitCase{"Usa300_Call144", kUsa, Channel("001", "00300000000"), GridKind::Call, 0, true},
        FitCase{"Usa300_Call440", kUsa, Channel("001", "00300000000"), GridKind::Call, 1, true},
        FitCase{"Usa1295_Call440", kUsa, Channel("001", "01295000000"), GridKind::Call, 1, true},
        FitCase{"Usa1295_Vfo1200", kUsa, Channel("001", "01295000000"), GridKind::Vfo, 8, true},
        FitCase{"Usa1295_Call144", kUsa, Channel("001", "01295000000"), GridKind::Call, 0, false},
        // 1295 MHz is band 430 on a radio without the wide band, which ends at 439 MHz.
        FitCase{"General1295_Memory", kGeneral, Channel("001", "01295000000"), GridKind::Memory, 1,
                false},
        FitCase{"DtmfRecord_Dtmf", kGeneral, "03,123,NAME", GridKind::Dtmf, 9, true},
        FitCase{"DtmfRecord_Memory", kGeneral, "03,123,NAME", GridKind::Memory, 1, false},
        FitCase{"DtmfRecord_Vfo", kGeneral, "03,123,NAME", GridKind::Vfo, 1, false},
        FitCase{"Empty_Dtmf", kGeneral, "", GridKind::Dtmf, 0, false},
        FitCase{"Empty_Memory", kGeneral, "", GridKind::Memory, 1, false},
        FitCase{"NoFrequency_Memory", kGeneral, Channel("001", "0014500000x"), GridKind::Memory, 1,
                false},
        FitCase{"ShortFrequency_Memory", kGeneral, Channel("001", "145000000000000000000"),
                GridKind::Memory, 1, false},
        FitCase{"RowOutsideGrid", kGeneral, k145, GridKind::Memory, 0, false}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The factory programmable VFO record of slot 1 lets 145 MHz in. Once it is replaced by
// 2,00144,00144, VFO row 1 rejects the same record while memory and VFO row 2 still accept it, so
// each VFO slot is checked against its own programmable range.
TEST(PasteEnablingVfo, LimitsOfTheVfoGridAreTheProgrammableRange) {
  RadioImage image = FactoryDocument(kGeneral);
  image.SetClipboardRecord(Channel("001", "00145000000"));
  ASSERT_TRUE(PasteFits(image, GridKind::Vfo, 1));
  image.SetProgrammableVfoRecord(1, "2,00144,00144");
  EXPECT_FALSE(PasteFits(image, GridKind::Vfo, 1));
  EXPECT_TRUE(PasteFits(image, GridKind::Memory, 1));
  EXPECT_TRUE(PasteFits(image, GridKind::Vfo, 2));
}

// One PastedRecord case. source says whether the staged record came in the own or the companion
// format, and expected is the exact record built, empty when nothing may be pasted.
struct PasteCase {
  const char* name;
  const char* type;
  ClipboardSource source;
  std::string staged;
  GridKind grid;
  int slot;
  std::string expected;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.name;
}

class PasteBuild : public testing::TestWithParam<PasteCase> {};

// PastedRecord only builds the record; PasteRecord, tested below, also writes it into the slot.
TEST_P(PasteBuild, BuildsTheTargetRecord) {
  const PasteCase& c = GetParam();
  RadioImage image = FactoryDocument(c.type);
  image.SetClipboardRecord(c.staged);
  EXPECT_EQ(PastedRecord(image, c.source, c.grid, c.slot), c.expected);
}

constexpr auto kOwn = ClipboardSource::Own;
constexpr auto kCompanion = ClipboardSource::Companion;

// The first field becomes the target's number: 010 for memory 10, L0 for slot 201, 2 or 3 for VFO
// slots 1 and 2, 1 for call slot 1, two digits on DTMF. On channel targets the lockout is kept or
// set to 0; on edge, VFO and call targets it is emptied. Empty or over-wide fields get defaults: 0
// and 0010 for the DCS pair, an offset of 000600000 at 145 and 1295 MHz, 001600000 at 433 MHz in
// Europe, 005000000 at 433 MHz in general. Names are cut to eight characters first, then dropped
// whole on a character the market disallows.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteBuild,
    testing::Values(
        // An edge channel's record pasted on a channel gets that channel's number and a lockout.
        PasteCase{"EdgeOntoChannel", kGeneral, kOwn, Channel("U9", "00145000000", "EDGE"),
                  GridKind::Memory, 10,
                  "010,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,EDGE"},
        PasteCase{"LockoutTravels", kGeneral, kOwn,
                  "010,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,", GridKind::Memory, 11,
                  "011,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,"},
        PasteCase{"ChannelOntoEdgeHasNoLockout", kGeneral, kOwn,
                  "010,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,N", GridKind::Memory,
                  201, "L0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,N"},
        PasteCase{"ShiftMinus76BecomesSimplexOutsideEurope", kGeneral, kOwn,
                  "001,00433000000,3,3,0,0,0,0,09,0010,09,007600000,0,0,,,,", GridKind::Memory, 2,
                  "002,00433000000,3,0,0,0,0,0,09,0010,09,007600000,0,0,,,,"},
        PasteCase{"ShiftMinus76StaysInEurope", kEurope, kOwn,
                  "001,00433000000,3,3,0,0,0,0,09,0010,09,007600000,0,0,,,,", GridKind::Memory, 2,
                  "002,00433000000,3,3,0,0,0,0,09,0010,09,007600000,0,0,,,,"},
        PasteCase{"CompanionRecordGetsNoDcs", kGeneral, kCompanion,
                  "001,00145000000,3,0,0,0,0,1,09,0250,09,000600000,0,0,,,,", GridKind::Memory, 3,
                  "003,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
        PasteCase{"OwnRecordKeepsDcs", kGeneral, kOwn,
                  "001,00145000000,3,0,0,0,0,1,09,0250,09,000600000,0,0,,,,", GridKind::Memory, 3,
                  "003,00145000000,3,0,0,0,0,1,09,0250,09,000600000,0,0,,,,"},
        PasteCase{"EmptyDcsFieldsGetDefaults", kGeneral, kOwn,
                  "001,00145000000,3,0,0,0,0,,09,,09,000600000,0,0,,,,", GridKind::Memory, 3,
                  "003,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
        PasteCase{"EmptyOffset145", kGeneral, kOwn,
                  "001,00145000000,3,0,0,0,0,0,09,0010,09,,0,0,,,,", GridKind::Memory, 4,
                  "004,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
        PasteCase{"EmptyOffset1295", kUsa, kOwn, "001,01295000000,3,0,0,0,0,0,09,0010,09,,0,0,,,,",
                  GridKind::Memory, 4, "004,01295000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
        PasteCase{"EmptyOffset433Europe", kEurope, kOwn,
                  "001,00433000000,3,0,0,0,0,0,09,0010,09,,0,0,,,,", GridKind::Memory, 4,
                  "004,00433000000,3,0,0,0,0,0,09,0010,09,001600000,0,0,,,,"},
        PasteCase{"EmptyOffset433General", kGeneral, kOwn,
                  "001,00433000000,3,0,0,0,0,0,09,0010,09,,0,0,,,,", GridKind::Memory, 4,
                  "004,00433000000,3,0,0,0,0,0,09,0010,09,005000000,0,0,,,,"},
        PasteCase{"NameIsCutToEight", kGeneral, kOwn, Channel("001", "00145000000", "ABCDEFGHIJ"),
                  GridKind::Memory, 5, Pasted("005", "00145000000", "ABCDEFGH")},
        PasteCase{"NameWithCommaKept", kGeneral, kOwn, Channel("001", "00145000000", "A,B"),
                  GridKind::Memory, 5, Pasted("005", "00145000000", "A,B")},
        PasteCase{"NameWithControlCharacterDropped", kGeneral, kOwn,
                  Channel("001", "00145000000", "AB\x01"), GridKind::Memory, 5,
                  Pasted("005", "00145000000", "")},
        PasteCase{"KatakanaNameKeptForJapan", kJapan, kOwn,
                  Channel("001", "00145000000", "\xB1\xB2"), GridKind::Memory, 5,
                  Pasted("005", "00145000000", "\xB1\xB2")},
        PasteCase{"AccentedNameDroppedForJapan", kJapan, kOwn,
                  Channel("001", "00145000000", "Caf\xE9"), GridKind::Memory, 5,
                  Pasted("005", "00145000000", "")},
        PasteCase{"AccentedNameKeptForEurope", kEurope, kOwn,
                  Channel("001", "00145000000", "Caf\xE9"), GridKind::Memory, 5,
                  Pasted("005", "00145000000", "Caf\xE9")},
        // A bad character after the eighth is cut away before the check.
        PasteCase{"BadCharacterBeyondEightIsCutFirst", kGeneral, kOwn,
                  Channel("001", "00145000000", "ABCDEFGH\x01"), GridKind::Memory, 5,
                  Pasted("005", "00145000000", "ABCDEFGH")},
        PasteCase{"VfoMainBandKeepsPower", kGeneral, kOwn,
                  "005,00145500000,3,1,1,0,0,0,09,0010,09,000600000,1,1,00146000000,3,2,NAME",
                  GridKind::Vfo, 1, "2,00145500000,3,1,1,0,0,0,09,0010,09,000600000,,1,,,2,"},
        PasteCase{"VfoMidPowerBecomesHigh", kGeneral, kOwn,
                  "005,00145500000,3,1,1,0,0,0,09,0010,09,000600000,1,1,,,1,", GridKind::Vfo, 1,
                  "2,00145500000,3,1,1,0,0,0,09,0010,09,000600000,,1,,,0,"},
        PasteCase{"VfoSubBandHasNoPower", kGeneral, kOwn,
                  "005,00145500000,3,1,1,0,0,0,09,0010,09,000600000,1,1,,,2,", GridKind::Vfo, 2,
                  "3,00145500000,3,1,1,0,0,0,09,0010,09,000600000,,1,,,,"},
        PasteCase{"CallKeepsSplit", kGeneral, kOwn,
                  "005,00433000000,6,0,0,1,0,0,12,0010,09,005000000,1,0,00438000000,6,,NAME",
                  GridKind::Call, 1,
                  "1,00433000000,6,0,0,1,0,0,12,0010,09,005000000,,0,00438000000,6,,"},
        PasteCase{"DtmfTakesTheRowNumber", kGeneral, kOwn, "07,12*#AB,Home", GridKind::Dtmf, 2,
                  "02,12*#AB,Home"},
        PasteCase{"DtmfNameCutAndChecked", kGeneral, kOwn, "07,1,Home,Sweet", GridKind::Dtmf, 9,
                  "09,1,Home,Swe"},
        PasteCase{"DtmfBadNameDropped", kGeneral, kOwn, "07,1,Ho\tme", GridKind::Dtmf, 0, "00,1,"},
        PasteCase{"DtmfOverlongCodeDropped", kGeneral, kOwn, "07,12345678901234567,X",
                  GridKind::Dtmf, 0, "00,,X"},
        // A field wider than its format is garbage: it is left empty (or gets its default).
        PasteCase{"OverwideFieldsArePastedEmpty", kGeneral, kOwn,
                  "001,00145000000,3,0,0,0,0,0,123,0010,09,0006000000,0,0,,,,N", GridKind::Memory,
                  6, "006,00145000000,3,0,0,0,0,0,,0010,09,000600000,0,0,,,,N"},
        PasteCase{"DoesNotFit", kGeneral, kOwn, Channel("001", "00150000000"), GridKind::Memory, 1,
                  ""}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// A full round trip. ClipboardPayloadOf writes Club,Net as Club and Net separated by a tab, and
// staging the own-format payload turns that tab back into a comma, so the name survives. Only the
// channel number changes, to 030, and the copied slot 12 stays as it was.
TEST(PasteRecord, CopyAndPasteRestoresANameWithAComma) {
  RadioImage image = FactoryDocument(kGeneral);
  const std::string original = "012,00145500000,3,1,0,1,0,0,12,0010,09,000600000,1,0,,,,Club,Net";
  image.SetMemoryRecord(12, original);
  ClipboardSource source = ClipboardSource::Companion;
  ClipboardPayloads payloads;
  payloads.own = ClipboardPayloadOf(image, GridKind::Memory, 12);
  ASSERT_TRUE(StageClipboard(image, source, payloads));
  ASSERT_TRUE(PasteRecord(image, source, GridKind::Memory, 30));
  EXPECT_EQ(image.GetMemoryRecord(30), "030" + original.substr(3));
  EXPECT_EQ(image.GetMemoryRecord(12), original);
}

// PasteRecord returns false and writes nothing when the record does not fit. A 150 MHz record
// outside the general limits leaves memory slot 1 intact, and a DTMF record offered to a VFO row
// leaves that row intact.
TEST(PasteRecord, ARecordThatDoesNotFitChangesNothing) {
  RadioImage image = FactoryDocument(kGeneral);
  image.SetMemoryRecord(1, Channel("001", "00145000000", "KEEP"));
  image.SetClipboardRecord(Channel("009", "00150000000", "NEW"));
  EXPECT_FALSE(PasteRecord(image, ClipboardSource::Own, GridKind::Memory, 1));
  EXPECT_EQ(image.GetMemoryRecord(1), Channel("001", "00145000000", "KEEP"));
  image.SetClipboardRecord("03,123,NAME");
  const std::string vfo = image.GetVfoRecord(1);
  EXPECT_FALSE(PasteRecord(image, ClipboardSource::Own, GridKind::Vfo, 1));
  EXPECT_EQ(image.GetVfoRecord(1), vfo);
}

}  // namespace
}  // namespace orb
