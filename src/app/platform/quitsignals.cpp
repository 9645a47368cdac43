// SPDX-License-Identifier: GPL-3.0-or-later
#include "quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tavi {

namespace {

int signalPipe[2] = {-1, -1}; // written by the handler, read by the event loop

void onSignal(int number)
{
    // Only what is safe in a signal handler: one byte into the pipe.
    const char byte = static_cast<char>(number);
    if (::write(signalPipe[0], &byte, 1) != 1)
        ::_exit(128 + number); // the loop cannot be told: end at once, as without a handler
}

} // namespace

void quitOnTerminationSignals()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        char byte = 0;
        if (::read(signalPipe[1], &byte, 1) == 1) {
            notifier->setEnabled(false);
            // A second signal finds the default action again.
            for (const int number : {SIGTERM, SIGHUP, SIGINT})
                std::signal(number, SIG_DFL);
            QCoreApplication::exit(128 + byte);
        }
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
}

} // namespace tavi
