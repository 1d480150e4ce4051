/*
 * Tests the CSV layer in two parts. One part is text: ParseCsv splits bytes into rows that record
 * the physical lines they cover, CsvLine quotes only where needed, and CsvFileTextToUtf8 brings
 * BOM-marked, plain UTF-8 or Windows-1252 input to UTF-8. InertCsvText and CsvTextValue write free
 * text so that a spreadsheet keeps it as text, and then read it back. The other part is channels:
 * MemoryRecordFromCsv turns one named-column row into a memory record or a skip reason, against
 * the bands and character set of the image's market. ExportMemoryCsv and ImportMemoryCsv run whole
 * lists through these steps, and CsvImportResult carries the counts, the skipped and changed rows,
 * and any problem with the file as a whole.
 */
#include "file/CsvChannels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file/CsvText.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "support/FullDocument.h"

namespace orb {
namespace {

// One factory type string per market; the tests pick the market by choosing the string, as
// FactoryDocument and FullDocument take it.
constexpr const char* kUsaType = "1,2,0F,1,,1";
constexpr const char* kEuropeType = "1,3,07,,,";
constexpr const char* kJapanType = "1,0,01,,,";
constexpr const char* kGeneralType = "1,1,03,,,";

// --- CSV text -------------------------------------------------------------------------------

TEST(CsvText, QuotedFieldsLineEndsAndBlankLines) {
  const std::vector<CsvRow> rows =
      ParseCsv("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\r\n1,\"two\nlines\",3\n4,,\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
  EXPECT_EQ(rows[1].number, 3);
  EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"1", "two\nlines", "3"}));
  EXPECT_EQ(rows[2].number, 5);
  EXPECT_EQ(rows[2].fields, (std::vector<std::string>{"4", "", ""}));
}

TEST(CsvText, AQuoteOpensAFieldOnlyAsItsFirstCharacter) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  } const cases[] = {
      {"1,5\" ANT,146.520000", {"1", "5\" ANT", "146.520000"}},
      {"a\"b\"c,d", {"a\"b\"c", "d"}},
      {"\"ab\"cd,e", {"abcd", "e"}},  // text after the closing quote joins the field
      {"\"a\"\"b\",\"\"", {"a\"b", ""}},
      {" \"x\", y", {" \"x\"", " y"}},  // a quote after a blank is text
  };
  for (const Case& c : cases) {
    // A second row is appended so that each case also shows that the first line's quotes did not
    // swallow the line break after it.
    const std::vector<CsvRow> rows = ParseCsv(std::string(c.line) + "\r\nnext,row\r\n");
    ASSERT_EQ(rows.size(), 2u) << c.line;
    EXPECT_EQ(rows[0].fields, c.fields) << c.line;
    EXPECT_FALSE(rows[0].unclosedQuote);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"next", "row"})) << c.line;
  }
}

