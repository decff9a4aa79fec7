#include "tests/support/test_support.h"

#include "core/shared/utils/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace std::chrono_literals;

class TstPause : public QObject {
    Q_OBJECT
private slots:
    // A pause lasts its time; quitting ends one that waits, so no coroutine stays suspended on
    // a timer that will never fire.
    void endsOnTimeOrWhenTheApplicationQuits() {
        QElapsedTimer clock;
        clock.start();
        velmar::test::await(velmar::pauseFor(40ms));
        QVERIFY(clock.elapsed() >= 35);

        bool ended = false;
        auto waiting = [](bool& ended) -> QCoro::Task<void> {
            co_await velmar::pauseFor(std::chrono::hours(1));
            ended = true;
        }(ended);
        QTest::qWait(20);
        QVERIFY(!ended);
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        QVERIFY(ended);
        QVERIFY(waiting.isReady());
    }
};

VELMAR_TEST_MAIN(TstPause)
#include "tst_pause.moc"
