#include "platform/Terminate.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_wakeUp[2] = {-1, -1};

// Only what is safe in a signal handler: one byte down a socket, read by
// the event loop.
void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[0], &byte, 1);
}

}  // namespace

void CloseOnTerminate(QWidget* window)
{
    if (g_wakeUp[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wakeUp) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_wakeUp[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window = QPointer<QWidget>(window)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_wakeUp[1], &byte, 1);
        // A dialog's own loop runs inside the handler that opened it; each is
        // dismissed so that handler ends before the window closes.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (!modal->close())
                break;
        }
        if (window)
            window->close();
        // The handler that opened a dialog may go on to open another: none
        // runs once the program is leaving.
        QCoreApplication::exit(0);
    });
    // Until the event loop runs nothing reads the wake-up, so SIGTERM keeps
    // its default action and ends the program at once. After the first, a
    // second SIGTERM does the same: a close that hangs cannot keep it alive.
    QTimer::singleShot(0, window, [] {
        struct sigaction action = {};
        action.sa_handler = onTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(SIGTERM, &action, nullptr);
    });
}
