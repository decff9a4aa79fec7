#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// The donation module's gate: the module opens only for a church whose payment account can
// receive. Decided again from the current church whenever it changes.
class DonationsDashboardPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // "incomplete" (no receiving account), "refused" (the account was denied) or "menu".
    Q_PROPERTY(QString gate READ gate NOTIFY gateChanged)

public:
    explicit DonationsDashboardPageState(QObject* parent = nullptr);

    QString gate() const { return gateOf(currentChurch()); }
    static QString gateOf(const std::optional<Church>& church);
    // A receiving account: present, not "null", not blank.
    static bool hasRecipient(const std::optional<Church>& church);
    // "/igreja/<id>/financial/tax-details".
    static QString taxDetailsLocation();

    // At creation: without a receiving account, the tax details take the shell's place once
    // the first frame is built (at most once per shell).
    Q_INVOKABLE void initState();
    // "Resolver": the tax details over the notice, so going back returns to it.
    Q_INVOKABLE void resolve();
    // "Voltar".
    Q_INVOKABLE void goBack();

signals:
    void gateChanged();

private:
    static std::optional<Church> currentChurch();
    bool m_replaced = false;
};

}  // namespace velmar::dashboard
