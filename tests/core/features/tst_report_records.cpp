/*
 * Checks the records that make up a user's data report: donations, prayers, testimonies, church
 * links, pastoral care, posts and blog posts. Two helpers serve the slots: one turns a read into a
 * yes or no, the other takes an item from a stored report. Valid items must survive being written
 * and read again, while malformed maps must be refused. The last slots pin what equality and
 * hashing take into account and how the readable text is put together, including its behaviour
 * when parts are missing.
 */
#include "tests/support/test_support.h"

#include "core/features/_blog/domain/entities/blog_post_entity.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/people/domain/entities/people.h"
#include "core/features/post/domain/entities/post_entity.h"
#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/testimony/domain/entities/testimony.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"

#include <QTest>

#include <functional>

using namespace velmar;

namespace {
// Tells whether T::fromMap accepts the map. The record is discarded, and any std::exception counts
// as a refusal, so the result does not say which error was raised.
template <typename T>
bool reads(const Json& map) {
    try {
        T::fromMap(map);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
Json item(const char* list, int index) {
    // The report is loaded on the first call and kept for later ones. Being const, it needs the
    // list name and index to exist. Items are returned by value, so a test may change its item
    // without touching the shared report.
    static const Json report = test::FixtureStore().message("users/v1/request-my-data", "records");
    return report[list]["items"][index];
}
}  // namespace

class TestReportRecords : public QObject {
    Q_OBJECT
private slots:
    void writtenRecordsReadBack_data() {
        QTest::addColumn<std::function<bool()>>("check");
        // The explicit std::function matches the column type, which a bare lambda would not. The
        // item is read only when the row runs, not while the table is being built.
        QTest::newRow("donation") << std::function<bool()>([] { return test::roundTrips<DonationDetail>(item("contributions", 0)); });
        QTest::newRow("prayer") << std::function<bool()>([] { return test::roundTrips<Prayer>(item("prayerRequests", 0)); });
        QTest::newRow("testimony") << std::function<bool()>([] { return test::roundTrips<Testimony>(item("testimonies", 0)); });
        QTest::newRow("people") << std::function<bool()>([] { return test::roundTrips<People>(item("churchLinks", 0)); });
        QTest::newRow("pastoral care") << std::function<bool()>([] { return test::roundTrips<PastoralCare>(item("pastoralCares", 0)); });
        QTest::newRow("post") << std::function<bool()>([] { return test::roundTrips<PostEntity>(item("posts", 0)); });
        QTest::newRow("blog post") << std::function<bool()>([] { return test::roundTrips<BlogPostEntity>(item("posts", 1)); });
    }
    void writtenRecordsReadBack() {
        QFETCH(std::function<bool()>, check);
        QVERIFY(check());
    }

    // Wrong kinds and missing links fail the read, so the report falls to its next rule.
    void strictReads_data() {
        QTest::addColumn<bool>("read");
        // The read happens while the table is built, and the row stores just its outcome. This
        // lets one slot cover rows with different record types.
        QTest::newRow("prayer without user") << reads<Prayer>(Json{{"title", "t"}, {"church", "c1"}});
        QTest::newRow("prayer with a number title") << reads<Prayer>(Json{{"title", 3}, {"user", "u"}, {"church", "c"}});
        QTest::newRow("testimony with a list church") << reads<Testimony>(Json{{"user", "u"}, {"church", Json::array()}});
        // The user and church links are present here, which leaves the text in place of a list as
        // the fault.
        QTest::newRow("care with participants not a list") << reads<PastoralCare>(
            Json{{"servedBy", "u"}, {"church", "c"}, {"participants", "u1"}});
        QTest::newRow("donation option as an object") << reads<DonationDetail>(Json{{"donation", Json::object()}});
        QTest::newRow("donation amount as text") << reads<DonationDetail>(Json{{"amount", "10"}});
        QTest::newRow("post tags not a list") << reads<PostEntity>(Json{{"tags", "a"}});
        // A category's posts must be full records; a list of ids is refused.
        QTest::newRow("blog category posts by id") << reads<BlogCategoryEntity>(Json{{"posts", Json::array({"p1"})}});
    }
    void strictReads() {
        QFETCH(bool, read);
        QVERIFY(!read);
    }

    void equalityFollowsEachRecordsRules() {
        const Json care = item("pastoralCares", 0);
        Json two = care;
        two["participants"] = Json::array({"u1", "u2"});
        Json swapped = care;
        // Both lists hold the same people in a different order, and that alone makes the care
        // records differ.
        swapped["participants"] = Json::array({"u2", "u1"});
        QVERIFY(PastoralCare::fromMap(two) != PastoralCare::fromMap(swapped));
        // Participants sent as bare ids become records that carry those ids.
        QCOMPARE(PastoralCare::fromMap(two).participants.at(1).id, "u2");

        Json a = item("contributions", 0);
        a["extra"] = Json{{"x", 1}, {"y", 2}};
        Json b = item("contributions", 0);
        // Key order inside the extra data must change neither equality nor the hash.
        b["extra"] = Json{{"y", 2}, {"x", 1}};
        QVERIFY(DonationDetail::fromMap(a) == DonationDetail::fromMap(b));
        QCOMPARE(qHash(DonationDetail::fromMap(a)), qHash(DonationDetail::fromMap(b)));
        // The same amount written as a whole or a fractional number: equal, so hashed alike.
        a["amount"] = 1000;
        b["amount"] = 1000.0;
        QVERIFY(DonationDetail::fromMap(a) == DonationDetail::fromMap(b));
        QCOMPARE(qHash(DonationDetail::fromMap(a)), qHash(DonationDetail::fromMap(b)));
        // The fraction is kept when amounts are compared. Cutting it would make 1000.5 equal to
        // 1000.
        b["amount"] = 1000.5;
        QVERIFY(DonationDetail::fromMap(a) != DonationDetail::fromMap(b));

        Json h1 = item("posts", 1);
        // Hashtags are compared in order, like the participants above.
        h1["hashtags"] = Json::array({"fé", "culto"});
        Json h2 = item("posts", 1);
        h2["hashtags"] = Json::array({"culto", "fé"});
        QVERIFY(BlogPostEntity::fromMap(h1) != BlogPostEntity::fromMap(h2));
        const BlogPostEntity mixed = BlogPostEntity::fromMap(item("posts", 1));
        QCOMPARE(mixed.tags->size(), size_t(2));
        QCOMPARE(mixed.tags->at(0).id, std::optional<QString>("t1"));
        QCOMPARE(mixed.tags->at(1).displayName, "Liturgia");
    }

    void readableTextEdges() {
        // At 101 characters the text is one over the limit, so the content is cut to 100 and
        // followed by "...".
        const QString longText(101, QLatin1Char('a'));
        QCOMPARE(PostEntity::fromMap(Json{{"content", longText.toStdString()}, {"type", "weird"}, {"visibility", true},
                                          {"public", true}}).toReadableString(),
                 "weird | " + QString(100, QLatin1Char('a')) + "...");
        // An empty post still describes itself: the missing type becomes "Post", and missing
        // visibility and public flags read as private and not public. With both flags true, as
        // above, neither part is printed.
        QCOMPARE(PostEntity::fromMap(Json::object()).toReadableString(), "Post | Privado | Não público");
        // A view count of 0 adds nothing to the text.
        QCOMPARE(BlogPostEntity::fromMap(Json{{"content", longText.toStdString()}, {"viewCount", 0}}).toReadableString(),
                 QString(100, QLatin1Char('a')) + "...");
        QCOMPARE(BlogPostEntity::fromMap(Json::object()).toReadableString(), "");
        // The church was given as an id and has no name to show, so only the user's name is
        // printed.
        QCOMPARE(People::fromMap(Json{{"user", Json{{"name", "Ana"}}}, {"church", "c1"}}).toReadableString(), "Ana");
        QCOMPARE(Prayer::fromMap(Json{{"user", "u"}, {"church", "c"}}).toReadableString(), "");
        QCOMPARE(PastoralCare::fromMap(Json{{"servedBy", "u"}, {"church", "c"}}).toReadableString(), "");
        // The empty leading part keeps its place, so the text begins with the separator. In posts,
        // by contrast, empty content is left out together with its separator.
        QCOMPARE(Testimony::fromMap(Json{{"user", "u"}, {"church", Json{{"name", "Igreja"}}}}).toReadableString(),
                 " | Igreja: Igreja");
    }
};

VELMAR_TEST_MAIN(TestReportRecords)
#include "tst_report_records.moc"
