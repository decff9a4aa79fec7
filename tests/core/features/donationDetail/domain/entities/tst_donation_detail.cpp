/*
 * Checks DonationDetail, a donation made with copies of its option, church and user, and the
 * statistics record of a church. Most input comes from stored gateway messages, read afresh by two
 * small helpers, so a test may edit its copy without touching the others. Money is followed from
 * the raw Json number through wholeCents and netCents to the text shown. The remaining tests cover
 * round trips, refused kinds, session tokens and the readable texts.
 */
#include "tests/support/test_support.h"

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

namespace {
// Picks one item of the stored list by its position, so the tests depend on the order of that
// message; at() throws when the index is past the end.
Json donationItem(size_t i) { return test::FixtureStore().message("donation_detail/v1/dashboard-list").at("items").at(i); }
// The name chooses a variant of the stored message, such as "fractional" or "empty"; left out, it
// asks for the default one.
Json statistics(const std::string& name = {}) { return test::FixtureStore().message("donation_detail/v1/statistics", name); }
}  // namespace

// A donation made: its snapshots, money kept as sent, strict kinds, text forms; the statistics.
class TestDonationDetail : public QObject {
    Q_OBJECT
private slots:
    void snapshotsReadAsIdOrObject() {
        const DonationDetail byId = DonationDetail::fromMap(donationItem(1));  // option and church by id
        QCOMPARE(byId.donationSaved.id, std::optional<QString>("don-001"));
        // An option sent as a bare id has no other data, so its title stays empty.
        QVERIFY(byId.donationSaved.title.isEmpty());
        const DonationDetail whole = DonationDetail::fromMap(donationItem(0));
        QCOMPARE(whole.donationSaved.title, QStringLiteral("Dízimo"));
        QCOMPARE(whole.churchSaved.id, QStringLiteral("ibe-001"));
        QCOMPARE(whole.userSaved.name, QStringLiteral("Ana Souza"));
        QCOMPARE(whole.lastTransaction->payer->bankAccount->bankName, std::optional<QString>("Banco Esperança"));
        const DonationDetail empty = DonationDetail::fromMap(Json::object());
        QVERIFY(!empty.donationSaved.id);
        // The amount is held as a Json number and not as an integer, so a fraction is still there
        // when wholeCents judges it. Absent, it reads as 0, while an absent fee stays without a
        // value.
        QVERIFY(empty.amount == Json(0));
        QVERIFY(!empty.feeAmount);
        QVERIFY(!empty.closed);
        QVERIFY(!empty.lastTransaction);
        // An explicit null means no transaction, the same as a missing key; a text in its place is
        // refused in wrongKindsFail.
        QVERIFY(DonationDetail::fromMap(Json{{"lastTransaction", nullptr}}).lastTransaction == std::nullopt);
    }

    void snapshotRoundTrips() {
        // Runs over the first eight items, so that both the short form (option and church by id)
        // and the full form go through the round trip.
        for (size_t i = 0; i < 8; ++i) {
            const DonationDetail d = DonationDetail::fromMap(donationItem(i));
            QCOMPARE(DonationDetail::fromMap(d.toMap()), d);
            QCOMPARE(qHash(DonationDetail::fromMap(d.toMap())), qHash(d));
        }
        const Json map = DonationDetail::fromMap(donationItem(0)).toMap();
        QCOMPARE(QString::fromStdString(map.begin().key()), QStringLiteral("paymentStatus"));
        QVERIFY(!map.contains("_id"));
        // The key is still written, but with null, so the shape of the user object does not depend
        // on the session.
        QVERIFY(map.at("userSaved").at("accessToken").is_null());
    }

