/*
 * Creates temporary files, records their paths in one process-wide list and deletes them on
 * request or when the application is about to quit. create adds a path to the list, and release
 * and releaseAll take it off before deleting the file. One mutex guards the list, and it is not
 * held during disk deletions. writeImage ties these together: it creates the file, encodes on a
 * worker thread, and releases the file if that fails.
 */
#include "core/shared/presenter/components/private_temp_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

#include <stdexcept>

namespace velmar::presenter {

namespace {
QMutex& lock() {
    static QMutex m;
    return m;
}
QStringList& files() {
    static QStringList list;
    return list;
}

std::runtime_error writeFailure() { return std::runtime_error("Não foi possível preparar a imagem para compartilhar."); }

bool saveImage(const QString& path, const QImage& image, const QString& format) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The flush makes a write error that was still buffered count as a failure.
    return image.save(&out, format.toLatin1().constData()) && out.flush();
}

void removeAllAtExit() {
    static bool hooked = false;
    // Without an application object hooked stays false, so a later call tries again.
    if (hooked || !QCoreApplication::instance()) return;
    hooked = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { PrivateTempFiles::releaseAll(); });
}
}  // namespace

QString PrivateTempFiles::create(const QString& suffix) {
    QString clean = suffix;
    // Only letters and digits survive, so a suffix cannot add a path separator: "image/png"
    // becomes "imagepng".
    clean.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/velmar-XXXXXXXXXX.") + (clean.isEmpty() ? QStringLiteral("tmp") : clean));
    // Otherwise the file would be deleted when the QTemporaryFile goes out of scope at the end of
    // create.
    file.setAutoRemove(false);
    // QTemporaryFile creates exclusively with owner-only rights; set them again in case of a umask surprise.
    if (!file.open() || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) throw writeFailure();
    const QString path = file.fileName();
    file.close();
    QMutexLocker guard(&lock());
    files().append(path);
    return path;
}

QCoro::Task<QString> PrivateTempFiles::writeImage(QImage image, QString format) {
    removeAllAtExit();
    const QString path = create(format);
    // A plain function, not a lambda: GCC 12 loses lambda captures of coroutine locals.
    const bool ok = co_await QtConcurrent::run(&saveImage, path, image, format);
    if (!ok) {
        release(path);
        throw writeFailure();
    }
    co_return path;
}

bool PrivateTempFiles::release(const QString& path) {
    {
        QMutexLocker guard(&lock());
        if (!files().removeOne(path)) return false;
    }
    // A file that something else already deleted also counts as gone.
    return QFile::remove(path) || !QFile::exists(path);
}

void PrivateTempFiles::releaseAll() {
    QStringList all;
    {
        QMutexLocker guard(&lock());
        // Swapping empties the shared list under the lock, so the slower deletions run without
        // blocking other callers.
        all.swap(files());
    }
    for (const QString& p : all) QFile::remove(p);
}

QStringList PrivateTempFiles::live() {
    QMutexLocker guard(&lock());
    return files();
}

}  // namespace velmar::presenter
