/*
 * Builds the text of each write command from fields of the image's records, taken through
 * GetRecordField without checks. Several functions return an empty string when the record's key
 * field is empty, which the sequence takes as nothing to send. The memory, DTMF, narrow, menu,
 * band-select and dual-band commands always return text. Memory, call and VFO commands put the AM
 * mode after the other receive fields.
 */
#include "transfer/WriteCommands.h"

#include "transfer/RecordAssembly.h"

namespace orb {
namespace {

// Fields first..last of a record joined with commas.
std::string JoinFields(const RadioImage& image, RecordKind kind, int index, int first, int last) {
  // Joins fields first through last inclusive; a range with first above last gives an empty
  // string.
  std::string out;
  for (int f = first; f <= last; ++f) {
    if (f != first) out += ',';
    out += image.GetRecordField(kind, index, f);
  }
  return out;
}

std::string AmMode(const RadioImage& image, RecordKind kind, int index) {
  std::string am = image.GetRecordField(kind, index, ChannelField::Am);
  // An empty AM field is sent as "0", so the radio still gets a value in that place.
  return am.empty() ? "0" : am;
}

}  // namespace

std::string MemoryWriteCommand(const RadioImage& image, int index) {
  const std::string head = "MW 0,0," + MemoryChannelName(index);
  // Without a receive frequency only the head with the channel name is sent, so the command still
  // goes out for that channel.
  if (image.GetRecordField(RecordKind::Memory, index, ChannelField::RxFrequency).empty())
    return head;
  return head + "," +
         JoinFields(image, RecordKind::Memory, index, ChannelField::RxFrequency,
                    ChannelField::Offset) +
         "," + AmMode(image, RecordKind::Memory, index) + "," +
         image.GetRecordField(RecordKind::Memory, index, ChannelField::Lockout);
}

std::string MemoryTransmitCommand(const RadioImage& image, int index) {
  if (image.GetRecordField(RecordKind::Memory, index, ChannelField::TxFrequency).empty()) return {};
  return "MW 0,1," + MemoryChannelName(index) + "," +
         JoinFields(image, RecordKind::Memory, index, ChannelField::TxFrequency,
                    ChannelField::TxStep);
}

std::string MemoryNameCommand(const RadioImage& image, int index) {
  const std::string name = image.GetRecordField(RecordKind::Memory, index, ChannelField::Name);
  // Indexes above kMemoryChannelCount are skipped when unnamed, while lower channels send even an
  // empty name.
  if (index > kMemoryChannelCount && name.empty()) return {};
  return "MNA 0," + MemoryChannelName(index) + "," + name;
}

std::string CallWriteCommand(const RadioImage& image, int channel) {
  if (image.GetRecordField(RecordKind::Call, channel, ChannelField::RxFrequency).empty()) return {};
  // The call record's Identity field gives the command's first argument, not the channel index.
  return "CW " + image.GetRecordField(RecordKind::Call, channel, ChannelField::Identity) + ",0," +
         JoinFields(image, RecordKind::Call, channel, ChannelField::RxFrequency,
                    ChannelField::Offset) +
         "," + AmMode(image, RecordKind::Call, channel);
}

std::string CallTransmitCommand(const RadioImage& image, int channel) {
  if (image.GetRecordField(RecordKind::Call, channel, ChannelField::TxFrequency).empty()) return {};
  return "CW " + image.GetRecordField(RecordKind::Call, channel, ChannelField::Identity) + ",1," +
         JoinFields(image, RecordKind::Call, channel, ChannelField::TxFrequency,
                    ChannelField::TxStep);
}

std::string VfoWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::Vfo, band, ChannelField::RxFrequency).empty()) return {};
  return "VW " +
         JoinFields(image, RecordKind::Vfo, band, ChannelField::Identity, ChannelField::Offset) +
         "," + AmMode(image, RecordKind::Vfo, band);
}

std::string PowerWriteCommand(const RadioImage& image, int band) {
  // Only band indexes 1 and 6 carry a power setting, sent as PC 0 and PC 1.
  if (band != 1 && band != 6) return {};
  return std::string(band == 1 ? "PC 0," : "PC 1,") +
         image.GetRecordField(RecordKind::Vfo, band, ChannelField::Power);
}

std::string ProgrammableVfoWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::ProgrammableVfo, band, ProgrammableVfoField::Lower).empty())
    return {};
  return "PV " + JoinFields(image, RecordKind::ProgrammableVfo, band, ProgrammableVfoField::Band,
                            ProgrammableVfoField::Upper);
}

std::string BandLimitWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::BandLimit, band, BandLimitField::Lower).empty()) return {};
  // Band index 0 is sent as band number 1, so index 8 becomes 9.
  return "PV " + std::to_string(band + 1) + "," +
         JoinFields(image, RecordKind::BandLimit, band, BandLimitField::Lower,
                    BandLimitField::Upper);
}

std::string NarrowWriteCommand(const RadioImage& image, int band) {
  // The flag goes to side 0 or 1 as NarrowSide decides for the band.
  return std::string(NarrowSide(band) == 0 ? "NAR 0," : "NAR 1,") + image.GetNarrowFlag(band);
}

std::string DtmfWriteCommand(const RadioImage& image, int memory) {
  const std::string code = image.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Code);
  // An empty code still sends "DM <dd>,", numbered by DtmfNumber from the slot rather than by the
  // stored number field.
  if (code.empty()) return "DM " + DtmfNumber(memory) + ",";
  return "DM " + image.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Number) + "," +
         DtmfCodeToRadio(code);
}

std::string DtmfNameWriteCommand(const RadioImage& image, int memory) {
  const std::string name = image.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Name);
  if (name.empty()) return "DMN " + DtmfNumber(memory) + ",";
  return "DMN " + image.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Number) + "," + name;
}

std::string MenuWriteCommand(const RadioImage& image, const MenuCommand& command) {
  // The command's own write prefix is followed directly by the stored item text; no separator is
  // added here.
  return command.write + image.GetMenuItem(command.table, command.item);
}

std::string BandSelectWriteCommand(const RadioImage& image) {
  // Radio menu item 2 goes first and item 1 second.
  return "BC " + image.GetRadioMenuItem(2) + "," + image.GetRadioMenuItem(1);
}

std::string DualBandWriteCommand(const RadioImage& image) {
  return "DL " + image.GetRadioMenuItem(0);
}

}  // namespace orb
