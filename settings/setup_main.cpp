// strivo-setup: lays the Strivo folder into the user's Documents folder from
// the installation's data, adding only what is missing.

#include "app/Translations.h"
#include "settings/DataFolder.h"
#include "settings/DataInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kHelp = "Usage: strivo-setup\n"
                              "Lays out the Strivo folder in your Documents folder from the installation's\n"
                              "data (../share/strivo/data beside this program), adding only what is missing.\n"
                              "strivo-launch runs it before it starts strivo (build/bin/strivo-launch in a\n"
                              "build).\n"
                              "\n"
                              "The manual page: man strivo-setup (in a build that is not installed:\n"
                              "man -l build/man/strivo-setup.1.gz).\n";

}  // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return std::fputs(kHelp, stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
    }
    // A file size limit makes a copy fail with its reason, not end the run.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    const QString dataFolder = DataFolderPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dataFolder.isEmpty()) {
        std::fprintf(stderr, "strivo-setup: %s\n",
            qPrintable(QCoreApplication::translate("strivo-setup", "the Documents folder cannot be determined")));
        return 1;
    }
    const QString source =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/strivo/data"));
    // The tips in the language the messages are in.
    const QStringList problems = InstallDataFolder(source, dataFolder, QLocale().uiLanguages());
    for (const QString& problem : problems)
        std::fprintf(stderr, "strivo-setup: %s\n", qPrintable(problem));
    if (problems.isEmpty())
        std::printf("%s\n",
            qPrintable(QCoreApplication::translate("strivo-setup", "Strivo's data folder is %1").arg(dataFolder)));
    return problems.isEmpty() ? 0 : 1;
}