TEST(CsvText, AQuoteLeftOpenMakesTheLastRowAndSaysWhichLinesItCovers) {
  const std::vector<CsvRow> rows = ParseCsv("h\n1,ok\n\n2,\"open\n3,x\n4,y\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[1].unclosedQuote);
  EXPECT_EQ(rows[2].number, 4);
  EXPECT_EQ(rows[2].lastLine, 6);
  EXPECT_TRUE(rows[2].unclosedQuote);
  const std::vector<CsvRow> last = ParseCsv("h\n\"");
  ASSERT_EQ(last.size(), 2u);
  EXPECT_TRUE(last[1].unclosedQuote);
  EXPECT_EQ(last[1].lastLine, 2);
}

TEST(CsvText, FreeTextCellsStayTextInASpreadsheet) {
  struct Case {
    const char* name;
    const char* cell;
  } const cases[] = {
      {"=SUM(A1)", "'=SUM(A1)"},
      {"+CALL", "'+CALL"},
      {"-R2", "'-R2"},
      {"@HOME", "'@HOME"},
      {"\t=X", "'=X"},
      {"A\x1b[2JB", "A[2JB"},
      {"\x7f\r\nC", "C"},
      {"x\xC2\x9B"
       "1m",
       "x1m"},
      {"R\xC3\xA9seau", "R\xC3\xA9seau"},
      {"'TIS", "'TIS"},
      {"A=B", "A=B"},
      {"", ""},
  };
  // A leading =, +, - or @ gets an apostrophe, and control bytes are dropped, a leading tab and
  // escape bytes among them, while other UTF-8 text stays. A text that already starts with an
  // apostrophe is left as it is.
  for (const Case& c : cases) EXPECT_EQ(InertCsvText(c.name), c.cell) << c.name;
  // Reading a cell back takes off only an apostrophe that marks such a text.
  EXPECT_EQ(CsvTextValue("'=SUM(A1)"), "=SUM(A1)");
  // The apostrophe comes off only before one of the formula characters; on its own, or before
  // other text, it stays.
  EXPECT_EQ(CsvTextValue("'-"), "-");
  EXPECT_EQ(CsvTextValue("'TIS"), "'TIS");
  EXPECT_EQ(CsvTextValue("'"), "'");
}

TEST(CsvText, FieldsAreQuotedOnlyWhenNeeded) {
  // Only fields holding a comma, a quote or a line break are quoted, quotes inside are doubled,
  // and the line ends with CR LF; CsvLine output parses back to the same fields.
  EXPECT_EQ(CsvLine({"plain", "a,b", "q\"x", ""}), "plain,\"a,b\",\"q\"\"x\",\r\n");
  const std::vector<CsvRow> back = ParseCsv(CsvLine({"a,b", "q\"x", "l\r\nf"}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].fields, (std::vector<std::string>{"a,b", "q\"x", "l\r\nf"}));
}

TEST(CsvText, EncodingsBecomeUtf8) {
  // A leading BOM is dropped. Text that is valid UTF-8 is kept, and any other text is read byte by
  // byte as Windows-1252.
  EXPECT_EQ(CsvFileTextToUtf8("\xEF\xBB\xBFR\xC3\xA9seau"), "R\xC3\xA9seau");    // UTF-8 with BOM
  EXPECT_EQ(CsvFileTextToUtf8("R\xC3\xA9seau"), "R\xC3\xA9seau");                // UTF-8
  EXPECT_EQ(CsvFileTextToUtf8("R\xE9seau \x80"), "R\xC3\xA9seau \xE2\x82\xAC");  // Windows-1252
  // A cut-off UTF-8 sequence at the end is no UTF-8.
  EXPECT_EQ(CsvFileTextToUtf8("ab\xC3"), "ab\xC3\x83");
}

// --- rows to records --------------------------------------------------------------------------

struct RowCase {
  const char* label;
  const char* type;
  CsvValues change;      // applied over a simplex 145.000 MHz row at Location 5
  const char* expected;  // the record, or "" when the row is skipped
  const char* reason;    // a part of the reason when skipped
};

// Runs RowBecomesRecordOrIsSkipped once per entry of kRowCases.
class CsvRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvRowTest, RowBecomesRecordOrIsSkipped) {
  const RowCase& c = GetParam();
  // The base row gives only Location, Frequency and TStep; each case adds or overrides columns,
  // and every column it leaves out is empty to MemoryRecordFromCsv.
  CsvValues row = {{"Location", "5"}, {"Frequency", "145.000000"}, {"TStep", "12.50"}};
  for (const auto& [k, v] : c.change) row[k] = v;
  const RadioImage image = FactoryDocument(c.type);
  const CsvChannel channel = MemoryRecordFromCsv(row, image);
  // A non-empty expected record means the row must be taken with no reason, and an empty one means
  // it is skipped with a reason that contains c.reason.
  if (*c.expected) {
    EXPECT_EQ(channel.reason, "");
    EXPECT_EQ(channel.record, c.expected);
  } else {
    EXPECT_EQ(channel.record, "");
    EXPECT_NE(channel.reason.find(c.reason), std::string::npos) << channel.reason;
  }
}

