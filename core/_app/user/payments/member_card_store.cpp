/*
 * Keeps a member's cards in the secure store, one entry per card, reached through the plugin's
 * method channel. The key functions are the base of the rest: list asks for the keys under the
 * member's prefix and reads them one by one, while save and forget build the full key of a single
 * card.
 */
#include "core/_app/user/payments/member_card_store.h"

#include "core/shared/domain/failure.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QUrl>

namespace velmar::member::card_store {

namespace {
embedding::MethodChannel* secureChannel() {
    return embedding::channel(QLatin1String(plugins::names::kSecureStore));
}
QString encodedPart(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The entry's text as a card; nothing when it is not one.
std::optional<CreditCardEntity> cardOfEntry(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return std::nullopt;
    // Text that is not JSON, or a map the entity refuses with an exception, counts as no card
    // instead of ending the whole listing.
    try {
        const Json map = Json::parse(value.toString().toStdString());
        if (!map.is_object()) return std::nullopt;
        return CreditCardEntity::fromMap(map);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

QString prefixOf(const QString& userId) { return QStringLiteral("cards/") + encodedPart(userId) + QLatin1Char('/'); }

// Member "a/b" and card "7" give "cards/a%2Fb/7".
QString keyOf(const QString& userId, const QString& cardId) { return prefixOf(userId) + encodedPart(cardId); }

// The id is taken by value because the coroutine outlives the call that starts it.
QCoro::Task<Listing> list(QString userId) {
    auto* store = secureChannel();
    const QVariantMap keysArgs{{QStringLiteral("prefix"), prefixOf(userId)}};
    auto keysCall = store->invokeMethod(QStringLiteral("keys"), keysArgs);
    const QVariant keysValue = co_await std::move(keysCall);
    const QStringList keys = keysValue.toStringList();
    Listing out;
    for (const QString& key : keys) {
        const QVariantMap readArgs{{QStringLiteral("key"), key}};
        auto readCall = store->invokeMethod(QStringLiteral("read"), readArgs);
        const QVariant value = co_await std::move(readCall);
        if (value.isNull() || !value.isValid()) continue;  // removed meanwhile
        // With three keys, one a card, one deleted before its read and one holding "[]", the
        // result is one card and unreadable 1.
        if (auto card = cardOfEntry(value)) out.cards.append(std::move(*card));
        else ++out.unreadable;
    }
    co_return out;
}

QCoro::Task<void> save(QString userId, CreditCardEntity card) {
    // An empty id would make the key equal to the bare prefix, the same for every such card. The
    // failure reaches the caller when it awaits the task.
    if (card.id.isEmpty()) throw Failure(QStringLiteral("O cartão recebido não tem identificação."));
    const QVariantMap args{{QStringLiteral("key"), keyOf(userId, card.id)}, {QStringLiteral("value"), card.toJson()}};
    auto call = secureChannel()->invokeMethod(QStringLiteral("write"), args);
    co_await std::move(call);
}

QCoro::Task<void> forget(QString userId, QString cardId) {
    const QVariantMap args{{QStringLiteral("key"), keyOf(userId, cardId)}};
    auto call = secureChannel()->invokeMethod(QStringLiteral("delete"), args);
    co_await std::move(call);
}

}  // namespace velmar::member::card_store
