/*
 * Tests the list model behind the paged views: roles taken from the records' keys, rows changed by
 * id, whole C++ records kept beside the maps, and the rule for asking for more. Rows come in three
 * shapes, plain maps, gadgets and structs with toMap(), and are read back through roles, get() and
 * recordAt(). In three of the tests a QAbstractItemModelTester is attached before the first
 * change, so it watches the model's signals through all that follows.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/state/record_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using velmar::presenter::RecordListModel;

namespace {
// The gadget's properties are what the model can read by name, so they turn into roles as a map's
// keys do. It also serves as the wrong type to ask for in keptRecordsFollowTheirRows.
struct Person {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 balanceCents MEMBER balanceCents)
public:
    QString id;
    QString name;
    qint64 balanceCents = 0;
};

// A record with a JSON map, kept whole by the list beside the map its delegates read.
struct Member {
    QString id;
    QString name;
    velmar::Json toMap() const { return velmar::Json{{"id", id.toStdString()}, {"name", name.toStdString()}}; }
    bool operator==(const Member&) const = default;
};

QVariantMap row(const QString& id, const QString& name) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

// Looks a role up by its name, the reverse of roleNames(), and gives -1 when no role has that
// name.
int roleOf(const RecordListModel& m, const char* name) { return m.roleNames().key(QByteArray(name), -1); }
}  // namespace

class TstRecordListModel : public QObject {
    Q_OBJECT
private slots:
    void rolesComeFromKeysAndRowsChangeConsistently() {
        RecordListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &RecordListModel::countChanged);

        model.appendRecords({row("1", "Ana"), row("2", "Bruno")});
        QCOMPARE(model.count(), 2);
        const int nameRole = roleOf(model, "name");
        QVERIFY(nameRole >= 0);
        // No row has a "record" key; the model adds this role itself.
        QVERIFY(roleOf(model, "record") >= 0);
        QCOMPARE(model.data(model.index(1), nameRole).toString(), QStringLiteral("Bruno"));

        model.appendRecords({row("3", "Carla")});
        QCOMPARE(model.roleNames().value(nameRole), QByteArray("name"));  // roles stay put
        QCOMPARE(model.count(), 3);

        QVERIFY(model.replaceById(row("2", "Bruna")));
        QCOMPARE(model.get(1).value("name").toString(), QStringLiteral("Bruna"));
        QVERIFY(!model.replaceById(row("9", "Ninguém")));

        // The total follows the rows: the one removal that finds its id takes it from 3 to 2,
        // while the repeated id and the invalid one leave it alone.
        model.setTotalCount(3);
        QVERIFY(model.removeById(QStringLiteral("1")));
        QVERIFY(!model.removeById(QStringLiteral("1")));
        QVERIFY(!model.removeById(QVariant()));
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.totalCount(), 2);
        QCOMPARE(model.get(0).value("name").toString(), QStringLiteral("Bruna"));

        model.setHasMore(true);
        model.setError(QStringLiteral("falhou"));
        model.reset();
        QCOMPARE(model.count(), 0);
        // -1 stands for a total not known, which differs from a known 0.
        QCOMPARE(model.totalCount(), -1);
        QVERIFY(model.error().isEmpty());
        QVERIFY(!model.hasMore());
        // The count goes 0, 2, 3, 2, 0, which makes four changes. Replacing a row and the calls
        // that find no id add none.
        QCOMPARE(count.count(), 4);
        QVERIFY(model.get(7).isEmpty());
    }

    // A record's own "index" (or "model") field is no role: as one it would hide the row a
    // delegate reports. The field stays in the record.
    void fieldsNamedAsADelegatesOwnAreNoRoles() {
        RecordListModel model;
        QVariantMap module = row("m1", "Transmissões");
        module.insert(QStringLiteral("index"), 5);
        module.insert(QStringLiteral("model"), QStringLiteral("x"));
        model.appendRecords({module});
        QCOMPARE(roleOf(model, "index"), -1);
        QCOMPARE(roleOf(model, "model"), -1);
        QVERIFY(roleOf(model, "name") >= 0);
        QCOMPARE(model.get(0).value("index").toInt(), 5);

        RecordListModel keyed;
        // Roles can also be named before there are any records, and the reserved names have to be
        // left out on this path too.
        keyed.setRoleKeys({QStringLiteral("id"), QStringLiteral("index")});
        QCOMPARE(roleOf(keyed, "index"), -1);
        QVERIFY(roleOf(keyed, "id") >= 0);
    }

    void gadgetRecordsAndUnderscoreIds() {
        RecordListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords({QVariant::fromValue(Person{"p1", "Ana", 1250}), QVariant::fromValue(Person{"p2", "Caio", 0})});
        QCOMPARE(model.data(model.index(0), roleOf(model, "balanceCents")).toLongLong(), 1250);
        // The id is found in the gadget's own property, and get() gives a map for a gadget row as
        // well.
        QVERIFY(model.replaceById(QVariant::fromValue(Person{"p2", "Caio", 99})));
        QCOMPARE(model.get(1).value("balanceCents").toLongLong(), 99);

        RecordListModel legacy;
        // Without an "id" key, "_id" serves as the record's id for finding and removing.
        legacy.setRecords({QVariantMap{{"_id", "a"}, {"title", "x"}}});
        QCOMPARE(legacy.indexOfId(QStringLiteral("a")), 0);
        QVERIFY(legacy.removeById(QStringLiteral("a")));
    }

    // A tap names its row and the record's id; the record comes from C++, and a row that holds
    // another record by now (the list changed) is refused.
    void keptRecordsFollowTheirRows() {
        using velmar::presenter::listRecord;
        using velmar::presenter::toVariantList;
        const Member a{"m1", "Ana"}, b{"m2", "Bruno"}, c{"m3", "Carla"};
        RecordListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(toVariantList(QList<Member>{a, b}));
        QCOMPARE(model.get(1).value("name").toString(), QStringLiteral("Bruno"));
        // Row and id must both match. The refusals below are another record's id, a row past the
        // end, a negative row, an empty id and a type other than the one kept.
        QVERIFY(model.recordAt<Member>(1, QStringLiteral("m2")) == b);
        QVERIFY(!model.recordAt<Member>(1, QStringLiteral("m1")));
        QVERIFY(!model.recordAt<Member>(2, QStringLiteral("m2")));
        QVERIFY(!model.recordAt<Member>(-1, QStringLiteral("m1")));
        QVERIFY(!model.recordAt<Member>(0, QString()));
        QVERIFY(!model.recordAt<Person>(0, QStringLiteral("m1")));

        model.appendRecords(toVariantList(QList<Member>{c}));
        QVERIFY(model.recordAt<Member>(2, QStringLiteral("m3")) == c);
        QVERIFY(model.removeById(QStringLiteral("m1")));
        // Removing m1 moved m2 up to row 0, so a tap still holding row 0 and m1 is refused instead
        // of getting m2.
        QVERIFY(!model.recordAt<Member>(0, QStringLiteral("m1")));
        QVERIFY(model.recordAt<Member>(0, QStringLiteral("m2")) == b);
        // Inserting at the front moves m2 from row 0 to row 1; its kept record has to move along
        // with its map.
        model.insertAt(0, listRecord(Member{"m4", "Davi"}));
        QCOMPARE(model.recordAt<Member>(0, QStringLiteral("m4"))->name, QStringLiteral("Davi"));
        QVERIFY(model.recordAt<Member>(1, QStringLiteral("m2")) == b);
        // Replacing must change both copies, the record that recordAt() returns and the map that
        // get() returns, or the two would disagree.
        QVERIFY(model.replaceById(listRecord(Member{"m2", "Bruna"})));
        QCOMPARE(model.recordAt<Member>(1, QStringLiteral("m2"))->name, QStringLiteral("Bruna"));
        QCOMPARE(model.get(1).value("name").toString(), QStringLiteral("Bruna"));
        model.reset();
        QVERIFY(!model.recordAt<Member>(0, QStringLiteral("m4")));

        // recordAtRow applies the same checks of row and id to a plain list without a model.
        const QList<Member> plain{a, b};
        QVERIFY(velmar::presenter::recordAtRow(plain, 1, QStringLiteral("m2")) == b);
        QVERIFY(!velmar::presenter::recordAtRow(plain, 0, QStringLiteral("m2")));
        QVERIFY(!velmar::presenter::recordAtRow(plain, 2, QStringLiteral("m2")));
        QVERIFY(!velmar::presenter::recordAtRow(plain, 0, QString()));
    }

    void fetchMoreOnlyWhenMoreAndNoFailure() {
        RecordListModel model;
        int asked = 0;
        model.setFetchMoreHandler([&] { ++asked; });
        QSignalSpy more(&model, &RecordListModel::canFetchMoreChanged);
        // fetchMore checks for itself whether there is more, so a view that calls it without
        // asking canFetchMore first does not reach the handler.
        model.fetchMore({});
        QCOMPARE(asked, 0);
        model.setHasMore(true);
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(asked, 1);
        model.setLoading(true);
        QVERIFY(!model.canFetchMore({}));
        model.setLoading(false);
        model.setError(QStringLiteral("Sem conexão"));  // a failed page waits for a retry
        QVERIFY(!model.hasMore());
        model.fetchMore({});
        QCOMPARE(asked, 1);
        // canFetchMore flips four times above, but two signals are expected: they match hasMore()
        // turning true and then false with the error, and leave out the loading round trip.
        QCOMPARE(more.count(), 2);
    }
};

VELMAR_TEST_MAIN(TstRecordListModel)
#include "tst_record_list_model.moc"
