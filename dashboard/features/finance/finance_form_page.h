#pragma once

#include "core/shared/navigation/navigator.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace velmar::finance {

// A finance record's form: the kit's form page closing through a seam tests replace, which
// clears what earlier steps left on screen (toasts, overlays) before its own toast.
class FinanceFormPage : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the finance forms")
public:
    using Close = navigation::Close;
    // A failed check as {title, message}.
    using TitledProblem = std::optional<std::pair<QString, QString>>;

    void setClose(Close close) { m_close = std::move(close); }
    std::optional<Problem> firstProblem() const override;

protected:
    explicit FinanceFormPage(QObject* parent);

    // The form's first failed check; its dialog, under the check's own title, stops the save.
    virtual TitledProblem titledProblem() const = 0;
    bool accepts() override;
    // A form without a removal (the page offers none).
    QCoro::Task<bool> removeRecord() const override;
    void finish(const QVariant& result, const QString& toast) override;
    void close(const QVariant& result) const { m_close(result); }

    // The stored record as the page closes with it.
    template <typename T>
    static QCoro::Task<QVariant> stored(QCoro::Task<T> call) {
        co_return QVariant::fromValue(co_await std::move(call));
    }

private:
    Close m_close;
};

}  // namespace velmar::finance
