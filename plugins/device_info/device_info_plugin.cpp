/*
 * Gathers facts about the computer from small system files and QSysInfo. getInfo runs collect() on
 * a worker thread through offThread, then keeps the map in m_cached, so later calls answer from
 * memory and changes such as a new host name are not seen. collect() tries the files first and
 * falls back to what Qt reports when they give no value.
 */
#include "plugins/device_info/device_info_plugin.h"

#include "plugins/common/background.h"
#include "plugins/plugin_names.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace velmar::plugins {

namespace {

// Returns empty text for both an unreadable and an empty file, which is what the fallbacks test.
QString readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(64 * 1024)).trimmed();
}

// os-release lines: KEY=value, KEY="value" or KEY='value'.
QHash<QString, QString> parseOsRelease(const QString& text) {
    QHash<QString, QString> fields;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        // eq is -1 without an equals sign and 0 without a key; both lines are skipped.
        if (line.startsWith(QLatin1Char('#')) || eq <= 0) continue;
        QString value = line.mid(eq + 1).trimmed();
        // The size check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        value.replace(QLatin1String("\\\""), QLatin1String("\""));
        fields.insert(line.left(eq).trimmed(), value);
    }
    return fields;
}

}  // namespace

QVariantMap DeviceInfoPlugin::collect(const QString& root) {
    const QDir dir(root.isEmpty() ? QStringLiteral("/") : root);
    // Paths have no leading slash, since filePath() would return an absolute one unchanged and
    // ignore root.
    auto at = [&dir](const char* path) { return dir.filePath(QLatin1String(path)); };

    QString osText = readSmallFile(at("etc/os-release"));
    if (osText.isEmpty()) osText = readSmallFile(at("usr/lib/os-release"));
    const auto os = parseOsRelease(osText);

    QString model = readSmallFile(at("sys/class/dmi/id/product_name"));
    // Firmware that leaves the field unfilled says so in words.
    if (model.isEmpty() || model.contains(QLatin1String("To be filled"), Qt::CaseInsensitive)) {
        model = QStringLiteral("Linux PC (%1)").arg(QSysInfo::currentCpuArchitecture());
    }

    QString machineId = readSmallFile(at("etc/machine-id"));
    if (machineId.isEmpty()) machineId = readSmallFile(at("var/lib/dbus/machine-id"));
    // QSysInfo asks the running system, whatever root is.
    if (machineId.isEmpty()) machineId = QString::fromLatin1(QSysInfo::machineUniqueId());

    // The second argument of value() serves only when the key is absent; NAME= with nothing after
    // it stays empty.
    return {
        {QStringLiteral("systemName"), os.value(QStringLiteral("NAME"), QSysInfo::productType())},
        {QStringLiteral("osRelease"), os.value(QStringLiteral("PRETTY_NAME"), QSysInfo::prettyProductName())},
        {QStringLiteral("osVersion"), os.value(QStringLiteral("VERSION_ID"), QSysInfo::productVersion())},
        {QStringLiteral("model"), model},
        {QStringLiteral("machineId"), machineId},
        {QStringLiteral("hostName"), QSysInfo::machineHostName()},
        {QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("kernelVersion"), QSysInfo::kernelVersion()},
    };
}

void DeviceInfoPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<DeviceInfoPlugin>());
}

QCoro::Task<QVariant> DeviceInfoPlugin::handle(QString method, QVariant) {
    if (method == QLatin1String("getInfo")) {
        if (!m_cached) {
            // collect() is static, so the worker does not touch m_cached; it is set after the
            // wait.
            auto task = offThread([] { return QVariant(collect(QStringLiteral("/"))); });
            const QVariant info = co_await std::move(task);
            m_cached = info.toMap();
        }
        co_return *m_cached;
    }
    unknownMethod(QLatin1String(names::kDeviceInfo), method);
}

}  // namespace velmar::plugins
