/*
 * Pins how the module, section, church and verse records turn JSON maps into objects and back.
 * Most tests parse a small literal with fromMap, check the fields that were absent, renamed or of
 * another type, then write the record out and compare it with itself. The version and marker tests
 * are table driven: a slot ending in _data supplies rows, and the slot of the same name runs once
 * per row. Nothing is kept in the class, so a test depends only on its literals and on the globals
 * reset beforehand.
 */
#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "core/shared/domain/failure.h"
#include "core/features/bible/domain/entities/verse_of_day_entity.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/features/moduleSection/domain/entities/module_section.h"
#include "core/shared/configs/globals.h"

using namespace velmar;

namespace {
}  // namespace

// The records behind the dashboards and the module store: defaults, fallback keys, markers
// and the version bounds.
class TestModuleRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the reset
    // also separates rows of one table.
    void init() { test::PlatformFakes::resetGlobals(); }

    // Column names and types must match the QFETCH lines in versionBounds, because Qt looks them
    // up by name at run time.
    void versionBounds_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("apiVersion");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("below the lower bound") << R"({"minVersion":6})" << 5 << false;
        // The lower bound is inclusive: 5 passes against a minimum of 5, while the row above
        // refuses 5 against 6.
        QTest::newRow("at the lower bound") << R"({"minVersion":5})" << 5 << true;
        // The minimum of 1 is met, so the refusal comes from 5 exceeding the maximum of 4.
        QTest::newRow("above both bounds") << R"({"minVersion":1,"maxVersion":4})" << 5 << false;
        QTest::newRow("inside both bounds") << R"({"minVersion":1,"maxVersion":9})" << 5 << true;
        // An upper bound alone is not checked, so the developer version 999 still opens it.
        QTest::newRow("above an upper bound alone") << R"({"maxVersion":4})" << 5 << true;
        QTest::newRow("developer version, upper bound alone") << R"({"maxVersion":4})" << 999 << true;
        QTest::newRow("no bounds") << "{}" << 999 << true;
    }
    void versionBounds() {
        QFETCH(QString, module);
        QFETCH(int, apiVersion);
        QFETCH(bool, accepted);
        QCOMPARE(Module::fromMap(Json::parse(module.toStdString())).acceptsVersion(apiVersion), accepted);
    }

    void markers_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withChurch");
        QTest::addColumn<bool>("withUser");
        QTest::addColumn<QString>("expected");
        QTest::newRow("church id") << "/igreja/:churchId/news" << true << false << "/igreja/c1/news";
        QTest::newRow("no church keeps the marker") << "/igreja/:churchId/news" << false << false << "/igreja/:churchId/news";
        // Both :id and :moduleId end as m1, and :userId becomes u1 because this row supplies a
        // user.
        QTest::newRow(":id leaves :moduleId and :userId alone")
            << "/x/:id/:moduleId/:userId" << false << true << "/x/m1/m1/u1";
        // Inserted values are percent-encoded as UTF-8. The title's ampersand becomes %26, so it
        // cannot start a new query parameter.
        QTest::newRow("hash markers") << "/a?t=#title&c=#churchName&u=#userName" << true << true
                                      << "/a?t=Not%C3%ADcias%20%26%20Avisos&c=Esperan%C3%A7a&u=Ana%20Lima";
        // The title comes from the module itself, so both the # and the : spelling are filled
        // without a church or user.
        QTest::newRow("every occurrence") << "#moduleTitle/:moduleTitle" << false << false
                                          << "Not%C3%ADcias%20%26%20Avisos/Not%C3%ADcias%20%26%20Avisos";
    }
    void markers() {
        QFETCH(QString, url);
        QFETCH(bool, withChurch);
        QFETCH(bool, withUser);
        QFETCH(QString, expected);
        std::optional<Church> church;
        // Only c1 and Esperança turn up in the expected addresses; the second value, esperanca,
        // appears in none of them.
        if (withChurch) church = Church{"c1", "esperanca", "Esperança", {}};
        std::optional<User> user;
        if (withUser) {
            user = User();
            user->id = QStringLiteral("u1");
            user->name = QStringLiteral("Ana Lima");
        }
        Module m;
        m.id = QStringLiteral("m1");
        m.title = QStringLiteral("Notícias & Avisos");
        m.url = url;
        // parseUrl returns an optional, and QCOMPARE needs equal types on both sides, hence the
        // wrapped expectation.
        QCOMPARE(m.parseUrl(church, user), std::optional<QString>(expected));
        // An absent replacement value leaves the text as it was instead of blanking the marker.
        QCOMPARE(Module::replaceMarkers("a:id", ":id", std::nullopt), QStringLiteral("a:id"));
    }

    void moduleReadsAndWritesBack() {
        const Module m = Module::fromMap(Json::parse(
            R"({"_id":"m1","_owner":"o1","index":2.7,"complementary":["m2",{"id":"m3","title":"T"}],"keyPoints":["a"]})"));
        QCOMPARE(m.id, std::optional<QString>("m1"));
        QCOMPARE(m.owner, QStringLiteral("o1"));
        // A fractional index is cut, not rounded: 2.7 gives 2.
        QCOMPARE(m.index, std::optional<qint64>(2));
        // An entry that is a bare string becomes a module with that id, while an object entry is
        // parsed in full. Both forms may share one list.
        QCOMPARE(m.complementary->at(0).id, std::optional<QString>("m2"));
        QCOMPARE(m.complementary->at(1).title, QStringLiteral("T"));
        QCOMPARE(Module::fromMap(m.toMap()), m);
        // Equal modules must hash alike, or hashed containers would miss entries that were written
        // out and read back.
        QCOMPARE(qHash(Module::fromMap(m.toMap())), qHash(m));
        // An absent title prints as empty text but an absent tag prints as null, which shows which
        // of the two is optional.
        QVERIFY(m.toString().startsWith(QStringLiteral("Module(title: , description: , tag: null")));
        // A missing title falls back to empty, but a title of the wrong type is an error.
        QVERIFY_THROWS_EXCEPTION(DataFormatError, Module::fromMap(Json::parse(R"({"title":3})")));
    }

    void sectionDefaults() {
        const ModuleSection s = ModuleSection::fromMap(Json::parse(R"({"_id":"s1","_updatedDate":"2026-01-01"})"));
        QCOMPARE(s.widget, QString());
        QCOMPARE(s.index, 0);
        QVERIFY(s.module.isEmpty());
        QCOMPARE(s.owner, QString());
        // The value arrives under _updatedDate and lands in updatedAt.
        QCOMPARE(s.updatedAt, QStringLiteral("2026-01-01"));
        QCOMPARE(ModuleSection::fromMap(s.toMap()), s);
    }

    void installedModule() {
        // The module is given as a plain id, so only its id is known and its title stays empty.
        const ModuleChurch bare = ModuleChurch::fromMap(Json::parse(R"({"_id":"mc1","module":"m9","index":3.0})"));
        QCOMPARE(bare.module.id, std::optional<QString>("m9"));
        QVERIFY(bare.module.title.isEmpty());
        QCOMPARE(bare.index, std::optional<qint64>(3));
        const Json map = bare.toMap();
        // Input under _id is written back under id, so reading the output again also proves that
        // the second key is accepted.
        QVERIFY(map["id"] == Json("mc1"));
        QVERIFY(!map.contains("_id"));
        QCOMPARE(ModuleChurch::fromMap(map), bare);
        // Unlike the other fields left out here, module is required, and its absence throws.
        QVERIFY_THROWS_EXCEPTION(DataFormatError, ModuleChurch::fromMap(Json::parse(R"({"title":"x"})")));
        QVERIFY_THROWS_EXCEPTION(DataFormatError, ModuleChurch::fromMap(Json::parse(R"({"module":"m","icon":1})")));
    }

    void churchDefaultsAndNesting() {
        const Church c = Church::fromMap(Json::parse(R"({"_id":"c1","_createdDate":"2024-01-01","address":"a1"})"));
        QCOMPARE(c.id, QStringLiteral("c1"));
        QCOMPARE(c.createdAt, QStringLiteral("2024-01-01"));
        QCOMPARE(c.updatedAt, QString());
        QVERIFY(c.tags.isEmpty() && !c.visibility && !c.settings);
        // A plain string address is wrapped into an object with an id key, so a1 becomes
        // {"id":"a1"}.
        QVERIFY(*c.address == Json({{"id", "a1"}}));

        const ChurchSettings empty = ChurchSettings::fromMap(Json::object());
        // The defaults differ: visitor and attendee are automatic when the key is missing, member
        // is not.
        QVERIFY(empty.isVisitorAutomatic && !empty.isMemberAutomatic && empty.isAttendeeAutomatic);
        QVERIFY(!empty.membershipFormSettings);

        // The same section is passed once as JSON text and once as an object; both must parse to
        // equal settings.
        const Json section = Json::parse(R"({"title":"S","fields":[{"options":[],"type":"FieldType.enumType"}]})");
        const ChurchSettings asText = ChurchSettings::fromMap(Json{{"membershipFormSettings", {section.dump()}}});
        const ChurchSettings asObject = ChurchSettings::fromMap(Json{{"membershipFormSettings", {section}}});
        QCOMPARE(asText, asObject);
        QCOMPARE(asObject.membershipFormSettings->at(0).fields[0].type, FieldType::enumType);
        // Only the spelling with the FieldType. prefix selects enumType above; the bare word falls
        // back to text without throwing.
        QCOMPARE(fieldTypeFrom(Json("enumType")), FieldType::text);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, FormSectionModel::fromMap(Json::parse(R"({"title":"S"})")));
        QVERIFY_THROWS_EXCEPTION(DataFormatError, FormFieldModel::fromMap(Json::parse(R"({"name":"n"})")));

        const TransferSettings t = TransferSettings::fromMap(Json::parse(R"({"transferDay":5.9})"));
        QCOMPARE(t.transferDay, 5);
        const AutomaticAnticipationSettings a = AutomaticAnticipationSettings::fromMap(Json::parse(R"({"volumePercentage":50,"delay":2})"));
        // Numbers are accepted for these text fields, so 50 is kept as "50" and 2 as "2".
        QCOMPARE(a.volumePercentage, QStringLiteral("50"));
        QCOMPARE(a.delay, std::optional<QString>("2"));

        Church full = Church::fromMap(Json::parse(
            R"({"id":"c2","name":"Esperança","tags":["b","a"],"kycDetails":{"status":"approved"},)"
            R"("transferSettings":{"transferEnabled":true},"settings":{"membershipFormSettings":[]},"creditCardFee":3.99})"));
        QCOMPARE(Church::fromMap(full.toMap()), full);
        QCOMPARE(qHash(Church::fromMap(full.toMap())), qHash(full));
        // Same tags in another order make a different church, since equality compares the list by
        // position.
        Church reordered = full;
        reordered.tags = {QStringLiteral("a"), QStringLiteral("b")};
        QVERIFY(!(reordered == full));
        // These sizes are fixed on purpose, so adding or removing a form field means updating them
        // here.
        QCOMPARE(mandatoryFields().size(), 7);
        QCOMPARE(optionalFields().size(), 10);
    }

    void verseOfDay() {
        const VerseOfDayEntity v = VerseOfDayEntity::fromMap(Json::object());
        QVERIFY(v.reference.isEmpty() && v.text.isEmpty() && !v.copyright);
        QCOMPARE(v.toMap().dump(), std::string(R"({"reference":"","text":"","copyright":null})"));
        QCOMPARE(v.toString(), QStringLiteral("VerseOfDayEntity(reference: , text: , copyright: null)"));
        VerseOfDayEntity other = v;
        other.copyright = QStringLiteral("NVI");
        QVERIFY(!(other == v));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
VELMAR_TEST_MAIN(TestModuleRecords)
#include "tst_module_records.moc"
