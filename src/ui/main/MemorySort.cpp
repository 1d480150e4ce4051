#include "ui/main/MemorySort.h"

#include <array>
#include <string>
#include <utility>

namespace orb {
namespace {

constexpr int kNameField = 17;

// One channel while sorting: its whole record and the two keys taken from it.
struct Entry {
  std::string record;
  std::string frequency;  // field 1, 11 digits: text order is numeric order
  std::string name;       // field 17 to the end of the record
};

// Slot 0 is unused so that positions equal channel numbers.
using Channels = std::array<Entry, kMemoryChannelCount + 1>;

// A channel is there when its receive frequency has at least 2 characters.
bool Present(const Entry& e) {
  return e.frequency.size() >= 2;
}

// Plain byte order, each byte taken as unsigned: digits, then capitals, then small letters; a
// prefix comes before the longer name.
bool ByteGreater(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca > cb;
  }
  return a.size() > b.size();
}

// Pass 1: every channel moves into the first gap before it, keeping the channels' order.
void CloseGaps(Channels& c) {
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    if (Present(c[i])) continue;
    for (int j = i + 1; j <= kMemoryChannelCount; ++j) {
      if (!Present(c[j])) continue;
      c[i] = std::move(c[j]);
      c[j] = Entry{};
      break;
    }
  }
}

void SortByFrequency(Channels& c) {
  for (int p = 1; p <= kMemoryChannelCount && Present(c[p]); ++p) {
    for (int q = p + 1; q <= kMemoryChannelCount; ++q) {
      if (!Present(c[q])) continue;
      if (c[q].frequency < c[p].frequency) std::swap(c[p], c[q]);
    }
  }
}

// Named channels first in name order, then the unnamed ones in frequency order.
void SortByName(Channels& c) {
  for (int p = 1; p <= kMemoryChannelCount; ++p) {
    for (int q = p + 1; q <= kMemoryChannelCount; ++q) {
      Entry& cur = c[p];
      const Entry& other = c[q];
      if (ByteGreater(cur.name, other.name) && !other.name.empty() && Present(other)) {
        std::swap(c[p], c[q]);
      } else if (cur.name.empty() && !other.name.empty() && Present(other)) {
        std::swap(c[p], c[q]);
      } else if (cur.name.empty() && other.name.empty()) {
        if (cur.frequency > other.frequency && Present(other)) std::swap(c[p], c[q]);
      }
    }
  }
}

// Pass 3: each channel's field 0 becomes its new channel number; the other fields travel with it.
void Renumber(Channels& c) {
  for (int l = 1; l <= kMemoryChannelCount && Present(c[l]); ++l) {
    std::string record = MemoryChannelName(l);
    for (int f = 1; f < kNameField; ++f) record += "," + FieldOf(c[l].record, f);
    record += "," + FieldOf(c[l].record, kNameField, kNameField);
    c[l].record = std::move(record);
  }
}

}  // namespace

void SortMemoryChannels(RadioImage& image, SortKey key) {
  Channels channels;
  for (int i = 1; i <= kMemoryChannelCount; ++i) {
    Entry& e = channels[static_cast<std::size_t>(i)];
    e.record = image.GetMemoryRecord(i);
    e.frequency = FieldOf(e.record, 1);
    e.name = FieldOf(e.record, kNameField, kNameField);
  }
  CloseGaps(channels);
  if (key == SortKey::Frequency)
    SortByFrequency(channels);
  else
    SortByName(channels);
  Renumber(channels);
  for (int i = 1; i <= kMemoryChannelCount; ++i)
    image.SetMemoryRecord(i, channels[static_cast<std::size_t>(i)].record);
}

}  // namespace orb
