#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QString>

namespace velmar {
struct Church;
}

namespace velmar::church {

// The church's two public links, both built on the link the service keeps for it; empty when it
// keeps none.
QString churchPublicLink(const Church& church);
QString memberFormLink(const Church& church);

// What the share sheet receives for a link: {subject, text}.
struct ShareMessage {
    QString subject;
    QString text;
};
ShareMessage churchShareMessage(const QString& churchName, const QString& link);
ShareMessage memberFormShareMessage(const QString& churchName, const QString& link);

// "/igreja/:churchId/compartilhar": the open church's links with copy and share, its QR code and
// the warning while it is invisible. Everything follows the open church as the store holds it.
class ShareChurchAppPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY churchChanged)
    // The logo address; empty when the church has none worth loading (under 7 characters).
    Q_PROPERTY(QString logo READ logo NOTIFY churchChanged)
    // An absent visibility counts as invisible.
    Q_PROPERTY(bool churchVisible READ churchVisible NOTIFY churchChanged)
    // Empty when the service gave the church no link: nothing to show, copy or share then.
    Q_PROPERTY(QString churchLink READ churchLink NOTIFY churchChanged)
    Q_PROPERTY(QString memberFormLink READ memberFormLinkText NOTIFY churchChanged)
    // The dashboard sections offer the details editor, where visibility is turned on.
    Q_PROPERTY(bool canMakeVisible READ canMakeVisible NOTIFY churchChanged)
    // Where "Tornar igreja visível" goes.
    Q_PROPERTY(QString editLocation READ editLocation NOTIFY churchChanged)

public:
    enum Link { ChurchLink, MemberFormLink };
    Q_ENUM(Link)

    explicit ShareChurchAppPageController(QObject* parent = nullptr);

    QString name() const;
    QString logo() const;
    bool churchVisible() const;
    QString churchLink() const;
    QString memberFormLinkText() const;
    bool canMakeVisible() const;
    QString editLocation() const;

    // Hands the link's message to the share sheet; its outcome is not looked at.
    Q_INVOKABLE void share(Link which);
    // Puts the link on the clipboard and says so.
    Q_INVOKABLE void copy(Link which);
    // Opens the church link in the browser; a link that cannot be opened does nothing.
    Q_INVOKABLE void openChurch();

signals:
    void churchChanged();

private:
    QString linkOf(Link which) const;
};

}  // namespace velmar::church
