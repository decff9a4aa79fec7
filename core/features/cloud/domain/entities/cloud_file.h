#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>
#include <QStringList>

namespace velmar {

// One file of the church's cloud drive, as the media store describes it. Types are strict:
// a value of another JSON kind fails the whole reply.
struct CloudFile {
    QString createdDate;
    QString id;
    QString updatedDate;
    QString displayName;
    QString hash;  // the store's content digest, not a secret
    QStringList labels;
    Json media = Json::object();  // the store's media description ("image", "video", "document")
    QString mediaType;            // "IMAGE", "VIDEO", "AUDIO", "DOCUMENT", "VECTOR", "ARCHIVE", "MODEL3D"
    QString operationStatus;      // "PENDING", "READY" or "FAILED"
    QString parentFolderId;
    bool isPrivate = false;
    QString siteId;
    QString sizeInBytes;  // decimal byte count, as text
    QString sourceUrl;
    QString state;
    QString thumbnailUrl;  // "" when there is no preview
    QString url;           // the public address copied and shared as the file's link

    static CloudFile fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "CloudFile",
            record::field("createdDate", &CloudFile::createdDate),
            record::field("id", &CloudFile::id),
            record::field("updatedDate", &CloudFile::updatedDate),
            record::field("displayName", &CloudFile::displayName),
            record::field("hash", &CloudFile::hash),
            record::field("labels", &CloudFile::labels),
            record::field("media", &CloudFile::media),
            record::field("mediaType", &CloudFile::mediaType),
            record::field("operationStatus", &CloudFile::operationStatus),
            record::field("parentFolderId", &CloudFile::parentFolderId),
            record::field("isPrivate", &CloudFile::isPrivate),
            record::field("siteId", &CloudFile::siteId),
            record::field("sizeInBytes", &CloudFile::sizeInBytes),
            record::field("sourceUrl", &CloudFile::sourceUrl),
            record::field("state", &CloudFile::state),
            record::field("thumbnailUrl", &CloudFile::thumbnailUrl),
            record::field("url", &CloudFile::url));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CloudFile& other) const { return record::equal(*this, other); }

    struct Changes {
        std::optional<QString> displayName, operationStatus, url, thumbnailUrl;
    };
    CloudFile copyWith(const Changes& changes) const;
};

inline size_t qHash(const CloudFile& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

