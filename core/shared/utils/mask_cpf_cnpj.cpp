/*
 * Prepares a document for display, judging its length by the 0-9 characters alone, so
 * "123.456.789-09" and "12345678909" both give "•••.456.789-••".
 */
#include "core/shared/utils/mask_cpf_cnpj.h"

namespace velmar {

QString maskCpfCnpj(const QString& document) {
    QString digits;
    for (const QChar c : document) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
    }
    if (digits.size() == 11)
        return QStringLiteral("•••.") + digits.mid(3, 3) + QLatin1Char('.') + digits.mid(6, 3) + QStringLiteral("-••");
    if (digits.size() == 14) return document;
    return QStringLiteral("Número inválido");
}

}  // namespace velmar
