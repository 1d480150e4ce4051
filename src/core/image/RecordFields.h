#pragma once
// Where each value sits in the records of the image, and how many items each menu table holds.
// Records are comma-separated texts; every reader, writer, transfer and view names a field by
// these positions, so a layout is spelled out here and nowhere else.

namespace orb {

// Memory, VFO and call records share one layout of 18 fields; field 0 names the record.
namespace ChannelField {
inline constexpr int Identity = 0;     // memory "001".."200"/"L0".."U9", VFO band number, call 0/1
inline constexpr int RxFrequency = 1;  // 11 digits in Hz; empty for an empty record
inline constexpr int Step = 2;         // step code
inline constexpr int Shift = 3;        // "0" simplex, "1" plus, "2" minus, "3" minus 7.6 MHz
inline constexpr int Reverse = 4;      // switch
inline constexpr int Tone = 5;         // tone encoder switch
inline constexpr int Ctcss = 6;        // tone squelch switch
inline constexpr int Dcs = 7;          // DCS switch
inline constexpr int ToneFrequency = 8;    // tone code of the encoder
inline constexpr int DcsCode = 9;          // DCS position and "0"
inline constexpr int CtcssFrequency = 10;  // tone code of the squelch
inline constexpr int Offset = 11;          // 9 digits in Hz
inline constexpr int Lockout = 12;         // switch; memory channels 1..200 only
inline constexpr int Am = 13;              // "1" AM, "0" or empty FM
inline constexpr int TxFrequency = 14;     // odd-split transmit frequency, or empty
inline constexpr int TxStep = 15;          // step code of the transmit frequency, or empty
inline constexpr int Power = 16;           // power code; the VFOs of band indexes 1 and 6 only
inline constexpr int Name = 17;            // memory name, runs to the end of the record
inline constexpr int Count = 18;
}  // namespace ChannelField

// DTMF memory records.
namespace DtmfField {
inline constexpr int Number = 0;  // "00".."09"
inline constexpr int Code = 1;    // up to 16 of 0-9, A-D, * and #
inline constexpr int Name = 2;    // runs to the end of the record
inline constexpr int Count = 3;
}  // namespace DtmfField

// Programmable VFO records: the band and its range in whole MHz.
namespace ProgrammableVfoField {
inline constexpr int Band = 0;  // band number "1".."9"
inline constexpr int Lower = 1;
inline constexpr int Upper = 2;
inline constexpr int Count = 3;
}  // namespace ProgrammableVfoField

// Band limit records: the lowest and highest whole MHz a band takes.
namespace BandLimitField {
inline constexpr int Lower = 0;
inline constexpr int Upper = 1;
inline constexpr int Count = 2;
}  // namespace BandLimitField

// The market type record.
namespace MarketTypeField {
inline constexpr int Lead = 0;          // "1" in every type the program makes; carried
inline constexpr int Market = 1;        // market code "0".."3"
inline constexpr int Variant = 2;       // two hexadecimal digits
inline constexpr int RepeaterHold = 3;  // "1": the radio has the repeater hold function
inline constexpr int Reserved = 4;      // carried
inline constexpr int WideBand = 5;      // "1": bands 0, 3, 4, 5 and 8 exist
inline constexpr int Count = 6;
}  // namespace MarketTypeField

// Items of the four menu tables, numbered from 0.
inline constexpr int kRadioMenuItemCount = 46;
inline constexpr int kPacketMenuItemCount = 45;
inline constexpr int kSstvMenuItemCount = 6;
inline constexpr int kAerolinkMenuItemCount = 3;

}  // namespace orb
