#include "tests/support/test_support.h"

#include "plugins/local_auth/local_auth_plugin.h"
#include "plugins/plugin_names.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>

using namespace velmar;
using plugins::LocalAuthPlugin;
using plugins::pam::Outcome;

namespace {
const QString kReason = QStringLiteral("Por favor, autentique-se para acessar o aplicativo.");

// A call left running while the test clicks through the dialog.
struct Pending {
    std::optional<QVariant> value;
    QString error;
    QString code;
    bool done = false;
};

QCoro::Task<void> run(QCoro::Task<QVariant> call, Pending& out) {
    try {
        out.value = co_await std::move(call);
    } catch (const embedding::ChannelError& e) {
        out.error = e.message();
        out.code = e.code();
    }
    out.done = true;
}

// Stands in for PAM: "certa" is the password; remembers what it was asked and on which thread.
struct FakePam {
    QMutex mutex;
    QList<QByteArray> seen;
    bool offUiThread = true;
    Outcome otherwise = Outcome::WrongPassword;

    LocalAuthPlugin::Authenticator authenticator() {
        return [this](const QByteArray& password) {
            QThread::msleep(20);
            QMutexLocker lock(&mutex);
            seen.append(password);
            if (QThread::currentThread() == qApp->thread()) offUiThread = false;
            return password == "certa" ? Outcome::Authenticated : otherwise;
        };
    }
};
}  // namespace

