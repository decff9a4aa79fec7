#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

namespace richtext {
// Markdown or HTML turned into the HTML a Text item shows, with every image that is not inline
// data removed, so showing a text never loads anything from the network or the disk.
QString toSafeHtml(const QString& source, bool markdown);
QString toPlain(const QString& source, bool markdown);
// A link leaves the program only as http or https, or as mailto:/tel: where the page allows it.
bool isOpenable(const QUrl& url, bool allowMailto, bool allowTel);
}  // namespace richtext

// The rich-text view's model: the source text in, safe HTML out, links opened by the link rule
// through the link-opener channel.
class RichTextDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    // "markdown" (default) or "html"
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY changed)
    Q_PROPERTY(bool allowMailto MEMBER m_allowMailto NOTIFY changed)
    Q_PROPERTY(bool allowTel MEMBER m_allowTel NOTIFY changed)
    Q_PROPERTY(QString html READ html NOTIFY changed)
    Q_PROPERTY(QString plainText READ plainText NOTIFY changed)
public:
    explicit RichTextDocument(QObject* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& t);
    QString format() const { return m_markdown ? QStringLiteral("markdown") : QStringLiteral("html"); }
    void setFormat(const QString& f);
    QString html() const { return m_html; }
    QString plainText() const { return richtext::toPlain(m_text, m_markdown); }

    // A link the user tapped; links that break the rule are ignored. Returns whether it was sent.
    Q_INVOKABLE bool openLink(const QString& link);

signals:
    void changed();

private:
    void rebuild();

    QString m_text;
    QString m_html;
    bool m_markdown = true;
    bool m_allowMailto = false;
    bool m_allowTel = false;
};

}  // namespace velmar::presenter
