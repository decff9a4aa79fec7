#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::home {

// The invitation message: six lines, the last one the public site's referral page.
QString invitationText(const QString& websiteUrl);

// "/app/indicate": the four reasons to recommend the app and the share action.
class IndicateAppPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // {title, description} in display order.
    Q_PROPERTY(QVariantList items READ items CONSTANT)

public:
    static inline const QString kSubject = QStringLiteral("Conheça a Velmar");

    explicit IndicateAppPageState(QObject* parent = nullptr);

    QVariantList items() const;
    // Hands the message to the share sheet and waits for it; its outcome is not looked at.
    Q_INVOKABLE void share();

private:
    QVariantList m_items;
};

}  // namespace velmar::home
