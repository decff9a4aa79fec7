/*
 * Translates the codes of a payment account and its identity check into the texts, colour tones
 * and icon names shown for them. Each lookup owns a constant table that is built on first use, and
 * falls back to a default for an unlisted code, so none of them fails. The longer description and
 * the information lines depend on status and reason together, so both go through one helper that
 * joins the two into a single key. The other lookups need just one code.
 */
#include "core/features/payment/domain/rules/recipient_status_labels.h"

#include <QHash>

namespace velmar::payment {

QString translateRecipientStatus(const QString& status) {
    // Keys must stay lower-case: the argument is lower-cased before the lookup, so a key with a
    // capital could never match.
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
    // An empty status is not in the table either and gets the same default.
    return labels.value(status.toLower(), QStringLiteral("Status Desconhecido"));
}

QString translateKYCStatusReason(const QString& reason) {
    // Looked up by the reason alone, whatever the status is; getKYCStatusDescription is the one
    // that weighs both.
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

// Takes the interval of the transfers, not a status, although its default text is the one
// translateRecipientStatus uses.
QString translateTransferStatus(const QString& interval) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("daily"), QStringLiteral("Diário")},
        {QStringLiteral("weekly"), QStringLiteral("Semanal")},
        {QStringLiteral("monthly"), QStringLiteral("Mensal")},
    };
    return labels.value(interval.toLower(), QStringLiteral("Status Desconhecido"));
}

namespace detail_recipient_status_labels {
// Status and reason as one key, both lower-cased.
QString kycPair(const QString& status, const QString& reason) {
    // "Pending" and "In_Analysis" become "pending|in_analysis". The tables below spell their keys
    // in this form, so a change to the separator or to the order of the parts must be made in them
    // too.
    return status.toLower() + QLatin1Char('|') + reason.toLower();
}
}  // namespace detail_recipient_status_labels

QString getKYCStatusDescription(const QString& status, const QString& reason) {
    // Only these exact pairs have a text of their own. "approved" with "in_analysis" gets the
    // general text, although each half occurs in some key.
    static const QHash<QString, QString> texts{
        {QStringLiteral("pending|in_analysis"),
         QStringLiteral("Seu pedido de afiliação foi recebido e está sendo analisado pela nossa equipe. Este processo "
                        "pode levar alguns dias úteis.")},
        {QStringLiteral("pending|answered_waiting_analysis"),
         QStringLiteral("Suas respostas às pendências foram recebidas e estão sendo analisadas. Aguarde o retorno da "
                        "nossa equipe.")},
        {QStringLiteral("pending|waiting_manual_risk_analysis"),
         QStringLiteral("Seu pedido está em análise manual de risco. Este processo pode levar até 24 horas úteis.")},
        {QStringLiteral("partially_denied|additional_documents_required"),
         QStringLiteral("Sua afiliação possui pendências que precisam ser resolvidas. Acesse o webapp para responder às "
                        "solicitações.")},
        {QStringLiteral("approved|ok"),
         QStringLiteral("Parabéns! Sua afiliação foi aprovada e você já pode utilizar normalmente nosso sistema de "
                        "pagamentos.")},
        {QStringLiteral("denied|fully_denied"),
         QStringLiteral("Infelizmente sua afiliação foi negada. Entre em contato conosco para mais informações.")},
    };
    // The general text also covers an empty status or reason, since the key then has nothing on
    // one side of the bar.
    return texts.value(detail_recipient_status_labels::kycPair(status, reason),
                       QStringLiteral("Status em análise. Entre em contato conosco se tiver dúvidas."));
}

QString getKYCInfoText(const QString& status, const QString& reason) {
    // Holds no pairs for "approved" or "denied", so these get the general lines. shouldShowKYCInfo
    // returns false for both, so a caller that asks it first does not show them.
    static const QHash<QString, QString> texts{
        {QStringLiteral("pending|in_analysis"),
         QStringLiteral("• O processo de análise pode levar de 1 a 3 dias úteis\n"
                        "• Você receberá notificações sobre o progresso\n"
                        "• Mantenha seus documentos atualizados")},
        {QStringLiteral("pending|answered_waiting_analysis"),
         QStringLiteral("• Suas respostas estão sendo analisadas\n"
                        "• O prazo de análise é de até 24 horas\n"
                        "• Aguarde o retorno da nossa equipe")},
        {QStringLiteral("pending|waiting_manual_risk_analysis"),
         QStringLiteral("• Análise manual em andamento\n"
                        "• Prazo máximo: 24 horas úteis\n"
                        "• Este processo é necessário para sua segurança")},
        {QStringLiteral("partially_denied|additional_documents_required"),
         QStringLiteral("• Pendências identificadas que precisam ser resolvidas\n"
                        "• Acesse o webapp para responder às solicitações\n"
                        "• Após resolver, o processo será retomado automaticamente")},
    };
    // The default keeps the shape of the entries above: three bulleted lines parted by line
    // breaks, with none after the last.
    return texts.value(detail_recipient_status_labels::kycPair(status, reason),
                       QStringLiteral("• Mantenha seus dados sempre atualizados\n"
                                      "• Em caso de dúvidas, entre em contato conosco\n"
                                      "• O processo pode levar alguns dias úteis"));
}

bool shouldShowKYCInfo(const QString& status) {
    // Lower-cased once for both comparisons, which keeps this in step with the case-blind lookups
    // of the texts.
    const QString s = status.toLower();
    return s == QLatin1String("pending") || s == QLatin1String("partially_denied");
}

KycTone getKYCStatusColor(const QString& status) {
    // "partially_denied" and "denied" share the error tone; their icons and badge labels are what
    // tell them apart.
    static const QHash<QString, KycTone> tones{
        {QStringLiteral("pending"), KycTone::warning},
        {QStringLiteral("partially_denied"), KycTone::error},
        {QStringLiteral("approved"), KycTone::success},
        {QStringLiteral("denied"), KycTone::error},
    };
    // An unknown status must get an explicit neutral here. Without a default, QHash would return a
    // value-initialised KycTone, which is the first enumerator, warning.
    return tones.value(status.toLower(), KycTone::neutral);
}

// Knows the same four statuses as getKYCStatusColor; a new status needs an entry in both, and in
// kycBadgeLabel, to be shown consistently.
QString getKYCStatusIcon(const QString& status) {
    static const QHash<QString, QString> icons{
        {QStringLiteral("pending"), QStringLiteral("EvaIcons.clockOutline")},
        {QStringLiteral("partially_denied"), QStringLiteral("EvaIcons.alertTriangleOutline")},
        {QStringLiteral("approved"), QStringLiteral("EvaIcons.checkmarkCircleOutline")},
        {QStringLiteral("denied"), QStringLiteral("EvaIcons.closeCircleOutline")},
    };
    // The question mark stands for any status outside the table.
    return icons.value(status.toLower(), QStringLiteral("EvaIcons.questionMarkCircleOutline"));
}

QString kycBadgeLabel(const QString& status) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("partially_denied"), QStringLiteral("Travado para movimentações")},
        {QStringLiteral("approved"), QStringLiteral("Aprovado")},
        {QStringLiteral("denied"), QStringLiteral("Negado")},
    };
    // With no lower-casing here, "Pending" reads "Status Desconhecido", while getKYCStatusColor
    // still gives it the warning tone.
    return labels.value(status, QStringLiteral("Status Desconhecido"));
}

}  // namespace velmar::payment
