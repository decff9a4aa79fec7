/*
 * Grabs a QML item as an image, has it written to a private temporary file, and then copies or
 * shares that file on request. The grab, the write, the copy and the share sheet all finish later,
 * so the coroutines hold a QPointer to the ItemCapture and check it before reporting back. m_files
 * lists the paths this object owns; saveCopy, share and release act only on those. m_busy covers
 * capture and share, which exclude each other, but not saveCopy.
 */
#include "core/shared/presenter/components/item_capture.h"

#include "core/shared/presenter/components/private_temp_file.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFile>
#include <QQuickItemGrabResult>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

namespace velmar::presenter {

namespace {
QString captureFailure() { return QStringLiteral("Não foi possível gerar a imagem."); }

// done calls into the ItemCapture through a plain this, so it may run only after self has been
// checked. Errors travel as text: the writer's exception message becomes the error argument.
QCoro::Task<void> writeAndReport(QPointer<ItemCapture> self, QImage image,
                                 std::function<void(const QString&, const QString&)> done) {
    QString path, error;
    try {
        path = co_await PrivateTempFiles::writeImage(std::move(image));
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // The path enters m_files only in finish, so the destructor's releaseAll could not have known
    // about this file. It has to be released here or it would stay until the program quits.
    if (!self) {  // nobody wants the file any more
        if (!path.isEmpty()) PrivateTempFiles::release(path);
        co_return;
    }
    done(path, error);
}
QString saveFailure() { return QStringLiteral("Não foi possível salvar a imagem."); }
QString shareFailure() { return QStringLiteral("Não foi possível compartilhar a imagem."); }

// args is taken by value because the coroutine outlives the call that started it. A reply that is
// not a map, or has no "action", gives an empty action, which still counts as success since only
// error marks a failure.
QCoro::Task<void> shareAndReport(QPointer<ItemCapture> self, QVariantMap args,
                                 std::function<void(const QString&, const QString&)> done) {
    QString action, error;
    try {
        auto task = embedding::channel(QString::fromLatin1(plugins::names::kShareSheet))
                        ->invokeMethod(QStringLiteral("shareFiles"), args);
        const QVariant reply = co_await std::move(task);
        action = reply.toMap().value(QStringLiteral("action")).toString();
    } catch (const embedding::ChannelError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (self) done(action, error);
}

// QFile::copy refuses to overwrite, so an existing target must be removed first. Runs on a worker
// thread and therefore touches no ItemCapture state.
bool copyReplacing(const QString& from, const QString& to) {
    if (QFile::exists(to) && !QFile::remove(to)) return false;  // the dialog already asked to replace
    return QFile::copy(from, to);
}

QCoro::Task<void> copyAndReport(QPointer<ItemCapture> self, QString from, QString to) {
    const bool ok = co_await QtConcurrent::run(&copyReplacing, from, to);
    if (!self) co_return;
    if (ok) emit self->saved(to);
    else emit self->failed(saveFailure());
}
}  // namespace

ItemCapture::ItemCapture(QObject* parent) : QObject(parent) {}

ItemCapture::~ItemCapture() { releaseAll(); }

// A call made while busy is dropped without a signal. The item must be in a window, since
// grabToImage renders through it.
void ItemCapture::capture(QQuickItem* item, const QSize& size) {
    if (m_busy) return;
    if (!item || !item->window()) {
        emit failed(captureFailure());
        return;
    }
    // The isEmpty test matters for 0 x 0, which QSize counts as valid; it falls back to the item's
    // own size, like the default argument.
    const QSize target = size.isValid() && !size.isEmpty() ? size : item->size().toSize();
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab) {
        emit failed(captureFailure());
        return;
    }
    m_busy = true;
    emit busyChanged();
    QPointer<ItemCapture> self(this);
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, self, grab] {
        const QImage image = grab->image();
        if (image.isNull()) {
            finish({}, captureFailure());
            return;
        }
        writeAndReport(self, image, [this](const QString& path, const QString& error) { finish(path, error); });
    });
}

// Busy is cleared before captured is emitted, so a handler of captured can call share at once;
// share would refuse while m_busy is still set.
void ItemCapture::finish(const QString& path, const QString& error) {
    m_busy = false;
    emit busyChanged();
    if (!error.isEmpty() || path.isEmpty()) {
        emit failed(error.isEmpty() ? captureFailure() : error);
        return;
    }
    m_files.append(path);
    emit captured(path);
}

void ItemCapture::saveCopy(const QString& path, const QUrl& destination) {
    // Only a file this object made, and only to a local place the user picked.
    if (!m_files.contains(path) || !destination.isLocalFile() || destination.toLocalFile().isEmpty()) {
        emit failed(saveFailure());
        return;
    }
    copyAndReport(QPointer<ItemCapture>(this), path, destination.toLocalFile());
}

// Unlike capture, a call made while busy is answered with failed.
void ItemCapture::share(const QString& path, const QString& name, const QString& text) {
    // Only files this object made leave through the sheet.
    if (m_busy || !m_files.contains(path)) {
        emit failed(shareFailure());
        return;
    }
    QVariantMap args{{QStringLiteral("paths"), QStringList{path}}, {QStringLiteral("mimeType"), QStringLiteral("image/png")}};
    if (!name.isEmpty()) args.insert(QStringLiteral("name"), name);
    if (!text.isEmpty()) args.insert(QStringLiteral("text"), text);
    m_busy = true;
    emit busyChanged();
    shareAndReport(QPointer<ItemCapture>(this), args,
                   [this](const QString& action, const QString& error) { finishSharing(action, error); });
}

// Ends in exactly one of failed or shared, after busy has been cleared, so a handler may start the
// next capture.
void ItemCapture::finishSharing(const QString& action, const QString& error) {
    m_busy = false;
    emit busyChanged();
    if (!error.isEmpty()) emit failed(error);
    else emit shared(action);
}

void ItemCapture::release(const QString& path) {
    // Removing the path from m_files comes first and decides the rest: an unknown path, or a
    // second release of the same one, does nothing.
    if (m_files.removeOne(path)) PrivateTempFiles::release(path);
}

void ItemCapture::releaseAll() {
    for (const QString& p : std::as_const(m_files)) PrivateTempFiles::release(p);
    m_files.clear();
}

}  // namespace velmar::presenter

#include "moc_item_capture.cpp"
