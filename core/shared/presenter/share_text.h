#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace velmar::presenter {

// The toast that stands in for the share sheet where the desktop's sheet copies the text.
inline QString sharedByCopyToast() { return QStringLiteral("Copiado para a área de transferência"); }

// Hands `text` (and `subject`, where the sheet takes one) to the share sheet. This desktop has
// no sheet of its own: the text goes to the clipboard, and the user is told so with
// `copiedToast` (the default text when empty) instead of seeing nothing happen. Throws what the
// share sheet throws.
QCoro::Task<void> shareText(QString text, QString subject = {}, QString copiedToast = {});

}  // namespace velmar::presenter
