// Drives one main window through Make, Copy and option changes many times
// and reports how much the process grew. usage: soak [CYCLES] [MAX_GROWTH_%]
#include "FakeDesktop.h"
#include "app/Program.h"
#include "app/Strivo.h"
#include "drawing/BarcodeFonts.h"
#include "encoding/FontSelection.h"
#include "output/warning.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

// Resident size in KiB, after handing freed memory back so that only what
// is still held counts.
long residentKiB()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Lets the window repaint and finish what it put off, as the event loop of
// the running program does between two clicks. processEvents() alone never
// runs deferred deletes, which would pile up as if leaked.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class Soak {
public:
    explicit Soak(TForm1& form)
        : m_form(form)
    {
    }

    // One cycle: a new number of the length the chosen kind takes (every
    // tenth one a number it refuses), Make, Copy, then one option change
    // that re-styles or clears what is shown.
    void cycle(int n)
    {
        const QString digits = QString::number(100000000000000LL + n * 7919LL);
        const bool odd = m_form.ITF14->isChecked() || m_form.CheckBox1->isChecked();
        const bool refused = n % 10 == 0;
        const int length = odd != refused ? 13 : 12;
        m_form.BarTextInput->setText(digits.right(length));
        m_form.MakeBarCodeClick->click();
        m_form.CopyClipBoard->click();
        const bool copied = m_form.barcodeMade() && QApplication::clipboard()->text() == m_form.BarTextOut->text();
        if (copied == refused)
            ++failures;
        switch (n % 9) {
        case 0:
            m_form.StandardButton->click();
            break;
        case 1:
            m_form.HumanButton->click();
            break;
        case 2:
            m_form.BearerBox->click();
            break;
        case 3:
            m_form.CheckBox1->click();
            break;
        case 4:
            m_form.ITF14->click();
            break;
        case 5:
            m_form.HumanButton->click();
            break;
        case 6:
            m_form.SizeB->click();
            break;
        case 7:
            m_form.SizeF->click();
            break;
        case 8:
            m_form.PointSize->setCurrentIndex((n / 9) % m_form.PointSize->count());
            break;
        }
        settle();
    }

    // Makes every digit pair at every listed size in every family the cycles
    // reach (each kind, with and without bearer bars, heights B and F), in
    // numbers of the lengths the cycles use. The preview caches a glyph for
    // each quarter-pixel position it is drawn at, so each pair is made at two
    // places in the number; the positions left for the cycles to fill are a
    // few hundred bytes each (one bit a pixel).
    void makeEveryPair()
    {
        QRadioButton* const kinds[] = {m_form.StandardButton, m_form.HumanButton, m_form.ITF14};
        for (QRadioButton* kind : kinds) {
            kind->click();
            if (m_form.CheckBox1->isChecked())
                m_form.CheckBox1->click();
            for (bool bearer : {false, true}) {
                if (m_form.BearerBox->isChecked() != bearer)
                    m_form.BearerBox->click();
                for (QRadioButton* height : {m_form.SizeB, m_form.SizeF}) {
                    height->click();
                    for (int size = 0; size < m_form.PointSize->count(); ++size) {
                        m_form.PointSize->setCurrentIndex(size);
                        for (int shift : {0, 3})
                            makePairs(shift, kind == m_form.ITF14);
                    }
                }
            }
        }
    }

    int failures = 0;

private:
    // Six pairs a number, from the shift-th on: 00 01 .. 05, 06 .. 11, and
    // so on round to where it began. An ITF-14 number takes a 13th digit,
    // which pairs with its check digit.
    void makePairs(int shift, bool itf14)
    {
        for (int first = shift; first < 100 + shift; first += 6) {
            QString digits;
            for (int pair = first; pair < first + 6; ++pair)
                digits += QStringLiteral("%1").arg(pair % 100, 2, 10, QLatin1Char('0'));
            if (itf14)
                digits += QLatin1Char('0');
            m_form.BarTextInput->setText(digits);
            m_form.MakeBarCodeClick->click();
            if (!m_form.barcodeMade())
                ++failures;
            settle();
        }
    }

    TForm1& m_form;
};

// Says where the barcode fonts come from; false unless each family
// resolves to exactly one font file.
bool reportFonts()
{
    const QString own = QDir(barcodeFontFolder()).canonicalPath();
    int installed = 0;
    int faces = 0;
    for (const std::string& name : AllFontFamilies()) {
        const QStringList files = fontFilesOffering(QString::fromStdString(name));
        faces += int(files.size());
        if (files.size() == 1 && QFileInfo(files.first()).canonicalPath() != own)
            ++installed;
    }
    const int families = int(AllFontFamilies().size());
    if (installed == 0)
        std::printf("soak: barcode fonts not installed for the desktop; the program uses its own copies\n");
    else
        std::printf(
            "soak: barcode fonts installed for the desktop; %d of %d families used from there\n", installed, families);
    if (faces != families) {
        std::fprintf(stderr, "soak: %d font files for %d barcode families\n", faces, families);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const double allowed = argc > 2 ? std::atof(argv[2]) : 2.0;
    loadBarcodeFonts();
    if (!reportFonts())
        return 1;

    QTemporaryDir home;
    FakeDesktop desktop;
    desktop.documents = home.path();
    Program program(desktop);
    TForm1& form = program.Form1;
    program.WarningBox.NoWarningBox->setChecked(true);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "soak: the window was never shown\n");
        return 2;
    }

    Soak soak(form);
    // Warm-up: every code path once and every pair at every size, so that
    // what is made once per run, the glyphs above all, is in the baseline.
    for (int n = 0; n < 100; ++n)
        soak.cycle(n);
    soak.makeEveryPair();
    const long before = residentKiB();
    for (int n = 1; n <= cycles; ++n) {
        soak.cycle(100 + n);
        if (n % 250 == 0 && n < cycles)
            std::printf("soak: after %d cycles %ld KiB\n", n, residentKiB());
    }
    const long after = residentKiB();

    const double growth = 100.0 * double(after - before) / double(before);
    std::printf("soak: %d cycles, resident %ld KiB -> %ld KiB, growth %.2f%% (limit %.1f%%)\n", cycles, before, after,
        growth, allowed);
    if (soak.failures) {
        std::fprintf(stderr, "soak: %d cycles did not make and copy their barcode\n", soak.failures);
        return 1;
    }
    return growth < allowed ? 0 : 1;
}
