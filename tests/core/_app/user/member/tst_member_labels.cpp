/*
 * Checks the functions that turn membership and notification data into labels, status lines,
 * avatars and link actions. They are called directly with values built here, so no service,
 * fixture or signed-in user is involved. Most tests are tables: a _data function lists inputs with
 * the expected result, and the function of the same name runs once per row. Enum results are
 * stored and compared as int. Expected texts are the exact Portuguese wording, so a change of
 * wording has to be made here too.
 */
#include "tests/support/test_support.h"

#include "core/_app/user/member/member_labels.h"

#include <QDateTime>
#include <QTimeZone>

using namespace velmar;
using namespace velmar::member;

namespace {
// Leaving out the code gives a link without an approval code, which is how the tables build an
// invitation as opposed to the person's own request.
People memberLabelsLink(const char* status, const char* role, std::optional<QString> code = std::nullopt) {
    People link;
    link.status = QString::fromLatin1(status);
    link.role = QString::fromLatin1(role);
    link.approvalCode = std::move(code);
    // 14:05 local time on 3 March 2025, written as the service writes times (UTC).
    const QDateTime local(QDate(2025, 3, 3), QTime(14, 5), QTimeZone::systemTimeZone());
    // Creation lies two days before the update so that a status line shows which of the two times
    // it used: 01/03 is creation, 03/03 the update. Converting to UTC here and back in the label
    // gives 14:05 in whatever zone the test machine uses.
    link.createdAt = local.addDays(-2).toUTC().toString(Qt::ISODateWithMs);
    link.updatedAt = local.toUTC().toString(Qt::ISODateWithMs);
    return link;
}
}  // namespace

