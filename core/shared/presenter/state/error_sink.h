#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// How a failure dialog looks and what follows when the user closes it.
struct ErrorDialogOptions {
    QString title = QStringLiteral("Ocorreu um erro");
    QString closeText = QStringLiteral("Fechar");
    // The close button drawn outlined instead of filled.
    bool outlined = false;
    // Run once the dialog is closed, unless `owner` is gone by then.
    std::function<void()> onClosed;
    // Leave the page once the dialog is closed (the page that failed is on top).
    bool closesPage = false;
    // The controller the dialog belongs to; the close action and the page close need it alive.
    QPointer<QObject> owner;
};

// The one place page controllers send failures to. The shell's feedback host listens and shows
// either the error dialog or a short toast; nothing else in the program opens those for an error.
class ErrorSink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Presentation { Dialog, Toast, Silent };
    Q_ENUM(Presentation)

    static constexpr int kToastMs = 3000;

    using DialogOptions = ErrorDialogOptions;

    static ErrorSink* instance();
    static ErrorSink* create(QQmlEngine*, QJSEngine*);

    // The standard dialog: title "Ocorreu um erro", the message, one "Fechar" button.
    Q_INVOKABLE void showError(const QString& message);
    Q_INVOKABLE void toast(const QString& message, int durationMs = kToastMs);
    void showError(const QString& message, DialogOptions options);

    // A failure caught by a controller, shown the way the caller asks.
    void report(const std::exception& failure, Presentation how = Presentation::Dialog, DialogOptions dialog = {});
    void report(const QString& message, Presentation how = Presentation::Dialog, DialogOptions dialog = {});

    // The host calls this when the dialog with that ticket has been closed.
    Q_INVOKABLE void dialogClosed(int ticket);

    // The text shown for a failure that carries no message of its own.
    static QString messageOf(const std::exception& failure);
    static QString unexpectedMessage();

    // Tests: forget the dialogs still open.
    void resetForTests() { m_open.clear(); }

signals:
    // ticket identifies the dialog for dialogClosed.
    void dialogRequested(const QString& title, const QString& message, const QString& closeText, int ticket,
                         bool outlined);
    void toastRequested(const QString& message, int durationMs);

private:
    explicit ErrorSink(QObject* parent = nullptr);

    QHash<int, DialogOptions> m_open;
    int m_nextTicket = 1;
};

}  // namespace velmar::presenter
