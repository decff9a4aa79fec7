#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// One prayer request for the church's staff: "Orar" marks it as prayed by the signed-in staff
// member and closes with the page's copy carrying validatedBy; "Apoiar no WhatsApp" opens the
// messaging link to the requester.
class PrayerDetailPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Prayer passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The requester's name; one sent by id alone reads "Pessoa sem nome".
    Q_PROPERTY(QString userName READ userName NOTIFY recordChanged)
    // createdAt as "dd/MM/yyyy - HH:mm" ("" when unreadable).
    Q_PROPERTY(QString createdText READ createdText NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(QString description READ description NOTIFY recordChanged)
    // Not prayed yet: validatedBy absent or empty, as the list counts it.
    Q_PROPERTY(bool showsPray READ showsPray NOTIFY recordChanged)
    // The requester's phone is a number the messaging link can reach.
    Q_PROPERTY(bool showsWhatsapp READ showsWhatsapp NOTIFY recordChanged)
public:
    explicit PrayerDetailPageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_prayer); }
    void setRecord(const QVariant& record);
    QString userName() const { return m_prayer.user.shownName(); }
    QString createdText() const;
    QString title() const { return m_prayer.title; }
    QString description() const { return m_prayer.description; }
    bool showsPray() const;
    bool showsWhatsapp() const { return !whatsappUrl().isEmpty(); }
    // The click-to-chat link: the phone's digits with its country code and the greeting; ""
    // when the phone is missing or no valid number.
    QString whatsappUrl() const;

    // "Orar".
    Q_INVOKABLE void updatedPrayer();
    Q_INVOKABLE void openWhatsapp();

signals:
    void recordChanged();

private:
    Prayer m_prayer;
};

}  // namespace velmar::dashboard
