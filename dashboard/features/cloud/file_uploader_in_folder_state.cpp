/*
 * Uploads batches of files to one cloud folder, or to none when no folder id is set. Files arrive
 * by drop or through the file picker; both paths check the limit, build a list of path and name,
 * and end in uploadBatch. That coroutine asks the service for one upload slot per file, sends the
 * files one after another and records the addresses of those that succeeded. m_uploading turns new
 * drops and picks away while a batch runs, so each way out of uploadBatch after an error or at the
 * end goes through finishBatch, which clears it.
 */
#include "dashboard/features/cloud/file_uploader_in_folder_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/shared/presenter/ui/file_uploader_state.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace velmar::cloud {

namespace detail_file_uploader_in_folder {
void toast(const QString& text) { presenter::UiFeedback::instance()->showToast(text); }
const QString kLimitReached = QStringLiteral("Você já atingiu o limite máximo de arquivos.");
}  // namespace detail_file_uploader_in_folder

namespace d = detail_file_uploader_in_folder;

FileUploaderInFolderState::FileUploaderInFolderState(QObject* parent) : PageController(parent) {}

void FileUploaderInFolderState::setFolderId(const QVariant& id) {
    // Only a non-empty QString names a folder. A null variant, an empty text or a number clears
    // the id, and the uploads then go out without a folder.
    if (id.metaType() == QMetaType::fromType<QString>() && !id.toString().isEmpty()) m_folderId = id.toString();
    else m_folderId.reset();
    emit configChanged();
}

void FileUploaderInFolderState::setDragging(bool on) {
    if (m_dragging == on) return;
    m_dragging = on;
    emit draggingChanged();
}

void FileUploaderInFolderState::setUploading(bool on) {
    if (m_uploading == on) return;
    m_uploading = on;
    emit progressChanged();
}

// The complete case is tested first, then a total of 0, meaning no batch to report, gives an empty
// line. With 2 sent out of 3 the text reads "Último envio: 2 de 3 arquivo(s) enviados."
QString FileUploaderInFolderState::closingLine() const {
    if (lastBatchComplete()) return QStringLiteral("Todos os arquivos foram processados e enviados para o servidor.");
    if (m_lastTotal == 0) return {};
    return QStringLiteral("Último envio: %1 de %2 arquivo(s) enviados.").arg(m_lastSent).arg(m_lastTotal);
}

// The counts are stored before the first signal, so whoever reads closingLine on it gets the new
// result. Clearing the flag then emits progressChanged a second time, since uploading really
// changed.
void FileUploaderInFolderState::finishBatch(int sent, int total) {
    m_lastSent = sent;
    m_lastTotal = total;
    emit progressChanged();
    setUploading(false);
}

