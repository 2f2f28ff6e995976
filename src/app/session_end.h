#pragma once
// The ends of a run that do not come through the window: the desktop session ending, and the signals
// that ask a program to end (SIGTERM, SIGHUP, SIGINT). Each keeps every window's unsaved scene as a
// recovery copy, and neither asks the user anything.
class QGuiApplication;

namespace trevalo {

// From here on: at the session's end every window writes its copy and then closes unasked; on one of
// the signals every window writes its copy and the program ends at once with status 0, even with a
// dialog open.
void KeepWorkWhenTheRunEnds(QGuiApplication& application);

// What a signal does once it reaches the event loop; the process ends only when `exit` is true.
void EndForSignal(bool exit = true);

}  // namespace trevalo
