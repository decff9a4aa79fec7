#pragma once

#include "dashboard/features/journey/ordered_list_controller.h"

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The stage form of the new-stage page and of a stage's details page, which also lists the
// stage's steps. A new stage saves with the form giving way to a progress indicator; an edited
// one under the loading overlay. The page closes with the stored stage, or true after a delete.
class JourneyStagePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The order as typed; "" sends none.
    Q_PROPERTY(QString orderText MEMBER m_orderText NOTIFY formChanged)
    Q_PROPERTY(bool skippable MEMBER m_skippable NOTIFY formChanged)
    // A new stage is being saved.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // A stage's details page (its delete action and steps show).
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    Q_PROPERTY(velmar::journey::OrderedListController* steps READ steps CONSTANT)
    // The navigation's record: a JourneyTrack for a new stage, or {"track", "stage"} for a
    // stage's details (set before initState).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)

public:
    explicit JourneyStagePageController(QObject* parent = nullptr);

    bool saving() const { return m_saving; }
    bool editing() const { return m_stage.has_value(); }
    OrderedListController* steps() const { return m_steps; }
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);

    // Fills the form from the record (a stage's steps then load). False without a track: the
    // journey list opens.
    Q_INVOKABLE bool initState();
    Q_INVOKABLE void decrementOrder();
    Q_INVOKABLE void incrementOrder();
    Q_INVOKABLE void saveStage();
    // After the user confirmed the removal.
    Q_INVOKABLE void deleteStage();
    Q_INVOKABLE void addStep();
    Q_INVOKABLE void editStep(int row, const QString& id);

signals:
    void formChanged();
    void savingChanged();
    void recordChanged();

private:
    void setSaving(bool on);
    void openStep(QString location, QVariant record, QVariant openedId);

    QVariant m_record;
    std::optional<JourneyTrack> m_track;
    std::optional<JourneyStage> m_stage;
    QString m_title, m_description;
    QString m_orderText = QStringLiteral("1");
    QString m_timeLimitText;  // never shown; an edited stage sends back what it had
    bool m_skippable = false;
    bool m_saving = false;
    OrderedListController* m_steps;
};

// The step page: a new step of a stage, or an existing one to delete. The study material tabs
// stay on the page: the service's step insert takes neither them nor the description.
class JourneyStepPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    Q_PROPERTY(QString orderText MEMBER m_orderText NOTIFY formChanged)
    Q_PROPERTY(QString htmlContent MEMBER m_html NOTIFY formChanged)
    Q_PROPERTY(QString videoUrl MEMBER m_video NOTIFY formChanged)
    Q_PROPERTY(QString audioUrl MEMBER m_audio NOTIFY formChanged)
    Q_PROPERTY(QString documentUrl MEMBER m_document NOTIFY formChanged)
    // 0 "Conteúdo", 1 "Vídeo", 2 "Áudio", 3 "Documento".
    Q_PROPERTY(int selectedTab MEMBER m_tab NOTIFY formChanged)
    // A save or delete is running: the form gives way to a progress indicator.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // An existing step (title "Editar Passo", the delete action).
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    // The navigation's map {"track", "stage"} and, for an existing step, "step" (set before
    // initState).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)

public:
    explicit JourneyStepPageController(QObject* parent = nullptr);

    bool saving() const { return m_saving; }
    bool editing() const { return m_step.has_value(); }
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);

    // Fills the form from the record. False without the track and the stage: the journey list
    // opens.
    Q_INVOKABLE bool initState();
    Q_INVOKABLE void decrementOrder();
    Q_INVOKABLE void incrementOrder();
    Q_INVOKABLE void saveStep();
    // After the user confirmed the removal.
    Q_INVOKABLE void deleteStep();

signals:
    void formChanged();
    void savingChanged();
    void recordChanged();

private:
    void setSaving(bool on);

    QVariant m_record;
    std::optional<JourneyTrack> m_track;
    std::optional<JourneyStage> m_stage;
    std::optional<JourneyStep> m_step;
    QString m_title, m_description, m_orderText, m_html, m_video, m_audio, m_document;
    int m_tab = 0;
    bool m_saving = false;
};

}  // namespace velmar::journey
