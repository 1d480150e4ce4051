#pragma once
// The DTMF memory editor's rules: ten memories 0..9, each a code of up to 16 DTMF characters
// and a name that runs to the end of the record (so it may hold commas).

#include <string>

#include "image/RadioImage.h"

namespace orb {

inline constexpr int kDtmfCodeLength = 16;
inline constexpr int kNameLength = 8;

struct DtmfEntry {
  std::string code;  // "DTMF Code"
  std::string name;  // "Name", record bytes
  friend bool operator==(const DtmfEntry&, const DtmfEntry&) = default;
};

DtmfEntry LoadDtmfEntry(const RadioImage& image, int channel);
// "03,123*#,HOME". A save never fails: the texts are stored as they are.
std::string BuildDtmfRecord(int channel, const DtmfEntry& entry);

}  // namespace orb
