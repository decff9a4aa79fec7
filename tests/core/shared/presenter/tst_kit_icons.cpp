#include "tests/support/test_support.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_icons.h"

using namespace velmar;
using namespace velmar::presenter;

class TstKitIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(registerIconFonts()); }

    void namesResolve_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tableName");  // the icon table's entry it must draw; "" for an image
        QTest::newRow("short eva") << "home" << "EvaIcons.home";
        QTest::newRow("short eva camel") << "arrowBack" << "EvaIcons.arrowBack";
        QTest::newRow("short material") << "speed" << "Icons.speed";
        QTest::newRow("full name") << "EvaIcons.homeOutline" << "EvaIcons.homeOutline";
        QTest::newRow("unknown") << "noSuchIcon" << "EvaIcons.const";
        QTest::newRow("image") << "qrc:/Velmar/Presenter/icons/logo.svg" << "";
        QTest::newRow("picture") << "image://picture/Velmar/Presenter/icons/logo.svg" << "";
    }
    void namesResolve() {
        QFETCH(QString, name);
        QFETCH(QString, tableName);
        const KitIcon icon = resolveIcon(name);
        if (tableName.isEmpty()) {
            QCOMPARE(icon.source, name);
            QVERIFY(icon.glyph.isEmpty());
            return;
        }
        const IconGlyph want = IconAdapter::getIcon(tableName);
        QVERIFY(icon.source.isEmpty());
        QCOMPARE(icon.glyph, want.text());
        QCOMPARE(icon.fontFamily, want.fontFamily);
    }

    // The kit draws the picker's names from the build's tables, not from the picker's own
    // (parsed at its first use): every name the picker lists must draw the picker's glyph.
    void everyPickerNameDrawsThePickersGlyph() {
        QVERIFY(IconAdapter::names().size() > 100);
        for (QStringView name : IconAdapter::names()) {
            const KitIcon icon = resolveIcon(name.toString());
            const IconGlyph want = IconAdapter::getIcon(name.toString());
            if (icon.glyph != want.text() || icon.fontFamily != want.fontFamily)
                QFAIL(qPrintable(name.toString() + QStringLiteral(" draws ") + icon.fontFamily));
        }
    }

    // The look-up searches the build's tables in halves: a table sorted otherwise than the
    // look-up compares would lose names; every row must be found under its own name, and
    // a name between two rows under none.
    void everyTableRowIsFoundByItsName_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("eva") << 0;
        QTest::newRow("material") << 1;
        QTest::newRow("drawings") << 2;
    }
    void everyTableRowIsFoundByItsName() {
        QFETCH(int, which);
        const KitTable& table = which == 0 ? kitEvaGlyphs() : which == 1 ? kitMaterialGlyphs() : kitDrawings();
        QVERIFY(table.count > 10);
        for (int i = 0; i < table.count; ++i) {
            const KitTableRow& row = table.rows[i];
            QCOMPARE(table.find(table.name(row)), &row);
            QVERIFY(!table.find(table.name(row).toString() + u'~'));
        }
        QVERIFY(!table.find(u""));
        QVERIFY(which != 2 || table.textValue(table.rows[0]).endsWith(u".svg"));
    }

    void differentNamesDrawDifferentGlyphs() {
        // A table that fell back for everything would still pass the rows above.
        QVERIFY(resolveIcon(QStringLiteral("home")).glyph != resolveIcon(QStringLiteral("close")).glyph);
        QVERIFY(resolveIcon(QStringLiteral("home")).fontFamily != resolveIcon(QStringLiteral("speed")).fontFamily);
        QVERIFY(resolveIcon(QString()).glyph.isEmpty());
    }
};

VELMAR_TEST_MAIN(TstKitIcons)
#include "tst_kit_icons.moc"
