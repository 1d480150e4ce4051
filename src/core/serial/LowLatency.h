#pragma once
// Low-latency delivery of received bytes. Many serial cables are USB adapters whose driver holds
// received bytes for up to 16 ms before passing them on; with one short answer per command that
// wait adds up to many seconds over a whole read. Linux serial drivers take a low-latency flag
// that makes them pass each byte on at once.

namespace orb {

enum class LowLatencyResult {
  Enabled,      // the driver now delivers at once (or already did)
  Unsupported,  // the driver or the device refuses (a pseudo-terminal, a plain UART driver)
};

// Asks the driver of the open serial device `fd` for low-latency delivery. Never fails loudly:
// a refusal leaves the device as it was. `switchedOn`, when given, tells whether this call
// turned the flag on (false when it was on already or could not be set).
LowLatencyResult RequestLowLatency(int fd, bool* switchedOn = nullptr);

// Gives the device back the latency it had: clears the low-latency flag that RequestLowLatency
// switched on. Call it before the port is closed; a refusal is ignored.
void ReleaseLowLatency(int fd);

}  // namespace orb
