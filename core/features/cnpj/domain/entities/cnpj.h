/*
 * Defines the registry entry and its economic activity as value types with JSON conversion, text,
 * equality and hashing. Data enters through fromMap and leaves through toMap or toJson. The static
 * field lists pair the registry's keys with members for the shared record helpers. A member left
 * out of such a list would be missed by comparison, hashing and printing, so the lists have to
 * grow together with the structs and both map functions.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// One economic activity of a registry entry.
struct Cnae {
    // Unset when the entry has no code, which keeps that apart from a real code of 0.
    std::optional<qint64> codigo;
    std::optional<QString> descricao;

    static Cnae fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("Cnae", record::field("codigo", &Cnae::codigo),
                                record::field("descricao", &Cnae::descricao));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Cnae& other) const { return record::equal(*this, other); }
};

// The public registry data of any CNPJ, under the registry's own key names.
struct Cnpj {
    // Unset means the entry gave no value, which is different from an empty text.
    std::optional<QString> cnpj, matriz, nomeEmpresarial, nomeFantasia, motivo, enteFederativo, natureza;
    std::optional<Cnae> cnaePrincipal;
    // Two kinds of emptiness: unset for no list, and a set but empty list for no secondary
    // activities.
    std::optional<QList<Cnae>> cnaeSecundario;
    std::optional<QString> porte, municipio, cep, uf, numero, complemento, logradouro, bairro, ddd1, telefone1, email,
        dataAbertura;
    QString situacaoCadastral;  // a number in the reply becomes its digits
    std::optional<QString> dataSituacaoCadastral;
    // Filled the same way as situacaoCadastral, so it is empty, not unset, when the entry has no
    // value.
    QString situacaoEspecial;
    std::optional<QString> dataSituacaoEspecial;
    QString updatedAt;  // empty when the entry carries no time
    std::optional<QString> url;

    static Cnpj fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Each key stands next to its member pointer; a pointer to the wrong member of the same type
    // would still compile.
    static auto fieldList() {
        return record::fieldsOf(
            "Cnpj", record::field("cnpj", &Cnpj::cnpj), record::field("matriz", &Cnpj::matriz),
            record::field("nomeEmpresarial", &Cnpj::nomeEmpresarial), record::field("nomeFantasia", &Cnpj::nomeFantasia),
            record::field("motivo", &Cnpj::motivo), record::field("enteFederativo", &Cnpj::enteFederativo),
            record::field("natureza", &Cnpj::natureza), record::field("cnaePrincipal", &Cnpj::cnaePrincipal),
            record::field("cnaeSecundario", &Cnpj::cnaeSecundario), record::field("porte", &Cnpj::porte),
            record::field("municipio", &Cnpj::municipio), record::field("cep", &Cnpj::cep),
            record::field("uf", &Cnpj::uf), record::field("numero", &Cnpj::numero),
            record::field("complemento", &Cnpj::complemento), record::field("logradouro", &Cnpj::logradouro),
            record::field("bairro", &Cnpj::bairro), record::field("ddd1", &Cnpj::ddd1),
            record::field("telefone1", &Cnpj::telefone1), record::field("email", &Cnpj::email),
            record::field("dataAbertura", &Cnpj::dataAbertura),
            record::field("situacaoCadastral", &Cnpj::situacaoCadastral),
            record::field("dataSituacaoCadastral", &Cnpj::dataSituacaoCadastral),
            record::field("situacaoEspecial", &Cnpj::situacaoEspecial),
            record::field("dataSituacaoEspecial", &Cnpj::dataSituacaoEspecial),
            record::field("updatedAt", &Cnpj::updatedAt), record::field("url", &Cnpj::url));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Cnpj& other) const { return record::equal(*this, other); }
};

// Hashes and operator== both go through the record helpers; equal entries must give equal hashes,
// as QHash and QSet require.
inline size_t qHash(const Cnae& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const Cnpj& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
