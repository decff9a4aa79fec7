/*
 * Drives one media field from choosing a source to handing its address to the form. Gallery,
 * camera, drop and recording all end with bytes read from a local file and meet in uploadSequence,
 * which obtains an upload address, sends the bytes and delivers the stored address; a typed web
 * address is only checked and then delivered as it is. The asynchronous flows start in run(), and
 * a RequestGuard decides whether resumed code may still touch the controller. setUrl changes only
 * what the field shows: the form learns of an address through delivered, emitted separately.
 */
#include "core/shared/presenter/ui/media_picker_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/off_thread.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "core/shared/presenter/ui/video_link.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace velmar::presenter {

namespace names = velmar::plugins::names;

namespace {

const QString kNoFile = QStringLiteral("Nenhum arquivo selecionado");
const QString kAddFailed = QStringLiteral("Erro ao adicionar arquivo. ");

struct LoadedFile {
    QByteArray bytes;
    qint64 size = 0;
};

// Reads a local file off the UI thread.
QCoro::Task<QByteArray> readLocalFile(QString path) {
    auto read = runOffThread([path]() -> LoadedFile {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw Failure(QStringLiteral("Não foi possível ler o arquivo."));
        return {file.readAll(), file.size()};
    });
    LoadedFile loaded = co_await std::move(read);
    co_return std::move(loaded.bytes);
}

// A plain request to an address outside the service: none of its headers or tokens.
QCoro::Task<QNetworkReply*> plainRequest(QUrl url, bool head) {
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    // Follows redirects from http to https, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkAccessManager* client = makeHttpAdapter().client();
    QNetworkReply* reply = head ? client->head(request) : client->get(request);
    co_await reply;
    co_return reply;
}

QString messageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

MediaPickerController::MediaPickerController(QObject* parent) : PageController(parent) {}

// The switch lists every kind without a default, so compilers can warn here when a kind is added.
// Image leaves the switch and shares the final return.
QString MediaPickerController::kind() const {
    switch (m_kind) {
    case media::MediaKind::Audio: return QStringLiteral("audio");
    case media::MediaKind::Video: return QStringLiteral("video");
    case media::MediaKind::Image: break;
    }
    return QStringLiteral("image");
}

// An unknown name becomes Image. The one signal also refreshes sizeText and allowedExtensions in
// QML, since both are worked out from the kind.
void MediaPickerController::setKind(const QString& kind) {
    const media::MediaKind k = media::kindFromName(kind);
    if (k == m_kind) return;
    m_kind = k;
    emit kindChanged();
}

bool MediaPickerController::hasCamera() const { return !QMediaDevices::videoInputs().isEmpty(); }

void MediaPickerController::setDragging(bool on) {
    if (on == m_dragging) return;
    m_dragging = on;
    emit draggingChanged();
}

// Signals mediaChanged too, because hasMedia is derived from the address and the picked name. It
// does not emit delivered: start, uploadSequence and confirmAddress do that themselves, while
// setInitialUrl leaves it out.
void MediaPickerController::setUrl(const QString& url) {
    if (url == m_url) return;
    m_url = url;
    emit urlChanged();
    emit mediaChanged();
}

// Uploading another file of the same name signals nothing here; the new address still reaches the
// page through setUrl.
void MediaPickerController::setPicked(const QString& name) {
    if (name == m_pickedName) return;
    m_pickedName = name;
    emit pickedFileChanged();
    emit mediaChanged();
}

void MediaPickerController::setProgress(qreal p) {
    // qFuzzyCompare is unreliable when a value is 0, so both sides are moved up by 1: resetting 0
    // to 0 compares 1 with 1 and stays quiet.
    if (qFuzzyCompare(p + 1, m_progress + 1)) return;
    m_progress = p;
    emit uploadProgressChanged();
}

void MediaPickerController::setUploading(bool on) {
    if (on == m_uploading) return;
    m_uploading = on;
    emit uploadingChanged();
}

void MediaPickerController::setRecording(bool on) {
    if (on == m_recording) return;
    m_recording = on;
    emit recordingChanged();
}

void MediaPickerController::setChecking(bool on) {
    if (on == m_checking) return;
    m_checking = on;
    emit checkingChanged();
}

// Static and without controller state: the text is held by UiFeedback, so a toast stays up when
// the field that raised it is gone.
void MediaPickerController::toast(const QString& text) { UiFeedback::instance()->showToast(text); }

void MediaPickerController::setInitialUrl(const QString& url) {
    if (url == m_initialUrl) return;
    m_initialUrl = url;
    emit configChanged();
    // Shown, not handed back: the form gave it, and handing it back while the form's binding
    // is still being written would loop.
    if (m_started && !hasMedia() && Valid::text(url)) setUrl(url);
}

// Sets m_started even when there is no initial address, since setInitialUrl shows a late value
// only once this has run. An address that is present is both shown and delivered.
void MediaPickerController::start() {
    m_started = true;
    if (!Valid::text(m_initialUrl)) return;
    setUrl(m_initialUrl);
    emit delivered(m_url);
}

// The common end of every upload, with the extension passed separately from the name. It throws
// when no upload address comes back, so callers must catch and report. Of the controller's state
// it changes only the progress and the address; the picked name, overlay and uploading flag belong
// to the callers.
QCoro::Task<QString> MediaPickerController::uploadSequence(QByteArray bytes, QString fileName, QString extension) {
    const auto [type, subtype] = media::getMediaType(m_kind, extension);
    // The two halves travel separately to the service and joined here; an unknown extension gives
    // "application/octet-stream".
    const QString mimeType = type + u'/' + subtype;
    setProgress(0);
    const QString fileId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Stays empty when there is no current user or church; the request is still sent with that
    // empty owner.
    QString owner;
    if (m_typeProfile == u"user") {
        if (const auto& user = UserSMStore::instance()->current()) owner = user->id;
    } else if (const auto& church = ChurchSMStore::instance()->current()) {
        owner = church->id;
    }
    const RequestGuard guard(this);
    auto addressTask = Api::cloud().generateUrlsUpload({UploadFileData{fileId, type, mimeType, fileName}}, owner,
                                                     m_type, m_typeProfile);
    const QList<UploadSlot> addresses = co_await std::move(addressTask);
    const QString target = addresses.isEmpty() ? QString() : addresses.first().value(QStringLiteral("url"));
    // Covers both an empty list and a first entry without "url", before any bytes are sent.
    if (target.isEmpty()) throw Failure(QStringLiteral("O serviço não informou o endereço de envio."));
    auto upload = Api::cloud().uploadFile(std::move(bytes), fileName, type, mimeType, target, std::nullopt, false,
                                          [this, guard](qint64 sent, qint64 total) {
                                              // Skips the update when the total is 0 or negative,
                                              // which would make the fraction meaningless, and
                                              // when the guard is no longer alive. With 512 of
                                              // 2048 bytes sent the progress becomes 0.25.
                                              if (guard.alive() && total > 0) setProgress(qreal(sent) / qreal(total));
                                          });
    const QString stored = co_await std::move(upload);
    // The upload has already happened by now, so a dead guard only keeps the result away from the
    // page; the address is returned either way.
    if (guard.alive()) {
        setUrl(stored);
        emit delivered(stored);
    }
    co_return stored;
}

// Shared by the gallery and the camera. It reports its own failures as toasts instead of passing
// them on, so the caller can await it without a catch. keepPicked decides whether the file's name
// is shown afterwards.
QCoro::Task<void> MediaPickerController::uploadFromFile(RequestGuard guard, QString path, QString name, bool overlay,
                                                       bool keepPicked) {
    // UiFeedback numbers its items from 1, so 0 can stand for no overlay.
    const int loading = overlay ? UiFeedback::instance()->showLoading() : 0;
    try {
        auto read = readLocalFile(path);
        QByteArray bytes = co_await std::move(read);
        // Jumps to the catch below, which closes the overlay; the empty message is never shown
        // because the toast there needs a live guard.
        if (!guard.alive()) throw Failure(QString());
        auto up = uploadSequence(std::move(bytes), name, media::extensionOf(name));
        co_await std::move(up);
        if (overlay) UiFeedback::instance()->closeLoading(loading);
        if (guard.alive() && keepPicked) setPicked(name);
    } catch (const std::exception& e) {
        // The overlay belongs to the whole window and not to this field, so it is closed before
        // the guard is looked at. Otherwise it would stay up after the field is gone.
        if (overlay) UiFeedback::instance()->closeLoading(loading);
        if (guard.alive()) toast(kAddFailed + messageOf(e));
    }
}

void MediaPickerController::pickFromGallery() {
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        QVariantMap args{{QStringLiteral("type"), QStringLiteral("custom")},
                         {QStringLiteral("allowedExtensions"), allowedExtensions()},
                         {QStringLiteral("allowMultiple"), false}};
        auto pick = embedding::channel(QLatin1String(names::kFilePicker))->invokeMethod(QStringLiteral("pickFiles"), args);
        const QVariant picked = co_await guard(std::move(pick));
        const QVariantList files = picked.toList();
        // An empty answer from the picker, such as after a cancelled choice, ends here with a
        // notice and leaves the current media as it was.
        if (files.isEmpty()) {
            toast(kNoFile);
            co_return;
        }
        const QVariantMap file = files.first().toMap();
        // Uses the name reported by the picker rather than one cut from the path, as the path may
        // point to a differently named copy.
        auto up = uploadFromFile(guard, file.value(QStringLiteral("path")).toString(),
                                 file.value(QStringLiteral("name")).toString(), true, true);
        co_await std::move(up);
    }, RunOptions{Presentation::Toast, false, {}});
}

