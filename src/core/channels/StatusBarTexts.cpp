/*
 * Builds the four status-bar texts for one record of a grid by reading its fields from the radio
 * image. Panel 0 holds a transmit frequency or an offset, panel 1 the shift sign and reverse mark,
 * and panel 2 the first enabled tone squelch. Panel 3 holds the programmable VFO limits, for the
 * VFO grid only. A DTMF record fills only panel 0. Fields are read afresh on each call, so the
 * texts follow the image as it is at that moment.
 */
#include "channels/StatusBarTexts.h"

#include "image/FrequencyRules.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

// A two-digit code field as a number; 0 (which names nothing) for anything else.
int CodeNumber(const std::string& field) {
  // Anything empty, longer than two characters or not all digits gives 0, so the result lies in
  // 0..99: "7" and "07" both give 7, "123" and "1a" give 0.
  if (field.empty() || field.size() > 2) return 0;
  int n = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

}  // namespace

StatusPanelTexts StatusBarPanels(const RadioImage& image, GridKind grid, int slot) {
  StatusPanelTexts panels;
  if (slot < 0) return panels;
  const RecordKind kind = RecordKindOfGrid(grid);
  auto field = [&](int n) { return image.GetRecordField(kind, slot, n); };

  if (grid == GridKind::Dtmf) {
    const std::string name = field(ChannelField::Step);
    if (!name.empty()) panels[0] = "Name : " + name;
    return panels;
  }

  const std::string split = field(ChannelField::TxFrequency);
  const std::string shift = field(ChannelField::Shift);
  // A transmit-frequency field of two or more characters marks a split channel, which takes panel
  // 0 before any offset; shift "0" and "3" show no offset line.
  const bool oddSplit = split.size() >= 2;
  if (oddSplit) {
    panels[0] = "Tx Frequency : " + FrequencyDisplayText(split) + "MHz";
  } else if (shift != "0" && shift != "3") {
    const std::string offset = field(ChannelField::Offset);
    if (offset.size() >= 2) panels[0] = "Offset : " + OffsetDisplayText(offset) + "MHz";
  }

  if (shift == "1") {
    panels[1] = "+";
  } else if (shift == "2") {
    panels[1] = "-";
  } else if (shift == "3") {
    panels[1] = "-7.6";
  } else if (oddSplit) {
    panels[1] = "+-";
  }
  // The reverse mark never follows a split's "+-": shift "1" with reverse "1" gives "+ R", and
  // with no shift and no split panel 1 reads just " R".
  if (panels[1] != "+-" && field(ChannelField::Reverse) == "1") panels[1] += " R";

  // The flags are tested in the order CTCSS, tone, DCS, so when several are "1" only the first one
  // shows.
  if (field(ChannelField::Ctcss) == "1") {
    panels[2] = std::string("CT : ") + ToneCaption(CodeNumber(field(ChannelField::CtcssFrequency)));
  } else if (field(ChannelField::Tone) == "1") {
    panels[2] = std::string("T : ") + ToneCaption(CodeNumber(field(ChannelField::ToneFrequency)));
  } else if (field(ChannelField::Dcs) == "1") {
    panels[2] = "DCS : " + DcsCaption(field(ChannelField::DcsCode));
  }

  if (grid == GridKind::Vfo) {
    // Leading zeros are dropped, so "00144" gives "144"; an empty or all-zero limit gives "", and
    // the panel may read "Programmable VFO : -".
    const std::string low = WithoutLeadingZeros(
        image.GetRecordField(RecordKind::ProgrammableVfo, slot, ProgrammableVfoField::Lower));
    const std::string high = WithoutLeadingZeros(
        image.GetRecordField(RecordKind::ProgrammableVfo, slot, ProgrammableVfoField::Upper));
    panels[3] = "Programmable VFO : " + low + "-" + high;
  }
  return panels;
}

}  // namespace orb
