// Opens a file as the label dialog opens a template, through the real
// desktop: "template_probe FILE". Exit status 0 when something was started.

#include "platform/Desktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SystemDesktop desktop;
    return desktop.openFromTemplate(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
