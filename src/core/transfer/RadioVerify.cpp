#include "transfer/RadioVerify.h"

#include <functional>
#include <string>

#include "image/MarketType.h"
#include "transfer/CommandTables.h"
#include "transfer/RecordAssembly.h"
#include "transfer/WriteCommands.h"

namespace orb {
namespace {

using Commands = std::function<std::string(const RadioImage&, int)>;

class Comparison {
 public:
  Comparison(const RadioImage& document, const RadioImage& radio)
      : document_(document), radio_(radio), market_(MarketCode(document)) {}

  void Records(RecordKind kind, int first, int last, const Commands& commands) {
    for (int i = first; i <= last; ++i)
      if (commands(document_, i) != commands(radio_, i))
        out.push_back({DiffSlotName(kind, i, market_), document_.GetRecord(kind, i),
                       radio_.GetRecord(kind, i)});
  }

  void Menu(MenuTable table, int item,
            const std::function<std::string(const RadioImage&)>& command) {
    if (command(document_) != command(radio_))
      out.push_back({DiffMenuName(table, item, market_), document_.GetMenuItem(table, item),
                     radio_.GetMenuItem(table, item), table, item});
  }

  std::vector<DiffEntry> out;

 private:
  const RadioImage& document_;
  const RadioImage& radio_;
  char market_;
};

// Edge channels have no lockout: the memory editor writes "0" where a read leaves the field
// empty. Both mean the same to the radio.
RadioImage WithoutEdgeLockouts(RadioImage image) {
  for (int i = kMemoryChannelCount + 1; i <= kLastMemoryIndex; ++i) {
    const std::string record = image.GetMemoryRecord(i);
    if (FieldOf(record, ChannelField::Lockout) != "0") continue;
    std::string r;
    for (int field = 0; field < ChannelField::Name; ++field)
      r += (field == ChannelField::Lockout ? "" : FieldOf(record, field)) + ',';
    image.SetMemoryRecord(i, r + FieldOf(record, ChannelField::Name, ChannelField::Name));
  }
  return image;
}

// A setting left empty is read back as the value the radio works with when it has none ("0",
// the factory remote control code): both mean the same to the radio.
RadioImage WithEmptySettingsAsRead(RadioImage image) {
  for (const MenuCommand& command : MenuCommands(MarketCode(image)))
    if (command.emptyValue && image.GetMenuItem(command.table, command.item).empty())
      image.SetMenuItem(command.table, command.item, command.emptyValue);
  return image;
}

// A channel written without an offset is read back with the radio's default offset for its
// frequency: both mean the same to the radio.
RadioImage WithEmptyOffsetsAsRead(RadioImage image) {
  const char market = MarketCode(image);
  const auto fill = [&](RecordKind kind, int index) {
    std::string record = image.GetRecord(kind, index);
    if (record.empty() || FieldOf(record, ChannelField::RxFrequency).empty()) return;
    FillDefaultOffset(record, market);
    image.SetRecord(kind, index, record);
  };
  for (int i = 1; i <= kLastMemoryIndex; ++i) fill(RecordKind::Memory, i);
  for (int i = 0; i < kCallSlotCount; ++i) fill(RecordKind::Call, i);
  return image;
}

}  // namespace

std::vector<DiffEntry> DiffRadio(const RadioImage& documentImage, const RadioImage& radioImage,
                                 TransferMode mode) {
  const RadioImage document =
      WithEmptyOffsetsAsRead(WithEmptySettingsAsRead(WithoutEdgeLockouts(documentImage)));
  const RadioImage radio =
      WithEmptyOffsetsAsRead(WithEmptySettingsAsRead(WithoutEdgeLockouts(radioImage)));
  Comparison c(document, radio);
  const char market = MarketCode(document);
  if (mode != TransferMode::Menu) {
    c.Records(RecordKind::Memory, 1, kLastMemoryIndex, [](const RadioImage& image, int i) {
      return MemoryWriteCommand(image, i) + '\n' + MemoryTransmitCommand(image, i) + '\n' +
             MemoryNameCommand(image, i);
    });
    c.Records(RecordKind::Call, 0, kCallSlotCount - 1, [](const RadioImage& image, int i) {
      return CallWriteCommand(image, i) + '\n' + CallTransmitCommand(image, i);
    });
    c.Records(RecordKind::Vfo, 0, kBandCount - 1, [](const RadioImage& image, int i) {
      return VfoWriteCommand(image, i) + '\n' + PowerWriteCommand(image, i);
    });
    c.Records(RecordKind::ProgrammableVfo, 0, kBandCount - 1, ProgrammableVfoWriteCommand);
    if (market == kMarketEurope)
      for (int band = 0; band < kBandCount; ++band)
        if (BandExists(document, band))
          c.Records(RecordKind::NarrowFlag, band, band, NarrowWriteCommand);
    c.Records(RecordKind::Dtmf, 0, kDtmfSlotCount - 1, [](const RadioImage& image, int i) {
      return DtmfWriteCommand(image, i) + '\n' + DtmfNameWriteCommand(image, i);
    });
  }
  if (mode != TransferMode::Memory) {
    c.Menu(MenuTable::Radio, 0, DualBandWriteCommand);
    // A whole read of a European radio selects bands itself to reach the narrow settings and
    // leaves band B selected, so the band selection it reports is its own.
    if (!(market == kMarketEurope && mode == TransferMode::All)) {
      c.Menu(MenuTable::Radio, 1, BandSelectWriteCommand);
      c.Menu(MenuTable::Radio, 2, BandSelectWriteCommand);
    }
    for (const MenuCommand& command : MenuCommands(market))
      c.Menu(command.table, command.item,
             [&command](const RadioImage& image) { return MenuWriteCommand(image, command); });
  }
  return std::move(c.out);
}

}  // namespace orb
