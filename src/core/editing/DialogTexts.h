#pragma once
// Messages and prompts of the record editors, exactly as the user sees them.

namespace orb {

inline constexpr const char* kInvalidFrequencyText =
    "Invalid Frequency.\nPlease check and try again.";
inline constexpr const char* kInvalidOffsetText = "Invalid Offset.\nPlease check and try again.";
inline constexpr const char* kFrequencyRoundedText = "Frequency is rounded.";
inline constexpr const char* kInvalidCharacterText =
    "Invalid character.\nPlease check and try again.";
inline constexpr const char* kInvalidChannelText =
    "Invalid channel Number.\nPlease check and try again.";
// Asked before moving to another entry with unsaved changes.
inline constexpr const char* kMovePromptText =
    "The contents has been changed.\nDo you want to change?";
// Asked before closing with unsaved changes. Unlike the move prompt it ends with a blank; the
// two texts are kept apart on purpose.
inline constexpr const char* kClosePromptText =
    "The contents has been changed.\nDo you want to change? ";

}  // namespace orb
