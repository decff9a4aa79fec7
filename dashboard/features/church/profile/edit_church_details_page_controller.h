#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::church_profile {

// "Detalhes" of the church profile: name, description, username, visibility, phone and logo of
// the open church (ChurchSMStore.current), saved through the one church update.
class EditChurchDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY formChanged)
    Q_PROPERTY(QString description READ description NOTIFY formChanged)
    // Without the "@" the field shows before it.
    Q_PROPERTY(QString username READ username NOTIFY formChanged)
    // The logo's address; empty: none. Only a finished upload replaces it.
    Q_PROPERTY(QString logo READ logo NOTIFY formChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY formChanged)
    // The phone as the church stores it, for the phone field to start from; empty: none.
    Q_PROPERTY(QString storedPhone READ storedPhone NOTIFY formChanged)
    // What the phone field last reported: "+5511987654321" when valid.
    Q_PROPERTY(QString phone READ phone NOTIFY formChanged)
    // True until the field reports an invalid number (an untouched empty field is fine).
    Q_PROPERTY(bool phoneValid READ phoneValid NOTIFY formChanged)
    // Error lines by field ("name", "description", "username", "phone"); absent: none.
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)
    // Read-only rows: the church's e-mail and its masked document; empty: the row shows its title alone.
    Q_PROPERTY(QString email READ email NOTIFY formChanged)
    Q_PROPERTY(QString document READ document NOTIFY formChanged)
    // Where "Excluir igreja" leads.
    Q_PROPERTY(QString removeLocation READ removeLocation NOTIFY formChanged)
public:
    explicit EditChurchDetailsPageController(QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString username() const { return m_username; }
    QString logo() const { return m_logo; }
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    QString storedPhone() const { return m_storedPhone; }
    QString phone() const { return m_phone; }
    bool phoneValid() const { return m_phoneValid; }
    QVariantMap errors() const { return m_errors; }
    QString email() const { return m_email; }
    QString document() const { return m_document; }
    QString removeLocation() const;

    // Copies the open church into the form.
    Q_INVOKABLE void initLoading();
    // Typing in "name", "description" or "username": the text, and that field's error goes.
    Q_INVOKABLE void edit(const QString& field, const QString& text);
    // The phone field's report; the phone kept is the international number when valid, else
    // "+", the country's dial code and the digits typed.
    Q_INVOKABLE void reportPhone(const QString& international, bool valid, const QString& callingCode,
                                 const QString& typed);
    // The logo picker delivered an uploaded image (empty: nothing new; the old logo stays).
    Q_INVOKABLE void logoDelivered(const QString& url);
    // Runs the checks and shows their errors and dialogs; true: saving may go on.
    Q_INVOKABLE bool isValid();
    // "Atualizar detalhes".
    Q_INVOKABLE void save();

signals:
    void formChanged();

private:
    QString m_id, m_name, m_description, m_username, m_cover, m_logo, m_storedPhone, m_phone, m_email, m_document;
    bool m_visible = false;
    bool m_phoneValid = true;
    QVariantMap m_errors;
};

}  // namespace velmar::church_profile
