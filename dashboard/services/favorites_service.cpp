/*
 * Keeps the pinned features of all churches as one JSON text behind the preferences channel. Each
 * query or change starts in readAll, which fetches and checks the whole object; toggleFavorite is
 * the one place that writes, and it sends the whole object back. Errors from the channel or the
 * check travel through the tasks to the caller. The QML methods wrap the same tasks, and pinOf
 * packs them as callbacks for a list page.
 */
#include "dashboard/services/favorites_service.h"

#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace velmar::services {

namespace {
using Json = nlohmann::ordered_json;
namespace names = plugins::names;

const QString kKey = QString::fromLatin1(FavoritesService::kPreferenceKey);

// Church key -> feature ids; a stored text that is not such an object fails with the decoding error.
QCoro::Task<Json> readAll() {
    QVariantMap args{{QStringLiteral("key"), kKey}, {QStringLiteral("type"), QStringLiteral("string")}};
    auto task = embedding::channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("get"), args);
    const QVariant stored = co_await std::move(task);
    // Nothing has been stored yet: this is an empty object, not an error.
    if (!stored.isValid() || stored.isNull()) co_return Json::object();
    Json all = Json::parse(stored.toString().toStdString());
    if (!all.is_object()) throw std::runtime_error("favoritos: o valor guardado não é um objeto JSON");
    // Every church is checked, not just the one asked for: {"a":["x"],"b":3} fails even for church
    // "a". In return the callers can index and convert without checks of their own.
    for (const auto& [church, list] : all.items()) {
        if (!list.is_array()) throw std::runtime_error("favoritos: o valor de uma igreja não é uma lista");
        for (const Json& id : list)
            if (!id.is_string()) throw std::runtime_error("favoritos: a lista contém algo que não é texto");
    }
    co_return all;
}

// Keeps the stored order. Relies on readAll having checked the elements, since get<std::string>
// throws on anything but text.
QStringList toList(const Json& list) {
    QStringList out;
    for (const Json& id : list) out << QString::fromStdString(id.get<std::string>());
    return out;
}
}  // namespace

QString FavoritesService::currentChurchKey() {
    // With no church open the key is the plain text "null", which works as an ordinary object key,
    // so callers that use it then share one entry.
    const auto& church = churchSM()->current();
    return church ? church->id : QStringLiteral("null");
}

QCoro::Task<bool> FavoritesService::isFavorite(QString churchKey, QString featureId) {
    auto read = getFavorites(churchKey);
    const QStringList list = co_await std::move(read);
    co_return list.contains(featureId);
}

QCoro::Task<QStringList> FavoritesService::getFavorites(QString churchKey) {
    auto read = readAll();
    const Json all = co_await std::move(read);
    const std::string key = churchKey.toStdString();
    // This test must come first: all is const, and the const operator[] may not be used with a key
    // that is absent.
    if (!all.contains(key)) co_return QStringList();
    co_return toList(all[key]);
}

// With ["a","b"] stored, toggling "a" leaves ["b"]; toggling it again gives ["b","a"], so a
// feature pinned anew moves to the end.
QCoro::Task<void> FavoritesService::toggleFavorite(QString churchKey, QString featureId) {
    auto read = readAll();
    Json all = co_await std::move(read);
    const std::string key = churchKey.toStdString();
    const std::string id = featureId.toStdString();
    // This is a copy, so the changed list has to be assigned back below. That assignment also
    // creates the entry of a church seen for the first time; a list that becomes empty stays as
    // [].
    Json list = all.contains(key) ? all[key] : Json::array();
    auto found = std::find(list.begin(), list.end(), Json(id));
    if (found != list.end()) list.erase(found);
    else list.push_back(id);
    all[key] = list;
    // The preference is replaced as a whole, which is why the other churches' lists were read and
    // are written along.
    QVariantMap args{{QStringLiteral("key"), kKey}, {QStringLiteral("value"), QString::fromStdString(all.dump())}};
    auto write = embedding::channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("set"), args);
    co_await std::move(write);
}

QString FavoritesService::labelOf(const QString& featureId) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("peoples_home_page"), QStringLiteral("Pessoas")},
        {QStringLiteral("donation_home_page"), QStringLiteral("Doações")},
        {QStringLiteral("cloud_home_page"), QStringLiteral("Arquivos")},
        {QStringLiteral("apps_home_page"), QStringLiteral("Aplicativos")},
        {QStringLiteral("prayer_home_page"), QStringLiteral("Orações")},
        {QStringLiteral("album_dashboard_page"), QStringLiteral("Álbuns de Fotos")},
        {QStringLiteral("document_dashboard_page"), QStringLiteral("Documentos")},
        {QStringLiteral("pastoral_care_home_page"), QStringLiteral("Atendimento Pastoral")},
        {QStringLiteral("testimony_home_page"), QStringLiteral("Testemunhos")},
        {QStringLiteral("finances_home_page"), QStringLiteral("Financeiro")},
    };
    return labels.value(featureId);
}

QCoro::QmlTask FavoritesService::isFavoriteAsync(const QString& churchKey, const QString& featureId) {
    return isFavorite(churchKey, featureId);
}

QCoro::QmlTask FavoritesService::favoritesAsync(const QString& churchKey) { return getFavorites(churchKey); }

// The two strings are passed to the lambda as arguments, not captured: the temporary lambda is
// gone when this method returns, while the coroutine keeps its own parameters until it ends.
QCoro::QmlTask FavoritesService::toggle(const QString& churchKey, const QString& featureId) {
    // QML gets the new state of the mark.
    return [](QString church, QString feature) -> QCoro::Task<bool> {
        auto change = toggleFavorite(church, feature);
        co_await std::move(change);
        // The state is read back after the write, not inferred by flipping the old one. If a
        // stored list held "a" twice, one toggle would remove the first and the answer would still
        // be true.
        auto check = isFavorite(church, feature);
        const bool marked = co_await std::move(check);
        co_return marked;
    }(churchKey, featureId);
}

presenter::ListPin FavoritesService::pinOf(const QString& featureId) {
    // The church id is looked up when a callback runs, so a pin made earlier acts on the church
    // open at that moment. The feature id is copied into both callbacks.
    return {[featureId] { return isFavorite(ChurchSMStore::instance()->currentId(), featureId); },
            [featureId] { return toggleFavorite(ChurchSMStore::instance()->currentId(), featureId); }};
}

}  // namespace velmar::services

#include "moc_favorites_service.cpp"
