#pragma once
// The radio's command protocol as data.
//
// Every command is one line of 8-bit text ended by a carriage return, and the radio answers every
// command with one such line. The answer repeats the head of the command (the command word, a
// blank and the parameters that select the item, each with the separator behind it); a read takes
// its payload by dropping exactly that many characters. Any line counts as the answer: a radio
// that has nothing for an item answers "N", which leaves an empty payload.
//
// A few exchanges as they go over the line (-> is the answer, => what the image gets):
//
//   MR 0,0,005   -> MR 0,0,005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,1
//                   head 7: the payload starts with the channel number; the radio sends the AM
//                   mode (field 12) before the lockout (field 13)
//   MR 0,1,005   -> MR 0,1,005,00145600000,3        head 11: transmit frequency and step
//   MNA 0,005    -> MNA 0,005,HOME                 head 10: the name
//                => memory slot 5 "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,
//                   00145600000,3,,HOME" (lockout now in field 12, AM in field 13)
//   MR 0,0,017   -> N                              channel 17 is empty; its other reads are skipped
//   VR 2         -> VR 2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0
//   PC 0         -> PC 0,2                         => VFO band index 1, power "2" in field 16
//   DM 03        -> DM 03,12E4F                    => DTMF 3 "03,12*4#," plus the DMN name
//   MUTE         -> MUTE 1                         head 5 => radio menu item 3 "1"
//   SSQ 0        -> SSQ 0,1                        head 6 => radio menu item 18 "1"
//   FL           -> FL 00118,00135,00136,00199,... => the nine band limits
//   MUTE 1       -> MUTE 1                         a write: the answer is awaited, not examined
//
// The read and write sequences (ReadSequence, WriteSequence) decide the order; this file only
// knows the commands, their heads and where each payload belongs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"
#include "transfer/TransferAction.h"

namespace orb {

// One menu setting: read with `read`, written as `write` followed by the item's text. The read
// head is the length of `write`. `emptyValue`, when set, is stored for an empty answer.
struct MenuCommand {
  MenuTable table;
  int item;
  const char* read;
  const char* write;
  const char* emptyValue = nullptr;
};

// Radio menu items 3..45, then the packet items of the market code (Japan has its own POSIRAY
// set), SSTV items 0..5 and, for U.S.A./Canada only, the Aerolink items. Items 0, 1 and 2 ("DL"
// and "BC") have their own handling in the sequences.
const std::vector<MenuCommand>& MenuCommands(char marketCode);
// Index of the first Aerolink command in MenuCommands(marketCode), or -1.
int FirstAerolinkCommand(char marketCode);

// The payload of an answer: carriage returns dropped, then the first `head` characters. An
// answer no longer than the head gives an empty payload. Control bytes (below 32, and 127) in
// the payload are line noise, never data, and are dropped too.
std::string AnswerPayload(std::string_view answer, std::size_t head);

// Whether an answer may be stored for `command`: an answer no longer than its head ("N", an
// error mark, an empty line) carries no data and always may; a longer one must begin with the
// command, as the radio repeats it. Anything else is noise on the line.
bool AnswerFitsCommand(std::string_view answer, std::string_view command, std::size_t head);

// The model the radio names in its answer to "ID"; any other answer is a radio this program
// does not know.
inline constexpr std::string_view kRadioModelId = "XR-Q480";

// Whether an answer to a setting is noise rather than what the radio answers such a command:
// an echo of the command's head (its word and the blank after it) or a short mark ("N", "?").
// Control bytes, and bytes beyond ASCII that the command did not carry, are noise.
bool AnswerIsNoise(std::string_view answer, std::string_view command);

// Head lengths of the channel reads.
inline constexpr std::size_t kMemoryReadHead = 7;       // "MR 0,0,"
inline constexpr std::size_t kMemoryTransmitHead = 11;  // "MR 0,1,005,"
inline constexpr std::size_t kEdgeTransmitHead = 10;    // "MR 0,1,L0,"
inline constexpr std::size_t kMemoryNameHead = 10;      // "MNA 0,005,"
inline constexpr std::size_t kEdgeNameHead = 9;         // "MNA 0,L0,"
inline constexpr std::size_t kCallHead = 7;             // "CR 0,0,"
inline constexpr std::size_t kVfoHead = 3;              // "VR "
inline constexpr std::size_t kPowerHead = 5;            // "PC 0,"
inline constexpr std::size_t kProgrammableVfoHead = 3;  // "PV "
inline constexpr std::size_t kNarrowHead = 6;           // "NAR 0,"
inline constexpr std::size_t kDtmfHead = 3;             // "DM "
inline constexpr std::size_t kDtmfNameHead = 7;         // "DMN 03,"
inline constexpr std::size_t kBandSelectHead = 3;       // "BC "

// Which "NAR" side a band is read and written on: 0 for band indexes 0, 1, 3, 5, 7, else 1.
int NarrowSide(int band);

// Two digits, "00" .. "09".
std::string DtmfNumber(int memory);

// The progress total of a transfer, set once the market code is known.
int ProgressTotal(TransferMode mode, char marketCode, bool wideBand);

}  // namespace orb
