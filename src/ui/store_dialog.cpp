/*
 * Stores lines or a whole content in a file and, when that fails, asks the pupil whether to try
 * again. storeLines and storeContent wrap their data in an Attempt and share one loop in store,
 * which ends with success or with the pupil giving up. A file locked by another copy gets a short
 * silent wait, then a longer one under a message. The failure of the last try is turned into text
 * by storeFailureMessage.
 */
#include "ui/store_dialog.h"

#include <string>

#include "platform/console.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace ui {

namespace {

// One of two jobs: a non-null lines means appending, and content is then ignored. Both members
// only refer to the caller's data, which has to outlive the attempts.
struct Attempt {
  const std::vector<std::string>* lines = nullptr;  // appended, or else
  std::string_view content;                         // the whole new content
};

bool tryOnce(const StoreRequest& request, const Attempt& attempt, platform::StoreFailure& failure, int lockWaitMs) {
  if (attempt.lines) return platform::tryAppendLinesSafely(request.fileName, *attempt.lines, failure, lockWaitMs);
  return platform::tryReplaceFileSafely(request.fileName, attempt.content, failure, lockWaitMs);
}

// The message colours come after clearScreen because clearing leaves the background black. The
// text then starts at row 3.
void startMessage() {
  useWhiteText();
  clearScreen();
  useYellowText();
  useRedBackground();
  platform::gotoXY(1, 3);
}

// The message and the question; true for J, false for N. Other keys are
// not taken for an answer: giving up typed work needs the N.
bool askTryAgain(const StoreMessage& message, std::string_view unsaved) {
  startMessage();
  platform::writeLine(message.first);
  if (!message.second.empty()) platform::writeLine(message.second);
  if (!unsaved.empty()) platform::writeLine(unsaved);
  // Leaves one blank row above the question: after two unwrapped lines at rows 3 and 4 the cursor
  // is at row 5, and the question goes to row 6.
  platform::gotoXY(1, platform::whereY() + 1);
  useWhiteText();
  useGreenBackground();
  platform::write("Noch einmal versuchen (J) oder aufgeben (N)?");
  useBlackBackground();
  const bool again = askYesNo({.answers = Answers::onlyJOrN});
  clearScreen();
  return again;
}

// messageShown records whether the caller's screen was overwritten, by the waiting message or by a
// question in an earlier round, so that success can be reported as afterMessage and the caller
// knows its picture is gone.
Stored store(const StoreRequest& request, const Attempt& attempt) {
  bool messageShown = false;
  for (;;) {
    platform::StoreFailure failure;
    bool stored = tryOnce(request, attempt, failure, quietLockWaitMs);
    if (!stored && failure.problem == platform::StoreProblem::busy) {
      // Another copy of the program is storing into the file: a store takes
      // milliseconds, so a longer wait is said, and then waited on.
      startMessage();
      platform::writeLine(storeWaitingMessage(request.fileName));
      useBlackBackground();
      // Called before the next try, which may block for the rest of the lock wait, so that the
      // message is visible meanwhile.
      platform::showScreenNow();
      messageShown = true;
      // Clears the busy result, so that the failure reported below is that of the second try.
      failure = {};
      // Waits only for what the quiet try left over: together the two come to storeLockWaitMs, the
      // time the busy message names.
      stored = tryOnce(request, attempt, failure, platform::storeLockWaitMs - quietLockWaitMs);
    }
    if (stored) return messageShown ? Stored::afterMessage : Stored::yes;
    // On J the loop starts afresh, again with the short quiet wait.
    if (!askTryAgain(storeFailureMessage(request.subject, failure), request.unsaved)) return Stored::givenUp;
    messageShown = true;
  }
}

}  // namespace

Stored storeLines(const StoreRequest& request, const std::vector<std::string>& lines) {
  return store(request, Attempt{.lines = &lines, .content = {}});
}

// lines stays null here, which selects replacing even when content is empty.
Stored storeContent(const StoreRequest& request, std::string_view content) {
  return store(request, Attempt{.content = content});
}

StoreMessage storeFailureMessage(std::string_view subject, const platform::StoreFailure& failure) {
  using platform::StoreProblem;
  auto message = [](std::string first, std::string_view second = {}) {
    return StoreMessage{std::move(first), std::string(second)};
  };
  const std::string cannotWrite = joined({subject, " kann nicht geschrieben werden:"});
  switch (failure.problem) {
    case StoreProblem::writeProtected: return message(joined({subject, " ist schreibgeschützt."_cp}));
    case StoreProblem::busy:
      // Whole seconds: the division drops a remainder, so 1500 ms would read as 1.
      return message(joined({subject, " ist seit ", std::to_string(platform::storeLockWaitMs / 1000),
                             " Sekunden von einem anderen Linguatrix gesperrt."}),
                     "Hängt das andere Linguatrix, beenden Sie es bitte."_cp);
    case StoreProblem::lockFileInTheWay:
      return message(joined({"Die Sperrdatei ", failure.fileName, " ist keine gewöhnliche Datei."_cp}),
                     "Bitte entfernen Sie, was unter diesem Namen steht.");
    case StoreProblem::notAFile:
      return message(joined({"Unter dem Namen ", failure.fileName, " gibt es schon etwas, das keine Datei ist."}));
    case StoreProblem::unreadable: return message(joined({subject, " fehlt oder lässt sich nicht lesen."_cp}));
    case StoreProblem::folderDenied: return message(cannotWrite, "Der Ordner ist schreibgeschützt."_cp);
    case StoreProblem::diskFull: return message(cannotWrite, "Der Datenträger ist voll."_cp);
    // Shares the general write error text after the switch, so the pupil gets a message even if no
    // problem was recorded.
    case StoreProblem::none:
    case StoreProblem::writeError: break;
  }
  return message(cannotWrite, "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten."_cp);
}

std::string storeWaitingMessage(std::string_view fileName) {
  return joined({"Ein anderes Linguatrix speichert gerade in ", fileName, ". Bitte warten ..."});
}

}  // namespace ui
