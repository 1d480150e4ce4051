#include "transfer/WriteCommands.h"

#include "transfer/RecordAssembly.h"

namespace orb {
namespace {

// Fields first..last of a record joined with commas.
std::string JoinFields(const RadioImage& image, RecordKind kind, int index, int first, int last) {
  std::string out;
  for (int f = first; f <= last; ++f) {
    if (f != first) out += ',';
    out += image.GetRecordField(kind, index, f);
  }
  return out;
}

std::string AmMode(const RadioImage& image, RecordKind kind, int index) {
  std::string am = image.GetRecordField(kind, index, 13);
  return am.empty() ? "0" : am;
}

}  // namespace

std::string MemoryWriteCommand(const RadioImage& image, int index) {
  const std::string head = "MW 0,0," + MemoryChannelName(index);
  if (image.GetRecordField(RecordKind::Memory, index, 1).empty()) return head;
  return head + "," + JoinFields(image, RecordKind::Memory, index, 1, 11) + "," +
         AmMode(image, RecordKind::Memory, index) + "," +
         image.GetRecordField(RecordKind::Memory, index, 12);
}

std::string MemoryTransmitCommand(const RadioImage& image, int index) {
  if (image.GetRecordField(RecordKind::Memory, index, 14).empty()) return {};
  return "MW 0,1," + MemoryChannelName(index) + "," +
         JoinFields(image, RecordKind::Memory, index, 14, 15);
}

std::string MemoryNameCommand(const RadioImage& image, int index) {
  const std::string name = image.GetRecordField(RecordKind::Memory, index, 17);
  if (index > kMemoryChannelCount && name.empty()) return {};
  return "MNA 0," + MemoryChannelName(index) + "," + name;
}

std::string CallWriteCommand(const RadioImage& image, int channel) {
  if (image.GetRecordField(RecordKind::Call, channel, 1).empty()) return {};
  return "CW " + image.GetRecordField(RecordKind::Call, channel, 0) + ",0," +
         JoinFields(image, RecordKind::Call, channel, 1, 11) + "," +
         AmMode(image, RecordKind::Call, channel);
}

std::string CallTransmitCommand(const RadioImage& image, int channel) {
  if (image.GetRecordField(RecordKind::Call, channel, 14).empty()) return {};
  return "CW " + image.GetRecordField(RecordKind::Call, channel, 0) + ",1," +
         JoinFields(image, RecordKind::Call, channel, 14, 15);
}

std::string VfoWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::Vfo, band, 1).empty()) return {};
  return "VW " + JoinFields(image, RecordKind::Vfo, band, 0, 11) + "," +
         AmMode(image, RecordKind::Vfo, band);
}

std::string PowerWriteCommand(const RadioImage& image, int band) {
  if (band != 1 && band != 6) return {};
  return std::string(band == 1 ? "PC 0," : "PC 1,") +
         image.GetRecordField(RecordKind::Vfo, band, 16);
}

std::string ProgrammableVfoWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::ProgrammableVfo, band, 1).empty()) return {};
  return "PV " + JoinFields(image, RecordKind::ProgrammableVfo, band, 0, 2);
}

std::string BandLimitWriteCommand(const RadioImage& image, int band) {
  if (image.GetRecordField(RecordKind::BandLimit, band, 0).empty()) return {};
  return "PV " + std::to_string(band + 1) + "," +
         JoinFields(image, RecordKind::BandLimit, band, 0, 1);
}

std::string NarrowWriteCommand(const RadioImage& image, int band) {
  return std::string(NarrowSide(band) == 0 ? "NAR 0," : "NAR 1,") + image.GetNarrowFlag(band);
}

std::string DtmfWriteCommand(const RadioImage& image, int memory) {
  const std::string code = image.GetRecordField(RecordKind::Dtmf, memory, 1);
  if (code.empty()) return "DM " + DtmfNumber(memory) + ",";
  return "DM " + image.GetRecordField(RecordKind::Dtmf, memory, 0) + "," + DtmfCodeToRadio(code);
}

std::string DtmfNameWriteCommand(const RadioImage& image, int memory) {
  const std::string name = image.GetRecordField(RecordKind::Dtmf, memory, 2);
  if (name.empty()) return "DMN " + DtmfNumber(memory) + ",";
  return "DMN " + image.GetRecordField(RecordKind::Dtmf, memory, 0) + "," + name;
}

std::string MenuWriteCommand(const RadioImage& image, const MenuCommand& command) {
  return command.write + image.GetMenuItem(command.table, command.item);
}

std::string BandSelectWriteCommand(const RadioImage& image) {
  return "BC " + image.GetRadioMenuItem(2) + "," + image.GetRadioMenuItem(1);
}

std::string DualBandWriteCommand(const RadioImage& image) {
  return "DL " + image.GetRadioMenuItem(0);
}

}  // namespace orb
