import QtQuick
import Velmar.Presenter

// A house text field for one kind of masked value (MaskedInput.Money, .Cpf, .Cnpj, .Document,
// .Phone, .Cep, .CardNumber, .CardExpiry, .Cvv). It lays the digits out while the user types or
// pastes and exposes the clean value; the form checks `valid` and shows its own error text.
VTextField {
    id: root
    property int kind: MaskedInput.Cpf
    // Clean value: the digits, or for money the cents as digits.
    readonly property string digits: MaskedInput.digits(kind, text)
    // Money in whole cents.
    readonly property real cents: kind === MaskedInput.Money ? MaskedInput.cents(text) : 0
    readonly property bool valid: MaskedInput.isValid(kind, text)

    // Fills the field from a stored value: digits, or cents for money.
    function setValue(value) {
        text = kind === MaskedInput.Money ? MaskedInput.money(Number(value) || 0)
                                          : MaskedInput.display(kind, String(value === undefined || value === null ? "" : value))
    }

    hintText: MaskedInput.hint(kind)
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
    editFilter: (previous, typed, cursor) => MaskedInput.edit(root.kind, previous, typed, cursor)
    // Money always shows an amount, starting at "R$ 0,00".
    Component.onCompleted: if (kind === MaskedInput.Money && text === "") setValue(0)
}
