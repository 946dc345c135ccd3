#pragma once

#include "app/Strivo.h"
#include "info/About.h"
#include "info/tips.h"
#include "info/update.h"
#include "output/FontInstall.h"
#include "output/graphic.h"
#include "output/labels.h"
#include "output/warning.h"

#include <QLineEdit>
#include <QTextEdit>

// The program's windows, each made once in the order the program entry
// makes them: the main window first, then every dialog, all living until
// the program ends.
struct Program {
    explicit Program(Desktop& desktop)
        : FontOffer(desktop)
        , Form1(desktop)
        , WarningBox(&Form1)
        , Tip(desktop, &Form1)
        , Form2(desktop, &Form1, Form1.BarTextInput)
        , Form3(desktop, &Form1, Form1.BarCodeOut, Form1.BarTextInput)
        , Convert2(
              desktop, &Form1, [this] { return Form1.exportRequest(); }, [this] { return Form1.pointSizeQuietly(); })
        , Form4(desktop, &Form1, Form1.BarTextInput)
    {
        Form1.attach({WarningBox, Tip, Form2, Form3, Convert2, Form4});
        // Copy and Labels share it: one offer a run between them.
        Form1.setFontOffer(&FontOffer);
        Form3.setFontOffer(&FontOffer);
    }

    FontInstallOffer FontOffer;
    TForm1 Form1;
    TWarningBox WarningBox;
    TTip Tip;
    TForm2 Form2;
    TForm3 Form3;
    TConvert2 Convert2;
    TForm4 Form4;
};
