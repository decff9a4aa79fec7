#include "support/test_support.h"

#include "core/shared/presenter/state/record_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using velmar::presenter::RecordListModel;

namespace {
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

QVariantMap row(const QString& id, const QString& name) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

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
        QVERIFY(roleOf(model, "record") >= 0);
        QCOMPARE(model.data(model.index(1), nameRole).toString(), QStringLiteral("Bruno"));

        model.appendRecords({row("3", "Carla")});
        QCOMPARE(model.roleNames().value(nameRole), QByteArray("name"));  // roles stay put
        QCOMPARE(model.count(), 3);

        QVERIFY(model.replaceById(row("2", "Bruna")));
        QCOMPARE(model.get(1).value("name").toString(), QStringLiteral("Bruna"));
        QVERIFY(!model.replaceById(row("9", "Ninguém")));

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
        QCOMPARE(model.totalCount(), -1);
        QVERIFY(model.error().isEmpty());
        QVERIFY(!model.hasMore());
        QCOMPARE(count.count(), 4);
        QVERIFY(model.get(7).isEmpty());
    }

    void gadgetRecordsAndUnderscoreIds() {
        RecordListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords({QVariant::fromValue(Person{"p1", "Ana", 1250}), QVariant::fromValue(Person{"p2", "Caio", 0})});
        QCOMPARE(model.data(model.index(0), roleOf(model, "balanceCents")).toLongLong(), 1250);
        QVERIFY(model.replaceById(QVariant::fromValue(Person{"p2", "Caio", 99})));
        QCOMPARE(model.get(1).value("balanceCents").toLongLong(), 99);

        RecordListModel legacy;
        legacy.setRecords({QVariantMap{{"_id", "a"}, {"title", "x"}}});
        QCOMPARE(legacy.indexOfId(QStringLiteral("a")), 0);
        QVERIFY(legacy.removeById(QStringLiteral("a")));
    }

    void fetchMoreOnlyWhenMoreAndNoFailure() {
        RecordListModel model;
        int asked = 0;
        model.setFetchMoreHandler([&] { ++asked; });
        QSignalSpy more(&model, &RecordListModel::canFetchMoreChanged);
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
        QCOMPARE(more.count(), 2);
    }
};

VELMAR_TEST_MAIN(TstRecordListModel)
#include "tst_record_list_model.moc"
