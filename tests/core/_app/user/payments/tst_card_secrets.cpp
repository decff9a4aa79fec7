#include "tests/support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

// A card typed on the member's and on the church's new-card form and saved against the sample
// gateway leaves its number and CVV nowhere: not in anything the run prints (every log category of the program
// on), not in any file under the run's folders (preferences, caches, data, temporary files).
class TestCardSecrets : public QObject {
    Q_OBJECT

    static QStringList leaksIn(const QByteArray& bytes) {
        QStringList found;
        for (const char* number : {"5555341244441115", "5555 3412 4444 1115", "5555.3412.4444.1115"})
            if (bytes.contains(number)) found << QString::fromLatin1(number);
        static const QRegularExpression cvv(QStringLiteral("(?<![0-9])4829(?![0-9])"));
        if (cvv.match(QString::fromLatin1(bytes)).hasMatch()) found << QStringLiteral("CVV");
        return found;
    }

private slots:
    void typedCardNeverReachesALogOrAFile() {
        const QString home = qEnvironmentVariable("HOME_FOR_TESTS");
        QVERIFY(!home.isEmpty());
        QVERIFY(QDir(home).mkpath(QStringLiteral("tmp")));
        QProcess run;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMAR_TEST_KEEP_ENV", "1");  // the run writes under this test's folders
        env.insert("TMPDIR", QDir(home).filePath(QStringLiteral("tmp")));
        env.insert("QT_LOGGING_RULES", "velmar.*=true");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(VELMAR_QML_RUNNER),
                  {"-name", "tst_card_typed", "-setup", "service,member,church", "-input", QStringLiteral(CARD_TYPED_QML)});
        QVERIFY(run.waitForStarted(10000));
        const bool finished = run.waitForFinished(180000);
        if (!finished) run.kill();
        const QByteArray output = run.readAll();
        QVERIFY2(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.right(4000).constData());
        // The card did go through both forms to the gateway.
        QVERIFY2(output.contains("PASS   : tst_card_typed::CardTyped::test_newCardIsTypedAndSaved()"), output.right(4000).constData());
        QVERIFY2(output.contains("PASS   : tst_card_typed::ChurchCardTyped::test_churchCardIsTypedAndSaved()"),
                 output.right(4000).constData());

        QCOMPARE(leaksIn(output), QStringList{});
        QStringList files;
        for (QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            files << path;
            const QStringList leaks = leaksIn(f.readAll());
            QVERIFY2(leaks.isEmpty(), qPrintable(path + QStringLiteral(": ") + leaks.join(u',')));
        }
        QVERIFY2(!files.isEmpty(), "the run wrote no file at all");
    }
};

VELMAR_TEST_MAIN(TestCardSecrets)
#include "tst_card_secrets.moc"
