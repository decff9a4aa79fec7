#pragma once

#include <QString>

namespace velmar {

// A card holder's document for display: a CPF (11 digits) with its first three and last two
// digits hidden ("•••.456.789-••"), a CNPJ (14 digits) as it was given, anything else
// "Número inválido".
QString maskCpfCnpj(const QString& document);

}  // namespace velmar
