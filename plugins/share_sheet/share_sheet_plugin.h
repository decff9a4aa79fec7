#pragma once

#include "plugins/common/plugin_base.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace velmar::plugins {

// Sharing on a desktop without a share sheet.
//   shareFiles {paths, text?, name?, mimeType?} -> {files, action: "opened" | "copied"}:
//     each file is copied to a new private folder (0700, file 0600), under `name` when given,
//     and opened with the default application; when that fails, the copies (and the text)
//     go to the clipboard.
//   shareText {text, subject?} -> {action: "copied"}: the text on the clipboard.
//   saveCopy {path, destination} -> destination: a copy where the user chose (save dialog).
class ShareSheetPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // Tests replace the default application's launcher.
    using Opener = std::function<bool(const QUrl&)>;
    void setOpener(Opener opener) { m_opener = std::move(opener); }

private:
    QCoro::Task<QVariant> shareFiles(QVariantMap args);
    QCoro::Task<QVariant> saveCopy(QVariantMap args);

    Opener m_opener;
    // Shared copies live until the program ends: the application they were opened in may
    // still be reading them.
    std::vector<std::unique_ptr<QTemporaryDir>> m_shared;
};

}  // namespace velmar::plugins