// Worked numbers from these cases. An offset of 0.670000 becomes 000650000, cut down to a 50 kHz
// multiple. A simplex row with no Offset gets 000600000 at 145 MHz but 005000000 at 440 MHz. At a
// 5.00 step, 145.0123 becomes 145.010000. "-" with 7.6 MHz gives duplex 3 only in the European
// image and 2 elsewhere. Location 206 is written as edge "U2", where Skip has no effect.
const RowCase kRowCases[] = {
    {"Simplex", kUsaType, {}, "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,", ""},
    {"SimplexGivenOffset",
     kUsaType,
     {{"Offset", "1.000000"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,001000000,0,0,,,,",
     ""},
    {"Plus",
     kUsaType,
     {{"Duplex", "+"}, {"Offset", "0.600000"}},
     "005,00145000000,3,1,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"Minus",
     kUsaType,
     {{"Duplex", "-"}, {"Offset", "0.6"}},
     "005,00145000000,3,2,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"OffsetCutTo50kHz",
     kUsaType,
     {{"Duplex", "-"}, {"Offset", "0.670000"}},
     "005,00145000000,3,2,0,0,0,0,09,0010,09,000650000,0,0,,,,",
     ""},
    {"Split",
     kUsaType,
     {{"Duplex", "split"}, {"Offset", "146.000000"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,00146000000,3,,",
     ""},
    {"SplitOutsideBand",
     kEuropeType,
     {{"Duplex", "split"}, {"Offset", "435.000000"}},
     "",
     "outside every band"},
    {"DuplexOff", kUsaType, {{"Duplex", "off"}}, "", "cannot inhibit"},
    {"DuplexUnknown", kUsaType, {{"Duplex", "x"}}, "", "Duplex \"x\" is unknown"},
    {"Minus76OnEurope",
     kEuropeType,
     {{"Frequency", "438.650000"}, {"Duplex", "-"}, {"Offset", "7.600000"}, {"TStep", "25.00"}},
     "005,00438650000,6,3,0,0,0,0,09,0010,09,007600000,0,0,,,,",
     ""},
    {"Minus76ElsewhereIsMinus",
     kUsaType,
     {{"Frequency", "438.650000"}, {"Duplex", "-"}, {"Offset", "7.600000"}, {"TStep", "25.00"}},
     "005,00438650000,6,2,0,0,0,0,09,0010,09,007600000,0,0,,,,",
     ""},
    {"UhfDefaultOffset",
     kUsaType,
     {{"Frequency", "440.000000"}},
     "005,00440000000,3,0,0,0,0,0,09,0010,09,005000000,0,0,,,,",
     ""},
    {"ToneEncoder",
     kUsaType,
     {{"Tone", "Tone"}, {"rToneFreq", "100.0"}},
     "005,00145000000,3,0,0,1,0,0,13,0010,09,000600000,0,0,,,,",
     ""},
    {"ToneSquelch",
     kUsaType,
     {{"Tone", "TSQL"}, {"cToneFreq", "67.0"}, {"rToneFreq", "250.3"}},
     "005,00145000000,3,0,0,0,1,0,39,0010,01,000600000,0,0,,,,",
     ""},
    {"Dcs",
     kUsaType,
     {{"Tone", "DTCS"}, {"DtcsCode", "754"}, {"DtcsPolarity", "NN"}},
     "005,00145000000,3,0,0,0,0,1,09,1040,09,000600000,0,0,,,,",
     ""},
    {"DcsWithoutLeadingZero",
     kUsaType,
     {{"Tone", "DTCS"}, {"DtcsCode", "23"}},
     "005,00145000000,3,0,0,0,0,1,09,0010,09,000600000,0,0,,,,",
     ""},
    {"DcsReversePolarity",
     kUsaType,
     {{"Tone", "DTCS"}, {"DtcsPolarity", "RN"}},
     "",
     "normal polarity"},
    {"CrossTone", kUsaType, {{"Tone", "Cross"}}, "", "no cross tone"},
    {"ToneUnknownMode", kUsaType, {{"Tone", "DV"}}, "", "Tone \"DV\" is unknown"},
    {"UnknownTone", kUsaType, {{"Tone", "Tone"}, {"rToneFreq", "89.0"}}, "", "rToneFreq \"89.0\""},
    {"UnknownDcs", kUsaType, {{"Tone", "DTCS"}, {"DtcsCode", "024"}}, "", "DtcsCode \"024\""},
    {"Am",
     kUsaType,
     {{"Mode", "AM"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,1,,,,",
     ""},
    {"NarrowFm",
     kUsaType,
     {{"Mode", "NFM"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"AmNotAt480MHz",
     kUsaType,
     {{"Frequency", "480.000000"}, {"Mode", "AM"}},
     "",
     "not available at this frequency"},
    {"UnknownMode", kUsaType, {{"Mode", "USB"}}, "", "Mode \"USB\""},
    {"Lockout",
     kUsaType,
     {{"Skip", "S"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,",
     ""},
    {"EdgeHasNoLockout",
     kUsaType,
     {{"Location", "206"}, {"Skip", "S"}},
     "U2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"EdgeByName",
     kUsaType,
     {{"Location", "L0"}},
     "L0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"LocationZero", kUsaType, {{"Location", "0"}}, "", "Location \"0\""},
    {"Location221", kUsaType, {{"Location", "221"}}, "", "Location \"221\""},
    {"LocationNotANumber", kUsaType, {{"Location", "5a"}}, "", "Location"},
    {"FrequencyRoundedToStep",
     kUsaType,
     {{"Frequency", "145.0123"}, {"TStep", "5.00"}},
     "005,00145010000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"SixDecimals",
     kUsaType,
     {{"Frequency", "145.006250"}, {"TStep", "6.25"}},
     "005,00145006250,1,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"EmptyStepIsMarketDefault",
     kUsaType,
     {{"TStep", ""}},
     "005,00145000000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,",
     ""},
    {"UnknownStep", kUsaType, {{"TStep", "8.33"}}, "", "TStep \"8.33\""},
    {"FrequencyOutsideEurope",
     kEuropeType,
     {{"Frequency", "146.520000"}},
     "",
     "outside every band"},
    {"FrequencyBelowEveryBand", kUsaType, {{"Frequency", "50.000000"}}, "", "outside every band"},
    {"FrequencyInUsaExclusion",
     kUsaType,
     {{"Frequency", "830.000000"}, {"TStep", "10.00"}},
     "",
     "outside every band"},
    {"Frequency1200",
     kUsaType,
     {{"Frequency", "1240.000000"}, {"TStep", "10.00"}},
     "005,01240000000,2,0,0,0,0,0,09,0010,09,005000000,0,0,,,,",
     ""},
    {"FrequencyNotANumber", kUsaType, {{"Frequency", "145.000.0"}}, "", "not a number"},
    {"FrequencyNegative", kUsaType, {{"Frequency", "-145"}}, "", "not a number"},
    {"FrequencyEmpty", kUsaType, {{"Frequency", ""}}, "", "Frequency is empty"},
    {"OffsetNotANumber", kUsaType, {{"Duplex", "+"}, {"Offset", "0,6"}}, "", "Offset \"0,6\""},
    {"NameWithCommaAndQuote",
     kUsaType,
     {{"Name", "A,\"B\""}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A,\"B\"",
     ""},
    {"NameCutToEight",
     kUsaType,
     {{"Name", "ABCDEFGHIJ"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,ABCDEFGH",
     ""},
    {"NameAccentedInEurope",
     kEuropeType,
     {{"Name", "R\xC3\xA9seau"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,R\xE9seau",
     ""},
    {"NameKatakanaInJapan",
     kJapanType,
     {{"Name", "\xEF\xBD\xB1\xEF\xBD\xB2"}, {"Frequency", "145.000000"}},
     "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,\xB1\xB2",
     ""},
    {"NameAccentedInJapan", kJapanType, {{"Name", "R\xC3\xA9seau"}}, "", "cannot show"},
    {"NameKatakanaInEurope", kEuropeType, {{"Name", "\xEF\xBD\xB1"}}, "", "cannot show"},
    {"NameMultiplicationSign", kGeneralType, {{"Name", "A\xC3\x97"}}, "", "cannot show"},
};

// Names each instance after its label so a failure shows which row case broke.
INSTANTIATE_TEST_SUITE_P(Values, CsvRowTest, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.label);
                         });

// --- records to rows --------------------------------------------------------------------------

TEST(CsvExport, RowsCarryEveryConvention) {
  RadioImage image = FactoryDocument(kEuropeType);
  image.SetMemoryRecord(1, "001,00145012500,3,1,0,1,0,0,02,0010,09,000600000,1,0,,,,Club, \"A\"");
  image.SetMemoryRecord(2, "002,00438650000,6,3,0,0,1,0,09,0010,39,000600000,0,1,,,,");
  image.SetMemoryRecord(3, "003,00145000000,0,0,0,0,0,1,09,1040,09,000600000,0,0,00144800000,0,,");
  // Slot 220 is edge "U9" with an empty offset field. It exports as Location 220 with an empty
  // Offset, and its single-byte name comes out in UTF-8.
  image.SetMemoryRecord(220, "U9,00144000000,9,0,0,0,0,0,09,0010,09,,0,0,,,,R\xE9seau");
  const std::string csv = ExportMemoryCsv(image);
  const std::vector<CsvRow> rows = ParseCsv(csv);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
            "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
            "RPT2CALL,DVCODE");
  using Row = std::vector<std::string>;
  EXPECT_EQ(rows[1].fields, (Row{"1",
                                 "Club, \"A\"",
                                 "145.012500",
                                 "+",
                                 "0.600000",
                                 "Tone",
                                 "71.9",
                                 "88.5",
                                 "023",
                                 "NN",
                                 "023",
                                 "Tone->Tone",
                                 "FM",
                                 "12.50",
                                 "S",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 ""}));
  EXPECT_EQ(rows[2].fields, (Row{"2",     "",    "438.650000", "-",   "7.600000",   "TSQL", "88.5",
                                 "250.3", "023", "NN",         "023", "Tone->Tone", "AM",   "25.00",
                                 "",      "",    "",           "",    "",           "",     ""}));
  EXPECT_EQ(rows[3].fields[3], "split");
  EXPECT_EQ(rows[3].fields[4], "144.800000");
  EXPECT_EQ(rows[3].fields[5], "DTCS");
  EXPECT_EQ(rows[3].fields[8], "754");
  EXPECT_EQ(rows[3].fields[13], "5.00");
  EXPECT_EQ(rows[4].fields[0], "220");
  EXPECT_EQ(rows[4].fields[1], "R\xC3\xA9seau");
  EXPECT_EQ(rows[4].fields[4], "");
  EXPECT_EQ(rows[4].fields[13], "100.00");
}

// --- whole files --------------------------------------------------------------------------

struct MarketCase {
  const char* label;
  const char* type;
};

class CsvRoundTripTest : public ::testing::TestWithParam<MarketCase> {};

// Exporting a document with every slot filled and importing it into a factory document of the same
// market must take all kLastMemoryIndex rows, report nothing and reproduce each record.
TEST_P(CsvRoundTripTest, ExportThenImportGivesTheSameChannels) {
  const RadioImage full = testing::FullDocument(GetParam().type);
  RadioImage fresh = FactoryDocument(GetParam().type);
  const CsvImportResult result = ImportMemoryCsv(ExportMemoryCsv(full), fresh);
  EXPECT_EQ(result.fileProblem, "");
  EXPECT_EQ(CsvImportReport(result), "");
  EXPECT_EQ(result.taken, kLastMemoryIndex);
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
    EXPECT_EQ(fresh.GetMemoryRecord(slot), full.GetMemoryRecord(slot)) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Markets, CsvRoundTripTest,
    ::testing::Values(MarketCase{"Usa", kUsaType}, MarketCase{"Europe", kEuropeType},
                      MarketCase{"Japan", kJapanType}, MarketCase{"General", kGeneralType}),
    [](const ::testing::TestParamInfo<MarketCase>& info) { return std::string(info.param.label); });

// Columns are found by header name in any order, and extra or missing columns are allowed. The
// header is row 1, an all-blank row is passed over without a report, and a quoted Location "9"
// still counts.
TEST(CsvImport, SkippedRowsAreListedAndChangeNothing) {
  RadioImage image = FactoryDocument(kEuropeType);
  image.SetMemoryRecord(7, "007,00144500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Keep");
  const RadioImage before = image;
  const std::string file =
      "Comment,Frequency,Name,Location\n"  // other order, an extra column, missing columns
      "x,145.500000,Good,3\n"
      "x,146.520000,Out,7\n"  // outside the bands of Europe
      ",,,\n"                 // blank
      "x,abc,Bad,8\r\n"
      "x,145.000000,Late,\"9\"\n";
  const CsvImportResult result = ImportMemoryCsv(file, image);
  EXPECT_EQ(result.taken, 2);
  EXPECT_EQ(CsvImportReport(result),
            "Row 3: Frequency 146.520000 MHz is outside every band of this radio\n"
            "Row 5: Frequency \"abc\" is not a number\n");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 3, 17), "Good");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 9, 17), "Late");
  // A skipped row changes nothing: slot 7 keeps its old record and slot 8 stays empty.
  EXPECT_EQ(image.GetMemoryRecord(7), before.GetMemoryRecord(7));
  EXPECT_EQ(image.GetMemoryRecord(8), "");
  // Once slots 3 and 9 are put back, the image must equal the original, which shows the import
  // touched no other slot.
  for (int slot : {3, 9}) image.SetMemoryRecord(slot, before.GetMemoryRecord(slot));
  EXPECT_TRUE(image == before);
}

// A row can be taken with a change. Such rows appear in the report after the skipped rows, under
// their own heading, and are counted in the summary. 145.503 is moved onto the 5 kHz raster as
// 145.50000.
TEST(CsvImport, RowsTakenWithAChangeAreListedAndCounted) {
  RadioImage image = FactoryDocument(kEuropeType);
  const std::string file =
      "Location,Frequency,TStep,Name\n"
      "3,145.503000,5.0,LONGNAME12\n"  // off the 5 kHz raster, and a name too long
      "4,145.500000,5.0,Fine\n"
      "300,145.5,,Nowhere\n";
  const CsvImportResult result = ImportMemoryCsv(file, image);
  EXPECT_EQ(result.taken, 2);
  EXPECT_EQ(CsvImportReport(result),
            "Row 4: Location \"300\" is not a channel from 1 to 220\n"
            "\nTaken with a change:\n"
            "Row 2: Frequency 145.503000 MHz moved onto the 5kHz step: 145.50000 MHz\n"
            "Row 2: Name \"LONGNAME12\" cut to 8 characters\n");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 3, 17), "LONGNAME");
  EXPECT_EQ(CsvImportSummary("list.csv", result),
            "list.csv: 2 channels imported, 1 row skipped, 1 row changed:");

  // With one channel and no skipped or changed rows, the summary uses the singular and ends with a
  // full stop instead of a colon.
  CsvImportResult one;
  one.taken = 1;
  EXPECT_EQ(CsvImportSummary("one.csv", one), "one.csv: 1 channel imported.");
}

TEST(CsvImport, FilesThatAreNoChannelListChangeNothing) {
  struct Case {
    std::string bytes;
    const char* problem;  // "" when rows are read (and all skipped)
  };
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  // Every Location from 1000 upward is outside 1 to 220, so each of these 10000 rows is skipped.
  std::string many = "Location,Frequency\n";
  for (int i = 0; i < 10000; ++i) many += std::to_string(1000 + i) + ",145.000000\n";
  const Case cases[] = {
      {"", "holds no rows"},
      {"Name,Offset\nA,0.6\n", "no Location and Frequency"},
      {junk, "no Location and Frequency"},
      {"Location,Frequency\n\"1,145.000000\n", ""},  // a quote left open: the row is skipped
      {many, ""},
  };
  for (const Case& c : cases) {
    RadioImage image = FactoryDocument(kUsaType);
    const RadioImage before = image;
    const CsvImportResult result = ImportMemoryCsv(c.bytes, image);
    // In the last two cases rows are read, so the file itself is not rejected; in every case
    // nothing is taken and the image is unchanged.
    EXPECT_NE(result.fileProblem.find(c.problem), std::string::npos) << result.fileProblem;
    EXPECT_EQ(result.taken, 0);
    EXPECT_TRUE(image == before);
  }
  // Ten thousand skipped rows: the first hundred are listed, the rest counted.
  RadioImage image = FactoryDocument(kUsaType);
  const CsvImportResult result = ImportMemoryCsv(many, image);
  EXPECT_EQ(result.skippedCount, 10000);
  ASSERT_EQ(result.skipped.size(), kListedSkippedRows);
  // The header is row 1, so the hundredth listed row is row 101. The report has 100 listed lines
  // plus one line counting the other 9900.
  EXPECT_EQ(result.skipped.back().row, 101);
  const std::string report = CsvImportReport(result);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 101);
  EXPECT_NE(report.find("Row 2: Location \"1000\""), std::string::npos);
  EXPECT_EQ(report.substr(report.rfind("Row ")),
            "Row 101: Location \"1099\" is not a channel from 1 to 220\n"
            "\xE2\x80\xA6 and 9900 more rows\n");
}

// The quote in 5" ANT is not the field's first character, so it opens nothing, and all 50 rows are
// read as separate rows.
TEST(CsvImport, AStrayQuoteInANameLosesNoRow) {
  std::string file = "Location,Name,Frequency\r\n1,5\" ANT,146.520000\r\n";
  for (int slot = 2; slot <= 50; ++slot)
    file += std::to_string(slot) + ",CH" + std::to_string(slot) + ",146.520000\r\n";
  RadioImage image = FactoryDocument(kUsaType);
  const CsvImportResult result = ImportMemoryCsv(file, image);
  EXPECT_EQ(result.taken, 50);
  EXPECT_EQ(result.skippedCount, 0);
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 1, 17), "5\" ANT");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 50, 17), "CH50");
}

TEST(CsvImport, AQuoteLeftOpenIsReportedWithTheRowsItCovers) {
  RadioImage image = FactoryDocument(kUsaType);
  // The open quote in row 3 joins rows 3 to 5 into one unreadable row, so only row 2 is taken and
  // those three are counted as skipped. The report names them once.
  const CsvImportResult result = ImportMemoryCsv(
      "Location,Name,Frequency\n1,One,146.520000\n2,\"Two,146.540000\n3,Three,146.560000\n"
      "4,Four,146.580000\n",
      image);
  EXPECT_EQ(result.taken, 1);
  EXPECT_EQ(result.skippedCount, 3);
  EXPECT_EQ(CsvImportReport(result),
            "Row 3: a quoted field opened in this row is never closed, so rows 3 to 5 cannot be "
            "read\n");
  EXPECT_EQ(image.GetMemoryRecord(2), "");

  // After a full list of bad rows, a quote left open in the last row is still named.
  std::string late = "Location,Frequency\n";
  // 150 bad rows fill the list beyond its limit; the open quote in row 152 is still named in the
  // report.
  for (int i = 0; i < 150; ++i) late += "999,145.000000\n";
  late += "5,\"145.000000\n";
  const CsvImportResult full = ImportMemoryCsv(late, image);
  EXPECT_EQ(full.skippedCount, 151);
  const std::string report = CsvImportReport(full);
  EXPECT_NE(report.find("Row 152: a quoted field opened in this row is never closed"),
            std::string::npos)
      << report;
}

TEST(CsvImport, NamesThatLookLikeFormulasComeBackUnchanged) {
  RadioImage image = FactoryDocument(kUsaType);
  // The last two start with the spreadsheets' own text mark already.
  const char* names[] = {"=1+2", "+R1", "-R2", "@HOME", "'TIS", "'=A", "''-B"};
  constexpr int kNames = static_cast<int>(std::size(names));
  for (int slot = 1; slot <= kNames; ++slot)
    image.SetMemoryRecord(slot, MemoryChannelName(slot) +
                                    ",00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,," +
                                    names[slot - 1]);
  // The export marks a formula-like name with an apostrophe, and the import takes the mark off, so
  // each record comes back byte for byte.
  const std::string csv = ExportMemoryCsv(image);
  EXPECT_NE(csv.find("\r\n1,'=1+2,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n5,'TIS,"), std::string::npos);
  RadioImage back = FactoryDocument(kUsaType);
  EXPECT_EQ(ImportMemoryCsv(csv, back).taken, kNames);
  for (int s = 1; s <= kNames; ++s) EXPECT_EQ(back.GetMemoryRecord(s), image.GetMemoryRecord(s));
}

// A damaged .480 file can hold anything where a frequency or an offset belongs. Those cells are
// written as inertly as names: no control byte, no formula, and text of the file's own encoding,
// so one broken channel cannot turn the other channels' names into mojibake on the way back.
TEST(CsvExport, ADamagedFrequencyOrOffsetIsWrittenAsInertText) {
  RadioImage image = FactoryDocument(kJapanType);
  image.SetMemoryRecord(1, "001,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,\xB1\xB2");
  image.SetMemoryRecord(2, "002,=1+2\x1b[2J,3,1,0,0,0,0,09,0010,09,@SUM(A1)\x07,0,0,,,,B");
  image.SetMemoryRecord(3, "003,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,-2\xB1,3,,C");
  const std::string csv = ExportMemoryCsv(image);
  // Only CR and LF may appear below 0x20, and 0x7F must not appear at all, wherever a damaged
  // field placed such bytes.
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const auto c = static_cast<unsigned char>(csv[i]);
    if (c == '\r' || c == '\n') continue;
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "control byte " << int(c) << " at " << i;
  }
  const std::vector<CsvRow> rows = ParseCsv(csv);
  ASSERT_EQ(rows.size(), 4u);
  // The escape byte is dropped and the leading = is marked, so the damaged frequency becomes inert
  // text.
  EXPECT_EQ(rows[2].fields[2], "'=1+2[2J");
  EXPECT_EQ(rows[2].fields[4], "'@SUM(A1)");
  // The single byte from the Japanese image is written in its UTF-8 form, the same encoding as the
  // names.
  EXPECT_EQ(rows[3].fields[4], "'-2\xEF\xBD\xB1");

  // The good channel comes back with its katakana name; the broken ones are skipped.
  RadioImage back = FactoryDocument(kJapanType);
  const CsvImportResult result = ImportMemoryCsv(csv, back);
  EXPECT_EQ(result.taken, 1);
  EXPECT_EQ(result.skippedCount, 2);
  EXPECT_EQ(back.GetMemoryRecord(1), image.GetMemoryRecord(1));
}

