#include "transfer/CommandTables.h"

#include "image/MarketType.h"

namespace orb {
namespace {

enum class Only { Any, Japan, NotJapan, Usa };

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
    {{P, 1, "MYA", "MYA "}, Only::Japan},
    {{P, 2, "TXI", "TXI "}},
    {{P, 3, "WAY", "WAY "}},
    {{P, 4, "DIG", "DIG "}},
    {{P, 5, "GU", "GU "}},
    {{P, 6, "DTBA", "DTBA "}},
    {{P, 7, "ICO", "ICO "}},
    {{P, 8, "GM", "GM "}, Only::Japan},
    {{P, 9, "GC", "GC "}, Only::Japan},
    {{P, 10, "NMSG 1", "NMSG 1,"}, Only::Japan},
    {{P, 10, "STAT 1", "STAT 1,"}, Only::NotJapan},
    {{P, 11, "NMSG 2", "NMSG 2,"}, Only::Japan},
    {{P, 11, "STAT 2", "STAT 2,"}, Only::NotJapan},
    {{P, 12, "NMSG 3", "NMSG 3,"}, Only::Japan},
    {{P, 12, "STAT 3", "STAT 3,"}, Only::NotJapan},
    {{P, 13, "NMSG 4", "NMSG 4,"}, Only::Japan},
    {{P, 13, "STAT 4", "STAT 4,"}, Only::NotJapan},
    {{P, 14, "NMSG 5", "NMSG 5,"}, Only::Japan},
    {{P, 14, "STAT 5", "STAT 5,"}, Only::NotJapan},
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
    {{P, 26, "POSF", "POSF "}, Only::Japan},
    {{P, 27, "SPD", "SPD "}, Only::Japan},
    {{P, 28, "POSC", "POSC "}, Only::NotJapan},
    {{P, 29, "STXR", "STXR "}, Only::NotJapan},
    {{P, 30, "UPR", "UPR "}, Only::NotJapan},
    {{P, 31, "DTX", "DTX "}, Only::NotJapan},
    {{P, 32, "ARL", "ARL "}, Only::NotJapan},
    {{P, 33, "KILO", "KILO "}, Only::NotJapan},
    {{P, 34, "TEMP", "TEMP "}, Only::NotJapan},
    {{P, 35, "PAMB", "PAMB "}, Only::NotJapan},
    {{P, 36, "UDIG", "UDIG "}, Only::NotJapan},
    {{P, 37, "AMR", "AMR "}, Only::NotJapan},
    {{P, 38, "ARLM", "ARLM "}, Only::NotJapan},
    {{P, 39, "ABLG", "ABLG "}, Only::NotJapan},
    {{P, 40, "AMGG", "AMGG "}, Only::NotJapan},
    {{P, 41, "PKSA", "PKSA "}, Only::NotJapan},
    {{P, 42, "PP", "PP "}},
    {{P, 43, "UMSG", "UMSG "}},
    {{P, 44, "UPOS", "UPOS "}},

    {{S, 0, "SMY", "SMY "}},
    {{S, 1, "MAC", "MAC "}},
    {{S, 2, "SMSG", "SMSG "}},
    {{S, 3, "SMC", "SMC "}},
    {{S, 4, "RSV", "RSV "}},
    {{S, 5, "RSC", "RSC "}},

    {{A, 0, "SCC", "SCC "}, Only::Usa},
    {{A, 1, "SCT", "SCT "}, Only::Usa},
    {{A, 2, "SKTN", "SKTN "}, Only::Usa},
};

bool Applies(Only only, char market) {
  switch (only) {
    case Only::Any:
      return true;
    case Only::Japan:
      return market == kMarketJapan;
    case Only::NotJapan:
      return market != kMarketJapan;
    case Only::Usa:
      return market == kMarketUsa;
  }
  return false;
}

std::vector<MenuCommand> Build(char market) {
  std::vector<MenuCommand> list;
  for (const Row& row : kRows)
    if (Applies(row.only, market)) list.push_back(row.command);
  return list;
}

}  // namespace

const std::vector<MenuCommand>& MenuCommands(char marketCode) {
  static const std::vector<MenuCommand> japan = Build(kMarketJapan);
  static const std::vector<MenuCommand> usa = Build(kMarketUsa);
  static const std::vector<MenuCommand> others = Build(kMarketGeneral);
  if (marketCode == kMarketJapan) return japan;
  if (marketCode == kMarketUsa) return usa;
  return others;
}

int FirstAerolinkCommand(char marketCode) {
  const std::vector<MenuCommand>& list = MenuCommands(marketCode);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].table == MenuTable::Aerolink) return static_cast<int>(i);
  return -1;
}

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

int NarrowSide(int band) {
  return (band == 2 || band == 4 || band == 6 || band == 8) ? 1 : 0;
}

std::string DtmfNumber(int memory) {
  return std::string{'0', static_cast<char>('0' + memory % 10)};
}

int ProgressTotal(TransferMode mode, char marketCode, bool wideBand) {
  int total = 0;
  if (mode != TransferMode::Menu) {
    const int vfoRows = wideBand ? 10 : 5;
    total += 2 * vfoRows + kMemoryChannelCount + 30;
    if (marketCode == kMarketEurope) total += 36;
  }
  if (mode != TransferMode::Memory) {
    if (marketCode == kMarketJapan)
      total += 82;
    else if (marketCode == kMarketUsa)
      total += 94;
    else
      total += 91;
  }
  return total;
}

}  // namespace orb
