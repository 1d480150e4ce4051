/*
 * Connects the window's Cut, Copy, Paste and Delete actions to the document's radio image through
 * the clipboard service. The host calls StageAndCheck when it decides whether Paste is enabled.
 * That call reads the clipboard once, stages a single record into source_ and, on the memory grid,
 * a many-record list into list_. PasteRecord later pastes what was staged and does not read the
 * clipboard again. Each command first tries the path for a selection of two or more memory rows,
 * then falls back to the active grid's current row.
 */
#include "window/ClipboardCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "channels/PasteRules.h"
#include "document/Document.h"
#include "document/DocumentViews.h"
#include "messages/UserTexts.h"
#include "services/Clipboard.h"
#include "services/MessageBoxes.h"
#include "window/MainActions.h"
#include "window/MemoryPage.h"

namespace orb {

// Parented to the main window, so it lives as long as the window; window_ keeps its own copy of
// the context.
ClipboardCommands::ClipboardCommands(const WindowContext& window)
    : QObject(&window.window), window_(window) {
  MainActions& actions = window.actions;
  connect(actions.Copy, &QAction::triggered, this, &ClipboardCommands::CopyRecord);
  connect(actions.Cut, &QAction::triggered, this, &ClipboardCommands::CutRecord);
  connect(actions.Delete, &QAction::triggered, this, &ClipboardCommands::DeleteRecord);
  connect(actions.Paste, &QAction::triggered, this, &ClipboardCommands::PasteRecord);
  // The host asks this check whether Paste can be enabled, and the same call stages the data that
  // PasteRecord uses later.
  window.host.SetPasteCheck([this] { return StageAndCheck(); });
  // A record copied in another program (or another copy of this one) becomes pasteable at once.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { window_.host.UpdateEditCommands(); });
  window.host.SetCommandAvailable(MainCommand::Clipboard, true);
}

bool ClipboardCommands::StageAndCheck() {
  RadioImage& image = window_.document.Image();
  const MemoryPage& page = window_.memory;
  // Cleared first so a list from an earlier staging never survives into a paste when the clipboard
  // no longer holds one.
  list_.reset();
  if (Clipboard* clipboard = window_.services.clipboard) {
    ClipboardPayloads payloads;
    payloads.own = clipboard->Read(kOwnClipboardFormat);
    // The program's own format wins; the companion format is read only without it, so at most one
    // single-record payload is staged.
    if (!payloads.own) payloads.companion = clipboard->Read(kCompanionClipboardFormat);
    StageClipboard(image, source_, payloads);
    // Lists are staged only for the memory grid; other grids paste single records only.
    if (page.ActiveGrid() == GridKind::Memory) {
      // A list in the program's own list format takes precedence over any plain text on the
      // clipboard.
      if (const std::optional<std::string> list = clipboard->Read(kChannelListClipboardFormat)) {
        list_ = ChannelListFromPayload(*list);
      } else if (!payloads.own && !payloads.companion) {
        // Text from a spreadsheet; a huge text is no channel list of this radio.
        const std::optional<std::string> text = clipboard->ReadText();
        if (text && text->size() < kLongestChannelText)
          list_ = ChannelListFromCsvText(*text, image);
      }
      // An empty list counts as no list, so the single-record fit check below decides instead.
      if (list_ && list_->empty()) list_.reset();
    }
  }
  // A staged list enables Paste whether or not the single record fits the current row.
  if (list_) return true;
  return PasteFits(image, page.ActiveGrid(), page.CurrentSlot());
}

// Yields rows only when the memory grid is active and two or more rows are selected. For example,
// a single selected row gives an empty result, so callers fall back to the current-slot path.
std::vector<int> ClipboardCommands::SelectedMemoryRows() const {
  if (window_.memory.ActiveGrid() != GridKind::Memory) return {};
  std::vector<int> rows = window_.memory.SelectedMemorySlots();
  if (rows.size() < 2) rows.clear();
  return rows;
}

// Writes three forms at once: the full list, the first row alone in the single-record format, and
// CSV text. Callers pass SelectedMemoryRows output, which always holds at least two rows, so
// rows.front() exists.
void ClipboardCommands::PutSelectionOnClipboard(const std::vector<int>& rows) {
  Clipboard* clipboard = window_.services.clipboard;
  if (!clipboard) return;
  const RadioImage& image = window_.document.Image();
  ClipboardForms forms;
  forms.formats.emplace_back(kChannelListClipboardFormat, ChannelListPayload(image, rows));
  // The first record as a single one, for a program that knows only that format.
  forms.formats.emplace_back(kOwnClipboardFormat,
                             ClipboardPayloadOf(image, GridKind::Memory, rows.front()));
  forms.text = ChannelListCsvText(image, rows);
  clipboard->WriteForms(forms);
}

void ClipboardCommands::EmptySelection(const std::vector<int>& rows) {
  // When no channel actually changed, there is no edit, no refresh and no reselection.
  if (!EmptyChannels(window_.document.Image(), rows).changed) return;
  window_.views.Edited();
  window_.host.RefreshImageViews();
  // Restores the same rows as the selection after the views are refreshed.
  window_.memory.SelectMemorySlots(rows);
}

void ClipboardCommands::PutOnClipboard(GridKind grid, int slot) {
  if (Clipboard* clipboard = window_.services.clipboard)
    clipboard->Write(kOwnClipboardFormat, ClipboardPayloadOf(window_.document.Image(), grid, slot));
}

void ClipboardCommands::CopyRecord() {
  if (const std::vector<int> rows = SelectedMemoryRows(); !rows.empty()) {
    PutSelectionOnClipboard(rows);
    // Paste's enabled state is checked again against what was just written.
    window_.host.UpdateEditCommands();
    return;
  }
  const MemoryPage& page = window_.memory;
  const int slot = page.CurrentSlot();
  // With no current row there is nothing to copy.
  if (slot < 0) return;
  PutOnClipboard(page.ActiveGrid(), slot);
  window_.host.UpdateEditCommands();
}

void ClipboardCommands::CutRecord() {
  const MemoryPage& page = window_.memory;
  const GridKind grid = page.ActiveGrid();
  // Refused with a message before anything reaches the clipboard.
  if (!CutAndDeleteAllowed(grid)) {
    window_.services.messages->Information(kInvalidFunctionText);
    return;
  }
  if (const std::vector<int> rows = SelectedMemoryRows(); !rows.empty()) {
    PutSelectionOnClipboard(rows);
    // The rows go to the clipboard first and are then emptied, so the clipboard holds their
    // contents from before the cut.
    EmptySelection(rows);
    window_.host.UpdateEditCommands();
    return;
  }
  const int slot = page.CurrentSlot();
  if (slot < 0) return;
  PutOnClipboard(grid, slot);
  EmptyRecord(window_.document.Image(), grid, slot);
  window_.views.Edited();
  window_.host.UpdateEditCommands();
  window_.host.RefreshImageViews();
}

void ClipboardCommands::DeleteRecord() {
  const MemoryPage& page = window_.memory;
  const GridKind grid = page.ActiveGrid();
  if (!CutAndDeleteAllowed(grid)) {
    window_.services.messages->Information(kInvalidFunctionText);
    return;
  }
  if (const std::vector<int> rows = SelectedMemoryRows(); !rows.empty()) {
    EmptySelection(rows);
    return;
  }
  // EmptyRecord reports whether anything changed; when nothing did, no edit is recorded.
  if (!EmptyRecord(window_.document.Image(), grid, page.CurrentSlot())) return;
  window_.views.Edited();
  window_.host.RefreshImageViews();
}

void ClipboardCommands::PasteRecord() {
  MemoryPage& page = window_.memory;
  // The list path applies only while the memory grid is still active; otherwise the staged single
  // record is used.
  if (list_ && page.ActiveGrid() == GridKind::Memory) {
    // Records of the program's list or rows of a spreadsheet, each through the paste rules of
    // its row.
    // From the first selected row (the current row when only one is selected).
    const std::vector<int> rows = page.SelectedMemorySlots();
    // For example, selected rows {5, 6, 7} start the paste at channel 5; with no selection it
    // starts at the current slot.
    const int start = rows.empty() ? page.CurrentSlot() : rows.front();
    const BlockResult result =
        PasteChannelList(window_.document.Image(), ClipboardSource::Own, *list_, start);
    if (result.changed) {
      window_.views.Edited();
      window_.host.RefreshImageViews();
    }
    // The returned selection marks the channels the paste filled.
    if (!result.selection.empty()) page.SelectMemorySlots(result.selection);
    if (!result.message.empty()) window_.services.messages->Information(result.message);
    return;
  }
  // The record staged when the commands were last enabled; the clipboard is not read again.
  if (!orb::PasteRecord(window_.document.Image(), source_, page.ActiveGrid(), page.CurrentSlot()))
    return;
  window_.views.Edited();
  window_.host.RefreshImageViews();
}

}  // namespace orb
