/*
 * Turns one CloudFile into what a details view shows and runs the actions on it: copying its link,
 * sharing, downloading and removing. The getters compute from m_file on each call, so the signal
 * setFile emits is the cue to read them again. Share, download and remove go through run() with an
 * overlay and copy what they need from m_file first, so a later setFile does not redirect work
 * already started. A separate plain QObject opens the policies address outside the program.
 */
#include "dashboard/features/cloud/file_details_page_state.h"

#include "dashboard/features/cloud/cloud_browser_rules.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/v_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QUrl>

namespace velmar::cloud {

namespace detail_file_details_page_state {
Q_LOGGING_CATEGORY(lcCloudDetails, "velmar.cloud.details")

QString churchIdNow() {
    return ChurchSMStore::instance()->currentId();
}
QString dateText(const QString& date) { return QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy - HH:mm")); }
QVariantMap row(const char* title, const QString& value) {
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("value"), value}};
}
}  // namespace detail_file_details_page_state

namespace dd = detail_file_details_page_state;

FileDetailsPageState::FileDetailsPageState(QObject* parent) : PageController(parent) {}

void FileDetailsPageState::setFile(const QVariant& file) {
    // Only a variant holding exactly a CloudFile is taken; anything else, a null variant included,
    // leaves an empty CloudFile. The getters therefore have a value to read at all times and need
    // no null check.
    m_file = file.metaType() == QMetaType::fromType<CloudFile>() ? file.value<CloudFile>() : CloudFile{};
    emit fileChanged();
}

QVariantMap FileDetailsPageState::fileMap() const { return json::toVariant(m_file.toMap()).toMap(); }

QVariantList FileDetailsPageState::rows() const {
    const QString size = formatFileSize(sizeOf(m_file.sizeInBytes));
    return {dd::row("Tipo", detailsTypeLabel(m_file.mediaType)), dd::row("Tamanho", size),
            dd::row("Armazenamento usado", size), dd::row("Modificado em", dd::dateText(m_file.updatedDate)),
            dd::row("Criado em", dd::dateText(m_file.createdDate))};
}

QString FileDetailsPageState::icon() const { return iconForMediaType(m_file.mediaType); }

// The type comparison is exact and case-sensitive: "VECTOR" with a thumbnail address still gives
// false, and so does any type whose address is empty.
bool FileDetailsPageState::showsThumbnail() const {
    return !m_file.thumbnailUrl.isEmpty() && m_file.mediaType != QLatin1String("VECTOR") &&
           m_file.mediaType != QLatin1String("ARCHIVE");
}

QVariantMap FileDetailsPageState::viewerDestination() const { return fileDestination(m_file, false); }

void FileDetailsPageState::copyLink() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_file.url);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Link copiado"));
}

void FileDetailsPageState::shareFile() {
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Baixando conteúdo"));
    // The shared copy is private and named after the file's display name with the media's
    // extension; a failure copies the link and says why.
    const SharedFile file{m_file.url, m_file.displayName, m_file.media};
    run(
        [file]() -> QCoro::Task<void> {
            auto sharing = VFile::share(file);
            co_await std::move(sharing);
        },
        RunOptions{.presentation = Presentation::Toast, .overlay = true});
}

void FileDetailsPageState::downloadFile() {
    const QString church = dd::churchIdNow();
    const QString id = m_file.id;
    run(
        [church, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                // The link opens even when the page was closed meanwhile; only its failure needs the page.
                const QString link = co_await Api::cloud().downloadFile(church, id);
                co_await openOutside(link);
            } catch (const std::exception& e) {
                // Must come before the toast: a failure that arrives once the page is gone ends
                // here instead of showing a message.
                guard.endUnlessCurrent();
                presenter::ErrorSink::instance()->toast(QStringLiteral("Erro ao gerar link para download. ") +
                                                            presenter::ErrorSink::messageOf(e));
            }
        },
        RunOptions{.overlay = true});
}

void FileDetailsPageState::removeFile() {
    const QString church = dd::churchIdNow();
    const QString id = m_file.id;
    run(
        [this, church, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                auto pending = Api::cloud().removeFile(church, id);
                // Awaited through the guard because the lambda captures this and emits from it
                // afterwards.
                co_await guard(std::move(pending));
            } catch (const std::exception& e) {
                presenter::ErrorSink::instance()->toast(QStringLiteral("Erro ao apagar arquivo. ") +
                                                        presenter::ErrorSink::messageOf(e));
                // Without this return a failed removal would fall through to removed(), and
                // listeners would drop a file the service still has.
                co_return;
            }
            emit removed();
        },
        RunOptions{.overlay = true});
}

// The two parts are joined as they are, so a site setting ending in "/" would give a double slash.
QString InfoCloudPageState::policiesAddress() { return DeploymentSettings::websiteUrl() + QStringLiteral("/transparencia"); }

void InfoCloudPageState::openPolicies() {
    // This lambda object dies when openPolicies returns, while its coroutine may still be
    // suspended. It therefore captures nothing and takes the address by value, which lives in the
    // coroutine's own frame; a capture would dangle.
    auto opening = [](QString address) -> QCoro::Task<void> {
        try {
            auto launching = openOutside(address);
            co_await std::move(launching);
        } catch (const std::exception& e) {
            // Best effort: the desktop may refuse.
            qCWarning(dd::lcCloudDetails) << "policies page not opened:" << e.what();
        }
    };
    // A plain QObject has no run(), so the task is handed to QCoro::connect. The callback is empty
    // because the coroutine already logs its own failures.
    QCoro::connect(opening(policiesAddress()), this, [] {});
}

}  // namespace velmar::cloud

#include "moc_file_details_page_state.cpp"
