/*
 * Answers pickFiles by asking the user through the injected dialog runner, then turning the chosen
 * paths into maps of file details on a worker thread. One normalized extension list serves both
 * steps: it builds the dialog's name filter and is checked again on the paths that come back.
 * pickFiles suspends twice, once for the dialog and once for the disk.
 */
#include "plugins/file_picker/file_picker_plugin.h"

#include "core/shared/utils/off_thread.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "plugins/plugin_names.h"

#include <QFile>
#include <QFileInfo>

namespace velmar::plugins {

namespace {

// An empty result means no restriction: it comes from a type other than the four named, and from
// custom without a list. The caller's own list counts only for custom, so image with
// allowedExtensions still gives the five image endings.
QStringList extensionsFor(const QString& type, const QStringList& custom) {
    if (type == u"image") return {QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif")};
    if (type == u"audio") return {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("aac"), QStringLiteral("m4a")};
    if (type == u"video") return {QStringLiteral("mp4"), QStringLiteral("mpeg"), QStringLiteral("mov"), QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("avi")};
    if (type == u"custom") return custom;
    return {};
}

QString labelFor(const QString& type) {
    if (type == u"image") return QStringLiteral("Imagens");
    if (type == u"audio") return QStringLiteral("Áudios");
    if (type == u"video") return QStringLiteral("Vídeos");
    return QStringLiteral("Arquivos");
}

// Takes what follows the last dot: relatorio.tar.gz gives gz. A name without a dot comes back
// whole, so LEIAME gives LEIAME.
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.mid(dot + 1);
}

}  // namespace

void FilePickerPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<FilePickerPlugin>(quickDialogRunner(registrar)));
}

QCoro::Task<QVariant> FilePickerPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("pickFiles")) {
        // Named before it is awaited, since GCC 12 destroys temporaries of a co_await expression
        // twice.
        auto task = pickFiles(args.toMap());
        co_return co_await std::move(task);
    }
    unknownMethod(QLatin1String(names::kFilePicker), method);
}

QCoro::Task<QVariant> FilePickerPlugin::pickFiles(QVariantMap args) {
    const QString type = args.value(QStringLiteral("type"), QStringLiteral("any")).toString();
    QStringList allowed;
    // Brought to the form that the check on the chosen files compares with: .PNG becomes png.
    for (const QString& e : extensionsFor(type, args.value(QStringLiteral("allowedExtensions")).toStringList()))
        allowed.append(e.toLower().remove(u'.'));
    FileDialogRequest request;
    request.mode = args.value(QStringLiteral("allowMultiple")).toBool() ? FileDialogRequest::Mode::OpenFiles
                                                                          : FileDialogRequest::Mode::OpenFile;
    request.title = QStringLiteral("Selecionar arquivo");
    if (!allowed.isEmpty()) request.nameFilters = {nameFilter(labelFor(type), allowed)};
    auto ask = m_runner(std::move(request));
    const QStringList paths = co_await std::move(ask);
    if (paths.isEmpty()) co_return QVariant();

    const bool withData = args.value(QStringLiteral("withData")).toBool();
    const qint64 maxBytes = args.value(QStringLiteral("maxBytes"), -1).toLongLong();
    // The lambda runs off the UI thread, so it works on copies. A throw leaves it without a list:
    // one unreadable file discards the entries already gathered.
    auto read = runOffThread([paths, allowed, withData, maxBytes]() -> QVariantList {
        QVariantList files;
        for (const QString& path : paths) {
            const QFileInfo info(path);
            const QString ext = extensionOf(info.fileName());
            // Lowered only for the comparison, so FOTO.PNG matches png and is still reported as
            // PNG. When every path is skipped the answer is an empty list; null is kept for a
            // cancelled dialog.
            if (!allowed.isEmpty() && !allowed.contains(ext.toLower())) continue;
            if (!info.isFile() || !info.isReadable())
                throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível ler o arquivo %1.").arg(info.fileName()));
            QVariantMap file{{QStringLiteral("name"), info.fileName()},
                             {QStringLiteral("path"), info.absoluteFilePath()},
                             {QStringLiteral("size"), info.size()},
                             {QStringLiteral("extension"), ext}};
            if (withData) {
                // The default of -1 means no limit. With maxBytes 1000, a file of 1000 bytes is
                // read and one of 1001 is refused.
                if (maxBytes >= 0 && info.size() > maxBytes)
                    throw ChannelError(QStringLiteral("too_large"), QStringLiteral("O arquivo %1 é grande demais.").arg(info.fileName()));
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly))
                    throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível ler o arquivo %1.").arg(info.fileName()));
                file.insert(QStringLiteral("bytes"), f.readAll());
            }
            files.append(file);
        }
        return files;
    });
    const QVariantList files = co_await std::move(read);
    co_return QVariant(files);
}

}  // namespace velmar::plugins
