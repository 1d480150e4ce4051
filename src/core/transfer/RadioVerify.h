#pragma once
// Whether the radio holds the document: the radio is read into a copy of the document, and the
// entries the transfer covers are compared as the radio takes them, by the commands a write
// would send for each. So a difference only in how a record is written down (an edge channel's
// empty or "0" lockout, say) is no difference.

#include <vector>

#include "document/DocumentDiff.h"
#include "image/RadioImage.h"
#include "transfer/TransferAction.h"

namespace orb {

// The entries of `document` that the radio (`radio`, read back) does not hold, for the part of
// the radio `mode` covers; `before` is the document's record, `after` the radio's.
std::vector<DiffEntry> DiffRadio(const RadioImage& document, const RadioImage& radio,
                                 TransferMode mode);

}  // namespace orb
