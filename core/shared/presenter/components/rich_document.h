#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The program's one table of block-type aliases for rich documents (alias -> standard node type,
// both non-empty). Pages register theirs when they open; the table lives as long as the program.
class RichDocumentAliases {
public:
    static RichDocumentAliases& instance();
    void registerAlias(const QString& alias, const QString& nodeType);
    // The standard type of a block: its alias' target, or the type itself.
    QString resolve(const QString& nodeType) const;

private:
    QHash<QString, QString> m_aliases;
};

namespace richdoc {
// A rich document ({"nodeType": "document", "content": [...]}) laid out as the rows the view
// draws, top to bottom. Every row is a map with:
//   kind    "paragraph", "heading", "blockquote" (a quoted paragraph) or "list-item"
//   level   1-6 for a heading
//   html    the row's text runs as styled text: every value escaped, marks as b/i/u tags
//   marker  "•" or "1." for the first row of a list item, "" otherwise
//   indent  how many lists the row stands in
//   quoted  the row stands in a quote
// Blocks of unknown types keep their text as plain rows; text is never dropped. Nothing in a
// row can load or run anything: the only tags are the three mark tags.
QVariantList layoutRows(const QVariantMap& document);
}  // namespace richdoc

// The rich document view's model: the document in, rows out.
class RichDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap document READ document WRITE setDocument NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit RichDocument(QObject* parent = nullptr) : QObject(parent) {}
    QVariantMap document() const { return m_document; }
    void setDocument(const QVariantMap& document);
    QVariantList rows() const { return m_rows; }

signals:
    void changed();

private:
    QVariantMap m_document;
    QVariantList m_rows;
};

}  // namespace velmar::presenter
