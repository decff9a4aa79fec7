#pragma once

#include "core/features/church/domain/entities/register_church_params.h"

#include <QObject>

#include <optional>

namespace velmar::church {

// The registration in progress while the user moves between the wizard's steps; it lives as
// long as the program and never reaches the disk.
class RegisterChurchState : public QObject {
    Q_OBJECT
public:
    static RegisterChurchState* instance();

    const std::optional<RegisterChurchParams>& value() const { return m_value; }
    void update(const RegisterChurchParams& params);
    void clear();

signals:
    void changed();

private:
    using QObject::QObject;
    std::optional<RegisterChurchParams> m_value;
};

inline const std::optional<RegisterChurchParams>& registerChurchState() {
    return RegisterChurchState::instance()->value();
}
inline void updateRegisterChurchState(const RegisterChurchParams& params) {
    RegisterChurchState::instance()->update(params);
}
inline void clearRegisterChurchState() { RegisterChurchState::instance()->clear(); }

// "/.- " removed, lower case: the digits of a masked document.
QString normalisedDocument(const QString& typed);

}  // namespace velmar::church
