/*
 * Converts selected memory records to two clipboard forms and turns clipboard data back into
 * PasteItems. The first form is the list payload of tab-form records; the second is CSV text in
 * the generic column layout. Reading either form yields, for each row, a comma-form record or a
 * refusal. PasteChannelList then runs each item through the single-record paste rules on a staging
 * copy and collects the results in a second copy. That copy replaces the image only when at least
 * one row was taken.
 */
#include "channels/ChannelListClipboard.h"

#include "channels/PasteRules.h"
#include "file/CsvChannels.h"
#include "file/CsvText.h"
#include "image/FrequencyRules.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

// Columns of rows without a header: the generic layout's order.
CsvColumns DefaultColumns() {
  // Maps each header name to its position in kCsvColumns, as a header row would.
  CsvColumns columns;
  for (std::size_t i = 0; i < kCsvColumns.size(); ++i) columns.emplace(kCsvColumns[i], i);
  return columns;
}

// Why the staged record does not fit memory slot `slot`.
std::string PasteRefusal(const RadioImage& staged) {
  // The reasons are tried in order, and the first that applies is given.
  const std::string record = staged.GetClipboardRecord();
  if (record.empty()) return "not a channel record";
  if (record.size() <= kLongestStagedDtmfRecord) return "a DTMF memory, not a channel";
  const std::string frequency =
      staged.GetRecordField(RecordKind::Clipboard, 0, ChannelField::RxFrequency);
  // A frequency field that is not exactly 11 digits is reported as missing.
  if (frequency.size() != 11 || frequency.find_first_not_of("0123456789") != std::string::npos)
    return "no receive frequency";
  // The frequency parses but the paste rules still refused it, so the band is given as the reason.
  return FrequencyDisplayText(frequency) + " MHz is outside the bands of this radio";
}

// "channel 195" or "L5".
std::string PlaceName(int slot) {
  return slot > kMemoryChannelCount ? MemoryChannelName(slot)
                                    : "channel " + MemoryChannelName(slot);
}

}  // namespace

std::string ChannelListPayload(const RadioImage& image, const std::vector<int>& chosen) {
  std::string payload;
  // Empty selected slots give empty lines, so the payload keeps the gaps between rows.
  for (int slot : NormalizedSelection(chosen))
    payload += ToTabForm(RecordKind::Memory, image.GetMemoryRecord(slot)) + "\r\n";
  // The trailing NUL is part of the list format.
  payload.push_back('\0');
  return payload;
}

std::string ChannelListCsvText(const RadioImage& image, const std::vector<int>& chosen) {
  std::string text;
  for (int slot : NormalizedSelection(chosen))
    if (!IsEmptyMemorySlot(image, slot)) text += CsvLine(MemoryCsvRow(image, slot));
  if (text.empty()) return text;
  // The header is added only when there is at least one row.
  return CsvLine({kCsvColumns.begin(), kCsvColumns.end()}) + text;
}

