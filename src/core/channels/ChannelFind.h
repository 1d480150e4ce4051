#pragma once
// Finding a memory channel by its name or its receive frequency. A text of digits with at most
// one point is also read as a frequency the way the editors read it ("146.52" is 146.520000
// MHz); any text is looked for in the names, without regard to case.

#include <optional>
#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

class ChannelQuery {
 public:
  // `text` in record bytes.
  explicit ChannelQuery(std::string_view text);

  bool Empty() const { return name_.empty(); }
  bool Matches(const RadioImage& image, int slot) const;

 private:
  std::string name_;       // upper case
  std::string frequency_;  // record form; empty when the text is no frequency
};

// The first channel after `from` (before it, when `forward` is false) that matches, going round
// the memory slots 1..220 and ending with `from` itself; nullopt when none matches.
std::optional<int> FindChannel(const RadioImage& image, const ChannelQuery& query, int from,
                               bool forward);

}  // namespace orb
