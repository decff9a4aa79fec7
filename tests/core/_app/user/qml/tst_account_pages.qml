import QtQuick
import QtTest
import Velmar.App.User
import Velmar.Presenter.Pages
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 1800  // tall enough for the longest page without scrolling

    Component { id: addressList; AddressUserPage { anchors.fill: parent } }
    Component { id: details; AddressDetailsPage { anchors.fill: parent; record: undefined } }
    Component { id: local; AddAddressLocalPage { anchors.fill: parent } }
    Component { id: profile; MyProfilePage { anchors.fill: parent } }
    Component { id: editor; EditUserPage { anchors.fill: parent } }
    Component { id: security; SecurityPage { anchors.fill: parent } }
    Component { id: deletion; DeleteAccountPage { anchors.fill: parent } }
    Component { id: request; RequestPersonalDataPage { anchors.fill: parent } }
    Component { id: report; SuccessRequestPersonalDataPage { anchors.fill: parent; record: undefined } }
    Component { id: picker; SelectAddressUserPage { anchors.fill: parent } }

    function texts(item) { return Probe.texts(item) }
    // A shown control whose label, text or objectName is `name`.
    function action(root, name) {
        return Probe.find(root, i => (i.label === name || i.text === name || i.objectName === name) && Probe.shown(i))
    }

    TestCase {
        name: "AccountPages"
        when: windowShown

        function test_everyPageOpens_data() {
            return [{ tag: "list", c: addressList }, { tag: "details", c: details }, { tag: "local", c: local },
                    { tag: "profile", c: profile }, { tag: "editor", c: editor }, { tag: "security", c: security },
                    { tag: "deletion", c: deletion }, { tag: "request", c: request }, { tag: "report", c: report },
                    { tag: "picker", c: picker }]
        }
        function test_everyPageOpens(data) {
            const page = createTemporaryObject(data.c, suite)
            verify(page !== null, data.tag)
            wait(50)
        }

        // Each page against the sample member (users/v1/find) and the sample replies: what it
        // shows once loaded, what it must not show, and which of its actions can be used.
        function test_pageShowsTheSampleData_data() {
            return [
                { tag: "list", c: addressList,
                  shows: ["Meus endereços", "Casa", "Avenida Brigadeiro Faria Lima, 3477"],
                  hides: ["Sem endereço cadastrado"], actions: { "Adicionar endereço": true, "+  Novo ": true } },
                { tag: "picker", c: picker, shows: ["Selecione um endereço", "Casa"],
                  hides: ["Nenhum endereço encontrado"], actions: { "Desmarcar endereço": undefined } },
                { tag: "new address", c: details, shows: ["Seu endereço"],
                  hides: ["Apelido (Opcional)"],
                  actions: { "Adicionar": false, "Atualizar": undefined, "🗑": undefined } },
                { tag: "editor", c: editor,
                  shows: ["Editar perfil", "Ana", "ana_souza", "Servindo no ministério infantil.", "Professora",
                          "Ana Souza", "+5511987654321", "ana.souza@example.org", "123.456.789-09"],
                  hides: [], actions: { "Salvar": true } },
                { tag: "security", c: security,
                  shows: ["Segurança", "Alterar senha de acesso", "Esqueceu a senha?", "⚠ Pendente",
                          "Verifique seu e-mail para maior segurança da conta."],
                  hides: ["✓ Verificado", "Seu e-mail está verificado e seguro."], actions: { "helpButton": true } },
                { tag: "deletion", c: deletion, shows: ["Que pena que você está pensando em nos deixar."],
                  hides: ["Conta para exclusão", "Ana Souza (123.456.789-09)"],
                  actions: { "Permanecer": true, "PERDER MEUS DADOS": true, "PERDER TUDO": undefined, "helpButton": true } },
                { tag: "request", c: request,
                  shows: ["Solicitar Dados Pessoais", "Selecionar Tudo", "Informações Pessoais", "Endereços"],
                  hides: [], actions: { "Solicitar Dados": true, "helpButton": true } },
                { tag: "empty report", c: report, shows: ["Nenhum dado encontrado para as categorias selecionadas."],
                  hides: [], actions: { "Voltar": true } }
            ]
        }
        function test_pageShowsTheSampleData(data) {
            const page = createTemporaryObject(data.c, suite)
            verify(page !== null)
            const missing = () => data.shows.filter(t => texts(page).indexOf(t) < 0)
            tryVerify(() => missing().length === 0, 5000, "not shown: " + JSON.stringify(missing()))
            for (const t of data.hides) compare(texts(page).indexOf(t), -1, t)
            for (const name in data.actions) {
                const control = action(page, name)
                if (data.actions[name] === undefined) compare(control, null, name + " is not offered")
                else {
                    verify(control !== null, name + " is offered")
                    compare(control.enabled, data.actions[name], name)
                }
            }
        }

        // The app bar's help is the question mark in a circle, not a bare "?" in text.
        function test_helpIsTheQuestionMarkIcon_data() {
            return [{ tag: "security", c: security }, { tag: "deletion", c: deletion }, { tag: "request", c: request }]
        }
        function test_helpIsTheQuestionMarkIcon(data) {
            const page = createTemporaryObject(data.c, suite)
            const help = Probe.find(page, "helpButton")
            tryVerify(() => help !== null && Probe.shown(help), 5000)
            compare(help.contentItem.name, "EvaIcons.questionMarkCircleOutline")
            compare(texts(page).indexOf("?"), -1)
        }

        function test_addressListShowsTheSampleAddresses() {
            const page = createTemporaryObject(addressList, suite)
            tryVerify(function () { return texts(page).indexOf("Casa") >= 0 }, 5000)
            verify(texts(page).indexOf("Avenida Brigadeiro Faria Lima, 3477") >= 0)
            verify(texts(page).indexOf("Adicionar endereço") >= 0)
        }

        function test_newAddressStartsAtThePostalCode() {
            const page = createTemporaryObject(details, suite)
            verify(texts(page).indexOf("Adicionar") >= 0)
            compare(texts(page).indexOf("Apelido (Opcional)"), -1)
        }

        // A venue's address: a missing number is asked for until its "Não tem" is pressed.
        function test_venueNumberCanBeLeftOut() {
            const page = createTemporaryObject(local, suite)
            const find = label => Probe.find(page, i => i.labelText === label && Probe.shown(i))
            find("CEP (código postal)").input.forceActiveFocus()
            for (const c of "01310100") keyClick(c)
            tryVerify(() => find("Número") !== null, 5000, "the address fields")
            compare(find("Número").errorText, "Campo obrigatório")
            mouseClick(Probe.find(page, "numberNone"))
            tryVerify(() => !find("Número").enabled, 2000, "the number shut")
            compare(find("Número").errorText, "")
        }

        // The public-profile switch stands level with its text, at any width.
        function test_publicSwitchBesideItsText_data() { return [{ tag: "wide", w: 900 }, { tag: "narrow", w: 380 }] }
        function test_publicSwitchBesideItsText(data) {
            suite.width = data.w
            const page = createTemporaryObject(editor, suite)
            const title = Probe.find(page, i => i.text === "Tornar perfil público?")
            const toggle = Probe.find(page, "publicProfileSwitch")
            tryVerify(() => Probe.laidOut(toggle) && title.width > 0, 3000)
            wait(100)
            const line = Probe.find(page, i => i.text !== undefined && i.text.startsWith("Ao marcar esta opção"))
            // From the title's top to the last drawn line of the text under it.
            const top = title.mapToItem(page, 0, 0).y
            const bottom = line.mapToItem(page, 0, 0).y + line.implicitHeight
            const box = toggle.mapToItem(page, 0, 0, toggle.width, toggle.height)
            fuzzyCompare(box.y + box.height / 2, (top + bottom) / 2, 3)
            suite.width = 900
        }

        // Enter in a one-line field of the profile saves it, as "Salvar" does; in the biography it
        // starts a new line instead.
        function test_editorSavesOnEnter_data() {
            return [{ tag: "nickname", field: "Apelido", saves: true }, { tag: "username", field: "Nome de usuário (@)", saves: true },
                    { tag: "occupation", field: "Ocupação", saves: true }, { tag: "biography", field: "Biografia", saves: false }]
        }
        function test_editorSavesOnEnter(data) {
            const page = createTemporaryObject(editor, suite)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"saved\" }", suite)
            spy.target = page.controller
            const field = Probe.find(page, i => i.labelText === data.field && i.input !== undefined)
            tryVerify(() => Probe.shown(field) && field.text !== "", 3000, "filled from the member")
            field.input.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Return)
            if (data.saves) {
                spy.wait(5000)
            } else {
                wait(300)
                compare(spy.count, 0)
                verify(field.text.endsWith("\n"), "a new line")
            }
        }

        function test_deletionRevealsTheSecondBlock() {
            const page = createTemporaryObject(deletion, suite)
            compare(action(page, "PERDER TUDO"), null)
            mouseClick(action(page, "PERDER MEUS DADOS"))
            tryVerify(() => texts(page).indexOf("Ana Souza (123.456.789-09)") >= 0, 2000)
            verify(texts(page).indexOf("Conta para exclusão") >= 0)
            verify(action(page, "PERDER TUDO") !== null)
            verify(action(page, "PERDER TUDO").enabled)
            verify(action(page, "Cancelar e voltar").enabled)
        }

        function byName(root, name) { return Probe.find(root, name) }

        function test_profileShowsTheMember() {
            const page = createTemporaryObject(profile, suite)
            verify(texts(page).indexOf("@ana_souza") >= 0)
            verify(texts(page).indexOf("A") >= 0)
            verify(texts(page).indexOf("Ana") >= 0)
            verify(texts(page).indexOf("Para maior segurança da sua conta, verifique seu endereço de e-mail.") >= 0)
            verify(byName(page, "signOutButton").visible)
            compare(byName(page, "notSignedIn").visible, false)
            compare(byName(page, "environmentCard").visible, false)
            compare(texts(page).indexOf("Ambiente de testes"), -1)
            tryVerify(function () { return byName(page, "sectionList").sections.length > 0 }, 5000)
            compare(byName(page, "retryBox").visible, false)
        }

        // Tab through the report's categories: the box holding the keys wears the focus ring, Space
        // ticks it and the keys stay on it, so the next Tab goes on to the next category.
        function test_requestBoxesShowTheirFocus() {
            const page = createTemporaryObject(request, suite)
            const all = action(page, "Selecionar Tudo")
            tryVerify(() => all !== null)
            all.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            const box = suite.Window.activeFocusItem
            verify(box.checkable === true && box !== all, "Tab reaches the first category, not " + box)
            const ring = Probe.find(box.parent, i => i.objectName === "focusRing" && Probe.shown(i))
            verify(ring !== null, "the category's box shows the focus ring")
            const was = box.checked
            const label = box.text
            keyClick(Qt.Key_Space)
            const after = suite.Window.activeFocusItem
            verify(after && after.text === label, "the keys stay on " + label + ", not " + after)
            compare(after.checked, !was)
            keyClick(Qt.Key_Tab)
            const next = suite.Window.activeFocusItem
            verify(next.checkable === true && next.text !== label && next.text !== all.text, "Tab goes on to the next category, not " + next)
        }

        function test_reportShowsTheSectionsAndOpensThem() {
            const empty = createTemporaryObject(report, suite)
            verify(texts(empty).indexOf("Nenhum dado encontrado para as categorias selecionadas.") >= 0)
            verify(texts(empty).indexOf("Voltar") >= 0)

            const page = createTemporaryObject(report, suite, { record: testSetup.personalDataRecords() })
            compare(texts(page).indexOf("Nenhum dado encontrado para as categorias selecionadas."), -1)
            const header = Probe.find(page, i => i.text === "▸ Pedidos de Oração (2)")
            verify(header !== null)
            compare(texts(page).indexOf("Pedido antigo"), -1)
            mouseClick(header)
            tryVerify(function () { return texts(page).indexOf("Pedido antigo") >= 0 })
            verify(texts(page).indexOf("▾ Pedidos de Oração (2)") >= 0)
        }

        function test_profileShowsTheTestEnvironment() {
            testSetup.setDevGateway(true)
            const page = createTemporaryObject(profile, suite)
            verify(byName(page, "environmentCard").visible)
            verify(texts(page).indexOf("Ambiente de testes") >= 0)
            testSetup.setDevGateway(false)
            compare(byName(page, "environmentCard").visible, false)
        }

        function test_profileSignedOutIsTheNotSignedInPage() {
            testSetup.signOut()
            const page = createTemporaryObject(profile, suite)
            const shown = texts(page)
            testSetup.signIn()
            verify(shown.indexOf("Você ainda não acessou sua conta.") >= 0)
            verify(shown.indexOf("Ao fazer login ou se cadastrar, você poderá acessar suas anotações, favoritos, endereços e muito mais.") >= 0)
            verify(shown.indexOf("Acessar") >= 0)
            compare(shown.indexOf("@"), -1)
            compare(shown.indexOf("Para maior segurança da sua conta, verifique seu endereço de e-mail."), -1)
            // Signing in while the page is open shows the member.
            verify(texts(page).indexOf("@ana_souza") >= 0)
            compare(byName(page, "notSignedIn").visible, false)
        }
    }
}
