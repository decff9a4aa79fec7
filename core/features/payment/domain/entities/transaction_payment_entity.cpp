/*
 * Converts a whole gateway transaction, with its payer, bank account, anti-fraud answer and
 * gateway answer, between JSON and records. TransactionPaymentEntity::fromMap is the entry point:
 * it reads the flat fields itself and passes nested objects and list items to the fromMap of their
 * own types. toMap goes the opposite way and sets each key whether or not the member has a value.
 * The keys are written out in both directions, so they have to be changed in pairs.
 */
#include "core/features/payment/domain/entities/transaction_payment_entity.h"

#include "core/features/payment/domain/entities/transaction_reading.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

BankAccountPayerEntity BankAccountPayerEntity::fromMap(const Json& map) {
    json::requireObject(map, "bankAccount");
    // Fills the struct by position: bankName first, then ispb. Both have the same type, so
    // swapping the members in the header would still compile and mix up the two values.
    return {readTxText(map, "bankName"), readTxText(map, "ispb")};
}

// Two pairs that each start with a text make a JSON object with two keys.
Json BankAccountPayerEntity::toMap() const { return Json{{"bankName", write(bankName)}, {"ispb", write(ispb)}}; }

PayerEntity PayerEntity::fromMap(const Json& map) {
    json::requireObject(map, "payer");
    PayerEntity r;
    r.name = readTxText(map, "name");
    r.documentType = readTxText(map, "documentType");
    r.document = readTxText(map, "document");
    // A payer without a bank account is valid and leaves this empty. When there is one, the chain
    // goes from the transaction to the payer to the account.
    r.bankAccount = record::readOptNested<BankAccountPayerEntity>(map, "bankAccount");
    return r;
}

Json PayerEntity::toMap() const {
    // bankAccount is an optional record and not a text, so write must have an overload for it as
    // well.
    return Json{{"name", write(name)},
                {"documentType", write(documentType)},
                {"document", write(document)},
                {"bankAccount", write(bankAccount)}};
}

AntifraudResponse AntifraudResponse::fromMap(const Json& map) {
    json::requireObject(map, "antifraudResponse");
    AntifraudResponse r;
    r.providerName = readTxText(map, "providerName");
    r.status = readTxText(map, "status");
    r.returnCode = readTxText(map, "returnCode");
    r.returnMessage = readTxText(map, "returnMessage");
    // Read as text like its neighbours, so callers that want to compare scores have to convert it
    // first.
    r.score = readTxText(map, "score");
    return r;
}

Json AntifraudResponse::toMap() const {
    return Json{{"providerName", write(providerName)},
                {"status", write(status)},
                {"returnCode", write(returnCode)},
                {"returnMessage", write(returnMessage)},
                {"score", write(score)}};
}

GatewayResponse GatewayResponse::fromMap(const Json& map) {
    json::requireObject(map, "gatewayResponse");
    // Filled by position again, though here the types differ, one text and one list of texts, so a
    // swapped order would not compile.
    return {readTxText(map, "code"), record::readOptTextList(map, {"errors"})};
}

// Writes both keys even when there is no code or no error list.
Json GatewayResponse::toMap() const { return Json{{"code", write(code)}, {"errors", write(errors)}}; }

