#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// "Detalhes Fiscais": what the service knows of the church's payment account, read from the
// current church each time it changes. Nothing is fetched or edited here.
class TaxDetailsPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The church has a payment account; otherwise only the "Completar cadastro" view shows.
    Q_PROPERTY(bool registered READ registered NOTIFY changed)
    // The situation box: hidden once the check is approved; the refused form when refused.
    Q_PROPERTY(bool showsSituation READ showsSituation NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(QString documentLabel READ documentLabel NOTIFY changed)
    Q_PROPERTY(QString documentText READ documentText NOTIFY changed)
    Q_PROPERTY(QString accountStatus READ accountStatus NOTIFY changed)
    // The identity check's status: icon, tone (0 warning, 1 error, 2 success, 3 neutral), badge
    // and description.
    Q_PROPERTY(QString kycIcon READ kycIcon NOTIFY changed)
    Q_PROPERTY(int kycTone READ kycTone NOTIFY changed)
    Q_PROPERTY(QString badgeLabel READ badgeLabel NOTIFY changed)
    Q_PROPERTY(QString kycDescription READ kycDescription NOTIFY changed)
    Q_PROPERTY(bool showsInfo READ showsInfo NOTIFY changed)
    Q_PROPERTY(QString infoText READ infoText NOTIFY changed)
    // {label, value} of the bank-account card.
    Q_PROPERTY(QVariantList bankRows READ bankRows NOTIFY changed)
    Q_PROPERTY(QString transferEnabledText READ transferEnabledText NOTIFY changed)
    Q_PROPERTY(QString transferIntervalText READ transferIntervalText NOTIFY changed)
public:
    explicit TaxDetailsPageState(QObject* parent = nullptr);

    bool registered() const;
    bool showsSituation() const;
    bool refused() const;
    QString documentLabel() const;
    QString documentText() const;
    QString accountStatus() const;
    QString kycIcon() const;
    int kycTone() const;
    QString badgeLabel() const;
    QString kycDescription() const;
    bool showsInfo() const;
    QString infoText() const;
    QVariantList bankRows() const;
    QString transferEnabledText() const;
    QString transferIntervalText() const;

    // The check's status and reason: the church's own status stands in without its details.
    QString kycStatus() const;
    QString kycReason() const;

    // "Validar conta", "Completar cadastro", "Preciso de suporte".
    Q_INVOKABLE void open(const QString& target);
    // "Entrar em Contato": the support chat with the refused account's message.
    Q_INVOKABLE void contactSupport();
    // The support chat address with `text` in its query; "" when the setting is no web address.
    static QString supportChatLink(const QString& text);

signals:
    void changed();
};

}  // namespace velmar::dashboard
