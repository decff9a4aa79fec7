/*
 * Holds one church and offers its e-mail and phone to copy or to open through a mailto: or tel:
 * link. setChurch fills m_church, which the copy and open actions read when they are called. The
 * links are built by static functions that depend on nothing but their argument.
 */
#include "core/_app/user/tickets/contact_bottom_sheet_church_controller.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/_app/user/payments/member_links.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace velmar::member {

// A variant that yields no Church leaves the previous one in place; churchChanged is emitted
// either way.
void ContactBottomSheetChurchController::setChurch(const QVariant& church) {
    if (const auto c = memberRecordOf<Church>(church)) m_church = *c;
    emit churchChanged();
}

QString ContactBottomSheetChurchController::mailLink(const QString& email) {
    // "@" stays readable; "?", "&" and the rest could add a subject, copies or a body.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(email, "@"));
}

// Only "+" is exempted from the encoding, to keep the international prefix: "+55 (11)" becomes
// "tel:+55%20%2811%29".
QString ContactBottomSheetChurchController::phoneLink(const QString& phone) {
    return QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(phone, "+"));
}

void ContactBottomSheetChurchController::copyEmail() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_church.email);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("E-mail copiado"));
}

void ContactBottomSheetChurchController::copyPhone() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_church.phone);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Telefone copiado"));
}

void ContactBottomSheetChurchController::openEmail() { launchOutside(this, mailLink(m_church.email)); }

void ContactBottomSheetChurchController::openPhone() { launchOutside(this, phoneLink(m_church.phone)); }

}  // namespace velmar::member

#include "moc_contact_bottom_sheet_church_controller.cpp"
