#include "app/Program.h"
#include "app/Translations.h"
#include "drawing/BarcodeFonts.h"
#include "platform/Desktop.h"
#include "platform/Terminate.h"
#include "product/Vendor.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// Asked before Qt starts, so that it answers without a display.
bool helpAsked(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return true;
    }
    return false;
}

// Started alone the program finds no data folder for a new user, so the
// launcher that lays it out first is what to start.
constexpr const char* kHelp = "Usage: strivo [Qt options]\n"
                              "Makes Interleaved 2 of 5 and ITF-14 barcodes for the Strivo barcode fonts.\n"
                              "\n"
                              "Start it with strivo-launch (build/bin/strivo-launch in a build), which first\n"
                              "lays out your Strivo folder in Documents with strivo-setup, never overwriting\n"
                              "your files; started alone, strivo warns when that folder is missing.\n"
                              "\n"
                              "The manual page: man strivo (in a build that is not installed:\n"
                              "man -l build/man/strivo.1.gz).\n";

}  // namespace

int main(int argc, char* argv[])
{
    if (helpAsked(argc, argv))
        return std::fputs(kHelp, stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
    // A file size limit makes writes fail with an error we report, rather
    // than end the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("strivo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Strivo"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    InstallTranslations(app);

    // The window shows no barcode until Make: each family is loaded when
    // first used, not all 25 before the window is drawn.
    loadBarcodeFontsWhenUsed();
    SystemDesktop desktop;
    try {
        Program program(desktop);
        CloseOnTerminate(&program.Form1);
        program.Form1.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        desktop.showError(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
