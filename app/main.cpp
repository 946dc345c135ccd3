#include "app/Program.h"
#include "app/Translations.h"
#include "drawing/BarcodeFonts.h"
#include "platform/Desktop.h"
#include "platform/Terminate.h"
#include "product/Vendor.h"

#include <QApplication>

#include <csignal>
#include <exception>

int main(int argc, char* argv[])
{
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
