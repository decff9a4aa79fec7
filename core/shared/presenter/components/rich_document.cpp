/*
 * Flattens a rich document's nested maps into the rows a view draws, top to bottom. Two methods of
 * the layout call each other: one gathers neighbouring text runs into a row, the other picks a
 * block's row kind and the context its children get. Lists and quotes hand a changed copy of that
 * context down, and the first row drawn uses up its marker. Aliases are looked up during layout,
 * so they must be registered before the document is set.
 */
#include "core/shared/presenter/components/rich_document.h"

namespace velmar::presenter {

RichDocumentAliases& RichDocumentAliases::instance() {
    static RichDocumentAliases table;
    return table;
}

// An empty alias would match every block without a nodeType, since a missing type reads as an
// empty string. Registering an alias again replaces its target.
void RichDocumentAliases::registerAlias(const QString& alias, const QString& nodeType) {
    if (alias.isEmpty() || nodeType.isEmpty()) return;
    m_aliases.insert(alias, nodeType);
}

// One step only: with a set to b and b set to paragraph, a resolves to b.
QString RichDocumentAliases::resolve(const QString& nodeType) const { return m_aliases.value(nodeType, nodeType); }

namespace richdoc {

namespace detail_rich_document {

// Marks the view draws, in the order they nest.
const QList<std::pair<QString, QString>>& markTags() {
    static const QList<std::pair<QString, QString>> tags{
        {QStringLiteral("bold"), QStringLiteral("b")},
        {QStringLiteral("italic"), QStringLiteral("i")},
        {QStringLiteral("underline"), QStringLiteral("u")}};
    return tags;
}

QString runHtml(const QVariantMap& text) {
    // Escaping comes first: done after the tags are added, it would turn them into visible text.
    QString html = text.value(QStringLiteral("value")).toString().toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QStringList marks;
    for (const QVariant& m : text.value(QStringLiteral("marks")).toList())
        marks << m.toMap().value(QStringLiteral("type")).toString();
    // Walks the table, not the node's marks, so the nesting is fixed and a repeated mark gives one
    // tag: a run marked underline, then bold still gets b inside u. Unknown marks leave the text
    // plain.
    for (const auto& [mark, tag] : markTags())
        if (marks.contains(mark)) html = QLatin1Char('<') + tag + QLatin1Char('>') + html + QStringLiteral("</") + tag + QLatin1Char('>');
    return html;
}

struct Context {
    int indent = 0;
    bool quoted = false;
    QString marker;  // for the next row of the current list item
};

class Layout {
public:
    QVariantList rows;

    void blockChildren(const QVariantList& content, const QString& kind, int level, Context& ctx) {
        QString pending;
        bool hasPending = false;
        const auto flush = [&] {
            // Asks the flag, not the string: a run with an empty value still makes a blank row,
            // while a block without children makes none.
            if (!hasPending) return;
            addRow(kind, level, pending, ctx);
            pending.clear();
            hasPending = false;
        };
        for (const QVariant& child : content) {
            const QVariantMap node = child.toMap();
            if (node.value(QStringLiteral("nodeType")).toString() == QLatin1String("text")) {
                pending += runHtml(node);
                hasPending = true;
            } else {
                flush();
                block(node, ctx);
            }
        }
        flush();
    }

    void block(const QVariantMap& node, Context& ctx) {
        const QString type = RichDocumentAliases::instance().resolve(node.value(QStringLiteral("nodeType")).toString());
        const QVariantList content = node.value(QStringLiteral("content")).toList();
        if (type == QLatin1String("paragraph")) {
            blockChildren(content, ctx.quoted ? QStringLiteral("blockquote") : QStringLiteral("paragraph"), 0, ctx);
        } else if (type.startsWith(QLatin1String("heading-"))) {
            bool ok = false;
            // The prefix is 8 characters long, so "heading-3" gives 3; "heading-7" and "heading-x"
            // become paragraphs.
            const int level = type.mid(8).toInt(&ok);
            if (ok && level >= 1 && level <= 6) blockChildren(content, QStringLiteral("heading"), level, ctx);
            else blockChildren(content, QStringLiteral("paragraph"), 0, ctx);  // no drawing for that level
        } else if (type == QLatin1String("blockquote")) {
            Context inner = ctx;
            inner.quoted = true;
            blockChildren(content, QStringLiteral("blockquote"), 0, inner);
            // The copy's marker goes back, so a bullet drawn on the quote's row is not drawn again
            // on the item's next row.
            ctx.marker = inner.marker;
        } else if (type == QLatin1String("unordered-list") || type == QLatin1String("ordered-list")) {
            const bool ordered = type == QLatin1String("ordered-list");
            int number = 0;
            for (const QVariant& child : content) {
                const QVariantMap item = child.toMap();
                Context inner = ctx;
                inner.indent = ctx.indent + 1;
                if (RichDocumentAliases::instance().resolve(item.value(QStringLiteral("nodeType")).toString()) ==
                    QLatin1String("list-item")) {
                    ++number;
                    inner.marker = ordered ? QString::number(number) + QLatin1Char('.') : QStringLiteral("•");
                    blockChildren(item.value(QStringLiteral("content")).toList(), QStringLiteral("list-item"), 0, inner);
                } else {
                    // A stray child gets the list's indent but does not advance the count: the
                    // items around it stay "1." and "2.".
                    blockChildren({child}, QStringLiteral("list-item"), 0, inner);
                }
            }
        } else if (type == QLatin1String("list-item")) {
            // Lists handle their own items above, so this is an item found elsewhere: it gets a
            // bullet and an indent of at least 1.
            Context inner = ctx;
            if (inner.marker.isEmpty()) inner.marker = QStringLiteral("•");
            inner.indent = qMax(1, ctx.indent);
            blockChildren(content, QStringLiteral("list-item"), 0, inner);
        } else {
            blockChildren(content, QStringLiteral("paragraph"), 0, ctx);
        }
    }

private:
    // A list outranks a quote: a quoted paragraph in an item has the kind "list-item" and shows
    // its quote only in "quoted". Headings keep their kind in both.
    void addRow(QString kind, int level, const QString& html, Context& ctx) {
        // A paragraph inside a list item is the item's text.
        if (ctx.indent > 0 && kind != QLatin1String("heading")) kind = QStringLiteral("list-item");
        else if (ctx.quoted && kind == QLatin1String("paragraph")) kind = QStringLiteral("blockquote");
        rows.append(QVariantMap{{QStringLiteral("kind"), kind},
                                {QStringLiteral("level"), level},
                                {QStringLiteral("html"), html},
                                {QStringLiteral("marker"), ctx.marker},
                                {QStringLiteral("indent"), ctx.indent},
                                {QStringLiteral("quoted"), ctx.quoted}});
        ctx.marker.clear();
    }
};

}  // namespace detail_rich_document

QVariantList layoutRows(const QVariantMap& document) {
    detail_rich_document::Layout layout;
    detail_rich_document::Context ctx;
    layout.blockChildren(document.value(QStringLiteral("content")).toList(), QStringLiteral("paragraph"), 0, ctx);
    return layout.rows;
}

}  // namespace richdoc

void RichDocument::setDocument(const QVariantMap& document) {
    m_document = document;
    // The rows must be ready before the signal, which announces both properties. Setting an equal
    // document lays it out again, which also picks up aliases registered since.
    m_rows = richdoc::layoutRows(document);
    emit changed();
}

}  // namespace velmar::presenter

#include "moc_rich_document.cpp"
