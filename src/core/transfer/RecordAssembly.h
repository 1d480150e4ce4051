#pragma once
// Turning the radio's answers into records of the image. The radio orders a channel's fields a
// little differently from the image (AM mode before lockout, no lockout on call channels and
// VFOs); these functions put them where the image keeps them.

#include <string>
#include <string_view>

namespace orb {

// A memory channel (`edge` for L0..U9) from the payloads of its "MR 0,0,", "MR 0,1," and
// "MNA 0," reads. `receive` must hold data (5 characters or more); the caller skips empty
// channels. `marketCode` picks the default UHF offset.
std::string AssembleMemoryRecord(std::string_view receive, std::string_view transmit,
                                 std::string_view name, bool edge, char marketCode);

// Call channel `channel` (0 or 1) from its "CR b,0" and "CR b,1" payloads.
std::string AssembleCallRecord(int channel, std::string_view receive, std::string_view transmit,
                               char marketCode);

// The VFO of band index 1 or 6 from its "VR" payload and the "PC" power payload.
std::string AssemblePoweredVfoRecord(std::string_view payload, std::string_view power);
// The VFO of any other band; only for a payload longer than one character (a shorter one
// means the radio has no such band).
std::string AssembleVfoRecord(std::string_view payload);

// A DTMF memory from its "DM" payload (4 characters or more) and its "DMN" payload.
std::string AssembleDtmfRecord(std::string_view code, std::string_view name);

// The radio has no "*" and "#" keys in its DTMF memories: it carries them as "E" and "F".
std::string DtmfCodeToRadio(std::string_view code);
std::string DtmfCodeFromRadio(std::string_view code);

// The pieces of the assembly, exposed for the tests.
// Fills an empty field 11 (offset) by the frequency in field 1: 600 kHz below 300 MHz, else
// 1.6 MHz for Europe and 5 MHz elsewhere. A record without field 11 is left as it is.
void FillDefaultOffset(std::string& record, char marketCode);
// Exchanges fields 12 and 13 (the radio sends AM then lockout; the image keeps lockout first).
void SwapLockoutAndAm(std::string& record);
// Inserts an empty field 12 (call channels and VFOs have no lockout) and drops the trailing
// comma that kept the length.
void InsertEmptyLockout(std::string& record);

}  // namespace orb
