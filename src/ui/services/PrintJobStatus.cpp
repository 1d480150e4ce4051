#include "services/PrintJobStatus.h"

#include <QPrinter>

#ifdef ORB_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace orb {

bool PrintJobFailed(const QPrinter& printer) {
  if (printer.printerState() == QPrinter::Error) return true;
#ifdef ORB_HAVE_CUPS
  // A job on a system printer went to CUPS when the painter ended; the library's last answer on
  // this thread is the one to that job. Jobs into files never reach CUPS.
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
#endif
  return false;
}

}  // namespace orb
