/*
 * Shares files by opening private copies of them, with the clipboard as the fallback. shareFiles
 * turns each path into a local source and a plain name, hands the copying to runOffThread and
 * opens the copies once they are all made. Its temporary folder moves into m_shared only after the
 * copying has succeeded; until then, leaving by an exception deletes the folder. saveCopy sends
 * its single copy through runOffThread too, while shareText touches nothing but the clipboard.
 */
#include "plugins/share_sheet/share_sheet_plugin.h"

#include "core/shared/utils/off_thread.h"
#include "plugins/plugin_names.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace velmar::plugins {

namespace {

// A name for the shared copy that cannot leave its folder.
QString copyName(const QString& wanted, const QString& source) {
    // Only the last path part is used, then separators and leading dots go: "../../x.pdf" gives
    // "x.pdf" and ".profile" gives "profile". A name with nothing left, such as "..", becomes
    // "arquivo".
    QString name = QFileInfo(wanted.isEmpty() ? source : wanted).fileName();
    name.remove(u'/');
    name.remove(u'\\');
    while (name.startsWith(u'.')) name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("arquivo") : name;
}

// Copies into a fresh private folder; returns the copy's path or "" on failure.
QString privateCopy(const QString& source, const QString& folder, const QString& name) {
    const QString target = folder + u'/' + name;
    QFile in(source);
    QFile out(target);
    // The source is opened first, so an unreadable one leaves no empty target behind.
    if (!in.open(QIODevice::ReadOnly)) return {};
    // NewOnly makes the open fail when the target already exists, so one copy cannot overwrite
    // another.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {};
    // Access is narrowed to the owner before any content is written.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file moves through one fixed buffer, so memory use does not grow with its size. A write
    // that takes less than the block it was given ends the copy as failed.
    char buffer[64 * 1024];
    for (qint64 n; (n = in.read(buffer, sizeof buffer)) > 0;)
        if (out.write(buffer, n) != n) return {};
    // Flushing here lets an error in writing the last buffered bytes still count as a failure.
    return out.flush() ? target : QString();
}

QString localPath(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    return url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
}

}  // namespace

void ShareSheetPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<ShareSheetPlugin>());
}

QCoro::Task<QVariant> ShareSheetPlugin::handle(QString method, QVariant args) {
    // Tasks are named before co_await: temporaries inside a co_await expression are mishandled
    // by this compiler (destroyed twice).
    if (method == QLatin1String("shareFiles")) {
        auto task = shareFiles(args.toMap());
        co_return co_await std::move(task);
    }
    if (method == QLatin1String("shareText")) {
        // No sheet of its own on this desktop: the text goes to the clipboard, and the answer
        // says so, as a file share that could not open the file does.
        QGuiApplication::clipboard()->setText(requireArg(args, "text").toString());
        co_return QVariantMap{{QStringLiteral("action"), QStringLiteral("copied")}};
    }
    if (method == QLatin1String("saveCopy")) {
        auto task = saveCopy(args.toMap());
        co_return co_await std::move(task);
    }
    unknownMethod(QLatin1String(names::kShareSheet), method);
}

QCoro::Task<QVariant> ShareSheetPlugin::shareFiles(QVariantMap args) {
    const QStringList paths = requireArg(args, "paths").toStringList();
    if (paths.isEmpty()) throw ChannelError(QStringLiteral("invalid-args"), QStringLiteral("Nenhum arquivo para compartilhar."));
    const QString name = args.value(QStringLiteral("name")).toString();
    // QTemporaryDir replaces the six X's with characters that make the name unique, so each share
    // has a folder of its own.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmar-share-XXXXXX"));
    if (!folder->isValid())
        throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível preparar o arquivo para compartilhar."));
    const QString dir = folder->path();
    QStringList sources, names;
    for (const QString& p : paths) {
        sources << localPath(p);
        // The caller's name is used only for a single file; given to several, it would make all
        // their names collide.
        names << copyName(paths.size() == 1 ? name : QString(), sources.back());
    }
    auto copying = runOffThread([dir, sources, names] {
        QStringList out;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            // Two sources with one name get their own sub-folder.
            QString folder = dir;
            // For "/a/x.pdf" and "/b/x.pdf" the first copy is dir/x.pdf. The second, at index 1,
            // finds that path taken and goes to dir/1/x.pdf, so both keep their name.
            if (out.contains(dir + u'/' + names[i])) {
                folder = dir + u'/' + QString::number(i);
                QDir().mkpath(folder);
            }
            const QString copy = privateCopy(sources[i], folder, names[i]);
            // One failed copy fails the whole share. An empty list can stand for failure because
            // paths was checked to hold at least one file.
            if (copy.isEmpty()) return QStringList();
            out << copy;
        }
        return out;
    });
    const QStringList copies = co_await std::move(copying);
    if (copies.isEmpty())
        throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível preparar o arquivo para compartilhar."));
    m_shared.push_back(std::move(folder));

    const Opener open = m_opener ? m_opener : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    bool opened = true;
    QList<QUrl> urls;
    for (const QString& copy : copies) {
        urls << QUrl::fromLocalFile(copy);
        // open is called before the && so that a failure does not stop the later files from being
        // opened. One failure is enough to send the whole set to the clipboard.
        opened = open(urls.back()) && opened;
    }
    if (!opened) {
        auto* mime = new QMimeData();
        mime->setUrls(urls);
        const QString text = args.value(QStringLiteral("text")).toString();
        if (!text.isEmpty()) mime->setText(text);
        // The clipboard takes ownership of mime, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    co_return QVariantMap{{QStringLiteral("files"), copies},
                          {QStringLiteral("action"), opened ? QStringLiteral("opened") : QStringLiteral("copied")}};
}

QCoro::Task<QVariant> ShareSheetPlugin::saveCopy(QVariantMap args) {
    const QString source = localPath(requireArg(args, "path").toString());
    const QString destination = localPath(requireArg(args, "destination").toString());
    // An existing folder is refused as a destination, since the copy needs a full file name.
    if (destination.isEmpty() || QFileInfo(destination).isDir())
        throw ChannelError(QStringLiteral("invalid-args"), QStringLiteral("Escolha um arquivo de destino."));
    auto saving = runOffThread([source, destination] {
        // The save dialog already asked before replacing an existing file.
        if (QFileInfo::exists(destination) && !QFile::remove(destination)) return false;
        return QFile::copy(source, destination);
    });
    const bool ok = co_await std::move(saving);
    if (!ok) throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível salvar a cópia do arquivo."));
    co_return destination;
}

}  // namespace velmar::plugins
