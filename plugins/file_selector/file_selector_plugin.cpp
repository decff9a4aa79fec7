/*
 * Turns the four dialog methods into one FileDialogRequest, hands it to the runner and shapes the
 * chosen paths into the channel's answer. The runner built here is also what the file picker uses,
 * so both plug-ins reach the Quick dialogs by the same route.
 */
#include "plugins/file_selector/file_selector_plugin.h"

#include "plugins/plugin_names.h"

namespace velmar::plugins {

// Copies of the returned runner share one QuickFileDialogs, so its check for Qt's dialog modules
// is remembered between dialogs. The lambda's capture lives in the runner and not in the
// coroutine's frame: the stored runner keeps that object alive while a dialog is open.
FileDialogRunner quickDialogRunner(embedding::PluginRegistrar* registrar) {
    auto dialogs = std::make_shared<QuickFileDialogs>(registrar->engine(), registrar->window());
    return [dialogs](FileDialogRequest request) -> QCoro::Task<QStringList> {
        auto task = dialogs->run(std::move(request));
        co_return co_await std::move(task);
    };
}

void FileSelectorPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<FileSelectorPlugin>(quickDialogRunner(registrar)));
}

// Label Imagens with png and .jpg becomes "Imagens (*.png *.jpg)". A group without usable
// extensions gives an empty filter and is dropped; if none remain, the dialog shows all files.
QStringList nameFiltersOf(const QVariant& groups) {
    QStringList filters;
    for (const QVariant& g : groups.toList()) {
        const QVariantMap group = g.toMap();
        const QString filter = nameFilter(group.value(QStringLiteral("label")).toString(),
                                          group.value(QStringLiteral("extensions")).toStringList());
        if (!filter.isEmpty()) filters.append(filter);
    }
    return filters;
}

QCoro::Task<QVariant> FileSelectorPlugin::handle(QString method, QVariant args) {
    const QVariantMap map = args.toMap();
    FileDialogRequest request;
    request.nameFilters = nameFiltersOf(map.value(QStringLiteral("acceptedTypeGroups")));
    request.folder = map.value(QStringLiteral("initialDirectory")).toString();
    request.acceptLabel = map.value(QStringLiteral("confirmButtonText")).toString();
    if (method == QLatin1String("openFile")) {
        request.mode = FileDialogRequest::Mode::OpenFile;
        request.title = QStringLiteral("Abrir arquivo");
    } else if (method == QLatin1String("openFiles")) {
        request.mode = FileDialogRequest::Mode::OpenFiles;
        request.title = QStringLiteral("Abrir arquivos");
    } else if (method == QLatin1String("getSavePath")) {
        request.mode = FileDialogRequest::Mode::SaveFile;
        request.title = QStringLiteral("Salvar arquivo");
        request.suggestedName = map.value(QStringLiteral("suggestedName")).toString();
    } else if (method == QLatin1String("getDirectoryPath")) {
        request.mode = FileDialogRequest::Mode::Folder;
        request.title = QStringLiteral("Escolher pasta");
    } else {
        unknownMethod(QLatin1String(names::kFileSelector), method);
    }
    // Read before the request is moved into the runner.
    const bool many = request.mode == FileDialogRequest::Mode::OpenFiles;
    auto task = m_runner(std::move(request));
    const QStringList paths = co_await std::move(task);
    // Only openFiles answers with a list, which is empty on cancel; the other methods turn an
    // empty list into null.
    if (many) co_return QVariant(paths);
    if (paths.isEmpty()) co_return QVariant();
    co_return QVariant(paths.first());
}

}  // namespace velmar::plugins
