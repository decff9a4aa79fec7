/*
 * Fetches a network file into an on-disk cache and hands it to the platform's share channel, or
 * passes its address on as text when that fails. Both share overloads lead to shareFrom, which
 * settles the MIME type and size limit, awaits NetworkFileCache::file for a local path and then
 * calls the channel. Failures travel as exceptions: shareFrom turns them into a toast, while
 * direct callers of the cache receive them. The feedback callbacks and the download deadline are
 * process-wide values, read at the moment they are needed.
 */
#include "core/shared/utils/v_file.h"

#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/utils/off_thread.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QFile>
#include <QStandardPaths>

namespace velmar {

namespace {

// Stands in both for a name without an extension and for an extension the table does not list.
const QString kDefaultMime = QStringLiteral("application/octet-stream");

// Extension (lower case, no dot) -> MIME type.
const QHash<QString, QString>& mimeTable() {
    // Built on the first call and kept until exit, so the returned reference stays valid for
    // callers.
    static const QHash<QString, QString> table = [] {
        struct Entry {
            const char16_t* type;
            const char16_t* extensions;
        };
        // Extensions are separated by exactly one space and written in lower case, because
        // look-ups lower-case the extension before searching.
        static constexpr Entry kTypes[] = {
        {u"image/jpeg", u"jpg jpeg jpe jfif"},
        {u"image/bmp", u"bmp"},
        {u"image/heic", u"heic"},
        {u"image/heif", u"heif"},
        {u"image/tiff", u"tiff tif"},
        {u"image/webp", u"webp"},
        {u"image/png", u"png"},
        {u"image/gif", u"gif"},
        {u"image/jp2", u"jp2 jpg2 j2k jpf jpm j2c jpc jpx"},
        {u"image/x-sony-arw", u"arw"},
        {u"image/x-samsung-srw", u"srw"},
        {u"image/x-nikon-nef", u"nef"},
        {u"image/x-canon-cr2", u"cr2"},
        {u"image/x-canon-cr3", u"cr3"},
        {u"image/x-canon-crw", u"crw"},
        {u"image/x-leica-rwl", u"rwl"},
        {u"image/x-panasonic-rw2", u"rw2"},
        {u"image/x-raw", u"raw"},
        {u"image/x-fuji-raf", u"raf"},
        {u"image/x-pentax-pef", u"pef"},
        {u"image/x-olympus-orf", u"orf"},
        {u"image/x-minolta-mrw", u"mrw"},
        {u"image/x-adobe-dng", u"dng"},
        {u"image/x-sony-sr2", u"sr2"},
        {u"image/x-sony-srf", u"srf"},
        {u"image/x-kodak-kdc", u"kdc"},
        {u"image/x-kodak-k25", u"k25"},
        {u"image/x-kodak-dcr", u"dcr"},
        {u"image/x-sigma-x3f", u"x3f"},
        {u"image/x-epson-erf", u"erf"},
        {u"image/x-hasselblad-3fr", u"3fr"},
        {u"video/x-msvideo", u"avi"},
        {u"video/mpeg", u"mpeg mpg mpe m1v"},
        {u"video/mp4", u"mp4"},
        {u"video/x-matroska", u"mkv"},
        {u"video/webm", u"webm"},
        {u"video/quicktime", u"mov"},
        {u"video/ogg", u"ogv"},
        {u"video/dvd", u"vob"},
        {u"video/x-m4v", u"m4v"},
        {u"video/3gpp", u"3gp"},
        {u"video/divx", u"divx"},
        {u"video/xvid", u"xvid"},
        {u"application/mxf", u"mxf"},
        {u"video/x-ms-wmv", u"wmv"},
        {u"video/x-flv", u"flv"},
        {u"video/mp2t", u"m2ts"},
        {u"audio/mpeg", u"mp3"},
        {u"audio/wav", u"wav"},
        {u"audio/flac", u"flac"},
        {u"audio/mp4", u"m4a"},
        {u"audio/x-ms-wma", u"wma"},
        {u"audio/aac", u"aac"},
        {u"audio/aiff", u"aif aiff"},
        {u"image/svg+xml", u"svg"},
        {u"image/vnd.microsoft.icon", u"ico"},
        {u"application/zip", u"zip"},
        {u"application/x-rar-compressed", u"rar"},
        {u"application/x-tar", u"tar"},
        {u"application/gzip", u"gz gzip"},
        {u"application/java-archive", u"jar"},
        {u"application/x-7z-compressed", u"7z fgz"},
        {u"application/x-webarchive", u"webarchive"},
        {u"application/msword", u"doc dot"},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document", u"docx"},
        {u"application/vnd.ms-word.document.macroEnabled.12", u"docb"},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template", u"dotx"},
        {u"application/vnd.ms-excel", u"xls xlt"},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", u"xlsx"},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.template", u"xltx"},
        {u"application/vnd.ms-powerpoint", u"ppt pot pps"},
        {u"application/vnd.openxmlformats-officedocument.presentationml.presentation", u"pptx"},
        {u"application/vnd.openxmlformats-officedocument.presentationml.template", u"potx"},
        {u"application/vnd.openxmlformats-officedocument.presentationml.slideshow", u"ppsx"},
        {u"application/pdf", u"pdf"},
        {u"application/vnd.ms-xpsdocument", u"xps"},
        {u"application/oxps", u"oxps"},
        {u"application/x-mspublisher", u"pub"},
        {u"text/csv", u"csv"},
        {u"text/plain", u"txt"},
        {u"application/rtf", u"rtf"},
        {u"application/json", u"json"},
        {u"application/vnd.oasis.opendocument.text", u"odt"},
        {u"application/vnd.oasis.opendocument.text-template", u"ott"},
        {u"application/vnd.oasis.opendocument.spreadsheet", u"ods"},
        {u"application/vnd.oasis.opendocument.spreadsheet-template", u"ots"},
        {u"application/vnd.oasis.opendocument.presentation", u"odp"},
        {u"application/vnd.oasis.opendocument.presentation-template", u"otp"},
        {u"application/vnd.oasis.opendocument.graphics", u"odg"},
        {u"application/vnd.apple.pages", u"pages"},
        {u"application/vnd.apple.numbers", u"numbers"},
        {u"application/vnd.apple.keynote", u"key"},
        {u"text/vcard", u"vcf"},
        {u"text/calendar", u"ics ical icalendar ifb"},
        {u"application/epub+zip", u"epub"},
        {u"application/x-mobipocket-ebook", u"mobi"},
        {u"image/vnd.adobe.photoshop", u"psd"},
        {u"application/postscript", u"ai eps"},
        {u"application/x-indesign", u"indd"},
        {u"application/x-fla", u"fla"},
        {u"image/x-xcf", u"xcf"},
        {u"application/x-cdr", u"cdr"},
        {u"application/vnd.autocad.dwg", u"dwg"},
        {u"application/gpx+xml", u"gpx"},
        {u"application/vnd.google-earth.kml+xml", u"kml"},
        {u"application/vnd.google-earth.kmz", u"kmz"},
        {u"application/x-ipynb+json", u"ipynb"},
        {u"model/gltf+json", u"gltf"},
        {u"model/gltf-binary", u"glb"},
        };
        QHash<QString, QString> out;
        // One row yields one key per extension: "jpg jpeg jpe jfif" gives four keys, each leading
        // to image/jpeg. Insert replaces an existing key, so an extension listed twice would take
        // the type of its later row.
        for (const auto& [type, extensions] : kTypes)
            for (QStringView ext : QStringView(extensions).split(u' ')) out.insert(ext.toString(), QString::fromUtf16(type));
        return out;
    }();
    return table;
}

// The single slot behind setFeedback and feedback(). It starts with empty callbacks, which is why
// call and toast test a callback before running it.
ShareFeedback& feedbackSlot() {
    static ShareFeedback f;
    return f;
}

// Calling an empty std::function throws std::bad_function_call, which would turn a missing overlay
// into a failed share.
void call(const std::function<void()>& f) {
    if (f) f();
}

void toast(const QString& text) {
    if (const auto& f = VFile::feedback().showToast) f(text);
}

// The two names can differ: name belongs to the file being passed, shownName is what the message
// says. A stored file shows its displayName there, with its spaces intact.
QVariantMap shareArgs(const QString& path, const QString& name, const QString& mime, const QString& shownName) {
    return {{QStringLiteral("paths"), QStringList{path}},
            {QStringLiteral("text"), QStringLiteral("Confira este arquivo: ") + shownName},
            {QStringLiteral("mimeType"), mime},
            {QStringLiteral("name"), name}};
}

QVariantMap textArgs(const QString& text) { return {{QStringLiteral("text"), text}}; }

}  // namespace

