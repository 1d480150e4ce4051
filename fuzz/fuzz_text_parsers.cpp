// The parsers that turn outside text into records and numbers: frequency and offset entries,
// the radio's band limits, records and their fields, the file's tab form, the pieces of a read
// assembled into records, the text codec, and the clipboard's staging and paste.

#include "channels/ClipboardStaging.h"
#include "channels/PasteRules.h"
#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"
#include "image/FrequencyRules.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"
#include "image/TextCodec.h"
#include "transfer/RecordAssembly.h"

namespace {

using namespace orb;

// The seven record kinds Records stores the text under, each at index 1.
constexpr RecordKind kKinds[] = {
    RecordKind::Memory,          RecordKind::Call, RecordKind::Vfo,
    RecordKind::ProgrammableVfo, RecordKind::Dtmf, RecordKind::Clipboard,
    RecordKind::ClipboardAsDtmf};

// The text goes into record 1 of every kind before any field is read, so each field reader sees
// text that did not come from the program's own formatting.
void Records(RadioImage& image, std::string_view text) {
  for (RecordKind kind : kKinds) {
    image.SetRecord(kind, 1, text);
    // Asks for fields -1 through 20, so the index below zero is probed along with the higher ones;
    // the results are discarded.
    for (int field = -1; field <= 20; ++field) image.GetRecordField(kind, 1, field);
    // The file's tab form gives back the record it was made from.
    ORB_FUZZ_CHECK(FromTabForm(ToTabForm(kind, text)) == FromTabForm(text));
  }
  FieldOf(text, 17, 17);
  SplitFields(text);
  MemoryIndexFromName(text);
  DtmfIndexFromNumber(text);
}

// A parsed value goes back to its display function only when the parse gave one. The raw text also
// goes to both display functions and to BandClass with each flag value.
void Entries(std::string_view text) {
  if (const auto frequency = ParseFrequencyEntry(text)) FrequencyDisplayText(*frequency);
  if (const auto offset = ParseOffsetEntry(text)) OffsetDisplayText(*offset);
  FrequencyDisplayText(text);
  OffsetDisplayText(text);
  BandClass(text, true);
  BandClass(text, false);
}

// Missing pieces become empty views, so every assembler runs whatever the text holds. For example,
// "A\rB" gives part(0) "A", part(1) "B" and part(2) empty.
void Assembly(std::string_view text, char market) {
  const std::vector<std::string_view> parts = fuzz::Pieces(text, '\r');
  const auto part = [&](std::size_t n) { return n < parts.size() ? parts[n] : std::string_view(); };
  for (bool edge : {false, true}) {
    const std::string record = AssembleMemoryRecord(part(0), part(1), part(2), edge, market);
    ORB_FUZZ_CHECK(record.find_first_of("\r") == std::string::npos);
  }
  AssembleCallRecord(0, part(0), part(1), market);
  AssemblePoweredVfoRecord(part(0), part(1));
  AssembleVfoRecord(part(0));
  AssembleDtmfRecord(part(0), part(1));
  // Feeds the radio form of the DTMF code back through the decoder; the result is not compared.
  DtmfCodeFromRadio(DtmfCodeToRadio(part(0)));
}

// Encodes the decoder's output and also the raw text, so the encoder sees both its own decoder's
// text and arbitrary bytes.
void Codec(std::string_view text, char market) {
  const std::string utf8 = BytesToUtf8(text, market);
  Utf8ToBytes(utf8, market);
  Utf8ToBytes(text, market);
}

// Bit 0x40 of the choice byte decides which payload carries the text: the program's own when set,
// the companion's otherwise.
void Clipboard(RadioImage& image, std::string_view text, std::uint8_t choice) {
  ClipboardPayloads payloads;
  if (choice & 0x40)
    payloads.own = std::string(text);
  else
    payloads.companion = std::string(text);
  ClipboardSource source = ClipboardSource::Own;
  StageClipboard(image, source, payloads);
  for (GridKind grid : {GridKind::Memory, GridKind::Vfo, GridKind::Call, GridKind::Dtmf}) {
    for (int slot : {0, 1, 2, 6, 9, 200, 201, 220}) {
      PasteFits(image, grid, slot);
      PastedRecord(image, source, grid, slot);
      // Each paste goes to a fresh copy, so every grid and slot starts from the same staged image.
      RadioImage target = image;
      PasteRecord(target, source, grid, slot);
      ClipboardPayloadOf(target, grid, slot);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const fuzz::Input input = fuzz::Split(bytes, size);
  RadioImage image = FactoryDocument(input.Type());
  const char market = MarketCode(image);
  // MakeSeeds writes choice parser * kTypeCount, so the seed "parser-3" gives 3 here and takes the
  // Assembly case.
  switch ((input.choice / fuzz::kTypeCount) % 6) {
    case 0:
      Entries(input.data);
      break;
    case 1:
      ParseRadioBandLimits(image, input.data);
      break;
    case 2:
      Records(image, input.data);
      break;
    case 3:
      Assembly(input.data, market);
      break;
    case 4:
      Codec(input.data, market);
      break;
    case 5:
      Clipboard(image, input.data, input.choice);
      break;
  }
  return 0;
}
