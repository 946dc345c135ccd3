#include "FakeDesktop.h"

#include "app/Program.h"

#include <QImageReader>
#include <QLabel>
#include <QtTest>

#include <memory>

// The dialogs the program makes at start decode their pictures only when
// first shown, not when the main window is, and are then drawn as before: at
// the picture's size, with it.
class TestDialogPictures : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        desktop = std::make_unique<FakeDesktop>();
        program = std::make_unique<Program>(*desktop);
    }
    void cleanup()
    {
        program.reset();
        desktop.reset();
    }

    void shownWithItsPicture_data();
    void shownWithItsPicture();

private:
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

void TestDialogPictures::shownWithItsPicture_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("pictureSized");  // the dialog is exactly as large as its picture

    QTest::addRow("Tip of the Day") << "Tip"
                                    << ":/info/tip.png" << true;
    QTest::addRow("About") << "Form2"
                           << ":/info/about.png" << true;
    QTest::addRow("Update") << "Form4"
                            << ":/info/update.png" << false;
}

void TestDialogPictures::shownWithItsPicture()
{
    QFETCH(const QString, dialog);
    QFETCH(const QString, picture);
    QFETCH(const bool, pictureSized);

    auto* window = program->Form1.findChild<QDialog*>(dialog);
    QVERIFY(window);
    auto* image = window->findChild<QLabel*>("Image1");
    QVERIFY(image);
    // Showing the main window polishes every child, the dialogs among them.
    program->Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    QVERIFY2(image->pixmap().isNull(), "decoded before the dialog was shown");

    const QImage expected(picture);
    QVERIFY(!expected.isNull());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(image->pixmap().toImage().convertToFormat(expected.format()), expected);
    QVERIFY(image->width() >= expected.width() && image->height() >= expected.height());
    if (pictureSized)
        QCOMPARE(window->size(), expected.size());
    else
        QVERIFY(window->width() >= expected.width() && window->height() > expected.height());
    window->hide();
}

QTEST_MAIN(TestDialogPictures)
#include "TestDialogPictures.moc"
