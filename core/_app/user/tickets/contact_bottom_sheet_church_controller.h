#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// The church's e-mail and phone as stored, each to copy or to open in the mail or phone
// handler. Values go into the link percent-encoded, so they cannot add headers or parameters.
class ContactBottomSheetChurchController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Church to reach.
    Q_PROPERTY(QVariant church READ church WRITE setChurch NOTIFY churchChanged REQUIRED)
    Q_PROPERTY(QString email READ email NOTIFY churchChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY churchChanged)
public:
    explicit ContactBottomSheetChurchController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant church() const { return QVariant::fromValue(m_church); }
    void setChurch(const QVariant& church);
    QString email() const { return m_church.email; }
    QString phone() const { return m_church.phone; }

    Q_INVOKABLE void copyEmail();
    Q_INVOKABLE void copyPhone();
    Q_INVOKABLE void openEmail();
    Q_INVOKABLE void openPhone();

    static QString mailLink(const QString& email);
    static QString phoneLink(const QString& phone);

signals:
    void churchChanged();

private:
    Church m_church;
};

}  // namespace velmar::member
