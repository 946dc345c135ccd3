// A program that closes on SIGTERM, made to hang where a real one might:
// "idle" runs its event loop, "before-loop" hangs before the loop starts,
// "stuck" hangs inside an event handler. It prints "ready" once it is there.

#include "platform/Terminate.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// A hang that a signal handler does not cut short, as a blocking call that
// is restarted after the handler.
void hang()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "idle";
    const auto ready = [] {
        std::puts("ready");
        std::fflush(stdout);
    };
    QWidget window;
    CloseOnTerminate(&window);
    window.show();
    if (std::strcmp(mode, "before-loop") == 0) {
        ready();
        hang();
    } else if (std::strcmp(mode, "stuck") == 0) {
        QTimer::singleShot(100, [&] {
            ready();
            hang();
        });
    } else {
        QTimer::singleShot(100, ready);
    }
    return QApplication::exec();
}
