/*
 * Builds the user agent text and the device id from what the device info channel reports.
 * getDeviceInfo fetches the raw facts and describe shapes them; the other two calls take their
 * part from that map and use a substitute when it is empty. The id is computed once, kept through
 * the preferences channel and read back from there on later calls.
 */
#include "core/shared/services/device_info_service.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QCryptographicHash>
#include <QUuid>

namespace velmar {

namespace names = plugins::names;
using embedding::channel;

QVariantMap DeviceInfoService::describe(const QVariantMap& info) {
    const QString system = info.value(QStringLiteral("systemName")).toString().trimmed();
    const QString release = info.value(QStringLiteral("osRelease")).toString().trimmed();
    const QString model = info.value(QStringLiteral("model")).toString().trimmed();
    const QString machine = info.value(QStringLiteral("machineId")).toString().trimmed();
    QVariantMap out;
    // A system name or machine id alone is not enough: without release and model the map stays
    // empty.
    if (release.isEmpty() && model.isEmpty()) return out;
    // System "Linux", release "6.1", model "X1" and machine "ab" give the agent "Linux 6.1; X1"
    // and the base "6.1-X1-ab".
    out.insert(QStringLiteral("userAgent"),
               (system.isEmpty() ? QString() : system + QLatin1Char(' ')) + release + QStringLiteral("; ") + model);
    QString base = release + QLatin1Char('-') + model;
    if (!machine.isEmpty()) base += QLatin1Char('-') + machine;
    out.insert(QStringLiteral("deviceId"), base);
    return out;
}

QCoro::Task<QVariantMap> DeviceInfoService::getDeviceInfo() {
    QVariantMap info;
    try {
        auto call = channel(QLatin1String(names::kDeviceInfo))->invokeMethod(QStringLiteral("getInfo"));
        info = (co_await std::move(call)).toMap();
    } catch (const std::exception&) {
        // No device facts: the callers fall back to their defaults.
    }
    co_return describe(info);
}

QCoro::Task<QString> DeviceInfoService::getUserAgent() {
    auto call = getDeviceInfo();
    const QVariantMap info = co_await std::move(call);
    const QString agent = info.value(QStringLiteral("userAgent")).toString();
    co_return agent.isEmpty() ? QStringLiteral("Unknown User-Agent") : agent;
}

QCoro::Task<QString> DeviceInfoService::generateDeviceId() {
    auto* prefs = channel(QLatin1String(names::kPreferences));
    QVariantMap query;
    query.insert(QStringLiteral("key"), QStringLiteral("device_id"));
    query.insert(QStringLiteral("type"), QStringLiteral("string"));
    auto read = prefs->invokeMethod(QStringLiteral("get"), query);
    const QVariant stored = co_await std::move(read);
    // A stored id wins over fresh facts, so it stays the same when the release or model changes.
    if (stored.isValid() && !stored.isNull() && !stored.toString().isEmpty()) co_return stored.toString();
    auto info = getDeviceInfo();
    QString base = (co_await std::move(info)).value(QStringLiteral("deviceId")).toString();
    // This base is random, so storing the result is what makes the id repeatable.
    if (base.isEmpty()) base = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString id =
        QString::fromLatin1(QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha256).toHex());
    QVariantMap write;
    write.insert(QStringLiteral("key"), QStringLiteral("device_id"));
    write.insert(QStringLiteral("value"), id);
    auto store = prefs->invokeMethod(QStringLiteral("set"), write);
    // Awaited before returning: a failed write throws, so the caller does not get an id that was
    // not kept.
    co_await std::move(store);
    co_return id;
}

}  // namespace velmar
