/*
 * Filters the menu command table per market code and derives counts and positions from the result.
 * Build keeps the rows whose market restriction applies, MenuCommands builds three such lists once
 * and returns references that stay valid for the whole run, and FirstAerolinkCommand and
 * ProgressTotal both read those lists. AnswerPayload, AnswerFitsCommand and AnswerIsNoise each
 * skip carriage returns before counting, so a head length counts only the other characters of an
 * answer.
 */
#include "transfer/CommandTables.h"

#include <algorithm>

#include "image/MarketType.h"

namespace orb {
namespace {

// A row marked Any is kept for every market; each other value keeps the row only where the
// matching Has... test accepts the market code.
enum class Only { Any, Posiray, Aprs, Aerolink };

// One table row: the command, and the restriction Build tests before keeping it.
struct Row {
  MenuCommand command;
  Only only = Only::Any;
};

constexpr MenuTable R = MenuTable::Radio;
constexpr MenuTable P = MenuTable::Packet;
constexpr MenuTable S = MenuTable::Sstv;
constexpr MenuTable A = MenuTable::Aerolink;

// Every menu setting after "DL" and "BC", in the order the radio is read and written.
const Row kRows[] = {
    {{R, 3, "MUTE", "MUTE "}},
    {{R, 4, "ABC", "ABC "}},
    {{R, 5, "LK", "LK "}},
    {{R, 6, "BVOL", "BVOL "}},
    {{R, 7, "BEP", "BEP "}},
    {{R, 8, "VOM", "VOM "}},
    {{R, 9, "SSEL", "SSEL "}},
    {{R, 10, "MES", "MES "}},
    {{R, 11, "FUNC", "FUNC "}},
    {{R, 12, "DIM", "DIM "}},
    {{R, 13, "CNT", "CNT "}},
    {{R, 14, "AD", "AD "}},
    {{R, 15, "NP", "NP "}},
    {{R, 16, "LAN", "LAN ", "0"}},
    {{R, 17, "AIP", "AIP ", "0"}},
    {{R, 18, "SSQ 0", "SSQ 0,"}},
    {{R, 19, "SSQ 1", "SSQ 1,"}},
    {{R, 20, "SHT", "SHT "}},
    {{R, 21, "TSP", "TSP "}},
    {{R, 22, "PT", "PT "}},
    {{R, 23, "TNC", "TNC "}},
    {{R, 24, "DTB", "DTB "}},
    {{R, 25, "DS", "DS "}},
    {{R, 26, "TZ", "TZ "}},
    {{R, 27, "CKEY", "CKEY "}},
    {{R, 28, "TH", "TH "}},
    {{R, 29, "ARO", "ARO "}},
    {{R, 30, "REPH", "REPH ", "0"}},
    // The factory remote control code stands in when the radio has none.
    {{R, 31, "RCC", "RCC ", "926"}},
    {{R, 32, "RCA", "RCA ", "0"}},
    {{R, 33, "PF 1", "PF 1,"}},
    {{R, 34, "PF 2", "PF 2,"}},
    {{R, 35, "PF 3", "PF 3,"}},
    {{R, 36, "PF 4", "PF 4,"}},
    {{R, 37, "MCNT", "MCNT "}},
    {{R, 38, "DTM", "DTM "}},
    {{R, 39, "PMM", "PMM "}},
    {{R, 40, "APO", "APO "}},
    {{R, 41, "TOT", "TOT "}},
    {{R, 42, "VSM", "VSM "}},
    {{R, 43, "SCR", "SCR "}},
    {{R, 44, "DATP", "DATP "}},
    {{R, 45, "VVOL", "VVOL "}},

    {{P, 0, "MYC", "MYC "}},
    {{P, 1, "MYA", "MYA "}, Only::Posiray},
    {{P, 2, "TXI", "TXI "}},
    {{P, 3, "WAY", "WAY "}},
    {{P, 4, "DIG", "DIG "}},
    {{P, 5, "GU", "GU "}},
    {{P, 6, "DTBA", "DTBA "}},
    {{P, 7, "ICO", "ICO "}},
    {{P, 8, "GM", "GM "}, Only::Posiray},
    {{P, 9, "GC", "GC "}, Only::Posiray},
    {{P, 10, "NMSG 1", "NMSG 1,"}, Only::Posiray},
    {{P, 10, "STAT 1", "STAT 1,"}, Only::Aprs},
    {{P, 11, "NMSG 2", "NMSG 2,"}, Only::Posiray},
    {{P, 11, "STAT 2", "STAT 2,"}, Only::Aprs},
    {{P, 12, "NMSG 3", "NMSG 3,"}, Only::Posiray},
    {{P, 12, "STAT 3", "STAT 3,"}, Only::Aprs},
    {{P, 13, "NMSG 4", "NMSG 4,"}, Only::Posiray},
    {{P, 13, "STAT 4", "STAT 4,"}, Only::Aprs},
    {{P, 14, "NMSG 5", "NMSG 5,"}, Only::Posiray},
    {{P, 14, "STAT 5", "STAT 5,"}, Only::Aprs},
    {{P, 15, "MP 1", "MP 1,"}},
    {{P, 16, "MP 2", "MP 2,"}},
    {{P, 17, "MP 3", "MP 3,"}},
    {{P, 18, "MP 4", "MP 4,"}},
    {{P, 19, "MP 5", "MP 5,"}},
    {{P, 20, "MPNA 1", "MPNA 1,"}},
    {{P, 21, "MPNA 2", "MPNA 2,"}},
    {{P, 22, "MPNA 3", "MPNA 3,"}},
    {{P, 23, "MPNA 4", "MPNA 4,"}},
    {{P, 24, "MPNA 5", "MPNA 5,"}},
    {{P, 25, "BEPT", "BEPT "}},
    {{P, 26, "POSF", "POSF "}, Only::Posiray},
    {{P, 27, "SPD", "SPD "}, Only::Posiray},
    {{P, 28, "POSC", "POSC "}, Only::Aprs},
    {{P, 29, "STXR", "STXR "}, Only::Aprs},
    {{P, 30, "UPR", "UPR "}, Only::Aprs},
    {{P, 31, "DTX", "DTX "}, Only::Aprs},
    {{P, 32, "ARL", "ARL "}, Only::Aprs},
    {{P, 33, "KILO", "KILO "}, Only::Aprs},
    {{P, 34, "TEMP", "TEMP "}, Only::Aprs},
    {{P, 35, "PAMB", "PAMB "}, Only::Aprs},
    {{P, 36, "UDIG", "UDIG "}, Only::Aprs},
    {{P, 37, "AMR", "AMR "}, Only::Aprs},
    {{P, 38, "ARLM", "ARLM "}, Only::Aprs},
    {{P, 39, "ABLG", "ABLG "}, Only::Aprs},
    {{P, 40, "AMGG", "AMGG "}, Only::Aprs},
    {{P, 41, "PKSA", "PKSA "}, Only::Aprs},
    {{P, 42, "PP", "PP "}},
    {{P, 43, "UMSG", "UMSG "}},
    {{P, 44, "UPOS", "UPOS "}},

    {{S, 0, "SMY", "SMY "}},
    {{S, 1, "MAC", "MAC "}},
    {{S, 2, "SMSG", "SMSG "}},
    {{S, 3, "SMC", "SMC "}},
    {{S, 4, "RSV", "RSV "}},
    {{S, 5, "RSC", "RSC "}},

    {{A, 0, "SCC", "SCC "}, Only::Aerolink},
    {{A, 1, "SCT", "SCT "}, Only::Aerolink},
    {{A, 2, "SKTN", "SKTN "}, Only::Aerolink},
};

// Selecting a band for its narrow flag takes three steps of the progress bar.
constexpr int kNarrowBandSelectSteps = 3;
// "BC" and "DL" carry radio menu items 0 to 2 outside the command table.
constexpr int kBandSelectCommandCount = 2;

// A value outside the four cases falls through to false and drops the row.
bool Applies(Only only, char market) {
  switch (only) {
    case Only::Any:
      return true;
    case Only::Posiray:
      return HasPosiray(market);
    case Only::Aprs:
      return HasAprs(market);
    case Only::Aerolink:
      return HasAerolink(market);
  }
  return false;
}

// Keeps the table's order, so the list is the read and write order for the market; rows sharing an
// item, such as "NMSG 1" and "STAT 1", are each kept or dropped by their own test.
std::vector<MenuCommand> Build(char market) {
  std::vector<MenuCommand> list;
  for (const Row& row : kRows)
    if (Applies(row.only, market)) list.push_back(row.command);
  return list;
}

}  // namespace

// The three lists are built together on the first call. Any code other than Japan and U.S.A. gets
// the list built for kMarketGeneral.
const std::vector<MenuCommand>& MenuCommands(char marketCode) {
  static const std::vector<MenuCommand> japan = Build(kMarketJapan);
  static const std::vector<MenuCommand> usa = Build(kMarketUsa);
  static const std::vector<MenuCommand> others = Build(kMarketGeneral);
  if (marketCode == kMarketJapan) return japan;
  if (marketCode == kMarketUsa) return usa;
  return others;
}

// Scans the cached list; -1 when no Aerolink row applied to this market.
int FirstAerolinkCommand(char marketCode) {
  const std::vector<MenuCommand>& list = MenuCommands(marketCode);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].table == MenuTable::Aerolink) return static_cast<int>(i);
  return -1;
}