std::optional<std::vector<PasteItem>> ChannelListFromPayload(std::string_view payload) {
  // Everything from the first NUL on is ignored.
  payload = payload.substr(0, payload.find('\0'));
  std::vector<PasteItem> items;
  while (!payload.empty()) {
    const std::size_t end = payload.find('\n');
    std::string_view line = payload.substr(0, end);
    payload = end == std::string_view::npos ? std::string_view() : payload.substr(end + 1);
    // Lines ending in CR LF and in a bare LF are both accepted. A final line break produces no
    // extra empty item.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Checked before each item is added, so exactly kLongestChannelList lines pass and one more
    // gives nullopt.
    if (items.size() == kLongestChannelList) return std::nullopt;
    PasteItem item;
    // The staging slot's limit: a longer line is no record of this radio.
    if (line.size() >= RadioImage::SlotWidth(RecordKind::Clipboard))
      item.refusal = "not a channel record";
    else
      item.record = FromTabForm(line);
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<std::vector<PasteItem>> ChannelListFromCsvText(std::string_view text,
                                                             const RadioImage& image) {
  const std::string utf8 = CsvFileTextToUtf8(text);
  // The separator is chosen from the first line only.
  const std::string_view firstLine = std::string_view(utf8).substr(0, utf8.find('\n'));
  // Cells copied from a spreadsheet come tab-separated, a CSV file's lines comma-separated.
  const std::vector<CsvRow> rows =
      ParseCsv(utf8, firstLine.find('\t') != std::string_view::npos ? '\t' : ',');
  if (rows.empty()) return std::nullopt;

  CsvColumns columns = CsvColumnsOfHeader(rows[0].fields);
  std::size_t first = 1;
  // A first row counts as a header only when it names a Frequency column; otherwise it is tested
  // as a data row.
  if (!columns.count("Frequency")) {
    // Rows without their header: the frequency must stand in its column of the layout.
    columns = DefaultColumns();
    const CsvValues values = CsvRowValues(columns, rows[0].fields);
    const auto frequency = values.find("Frequency");
    // The first row's frequency must be non-empty and hold only digits, points and spaces;
    // otherwise the text is not taken as channel rows.
    if (frequency == values.end() || frequency->second.empty() ||
        frequency->second.find_first_not_of("0123456789. ") != std::string::npos)
      return std::nullopt;
    first = 0;
  }
  if (rows.size() - first > kLongestChannelList) return std::nullopt;

  std::vector<PasteItem> items;
  for (std::size_t r = first; r < rows.size(); ++r) {
    CsvValues values = CsvRowValues(columns, rows[r].fields);
    // Where the row lands is the paste's choice, not the row's.
    values["Location"] = "1";
    const CsvChannel channel = MemoryRecordFromCsv(values, image);
    items.push_back({channel.record, channel.reason});
  }
  return items;
}

BlockResult PasteChannelList(RadioImage& image, ClipboardSource source,
                             const std::vector<PasteItem>& items, int start) {
  BlockResult result;
  // No items or an out-of-range start gives an empty result with no message.
  if (items.empty() || start < 1 || start > kLastMemoryIndex) return result;
  const SlotRange range = MemoryRangeOf(start);
  const int count = static_cast<int>(items.size());
  // Example: 5 items from 198 would end at 202, past 200, so the whole paste is refused.
  if (start + count - 1 > range.last) {
    result.message = "The " + std::to_string(count) + " channels do not fit from " +
                     PlaceName(start) + " on: the " +
                     (range.last == kLastMemoryIndex ? "program-scan edges end at U9."
                                                     : "memory channels end at 200.");
    return result;
  }

  // Each record is staged in a copy, so the paste rules see it as they see a single record and
  // the document's own staging slot keeps what the clipboard last gave it.
  RadioImage staging = image;
  RadioImage next = image;
  std::string refused;
  int taken = 0;
  for (int i = 0; i < count; ++i) {
    const PasteItem& item = items[static_cast<std::size_t>(i)];
    const int slot = start + i;
    std::string reason = item.refusal;
    // An empty record with no refusal clears its slot and counts as taken.
    if (reason.empty() && item.record.empty()) {
      next.SetMemoryRecord(slot, "");
      ++taken;
      continue;
    }
    if (reason.empty()) {
      ClipboardSource staged = source;
      StageClipboard(staging, staged,
                     {ToTabForm(RecordKind::Memory, item.record) + '\0', std::nullopt});
      // An empty result means the rules refused this record; the reason is then read from the
      // staged copy.
      const std::string record = PastedRecord(staging, source, GridKind::Memory, slot);
      if (!record.empty()) {
        next.SetMemoryRecord(slot, record);
        ++taken;
        continue;
      }
      reason = PasteRefusal(staging);
    }
    refused += MemoryChannelName(slot) + ": " + reason + "\n";
  }

  // Drops the newline after the last refusal.
  if (!refused.empty()) refused.pop_back();
  result.selection = {start};
  // When nothing was taken the image is untouched and only the start row is selected.
  if (taken == 0) {
    result.message = "No channel was pasted:\n" + refused;
    return result;
  }
  if (!refused.empty())
    result.message = std::to_string(taken) + " of " + std::to_string(count) +
                     " channels were pasted. These rows did not take theirs:\n" + refused;
  // `next` is given the image's modified flag, so the flag cannot make the two differ.
  next.SetModifiedFlag(image.ModifiedFlag());
  result.changed = !(next == image);
  image = next;
  result.selection.clear();
  // The selection covers all `count` rows, including any that were refused.
  for (int i = 0; i < count; ++i) result.selection.push_back(start + i);
  return result;
}

}  // namespace orb
