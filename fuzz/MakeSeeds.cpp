// Writes the seed corpora of the fuzz harnesses: the factory document of every market, a full
// document of every market, the texts that once damaged a document, and the answers of a full
// simulated read and write. Run it with the corpus folder: orb_fuzz_seeds fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "file/ConfigFile.h"
#include "file/CsvChannels.h"
#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"
#include "sim/DemoDocument.h"
#include "sim/SimulatedRadio.h"
#include "transfer/ReadSequence.h"
#include "transfer/WriteSequence.h"

namespace {

using namespace orb;
namespace fs = std::filesystem;

fs::path g_root;

void Seed(const std::string& harness, const std::string& name, std::uint8_t choice,
          const std::string& data) {
  fs::create_directories(g_root / harness);
  std::ofstream out(g_root / harness / name, std::ios::binary);
  out.put(static_cast<char>(choice));
  out << data;
}

// The answers a simulated radio gives to a whole transfer, each ended by a carriage return.
template <class Sequence>
std::string Answers(Sequence& sequence, SimulatedRadio& radio) {
  std::string answers;
  TransferAction action = sequence.Start();
  while (action.kind == TransferAction::Kind::Send) {
    const std::string answer = radio.Answer(action.command).value_or("");
    answers += answer + '\r';
    action = sequence.OnAnswer(answer);
  }
  return answers;
}

std::string Companion(const std::string& ownFile) {
  // The companion's file has the same lines under shorter section names.
  std::string file = ownFile;
  for (const char* header : {"MEMORY", "CALL", "VFO", "DTMF"}) {
    const std::string own = std::string("\r\n") + header + " DATA\r\n";
    const auto at = file.find(own);
    if (at != std::string::npos)
      file.replace(at, own.size(), std::string("\r\n") + header + "\r\n");
  }
  return file;
}

// The first `count` lines of a text: a short seed keeps each run of the fuzzer fast.
std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int n = 0; n < count && end != std::string::npos; ++n) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orb_fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  g_root = argv[1];
  const char* names[] = {"usa", "europe", "europe-wide", "japan", "general"};
  for (std::uint8_t t = 0; t < fuzz::kTypeCount; ++t) {
    const std::string type = fuzz::kTypes[t];
    const std::string name = names[t];
    const std::string factory = WriteConfigFile(FactoryDocument(type), "");
    const std::string full = WriteConfigFile(DemoDocument(type), "full, with comma");
    for (const char* harness : {"config_file", "save_reopen"}) {
      Seed(harness, name + "-factory.480", t, factory);
      Seed(harness, name + "-full.480", t, full);
    }
    Seed("companion_import", name + "-full.q4", t, Companion(full));
    Seed("csv_import", name + "-rows.csv", t, FirstLines(ExportMemoryCsv(DemoDocument(type)), 16));

    // A full read of each mode, and a full write, of a radio holding a full document.
    for (int mode = 0; mode < 3; ++mode) {
      SimulatedRadio radio({.typeString = type});
      radio.Memory() = DemoDocument(type);
      RadioImage image = FactoryDocument(type);
      ReadSequence read(image, static_cast<TransferMode>(mode));
      Seed("radio_answers", name + "-read-" + std::to_string(mode),
           static_cast<std::uint8_t>(t + fuzz::kTypeCount * mode), Answers(read, radio));
    }
    SimulatedRadio blank({.typeString = type});
    const RadioImage document = DemoDocument(type);
    WriteSequence write(document, TransferMode::All);
    Seed("radio_answers", name + "-write", static_cast<std::uint8_t>(t + fuzz::kTypeCount * 3),
         Answers(write, blank));
  }

  // Texts that look like section headers, in the items where they once moved the sections.
  RadioImage usa = FactoryDocument(fuzz::kTypes[0]);
  usa.SetPacketMenuItem(10, "RADIO MENU");
  usa.SetSstvMenuItem(2, "APRS MENU");
  usa.SetRadioMenuItem(10, "VFO DATA");
  usa.SetAerolinkMenuItem(0, "SSTV MENU");
  for (const char* harness : {"config_file", "save_reopen"})
    Seed(harness, "usa-header-texts.480", 0, WriteConfigFile(usa, "RADIO MENU"));

  // A record that once read back as a section header: its text before a NUL byte is "VFO DATA".
  Seed("save_reopen", "nul-after-header-text.480", 0x43,
       std::string("\n\nCALL DATA\nVFO DATA\0", 21));

  // Channel lists as other programs and hostile files write them: a stray quote inside a field,
  // names a spreadsheet would run as formulas, control bytes, and a quote left open.
  Seed("csv_import", "stray-quote.csv", 0,
       "Location,Name,Frequency\r\n1,5\" ANT,146.520000\r\n2,Two,146.540000\r\n");
  Seed("csv_import", "formula-names.csv", 0,
       "Location,Name,Frequency\r\n1,=SUM(A1),146.520000\r\n2,'+CALL,146.540000\r\n"
       "3,@ME,146.560000\r\n4,-X\x1b[2J,146.580000\r\n5,''=A,146.600000\r\n");
  Seed("csv_import", "unclosed-quote.csv", 0,
       "Location,Name,Frequency\n1,One,146.520000\n2,\"Two,146.540000\n3,Three,146.560000\n");

  // One sample of each text parser's input.
  const char* texts[] = {
      "145.520",
      "FL 00118,00135,00136,00199,00200,00299,00300,00399,00400,00479",
      "005,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,A,B",
      "005,00145000000,3\r00145600000,3\rHOME",
      "\x82\xa0 HELLO",
      "005\t00145000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t1\t0\t\t\t\tA"};
  for (std::uint8_t parser = 0; parser < 6; ++parser)
    Seed("text_parsers", "parser-" + std::to_string(parser),
         static_cast<std::uint8_t>(parser * fuzz::kTypeCount), texts[parser]);
  return 0;
}
