/*
 * Uploads files that were dropped or chosen in the system picker and keeps the addresses they were
 * stored under. Both routes check the batch against the file limit, test each extension, read the
 * file off the thread and pass the bytes to sendFile, which first asks the service for an upload
 * address and then sends to it. A stored file goes through append, which tells the page. m_files
 * and m_urls are parallel lists, so they must change together. The category table drives the
 * extension test, the picker's filter and the hint texts.
 */
#include "core/shared/presenter/ui/file_uploader_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/off_thread.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>

namespace velmar::presenter {

namespace detail_file_uploader {

// A row ties the enum value to the name QML uses, the accepted extensions and the label in the
// hint. Extensions are written in lower case because lookups lower-case their input first.
struct Category {
    MediaTypeCategory id;
    const char* name;
    QStringList extensions;
    QString label;
};

// An extension may stand in several rows ("mpeg" in audio and video, "svg" in image and vector),
// so an extension alone does not determine one category.
const std::vector<Category>& categories() {
    static const std::vector<Category> table{
        {MediaTypeCategory::audio, "audio", {"mp3", "mpeg", "wav", "flac", "aac", "m4a"}, QStringLiteral("Arquivos de áudio")},
        {MediaTypeCategory::video, "video", {"mp4", "mpeg", "mov", "mkv", "webm", "avi"}, QStringLiteral("Arquivos de vídeo")},
        {MediaTypeCategory::image, "image", {"jpeg", "jpg", "png", "webp", "gif", "bmp", "svg"}, QStringLiteral("Imagens")},
        {MediaTypeCategory::document, "document", {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt"}, QStringLiteral("Documentos")},
        {MediaTypeCategory::xlsx, "xlsx", {"xlsx"}, QStringLiteral("Documentos")},
        {MediaTypeCategory::text, "text", {"txt"}, QStringLiteral("Textos")},
        {MediaTypeCategory::font, "font", {"ttf", "otf", "woff", "woff2"}, QStringLiteral("Fontes")},
        {MediaTypeCategory::icon, "icon", {"ico"}, QStringLiteral("Ícones")},
        {MediaTypeCategory::vector, "vector", {"svg"}, QStringLiteral("Vetores")},
        {MediaTypeCategory::apk, "apk", {"apk"}, QStringLiteral("Arquivos APK")},
        {MediaTypeCategory::any, "any", {}, QStringLiteral("Todos os tipos de arquivo")},
    };
    return table;
}

// The search result is dereferenced without an end check, which holds because each
// MediaTypeCategory value has a row. A value added to the enum needs a row too.
const Category& categoryOf(MediaTypeCategory id) {
    const auto& table = categories();
    return *std::find_if(table.begin(), table.end(), [id](const Category& c) { return c.id == id; });
}

// One MIME type per extension, whatever the category: "mpeg" is video/mpeg also when the audio
// category let it in. Having an entry here does not make an extension accepted; "zip" has one, but
// no category lists it.
const QHash<QString, QString>& mimeTypes() {
    static const QHash<QString, QString> table{
        {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"}, {"png", "image/png"}, {"webp", "image/webp"},
        {"gif", "image/gif"}, {"bmp", "image/bmp"}, {"svg", "image/svg+xml"}, {"ico", "image/vnd.microsoft.icon"},
        {"pdf", "application/pdf"}, {"mp4", "video/mp4"}, {"mpeg", "video/mpeg"}, {"mov", "video/quicktime"},
        {"mkv", "video/x-matroska"}, {"webm", "video/webm"}, {"avi", "video/x-msvideo"}, {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"}, {"flac", "audio/flac"}, {"aac", "audio/aac"}, {"m4a", "audio/mp4"},
        {"txt", "text/plain"}, {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"ppt", "application/vnd.ms-powerpoint"},
        {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
        {"zip", "application/zip"}, {"rar", "application/x-rar-compressed"}, {"7z", "application/x-7z-compressed"},
        {"apk", "application/vnd.android.package-archive"}, {"ttf", "font/ttf"}, {"otf", "font/otf"},
        {"woff", "font/woff"}, {"woff2", "font/woff2"},
    };
    return table;
}

// The size each MIME type is announced with; the service decides what it accepts.
const QHash<QString, qint64>& sizeLimits() {
    // Each listed type gets 10 * 1048576 = 10485760 bytes. Only the hint text reads this table;
    // the upload paths do not compare a file's size with it.
    static const QHash<QString, qint64> table = [] {
        QHash<QString, qint64> out;
        for (const char* mime : {"image/jpeg", "image/jpg", "image/png", "image/webp", "image/gif", "image/svg+xml",
                                 "image/vnd.microsoft.icon", "application/pdf", "video/mp4", "video/mpeg", "audio/mpeg",
                                 "audio/wav", "audio/mp3", "text/plain", "application/msword",
                                 "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                                 "application/vnd.ms-excel", "application/vnd.android.package-archive",
                                 "application/zip", "font/ttf", "font/otf", "font/woff", "font/woff2"})
            out.insert(QString::fromLatin1(mime), 10LL * 1048576);
        return out;
    }();
    return table;
}

// "image/svg+xml" gives "image", and "application/pdf" gives "application".
QString mediaTypeOf(const QString& mime) { return mime.section(u'/', 0, 0); }

QString messageOf(const std::exception& e) { return ErrorSink::messageOf(e); }

void infoToast(const QString& text) { UiFeedback::instance()->showToast(text); }
void failureToast(const QString& text) { ErrorSink::instance()->report(text, ErrorSink::Presentation::Toast); }

QString noAddressMessage(const QString& name) {
    return QStringLiteral("Erro: Nenhuma URL de upload recebida para o arquivo %1.").arg(name);
}

const QString kLimitReached = QStringLiteral("Você já atingiu o limite máximo de arquivos.");

// The path is taken by value and copied into the lambda, so the read does not depend on the
// caller's string. A file that cannot be opened throws, so that it is not mistaken for an empty
// one.
QCoro::Task<QByteArray> readUploadFile(QString path) {
    auto read = runOffThread([path]() -> QByteArray {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw Failure(QStringLiteral("Não foi possível ler o arquivo."));
        return file.readAll();
    });
    co_return co_await std::move(read);
}

}  // namespace detail_file_uploader

namespace uploads {
namespace d = detail_file_uploader;

// The match is exact and case-sensitive, so "Document" falls through to `any`, as does an empty
// name.
MediaTypeCategory categoryFromName(const QString& name) {
    for (const auto& c : d::categories())
        if (name == QLatin1String(c.name)) return c.id;
    return MediaTypeCategory::any;
}

const QStringList& acceptedExtensions(MediaTypeCategory category) { return d::categoryOf(category).extensions; }

QString categoryLabel(MediaTypeCategory category) { return d::categoryOf(category).label; }

QString mimeTypeOf(const QString& extension) {
    return d::mimeTypes().value(extension.toLower(), QStringLiteral("application/octet-stream"));
}

QString extensionOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // For "Foto.JPG" the dot is at 4 and mid(5) gives "JPG", returned as "jpg". A name ending in a
    // dot gives an empty string, which no category lists.
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
}

bool accepts(MediaTypeCategory category, const QString& extension) {
    const QString ext = extension.toLower();
    // `any` has an empty extension list, so testing it like the others would refuse every file. It
    // is answered from all the rows instead, which still refuses "zip".
    if (category != MediaTypeCategory::any) return acceptedExtensions(category).contains(ext);
    for (const auto& c : d::categories())
        if (c.extensions.contains(ext)) return true;
    return false;
}

QString maxFileSizeDisplayText(MediaTypeCategory category) {
    qint64 largest = 0;
    // `any` has no extensions to walk, so it takes the maximum of the whole table; the other
    // branch would leave it at "0MB".
    if (category == MediaTypeCategory::any) {
        for (qint64 limit : d::sizeLimits()) largest = std::max(largest, limit);
    } else {
        // A type without a limit counts as 0 and cannot raise the maximum. For image, image/bmp
        // adds nothing but image/jpeg gives 10485760, which is shown as "10MB".
        for (const QString& ext : acceptedExtensions(category))
            largest = std::max(largest, d::sizeLimits().value(mimeTypeOf(ext), 0));
    }
    return QString::number(double(largest) / 1048576.0, 'f', 0) + QStringLiteral("MB");
}

QString filterAndFormat(MediaTypeCategory category) {
    const QStringList& exts = acceptedExtensions(category);
    // With fewer than two extensions there is no pair to link, and last() must not run on the
    // empty list of `any`. For font the first three join as "ttf, otf, woff", then " e woff2"
    // follows, giving "TTF, OTF, WOFF E WOFF2".
    QString out = exts.size() < 2 ? exts.join(QString())
                                  : exts.mid(0, exts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + exts.last();
    return out.toUpper();
}

QString iconForFileType(const QString& fileName) {
    static const std::vector<std::pair<QStringList, QString>> table{
        {{"jpeg", "jpg", "png", "webp", "gif", "bmp", "svg"}, QStringLiteral("EvaIcons.imageOutline")},
        {{"pdf"}, QStringLiteral("EvaIcons.fileText")},
        {{"mp4", "mpeg", "mov", "mkv", "webm", "avi"}, QStringLiteral("EvaIcons.filmOutline")},
        {{"mp3", "wav", "flac", "aac", "m4a"}, QStringLiteral("EvaIcons.musicOutline")},
        {{"txt"}, QStringLiteral("EvaIcons.textOutline")},
        {{"doc", "xls", "ppt"}, QStringLiteral("EvaIcons.fileTextOutline")},
        {{"zip", "rar", "7z"}, QStringLiteral("EvaIcons.archiveOutline")},
        {{"ttf", "otf", "woff", "woff2"}, QStringLiteral("EvaIcons.text")},
        {{"apk"}, QStringLiteral("EvaIcons.smartphone")},
        {{"ico"}, QStringLiteral("EvaIcons.image")},
    };
    const QString ext = extensionOf(fileName);
    // The lookup ignores the uploader's category, so an "mpeg" file gets the film icon even under
    // audio. Extensions in no row get the plain file icon.
    for (const auto& [exts, icon] : table)
        if (exts.contains(ext)) return icon;
    return QStringLiteral("EvaIcons.fileOutline");
}

// 1572864 bytes give "1.50 MB", while a 1000-byte file rounds down to "0.00 MB".
QString sizeText(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB"); }

}  // namespace uploads

namespace d = detail_file_uploader;

FileUploaderState::FileUploaderState(QObject* parent) : PageController(parent) {}

// Read back from the table, so after an unknown name was set this returns "any", not the text that
// was passed.
QString FileUploaderState::category() const { return QLatin1String(d::categoryOf(m_category).name); }

void FileUploaderState::setCategory(const QString& name) {
    const MediaTypeCategory c = uploads::categoryFromName(name);
    // Compared after conversion, so an unknown name set while the category is already `any` emits
    // nothing. Held files stay when the category changes, even if the new one would refuse them.
    if (c == m_category) return;
    m_category = c;
    emit configChanged();
}

void FileUploaderState::setMaxFiles(int n) {
    // Zero and negative values become 1. Lowering the limit drops no held file: with 3 held and a
    // limit of 2, isFull is true and new uploads are refused until enough are removed.
    n = std::max(1, n);
    if (n == m_maxFiles) return;
    m_maxFiles = n;
    emit configChanged();
    // isFull depends on the limit but notifies through filesChanged, so bindings to it would go
    // stale without this signal.
    emit filesChanged();
}

QVariantList FileUploaderState::uploadedFiles() const {
    QVariantList out;
    for (const HeldFile& f : m_files)
        out.append(QVariantMap{{QStringLiteral("name"), f.name},
                               {QStringLiteral("size"), f.size},
                               {QStringLiteral("sizeText"), uploads::sizeText(f.size)},
                               {QStringLiteral("icon"), uploads::iconForFileType(f.name)}});
    return out;
}

void FileUploaderState::setDragging(bool on) {
    if (on == m_dragging) return;
    m_dragging = on;
    emit draggingChanged();
}

void FileUploaderState::setUploading(bool on) {
    if (on == m_uploading) return;
    m_uploading = on;
    emit uploadingChanged();
}

// For document this reads "Documentos de até 10MB". It depends on the category alone, which is why
// configChanged is enough to refresh it.
QString FileUploaderState::hintText() const {
    return uploads::categoryLabel(m_category) + QStringLiteral(" de até ") + uploads::maxFileSizeDisplayText(m_category);
}

// Shows the failure toast itself before returning true, so callers only need to skip or stop. For
// a name without a dot, the toast quotes the whole name as the extension.
bool FileUploaderState::refuses(const QString& fileName) {
    const QString ext = uploads::extensionOf(fileName);
    if (uploads::accepts(m_category, ext)) return false;
    d::failureToast(QStringLiteral("Arquivos .%1 não são suportados.").arg(ext));
    return true;
}

// Both lists grow before either signal goes out, so a handler that reads uploadedFiles and
// uploadedUrls finds them equally long.
void FileUploaderState::append(const QString& name, qint64 size, const QString& url) {
    m_files.append({name, size});
    m_urls.append(url);
    emit filesChanged();
    emit uploaded(m_urls);
}

void FileUploaderState::removeAt(int index) {
    // With 2 files held, -1 and 2 are ignored without a signal. A valid index is removed from both
    // lists, which keeps each address beside its file.
    if (index < 0 || index >= m_files.size()) return;
    m_files.removeAt(index);
    m_urls.removeAt(index);
    emit filesChanged();
    emit uploaded(m_urls);
}

// The arguments are taken by value because the coroutine outlives the call that starts it. Callers
// must check for an empty result, which stands apart from an exception.
QCoro::Task<QString> FileUploaderState::sendFile(QByteArray bytes, QString fileName) {
    const QString mime = uploads::mimeTypeOf(uploads::extensionOf(fileName));
    const QString mediaType = d::mediaTypeOf(mime);
    QString church;
    // Without a current church the request goes out with an empty church id.
    if (const auto& current = ChurchSMStore::instance()->current()) church = current->id;
    // Each attempt gets a new UUID, so sending the same file again makes a new request entry.
    const UploadFileData file{QUuid::createUuid().toString(QUuid::WithoutBraces), mediaType, mime, fileName};
    auto ask = Api::cloud().generateUrlsUpload({file}, church, m_type, m_typeProfile, std::nullopt, m_isPrivate);
    const QList<UploadSlot> offered = co_await std::move(ask);
    // One file is asked for, so only the first offered slot matters. No slot and a slot without
    // "url" both end as an empty target, and nothing is sent.
    const QString target = offered.isEmpty() ? QString() : offered.first().value(QStringLiteral("url"));
    if (target.isEmpty()) co_return QString();
    auto send = Api::cloud().uploadFile(std::move(bytes), fileName, mediaType, mime, target, std::nullopt, m_isPrivate);
    co_return co_await std::move(send);
}

void FileUploaderState::handleDroppedFiles(const QStringList& paths) {
    // Cleared before the early returns, because a drop ends the drag even when its files are
    // ignored.
    setDragging(false);
    if (m_uploading || paths.isEmpty()) return;
    // The batch is taken whole or not at all: with 1 file held and a limit of 3, dropping 3 makes
    // 4 and none is uploaded.
    if (m_files.size() + paths.size() > m_maxFiles) {
        d::infoToast(d::kLimitReached);
        return;
    }
    d::infoToast(QStringLiteral("%1 arquivo(s) capturado(s)! Iniciando upload...").arg(paths.size()));
    // Set before the task is started, so a second drop or click is turned away at once.
    // uploadDropped sets it again because it can also be called directly.
    setUploading(true);
    run([this, paths]() -> QCoro::Task<void> { co_await uploadDropped(paths); }, RunOptions{Presentation::Toast, false, {}});
}

QCoro::Task<void> FileUploaderState::uploadDropped(QStringList paths) {
    const RequestGuard guard(this);
    setUploading(true);
    // Counts stored files only. With 3 paths of which one is refused it ends at 2, so the closing
    // toast says "2 de 3 arquivos enviados".
    int sent = 0;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        // A refused file is skipped and the batch goes on, unlike in uploadPicked, where it ends
        // the upload.
        if (refuses(name)) continue;
        d::infoToast(QStringLiteral("Enviando %1...").arg(name));
        try {
            auto read = d::readUploadFile(path);
            QByteArray bytes = co_await guard(std::move(read));
            // The size must be taken before the bytes are moved into sendFile.
            const qint64 size = bytes.size();
            auto send = sendFile(std::move(bytes), name);
            const QString stored = co_await guard(std::move(send));
            if (stored.isEmpty()) {
                d::failureToast(d::noAddressMessage(name));
                continue;
            }
            append(name, size, stored);
            ++sent;
            d::infoToast(QStringLiteral("✅ %1 enviado com sucesso!").arg(name));
        } catch (const std::exception& e) {
            // Caught inside the loop, so one failed file does not stop those after it.
            d::failureToast(QStringLiteral("❌ Erro ao enviar %1: %2").arg(name, d::messageOf(e)));
        }
    }
    // Success is announced only when nothing was refused or failed.
    if (sent == paths.size()) d::infoToast(QStringLiteral("🎉 Upload concluído!"));
    else d::infoToast(QStringLiteral("%1 de %2 arquivos enviados").arg(sent).arg(paths.size()));
    // Failures were handled per file, so a batch with errors also gets here and lets drops and
    // clicks through again.
    setUploading(false);
}

void FileUploaderState::selectAndUploadFile() {
    // isFull only shows that there is room for one more file, which fits a picker opened with
    // allowMultiple off.
    if (m_uploading || isFull()) return;
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        const QStringList& exts = uploads::acceptedExtensions(m_category);
        // A category with extensions asks for the "custom" type and passes them as the filter;
        // `any` has none, so it asks for "any" and leaves the filter out.
        QVariantMap args{{QStringLiteral("type"), exts.isEmpty() ? QStringLiteral("any") : QStringLiteral("custom")},
                         {QStringLiteral("allowMultiple"), false}};
        if (!exts.isEmpty()) args.insert(QStringLiteral("allowedExtensions"), exts);
        auto pick = embedding::channel(QLatin1String(plugins::names::kFilePicker))->invokeMethod(QStringLiteral("pickFiles"), args);
        const QVariant picked = co_await guard(std::move(pick));
        // A result that holds no list converts to an empty one, which uploadPicked answers with
        // "Nenhum arquivo selecionado".
        auto uploading = uploadPicked(picked.toList());
        co_await std::move(uploading);
    }, RunOptions{Presentation::Toast, false, {}});
}

QCoro::Task<void> FileUploaderState::uploadPicked(QVariantList files) {
    const RequestGuard guard(this);
    if (files.isEmpty()) {
        d::infoToast(QStringLiteral("Nenhum arquivo selecionado"));
        co_return;
    }
    // Checked here as well, since the method is public and takes a list: isFull in the click path
    // does not cover several files or a direct call.
    if (m_files.size() + files.size() > m_maxFiles) {
        d::infoToast(d::kLimitReached);
        co_return;
    }
    for (const QVariant& entry : files) {
        const QVariantMap file = entry.toMap();
        const QString name = file.value(QStringLiteral("name")).toString();
        if (refuses(name)) co_return;
        // The overlay marks this path as busy; m_uploading is left alone. Its id has to reach
        // closeLoading on success and on failure, or the overlay would stay up.
        const int loading = UiFeedback::instance()->showLoading();
        try {
            auto read = d::readUploadFile(file.value(QStringLiteral("path")).toString());
            // Awaited without the guard, so that control returns here and the overlay can be
            // closed even when the page has gone.
            QByteArray bytes = co_await std::move(read);
            const qint64 size = bytes.size();
            // The overlay closes before the page's being gone ends the upload.
            QString stored;
            // sendFile reads members, so it is started only while the page still exists.
            if (guard.alive()) {
                auto send = sendFile(std::move(bytes), name);
                stored = co_await std::move(send);
            }
            UiFeedback::instance()->closeLoading(loading);
            // Comes after the overlay is closed and before append touches the page's lists.
            guard.endUnlessCurrent();
            if (stored.isEmpty()) {
                d::failureToast(d::noAddressMessage(name));
                co_return;
            }
            append(name, size, stored);
        } catch (const std::exception&) {
            UiFeedback::instance()->closeLoading(loading);
            // Keeps the failure toast from showing for a page that is no longer current. After the
            // toast the loop takes the next entry, whereas a refused file or a missing address
            // ends the list.
            guard.endUnlessCurrent();
            d::failureToast(QStringLiteral("Erro ao adicionar arquivo."));
        }
    }
}

}  // namespace velmar::presenter

#include "moc_file_uploader_state.cpp"
