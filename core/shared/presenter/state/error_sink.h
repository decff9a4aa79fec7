#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>

class QQmlEngine;
class QJSEngine;

namespace velmar::presenter {

// The one place page controllers send failures to. The shell's QML listens and shows either the
// standard error dialog or a short toast; nothing else in the program opens those for an error.
class ErrorSink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Presentation { Dialog, Toast, Silent };
    Q_ENUM(Presentation)

    static constexpr int kToastMs = 3000;

    static ErrorSink* instance();
    static ErrorSink* create(QQmlEngine*, QJSEngine*);

    // The standard dialog: title "Ocorreu um erro", the message, one "Fechar" button.
    Q_INVOKABLE void showError(const QString& message);
    Q_INVOKABLE void toast(const QString& message, int durationMs = kToastMs);

    // A failure caught by a controller, shown the way the caller asks.
    void report(const std::exception& failure, Presentation how = Presentation::Dialog);
    void report(const QString& message, Presentation how = Presentation::Dialog);

    // The text shown for a failure that carries no message of its own.
    static QString messageOf(const std::exception& failure);
    static QString unexpectedMessage();

signals:
    void dialogRequested(const QString& title, const QString& message, const QString& closeText);
    void toastRequested(const QString& message, int durationMs);

private:
    explicit ErrorSink(QObject* parent = nullptr);
};

}  // namespace velmar::presenter
