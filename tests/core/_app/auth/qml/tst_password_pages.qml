import QtQuick
import QtTest
import Velmar.App.Auth
import Velmar.Test

// "Alterar senha" answers the mouse: its bottom button checks what was typed.
Item {
    id: suite
    width: 800
    height: 900

    Component { id: redefine; RedefinePasswordPage { anchors.fill: parent } }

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
    }
}
