#include "serial/LowLatency.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace orb {

LowLatencyResult RequestLowLatency(int fd) {
#ifdef __linux__
  if (fd < 0) return LowLatencyResult::Unsupported;
  serial_struct settings{};
  if (::ioctl(fd, TIOCGSERIAL, &settings) != 0) return LowLatencyResult::Unsupported;
  if ((settings.flags & ASYNC_LOW_LATENCY) != 0) return LowLatencyResult::Enabled;
  settings.flags |= ASYNC_LOW_LATENCY;
  if (::ioctl(fd, TIOCSSERIAL, &settings) != 0) return LowLatencyResult::Unsupported;
  return LowLatencyResult::Enabled;
#else
  (void)fd;
  return LowLatencyResult::Unsupported;
#endif
}

}  // namespace orb
