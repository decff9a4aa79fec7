/*
 * Maps registry entries between the reply's JSON and value types whose fields are mostly optional.
 * Reading first insists on an object, then fills the fields by key, using the activity type for
 * the main and secondary activities. Two fields accept alternative spellings on the way in, but
 * writing uses one name per field. The names written are among those accepted, so a written map
 * can be read again.
 */
#include "core/features/cnpj/domain/entities/cnpj.h"

#include "core/shared/domain/record_readers.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

Cnae Cnae::fromMap(const Json& map) {
    requireObject(map, "cnae");
    // Positional initialisation: the values must stay in the order codigo, descricao in which the
    // struct declares them.
    return {readOptTruncatedInt(map, {"codigo"}), readOptText(map, {"descricao"})};
}

// The outer braces become a JSON object because each inner pair starts with a text key.
Json Cnae::toMap() const { return Json{{"codigo", write(codigo)}, {"descricao", write(descricao)}}; }
QString Cnae::toJson() const { return toQString(toMap().dump()); }

Cnpj Cnpj::fromMap(const Json& map) {
    requireObject(map, "cnpj");
    Cnpj r;
    r.cnpj = readOptText(map, {"cnpj"});
    r.matriz = readOptText(map, {"matriz"});
    // An entry that has only "razaoSocial" still fills this field and is later written as
    // "nomeEmpresarial".
    r.nomeEmpresarial = readOptText(map, {"nomeEmpresarial", "razaoSocial"});
    r.nomeFantasia = readOptText(map, {"nomeFantasia"});
    r.motivo = readOptText(map, {"motivo"});
    r.enteFederativo = readOptText(map, {"enteFederativo"});
    r.natureza = readOptText(map, {"natureza"});
    // Left unset when the entry has no main activity, so callers must test it before use.
    r.cnaePrincipal = record::readOptNested<Cnae>(map, "cnaePrincipal");
    r.cnaeSecundario = record::readOptList<Cnae>(map, {"cnaeSecundario"});
    r.porte = readOptText(map, {"porte"});
    r.municipio = readOptText(map, {"municipio"});
    r.cep = readOptText(map, {"cep"});
    r.uf = readOptText(map, {"uf"});
    r.numero = readOptText(map, {"numero"});
    r.complemento = readOptText(map, {"complemento"});
    r.logradouro = readOptText(map, {"logradouro"});
    r.bairro = readOptText(map, {"bairro"});
    r.ddd1 = readOptText(map, {"ddd1"});
    r.telefone1 = readOptText(map, {"telefone1"});
    r.email = readOptText(map, {"email"});
    r.dataAbertura = readOptText(map, {"dataAbertura"});
    // The reply may send this as a number or as text: 2 and "2" both end up as the text "2". An
    // absent value becomes empty text, since the member is not optional.
    r.situacaoCadastral = record::readAnyAsText(map, {"situacaoCadastral"}).value_or(QString());
    r.dataSituacaoCadastral = readOptText(map, {"dataSituacaoCadastral"});
    r.situacaoEspecial = record::readAnyAsText(map, {"situacaoEspecial"}).value_or(QString());
    r.dataSituacaoEspecial = readOptText(map, {"dataSituacaoEspecial"});
    // The spellings are alternatives for one time; with none present the text is empty and the
    // read goes on.
    r.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    r.url = readOptText(map, {"url"});
    return r;
}

Json Cnpj::toMap() const {
    return Json{{"cnpj", write(cnpj)},
                {"matriz", write(matriz)},
                {"nomeEmpresarial", write(nomeEmpresarial)},
                {"nomeFantasia", write(nomeFantasia)},
                {"motivo", write(motivo)},
                {"enteFederativo", write(enteFederativo)},
                {"natureza", write(natureza)},
                {"cnaePrincipal", write(cnaePrincipal)},
                {"cnaeSecundario", write(cnaeSecundario)},
                {"porte", write(porte)},
                {"municipio", write(municipio)},
                {"cep", write(cep)},
                {"uf", write(uf)},
                {"numero", write(numero)},
                {"complemento", write(complemento)},
                {"logradouro", write(logradouro)},
                {"bairro", write(bairro)},
                {"ddd1", write(ddd1)},
                {"telefone1", write(telefone1)},
                {"email", write(email)},
                {"dataAbertura", write(dataAbertura)},
                {"situacaoCadastral", write(situacaoCadastral)},
                {"dataSituacaoCadastral", write(dataSituacaoCadastral)},
                {"situacaoEspecial", write(situacaoEspecial)},
                {"dataSituacaoEspecial", write(dataSituacaoEspecial)},
                {"updatedAt", write(updatedAt)},
                {"url", write(url)}};
}

QString Cnpj::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
