// Each barcode family resolves to exactly one font file in the running
// program, whatever copies the desktop has installed: the real fonts and the
// real fontconfig, in a private home for each case.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <optional>

namespace {

enum class Copy { Same, Earlier };
enum class Which { All, Even, Odd };

// Copies of the program's fonts in a folder of the private home.
struct Install {
    QString folder;
    Copy copy;
    Which which;
};

// Where scripts/run installs them, and the older per-user folder fontconfig also reads.
const QString kUserFonts = QStringLiteral("data/fonts/strivo");
const QString kDotFonts = QStringLiteral("home/.fonts/strivo");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a table of a TrueType file starts.
qsizetype tableOffset(const QByteArray& font, const char* tag)
{
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char* record = font.constData() + 12 + std::ptrdiff_t(16) * i;
        if (QByteArray(record, 4) == tag)
            return qFromBigEndian<quint32>(record + 8);
    }
    return -1;
}

// head.fontRevision, which fontconfig reports as the version.
qsizetype revisionOffset(const QByteArray& font) { return tableOffset(font, "head") + 4; }

// The font as an earlier release might have installed it: version 5.0, and
// another vendor in OS/2, which fontconfig and Qt report as the foundry.
QByteArray earlierRelease(QByteArray font)
{
    qToBigEndian<quint32>(0x00050000, font.data() + revisionOffset(font));
    std::memcpy(font.data() + tableOffset(font, "OS/2") + 58, "OLDV", 4);
    return font;
}

struct Face {
    QStringList files;
    quint32 revision = 0;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Install>)

class TestFontCopies : public QObject {
    Q_OBJECT

private slots:
    void eachFamilyHasOneFace_data();
    void eachFamilyHasOneFace();

private:
    QProcessEnvironment privateHome(const QTemporaryDir& dir);
    std::optional<QString> run(const QString& program, const QStringList& args, const QProcessEnvironment& env);
};

QProcessEnvironment TestFontCopies::privateHome(const QTemporaryDir& dir)
{
    const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
               "  <cachedir>"
        + dir.filePath(QStringLiteral("cache/fontconfig")).toHtmlEscaped().toUtf8() + "</cachedir>\n</fontconfig>\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_CONFIG_HOME", "config"}};
    for (const auto& [name, folder] : folders) {
        QDir().mkpath(dir.filePath(QString::fromLatin1(folder)));
        env.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(folder)));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

