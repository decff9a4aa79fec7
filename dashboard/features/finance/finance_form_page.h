#pragma once

#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace velmar::finance {

// A finance record's form: the kit's form page, which clears what earlier steps left on screen
// (toasts, overlays) before its own toast.
class FinanceFormPage : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the finance forms")
public:
    // A failed check as {title, message}.
    using TitledProblem = std::optional<std::pair<QString, QString>>;

    std::optional<Problem> firstProblem() const override;

protected:
    explicit FinanceFormPage(QObject* parent);

    // The form's first failed check; its dialog, under the check's own title, stops the save.
    virtual TitledProblem titledProblem() const = 0;
    bool accepts() override;
    // A form without a removal (the page offers none).
    QCoro::Task<bool> removeRecord() const override;
    void finish(const QVariant& result, const QString& toast) override;
    // Closes the page with `result`.
    static void close(const QVariant& result);

};

}  // namespace velmar::finance
