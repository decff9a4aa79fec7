import QtQuick
import QtTest
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Test

// "Alterar senha" answers the mouse: its bottom button checks what was typed.
Item {
    id: suite
    width: 800
    height: 900

    Component { id: redefine; RedefinePasswordPage { anchors.fill: parent } }
    Component { id: login; LoginPage { anchors.fill: parent; record: null; query: ({}) } }
    Component { id: registerPassword; RegisterPersonalPasswordPage { anchors.fill: parent; query: ({}) } }

    TestCase {
        name: "PasswordPages"
        when: windowShown

        function test_changeButtonChecksTheFields() {
            const page = createTemporaryObject(redefine, suite)
            const fields = Probe.findAll(page, i => i.labelText !== undefined && i.input !== undefined && Probe.shown(i))
            compare(fields.length, 3)
            const typed = ["segredo2026", "novasenha1", "outrasenha"]
            for (let n = 0; n < 3; ++n) {
                fields[n].input.forceActiveFocus()
                for (const c of typed[n]) keyClick(c)
            }
            const button = Probe.find(page, i => i.label === "Alterar senha" && Probe.shown(i))
            verify(button !== null && button.height >= 40, "a button with its shape")
            mouseClick(button)
            tryCompare(fields[2], "errorText", "As senhas não correspondem")
            compare(fields[0].errorText, "")
        }

        // Enter in any of the three fields checks them as the button does.
        function test_enterChecksTheFields_data() {
            return [{ tag: "first", typed: ["", "", ""], at: 0, errors: ["Campo obrigatório", "Campo obrigatório", "Campo obrigatório"] },
                    { tag: "last", typed: ["", "", ""], at: 2, errors: ["Campo obrigatório", "Campo obrigatório", "Campo obrigatório"] },
                    { tag: "untouched ones", typed: ["segredo2026", "", ""], at: 0, errors: ["", "Campo obrigatório", "Campo obrigatório"] }]
        }
        function test_enterChecksTheFields(data) {
            const page = createTemporaryObject(redefine, suite)
            const fields = Probe.findAll(page, i => i.labelText !== undefined && i.input !== undefined && Probe.shown(i))
            for (let n = 0; n < 3; ++n) {
                fields[n].input.forceActiveFocus()
                for (const c of data.typed[n]) keyClick(c)
            }
            fields[data.at].input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            for (let n = 0; n < 3; ++n) tryCompare(fields[n], "errorText", data.errors[n])
        }

        // The eye after a password field shows what was typed: Tab reaches it from the field and
        // Space flips it, as a click does, on every page with one.
        function test_revealFromTheKeys_data() {
            return [{ tag: "sign-in", page: login, fields: 1 },
                    { tag: "registration", page: registerPassword, fields: 2 }]
        }
        function test_revealFromTheKeys(data) {
            const page = createTemporaryObject(data.page, suite)
            const fields = Probe.findAll(page, i => i instanceof VTextField && Probe.shown(i))
            compare(fields.length, data.fields)
            for (const field of fields) {
                verify(field.obscureText, "hidden at first")
                field.input.forceActiveFocus()
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_Tab)
                const eye = Probe.find(field, i => i.objectName === "fieldIconButton" && Probe.shown(i))
                verify(eye !== null && eye.activeFocus, "Tab goes from the field to its eye")
                keyClick(Qt.Key_Space)
                tryCompare(field, "obscureText", false)
                mouseClick(eye)
                tryCompare(field, "obscureText", true)
            }
        }
    }
}
