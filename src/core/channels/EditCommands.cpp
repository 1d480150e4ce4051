#include "channels/EditCommands.h"

namespace orb {

EditCommandState ComputeEditCommands(const EditCommandInputs& in) {
  EditCommandState s;
  s.print = in.Has(MainCommand::Print);
  s.read = in.Has(MainCommand::Read);
  s.write = in.Has(MainCommand::Write);
  // The Edit menu and its commands (shortcuts included) belong to the Memory page.
  s.editMenu = in.memoryPageActive;
  if (!in.memoryPageActive) return s;
  s.sort = in.Has(MainCommand::Sort);
  s.find = in.Has(MainCommand::ChannelList);
  s.channelList = s.find && in.activeGrid == GridKind::Memory;
  if (in.Has(MainCommand::Clipboard)) {
    s.copy = true;
    // The VFO and call grids have fixed entries: they can be overwritten but not emptied.
    s.cut = in.activeGrid == GridKind::Memory || in.activeGrid == GridKind::Dtmf;
    s.paste = in.pasteFits;
  }
  return s;
}

}  // namespace orb
