#pragma once

#include "core/features/apis/generative_media_api.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace velmar::generative {

// The card texts of a generation: the prompt cut to 50 characters, the creation date in local
// time ("5/3/2025 9:07"), the status kind of its circle ("completed", "pending", "failed" or
// "other", compared in lower case).
QString cardTitle(const QString& prompt);
QString createdText(const QString& createdAt);
QString statusKind(const QString& status);

// "Mídia Generativa": the church's generations, 30 a page, by status on the service; view,
// delete, refresh and the next page at the end of the list.
class GenerativeMediaHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // "Todos", "pending", "completed" or "failed".
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY statusFilterChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit GenerativeMediaHomePageController(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }
    QString statusFilter() const { return m_status; }
    void setStatusFilter(const QString& status);
    bool loaded() const { return m_loaded; }
    static QVariantMap rowOf(const GenerativeMedia& media);

    Q_INVOKABLE void initState();
    // The text of "Detalhes da Geração" for a row.
    Q_INVOKABLE QString detailsText(int row) const;
    // After the user confirmed "Deletar".
    Q_INVOKABLE void remove(int row, const QString& id);
    Q_INVOKABLE void newGeneration();

signals:
    void statusFilterChanged();
    void loadedChanged();
    // "Geração deletada com sucesso", for the page's message bar.
    void removed(const QString& message);

private:
    presenter::PagedListController* m_list;
    QString m_status = QStringLiteral("Todos");
    bool m_loaded = false;
};

// "Nova Geração": the description and settings of a new image, then one status chain: a check
// 5 s after the previous one ended, aimed at the last generation, until it completes or fails.
class GenerativeMediaInsertPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY formChanged)
    Q_PROPERTY(QString promptError READ promptError NOTIFY formChanged)
    // Dropdown labels: "Imagem"; "2K"/"4K"; "1:1 (Quadrado)", ...; "Realismo"/"Artístico".
    Q_PROPERTY(QString mediaTypeLabel READ mediaTypeLabel WRITE setMediaTypeLabel NOTIFY formChanged)
    Q_PROPERTY(QString resolutionLabel READ resolutionLabel WRITE setResolutionLabel NOTIFY formChanged)
    Q_PROPERTY(QString aspectRatioLabel READ aspectRatioLabel WRITE setAspectRatioLabel NOTIFY formChanged)
    Q_PROPERTY(QString modelLabel READ modelLabel WRITE setModelLabel NOTIFY formChanged)
    Q_PROPERTY(QVariantMap choices READ choices CONSTANT)
    // Slider values as whole numbers, 0 to 100.
    Q_PROPERTY(int creativeDetailing MEMBER m_creativeDetailing NOTIFY formChanged)
    Q_PROPERTY(int hdr MEMBER m_hdr NOTIFY formChanged)
    Q_PROPERTY(int adherence MEMBER m_adherence NOTIFY formChanged)
    Q_PROPERTY(int structureStrength MEMBER m_structureStrength NOTIFY formChanged)
    Q_PROPERTY(bool generating READ generating NOTIFY generatingChanged)
    // The task the status chain follows; "" before the first generation.
    Q_PROPERTY(QString taskId READ taskId NOTIFY generatingChanged)

public:
    explicit GenerativeMediaInsertPageController(QObject* parent = nullptr);

    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& text);
    QString promptError() const { return m_promptError; }
    QString mediaTypeLabel() const;
    void setMediaTypeLabel(const QString& label);
    QString resolutionLabel() const;
    void setResolutionLabel(const QString& label);
    QString aspectRatioLabel() const;
    void setAspectRatioLabel(const QString& label);
    QString modelLabel() const;
    void setModelLabel(const QString& label);
    QVariantMap choices() const;
    bool generating() const { return m_generating; }
    QString taskId() const { return m_taskId; }
    // What "Gerar Imagem" sends.
    ImageGeneration form() const;
    // Tests shorten the wait between checks.
    void setCheckInterval(int ms) { m_timer.setInterval(ms); }
    bool checkPending() const { return m_timer.isActive(); }

    // The whole number a slider moved from `from` to `position` stores, always one of its steps
    // of 10: a drag snaps there itself, but the arrow keys add 10 to wherever it stood (33 gives
    // 43 or 23), so such a move stops at the next step on its way (40 or 30).
    Q_INVOKABLE static int sliderValue(double position, double from);
    Q_INVOKABLE void generate();

signals:
    void formChanged();
    void generatingChanged();
    // A message bar: the text, red when `failure`.
    void message(const QString& text, bool failure);
    // The generation completed: the page closes.
    void finished();

private:
    void checkNow();
    void armCheck();

    QString m_prompt, m_promptError;
    QString m_mediaType = QStringLiteral("image"), m_resolution = QStringLiteral("2k"),
            m_aspectRatio = QStringLiteral("square_1_1"), m_model = QStringLiteral("realism");
    int m_creativeDetailing = 33, m_hdr = 50, m_adherence = 50, m_structureStrength = 50;
    bool m_generating = false;
    bool m_checking = false;
    QString m_taskId;
    QTimer m_timer;
};

}  // namespace velmar::generative
