#pragma once

#include "core/features/apis/cloud_api.h"
#include "core/features/cloud/domain/entities/cloud_file.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velmar::cloud {

// "1023 B", "1.0 KB", "1.0 MB", "1.5 GB": one decimal, a point whatever the locale.
QString formatFileSize(qint64 bytes);
// sizeInBytes as a whole number of bytes; 0 when the text does not parse.
qint64 sizeOf(const QString& sizeInBytes);
// "IMAGEM", "VÍDEO", ... for a media type in any case; unknown ones in upper case.
QString translateMimeType(const QString& mediaType);
// Icon name of a media type in any case; a generic file icon for the rest ("MODEL3D" too).
QString iconForMediaType(const QString& mediaType);
// "IMAGEM • 1.5 KB" under a ready file's name; the size alone when the type is unknown.
QString fileKindLine(const QString& mediaType, const QString& sizeInBytes);
// Every word of the query lies inside some word of the name, ignoring case and accents.
bool advancedSearch(const QString& name, const QString& query);

// The labels the filters panel offers, in order.
QStringList mediaTypeLabels();                                     // "Imagem", "Vídeo", ...
inline QStringList sortFieldLabels() { return {"Nome", "Data de Modificação", "Tamanho"}; }
inline QStringList sortOrderLabels() { return {"Crescente", "Decrescente"}; }

// What the panel has chosen (labels), or what was applied last.
struct FilterSelection {
    QString search;
    QStringList mediaTypes;  // at most one label
    std::optional<QString> sortField;
    std::optional<QString> sortOrder;
    bool operator==(const FilterSelection&) const = default;
};

// The values sent with a file list: media codes, sort field and order (no order without a
// field), the search from 3 characters.
CloudFileFilters prepareFilters(const FilterSelection& selection);
// The folder list's order: ascending only when the sent order is "ASC".
bool foldersAscending(const CloudFileFilters& filters);
// The apply and clear buttons show.
bool hasActiveFilters(const FilterSelection& selected, const FilterSelection& applied);

// Opens a web address outside the program; anything but http(s) fails without leaving it.
QCoro::Task<void> openOutside(QString address);
QString notWebAddressText();

// {location, record} of a file's details page (or its viewer) in the current church.
QVariantMap fileDestination(const CloudFile& file, bool details);

// The file details page's type label: exact match only ("image" is unknown), else "Desconhecido".
QString detailsTypeLabel(const QString& mediaType);

}  // namespace velmar::cloud