std::optional<QString> TestFontCopies::run(
    const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestFontCopies::eachFamilyHasOneFace_data()
{
    QTest::addColumn<QList<Install>>("installs");
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<bool>("whenUsed");

    QTest::addRow("not installed") << QList<Install> {} << false << false;
    QTest::addRow("installed by scripts/run")
        << QList<Install> {{kUserFonts, Copy::Same, Which::All}} << false << false;
    QTest::addRow("an earlier release installed")
        << QList<Install> {{kUserFonts, Copy::Earlier, Which::All}} << false << false;
    // Qt has already listed the earlier faces when the program loads its own.
    QTest::addRow("an earlier release, font list read first")
        << QList<Install> {{kUserFonts, Copy::Earlier, Which::All}} << true << false;
    QTest::addRow("some the same, some earlier, some twice") << QList<Install> {{kUserFonts, Copy::Same, Which::Even},
        {kUserFonts, Copy::Earlier, Which::Odd}, {kDotFonts, Copy::Same, Which::Even}}
                                                             << false << false;
    // As the program loads them: each family when first used, after its
    // window has been drawn with the desktop's fonts.
    QTest::addRow("not installed, each when used") << QList<Install> {} << true << true;
    QTest::addRow("an earlier release, each when used")
        << QList<Install> {{kUserFonts, Copy::Earlier, Which::All}} << true << true;
    QTest::addRow("some the same, some earlier, some twice, each when used") << QList<Install> {
        {kUserFonts, Copy::Same, Which::Even}, {kUserFonts, Copy::Earlier, Which::Odd},
        {kDotFonts, Copy::Same, Which::Even}} << true << true;
}

void TestFontCopies::eachFamilyHasOneFace()
{
    QFETCH(const QList<Install>, installs);
    QFETCH(const bool, readFirst);
    QFETCH(const bool, whenUsed);

    const QDir own(QStringLiteral(STRIVO_FONT_DIR));
    const QStringList files = own.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 25);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QProcessEnvironment env = privateHome(dir);
    QVERIFY(!env.isEmpty());

    // What the desktop has, and which families have a copy the same as the program's.
    QSet<QString> sameInstalled;
    int copies = 0;
    for (const Install& install : installs) {
        const QString folder = dir.filePath(install.folder);
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < files.size(); ++i) {
            if ((install.which == Which::Even && i % 2) || (install.which == Which::Odd && i % 2 == 0))
                continue;
            const QByteArray bytes = readAll(own.filePath(files[i]));
            QFile copy(QDir(folder).filePath(files[i]));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QVERIFY(copy.write(install.copy == Copy::Same ? bytes : earlierRelease(bytes)) == bytes.size());
            if (install.copy == Copy::Same)
                sameInstalled.insert(files[i]);
            ++copies;
        }
        QVERIFY(run(QStringLiteral("fc-cache"), {QStringLiteral("-f"), folder}, env));
    }
    // Every other program on the desktop sees all the copies.
    const std::optional<QString> listed = run(QStringLiteral("fc-list"), {QStringLiteral("--format=%{file}\\n")}, env);
    QVERIFY(listed);
    QCOMPARE(listed->split(u'\n').filter(QStringLiteral("strivo/Strivo")).size(), copies);

    QStringList args {own.path()};
    if (readFirst)
        args << QStringLiteral("--read-first");
    if (whenUsed)
        args << QStringLiteral("--when-used");
    const std::optional<QString> output = run(QStringLiteral(FONT_FACES_PROGRAM), args, env);
    QVERIFY(output);
    // Whatever this desktop's rules make of Arial, asked of fontconfig itself.
    const std::optional<QString> arial =
        run(QStringLiteral("fc-match"), {QStringLiteral("--format=%{family[0]}"), QStringLiteral("Arial")}, env);
    QVERIFY(arial && !arial->isEmpty());
    QMap<QString, Face> faces;
    std::optional<int> loadedBeforeUse;
    for (const QString& line : output->split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("# loaded before use\t")))
            loadedBeforeUse = line.section(u'\t', 1).toInt();
        if (line.startsWith(QStringLiteral("# Arial\t"))) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.value(1), *arial);
            QVERIFY2(!fields.value(2).isEmpty(), qPrintable(line));
        }
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 3);
        faces.insert(fields[0], {fields[1].split(u'|', Qt::SkipEmptyParts), fields[2].toUInt(nullptr, 16)});
    }
    QCOMPARE(faces.size(), 25);
    QVERIFY(output->contains(QStringLiteral("# Arial\t")));
    // Loaded when used: none before.
    QCOMPARE(loadedBeforeUse, whenUsed ? std::optional<int>(0) : std::nullopt);

    for (auto face = faces.cbegin(); face != faces.cend(); ++face) {
        const QString file = QString(face.key()).remove(u' ') + QStringLiteral("-Regular.ttf");
        const QByteArray bytes = readAll(own.filePath(file));
        const QString where = face.key() + QStringLiteral(": ") + face->files.join(QStringLiteral(", "));
        QVERIFY2(face->files.size() == 1, qPrintable(where));
        if (sameInstalled.contains(file)) {
            QVERIFY2(QFileInfo(face->files[0]).path() != own.path(), qPrintable(where));
            QVERIFY2(readAll(face->files[0]) == bytes, qPrintable(where));
        } else {
            QVERIFY2(face->files[0] == own.filePath(file), qPrintable(where));
        }
        // Qt draws with that face: the program's version, never the earlier one.
        QCOMPARE(face->revision, qFromBigEndian<quint32>(bytes.constData() + revisionOffset(bytes)));
    }
}

QTEST_GUILESS_MAIN(TestFontCopies)
#include "FontCopiesTest.moc"
