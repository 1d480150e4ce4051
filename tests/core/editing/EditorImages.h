#pragma once
// Documents of the four market types for the editor tests: factory records and the default
// band limits of the type.

#include "image/FactoryDefaults.h"
#include "image/RadioImage.h"

namespace orb::test {

inline constexpr const char* kUsaType = "1,2,0F,1,,1";  // wide-band
inline constexpr const char* kEuropeType = "1,3,07,,,";
inline constexpr const char* kJapanType = "1,0,01,,,";
inline constexpr const char* kGeneralType = "1,1,03,,,";

inline RadioImage EditorImage(const char* type) {
  return FactoryDocument(type);
}

}  // namespace orb::test
