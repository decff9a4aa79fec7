#pragma once

#include "plugins/common/plugin_base.h"
#include "plugins/file_selector/file_dialogs.h"

#include <memory>

namespace velmar::plugins {

// Open and save dialogs.
//   openFile {acceptedTypeGroups?: [{label, extensions}], initialDirectory?, confirmButtonText?}
//       -> path, or null when cancelled
//   openFiles {same} -> [paths] (empty when cancelled)
//   getSavePath {suggestedName?, acceptedTypeGroups?, initialDirectory?, confirmButtonText?}
//       -> path, or null
//   getDirectoryPath {initialDirectory?, confirmButtonText?} -> path, or null
class FileSelectorPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit FileSelectorPlugin(FileDialogRunner runner) : m_runner(std::move(runner)) {}
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // Tests answer the dialogs themselves.
    void setRunner(FileDialogRunner runner) { m_runner = std::move(runner); }

private:
    FileDialogRunner m_runner;
};

// The dialog runner over the registrar's engine and window.
FileDialogRunner quickDialogRunner(embedding::PluginRegistrar* registrar);

// {label, extensions} groups as dialog name filters.
QStringList nameFiltersOf(const QVariant& groups);

}  // namespace velmar::plugins
