#include "platform/ThemeIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

// Theme icons are looked up when first drawn or measured, not when made, and
// fall back to the bundled picture where the theme has none.
class TestThemeIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void looksUpWhenDrawn_data();
    void looksUpWhenDrawn();

private:
    // Puts a 16-pixel icon NAME of COLOUR into the test theme.
    void addThemeIcon(const QString& name, QColor colour);

    QTemporaryDir themes;
    QTemporaryDir pictures;
    QString fallback;
};

void TestThemeIcon::initTestCase()
{
    QVERIFY(themes.isValid() && pictures.isValid());
    const QString theme = themes.filePath(QStringLiteral("test"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
    index.close();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("test"));

    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    fallback = pictures.filePath(QStringLiteral("fallback.png"));
    QVERIFY(picture.save(fallback, "PNG"));
}

void TestThemeIcon::addThemeIcon(const QString& name, QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(themes.filePath(QStringLiteral("test/16x16/actions/%1.png").arg(name)), "PNG"));
}

void TestThemeIcon::looksUpWhenDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inTheme");  // added to the theme after the icon is made
    QTest::addColumn<bool>("withFallback");
    QTest::addColumn<QColor>("drawn");  // invalid: nothing drawn
    QTest::addColumn<bool>("null");

    QTest::addRow("theme icon, with fallback") << "strivo-a" << true << true << QColor(Qt::red) << false;
    QTest::addRow("theme icon, no fallback") << "strivo-b" << true << false << QColor(Qt::red) << false;
    QTest::addRow("no theme icon, fallback") << "strivo-c" << false << true << QColor(Qt::blue) << false;
    QTest::addRow("no theme icon, no fallback") << "strivo-d" << false << false << QColor() << true;
}

void TestThemeIcon::looksUpWhenDrawn()
{
    QFETCH(const QString, name);
    QFETCH(const bool, inTheme);
    QFETCH(const bool, withFallback);
    QFETCH(const QColor, drawn);
    QFETCH(const bool, null);

    const QIcon icon = ThemeIcon(name, withFallback ? fallback : QString());
    // Made before the theme has it: found all the same, so nothing was read yet.
    if (inTheme)
        addThemeIcon(name, Qt::red);
    QCOMPARE(icon.isNull(), null);
    QCOMPARE(icon.name(), name);
    const QPixmap pixmap = icon.pixmap(16, 16);
    if (!drawn.isValid()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QCOMPARE(pixmap.size(), QSize(16, 16));
    QCOMPARE(pixmap.toImage().pixelColor(8, 8), drawn);
}

QTEST_MAIN(TestThemeIcon)
#include "ThemeIconTest.moc"