class TestLocalAuth : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(640, 480);
        m_fake = std::make_unique<FakePam>();
        m_registrar = std::make_unique<embedding::PluginRegistrar>(QLatin1String(plugins::names::kLocalAuth), &m_engine,
                                                                   m_window.get());
        LocalAuthPlugin::registerWithRegistrar(
            m_registrar.get(), [] { return true; }, m_fake->authenticator(), QStringLiteral("maria"));
    }
    void cleanup() {
        m_registrar.reset();
        m_window.reset();
    }

    void supportNeedsPamAndAWindow() {
        QCOMPARE(test::await(channel()->invokeMethod("isDeviceSupported")).toBool(), true);

        embedding::PluginRegistrar noWindow(QStringLiteral("auth_no_window"), &m_engine, nullptr);
        LocalAuthPlugin::registerWithRegistrar(&noWindow, [] { return true; }, m_fake->authenticator(), {});
        QCOMPARE(test::await(noWindow.channel()->invokeMethod("isDeviceSupported")).toBool(), false);
        Pending pending;
        auto call = run(noWindow.channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.code, QStringLiteral("NotAvailable"));

        embedding::PluginRegistrar noPam(QStringLiteral("auth_no_pam"), &m_engine, m_window.get());
        LocalAuthPlugin::registerWithRegistrar(&noPam, [] { return false; }, m_fake->authenticator(), {});
        QCOMPARE(test::await(noPam.channel()->invokeMethod("isDeviceSupported")).toBool(), false);
    }

    // Wrong password: the dialog says so and stays; the right one closes it with success.
    void wrongPasswordThenRightOne() {
        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QQuickItem* dialog = findDialog();
        QVERIFY(dialog);
        QCOMPARE(child(dialog, "localAuthReason")->property("text").toString(), kReason);
        QObject* field = child(dialog, "localAuthPassword");
        QCOMPARE(field->property("echoMode").toInt(), 2);  // TextInput.Password

        field->setProperty("text", "errada");
        QMetaObject::invokeMethod(child(dialog, "localAuthSubmit"), "clicked");
        QCOMPARE(field->property("text").toString(), QString());  // handed over, not kept in the field
        QTRY_COMPARE(child(dialog, "localAuthError")->property("text").toString(), QStringLiteral("Senha incorreta."));
        QVERIFY(!pending.done);

        field->setProperty("text", "certa");
        QMetaObject::invokeMethod(dialog, "submit");
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.value, QVariant(true));
        QTRY_VERIFY(!findDialog());
        QCOMPARE(m_fake->seen, (QList<QByteArray>{"errada", "certa"}));
        QVERIFY2(m_fake->offUiThread, "PAM must never run on the UI thread");
    }

    void cancelGivesFalseAndAnEmptyPasswordIsNotChecked() {
        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QQuickItem* dialog = findDialog();
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "submit");
        QCOMPARE(child(dialog, "localAuthError")->property("text").toString(), QStringLiteral("Digite a sua senha."));
        // A second request while the dialog is up is refused, the first goes on.
        QCOMPARE(test::failureOf(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}})),
                 QStringLiteral("Já existe uma autenticação em andamento."));
        QMetaObject::invokeMethod(child(dialog, "localAuthCancel"), "clicked");
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.value, QVariant(false));
        QTRY_VERIFY(!findDialog());
        QVERIFY(m_fake->seen.isEmpty());
    }

    // The window's Escape shortcut (the router's "back") must not take the key from the dialog:
    // Escape cancels it, wherever its keys are, and the page under it stays.
    void escapeCancelsTheDialogNotThePage_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("password field") << "localAuthPassword";
        QTest::newRow("cancel button") << "localAuthCancel";
    }
    void escapeCancelsTheDialogNotThePage() {
        QFETCH(QString, focused);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nItem { property int backs: 0\n"
                          "Shortcut { sequences: [\"Escape\"]; onActivated: parent.backs++ } }",
                          QUrl());
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setParentItem(m_window->contentItem());
        m_window->show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QQuickItem* dialog = findDialog();
        QVERIFY(dialog);
        auto* target = qobject_cast<QQuickItem*>(child(dialog, qPrintable(focused)));
        target->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasActiveFocus());

        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.value, QVariant(false));
        QCOMPARE(page->property("backs").toInt(), 0);
        QTRY_VERIFY(!findDialog());
    }

    // The dialog opens from a tapped row that holds the focus: the password is typed at once,
    // without a click into the field.
    void typingGoesToThePasswordAtOnce() {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nItem { focus: true }", QUrl());
        std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(row, qPrintable(component.errorString()));
        row->setParentItem(m_window->contentItem());
        m_window->show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        row->forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(row->hasActiveFocus());

        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QQuickItem* dialog = findDialog();
        QVERIFY(dialog);
        auto* field = qobject_cast<QQuickItem*>(child(dialog, "localAuthPassword"));
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char c : QByteArray("certa")) QTest::keyClick(m_window.get(), c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("certa"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.value, QVariant(true));
    }

    void closingTheWindowCancels() {
        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QVERIFY(findDialog());
        m_window.reset();
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.value, QVariant(false));
    }

    // The program closing with the dialog up: the plug-in goes first, then the window.
    void pluginGoingAwayTakesItsDialog() {
        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QVERIFY(findDialog());
        m_registrar.reset();
        QVERIFY(!findDialog());
        // The call ends as cancelled rather than waiting forever (its frames would leak).
        QVERIFY(pending.done);
        QCOMPARE(pending.value.value_or(QVariant()), QVariant(false));
        QVERIFY(pending.code.isEmpty());
        m_window.reset();
    }

    void systemFailuresBecomeCodedErrors_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("locked out") << int(Outcome::LockedOut) << "LockedOut"
                                    << "Você excedeu o número de tentativas. Por favor, tente novamente mais tarde.";
        QTest::newRow("no such account") << int(Outcome::NotEnrolled) << "NotEnrolled"
                                         << "Nenhum método de bloqueio foi configurado. Por favor, configure nas "
                                            "configurações do dispositivo.";
        QTest::newRow("pam unavailable") << int(Outcome::Unavailable) << "NotAvailable"
                                         << "Método de bloqueio não está disponível neste dispositivo.";
        QTest::newRow("other") << int(Outcome::Failed) << "AuthFailed" << "Não foi possível verificar a senha do computador.";
    }
    void systemFailuresBecomeCodedErrors() {
        QFETCH(int, outcome);
        QFETCH(QString, code);
        QFETCH(QString, message);
        m_fake->otherwise = Outcome(outcome);
        Pending pending;
        auto call = run(channel()->invokeMethod("authenticate", QVariantMap{{"localizedReason", kReason}}), pending);
        QQuickItem* dialog = findDialog();
        QVERIFY(dialog);
        child(dialog, "localAuthPassword")->setProperty("text", "qualquer");
        QMetaObject::invokeMethod(dialog, "submit");
        QTRY_VERIFY(pending.done);
        QCOMPARE(pending.code, code);
        QCOMPARE(pending.error, message);
        QTRY_VERIFY(!findDialog());
    }

    void serviceNameIsASettingWithASafeForm_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("used");
        QTest::newRow("default") << "" << "login";
        QTest::newRow("own service") << "velmar-lock" << "velmar-lock";
        QTest::newRow("path refused") << "../../tmp/evil" << "login";
        QTest::newRow("absolute refused") << "/etc/pam.d/other" << "login";
    }
    void serviceNameIsASettingWithASafeForm() {
        QFETCH(QString, configured);
        QFETCH(QString, used);
        qputenv("VELMAR_PAM_SERVICE", configured.toUtf8());
        QCOMPARE(QString::fromLatin1(plugins::pam::serviceName()), used);
        qunsetenv("VELMAR_PAM_SERVICE");
    }

    // The real PAM: a wrong password for the account running the tests fails cleanly.
    void realPamRefusesAWrongPassword() {
        const QByteArray user = plugins::pam::currentUser();
        QVERIFY(!user.isEmpty());
        QVERIFY(plugins::pam::isUsable(plugins::pam::serviceName(), user));
        QVERIFY(!plugins::pam::isUsable(plugins::pam::serviceName(), QByteArray()));
        const Outcome outcome =
            plugins::pam::authenticate(plugins::pam::serviceName(), user, "não-é-a-senha-7f3a9c21");
        QVERIFY(outcome != Outcome::Authenticated);
        QVERIFY(plugins::pam::authenticate(plugins::pam::serviceName(), user, "") != Outcome::Authenticated);
    }

private:
    embedding::MethodChannel* channel() { return m_registrar->channel(); }
    QQuickItem* findDialog() {
        if (!m_window) return nullptr;
        for (QQuickItem* item : m_window->contentItem()->childItems()) {
            if (item->objectName() == QLatin1String("localAuthDialog")) return item;
        }
        return nullptr;
    }
    static QObject* child(QObject* root, const char* name) {
        QObject* found = root->findChild<QObject*>(QLatin1String(name));
        if (!found) qFatal("no %s in the dialog", name);
        return found;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<FakePam> m_fake;
    std::unique_ptr<embedding::PluginRegistrar> m_registrar;
};

VELMAR_TEST_MAIN(TestLocalAuth)
#include "tst_local_auth.moc"
