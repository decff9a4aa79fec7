#include "common/background.h"

namespace velmar::plugins {

BackgroundResult runGuarded(const std::function<QVariant()>& work) {
    try {
        return {work(), std::nullopt};
    } catch (const ChannelError& e) {
        return {{}, e};
    } catch (const std::exception& e) {
        return {{}, ChannelError(QStringLiteral("failed"), QString::fromUtf8(e.what()))};
    }
}

}  // namespace velmar::plugins
