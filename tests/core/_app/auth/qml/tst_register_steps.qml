import QtQuick
import QtTest
import Velmar.Dashboard.Routers
import Velmar.Test

// The registration wizard as a new member goes through it: typing key by key and clicking the
// bottom button of each step with the mouse.
Item {
    id: suite
    width: 800
    height: 1000

    RouterView { id: view; anchors.fill: parent }

    function stepPage() { return Probe.find(view, i => i.hasOwnProperty("step") && i.hasOwnProperty("buttonLabel") && Probe.shown(i)) }
    function field(label) { return Probe.find(stepPage(), i => i.labelText === label && Probe.shown(i)) }
    function button(label) { return Probe.find(stepPage(), i => i.label === label && Probe.shown(i)) }

    TestCase {
        id: test
        name: "RegisterSteps"
        when: windowShown

        function type(label, text) {
            const f = field(label)
            verify(f !== null, label)
            f.input.forceActiveFocus()
            for (const c of text) keyClick(c)
            return f
        }
        function clickNext(label, nextPath) {
            const b = button(label)
            verify(b !== null, label + " is shown")
            verify(b.height >= 40, label + " has a button's height")
            mouseClick(b)
            tryVerify(() => Router.current.path === nextPath, 5000, label + " leads to " + nextPath)
            tryVerify(() => !view.stackView.busy && stepPage() !== null, 5000)
        }

        function test_clickThroughEveryStep() {
            Router.go("/auth/user/register/basic", "nova@example.org")
            tryVerify(() => !view.stackView.busy && stepPage() !== null, 5000)

            // Each automatic capital keeps the cursor after what was typed.
            const name = type("Seu nome completo", "maria da silva")
            compare(name.text, "Maria Da Silva")
            compare(name.input.cursorPosition, name.text.length)
            type("Seu número de telefone", "11987654321")
            clickNext("Próximo", "/auth/user/register/address")

            type("CEP (código postal)", "01310100")
            tryVerify(() => field("Número") !== null, 5000, "the address found for the postal code")
            type("Número", "1000")
            type("Ponto de Referência", "Perto do metro")
            tryVerify(() => button("Continuar").enabled)
            clickNext("Continuar", "/auth/user/register/personal-information")

            // The calendar opens at the typed date, from the keys too (Tab to its button, Enter);
            // another day there, then OK.
            const birth = type("Data de Nascimento", "01011990")
            keyClick(Qt.Key_Tab)
            const calendarButton = Probe.find(birth, i => i.objectName === "fieldIconButton" && Probe.shown(i))
            verify(calendarButton !== null && calendarButton.activeFocus, "Tab reaches the calendar button")
            keyClick(Qt.Key_Return)
            const day = () => Probe.find(suite, i => i.modelData !== undefined
                                         && i.modelData.day === 15 && i.modelData.inMonth && Probe.shown(i))
            // Laid out first: until the grid places them, every day lies on the first cell.
            tryVerify(() => day() !== null && day().width === 40, 3000, "the calendar")
            let calendar = day()  // the window's overlay, which holds the calendar
            while (calendar.parent && calendar.parent !== calendar.Window.contentItem) calendar = calendar.parent
            mouseClick(day())
            const ok = Probe.find(calendar, i => i.text === "OK" && i.clicked !== undefined && Probe.shown(i))
            verify(ok !== null, "the calendar's OK")
            mouseClick(ok)
            tryVerify(() => birth.text === "15/01/1990", 3000, "the picked day in the field")
            tryVerify(() => !calendar.visible, 3000, "the calendar closed")
            type("CPF", "52998224725")
            clickNext("Próximo", "/auth/user/register/password")

            type("Senha", "segredo2026")
            type("Confirmar Senha", "segredo2026")
            clickNext("Confirmar dados", "/auth/user/register/review")

            const review = stepPage()
            tryVerify(() => Probe.texts(review).indexOf("Número: 1000") >= 0, 5000)
            verify(Probe.texts(review).indexOf("CPF: 529.982.247-25") >= 0)
            verify(Probe.texts(review).indexOf("Telefone: +5511987654321") >= 0, "the number in international form")
            verify(button("Criar minha conta").height >= 40)
        }

        // Before any key the hint shows under the raised label; the digits are laid out as they
        // are typed, and an error that "Próximo" showed goes with the next key, while the number
        // is still incomplete.
        function test_phoneEntry() {
            Router.go("/auth/user/register/basic", "nova@example.org")
            tryVerify(() => !view.stackView.busy && stepPage() !== null, 5000)
            const phone = Probe.find(stepPage(), "phoneField")
            verify(phone !== null, "the international phone entry")
            compare(phone.region, "BR")
            const hint = Probe.find(phone, "hint")
            verify(Probe.shown(hint), "the hint on the empty field")
            compare(hint.text, "(00) 0000 0000")
            type("Seu nome completo", "maria da silva")
            type("Seu número de telefone", "1198")
            compare(phone.text, "(11) 98")
            mouseClick(button("Próximo"))
            tryVerify(() => Probe.texts(phone).indexOf("Digite um telefone válido") >= 0, 2000, "the phone's error")
            type("Seu número de telefone", "7")
            tryVerify(() => Probe.texts(phone).indexOf("Digite um telefone válido") < 0, 2000, "the error gone with the key")
            verify(!phone.valid)
            for (const c of "654321") keyClick(c)
            compare(phone.text, "(11) 98765 4321")
            verify(phone.valid)
            clickNext("Próximo", "/auth/user/register/address")
        }

        // The street the postal code found is a card; the keys go on to it from the postal
        // code, and Enter opens its fields for correction, as a click does.
        function test_keyboardOpensTheFoundStreet() {
            Router.go("/auth/user/register/basic", "nova@example.org")
            tryVerify(() => !view.stackView.busy && stepPage() !== null, 5000)
            type("Seu nome completo", "maria da silva")
            type("Seu número de telefone", "11987654321")
            clickNext("Próximo", "/auth/user/register/address")
            type("CEP (código postal)", "01310100")
            tryVerify(() => field("Número") !== null, 5000, "the address found for the postal code")
            verify(field("Rua (logradouro)") === null, "the found street shows as a card")
            // The postal code's field went away with the keys: they went on to the card.
            compare(suite.Window.activeFocusItem.objectName, "foundStreet")
            keyClick(Qt.Key_Return)
            tryVerify(() => field("Rua (logradouro)") !== null, 3000, "Enter on the card opens the street's field")
            verify(field("Rua (logradouro)").text !== "", "the found street is kept for correction")
        }
    }
}
