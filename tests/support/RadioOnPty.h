#pragma once
// The simulated radio serving a pseudo-terminal from its own thread until stopped: the peer of
// every transfer test that runs the real serial component.

#include <QString>
#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "image/RadioImage.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"

namespace orb {

class RadioOnPty {
 public:
  explicit RadioOnPty(SimulatedRadioOptions options = {}, PtyLinkOptions link = {})
      : radio(std::move(options)), link_(std::move(link)) {
    Start();
  }
  // A radio that holds `memory` from the first command on.
  RadioOnPty(SimulatedRadioOptions options, const RadioImage& memory, PtyLinkOptions link = {})
      : radio(std::move(options)), link_(std::move(link)) {
    radio.Memory() = memory;
    Start();
  }
  ~RadioOnPty() { Stop(); }
  RadioOnPty(const RadioOnPty&) = delete;
  RadioOnPty& operator=(const RadioOnPty&) = delete;

  bool Opened() const { return opened_; }
  QString Port() const { return QString::fromStdString(link_.PortPath()); }
  long LineSpeed() const { return link_.LineSpeed(); }
  // After this the radio may be inspected from the test.
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  SimulatedRadio radio;

 private:
  void Start() {
    std::string error;
    opened_ = link_.Open(error);
    if (opened_) thread_ = std::thread([this] { link_.Serve(radio, stop_); });
  }

  PtyLink link_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  bool opened_ = false;
};

}  // namespace orb
