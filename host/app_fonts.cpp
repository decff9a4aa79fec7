#include "host/app_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace velmar::host {

void useProgramFonts() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH")) return;
    // No application object yet to ask for its folder.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString path = QFileInfo(program.canonicalFilePath()).dir().filePath(QStringLiteral("fonts/fonts.conf"));
    if (!QFileInfo::exists(path)) return;
    const QByteArray file = QFile::encodeName(path);
    // Whatever starts fontconfig again (or a child process) reads the same configuration.
    qputenv("FONTCONFIG_FILE", file);
    // Made current here, fontconfig's own start is skipped: it would also read every template
    // of the system's configuration folder, though none of them is used.
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.constData()), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    if (config) FcConfigDestroy(config);  // the current configuration holds its own reference
#endif
}

}  // namespace velmar::host
