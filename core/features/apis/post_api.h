#pragma once

#include "core/features/post/domain/entities/post_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The member's notes: posts of kind "note".
class PostApi {
public:
    QCoro::Task<ListResponse<PostEntity>> listAlls(qint64 skip);
    QCoro::Task<PostEntity> findById(QString id);
    // A new note is always private, not public, without tags, media or image.
    QCoro::Task<PostEntity> insert(QString content, QString title);
};

}  // namespace velmar
