#include "link_opener/link_opener_plugin.h"

#include "plugin_names.h"

#include <QDesktopServices>

namespace velmar::plugins {

namespace {
LinkOpenerPlugin::Opener& opener() {
    static LinkOpenerPlugin::Opener instance;
    return instance;
}
}  // namespace

void LinkOpenerPlugin::setOpener(Opener o) { opener() = std::move(o); }

void LinkOpenerPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<LinkOpenerPlugin>());
}

QUrl LinkOpenerPlugin::acceptedUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return url.host().isEmpty() ? QUrl() : url;
    }
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
        return url.path().trimmed().isEmpty() ? QUrl() : url;
    }
    return {};
}

QCoro::Task<QVariant> LinkOpenerPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("canLaunch")) co_return acceptedUrl(requireArg(args, "url").toString()).isValid();
    if (method == QLatin1String("launch")) {
        const QUrl url = acceptedUrl(requireArg(args, "url").toString());
        if (!url.isValid()) {
            throw ChannelError(QStringLiteral("refused"),
                               QStringLiteral("Este link não pode ser aberto: só são aceitos endereços http, https, "
                                              "mailto e tel."));
        }
        const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
        if (!opened) {
            throw ChannelError(QStringLiteral("not_opened"),
                               QStringLiteral("Não foi possível abrir o link neste computador."));
        }
        co_return true;
    }
    unknownMethod(QLatin1String(names::kLinkOpener), method);
}

}  // namespace velmar::plugins
