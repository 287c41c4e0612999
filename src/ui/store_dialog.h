// Storing what a pupil typed into a data file: in one short locked step,
// with a word when another copy of the program keeps the pupil waiting, and
// on a failure the cause named and the typed work kept until the pupil
// chooses to try again (J) or to give it up (N).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace ui {

struct StoreRequest {
  std::string_view fileName;  // the data file (code page 437)
  std::string_view subject;   // how the messages name it: "Die Datei nomen.lat"
  std::string_view unsaved;   // what a failure leaves unstored, as a sentence
};

enum class Stored {
  yes,           // stored; the screen is as the caller left it
  afterMessage,  // stored after a message, which the caller draws over
  givenUp,       // not stored, the pupil gave it up: the screen is left cleared
};

// What a failed store of a typed record leaves.
inline constexpr std::string_view typedWorkKept = "Ihre Eingabe ist noch nicht gespeichert, aber aufbewahrt.";

// How long a store waits on the lock before it says why it waits.
inline constexpr int quietLockWaitMs = 1'000;

// Lines added to the end of the file, or its whole content replaced.
Stored storeLines(const StoreRequest& request, const std::vector<std::string>& lines);
Stored storeContent(const StoreRequest& request, std::string_view content);

// The message of a failed store: one or two lines (code page 437), the
// second may be empty.
struct StoreMessage {
  std::string first;
  std::string second;
};
StoreMessage storeFailureMessage(std::string_view subject, const platform::StoreFailure& failure);

// "Ein anderes Linguatrix speichert gerade in ...", shown while a store waits.
std::string storeWaitingMessage(std::string_view fileName);

}  // namespace ui
