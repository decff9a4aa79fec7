/*
 * Covers the pastoral care reasons and their labels, the reading rules of the attendance report,
 * and what a written care record leaves out. The report checks run from a full fixture through an
 * empty object to single wrong values, so that a value, its default and its refusal can each be
 * seen. Numbers follow different rules by field: some are cut to integers, some must be whole, and
 * some are kept as text. The written report has a fixed set of keys, which holds even when nothing
 * was read.
 */
#include "tests/support/test_support.h"

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

namespace {
// Turns a thrown read into false, so that one table can list accepted and refused payloads side by
// side. An exception not derived from std::exception would still escape.
bool reportReads(const Json& map) {
    try {
        ReportPastoralCareEntity::fromMap(map);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

// The reason vocabulary, the report's reading rules and what a written record carries.
class TestPastoralCareReport : public QObject {
    Q_OBJECT
private slots:
    void reasonsInDropdownOrder() {
        const QStringList names{"family", "work", "marriage", "spiritual", "finances", "health",
                                "ministerial", "grief", "counseling", "addictionRecovery", "others"};
        const auto& values = pastoralCareReasonValues();
        // A failed QCOMPARE leaves the slot, so the loop below never indexes past the end of
        // names.
        QCOMPARE(values.size(), names.size());
        for (qsizetype i = 0; i < values.size(); ++i) QCOMPARE(memberName(values[i]), names[i]);
        // enumToString puts the type name before the member, whereas memberName gives the bare
        // member that the label functions take as their key.
        QCOMPARE(enumToString(PastoralCareReason::grief), QStringLiteral("PastoralCareReason.grief"));
        QCOMPARE(pastoralCareReasonLabel("addictionRecovery"), QStringLiteral("Recuperação de Dependência"));
        // The short label can differ from the full one: here it drops the words after
        // "Recuperação".
        QCOMPARE(pastoralCareReasonShortLabel("addictionRecovery"), QStringLiteral("Recuperação"));
        QCOMPARE(pastoralCareReasonShortLabel("grief"), QStringLiteral("Luto"));
        // Case matters and an unknown text is shown as it came.
        QCOMPARE(pastoralCareReasonLabel("Grief"), QStringLiteral("Grief"));
        QCOMPARE(pastoralCareReasonLabel(""), QString());
    }

    void fullReportReadsByTheRules() {
        const Json map = test::FixtureStore().message("pastoral_care/v1/report");
        const ReportPastoralCareEntity r = ReportPastoralCareEntity::fromMap(map);
        QCOMPARE(r.totalAttendances, 25);
        QCOMPARE(r.attendancesByMonth.entries.size(), 2);
        QCOMPARE(r.attendancesByMonth.entries[0].first, QStringLiteral("nov/26"));  // order received
        // The same average is held as text at the top level and as a number inside growthStats.
        QCOMPARE(r.averageAttendancesPerDay, std::optional<QString>("0.56"));
        QCOMPARE(r.growthStats->averageAttendancesPerDay, 0.56);
        QCOMPARE(r.trendAnalysis->at(1).count, 4);  // 4.8 cut toward zero
        // Percentages are kept as text in the form they arrive, so one month reads "60" and the
        // other "40.0". Passing them through a number would lose that difference.
        QCOMPARE(r.monthlySeasonality->value("11")->percentage, QStringLiteral("60"));
        QCOMPARE(r.monthlySeasonality->value("12")->percentage, QStringLiteral("40.0"));
        QCOMPARE(r.demographicSummary->genderDistribution.female, QStringLiteral("52.0"));
        QCOMPARE(r.demographicSummary->genderDistribution.notInformed, QStringLiteral("8"));
        QCOMPARE(r.demographicSummary->topReasons[0].percentage, QStringLiteral("25"));
        QCOMPARE(r.demographicSummary->topParticipants[0].age, std::nullopt);
        QCOMPARE(r.attendancesByAgeGroup->age0_11, 1);
        QCOMPARE(r.attendancesByAgeGroup->age65Plus, 1);
        QCOMPARE(r.attendancesByReason.addictionRecovery, 1);

        const Json written = r.toMap();
        // The count covers every key of the written report. Adding a field means changing it both
        // here and in the check of the empty report.
        QCOMPARE(written.size(), size_t(23));
        // The written keys are the service's range texts, such as "0-11", not the member names,
        // such as age0_11.
        QCOMPARE(written["attendancesByAgeGroup"].begin().key(), std::string("0-11"));
        QVERIFY(written["monthlySeasonality"]["12"]["percentage"] == Json("40.0"));
        // Reading the written form again shows that values turned into text or cut to integers are
        // stable after the first pass.
        const ReportPastoralCareEntity again = ReportPastoralCareEntity::fromMap(written);
        QVERIFY(again == r);
        QCOMPARE(qHash(again), qHash(r));
        QVERIFY(r.toString().startsWith("ReportPastoralCareEntity(totalAttendances: 25, startDate: 2026-11-01"));
    }

    void emptyPartsTakeTheirDefaults() {
        const ReportPastoralCareEntity r = ReportPastoralCareEntity::fromMap(Json::object());
        QCOMPARE(r.totalAttendances, 0);
        QVERIFY(r.attendancesByMonth.isEmpty());
        // The reason counts always exist and start from their defaults, while growthStats and the
        // other optional parts stay unset.
        QVERIFY(r.attendancesByReason == AttendancesByReasonEntity{});
        QVERIFY(!r.growthStats && !r.trendAnalysis && !r.monthlySeasonality && !r.attendancesByDayOfWeek);
        const Json nulls = r.toMap();
        // Absent parts are written as null and not left out, so an empty report has as many keys
        // as a full one.
        QCOMPARE(nulls.size(), size_t(23));
        QVERIFY(nulls["demographicSummary"].is_null());

        const DemographicSummaryEntity d = DemographicSummaryEntity::fromMap(Json::object());
        // The distributions hold text, so their default is the text "0" and not an empty one.
        QCOMPARE(d.genderDistribution.male, QStringLiteral("0"));
        QCOMPARE(d.maritalStatusDistribution.other, QStringLiteral("0"));
        QVERIFY(d.topReasons.isEmpty() && d.busiestMonths.isEmpty());

        const AttendancesByAgeGroupEntity ages = AttendancesByAgeGroupEntity::fromMap(Json{{"0-11", 2}, {"65+", 1}, {"total", 3}});
        // Three keys go in and ten come out: age groups that were not given are written too, with
        // a count of 0.
        QCOMPARE(ages.toMap().size(), size_t(10));
        QCOMPARE(ages.age12_17, 0);
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("reads");
        // Values inside a count map must be whole, so 2.5 is refused here, while the single count
        // totalAttendances accepts 2.9 further down.
        QTest::newRow("a fraction in a count map") << QByteArray(R"({"attendancesByMonth": {"jan": 2.5}})") << false;
        QTest::newRow("a text in a count map") << QByteArray(R"({"attendancesByDayOfWeek": {"Dom": "2"}})") << false;
        QTest::newRow("a text count") << QByteArray(R"({"totalAttendances": "25"})") << false;
        QTest::newRow("a list for a record") << QByteArray(R"({"growthStats": []})") << false;
        // The average is stored as text, but that does not extend to a bool, which must throw and
        // not become "true".
        QTest::newRow("a bool as number text") << QByteArray(R"({"averageAttendancesPerDay": true})") << false;
        QTest::newRow("a fraction count") << QByteArray(R"({"totalAttendances": 2.9})") << true;
        QTest::newRow("nulls are absences") << QByteArray(R"({"growthStats": null, "attendancesByMonth": null})") << true;
    }
    void wrongKindsFail() {
        QFETCH(QByteArray, payload);
        QFETCH(bool, reads);
        QCOMPARE(reportReads(Json::parse(payload.toStdString())), reads);
    }

    // A record put into a link never carries the session of a user it names.
    void writtenUsersCarryNoTokens() {
        // The user carries both tokens on purpose and is used once alone and once in a list, so
        // both ways of writing a user are covered.
        const Json user{{"_id", "u1"}, {"name", "Ana"}, {"accessToken", "a"}, {"refreshToken", "r"}};
        const PastoralCare care = PastoralCare::fromMap(Json{{"servedBy", user}, {"participants", Json::array({user})},
                                                             {"church", "c1"}});
        const Json map = care.toMap();
        QVERIFY(map["servedBy"]["accessToken"].is_null());
        QVERIFY(map["participants"][0]["refreshToken"].is_null());
        // The name must still be there, which shows that the tokens were left out and not the
        // whole user.
        QVERIFY(map["servedBy"]["name"] == Json("Ana"));
    }
};

VELMAR_TEST_MAIN(TestPastoralCareReport)
#include "tst_pastoral_care_report.moc"
