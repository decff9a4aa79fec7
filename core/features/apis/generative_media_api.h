#pragma once

#include "core/features/generativeMedia/domain/entities/generative_media.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// A generation request: the description, the four choices as their codes and the four slider
// values as whole numbers.
struct ImageGeneration {
    qint64 adherence = 0;
    QString aspectRatio;
    QString churchId;
    qint64 creativeDetailing = 0;
    qint64 hdr = 0;
    QString mediaType = QStringLiteral("image");
    QString model;
    QString prompt;
    QString resolution;
    qint64 structureStrength = 0;
};

// The church's generated images: the list, a new generation and its status, removal.
class GenerativeMediaApi {
public:
    // status none: every generation.
    QCoro::Task<ListResponse<GenerativeMedia>> list(QString churchId, qint64 skip, std::optional<QString> status);
    QCoro::Task<StatusResponse> checkStatus(QString churchId, QString taskId);
    QCoro::Task<GenerationResponse> generateImage(ImageGeneration request);
    QCoro::Task<bool> remove(QString churchId, QString id);
};

}  // namespace velmar
