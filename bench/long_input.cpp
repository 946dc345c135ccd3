// Times Make with a 1,000,000-digit input and measures the CPU the idle
// window then uses, against a plain QLineEdit taking and holding the same
// text as the baseline, in the same run. usage: long_input [DIGITS]
// (on a display with a window manager: tests/support/with_window_manager.sh)
#include "app/Program.h"
#include "drawing/BarcodeFonts.h"
#include "platform/QuietDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <climits>
#include <cstdio>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core the process uses while the event loop idles.
double idleLoad(int milliseconds)
{
    QTest::qWait(300);  // whatever was pending
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(milliseconds);
    return (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    loadBarcodeFonts();
    const int digits = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const QString input(digits, u'7');

    QLineEdit plain;
    plain.setMaxLength(INT_MAX);  // as the input field: all of it, not the first 32,767
    plain.show();
    plain.activateWindow();  // focused, so that its cursor blinks
    if (!QTest::qWaitForWindowActive(&plain))
        std::fputs("the line edit did not become active: run under a window manager\n", stderr);
    QElapsedTimer timer;
    timer.start();
    plain.setText(input);
    QApplication::processEvents();
    const double plainSet = timer.nsecsElapsed() / 1e9;
    const double plainIdle = idleLoad(3000);
    plain.hide();

    QuietDesktop desktop;
    Program program(desktop);
    TForm1& form = program.Form1;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        std::fputs("the main window did not become active: run under a window manager\n", stderr);
    form.findChild<QLineEdit*>(QStringLiteral("BarTextInput"))->setText(input);
    QApplication::processEvents();
    timer.restart();
    form.findChild<QPushButton*>(QStringLiteral("MakeBarCodeClick"))->click();
    const double make = timer.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double makeAndPaint = timer.nsecsElapsed() / 1e9;
    const double formIdle = idleLoad(3000);
    // Again, with the last barcode still shown, as when the user changes an
    // option and makes it once more.
    timer.restart();
    form.findChild<QPushButton*>(QStringLiteral("MakeBarCodeClick"))->click();
    const double again = timer.nsecsElapsed() / 1e9;

    std::printf("digits: %d\n", digits);
    std::printf(
        "Make returns in %.3f s (painted after %.3f s); a plain line edit takes the text in %.3f s: ratio %.2f\n", make,
        makeAndPaint, plainSet, make / plainSet);
    std::printf("Make again over the shown barcode: %.3f s: ratio %.2f\n", again, again / plainSet);
    std::printf("idle: main window %.1f%% of a core, plain line edit %.1f%%\n", formIdle * 100, plainIdle * 100);
    return 0;
}
