import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 400

    Component { id: fieldOf; VMaskedField { width: 300 } }
    Component { id: dateFieldOf; VDateField { width: 300 } }
    // A page's field showing its form's value, as the forms bind it.
    Component {
        id: boundFieldOf
        Item {
            property string value: ""
            readonly property alias field: bound
            VMaskedField { id: bound; width: 300; kind: MaskedInput.Phone; text: parent.value }
        }
    }
    TextEdit { id: clipboardSource }
    // A page's handler that reads the field as the pages do, inside its phoneChanged.
    Component {
        id: phoneOf
        VPhoneField {
            id: phone
            width: 320
            property var seen: []
            onPhoneChanged: (international, valid) => seen.push({ text: phone.text, code: phone.callingCode,
                                                                  international: international })
        }
    }

    TestCase {
        name: "MaskedFields"
        when: windowShown

        function typeInto(field, keys) {
            field.input.forceActiveFocus()
            for (const c of keys) keyClick(c)
        }

        // What the page sets after the user typed still reaches the field: a day picked in the
        // calendar over a typed one, a value the form fills in over typed digits.
        function test_valueSetAfterTypingIsShown() {
            const day = createTemporaryObject(dateFieldOf, suite)
            typeInto(day, "01022011")
            compare(day.text, "01/02/2011")
            let picker = null
            for (let i = 0; i < day.data.length; ++i) if (day.data[i].openAt !== undefined) picker = day.data[i]
            picker.picked(new Date(2011, 0, 15), new Date(2011, 0, 15), "15/01/2011")
            compare(day.text, "15/01/2011")

            const holder = createTemporaryObject(boundFieldOf, suite)
            typeInto(holder.field, "1199")
            verify(holder.field.text !== "")
            const filled = MaskedInput.display(MaskedInput.Phone, "21987654321")
            holder.value = filled
            compare(holder.field.text, filled)
        }

        // A page reading the phone field inside phoneChanged (to send the number as shown and
        // its country) reads the new value, not the one before it: a stored number set when
        // the page opens was read as empty and erased by the next save.
        function test_phoneHandlerReadsTheNewNumber() {
            const f = createTemporaryObject(phoneOf, suite)
            f.setPhone("+5511988887777")
            const last = () => f.seen[f.seen.length - 1]
            verify(f.seen.length > 0)
            compare(last().text, f.text)
            verify(last().text !== "", "the shown number, read in the handler")
            compare(last().code, "55")
            compare(last().international, "+5511988887777")
            f.region = "PT"
            compare(last().code, "351")
        }

        // The country button stands level with the number's box, also once an error line shows
        // under the box and makes the field taller.
        function test_countryButtonLevelWithTheBox_data() {
            return [{ tag: "no error", error: "" }, { tag: "error", error: "Digite um telefone válido" }]
        }
        function test_countryButtonLevelWithTheBox(data) {
            const f = createTemporaryObject(phoneOf, suite, { labelText: "Telefone" })
            f.errorText = data.error
            const button = Probe.find(f, "phoneCountry")
            const number = Probe.find(f, "phoneNumber")
            const box = Probe.find(number, i => i.border !== undefined)
            if (data.error !== "") tryVerify(() => number.height > box.height + 8, 1000, "the error line")
            const middle = (i) => i.mapToItem(suite, 0, i.height / 2).y
            tryVerify(() => Math.abs(middle(button) - middle(box)) < 1, 1000,
                      "button centre " + middle(button) + ", box centre " + middle(box))
        }

        function test_moneyTypedFromTheRight() {
            const f = createTemporaryObject(fieldOf, suite, { kind: MaskedInput.Money })
            compare(f.text, "R$ 0,00")
            typeInto(f, "12345")
            compare(f.text, "R$ 123,45")
            compare(f.cents, 12345)
            compare(f.digits, "12345")
            compare(f.input.cursorPosition, f.text.length)
            keyClick(Qt.Key_Backspace)
            compare(f.text, "R$ 12,34")
            f.setValue(990)
            compare(f.text, "R$ 9,90")
        }

        function test_caretStaysAfterTheTypedDigit() {
            const f = createTemporaryObject(fieldOf, suite, { kind: MaskedInput.Cpf })
            typeInto(f, "12345678")
            compare(f.text, "123.456.78")
            f.input.cursorPosition = 3
            keyClick("9")
            compare(f.text, "123.945.678")
            compare(f.input.cursorPosition, 5)   // after the 9, past the dot it pushed
            keyClick(Qt.Key_Backspace)           // the 9 goes, the caret comes back before the dot
            compare(f.text, "123.456.78")
            compare(f.input.cursorPosition, 3)
            f.input.cursorPosition = 4
            keyClick(Qt.Key_Backspace)           // on the dot: the digit before it goes
            compare(f.text, "124.567.8")
            compare(f.input.cursorPosition, 2)
        }

        function test_fullFieldRefusesAndSaysNothing() {
            const f = createTemporaryObject(fieldOf, suite, { kind: MaskedInput.CardNumber })
            let changes = 0
            f.changed.connect(() => ++changes)
            typeInto(f, "41111111111111112x")
            compare(f.text, "4111 1111 1111 1111")
            compare(changes, 16)
            verify(f.valid)
        }

        function test_pasteIsLaidOut_data() {
            return [
                { tag: "cpf", kind: MaskedInput.Cpf, pasted: "529.982.247-25", text: "529.982.247-25", valid: true },
                { tag: "cep with words", kind: MaskedInput.Cep, pasted: "CEP 01310-100", text: "01.310-100", valid: true },
                { tag: "phone", kind: MaskedInput.Phone, pasted: "+ (11) 99999-8888", text: "(11) 99999 8888", valid: true },
                { tag: "money", kind: MaskedInput.Money, pasted: "1.234,56", text: "R$ 1.234,56", valid: true },
                { tag: "expiry", kind: MaskedInput.CardExpiry, pasted: "13/2030", text: "13/2030", valid: false },
            ]
        }
        function test_pasteIsLaidOut(data) {
            const f = createTemporaryObject(fieldOf, suite, { kind: data.kind })
            clipboardSource.text = data.pasted
            clipboardSource.selectAll()
            clipboardSource.copy()
            f.input.forceActiveFocus()
            f.input.selectAll()
            f.input.paste()
            compare(f.text, data.text)
            compare(f.valid, data.valid)
            compare(f.input.cursorPosition, f.text.length)
        }

        function test_formMessageShowsAfterTheCheck() {
            // The form sets its message after a failed check, long after the field was built.
            const f = createTemporaryObject(fieldOf, suite, { kind: MaskedInput.Cvv, labelText: "CVV" })
            typeInto(f, "12")
            verify(!f.valid)
            wait(300)
            const bare = f.height
            f.errorText = "CVV inválido"
            tryVerify(() => f.height > bare + 8)
            f.errorText = ""
            tryVerify(() => f.height === bare)
        }
    }
}
