#include "error_sink.h"

#include <QQmlEngine>

namespace velmar::presenter {

ErrorSink::ErrorSink(QObject* parent) : QObject(parent) {}

ErrorSink* ErrorSink::instance() {
    static ErrorSink* sink = new ErrorSink;
    return sink;
}

ErrorSink* ErrorSink::create(QQmlEngine*, QJSEngine*) {
    ErrorSink* sink = instance();
    QQmlEngine::setObjectOwnership(sink, QQmlEngine::CppOwnership);
    return sink;
}

void ErrorSink::showError(const QString& message) {
    emit dialogRequested(QStringLiteral("Ocorreu um erro"), message, QStringLiteral("Fechar"));
}

void ErrorSink::toast(const QString& message, int durationMs) {
    emit toastRequested(message, durationMs > 0 ? durationMs : kToastMs);
}

void ErrorSink::report(const std::exception& failure, Presentation how) { report(messageOf(failure), how); }

void ErrorSink::report(const QString& message, Presentation how) {
    switch (how) {
    case Presentation::Dialog: showError(message); break;
    case Presentation::Toast: toast(message); break;
    case Presentation::Silent: break;
    }
}

QString ErrorSink::messageOf(const std::exception& failure) {
    const QString text = QString::fromUtf8(failure.what()).trimmed();
    return text.isEmpty() ? unexpectedMessage() : text;
}

QString ErrorSink::unexpectedMessage() { return QStringLiteral("Ocorreu um erro inesperado. Tente novamente."); }

}  // namespace velmar::presenter
