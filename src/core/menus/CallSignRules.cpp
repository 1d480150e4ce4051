#include "menus/CallSignRules.h"

#include <algorithm>
#include <string>

namespace orb {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsCallCharacter(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || c == '-';
}

constexpr std::size_t kLongestCall = 6;
constexpr int kLargestSsid = 15;
constexpr int kMostPathCommas = 7;  // 8 calls

std::string StoredCall(std::string_view text, CallSignUse use) {
  std::string call(text);
  if (!call.empty() && call.back() == '-') call.pop_back();
  if (!call.empty()) return call;
  switch (use) {
    case CallSignUse::MyCall:
    case CallSignUse::Aerolink:
      return "NOCALL";
    case CallSignUse::Unprotocol:
      return "APZ101";
    case CallSignUse::Alias:
      return {};
  }
  return {};
}

// One call of a call-sign edit or a path: at most 6 characters, at most one "-", and after it
// an SSID of at most two digits up to 15. An empty SSID is allowed where the user may still be
// typing it (`openSsid`).
bool IsValidCall(std::string_view call, bool zeroSsidAllowed, bool openSsid) {
  const std::size_t dash = call.find('-');
  if (dash == std::string_view::npos) return call.size() <= kLongestCall;
  if (call.find('-', dash + 1) != std::string_view::npos) return false;
  if (dash > kLongestCall) return false;
  const std::string_view ssid = call.substr(dash + 1);
  if (ssid.empty()) return openSsid;
  if (ssid.size() > 2 || !std::all_of(ssid.begin(), ssid.end(), IsDigit)) return false;
  if (ssid.front() == '0' && !zeroSsidAllowed) return false;
  const int value = std::stoi(std::string(ssid));
  return value <= kLargestSsid && (zeroSsidAllowed || value >= 1);
}

std::string StoredPath(std::string text) {
  if (!text.empty() && text.back() == ',') text.pop_back();
  if (!text.empty() && text.back() == '-') text.pop_back();
  return text;
}

}  // namespace

CheckedText CheckCallSign(std::string_view text, std::string_view lastValid, CallSignUse use) {
  const CheckedText refused{std::string(lastValid), StoredCall(lastValid, use), true};
  if (!std::all_of(text.begin(), text.end(), IsCallCharacter)) return refused;
  if (!text.empty() && text.front() == '-') {
    // The call without its leading "-" stands, but the user is told.
    CheckedText rest = CheckCallSign(text.substr(1), lastValid, use);
    rest.refused = true;
    return rest;
  }
  if (!IsValidCall(text, use == CallSignUse::Aerolink, true)) return refused;
  return {std::string(text), StoredCall(text, use), false};
}

CheckedText CheckPath(std::string_view text, std::string_view lastValid) {
  const CheckedText refused{std::string(lastValid), StoredPath(std::string(lastValid)), true};
  if (!std::all_of(text.begin(), text.end(), [](char c) { return IsCallCharacter(c) || c == ','; }))
    return refused;

  // A "," opening the text and a "-" opening a call are removed, and the user is told.
  std::string opened;
  for (char c : text) {
    const bool opensText = opened.empty();
    if ((c == ',' && opensText) || (c == '-' && (opensText || opened.back() == ','))) continue;
    opened += c;
  }
  if (opened.size() != text.size()) {
    CheckedText rest = CheckPath(opened, lastValid);
    rest.refused = true;
    return rest;
  }

  // A "-" right before a "," is dropped without a word.
  std::string path;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '-' && i + 1 < text.size() && text[i + 1] == ',')) path += text[i];

  if (std::count(path.begin(), path.end(), ',') > kMostPathCommas) return refused;
  if (path.find(",,") != std::string::npos) return refused;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = path.find(',', start);
    const bool last = comma == std::string::npos;
    const std::string_view call =
        std::string_view(path).substr(start, last ? std::string::npos : comma - start);
    if (!IsValidCall(call, false, last)) return refused;
    if (last) break;
    start = comma + 1;
  }
  return {path, StoredPath(path), false};
}

}  // namespace orb