TEST(CsvImport, MangledFilesNeverOverrunTheDocument) {
  // A full export with bytes replaced, dropped and doubled at pseudo-random places: every row is
  // either taken whole or skipped with a reason, and every record still fits its slot.
  const std::string clean = ExportMemoryCsv(testing::FullDocument(kEuropeType));
  // A fixed linear congruential sequence makes the 100 rounds of damage the same on every run.
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 100; ++round) {
    std::string bytes = clean;
    for (int edit = 0; edit < 20; ++edit) {
      const std::size_t at = next() % bytes.size();
      switch (next() % 3) {
        case 0:
          bytes[at] = static_cast<char>(next() % 256);
          break;
        case 1:
          bytes.erase(at, 1 + next() % 8);
          break;
        default:
          bytes.insert(at, bytes.substr(at, 1 + next() % 40));
      }
    }
    RadioImage image = FactoryDocument(kEuropeType);
    const CsvImportResult result = ImportMemoryCsv(bytes, image);
    // A file rejected as a whole is a valid outcome; only files whose rows were read are checked
    // further.
    if (!result.fileProblem.empty()) continue;
    for (const CsvSkippedRow& s : result.skipped) EXPECT_FALSE(s.reason.empty());
    for (int slot = 1; slot <= kLastMemoryIndex; ++slot) {
      const std::string record = image.GetMemoryRecord(slot);
      // Every stored record must stay shorter than the slot width, and its first field must name
      // the slot it sits in, so no damaged row overwrites another slot.
      ASSERT_LT(record.size(), RadioImage::kRecordWidth);
      if (!record.empty()) {
        EXPECT_EQ(MemoryIndexFromName(FieldOf(record, 0)), slot) << record;
      }
    }
  }
}

TEST(CsvImport, HeaderFoundWhateverItsCaseAndEncoding) {
  RadioImage image = FactoryDocument(kGeneralType);
  // Windows-1252 text with CR LF and a byte order mark-less header in other case.
  const CsvImportResult result =
      ImportMemoryCsv("location,FREQUENCY,name\r\n12,430.025000,Caf\xE9\r\n", image);
  EXPECT_EQ(result.taken, 1);
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 12, 17), "Caf\xE9");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 12, 1), "00430025000");
}

}  // namespace
}  // namespace orb