void MediaPickerController::uploadCaptured(const QString& path) {
    if (path.isEmpty()) return;  // a cancelled capture does nothing
    run([this, path](RequestGuard guard) -> QCoro::Task<void> {
        // The name comes from the path and is used for the upload only: with keepPicked false,
        // pickedFileName keeps its earlier value.
        auto up = uploadFromFile(guard, path, QFileInfo(path).fileName(), true, false);
        co_await std::move(up);
    }, RunOptions{Presentation::Toast, false, {}});
}

// Checks and flags are handled before run(), so a second drop during an upload is ignored by the
// first test.
void MediaPickerController::handleDrop(const QStringList& paths) {
    if (m_uploading || paths.isEmpty()) return;
    const QString path = paths.first();
    const QString name = QFileInfo(path).fileName();
    // Lower-cased to match the list, so "Foto.PNG" is looked up as "png". A name without a dot is
    // its own extension: "README" is refused as "readme".
    const QString ext = media::extensionOf(name).toLower();
    if (!allowedExtensions().contains(ext)) {
        toast(QStringLiteral("Arquivos .") + ext + QStringLiteral(" não são suportados. Use apenas imagens."));
        return;
    }
    toast(QStringLiteral("Imagem capturada! Iniciando upload..."));
    // Must be set before the coroutine starts, and dropUpload clears it at its end.
    setUploading(true);
    setDragging(false);
    toast(QStringLiteral("Enviando ") + name + QStringLiteral("..."));
    run([this, path](RequestGuard guard) -> QCoro::Task<void> {
        auto up = dropUpload(guard, path);
        co_await std::move(up);
    }, RunOptions{Presentation::Toast, false, {}});
}

