#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::church_home {

// Lower case with the Portuguese accents taken off (á à ã â, é ê, í, ó ô õ, ú ü, ç); other
// accented letters stay.
QString foldText(const QString& text);

// The sections that match the query, in order: a section whose title holds it whole, any other
// reduced to its matching modules (title, layout, screen and position kept; no icon, description
// or ids); sections left without modules are dropped. An empty query gives every section.
QVariantList searchSections(const QVariantList& sections, const QString& query);

// The module menu's list as the search field narrows it.
class ModuleMenuSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The sections the menu was opened with, in order.
    Q_PROPERTY(QVariantList sections READ sections WRITE setSections NOTIFY shownChanged)
    // The search text as typed (not trimmed).
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY shownChanged)
    // What the menu lists now.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)
public:
    explicit ModuleMenuSearch(QObject* parent = nullptr) : QObject(parent) {}

    const QVariantList& sections() const { return m_sections; }
    void setSections(const QVariantList& sections);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    const QVariantList& shown() const { return m_shown; }

signals:
    void shownChanged();

private:
    QVariantList m_sections;
    QString m_query;
    QVariantList m_shown;
};

}  // namespace velmar::church_home
