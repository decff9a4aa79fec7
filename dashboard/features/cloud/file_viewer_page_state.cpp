/*
 * Holds the one drive file of the full-window viewer and derives its map, viewer kind and details
 * destination afresh on each read. setFile replaces the file and emits fileChanged, the signal on
 * which those derived values are read again; openExternally hands the file's address to another
 * program.
 */
#include "dashboard/features/cloud/file_viewer_page_state.h"

#include "dashboard/features/cloud/cloud_browser_rules.h"
#include "dashboard/features/cloud/file_viewer_rules.h"

#include "core/shared/utils/json_readers.h"

namespace velmar::cloud {

FileViewerPageState::FileViewerPageState(QObject* parent) : PageController(parent) {}

void FileViewerPageState::setFile(const QVariant& file) {
    // Cleared first, so a value of another type, or a map that makes fromMap throw, leaves a
    // default file instead of the previous one.
    m_file = CloudFile{};
    if (file.metaType() == QMetaType::fromType<CloudFile>()) {
        m_file = file.value<CloudFile>();
    } else if (file.canConvert<QVariantMap>()) {
        // A caller holding only an address passes {url}; the other fields take their defaults.
        try {
            m_file = CloudFile::fromMap(json::fromVariant(file.toMap()));
        } catch (const std::exception&) {
        }
    }
    emit fileChanged();
}

QVariantMap FileViewerPageState::fileMap() const { return json::toVariant(m_file.toMap()).toMap(); }

QString FileViewerPageState::kind() const { return viewerKindOf(m_file.mediaType); }

QVariantMap FileViewerPageState::detailsDestination() const { return fileDestination(m_file, true); }

void FileViewerPageState::openExternally() {
    // Copied, so the coroutine keeps the address it started with even if setFile swaps the file
    // meanwhile.
    const QString address = m_file.url;
    RunOptions options{.presentation = Presentation::Silent, .setsBusy = false};
    options.onError = [](const QString& message) { presenter::ErrorSink::instance()->toast(openFailedText() + message); };
    run(
        [address]() -> QCoro::Task<void> {
            auto opening = openOutside(address);
            co_await std::move(opening);
        },
        std::move(options));
}

}  // namespace velmar::cloud

#include "moc_file_viewer_page_state.cpp"
