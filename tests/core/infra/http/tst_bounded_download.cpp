#include "core/infra/http/bounded_download.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

using namespace std::chrono_literals;
using velmar::http::DownloadFailed;
using velmar::test::GatewayReply;
using velmar::test::TestGateway;

// Downloads whose reply ends from outside: closing the program aborts what is still coming.
class TestBoundedDownload : public QObject {
    Q_OBJECT

    TestGateway gw;

    QUrl url(const std::string& path) const {
        return QUrl(gw.baseUrl().replace("/_functions/", QString::fromStdString(path)));
    }

private slots:
    // Cut before or while the body arrives, the download is a network failure, and the closed
    // reply is not read again ("device not open" on every picture in flight at exit).
    void replyAbortedFromOutsideFailsQuietly_data() {
        QTest::addColumn<bool>("streaming");
        QTest::newRow("before the answer") << false;
        QTest::newRow("while the body streams") << true;
    }
    void replyAbortedFromOutsideFailsQuietly() {
        QFETCH(bool, streaming);
        QTest::failOnWarning(QRegularExpression("device not open"));
        const GatewayReply body = GatewayReply::text(200, std::string(400, 'x'), "image/png");
        gw.reply("GET", "/f/cut.png", streaming ? GatewayReply::trickled(body, 5) : GatewayReply::delayed(body, 800));
        QNetworkAccessManager client;
        QTimer::singleShot(150, &client, [&client] {
            for (QNetworkReply* reply : client.findChildren<QNetworkReply*>()) reply->abort();
        });
        std::optional<DownloadFailed::Reason> reason;
        auto fetch = [&]() -> QCoro::Task<void> {
            try {
                auto task = velmar::http::downloadBytes(&client, url("/f/cut.png"), {1 << 20, 10s});
                co_await std::move(task);
            } catch (const DownloadFailed& failed) {
                reason = failed.reason();
            }
        };
        velmar::test::await(fetch());
        QCOMPARE(reason, std::optional(DownloadFailed::Reason::Network));
    }
};

VELMAR_TEST_MAIN(TestBoundedDownload)
#include "tst_bounded_download.moc"
