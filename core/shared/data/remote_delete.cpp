/*
 * Sends a removal and reduces its reply to a yes, a no or a thrown Failure; readRemoval awaits the
 * reply and removalDone judges it.
 */
#include "core/shared/data/remote_delete.h"

namespace velmar {

namespace {
// True when the reply says done; the reading of "message" depends on the use case.
bool removalDone(const Json& reply, RemoteDelete::Answer answer) {
    if (reply.is_null()) return true;
    if (!reply.is_object()) return answer == RemoteDelete::Answer::notFalse;
    const auto code = reply.find("code");
    if (code != reply.end() && code->is_number() && *code == 204) return true;
    const auto message = reply.find("message");
    const bool isTrue = message != reply.end() && message->is_boolean() && message->get<bool>();
    const bool isFalse = message != reply.end() && message->is_boolean() && !message->get<bool>();
    // A missing or non-boolean "message" counts as done for notFalse and as not done for the other
    // two.
    return answer == RemoteDelete::Answer::notFalse ? !isFalse : isTrue;
}

QCoro::Task<bool> readRemoval(QCoro::Task<Json> call, RemoteDelete::Answer answer) {
    const Json reply = co_await std::move(call);
    const bool done = removalDone(reply, answer);
    // With asIs a no goes back to the caller as false; with the others it throws, so they return
    // only true.
    if (!done && answer != RemoteDelete::Answer::asIs) throw Failure(RemoteDelete::refusedText());
    co_return done;
}
}  // namespace

QString RemoteDelete::refusedText() { return QStringLiteral("Não foi possível concluir a exclusão. Tente novamente."); }

QCoro::Task<bool> RemoteDelete::exec(Json body, QString otherMethod) const {
    return readRemoval(send(std::move(body), std::move(otherMethod)), answer);
}

}  // namespace velmar
