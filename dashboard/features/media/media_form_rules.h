#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velmar::media {

// The checks of the media forms, each answering the field's message or "" when it passes.
// Variant A forms show the messages under their fields; variant B forms only test presence and
// answer with the check dialog.
namespace form_rules {

inline const QString kCheckTitle = QStringLiteral("Verifique todas as informações");
inline const QString kFillRequired = QStringLiteral("Preencha todos os campos obrigatórios.");
inline const QString kFillCorrectly = QStringLiteral("Preencha todos os campos obrigatórios corretamente.");

// 4 to 100 characters after trimming.
QString titleError(const QString& title);
// At least 6 characters after trimming.
QString descriptionError(const QString& description);
// At least 6 characters after trimming (a cover was picked); `message` is the form's.
QString coverError(const QString& cover, const QString& message);
// 2 to 32 characters after trimming.
QString subtitleError(const QString& subtitle);
// A sermon cover must be an image address (.jpeg, .jpg, .gif, .png, .bmp, .webp, any case).
QString imageUrlError(const QString& cover, const QString& message);
// A typed "dd/MM/yyyy" day: present, existing (31/02 is refused) and not after `today`.
QString dateError(const QString& typed, const QDate& today, const QString& emptyMessage);
// A scripture reference about to be added to `list` (the text is trimmed first).
QString scriptureError(const QString& typed, const QStringList& list);
// Variant B: the value is there (not blank, not the text "null").
bool present(const QString& value);

// A YouTube live transmission: an http(s) address on youtube.com (www., m.) or youtu.be, any
// case of the host, whose path starts with "/live", or a watch page that carries live=1.
bool isValidYouTubeLiveLink(const QString& link);

// The day the date picker opens on: the typed day inside 1920-01-01..today, else today.
QDate pickerOpeningDay(const QString& typed, const QDate& today);
inline QDate pickerFirstDay() { return QDate(1920, 1, 1); }

}  // namespace form_rules
}  // namespace velmar::media