// Unlike uploadFromFile it shows no overlay; the uploading flag and the progress carry the state,
// and success gets its own toast.
QCoro::Task<void> MediaPickerController::dropUpload(RequestGuard guard, QString path) {
    const QString name = QFileInfo(path).fileName();
    try {
        auto read = readLocalFile(path);
        QByteArray bytes = co_await guard(std::move(read));
        auto up = uploadSequence(std::move(bytes), name, media::extensionOf(name));
        co_await guard(std::move(up));
        setPicked(name);
        toast(QStringLiteral("✅ ") + name + QStringLiteral(" enviado com sucesso!"));
    } catch (const std::exception& e) {
        toast(QStringLiteral("❌ Erro ao enviar ") + name + QStringLiteral(": ") + messageOf(e));
    }
    // Reached after success and after a caught failure alike. If the flag stayed set, handleDrop
    // would ignore every later drop.
    setUploading(false);
}

void MediaPickerController::churchMedia() { toast(QStringLiteral("Funcionalidade de Mídias da Igreja em desenvolvimento")); }

// Only settles permission and asks QML for the dialog; the recording itself begins in
// startRecording.
void MediaPickerController::beginRecording() {
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        bool granted = false;
        QString why;
        try {
            auto ask = embedding::channel(QLatin1String(names::kAudioRecording))->invokeMethod(QStringLiteral("hasPermission"));
            granted = (co_await guard(std::move(ask))).toBool();
        } catch (const embedding::ChannelError& e) {
            // A missing microphone keeps the channel's own message. Other channel errors leave the
            // reason empty and are shown as a denied permission.
            if (e.code() == u"no_microphone") why = e.message();
        }
        if (!granted) {
            toast(why.isEmpty() ? QStringLiteral("Permissão para gravar áudio negada") : why);
            co_return;
        }
        emit recordDialogRequested();
    }, RunOptions{Presentation::Toast, false, {}});
}