void FileUploaderInFolderState::handleDroppedFiles(const QStringList& paths) {
    if (m_uploading || paths.isEmpty()) return;
    setDragging(false);
    if (m_selectedCount + paths.size() > m_maxFiles) {
        d::toast(d::kLimitReached);
        return;
    }
    d::toast(QStringLiteral("%1 arquivo(s) capturado(s)! Iniciando upload...").arg(paths.size()));
    QList<BatchFile> batch;
    for (const QString& path : paths) batch.append({path, QFileInfo(path).fileName()});
    // Set before the coroutine is started, so a second drop is refused from this point on;
    // uploadBatch setting it again changes nothing and emits nothing.
    setUploading(true);
    run([this, batch]() -> QCoro::Task<void> { co_await uploadBatch(batch); },
        RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void FileUploaderInFolderState::selectAndUploadFile() {
    if (m_uploading) {
        d::toast(QStringLiteral("⏳ Aguarde o upload atual terminar antes de adicionar mais arquivos."));
        return;
    }
    if (m_selectedCount >= m_maxFiles) return;
    const QStringList& exts = presenter::uploads::acceptedExtensions(presenter::uploads::categoryFromName(m_category));
    QVariantMap args{{QStringLiteral("type"), exts.isEmpty() ? QStringLiteral("any") : QStringLiteral("custom")},
                     {QStringLiteral("allowMultiple"), true}};
    // The extension list goes along only with the "custom" type; a category without extensions
    // asks for "any" and sends no list.
    if (!exts.isEmpty()) args.insert(QStringLiteral("allowedExtensions"), exts);
    run(
        [this, args](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = embedding::channel(QLatin1String(plugins::names::kFilePicker))->invokeMethod(QStringLiteral("pickFiles"), args);
            const QVariant picked = co_await guard(std::move(pending));
            // An invalid variant becomes an empty list here, which uploadPicked answers with its
            // "nothing selected" toast.
            co_await uploadPicked(picked.toList());
        },
        RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

QCoro::Task<void> FileUploaderInFolderState::uploadPicked(QVariantList files) {
    if (files.isEmpty()) {
        d::toast(QStringLiteral("Nenhum arquivo selecionado"));
        co_return;
    }
    // A selection over the limit is refused whole, not trimmed: with a maximum of 10 and 8 already
    // counted, 2 more files pass and 3 are all turned away.
    if (m_selectedCount + files.size() > m_maxFiles) {
        d::toast(d::kLimitReached);
        co_return;
    }
    d::toast(QStringLiteral("%1 arquivo(s) capturado(s)! Iniciando upload...").arg(files.size()));
    QList<BatchFile> batch;
    for (const QVariant& entry : files) {
        const QVariantMap file = entry.toMap();
        batch.append({file.value(QStringLiteral("path")).toString(), file.value(QStringLiteral("name")).toString()});
    }
    m_selectedCount += int(files.size());
    setUploading(true);
    co_await uploadBatch(batch);
}

// The list is taken by value because the coroutine suspends several times and reads it after the
// caller's own copy may be gone.
QCoro::Task<void> FileUploaderInFolderState::uploadBatch(QList<BatchFile> files) {
    namespace uploads = presenter::uploads;
    // Called from a page's run and from tests: it guards the page's lifetime itself.
    const presenter::RequestGuard guard(this);
    setUploading(true);
    const QString church = ChurchSMStore::instance()->currentId();
    QList<UploadFileData> described;
    for (const BatchFile& f : files) {
        const QString mime = uploads::mimeTypeOf(uploads::extensionOf(f.name));
        // The random id made here is what later ties a slot to its file. The second field is the
        // part of the MIME type before the slash, so "image/png" gives "image". Entries are
        // appended in the order of files, which lets described[i] and files[i] mean the same file
        // below.
        described.append({QUuid::createUuid().toString(QUuid::WithoutBraces), mime.section(u'/', 0, 0), mime, f.name});
    }
    d::toast(QStringLiteral("Gerando URLs de upload..."));
    QHash<QString, UploadSlot> slotsById;
    try {
        auto pending2 = Api::cloud().generateUrlsUpload(described, church, m_type, m_typeProfile, m_folderId, m_isPrivate);
        const QList<UploadSlot> offered = co_await guard(std::move(pending2));
        // Keyed by file id, so the order of the service's answer does not matter. If an id came
        // twice, the later slot would replace the earlier one.
        for (const UploadSlot& slot : offered) slotsById.insert(slot.value(QStringLiteral("fileId")), slot);
    } catch (const std::exception& e) {
        d::toast(QStringLiteral("❌ Erro ao gerar URLs: %1").arg(presenter::ErrorSink::messageOf(e)));
        // Reports 0 sent and clears the uploading flag; leaving without it would block every later
        // drop and pick.
        finishBatch(0, int(files.size()));
        co_return;
    }

    QStringList stored;
    const int n = int(files.size());
    // The try block sits inside the loop so that one failed file is reported and the next is still
    // sent.
    for (int i = 0; i < n; ++i) {
        const QString name = files[i].name;
        // All three values go in one arg() call, so a file name that itself contains "%2" is not
        // replaced. The first of three files shows (1/3).
        d::toast(QStringLiteral("Enviando %1... (%2/%3)").arg(name, QString::number(i + 1), QString::number(n)));
        try {
            const auto slot = slotsById.constFind(described[i].fileId);
            // A file that got no slot is raised as an error before slot is dereferenced, since the
            // end iterator has no value to read.
            if (slot == slotsById.constEnd())
                throw Failure(QStringLiteral("Nenhuma URL de upload recebida para o arquivo."));
            auto pending3 = Api::cloud().uploadFileFromDisk(files[i].path, name, slot->value(QStringLiteral("mediaType")), slot->value(QStringLiteral("mimeType")), slot->value(QStringLiteral("url")), m_folderId, m_isPrivate);
            co_await guard(std::move(pending3));
            // Reached only when the upload did not throw, so the size of stored is the number of
            // files sent.
            stored.append(slot->value(QStringLiteral("url")));
            d::toast(QStringLiteral("✅ %1 enviado com sucesso!").arg(name));
        } catch (const std::exception& e) {
            d::toast(QStringLiteral("❌ Erro ao enviar %1: %2").arg(name, presenter::ErrorSink::messageOf(e)));
        }
    }
    // Addresses add up over successive batches, and they are in place before finishBatch emits its
    // signal.
    m_uploadedUrls.append(stored);
    if (stored.size() == n) d::toast(QStringLiteral("🎉 Todos os %1 arquivo(s) foram enviados com sucesso!").arg(n));
    else d::toast(QStringLiteral("⚠️ %1 de %2 arquivo(s) enviados com sucesso.").arg(stored.size()).arg(n));
    finishBatch(int(stored.size()), n);
}

}  // namespace velmar::cloud

#include "moc_file_uploader_in_folder_state.cpp"
