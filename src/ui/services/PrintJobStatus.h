#pragma once
// Whether the job just sent to a printer went wrong. Qt marks a printer it could not start or
// write (an output file that cannot be created) as QPrinter::Error, but hands a job to CUPS
// without looking at the answer, so a queue that refuses jobs (cupsreject) or a scheduler that
// is gone goes unnoticed there; the CUPS library keeps that answer, and this asks it.

class QPrinter;

namespace orb {

// Call right after the painter on `printer` has ended.
bool PrintJobFailed(const QPrinter& printer);

}  // namespace orb
