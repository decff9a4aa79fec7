#pragma once

#include "dashboard/features/journey/ordered_list_controller.h"

#include "core/features/journey/domain/entities/journey_records.h"
#include "dashboard/features/journey/journey_form_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The stage form of the new-stage page and of a stage's details page, which also lists the
// stage's steps. The page closes with the stored stage, or true after a delete.
// Its record: a JourneyTrack for a new stage, or {"track", "stage"} for a stage's details;
// without them the journey list opens instead.
class JourneyStagePageController : public JourneyFormPage {
    Q_OBJECT
    QML_ELEMENT
    // The order as typed; "" sends none.
    Q_PROPERTY(QString orderText MEMBER m_orderText NOTIFY formChanged)
    Q_PROPERTY(bool skippable MEMBER m_skippable NOTIFY formChanged)
    Q_PROPERTY(velmar::journey::OrderedListController* steps READ steps CONSTANT)

public:
    explicit JourneyStagePageController(QObject* parent = nullptr);

    OrderedListController* steps() const { return m_steps; }
    // The last start found the track (and the stage it names); false: the journey list opened.
    bool opened() const { return m_opened; }

    Q_INVOKABLE void decrementOrder();
    Q_INVOKABLE void incrementOrder();
    Q_INVOKABLE void addStep();
    Q_INVOKABLE void editStep(int row, const QString& id);

protected:
    // Fills the form from the record; a stage's steps then load.
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    bool readOnly() const override { return !m_track; }
    bool removable() const override { return m_stage && m_stage->id; }

private:
    void openStep(QString location, QVariant record, QVariant openedId);

    std::optional<JourneyTrack> m_track;
    std::optional<JourneyStage> m_stage;
    QString m_orderText = QStringLiteral("1");
    QString m_timeLimitText;  // never shown; an edited stage sends back what it had
    bool m_skippable = false;
    bool m_opened = false;
    OrderedListController* m_steps;
};

// The step page: a new step of a stage, or an existing one to delete (its record: the map
// {"track", "stage"} and, for an existing step, "step"; without the track and the stage the
// journey list opens instead). A save or delete shows a progress indicator in place of the form.
// The study material tabs stay on the page: the service's step insert takes neither them nor the
// description.
class JourneyStepPageController : public JourneyFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString orderText MEMBER m_orderText NOTIFY formChanged)
    Q_PROPERTY(QString htmlContent MEMBER m_html NOTIFY formChanged)
    Q_PROPERTY(QString videoUrl MEMBER m_video NOTIFY formChanged)
    Q_PROPERTY(QString audioUrl MEMBER m_audio NOTIFY formChanged)
    Q_PROPERTY(QString documentUrl MEMBER m_document NOTIFY formChanged)
    // 0 "Conteúdo", 1 "Vídeo", 2 "Áudio", 3 "Documento".
    Q_PROPERTY(int selectedTab MEMBER m_tab NOTIFY formChanged)

public:
    explicit JourneyStepPageController(QObject* parent = nullptr);

    // The last start found the track and the stage; false: the journey list opened.
    bool opened() const { return m_opened; }
    // An existing step is never sent: the service has no step update.
    std::optional<Problem> firstProblem() const override;

    Q_INVOKABLE void decrementOrder();
    Q_INVOKABLE void incrementOrder();

protected:
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    bool readOnly() const override { return !m_track || !m_stage; }
    bool removable() const override { return m_step && m_step->id; }
    bool overlays(Request) const override { return false; }
    void requestStarted(Request) override { setSaving(true); }
    void requestEnded(Request, bool) override { setSaving(false); }

private:
    std::optional<JourneyTrack> m_track;
    std::optional<JourneyStage> m_stage;
    std::optional<JourneyStep> m_step;
    QString m_orderText, m_html, m_video, m_audio, m_document;
    int m_tab = 0;
    bool m_opened = false;
};

}  // namespace velmar::journey
