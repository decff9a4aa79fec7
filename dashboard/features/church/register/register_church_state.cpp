/*
 * Keeps the one shared draft of the registration, announcing each update or clearing through
 * changed, and strips document masks for comparison.
 */
#include "dashboard/features/church/register/register_church_state.h"

#include "core/shared/utils/qz_format.h"

namespace velmar::church {

RegisterChurchState* RegisterChurchState::instance() {
    // Held by pointer and not deleted, so no destructor runs at program exit.
    static RegisterChurchState* state = new RegisterChurchState;
    return state;
}

void RegisterChurchState::update(const RegisterChurchParams& params) {
    m_value = params;
    emit changed();
}

void RegisterChurchState::clear() {
    m_value.reset();
    emit changed();
}

QString normalisedDocument(const QString& typed) {
    return QzFormat::removeAccentAndPonctuation(typed, QStringLiteral("/.- "));
}

}  // namespace velmar::church

#include "moc_register_church_state.cpp"
