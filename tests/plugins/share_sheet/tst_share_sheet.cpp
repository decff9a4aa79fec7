/*
 * Drives the share sheet plugin through its named method channel, as calling code would, and
 * checks the result maps, the files on disk and the clipboard. initTestCase binds one plugin that
 * the other slots reuse, with an opener that launches nothing: it logs the URL in m_opened and
 * answers m_openSucceeds. That answer decides whether a share ends as "opened" or as "copied" to
 * the clipboard. Because the slots share this state and the system clipboard, a slot that depends
 * on a value sets it first and puts back what it changed for later ones.
 */
#include "tests/support/test_support.h"

#include "embedding/view_controller.h"
#include "plugins/plugin_names.h"
#include "plugins/share_sheet/share_sheet_plugin.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

using namespace velmar;
using embedding::ChannelHub;

class TestShareSheet : public QObject {
    Q_OBJECT
    embedding::ViewController m_registry;
    // Borrowed pointer: initTestCase hands the ownership over to bindPlugin, so it must not be
    // deleted here.
    plugins::ShareSheetPlugin* m_plugin = nullptr;
    QList<QUrl> m_opened;
    // The opener reads this through the captured this at the time of the call, so a slot can
    // change the outcome between two shares.
    bool m_openSucceeds = true;
    QTemporaryDir m_work;

    embedding::MethodChannel* channel() { return ChannelHub::channel(QLatin1String(plugins::names::kShareSheet)); }

    // The QFile destructor flushes and closes the file on return, so the content is on disk before
    // the plugin reads it. WriteOnly truncates, so writing the same name twice leaves only the
    // newer content.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = m_work.path() + u'/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private slots:
    void initTestCase() {
        auto* registrar = m_registry.registrarForPlugin(QLatin1String(plugins::names::kShareSheet));
        auto plugin = std::make_unique<plugins::ShareSheetPlugin>();
        // Taken before std::move below empties the unique_ptr.
        m_plugin = plugin.get();
        m_plugin->setOpener([this](const QUrl& url) { m_opened << url; return m_openSucceeds; });
        plugins::bindPlugin(registrar, std::move(plugin));
    }

    void sharedFileIsAPrivateCopy() {
        const QString source = writeFile(QStringLiteral("3f2a.pdf"), "%PDF-1.4 relatorio");
        m_opened.clear();
        const QVariantMap result = test::await(channel()->invokeMethod(
            "shareFiles", QVariantMap{{"paths", QStringList{source}}, {"text", "Confira este arquivo: 3f2a.pdf"},
                                      {"name", "3f2a.pdf"}, {"mimeType", "application/pdf"}})).toMap();
        QCOMPARE(result.value("action").toString(), QStringLiteral("opened"));
        const QStringList files = result.value("files").toStringList();
        QCOMPARE(files.size(), 1);
        const QFileInfo copy(files.first());
        QCOMPARE(copy.fileName(), QStringLiteral("3f2a.pdf"));
        // A different folder from the source's shows that the plugin handed over a copy and not
        // the original file.
        QVERIFY(copy.absolutePath() != QFileInfo(source).absolutePath());
        // The mask keeps only the group and other bits, and the result must be empty. Owner bits
        // fall outside the mask and are not checked.
        QCOMPARE(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(QFileInfo(copy.absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QFile f(copy.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 relatorio"));
        // Has to come before the second share below, which goes through the opener again and would
        // add another URL to the list.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(copy.filePath())});

        // A second share never reuses the first folder.
        const QVariantMap again = test::await(channel()->invokeMethod(
            "shareFiles", QVariantMap{{"paths", QStringList{source}}, {"name", "3f2a.pdf"}})).toMap();
        QVERIFY(again.value("files").toStringList().first() != files.first());
    }

    void hostileNameStaysInItsFolder() {
        const QString source = writeFile(QStringLiteral("a.txt"), "x");
        const QVariantMap result = test::await(channel()->invokeMethod(
            "shareFiles", QVariantMap{{"paths", QStringList{source}}, {"name", "../../.bashrc"}})).toMap();
        const QFileInfo copy(result.value("files").toStringList().first());
        // The folder parts and the leading dot are both dropped, so "../../.bashrc" ends up as
        // "bashrc".
        QCOMPARE(copy.fileName(), QStringLiteral("bashrc"));
        // Only the start of the folder name is fixed; the rest differs from share to share.
        QVERIFY(copy.absolutePath().startsWith(QDir::tempPath() + QStringLiteral("/velmar-share-")));
    }

    void noDefaultApplicationCopiesToClipboard() {
        const QString source = writeFile(QStringLiteral("b.pdf"), "y");
        m_openSucceeds = false;
        const QVariantMap result = test::await(channel()->invokeMethod(
            "shareFiles", QVariantMap{{"paths", QStringList{source}}, {"text", "Confira este arquivo: b.pdf"}})).toMap();
        // Restored before the first check, because a failing QCOMPARE returns from the slot and
        // would leave the opener failing for the slots after it.
        m_openSucceeds = true;
        QCOMPARE(result.value("action").toString(), QStringLiteral("copied"));
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        // The clipboard carries the URL of the plugin's copy, not of the source, with the message
        // text beside it in the same mime data.
        QCOMPARE(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(result.value("files").toStringList().first())});
        QCOMPARE(mime->text(), QStringLiteral("Confira este arquivo: b.pdf"));
    }

    void shareTextAndSaveCopy() {
        const QVariant answer = test::await(channel()->invokeMethod("shareText", QVariantMap{{"text", "https://a.app/r.pdf"}}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://a.app/r.pdf"));
        QCOMPARE(answer.toMap().value("action").toString(), QStringLiteral("copied"));  // callers tell the user

        const QString source = writeFile(QStringLiteral("c.pdf"), "conteudo");
        const QString destination = m_work.path() + QStringLiteral("/salvo.pdf");
        // The destination already exists, so saveCopy has to replace it: the file must end up as
        // exactly "conteudo", with nothing of "antigo" left.
        writeFile(QStringLiteral("salvo.pdf"), "antigo");
        // The destination goes in as a file URL, but the answer is compared with the plain local
        // path, so the plugin has to convert it.
        const QString saved = test::await(channel()->invokeMethod(
            "saveCopy", QVariantMap{{"path", source}, {"destination", QUrl::fromLocalFile(destination).toString()}})).toString();
        QCOMPARE(saved, destination);
        QFile f(destination);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("conteudo"));
    }

    void failures() {
        // An empty path list, a source that does not exist and an unknown method must each end in
        // a failure with some message; the wording is left open.
        QVERIFY(!test::failureOf(channel()->invokeMethod("shareFiles", QVariantMap{{"paths", QStringList{}}})).isEmpty());
        QVERIFY(!test::failureOf(channel()->invokeMethod(
            "shareFiles", QVariantMap{{"paths", QStringList{m_work.path() + "/nao-existe.pdf"}}})).isEmpty());
        QVERIFY(!test::failureOf(channel()->invokeMethod(
            "saveCopy", QVariantMap{{"path", m_work.path() + "/nao-existe.pdf"}, {"destination", m_work.path() + "/d.pdf"}})).isEmpty());
        QVERIFY(!test::failureOf(channel()->invokeMethod("print", QVariantMap{})).isEmpty());
    }
};

VELMAR_TEST_MAIN(TestShareSheet)
#include "tst_share_sheet.moc"