// Example: "SSQ 0,1\r" with head 6 skips the carriage return, counts and drops "SSQ 0," and keeps
// "1". Control bytes inside the head still count toward it.
std::string AnswerPayload(std::string_view answer, std::size_t head) {
  std::string payload;
  std::size_t kept = 0;
  for (char c : answer) {
    if (c == '\r') continue;
    if (kept++ < head) continue;
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) payload.push_back(c);
  }
  return payload;
}

// matched grows only while every earlier character has matched, so it measures how much of the
// command the answer begins with. "N" against "MR 0,0,005" with head 7 fits because its length 1
// is within the head; "MR 0,0,006,..." fails because it stops matching at the ninth character.
bool AnswerFitsCommand(std::string_view answer, std::string_view command, std::size_t head) {
  std::size_t length = 0;
  std::size_t matched = 0;
  for (char c : answer) {
    if (c == '\r') continue;
    if (length < command.size() && matched == length && c == command[length]) ++matched;
    ++length;
  }
  return length <= head || matched == command.size();
}

bool AnswerIsNoise(std::string_view answer, std::string_view command) {
  // The radio echoes what it takes and answers a short mark ("N", "?") to what it refuses.
  const std::size_t blank = command.find(' ');
  // "MUTE 1" gives the head "MUTE "; a command with no blank, such as "FL", is its own head.
  const std::string_view head =
      command.substr(0, blank == std::string_view::npos ? command.size() : blank + 1);
  // Letters beyond ASCII come back only in the echo of a text that holds them.
  const bool textBeyondAscii = std::any_of(
      command.begin(), command.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
  // A control byte, or a byte above 0x7F when the command held none, makes the answer noise at
  // once, whatever else it holds.
  std::size_t length = 0;
  bool echo = true;
  for (char c : answer) {
    if (c == '\r') continue;
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte > 0x7F && !textBeyondAscii)) return true;
    if (length < head.size() && c != head[length]) echo = false;
    ++length;
  }
  // Noise is an answer longer than the head that does not start with it. For "MUTE 1", "MUTE 1"
  // and "N" both pass, while "XMUTE 1" is noise.
  return !(echo && length >= head.size()) && length > head.size();
}

