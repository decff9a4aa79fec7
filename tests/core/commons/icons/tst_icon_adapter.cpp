/*
 * Checks the table that maps icon names to a font family and code point, and the two icon fonts
 * behind it. The fonts are registered first; later tests then check the table's order, single
 * lookups, that the fonts contain the glyphs, how the files are stored and the map handed to QML.
 * A name that is not in the table gives the default glyph, 0xEA01 in the Eva font, instead of an
 * error.
 */
#include "core/commons/icons/icon_adapter.h"
#include "core/commons/icons/icons.h"
#include "tests/support/test_support.h"

#include <QFont>
#include <QRawFont>
#include <QResource>
#include <QSet>

using namespace velmar;

class TestIconAdapter : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this once before the other tests and skips them if it fails. The fonts must be
    // registered before they can be found by family name.
    void initTestCase() { QVERIFY(registerIconFonts()); }

    void orderedTable() {
        const auto& map = IconAdapter::map();
        QCOMPARE(map.size(), size_t(523));
        QCOMPARE(map.front().first, QStringLiteral("Icons.speed"));
        // The fixed positions catch an entry that was added, lost or moved. Between 490 and 491
        // the key prefix changes from EvaIcons back to Icons.
        QCOMPARE(map[3].first, QStringLiteral("EvaIcons.const"));
        QCOMPARE(map[490].first, QStringLiteral("EvaIcons.activityOutline"));
        QCOMPARE(map[491].first, QStringLiteral("Icons.wysiwyg_outlined"));
        QCOMPARE(map.back().first, QStringLiteral("Icons.sports_esports_outlined"));
        // A repeated name would leave the table at 523 entries but make this set smaller.
        QSet<QString> unique;
        for (const auto& [name, glyph] : map) unique.insert(name);
        QCOMPARE(unique.size(), 523);
        QCOMPARE(Icons().names().size(), 523);
    }

    void lookUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("eva");
        // The eva column is the family expected in the result, not the prefix of the name: an
        // unknown name starting with "Icons." still ends up in the Eva font.
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("material") << "Icons.speed" << false << 0xE9E4u;
        QTest::newRow("camel-case exception") << "Icons.attachMoney" << false << 0xE227u;
        QTest::newRow("point of sale") << "Icons.pointOfSaleOutlined" << false << 0xF17Eu;
        // Keys are matched exactly. The table has attachMoney, so the spelling with an underscore
        // gets the default glyph.
        QTest::newRow("not a key") << "Icons.attach_money" << true << 0xEA01u;
        QTest::newRow("const") << "EvaIcons.const" << true << 0xEA01u;
        QTest::newRow("activity") << "EvaIcons.activity" << true << 0xEA01u;
        QTest::newRow("outline") << "EvaIcons.arrowIosBackOutline" << true << 0xEA1Au;
        // The key is spelt this way in the table. Correcting it there would send this name to the
        // default glyph.
        QTest::newRow("misspelt key") << "EvaIcons.moreHorizotnalOutline" << true << 0xEB35u;
        QTest::newRow("home outline") << "EvaIcons.homeOutline" << true << 0xEAF9u;
        QTest::newRow("other case") << "evaicons.homeOutline" << true << 0xEA01u;
        QTest::newRow("no prefix") << "homeOutline" << true << 0xEA01u;
        QTest::newRow("empty") << "" << true << 0xEA01u;
        QTest::newRow("null") << QString() << true << 0xEA01u;
    }
    void lookUp() {
        QFETCH(QString, name);
        QFETCH(bool, eva);
        QFETCH(uint, codePoint);
        const IconGlyph g = IconAdapter::getIcon(name);
        QCOMPARE(uint(g.codePoint), codePoint);
        QCOMPARE(g.fontFamily, eva ? IconAdapter::evaFamily() : IconAdapter::materialFamily());
    }

    // Every name resolves to a glyph its font really has, and only the documented keys
    // share the default glyph.
    void everyNameHasAGlyph() {
        const QRawFont material = QRawFont::fromFont(QFont(IconAdapter::materialFamily()));
        const QRawFont eva = QRawFont::fromFont(QFont(IconAdapter::evaFamily()));
        QVERIFY(material.isValid());
        QVERIFY(eva.isValid());
        // Qt may substitute another font when a family is missing, and that font would be valid
        // too. Comparing the names makes sure the glyph checks below look at the icon fonts.
        QCOMPARE(material.familyName(), IconAdapter::materialFamily());
        QCOMPARE(eva.familyName(), IconAdapter::evaFamily());
        QStringList onDefault;
        for (const auto& [name, glyph] : IconAdapter::map()) {
            const QRawFont& font = glyph.fontFamily == IconAdapter::evaFamily() ? eva : material;
            QVERIFY2(font.supportsCharacter(uint(glyph.codePoint)), qPrintable(name));
            if (glyph == IconAdapter::defaultIcon()) onDefault.append(name);
        }
        // The lists are compared in order, and the names were collected in table order, so const
        // has to come before activity. A further name here would mean an entry that shows the
        // default glyph by mistake.
        QCOMPARE(onDefault, (QStringList{"EvaIcons.const", "EvaIcons.activity"}));
    }

    // The fonts and code point lists are stored as they are, so the program reads them in place
    // instead of copying each out of its library.
    void iconFilesStoredUncompressed() {
        for (const char* file : {"MaterialIcons-Regular.ttf", "Eva-Icons.ttf", "material-codepoints.scss", "eva-icons.css"}) {
            const QResource stored(QStringLiteral(":/velmar/icons/") + QLatin1String(file));
            // Validity comes first, as a missing resource has no stored form to judge.
            QVERIFY2(stored.isValid(), file);
            QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
        }
    }

    void qmlGlyph() {
        const QVariantMap g = Icons().glyph(QStringLiteral("EvaIcons.const"));
        // 0xEA01 fits in one UTF-16 unit, so a single QChar holds the whole glyph. QML gets it as
        // text to draw in the family given beside it.
        QCOMPARE(g.value("glyph").toString(), QString(QChar(0xEA01)));
        QCOMPARE(g.value("fontFamily").toString(), IconAdapter::evaFamily());
    }
};

VELMAR_TEST_MAIN(TestIconAdapter)
#include "tst_icon_adapter.moc"
