#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/features/moduleSection/domain/entities/module_section.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::modules {

// What became of a link.
enum class LinkOutcome {
    Ignored,         // nothing to open (no link, an action kind, a refused scheme)
    OpenedOutside,   // handed to the desktop's browser
    Routed,          // handed to the router (a path no route has ends on the not-found page)
    VersionBlocked,  // the module does not accept this client's API version: the dialog was shown
};

// A link from the service, a record or a push message: http and https open outside the
// program, a path opens inside (the not-found page when no route has it); anything else does nothing.
QCoro::Task<LinkOutcome> openLink(QString link);

// Module.onPressed: the version gate, the markers, then the link rule.
QCoro::Task<LinkOutcome> onPressed(Module module);

// The sections a page shows, kept as records: QML reads their maps and names a pressed module
// by its id, so the record pressed is the one C++ holds.
class ShownSections {
public:
    void assign(QList<ModuleSection> sections);
    const QList<ModuleSection>& records() const { return m_records; }
    const QVariantList& maps() const { return m_maps; }
    bool isEmpty() const { return m_records.isEmpty(); }
    // The shown module with this id; none for an empty id or one no shown section holds (a press
    // that arrived after the sections were replaced).
    std::optional<Module> module(const QString& id) const;
    // Presses that module as Module.onPressed does; false when none is shown with the id.
    bool open(const QString& id, QObject* context) const;

private:
    QList<ModuleSection> m_records;
    QVariantList m_maps;
};

// A link for pages: ModuleActions.openLinkText(link) follows the link rule.
class ModuleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ModuleActions(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void openLinkText(const QString& link);
};

}  // namespace velmar::modules
