#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

namespace velmar::presenter {

// Files the program writes to hand to another program (a receipt image to share): each is new,
// uniquely named, readable by the user only, and removed once no longer needed.
class PrivateTempFiles {
public:
    // Creates the empty file now (exclusive create, mode 0600); throws with a Portuguese message.
    static QString create(const QString& suffix);
    // Encodes and writes the image off the UI thread into a new private file; returns its path.
    static QCoro::Task<QString> writeImage(QImage image, QString format = QStringLiteral("png"));
    // Removes one file made here (paths not made here are left alone); true when it is gone.
    static bool release(const QString& path);
    static void releaseAll();
    static QStringList live();
};

}  // namespace velmar::presenter
