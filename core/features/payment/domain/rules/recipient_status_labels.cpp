#include "core/features/payment/domain/rules/recipient_status_labels.h"

#include <QHash>

namespace velmar::payment {

QString translateRecipientStatus(const QString& status) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("registration"), QStringLiteral("Registrado")},
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("affiliation"), QStringLiteral("Afiliação")},
        {QStringLiteral("active"), QStringLiteral("Ativo")},
        {QStringLiteral("refused"), QStringLiteral("Recusado")},
        {QStringLiteral("suspended"), QStringLiteral("Suspenso")},
        {QStringLiteral("blocked"), QStringLiteral("Bloqueado")},
        {QStringLiteral("inactive"), QStringLiteral("Inativo")},
    };
    return labels.value(status.toLower(), QStringLiteral("Status Desconhecido"));
}

QString translateKYCStatusReason(const QString& reason) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("in_analysis"), QStringLiteral("O pedido de afiliação foi recebido e está em análise")},
        {QStringLiteral("answered_waiting_analysis"),
         QStringLiteral("As pendências foram respondidas pelo cliente e está em análise")},
        {QStringLiteral("waiting_manual_risk_analysis"),
         QStringLiteral("O pedido de afiliação foi iniciado e está em análise manual de Risco. O retorno é em até 24 horas")},
        {QStringLiteral("additional_documents_required"),
         QStringLiteral("A afiliação possui pendências e será necessário respondê-las via webapp")},
        {QStringLiteral("ok"), QStringLiteral("A afiliação foi finalizada e aprovada")},
        {QStringLiteral("fully_denied"), QStringLiteral("A afiliação foi finalizada e negada")},
    };
    return labels.value(reason.toLower(), QStringLiteral("Motivo Desconhecido"));
}

}  // namespace velmar::payment
