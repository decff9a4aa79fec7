#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

namespace velmar {

// The two device facts the sign-in, registration and session-refresh calls send.
class DeviceInfoService {
public:
    // {"userAgent", "deviceId"}: the user agent and the device's base text; empty when the
    // platform tells nothing.
    static QCoro::Task<QVariantMap> getDeviceInfo();
    static QCoro::Task<QString> getUserAgent();
    // 64 lower-case hex characters, stored under "device_id" and reused.
    static QCoro::Task<QString> generateDeviceId();

    // From the platform's description: user agent "<system> <release>; <model>", base text
    // "<release>-<model>-<machine id>" (the machine id keeps machines of one model apart).
    static QVariantMap describe(const QVariantMap& platformInfo);
};

}  // namespace velmar
