#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The hidden developer page: two switches over the start-up values devGateway and apiVersion,
// taking effect only when saved.
class EasterEggPageController : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // The raised API version: on when apiVersion differs from baseApiVersion at opening.
    Q_PROPERTY(bool highVersion READ highVersion WRITE setHighVersion NOTIFY changed)
    // The development gateway: devGateway at opening.
    Q_PROPERTY(bool sandbox READ sandbox WRITE setSandbox NOTIFY changed)

public:
    static constexpr int kHighApiVersion = 999;

    explicit EasterEggPageController(QObject* parent = nullptr);

    bool highVersion() const { return m_highVersion; }
    bool sandbox() const { return m_sandbox; }
    void setHighVersion(bool on);
    void setSandbox(bool on);

    // Applies both switches and starts again from "/". When either value changes, the user is
    // signed out first, so one gateway's session never reaches the other.
    Q_INVOKABLE void save();
    QCoro::Task<void> saveAndRestart();

signals:
    void changed();
    void saved();

private:
    bool m_highVersion = false;
    bool m_sandbox = false;
};

}  // namespace velmar::presenter
