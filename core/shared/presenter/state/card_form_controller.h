#pragma once

#include "core/shared/presenter/state/card_form_rules.h"
#include "core/shared/presenter/state/page_controller.h"

namespace velmar::presenter {

// What the new-card forms share: the holder (the signed-in user until the holder box is
// tapped, then two fields of its own) and the five field errors. The card's number and CVV
// only pass through; nothing here keeps them.
class CardFormController : public PageController {
    Q_OBJECT
    // The holder box shows instead of the two holder fields.
    Q_PROPERTY(bool holderIsUser READ holderIsUser NOTIFY holderChanged)
    Q_PROPERTY(QString holderName READ holderName WRITE setHolderName NOTIFY holderChanged)
    // The document as the field shows it (masked while typing).
    Q_PROPERTY(QString holderDocument READ holderDocument WRITE setHolderDocument NOTIFY holderChanged)
    // The holder box's bold line: the name and the document masked for display.
    Q_PROPERTY(QString holderText READ holderText NOTIFY holderChanged)
    // The errors under the fields; "" where the field is fine.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString documentError READ documentError NOTIFY errorsChanged)
    Q_PROPERTY(QString numberError READ numberError NOTIFY errorsChanged)
    Q_PROPERTY(QString validityError READ validityError NOTIFY errorsChanged)
    Q_PROPERTY(QString cvvError READ cvvError NOTIFY errorsChanged)
public:
    enum Field { Name = card_form::Name, Document = card_form::Document, Number = card_form::Number,
                 Validity = card_form::Validity, Cvv = card_form::Cvv };
    Q_ENUM(Field)

    explicit CardFormController(QObject* parent = nullptr) : PageController(parent) {}

    bool holderIsUser() const { return m_holderIsUser; }
    QString holderName() const { return m_holderName; }
    void setHolderName(const QString& name);
    QString holderDocument() const { return m_holderDocument; }
    void setHolderDocument(const QString& document);
    QString holderText() const { return card_form::holderLine(m_holderName, m_holderDocument); }
    QString nameError() const { return m_errors[Name]; }
    QString documentError() const { return m_errors[Document]; }
    QString numberError() const { return m_errors[Number]; }
    QString validityError() const { return m_errors[Validity]; }
    QString cvvError() const { return m_errors[Cvv]; }

    // The signed-in user as holder: the name and the document with its mask.
    Q_INVOKABLE void initState();
    // The holder box tapped: two empty fields instead, for the rest of the form's life.
    Q_INVOKABLE void editHolder();
    // Typing in a field clears its error.
    Q_INVOKABLE void clearError(int field);

signals:
    void holderChanged();
    void errorsChanged();

protected:
    // Sets the five errors at once; true when all pass.
    bool checkFields(const QString& number, const QString& validity, const QString& cvv);
    // The registration's values for the card as typed (holder, number, validity, CVV, metadata).
    WalletApi::InsertValues insertValues(const QString& number, const QString& validity, const QString& cvv,
                                         const QString& nickname) const;
    // The general dialog of a form that cannot be sent.
    void showCheckDialog();
    // Opens the holder fields over the box, keeping what they hold.
    void showHolderFields();

    const card_form::Errors& errors() const { return m_errors; }

private:
    bool m_holderIsUser = true;
    QString m_holderName;
    QString m_holderDocument;
    card_form::Errors m_errors;
};

}  // namespace velmar::presenter