void MediaPickerController::startRecording() {
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        try {
            auto* recorder = embedding::channel(QLatin1String(names::kAudioRecording));
            // The recorder is asked for the path first because start needs it in its
            // configuration.
            auto pathTask = recorder->invokeMethod(QStringLiteral("temporaryPath"));
            const QString path = (co_await guard(std::move(pathTask))).toString();
            QVariantMap config{{QStringLiteral("path"), path},
                               {QStringLiteral("encoder"), QStringLiteral("aacLc")},
                               {QStringLiteral("bitRate"), 128000},
                               {QStringLiteral("sampleRate"), 44100},
                               {QStringLiteral("numChannels"), 2},
                               {QStringLiteral("autoGain"), false},
                               {QStringLiteral("echoCancel"), false},
                               {QStringLiteral("noiseSuppress"), false}};
            auto startTask = recorder->invokeMethod(QStringLiteral("start"), config);
            co_await guard(std::move(startTask));
            // Set only after start has answered, so a failed start leaves isRecording false and
            // cancelRecording has nothing to cancel.
            setRecording(true);
        } catch (const std::exception& e) {
            toast(QStringLiteral("Erro ao iniciar gravação: ") + messageOf(e));
        }
    }, RunOptions{Presentation::Toast, false, {}});
}

void MediaPickerController::stopRecording() {
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        QString path;
        try {
            auto stop = embedding::channel(QLatin1String(names::kAudioRecording))->invokeMethod(QStringLiteral("stop"));
            path = (co_await guard(std::move(stop))).toString();
        } catch (const std::exception& e) {
            toast(QStringLiteral("Erro ao parar gravação: ") + messageOf(e));
            // Leaves isRecording set and the dialog open, so stop or cancel can still be tried.
            co_return;
        }
        setRecording(false);
        if (path.isEmpty()) co_return;
        // The dialog closes before the file is read and uploaded, leaving the window to the
        // loading overlay. Without a path neither happens, though isRecording is already false.
        emit recordDialogClosed();
        auto finish = finishRecording(guard, path);
        co_await std::move(finish);
    }, RunOptions{Presentation::Toast, false, {}});
}

void MediaPickerController::cancelRecording() {
    // Remembered first because the next line clears the flag. The page changes at once, and the
    // channel is called only when a recording was really running.
    const bool running = m_recording;
    setRecording(false);
    if (!running) return;
    run([]() -> QCoro::Task<void> {
        auto cancel = embedding::channel(QLatin1String(names::kAudioRecording))->invokeMethod(QStringLiteral("cancel"));
        co_await std::move(cancel);
    }, RunOptions{Presentation::Toast, false, {}});
}

