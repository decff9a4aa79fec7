#pragma once

#include "plugins/common/plugin_base.h"
#include "plugins/file_selector/file_dialogs.h"

namespace velmar::plugins {

// Picking files to read.
//   pickFiles {type: "any" | "image" | "audio" | "video" | "custom", allowedExtensions?: [..],
//              allowMultiple?: false, withData?: false, maxBytes?}
//     -> null when cancelled, else [{name, path, size, extension, bytes?}]
//   Files whose extension is not allowed are left out; with withData the bytes are read off
//   the UI thread, and a file over maxBytes is refused before it is read.
class FilePickerPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit FilePickerPlugin(FileDialogRunner runner) : m_runner(std::move(runner)) {}
    QCoro::Task<QVariant> handle(QString method, QVariant args);
    void setRunner(FileDialogRunner runner) { m_runner = std::move(runner); }

private:
    QCoro::Task<QVariant> pickFiles(QVariantMap args);
    FileDialogRunner m_runner;
};

}  // namespace velmar::plugins
