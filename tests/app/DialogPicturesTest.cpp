#include "FakeDesktop.h"

#include "app/Program.h"

#include "info/PictureLabel.h"

#include <QPainter>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Picture)

// The dialogs with a picture behind them show it at its designed size.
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
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("pictureSized");  // the dialog is exactly as large as its picture

    QTest::addRow("Tip of the Day") << "Tip" << Picture::Tip << true;
    QTest::addRow("About") << "Form2" << Picture::About << true;
    QTest::addRow("Update") << "Form4" << Picture::Update << false;
}

void TestDialogPictures::shownWithItsPicture()
{
    QFETCH(const QString, dialog);
    QFETCH(const Picture, picture);
    QFETCH(const bool, pictureSized);

    auto* window = program->Form1.findChild<QDialog*>(dialog);
    QVERIFY(window);
    auto* image = window->findChild<PictureLabel*>("Image1");
    QVERIFY(image);
    QCOMPARE(image->picture(), picture);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize designed = PictureSize(picture);
    QVERIFY(image->width() >= designed.width() && image->height() >= designed.height());
    if (pictureSized)
        QCOMPARE(window->size(), designed);
    else
        QVERIFY(window->width() >= designed.width() && window->height() > designed.height());
    // What the label shows is the picture, under whatever stands on it: the
    // corners of the background, where no control stands, match it.
    QImage expected(image->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&expected);
    PaintPicture(painter, picture, image->size());
    painter.end();
    const QImage shown = image->grab().toImage().convertToFormat(expected.format());
    for (const QPoint corner : {QPoint(2, 2), QPoint(image->width() - 3, image->height() - 3)})
        QCOMPARE(shown.pixel(corner), expected.pixel(corner));
    window->hide();
}

QTEST_MAIN(TestDialogPictures)
#include "DialogPicturesTest.moc"
