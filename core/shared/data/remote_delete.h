#pragma once

#include "core/shared/data/remote_use_case.h"

#include <QString>

namespace velmar {

// The one removal (and the few yes/no calls built on it). An error envelope throws its
// message; an empty reply or "code" 204 is done; otherwise "message" decides, as `answer` says.
class RemoteDelete : public RemoteEndpoint {
public:
    enum class Answer {
        mustBeTrue,  // a removal: anything but true is refused
        notFalse,    // the payload is not read: only an explicit false is refused
        asIs,        // a question: false is an answer, not a failure
    };
    static QString refusedText();

    RemoteDelete(HttpAdapter client, QString url, QString method = QStringLiteral("delete"), RequestOptions options = {},
                 Answer answer = Answer::mustBeTrue)
        : RemoteEndpoint(client, std::move(url), std::move(method), options), answer(answer) {}

    // `method` replaces the use case's own for this call when given.
    QCoro::Task<bool> exec(Json body = nullptr, QString method = {}) const;

    const Answer answer;
};

}  // namespace velmar