TransactionPaymentEntity TransactionPaymentEntity::fromMap(const Json& map) {
    // The label is "lastTransaction", the key under which PaymentEntity lists this record.
    json::requireObject(map, "lastTransaction");
    TransactionPaymentEntity r;
    r.operationKey = readTxText(map, "operationKey");
    // Accepts "_id" as well as "id". Neither has to be there, unlike the id of a split, which is
    // read into a plain string.
    r.id = json::readOptText(map, {"id", "_id"});
    r.documentNumber = readTxText(map, "documentNumber");
    r.transactionType = readTxText(map, "transactionType");
    r.gatewayId = readTxText(map, "gatewayId");
    // Amounts and installments are read by the same whole-number helper and stay empty when
    // absent, so a missing amount is not turned into 0.
    r.amount = readTxWhole(map, "amount");
    r.paidAmount = readTxWhole(map, "paidAmount");
    r.paidAt = readTxText(map, "paidAt");
    r.status = readTxText(map, "status");
    // Keeps three outcomes apart: true, false and not given.
    r.success = json::readOptBool(map, {"success"});
    r.installments = readTxWhole(map, "installments");
    r.installmentType = readTxText(map, "installmentType");
    r.statementDescriptor = readTxText(map, "statementDescriptor");
    r.acquirerName = readTxText(map, "acquirerName");
    r.acquirerTid = readTxText(map, "acquirerTid");
    r.acquirerNsu = readTxText(map, "acquirerNsu");
    r.acquirerAuthCode = readTxText(map, "acquirerAuthCode");
    r.acquirerMessage = readTxText(map, "acquirerMessage");
    r.acquirerReturnCode = readTxText(map, "acquirerReturnCode");
    r.entryMode = readTxText(map, "entryMode");
    r.operationType = readTxText(map, "operationType");
    // The token is independent of the card read further down; a transaction may have both, one or
    // neither.
    r.networkToken = record::readOptNested<NetworkToken>(map, "networkToken");
    r.dueAt = readTxText(map, "dueAt");
    r.expiresAt = readTxText(map, "expiresAt");
    // These two dates are the only members of the transaction that are not optional, and they have
    // helpers of their own. The other dates, such as paidAt and dueAt, go through readTxText and
    // may be absent.
    r.createdAt = readTxCreatedAt(map);
    r.updatedAt = readTxUpdatedAt(map);
    r.gatewayResponse = record::readOptNested<GatewayResponse>(map, "gatewayResponse");
    r.antifraudResponse = record::readOptNested<AntifraudResponse>(map, "antifraudResponse");
    // Runs CreditCard::fromMap on the nested object, which in turn may read a billing address.
    r.card = record::readOptNested<CreditCard>(map, "card");
    r.fundingSource = readTxText(map, "fundingSource");
    r.paymentType = readTxText(map, "paymentType");
    r.recurrenceCycle = readTxText(map, "recurrenceCycle");
    // Kept as a free map, since its keys are not modelled by a type here; fine and interest below
    // are handled likewise.
    r.metadata = record::FreeMap::read(map, "metadata");
    r.instructions = readTxText(map, "instructions");
    r.type = readTxText(map, "type");
    r.barcode = readTxText(map, "barcode");
    r.url = readTxText(map, "url");
    r.line = readTxText(map, "line");
    r.pdf = readTxText(map, "pdf");
    r.qrCode = readTxText(map, "qrCode");
    r.qrCodeUrl = readTxText(map, "qrCodeUrl");
    r.pixProviderTid = readTxText(map, "pixProviderTid");
    r.bank = readTxText(map, "bank");
    r.endToEndId = readTxText(map, "endToEndId");
    r.payer = record::readOptNested<PayerEntity>(map, "payer");
    r.fine = record::FreeMap::read(map, "fine");
    r.interest = record::FreeMap::read(map, "interest");
    // The last argument is the function that turns one list item into a FreeMap.
    r.additionalInformation = record::readOptList<record::FreeMap>(map, "additionalInformation", &record::FreeMap::fromMap);
    // Each item goes through SplitPaymentEntity::fromMap, which is stricter than the reads above:
    // it throws when a split has no "options". So the optional list can still hold items that make
    // the read fail.
    r.split = record::readOptList<SplitPaymentEntity>(map, "split", &SplitPaymentEntity::fromMap);
    return r;
}

Json TransactionPaymentEntity::toMap() const {
    // Starts as an empty object and receives 49 keys, one for each entry of fieldList. A member
    // added to the struct needs a line here and one in fromMap.
    Json map = Json::object();
    map["operationKey"] = write(operationKey);
    // Written under "id" even if it was read from "_id", so reading and writing can change the key
    // but not the value.
    map["id"] = write(id);
    map["documentNumber"] = write(documentNumber);
    map["transactionType"] = write(transactionType);
    map["gatewayId"] = write(gatewayId);
    map["amount"] = write(amount);
    map["paidAmount"] = write(paidAmount);
    map["paidAt"] = write(paidAt);
    map["status"] = write(status);
    map["success"] = write(success);
    map["installments"] = write(installments);
    map["installmentType"] = write(installmentType);
    map["statementDescriptor"] = write(statementDescriptor);
    map["acquirerName"] = write(acquirerName);
    map["acquirerTid"] = write(acquirerTid);
    map["acquirerNsu"] = write(acquirerNsu);
    map["acquirerAuthCode"] = write(acquirerAuthCode);
    map["acquirerMessage"] = write(acquirerMessage);
    map["acquirerReturnCode"] = write(acquirerReturnCode);
    map["entryMode"] = write(entryMode);
    map["operationType"] = write(operationType);
    // The nested records are written in the same manner as the texts, by write overloads chosen by
    // the member's type.
    map["networkToken"] = write(networkToken);
    map["dueAt"] = write(dueAt);
    map["expiresAt"] = write(expiresAt);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["gatewayResponse"] = write(gatewayResponse);
    map["antifraudResponse"] = write(antifraudResponse);
    // Passes on the card's own map, including the unmasked first six digits.
    map["card"] = write(card);
    map["fundingSource"] = write(fundingSource);
    map["paymentType"] = write(paymentType);
    map["recurrenceCycle"] = write(recurrenceCycle);
    map["metadata"] = write(metadata);
    map["instructions"] = write(instructions);
    map["type"] = write(type);
    map["barcode"] = write(barcode);
    map["url"] = write(url);
    map["line"] = write(line);
    map["pdf"] = write(pdf);
    map["qrCode"] = write(qrCode);
    map["qrCodeUrl"] = write(qrCodeUrl);
    map["pixProviderTid"] = write(pixProviderTid);
    map["bank"] = write(bank);
    map["endToEndId"] = write(endToEndId);
    map["payer"] = write(payer);
    map["fine"] = write(fine);
    map["interest"] = write(interest);
    // Writes a whole optional list at once; for the splits on the next line, the items are records
    // with a toMap of their own.
    map["additionalInformation"] = write(additionalInformation);
    map["split"] = write(split);
    return map;
}

// dump() without arguments gives compact text without line breaks, which toQString converts for
// Qt. The four functions below work alike.
QString BankAccountPayerEntity::toJson() const { return json::toQString(toMap().dump()); }
QString PayerEntity::toJson() const { return json::toQString(toMap().dump()); }
QString AntifraudResponse::toJson() const { return json::toQString(toMap().dump()); }
QString GatewayResponse::toJson() const { return json::toQString(toMap().dump()); }
QString TransactionPaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