class TestMemberLabels : public QObject {
    Q_OBJECT
private slots:
    void codeLabels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("accepted") << "accepted" << "Ativo";
        QTest::newRow("pending") << "pending" << "Pendente";
        QTest::newRow("denied") << "denied" << "Negado";
        QTest::newRow("cancelled") << "cancelled" << "Cancelado";
        QTest::newRow("attendee") << "attendee" << "Frequentador";
        QTest::newRow("admin") << "admin" << "Administrador";
        // A code outside the table comes back unchanged, so a new value from the service still
        // shows something.
        QTest::newRow("unknown as it is") << "Owner" << "Owner";
        // Matching is exact: "visitor" reads Visitante in the status lines below, but with a
        // capital it is an unknown code.
        QTest::newRow("case matters") << "Visitor" << "Visitor";
    }
    void codeLabels() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        // One function serves both status codes such as "denied" and role codes such as "admin",
        // despite its name.
        QCOMPARE(convertRoleUser(code), label);
    }

    void statusLineAndDecision_data() {
        QTest::addColumn<People>("link");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("awaitsChurch");
        // Once accepted, the line shows the role alone, without a date, and an empty role falls
        // back to Membro.
        QTest::newRow("accepted without role") << memberLabelsLink("accepted", "") << "Membro" << false;
        QTest::newRow("accepted visitor") << memberLabelsLink("accepted", "visitor") << "Visitante" << false;
        // Denied and cancelled lines carry the time of the last update, while the pending ones
        // below count from creation.
        QTest::newRow("denied, local time") << memberLabelsLink("denied", "member") << "Negado - 03/03/2025 - 14:05" << false;
        QTest::newRow("cancelled") << memberLabelsLink("cancelled", "member") << "Cancelado - 03/03/2025 - 14:05" << false;
        QTest::newRow("pending invitation") << memberLabelsLink("pending", "member")
                                            << "Pendente desde 01/03/2025 - 14:05" << false;
        // Five characters are too few for the church to have a decision to make, though the status
        // line stays the same.
        QTest::newRow("pending, 5-character code") << memberLabelsLink("pending", "member", QStringLiteral("48291"))
                                                   << "Pendente desde 01/03/2025 - 14:05" << false;
        // Six digits count even with a space on each side, so stray blanks in the stored code do
        // not hide the decision.
        QTest::newRow("pending, own request") << memberLabelsLink("pending", "member", QStringLiteral(" 482913 "))
                                              << "Pendente desde 01/03/2025 - 14:05" << true;
    }
    void statusLineAndDecision() {
        QFETCH(People, link);
        QFETCH(QString, line);
        QFETCH(bool, awaitsChurch);
        QCOMPARE(connectionStatusLine(link), line);
        QCOMPARE(connectionAwaitsChurch(link), awaitsChurch);
    }

    // The limit is strict: "a.png1" has exactly six characters and is refused, as is an empty
    // logo.
    void logoNeedsMoreThanSixCharacters() {
        Church church;
        QVERIFY(!connectionShowsLogo(church));
        church.logo = QStringLiteral("a.png1");
        QVERIFY(!connectionShowsLogo(church));
        church.logo = QStringLiteral("https://x/l.png");
        QVERIFY(connectionShowsLogo(church));
    }

    void avatarChoice_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::newRow("user avatar") << QByteArray("{\"icon\":\"userAvatar\",\"user\":{\"_id\":\"u\",\"avatar\":\"https://a/u.png\"}}")
                                     << int(NotificationAvatar::Image) << "https://a/u.png";
        // An avatar of one space counts as missing. The icon's own name is then passed on as the
        // source, with the kind changed from Image to Icon.
        QTest::newRow("user without avatar: the map's default") << QByteArray(R"({"icon":"userAvatar","user":{"_id":"u","avatar":" "}})")
                                                                << int(NotificationAvatar::Icon) << "userAvatar";
        QTest::newRow("church logo") << QByteArray("{\"icon\":\"churchLogo\",\"church\":{\"_id\":\"c\",\"logo\":\"https://a/c.png\"}}")
                                     << int(NotificationAvatar::Image) << "https://a/c.png";
        // The bell is kept for notifications that name no icon. This one names churchLogo, so that
        // name stays even without a picture to show.
        QTest::newRow("church without logo: not the bell") << QByteArray(R"({"icon":"churchLogo","church":{"_id":"c"}})")
                                                           << int(NotificationAvatar::Icon) << "churchLogo";
        // The Logo kind needs no source, so it is left empty.
        QTest::newRow("system") << QByteArray(R"({"icon":"system"})") << int(NotificationAvatar::Logo) << "";
        QTest::newRow("icon name") << QByteArray(R"({"icon":"EvaIcons.heartOutline"})") << int(NotificationAvatar::Icon)
                                   << "EvaIcons.heartOutline";
        QTest::newRow("none: the bell") << QByteArray("{}") << int(NotificationAvatar::Icon) << "EvaIcons.bellOutline";
        QTest::newRow("blank: the bell") << QByteArray(R"({"icon":"  "})") << int(NotificationAvatar::Icon) << "EvaIcons.bellOutline";
    }
    void avatarChoice() {
        QFETCH(QByteArray, payload);
        QFETCH(int, kind);
        QFETCH(QString, source);
        // Each payload goes through the real JSON parsing and fromMap, so the key names the
        // service uses are covered as well.
        const NotificationAvatar avatar = notificationAvatar(NotificationEntity::fromMap(Json::parse(payload.toStdString())));
        QCOMPARE(int(avatar.kind), kind);
        QCOMPARE(avatar.source, source);
    }

    void linkDispatch_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("action");
        QTest::newRow("https") << "https://velmar.example.org/novidades" << int(NotificationLinkAction::OpenOutside);
        QTest::newRow("http") << "http://velmar.example.org/blog" << int(NotificationLinkAction::OpenOutside);
        QTest::newRow("in-app route") << "/u/u1/profile/prayers" << int(NotificationLinkAction::Navigate);
        QTest::newRow("in-app route with a query") << "/u/u1/profile/notes?x=1" << int(NotificationLinkAction::Navigate);
        // Being an in-app path is not enough to be followed: signing out and the redirect page are
        // refused by name.
        QTest::newRow("signing out") << "/auth/user/logout" << int(NotificationLinkAction::None);
        QTest::newRow("the redirect page") << "/redirect" << int(NotificationLinkAction::None);
        // A path must match a known route. The profile routes above do, and a query string after
        // the path does not prevent the match.
        QTest::newRow("no such route") << "/nao/existe/aqui" << int(NotificationLinkAction::None);
        QTest::newRow("javascript") << "javascript:alert(1)" << int(NotificationLinkAction::None);
        QTest::newRow("file") << "file:///etc/passwd" << int(NotificationLinkAction::None);
        // It starts with a slash like an in-app route, but URL rules read what follows "//" as a
        // host, so it must not reach Navigate.
        QTest::newRow("scheme-relative") << "//evil.example.org/x" << int(NotificationLinkAction::None);
        QTest::newRow("empty") << "" << int(NotificationLinkAction::None);
    }
    void linkDispatch() {
        QFETCH(QString, link);
        QFETCH(int, action);
        QCOMPARE(int(notificationLinkAction(link)), action);
    }

    void visibilityOfAChip() {
        QVERIFY(convertFilterToVisibility(QStringLiteral("Público")));
        QVERIFY(!convertFilterToVisibility(QStringLiteral("Privado")));
        QVERIFY(!convertFilterToVisibility(QStringLiteral("Todos")));
    }
};

VELMAR_TEST_MAIN(TestMemberLabels)
#include "tst_member_labels.moc"
