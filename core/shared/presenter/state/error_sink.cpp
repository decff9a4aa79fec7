/*
 * Turns failures into dialog or toast signals and runs what follows a dialog's close. showError
 * gives each dialog a ticket and stores its options only when there is a follow-up; dialogClosed,
 * called with that ticket, takes them out and acts on them. C++ and QML share one instance, so
 * tickets never come from two counters.
 */
#include "core/shared/presenter/state/error_sink.h"

#include "core/shared/presenter/kit_state.h"

#include <QDebug>
#include <QQmlEngine>

namespace velmar::presenter {

ErrorSink::ErrorSink(QObject* parent) : QObject(parent) {}

ErrorSink* ErrorSink::instance() {
    static ErrorSink* sink = new ErrorSink;
    return sink;
}

ErrorSink* ErrorSink::create(QQmlEngine*, QJSEngine*) {
    ErrorSink* sink = instance();
    // By default the engine would own and delete the object, while instance() would go on
    // returning the pointer.
    QQmlEngine::setObjectOwnership(sink, QQmlEngine::CppOwnership);
    return sink;
}

void ErrorSink::showError(const QString& message) { showError(message, DialogOptions{}); }

void ErrorSink::showError(const QString& message, DialogOptions options) {
    const int ticket = m_nextTicket++;
    // Copied out now because options may be moved into m_open before the signal needs them.
    const QString title = options.title;
    const QString closeText = options.closeText;
    const bool outlined = options.outlined;
    // A dialog without a follow-up needs no bookkeeping.
    if (options.onClosed || options.closesPage) {
        if (options.owner.isNull()) options.owner = this;  // nobody to outlive: always follow up
        m_open.insert(ticket, std::move(options));
    }
    // Comes after the insert, so a listener that closes the dialog at once still finds its ticket.
    emit dialogRequested(title, message, closeText, ticket, outlined);
}

void ErrorSink::toast(const QString& message, int durationMs) {
    emit toastRequested(message, durationMs > 0 ? durationMs : kToastMs);
}

void ErrorSink::report(const std::exception& failure, Presentation how, DialogOptions dialog) {
    report(messageOf(failure), how, std::move(dialog));
}

void ErrorSink::report(const QString& message, Presentation how, DialogOptions dialog) {
    switch (how) {
    case Presentation::Dialog: showError(message, std::move(dialog)); break;
    case Presentation::Toast: toast(message); break;
    case Presentation::Silent: break;
    }
}

void ErrorSink::dialogClosed(int ticket) {
    const auto it = m_open.find(ticket);
    if (it == m_open.end()) return;
    const DialogOptions options = it.value();
    // Removed before the action runs, so a repeated close does nothing and the action may open
    // another dialog.
    m_open.erase(it);
    // A page closed meanwhile takes its follow-up with it.
    if (options.owner.isNull()) return;
    if (options.onClosed) {
        try {
            options.onClosed();
        } catch (...) {
            qWarning("velmar: a dialog's close action threw");
        }
    }
    // The owner is tested again because onClosed may have deleted it.
    if (options.closesPage && !options.owner.isNull()) KitState::instance()->goBack();
}

QString ErrorSink::messageOf(const std::exception& failure) {
    const QString text = QString::fromUtf8(failure.what()).trimmed();
    return text.isEmpty() ? unexpectedMessage() : text;
}

QString ErrorSink::unexpectedMessage() { return QStringLiteral("Ocorreu um erro inesperado. Tente novamente."); }

}  // namespace velmar::presenter

#include "moc_error_sink.cpp"