QCoro::Task<void> MediaPickerController::finishRecording(RequestGuard guard, QString path) {
    QByteArray bytes;
    try {
        auto read = readLocalFile(path);
        // Awaited without the guard so that the temporary file is still removed below when the
        // field has gone in the meantime.
        bytes = co_await std::move(read);
    } catch (const std::exception& e) {
        if (guard.alive()) toast(QStringLiteral("Erro ao processar o áudio gravado: ") + messageOf(e));
        co_return;
    }
    QFile::remove(path);  // the recording lives on in the upload
    guard.endUnlessCurrent();
    if (bytes.isEmpty()) {
        toast(QStringLiteral("Erro ao obter o áudio gravado"));
        co_return;
    }
    // The time in milliseconds keeps the names of successive recordings apart.
    const QString name = QStringLiteral("audio_") + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".m4a");
    const int loading = UiFeedback::instance()->showLoading();
    try {
        auto up = uploadSequence(std::move(bytes), name, QStringLiteral("m4a"));
        co_await std::move(up);
    } catch (const std::exception& e) {
        if (guard.alive()) toast(kAddFailed + messageOf(e));
    }
    // Placed after the catch so that both outcomes close the overlay.
    UiFeedback::instance()->closeLoading(loading);
}

// Answers false for every failure, network errors included, so the caller sees only valid or not.
// Video addresses are sorted by parseVideoLink first; direct links and the other kinds are judged
// by the content type of a HEAD request, which avoids fetching the media itself.
QCoro::Task<bool> MediaPickerController::checkAddress(QString address) {
    QStringList types;
    for (const auto& [ext, type] : media::allowedTypes(m_kind)) types.append(type);
    try {
        if (m_kind == media::MediaKind::Video) {
            const media::VideoLink link = media::parseVideoLink(address);
            if (link.kind == media::VideoLink::Kind::Refused) co_return false;
            if (link.kind == media::VideoLink::Kind::YouTube) {
                auto get = plainRequest(media::youTubeOEmbedUrl(link.videoId), false);
                std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(co_await std::move(get),
                                                                             [](QNetworkReply* r) { r->deleteLater(); });
                // Without an HTTP answer the attribute is empty and toInt gives 0, so a failed
                // connection counts as invalid too.
                co_return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            }
        }
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty()) co_return false;
        auto head = plainRequest(url, true);
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(co_await std::move(head),
                                                                     [](QNetworkReply* r) { r->deleteLater(); });
        if (reply->error() != QNetworkReply::NoError) co_return false;
        co_return media::contentTypeMatches(QString::fromLatin1(reply->rawHeader("content-type")), types);
    } catch (const std::exception&) {
        co_return false;
    }
}

void MediaPickerController::confirmAddress(const QString& address) {
    if (address.isEmpty()) {
        toast(QStringLiteral("Por favor, insira uma URL válida"));
        return;
    }
    // A second confirmation during a check is dropped, so two checks cannot race to set the
    // address.
    if (m_checking) return;
    setChecking(true);
    run([this, address](RequestGuard guard) -> QCoro::Task<void> {
        auto check = checkAddress(address);
        const bool valid = co_await guard(std::move(check));
        // Cleared before the result is looked at, so the button works again after a refusal as
        // well.
        setChecking(false);
        if (!valid) {
            toast(m_kind == media::MediaKind::Audio
                      ? QStringLiteral("A URL fornecida não é um áudio válido")
                      : QStringLiteral("A URL fornecida não é um vídeo válido ou é uma live do YouTube"));
            co_return;
        }
        setUrl(address);
        emit delivered(address);
        // Comes last: the form already has the address when the dialog closes.
        emit addressAccepted();
    }, RunOptions{Presentation::Toast, false, {}});
}

}  // namespace velmar::presenter

#include "moc_media_picker_controller.cpp"
