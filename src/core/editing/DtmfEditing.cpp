/*
 * Loads a DTMF memory's code and name from the image, and builds its record as "0", the channel
 * digit, the code and the name joined by commas.
 */
#include "editing/DtmfEditing.h"

namespace orb {

DtmfEntry LoadDtmfEntry(const RadioImage& image, int channel) {
  return {image.GetRecordField(RecordKind::Dtmf, channel, DtmfField::Code),
          image.GetRecordField(RecordKind::Dtmf, channel, DtmfField::Name)};
}

std::string BuildDtmfRecord(int channel, const DtmfEntry& e) {
  return "0" + std::to_string(channel) + ',' + e.code + ',' + e.name;
}

}  // namespace orb