// Bands 2, 4, 6 and 8 give side 1; every other value gives 0, including values outside the band
// range.
int NarrowSide(int band) {
  return (band == 2 || band == 4 || band == 6 || band == 8) ? 1 : 0;
}

// memory % 10 keeps a single digit: 3 gives "03", and 13 also gives "03".
std::string DtmfNumber(int memory) {
  return std::string{'0', static_cast<char>('0' + memory % 10)};
}

// Mode Menu skips the channel part and mode Memory skips the menu part; any other mode counts
// both. With wideBand false, the bands for which IsWideBandOnlyBand is true are left out of the
// VFO grid's rows.
int ProgressTotal(TransferMode mode, char marketCode, bool wideBand) {
  int total = 0;
  if (mode != TransferMode::Menu) {
    // The VFO grid's rows (heading included) count twice, standing in for the call channels,
    // VFOs and programmable VFOs; the memory channels, edges and DTMF memories count one each.
    int vfoGridRows = 1;
    for (int band = 0; band < kBandCount; ++band)
      if (wideBand || !IsWideBandOnlyBand(band)) ++vfoGridRows;
    total += 2 * vfoGridRows + kMemoryChannelCount + kEdgeChannelCount + kDtmfSlotCount;
    // Europe's narrow flags: three steps to select each band, one to read or write its flag.
    if (marketCode == kMarketEurope) total += kBandCount * (kNarrowBandSelectSteps + 1);
  }
  if (mode != TransferMode::Memory) {
    // Every menu command, and "BC" and "DL" for items 0 to 2.
    total += static_cast<int>(MenuCommands(marketCode).size()) + kBandSelectCommandCount;
  }
  return total;
}

}  // namespace orb
