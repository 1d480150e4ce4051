/*
 * PrintTo overloads in namespace orb are found by gtest through argument-dependent lookup, so a
 * failing EXPECT_EQ on a rule result prints its fields. Each is inline, letting every test file
 * include the header without duplicate definitions.
 */
#pragma once
// Readable failure output for the page rules' result types.

#include <ostream>

#include "menus/PacketRules.h"
#include "menus/PositionText.h"
#include "menus/RadioMenuRules.h"
#include "menus/TextRules.h"

namespace orb {

inline void PrintTo(const CheckedText& c, std::ostream* os) {
  *os << "{text \"" << c.text << "\", stored \"" << c.stored << "\", "
      << (c.refused ? "refused" : "taken") << "}";
}
inline void PrintTo(const CharVerdict& k, std::ostream* os) {
  *os << "{action " << static_cast<int>(k.action) << ", key " << k.key << "}";
}
inline void PrintTo(const PositionCells& c, std::ostream* os) {
  *os << "{\"" << c.latitude << "\", \"" << c.longitude << "\"}";
}
inline void PrintTo(const PositionBoxes& b, std::ostream* os) {
  *os << "{\"" << b.latDegrees << "\" \"" << b.latMinutes << "\" \"" << b.latSeconds << "\" "
      << (b.north ? 'N' : 'S') << ", \"" << b.lonDegrees << "\" \"" << b.lonMinutes << "\" \""
      << b.lonSeconds << "\" " << (b.east ? 'E' : 'W') << "}";
}
inline void PrintTo(const DistanceEntry& d, std::ostream* os) {
  *os << "{\"" << d.stored << "\"" << (d.tooLarge ? ", too large" : "") << "}";
}
inline void PrintTo(const BandSelectView& v, std::ostream* os) {
  *os << "{A " << v.aChecked << ", B " << v.bChecked << ", enabled " << v.groupsEnabled << ", tx "
      << v.transmitBand << ", ctrl " << v.controlBand << "}";
}
inline void PrintTo(const LockView& v, std::ostream* os) {
  *os << "{lock " << v.lock << ", all " << v.allLock << "}";
}
inline void PrintTo(const IconCode& c, std::ostream* os) {
  *os << "{position " << c.position << ", table '" << c.table << "', symbol '" << c.symbol << "'}";
}

}  // namespace orb
