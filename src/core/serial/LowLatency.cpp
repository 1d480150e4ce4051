/*
 * Sets and clears the serial driver's low-latency flag by reading the settings with TIOCGSERIAL
 * and writing them back with TIOCSSERIAL; off Linux both calls do nothing.
 */
#include "serial/LowLatency.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace orb {

LowLatencyResult RequestLowLatency(int fd, bool* switchedOn) {
  if (switchedOn) *switchedOn = false;
#ifdef __linux__
  if (fd < 0) return LowLatencyResult::Unsupported;
  serial_struct settings{};
  if (::ioctl(fd, TIOCGSERIAL, &settings) != 0) return LowLatencyResult::Unsupported;
  // Already set: reported Enabled without a write, and switchedOn stays false.
  if ((settings.flags & ASYNC_LOW_LATENCY) != 0) return LowLatencyResult::Enabled;
  settings.flags |= ASYNC_LOW_LATENCY;
  if (::ioctl(fd, TIOCSSERIAL, &settings) != 0) return LowLatencyResult::Unsupported;
  if (switchedOn) *switchedOn = true;
  return LowLatencyResult::Enabled;
#else
  (void)fd;
  return LowLatencyResult::Unsupported;
#endif
}

void ReleaseLowLatency(int fd) {
#ifdef __linux__
  if (fd < 0) return;
  serial_struct settings{};
  if (::ioctl(fd, TIOCGSERIAL, &settings) != 0) return;
  // Already clear: no write is made.
  if ((settings.flags & ASYNC_LOW_LATENCY) == 0) return;
  settings.flags &= ~ASYNC_LOW_LATENCY;
  ::ioctl(fd, TIOCSSERIAL, &settings);
#else
  (void)fd;
#endif
}

}  // namespace orb