    void sessionNeverLeavesInTheSnapshot() {
        Json item = donationItem(0);
        // Both tokens hold the word "secret", so one search of the written text catches either of
        // them, under whatever key it might appear.
        item["userSaved"]["accessToken"] = "secret-a";
        item["userSaved"]["refreshToken"] = "secret-r";
        const QString written = DonationDetail::fromMap(item).toJson();
        QVERIFY(!written.contains(QStringLiteral("secret")));
        QVERIFY(!DonationDetail::fromMap(item).toString().contains(QStringLiteral("secret")));
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QString>("json");
        // "donation" takes the id of the option; an object is refused there, unlike in
        // "donationSaved", which takes an id or an object.
        QTest::newRow("option id as an object") << R"({"donation": {}})";
        QTest::newRow("snapshot a number") << R"({"donationSaved": 5})";
        QTest::newRow("amount as text") << R"({"amount": "10"})";
        QTest::newRow("closed as text") << R"({"closed": "true"})";
        QTest::newRow("extra a list") << R"({"extra": []})";
        QTest::newRow("transaction a text") << R"({"lastTransaction": "tr_1"})";
        QTest::newRow("order id a number") << R"({"orderId": 12})";
    }
    void wrongKindsFail() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(std::exception, DonationDetail::fromMap(Json::parse(json.toStdString())));
    }

    // Whole cents however written; a true fraction, or a number beyond any amount, is no amount
    // the pages show.
    void moneyKeepsWholeCents_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");  // "" for none
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::newRow("integer, fee") << "10000" << "199" << "R$\u00a0100,00" << "R$\u00a098,01";
        // Written as a decimal but with nothing after the point, so it still counts as 1000 cents,
        // and with no fee the net equals the gross.
        QTest::newRow("1000.0 is cents") << "1000.0" << "" << "R$\u00a010,00" << "R$\u00a010,00";
        // The bare "0", without a currency sign, is the text for a value that is no whole number
        // of cents; 10.5 is not rounded to 10 or 11.
        QTest::newRow("a fraction shows 0") << "10.5" << "" << "0" << "0";
        // The gross depends on the amount alone, so it is still shown; the net needs both numbers
        // to be whole.
        QTest::newRow("a fractional fee spoils the net") << "1000" << "10.5" << "R$\u00a010,00" << "0";
        // The amount is the largest qint64, and taking away the negative fee would add as much
        // again, past the range of the type. Signed overflow is undefined in C++, so the limit has
        // to apply before the subtraction.
        QTest::newRow("beyond any amount, a net that would overflow")
            << "9223372036854775807" << "-9223372036854775807" << "0" << "0";
        // This is 2^64 - 1; forced into a qint64 it would turn into -1 and show as a negative sum.
        QTest::newRow("beyond qint64 is no amount, not a negative one") << "18446744073709551615" << "" << "0" << "0";
    }
    void moneyKeepsWholeCents() {
        QFETCH(QString, amount);
        QFETCH(QString, fee);
        QFETCH(QString, gross);
        QFETCH(QString, net);
        Json map{{"amount", Json::parse(amount.toStdString())}};
        // Leaves the key out for an empty cell, so the record has no fee at all instead of a fee
        // of 0.
        if (!fee.isEmpty()) map["feeAmount"] = Json::parse(fee.toStdString());
        const DonationDetail d = DonationDetail::fromMap(map);
        QCOMPARE(centsText(wholeCents(d.amount)), gross);
        QCOMPARE(centsText(d.netCents()), net);
    }

    void readableSummary() {
        const DonationDetail d = DonationDetail::fromMap(Json{{"paymentStatus", "paid"}, {"paymentMethod", "pix"},
                                                              {"paymentType", "online"}, {"amount", 1000},
                                                              {"createdAt", "2026-12-01T14:30:00"},
                                                              {"churchSaved", {{"name", "IBE"}}}, {"userSaved", {{"name", "Ana"}}}});
        // The date is cut to the day and turned to day/month/year: 2026-12-01T14:30:00 gives
        // 01/12/2026. The tabs after "Valor:" and "Data:" belong to the expected text.
        QCOMPARE(d.toReadableString(), QStringLiteral("Valor: \tR$\u00a010,00 | Tipo: online | Método: pix | Status: paid | "
                                                      "Data: \t01/12/2026 | Igreja: IBE | Usuário: Ana"));
        Json noStatus = d.toMap();
        // An empty status drops its whole part, label and separator included, while the
        // observation adds one between the date and the church.
        noStatus["paymentStatus"] = "";
        noStatus["observation"] = "Oferta";
        QCOMPARE(DonationDetail::fromMap(noStatus).toReadableString(),
                 QStringLiteral("Valor: \tR$\u00a010,00 | Tipo: online | Método: pix | Data: \t01/12/2026 | Obs: Oferta | "
                                "Igreja: IBE | Usuário: Ana"));
    }

    void textFormNamesEveryField() {
        const QString text = DonationDetail::fromMap(donationItem(0)).toString();
        QVERIFY(text.startsWith(QStringLiteral("DonationDetail(paymentStatus: paid, paymentMethod: pix, paymentType: online, ")));
        QVERIFY(text.contains(QStringLiteral(", donationSaved: Donation(title: Dízimo")));
        QVERIFY(text.contains(QStringLiteral(", lastTransaction: TransactionPaymentEntity(")));
        QVERIFY(text.endsWith(QStringLiteral(", updatedAt: 2026-12-01T14:30:00)")));
    }

    void statisticsTruncateAndRequireTheLists() {
        const StatisticsDonationChurch full = StatisticsDonationChurch::fromMap(statistics());
        QCOMPARE(full.donationsByType.size(), 3);
        QCOMPARE(full.donationsByType[0].id, QStringLiteral("don-000"));  // from "_id"
        QVERIFY(full.donationsByType[0].toMap().at("id") == Json("don-000"));
        QVERIFY(!full.donationsByType[0].toMap().contains("_id"));
        QCOMPARE(full.donationsPerMonth.size(), 12);
        QCOMPARE(StatisticsDonationChurch::fromMap(full.toMap()), full);
        QCOMPARE(qHash(StatisticsDonationChurch::fromMap(statistics())), qHash(full));

        const StatisticsDonationChurch frac = StatisticsDonationChurch::fromMap(statistics("fractional"));
        // The totals are integers, so the fractions of this variant must be gone once read.
        QCOMPARE(frac.totalAmount, 1999);
        QCOMPARE(frac.totalDonations, 2);
        QCOMPARE(frac.donationsPerMonth[0].averageAmount, 1500);
        QCOMPARE(frac.donationsByType[0].count, 2);
        // A negative total keeps its sign and is not raised to 0.
        QCOMPARE(frac.donationsByPaymentMethod[0].total, -2);

        const StatisticsDonationChurch empty = StatisticsDonationChurch::fromMap(statistics("empty"));
        QVERIFY(empty.donationsByType.isEmpty());
        QCOMPARE(empty.totalAmount, 0);
        QCOMPARE(DonationByType::fromMap(Json::object()).id, QString());

        Json changed = statistics();
        // Changes one count deep inside a row, which shows that equality looks into the lists and
        // not just at the totals.
        changed["donationsByType"][0]["count"] = 25;
        QVERIFY(StatisticsDonationChurch::fromMap(changed) != full);
        QCOMPARE(DonationPerMonth::fromMap(Json{{"month", "dez"}, {"count", 1}}).toString(),
                 QStringLiteral("DonationPerMonth(month: dez, totalAmount: 0, averageAmount: 0, count: 1)"));
    }

    void statisticsFailures_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // "" removes the key
        QTest::newRow("no monthly rows") << "donationsPerMonth" << "";
        // An explicit null does not stand in for an empty list; the "empty" variant above is read
        // without failing.
        QTest::newRow("null list") << "donationsByType" << "null";
        QTest::newRow("count as text") << "totalDonations" << R"("3")";
        QTest::newRow("a row not an object") << "donationsByPaymentMethod" << "[1]";
    }
    void statisticsFailures() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Json map = statistics();
        if (value.isEmpty()) map.erase(key.toStdString());
        else map[key.toStdString()] = Json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(std::exception, StatisticsDonationChurch::fromMap(map));
        // The opposite case to the rows: a missing total is read as 0, whereas a missing list
        // throws. The map is built anew, because the one above is already spoiled.
        QCOMPARE(StatisticsDonationChurch::fromMap([] { Json m = statistics(); m.erase("totalAmount"); return m; }()).totalAmount, 0);
    }
};

VELMAR_TEST_MAIN(TestDonationDetail)
#include "tst_donation_detail.moc"
