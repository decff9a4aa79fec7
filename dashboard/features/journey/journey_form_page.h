#pragma once

#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// What the journey's forms share: a title and a description that must both be typed, no toast
// after a save, the check dialog's title on every failure, and the `saving` flag of a form that
// gives way to a progress indicator. By default a new record saves that way, with no overlay (a
// failure brings the form back; a success keeps the indicator, as the page goes), while an edited
// one saves, and any record is removed, under the loading overlay.
class JourneyFormPage : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the journey forms")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The form is replaced by a progress indicator and "Salvar" is off.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    bool saving() const { return m_saving; }
    std::optional<Problem> firstProblem() const override;

signals:
    void savingChanged();

protected:
    explicit JourneyFormPage(QObject* parent) : RecordFormPage(parent) {}

    QString savedToast(bool) const override { return {}; }
    presenter::ErrorSink::DialogOptions saveFailureDialog() const override;
    presenter::ErrorSink::DialogOptions removalFailureDialog() const override;
    bool overlays(Request request) const override { return request == Request::Removal || editing(); }
    void requestStarted(Request request) override;
    void requestEnded(Request request, bool succeeded) override;
    void setSaving(bool on);

    QString m_title, m_description;

private:
    bool m_saving = false;
};

}  // namespace velmar::journey
