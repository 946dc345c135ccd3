#include "output/BarcodeFonts.h"
#include "app/Strivo.h"
#include "info/tips.h"
#include "output/graphic.h"
#include "output/labels.h"
#include "output/warning.h"
#include "platform/Desktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QMessageBox>

#include <exception>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("strivo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Strivo"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));

    loadBarcodeFonts();
    SystemDesktop desktop;
    try {
        TForm1 form1(desktop);
        TWarningBox warningBox(&form1);
        form1.WarningBox = &warningBox;
        TTip tip(desktop, &form1);
        form1.Tip = &tip;
        TForm3 form3(desktop, &form1, form1.BarCodeOut, form1.BarTextInput);
        form1.Form3 = &form3;
        TConvert2 convert2(desktop, &form1, [&form1] { return form1.exportRequest(); });
        form1.Convert2 = &convert2;
        form1.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        desktop.showError(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
