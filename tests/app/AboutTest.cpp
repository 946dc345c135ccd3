/*
 * Qt Test cases for the About box (Form2) and the update offer (Form4). Each case runs on a fresh
 * Program built on a FakeDesktop that records opened URLs and warnings. A modal dialog is driven
 * from a zero-delay timer queued before the dialog opens, so the timer fires inside the dialog's
 * event loop. Its lambda records position and focus and clicks buttons, and the test compares the
 * results once the dialog returns.
 */
#include "FakeDesktop.h"
#include "ModalCloser.h"

#include "app/Program.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The About box and the update offer.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        desktop = std::make_unique<FakeDesktop>();
        // Program is given the fake desktop by reference, so the desktop is made first.
        program = std::make_unique<Program>(*desktop);
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&program->Form1));
        program->Form1.move(140, 90);
        // Start-up warnings are cleared, so each case sees only its own.
        desktop->warnings.clear();
    }
    void cleanup()
    {
        // The program goes first, since it refers to the desktop.
        program.reset();
        desktop.reset();
    }

    void aboutShowsVersionAndOpensPages()
    {
        TForm2& about = program->Form2;
        // Overwritten text shows that the box sets the version itself when it opens.
        about.CurVersion->setText("design text");
        QPoint placed;
        QTimer::singleShot(0, this, [&] {
            const CloseOnReturn close(&about);
            placed = about.pos();
            QTest::mouseClick(about.CurVersion, Qt::LeftButton);
            about.BitBtn2->click();
            QVERIFY(about.isVisible());  // both leave the box open
            about.BitBtn1->click();
        });
        program->Form1.SpeedButton2->click();
        // The box opens at a fixed offset from the main window's corner.
        QCOMPARE(placed, program->Form1.pos() + QPoint(116, 109));
        QCOMPARE(about.CurVersion->text(), QStringLiteral("V6.0"));
        QVERIFY(!about.StaticText8->text().isEmpty());
        QCOMPARE(about.StaticText7->text(), QStringLiteral("Strivo Utility"));
        QCOMPARE(desktop->openedUrls.size(), 2);
        QVERIFY(desktop->openedUrls[0].toString().endsWith(QStringLiteral("?v=STRIVO25-6.0")));
        QCOMPARE(desktop->openedUrls[1].fileName(), QStringLiteral("strivois.pdf"));
        QVERIFY(desktop->openedUrls[1].isLocalFile());
        // QTRY waits until focus has come back to the main window's text input after the box
        // closes.
        QTRY_COMPARE(QApplication::focusWidget(), program->Form1.findChild<QWidget*>("BarTextInput"));
    }

    void offerButtons()
    {
        TForm4& offer = program->Form4;
        QCOMPARE(offer.windowTitle(), QStringLiteral("Update"));
        QCOMPARE(offer.StaticText4->text(), QStringLiteral("Updates are available at a 50% discount"));
        QPoint placed;
        QWidget* focused = nullptr;
        QTimer::singleShot(0, this, [&] {
            placed = offer.pos();
            focused = offer.focusWidget();
            offer.CheckUpdate->click();
        });
        // exec runs the dialog's loop, in which the queued timer fires.
        offer.exec();
        QCOMPARE(placed, program->Form1.pos() + QPoint(80, 65));
        QCOMPARE(focused, static_cast<QWidget*>(offer.CheckUpdate));
        QCOMPARE(desktop->openedUrls.size(), 1);
        QVERIFY(desktop->openedUrls[0].query().contains(QStringLiteral("p=")));
        QVERIFY(!offer.StopUpdateRequested);

        // Neither remaining button opens a URL, so the count stays 1; only StopUpdateCheck sets
        // StopUpdateRequested.
        QTimer::singleShot(0, this, [&] { offer.NoUpdate->click(); });
        offer.exec();
        QVERIFY(!offer.StopUpdateRequested);
        QTimer::singleShot(0, this, [&] { offer.StopUpdateCheck->click(); });
        offer.exec();
        QVERIFY(offer.StopUpdateRequested);
        QCOMPARE(desktop->openedUrls.size(), 1);
    }

private:
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

QTEST_MAIN(TestAbout)
#include "AboutTest.moc"
