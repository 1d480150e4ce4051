#pragma once
// Page Up / Page Down / Home / End inside the record editors: the next entry (the last wraps to
// the first), the previous one (the first wraps to the last), the first and the last.

namespace orb {

enum class NavigationKey { PageUp, PageDown, Home, End };

// `current` and the result count from 0 to `count` - 1.
inline int NavigateTo(NavigationKey key, int current, int count) {
  if (count <= 0) return 0;
  switch (key) {
    case NavigationKey::PageUp:
      return current + 1 >= count ? 0 : current + 1;
    case NavigationKey::PageDown:
      return current <= 0 ? count - 1 : current - 1;
    case NavigationKey::Home:
      return 0;
    case NavigationKey::End:
      return count - 1;
  }
  return current;
}

}  // namespace orb
