#pragma once
// Every message the program gives the user, exactly as it reads: the message boxes of the
// windows, the lines the command-line tools print and the texts of the serial port's errors.
// Windows and tools take them from here, so a message reads the same wherever it comes up.

#include <string>
#include <string_view>

namespace orb {

// Files.
inline constexpr const char* kFileOpenErrorText = "File Open error.";
inline constexpr const char* kFileWriteErrorText = "File write error.";
inline constexpr const char* kSaveChangesQuestionText =
    "Data is changed.\nDo you want to save the changes?";
inline constexpr const char* kNoDefaultPrinterText = "There is no default printer.";
inline constexpr const char* kPrintJobRefusedText =
    "The listing was not printed: the printer or the print system refused the job.";

// Entries refused by the pages and editors.
inline constexpr const char* kInvalidCharacterText =
    "Invalid character.\nPlease check and try again.";
inline constexpr const char* kInvalidDataText = "Invalid data.\nPlease check and try again.";
inline constexpr const char* kInvalidFrequencyText =
    "Invalid Frequency.\nPlease check and try again.";
inline constexpr const char* kInvalidOffsetText = "Invalid Offset.\nPlease check and try again.";
inline constexpr const char* kFrequencyRoundedText = "Frequency is rounded.";
inline constexpr const char* kInvalidChannelText =
    "Invalid channel Number.\nPlease check and try again.";
// A paste into a row the staged channel does not fit, or of nothing.
inline constexpr const char* kInvalidFunctionText = "Invalid function.";
// Asked before an editor moves to another entry with unsaved changes.
inline constexpr const char* kMovePromptText =
    "The contents has been changed.\nDo you want to change?";
// Asked before an editor closes with unsaved changes. Unlike the move prompt it ends with a
// blank; the two texts are kept apart on purpose.
inline constexpr const char* kClosePromptText =
    "The contents has been changed.\nDo you want to change? ";

// Transfers with the radio.
inline constexpr const char* kWriteQuestionText = "Do you want to write the data to the radio?";
inline constexpr char kTimeoutMessage[] = "Communication timeout error.";
inline constexpr char kInvalidRadioMessage[] = "The radio is invalid.\nPlease check and try again.";
inline constexpr char kInvalidPortMessage[] = "COM port is invalid.\nPlease check and try again.";
// A port that cannot be used, named by the user's choice ("COM3") or as "COM port".
inline constexpr const char* kAnyPortName = "COM port";
inline std::string PortStatusText(std::string_view portName) {
  return std::string(portName) + " is invalid.\nPlease check comport status.";
}

// The serial port's errors. The two with "%d" take the device's error mask.
inline constexpr const char* kCommOpenFailedText = "CommOpen Error,invalid HANDLE:0xFFFFFFFF";
inline constexpr const char* kCommNotStartedText = "Have not started communications";
inline constexpr const char* kReadTimeoutText = "Read data Timeout";
inline constexpr const char* kReadErrorFormat = "Communication Read Error  ErrorMask=%d";
inline constexpr const char* kWriteTooLargeText = "Too much write data";
inline constexpr const char* kWriteTimeoutText = "Write data Timeout";
inline constexpr const char* kWriteErrorFormat = "Communication Write Error  ErrorMask=%d";

// Second lines under a transfer's failure message: what probably happened, what to check.
inline constexpr char kSerialErrorHint[] =
    "The radio or the cable stopped answering: check that the cable is plugged in and the radio "
    "is on.";
inline constexpr char kTimeoutHint[] =
    "The radio did not answer, or its answers arrived garbled: check that the radio is on, that "
    "the cable is plugged in firmly and that the speed is the radio's.";

}  // namespace orb
