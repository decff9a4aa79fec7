#include "host/app_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace velmar::host {

void useProgramFonts() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH")) return;
    // No application object yet to ask for its folder.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString config = QFileInfo(program.canonicalFilePath()).dir().filePath(QStringLiteral("fonts/fonts.conf"));
    if (QFileInfo::exists(config)) qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
#endif
}

}  // namespace velmar::host
