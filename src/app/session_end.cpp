#include "app/session_end.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "app/mainform.h"
#include "files/atomic_file.h"

namespace trevalo {

namespace {

// The signal handler may only write a byte; the event loop, a dialog's included, reads it.
int signalPipe[2] = {-1, -1};

void OnSignal(int number)
{
    const char byte = static_cast<char>(number);
    (void)!write(signalPipe[1], &byte, 1);
}

template <class Visit>
void ForEachWindow(Visit&& visit)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Tmainform*>(widget)) visit(*form);
}

}  // namespace

void EndForSignal(bool exit)
{
    ForEachWindow([](Tmainform& form) { form.KeepForRecoveryNow(); });
    if (!exit) return;
    // A save or an export under way is given up: nothing it was writing is left beside the user's files.
    RemoveTemporariesBeingWritten();
    std::fflush(nullptr);
    ::_exit(0);  // at once: no question, no dialog's loop left to unwind
}

void KeepWorkWhenTheRunEnds(QGuiApplication& application)
{
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [](QSessionManager&) { ForEachWindow([](Tmainform& form) { form.SessionEnding(); }); });
    // Without the pair no handler is installed, and the signals act as they did before.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { EndForSignal(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the socket pair and its notifier are ready for the first byte.
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
}

}  // namespace trevalo