// The steps run in a fixed order: folders go first, then control characters, slashes, backslashes
// and colons, then leading dots, and last the outer spaces and the excess length. "x/..foto.png"
// thus becomes "..foto.png" and then "foto.png".
QString safeFileName(const QString& name) {
    QString out;
    for (QChar c : QFileInfo(name).fileName()) {
        if (c.category() == QChar::Other_Control || c == u'/' || c == u'\\' || c == u':') continue;
        out.append(c);
    }
    while (out.startsWith(u'.')) out.remove(0, 1);
    // The test for an empty result has to come after trimming, since a name made of dots or spaces
    // only becomes empty here.
    out = out.trimmed().left(100);
    return out.isEmpty() ? QStringLiteral("arquivo") : out;
}

QString VFile::determineMimeType(const QString& address) {
    const QUrl url(address);
    const QString path = url.path();
    if (!url.isValid() || path.isEmpty() || path == u"/")
        throw VFileError("Não foi possível identificar o tipo do arquivo: o endereço não tem caminho.");
    const QString segment = path.section(u'/', -1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    if (dot < 0) return kDefaultMime;
    return mimeTable().value(segment.mid(dot + 1).toLower(), kDefaultMime);
}

// Only the last suffix is replaced: "a.b.png" with image/jpeg gives "a.b" and then "a.b.jpeg". The
// MIME text needs its slash, as the part after it becomes the new extension.
QString VFile::shareName(const QString& cachedPath, const QString& mimeType) {
    return QFileInfo(cachedPath).completeBaseName() + u'.' + mimeType.section(u'/', 1);
}

// Takes the base from displayName and the extension from the media entry. With "Meu Foto.png" and
// an image entry naming ".../abc.webp?t=1", the name is "MeuFoto.webp" and the type "image/webp".
VFile::ShareForm VFile::shareForm(const SharedFile& file) {
    // The media entry names the source of the extension: a map holding it under its own kind
    // for pictures, the text itself for the others.
    const auto textOf = [](const Json& value, const char* kind) -> QString {
        // Both branches refer to existing values, so nothing is copied. An entry that is not text
        // in the end yields an empty source, and with it no extension.
        const Json& v = value.is_object() && value.contains(kind) ? value.at(kind) : value;
        return v.is_string() ? json::toQString(v.get_ref<const std::string&>()) : QString();
    };
    QString kind;
    QString source = file.url;
    // The first kind present wins, in this order, whatever its entry holds. With none of them,
    // kind stays empty and the extension comes from the file's own url.
    for (const char* k : {"image", "video", "document"}) {
        if (!file.media.is_object() || !file.media.contains(k)) continue;
        kind = QString::fromLatin1(k);
        source = textOf(file.media.at(k), k);
        break;
    }
    const QString segment = QUrl(source.section(u'#', 0, 0)).path().section(u'/', -1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    // The dot is kept so that base and extension can simply be joined; the look-ups below skip it
    // with mid(1).
    const QString extension = dot >= 0 ? segment.mid(dot) : QString();
    QString base = file.displayName;
    base.remove(u' ');
    const qsizetype own = base.lastIndexOf(u'.');
    // A dot at position 0 does not count as the start of an extension, otherwise ".foto" would
    // lose its whole base.
    if (own > 0) base.truncate(own);
    ShareForm form;
    form.name = safeFileName(base + extension);
    // Without a kind or an extension there is no "kind/extension" text: the extension's type stands in.
    const QString known = mimeTable().value(extension.mid(1).toLower(), kDefaultMime);
    // The size test also rules out a lone dot, as in "foto.", which would leave nothing after the
    // slash.
    form.mimeType = !kind.isEmpty() && extension.size() > 1 ? kind + u'/' + extension.mid(1) : known;
    // forKind receives either a bare kind such as "image" or, when there is none, the full MIME
    // type, as it does for a plain address in shareFrom.
    form.maxBytes = http::download_limits::forKind(kind.isEmpty() ? known : kind);
    return form;
}

void VFile::setFeedback(ShareFeedback feedback) { feedbackSlot() = std::move(feedback); }

const ShareFeedback& VFile::feedback() { return feedbackSlot(); }

namespace {
// A copy of the cached file under the name it is shared by, beside it (the cache's own copy
// keeps its name, so later look-ups still find it).
QCoro::Task<QString> copyNamed(QString cached, QString name) {
    // The lambda holds its own copies of both strings because it runs on another thread. It
    // reports a failed copy as an empty string, which becomes an exception once the coroutine has
    // resumed.
    auto copying = runOffThread([cached, name] {
        const QString target = QFileInfo(cached).absolutePath() + u'/' + name;
        // When the shared name equals the cached one, the remove below would delete the cached
        // file itself.
        if (target == cached) return target;
        // QFile::copy refuses to overwrite, so a copy left by an earlier share under this name has
        // to go first.
        QFile::remove(target);
        if (!QFile::copy(cached, target)) return QString();
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    });
    const QString copy = co_await std::move(copying);
    if (copy.isEmpty()) throw VFileError("Não foi possível salvar o arquivo no dispositivo.");
    co_return copy;
}

// Parameters are taken by value because the coroutine frame must own them across its suspensions.
// An empty stored means that only the address is known.
QCoro::Task<void> shareFrom(QString address, std::optional<SharedFile> stored) {
    auto* channel = embedding::channel(QLatin1String(plugins::names::kShareSheet));
    QString failure;  // co_await is not allowed inside a handler: fall back after it
    // Working out the type or form happens inside the try as well, so an address without a path
    // ends in the fallback just like a failed download.
    try {
        call(VFile::feedback().showLoading);
        toast(QStringLiteral("Baixando conteúdo"));
        VFile::ShareForm form;
        if (stored) {
            form = VFile::shareForm(*stored);
        } else {
            form.mimeType = VFile::determineMimeType(address);
            form.maxBytes = http::download_limits::forKind(form.mimeType);
        }
        auto download = NetworkFileCache::file(QUrl(address), form.maxBytes);
        QString path = co_await std::move(download);
        // A stored file is copied under its form's name. A plain address keeps the cached path,
        // and its name can only be made now because it derives from that path.
        if (stored) {
            auto copying = copyNamed(path, form.name);
            path = co_await std::move(copying);
        } else {
            form.name = VFile::shareName(path, form.mimeType);
        }
        const QString text = stored ? stored->displayName : form.name;
        // Closed before the channel call, so the overlay is not left up while the share sheet is
        // awaited.
        call(VFile::feedback().closeAll);
        // Tasks are named before co_await: temporaries inside a co_await expression are
        // mishandled by this compiler.
        auto sharing = channel->invokeMethod(QStringLiteral("shareFiles"), shareArgs(path, form.name, form.mimeType, text));
        co_await std::move(sharing);
        co_return;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Needed again here: a failure before the channel call leaves the loading overlay open. After
    // a failure of the channel itself this is a second call, so closeAll has to tolerate being
    // repeated.
    call(VFile::feedback().closeAll);
    bool copied = true;
    try {
        auto copying = channel->invokeMethod(QStringLiteral("shareText"), textArgs(address));
        co_await std::move(copying);
    } catch (const std::exception&) {
        // A second failure is absorbed so the task still completes; it only suppresses the "Link
        // copiado" toast, while the first error's text is shown either way.
        copied = false;
    }
    if (copied) toast(QStringLiteral("Link copiado"));
    toast(failure);
}

// Returned by reference so that the getter and the setter work on the same value.
std::chrono::milliseconds& deadlineValue() {
    static std::chrono::milliseconds value{std::chrono::minutes(5)};
    return value;
}
}  // namespace

QCoro::Task<void> VFile::share(QString address) { return shareFrom(std::move(address), std::nullopt); }

QCoro::Task<void> VFile::share(SharedFile file) {
    // Copied out first, because the order in which the arguments below are initialised is not
    // fixed and file may already have been moved from when its url is read.
    QString address = file.url;
    return shareFrom(std::move(address), std::move(file));
}

QString NetworkFileCache::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/network_files");
}

std::chrono::milliseconds NetworkFileCache::deadline() { return deadlineValue(); }
// Affects downloads started afterwards, since file() reads the deadline when it begins one.
void NetworkFileCache::setDeadline(std::chrono::milliseconds deadline) { deadlineValue() = deadline; }

// Checks the address, looks for an existing file and downloads only when there is none. The path
// depends on the address alone, so a later call with the same url finds the earlier result.
QCoro::Task<QString> NetworkFileCache::file(QUrl url, qint64 maxBytes) {
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        throw VFileError("Endereço de arquivo inválido.");
    // The whole encoded address is hashed, so addresses that differ only in their query get
    // separate folders even when the file names match. Of the 64 hex digits the first 32 are kept.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex().left(32));
    const QString path = folder() + u'/' + key + u'/' + safeFileName(url.fileName());
    // Existence alone counts as a hit: the file's age and maxBytes are not checked again for a
    // cached copy. The disk access runs off the calling thread.
    auto lookUp = runOffThread([path] { return QFileInfo::exists(path); });
    const bool cached = co_await std::move(lookUp);
    if (cached) co_return path;

    using Reason = http::DownloadFailed::Reason;
    // Stays empty on success. Only DownloadFailed is translated into a VFileError; other
    // exceptions reach the caller as they are.
    std::optional<Reason> broken;
    try {
        auto download = http::downloadToFile(httpClientForThisThread(), url, {maxBytes, deadline()}, path);
        co_await std::move(download);
    } catch (const http::DownloadFailed& e) {
        broken = e.reason();
    }
    // An empty optional equals no reason, so a successful download passes all three tests. The
    // specific reasons must come before the general one, which would otherwise catch them too.
    if (broken == Reason::Write) throw VFileError("Não foi possível salvar o arquivo no dispositivo.");
    if (broken == Reason::TooLarge) throw VFileError("O arquivo é grande demais para ser baixado.");
    if (broken) throw VFileError("Não foi possível baixar o arquivo. Verifique sua conexão e tente novamente.");
    co_return path;
}

}  // namespace velmar
