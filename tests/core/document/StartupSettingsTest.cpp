/*
 * Tests the start-up settings. LoadStartupSettings reads named values from a SettingsStore and
 * falls back to a default for each empty or unusable one. It asks for the market type through a
 * callback only when no usable type is stored, and writes the port, speed and path back to the
 * store. It also puts the market type, voice flag and band limits into the image.
 * SaveMarketSettings writes the type, voice flag and limits from the image. PortMenuIndex and
 * SpeedMenuIndex map stored texts to menu positions.
 */
#include "document/StartupSettings.h"

#include <gtest/gtest.h>

#include <map>

#include "image/MarketType.h"

namespace orb {
namespace {

// An in-memory store. Read returns an empty string for an unknown name, so a missing value and an
// empty one look the same to the loader. Every Write appends to written, in order and with
// repeats.
class RecordingStore : public SettingsStore {
 public:
  std::string Read(const std::string& name) override {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
  void Write(const std::string& name, const std::string& value) override {
    values[name] = value;
    written.push_back(name);
  }
  std::map<std::string, std::string> values;
  std::vector<std::string> written;
};

constexpr const char* kUsa = "1,2,0F,1,,1";
constexpr const char* kEurope = "1,3,07,,,";

struct Asker {
  std::string answer;
  int asked = 0;
  // The lambda captures this, so the Asker must outlive the function it hands out. Each call
  // counts one question and returns the fixed answer.
  std::function<std::string()> Fn() {
    return [this] {
      ++asked;
      return answer;
    };
  }
};

TEST(StartupSettings, FirstStartAsksForTheMarketAndWritesEveryValue) {
  RecordingStore store;
  RadioImage image;
  Asker asker{kUsa};
  // The path argument is the fallback used when the store holds no path.
  const StartupSettings s = LoadStartupSettings(store, image, "/home/op/radio", asker.Fn());

  EXPECT_EQ(asker.asked, 1);
  EXPECT_EQ(s.path, "/home/op/radio");
  EXPECT_EQ(s.commPort, "COM1");
  EXPECT_EQ(s.commSpeed, "9600bps");
  // Each of the nine band limits is written as a five-digit lower and upper MHz pair; under the
  // USA type Limit4 and Limit5 hold the same range.
  const std::map<std::string, std::string> expected = {
      {"Path", "/home/op/radio"},
      {"CommPort", "COM1"},
      {"CommSpeed", "9600bps"},
      {"Type", kUsa},
      {"Voice", "0"},
      {"Limit0", "00118,00135"},
      {"Limit1", "00136,00199"},
      {"Limit2", "00144,00174"},
      {"Limit3", "00200,00299"},
      {"Limit4", "00300,00399"},
      {"Limit5", "00300,00399"},
      {"Limit6", "00410,00523"},
      {"Limit7", "00410,00469"},
      {"Limit8", "00800,01299"},
  };
  EXPECT_EQ(store.values, expected);
  // The settings are read in the order of start-up: the market type before the limits.
  EXPECT_EQ(store.written.front(), "Path");
  // Path, CommPort and CommSpeed are written before Type, in the order they are read.
  EXPECT_EQ(store.written[3], "Type");
  EXPECT_EQ(image.GetMarketTypeRecord(), kUsa);
  EXPECT_EQ(image.GetVoiceFlag(), "0");
  EXPECT_EQ(image.GetBandLimitRecord(8), "00800,01299");
}

TEST(StartupSettings, EuropeanFirstStartStoresEmptyWideBandLimits) {
  RecordingStore store;
  RadioImage image;
  Asker asker{kEurope};
  LoadStartupSettings(store, image, "/tmp", asker.Fn());
  EXPECT_EQ(store.values["Type"], kEurope);
  for (const char* name : {"Limit0", "Limit3", "Limit4", "Limit5", "Limit8"}) {
    // Presence is asserted before operator[] is used, since operator[] would insert the key and
    // let an empty value pass unchecked.
    ASSERT_TRUE(store.values.count(name)) << name;
    EXPECT_EQ(store.values[name], "") << name;
  }
  // The European type limits the 144 MHz entry to 00144,00145, against 00144,00174 for USA.
  EXPECT_EQ(store.values["Limit1"], "00144,00145");
}

TEST(StartupSettings, StoredValuesAreKeptAndTheDialogIsNotShown) {
  RecordingStore store;
  store.values = {{"Path", "/data"},        {"CommPort", "COM7"}, {"CommSpeed", "38400bps"},
                  {"Type", kEurope},        {"Voice", "1"},       {"Limit1", "00140,00150"},
                  {"Limit0", "00118,00135"}};
  RadioImage image;
  Asker asker{kUsa};
  const StartupSettings s = LoadStartupSettings(store, image, "/elsewhere", asker.Fn());
  // A stored type means the question is never asked, even though the answer would differ.
  EXPECT_EQ(asker.asked, 0);
  EXPECT_EQ(s.path, "/data");
  // A port text the menu does not know stays the current port text.
  EXPECT_EQ(s.commPort, "COM7");
  EXPECT_EQ(s.commSpeed, "38400bps");
  EXPECT_EQ(image.GetVoiceFlag(), "1");
  // A stored limit wins over the market default.
  EXPECT_EQ(image.GetBandLimitRecord(1), "00140,00150");
  // Not wide-band: the stored 118 MHz limit is erased.
  EXPECT_EQ(store.values["Limit0"], "");
}

TEST(StartupSettings, EmptyOrUnusableValuesFallBackToTheirDefaults) {
  RecordingStore store;
  // An unusable type such as "garbage" leads to the question. Voice 7 falls back to 0 and empty
  // texts take their defaults.
  store.values = {
      {"Path", ""}, {"CommPort", ""}, {"CommSpeed", ""}, {"Type", "garbage"}, {"Voice", "7"}};
  RadioImage image;
  Asker asker{kEurope};
  LoadStartupSettings(store, image, "/cwd", asker.Fn());
  EXPECT_EQ(asker.asked, 1);
  EXPECT_EQ(store.values["Path"], "/cwd");
  EXPECT_EQ(store.values["CommPort"], "COM1");
  EXPECT_EQ(store.values["CommSpeed"], "9600bps");
  EXPECT_EQ(store.values["Type"], kEurope);
  EXPECT_EQ(store.values["Voice"], "0");
  EXPECT_EQ(image.GetVoiceFlag(), "0");
}

TEST(StartupSettings, MarketSettingsAreWrittenFromTheImage) {
  RecordingStore store;
  RadioImage image;
  image.SetMarketTypeRecord(kUsa);
  image.SetVoiceFlag("1");
  // Eight numbers form four limit pairs. Limit0 stays empty and the last pair lands in Limit7.
  ParseRadioBandLimits(image, "00136,00199,00144,00174,00410,00523,00410,00469");
  SaveMarketSettings(store, image);
  EXPECT_EQ(store.values["Type"], kUsa);
  EXPECT_EQ(store.values["Voice"], "1");
  EXPECT_EQ(store.values["Limit0"], "");
  EXPECT_EQ(store.values["Limit7"], "00410,00469");
  // Eleven writes: Type, Voice and all nine limits, with no path or port.
  EXPECT_EQ(store.written.size(), 11u);
}

TEST(StartupSettings, StoredTextsTickTheirMenuItems) {
  const std::vector<std::pair<std::string, int>> ports = {
      {"COM1", 0}, {"COM2", 1}, {"COM3", 2}, {"COM4", 3}, {"COM5", 0}, {"com3", 0}, {"", 0}};
  for (const auto& [text, index] : ports) EXPECT_EQ(PortMenuIndex(text), index) << text;
  const std::vector<std::pair<std::string, int>> speeds = {
      {"9600bps", 0}, {"19200bps", 1}, {"38400bps", 2}, {"57600bps", 3}, {"115200bps", 0}};
  for (const auto& [text, index] : speeds) EXPECT_EQ(SpeedMenuIndex(text), index) << text;
}

}  // namespace
}  // namespace orb
