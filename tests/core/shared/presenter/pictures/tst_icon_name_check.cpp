/*
 * Holds two readers of icon names to the same rules: resolveIcon(), which picks what is drawn at
 * run time, and the build's check, which scans QML source. The first half resolves names to a font
 * glyph, an image source or a picture. The second writes a small page to a temporary folder, runs
 * the check on it as a separate process and reads its exit code and error output.
 */
#include "tests/support/test_support.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_icons.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace velmar;
using namespace velmar::presenter;

// The build's icon name check over a small page: names the fonts or the kit's drawings have
// pass, a name nobody draws fails with its file and line. And the kit draws what it lets pass.
class TstIconNameCheck : public QObject {
    Q_OBJECT
private slots:
    // The glyph tests need the font families, and a failure here makes Qt Test skip the other
    // slots.
    void initTestCase() { QVERIFY(registerIconFonts()); }

    void kitDrawsNamesBeyondThePickerTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");  // "eva", "material"; "" for an image
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QString>("source");
        QTest::newRow("table name") << "Icons.event_outlined" << "material" << 0xE878u << "";
        QTest::newRow("material name outside the table") << "Icons.newspaper" << "material" << 0xEB81u << "";
        QTest::newRow("short material name") << "grid_view" << "material" << 0xE9B0u << "";
        // A code point of 0 means that it isn't compared; the family and the glyph still are.
        QTest::newRow("eva name outside the table") << "EvaIcons.folderAddOutline" << "eva" << 0u << "";
        QTest::newRow("short eva name") << "phoneOutline" << "eva" << 0u << "";
        QTest::newRow("kit drawing") << "music_library" << "" << 0u
                                     << "image://picture/Velmar/Presenter/Ui/icons/music_library.svg";
    }
    void kitDrawsNamesBeyondThePickerTable() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(uint, codePoint);
        QFETCH(QString, source);
        const KitIcon icon = resolveIcon(name);
        // Font icons must leave the source empty, so this comparison also tells the two kinds
        // apart.
        QCOMPARE(icon.source, source);
        if (family.isEmpty()) return;
        QCOMPARE(icon.fontFamily, family == u"eva" ? IconAdapter::evaFamily() : IconAdapter::materialFamily());
        // An unknown name falls back to the default glyph, so a family match alone would not prove
        // that this name was found.
        QVERIFY(icon.glyph != IconAdapter::defaultIcon().text());
        // Converted to UCS-4 because a code point above 0xFFFF takes two UTF-16 units in a
        // QString.
        if (codePoint) QCOMPARE(uint(icon.glyph.toUcs4().value(0)), codePoint);
    }

    // A photo is shown as it is, an unknown name draws the table's default.
    void kitTellsPicturesAndUnknownNames() {
        const KitIcon photo = resolveIcon(QStringLiteral("https://example.org/a.jpg"));
        QCOMPARE(photo.picture, QStringLiteral("https://example.org/a.jpg"));
        QVERIFY(photo.source.isEmpty() && photo.glyph.isEmpty());
        // Spelling counts: grid_view is a known name, while gridView gets the default glyph.
        QCOMPARE(resolveIcon(QStringLiteral("gridView")).glyph, IconAdapter::defaultIcon().text());
        QCOMPARE(resolveIcon(QStringLiteral("Icons.nada")).glyph, IconAdapter::defaultIcon().text());
    }

    void checksThePageNames_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("unknown");  // "" when the check passes
        // Beyond plain names, this page has names inside a conditional and a list, a web address,
        // and strings that aren't icon names, such as the title "Ligar" and the compared state
        // "failure". None of them may be reported.
        QTest::newRow("table, font and drawing names")
            << QByteArray("VIcon { name: \"EvaIcons.homeOutline\" }\n"
                          "VButton { leadingIcon: \"grid_view\"; icon: ok ? \"Icons.wallet_outlined\" : \"media\" }\n"
                          "Item { property var rows: [{ icon: \"phoneOutline\", title: \"Ligar\" }] }\n"
                          "VIcon { name: state === \"failure\" ? \"slash\" : \"default\" }\n"
                          "VIcon { name: \"https://example.org/a.png\" }\n")
            << "";
        QTest::newRow("an unknown short name") << QByteArray("Item {\n  VButton { leadingIcon: \"gridView\" }\n}\n")
                                               << "page.qml:2: gridView";
        QTest::newRow("an unknown full name") << QByteArray("VIcon { name: \"EvaIcons.homeOutlined\" }\n")
                                              << "page.qml:1: EvaIcons.homeOutlined";
        // The line reported is that of the name, the third, not the first, where the item begins.
        QTest::newRow("an unknown name of a kit icon item") << QByteArray("KitGlyph {\n  size: 3\n  name: \"nada\"\n}\n")
                                                            << "page.qml:3: nada";
    }
    void checksThePageNames() {
        QFETCH(QByteArray, page);
        QFETCH(QString, unknown);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("page.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page);
        // Closing flushes the text to disk before the other process reads it.
        file.close();
        // The macro holds the command with one part on each line, program first, so a path with
        // spaces stays in one piece.
        QStringList command = QStringLiteral(VELMAR_ICON_CHECK).split(u'\n');
        const QString program = command.takeFirst();
        QProcess check;
        check.start(program, command << QStringLiteral("--root") << dir.path() << QStringLiteral("--scan") << file.fileName());
        // Also fails if the program could not be started, so the exit code below belongs to a
        // finished run.
        QVERIFY(check.waitForFinished(60000));
        const QString errors = QString::fromUtf8(check.readAllStandardError());
        if (unknown.isEmpty()) {
            QVERIFY2(check.exitCode() == 0, qPrintable(errors));
            return;
        }
        QCOMPARE(check.exitCode(), 1);
        QVERIFY2(errors.contains(unknown), qPrintable(errors));
        // Exactly one report is allowed, so known names on the same page must not be listed along
        // with the unknown one.
        QCOMPARE(errors.count(QStringLiteral("page.qml:")), 1);
    }
};

VELMAR_TEST_MAIN(TstIconNameCheck)
#include "tst_icon_name_check.moc"
