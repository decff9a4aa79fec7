import QtQuick
import QtTest
import Velmar.App.User
import Velmar.Presenter.Pages

Item {
    id: suite
    width: 900
    height: 800

    Component { id: addressList; AddressUserPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: details; AddressDetailsPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: local; AddAddressLocalPage { anchors.fill: parent } }
    Component { id: profile; MyProfilePage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: editor; EditUserPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: security; SecurityPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: deletion; DeleteAccountPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: request; RequestPersonalDataPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: report; SuccessRequestPersonalDataPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: picker; SelectAddressUserPage { anchors.fill: parent } }

    function findAll(item, predicate, out) {
        if (!item) return out
        if (predicate(item)) out.push(item)
        if (!item.children) return out
        for (let i = 0; i < item.children.length; ++i) findAll(item.children[i], predicate, out)
        return out
    }
    function texts(item) {
        return findAll(item, function (i) { return i.text !== undefined && typeof i.text === "string" && i.visible }, [])
            .map(function (i) { return i.text })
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

        function test_deletionRevealsTheSecondBlock() {
            const page = createTemporaryObject(deletion, suite)
            compare(texts(page).indexOf("PERDER TUDO"), -1)
            verify(texts(page).indexOf("PERDER MEUS DADOS") >= 0)
        }

        function byName(root, name) { return findAll(root, function (i) { return i.objectName === name }, [])[0] }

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

        function test_reportShowsTheSectionsAndOpensThem() {
            const empty = createTemporaryObject(report, suite)
            verify(texts(empty).indexOf("Nenhum dado encontrado para as categorias selecionadas.") >= 0)
            verify(texts(empty).indexOf("Voltar") >= 0)

            const page = createTemporaryObject(report, suite, { record: testSetup.personalDataRecords() })
            compare(texts(page).indexOf("Nenhum dado encontrado para as categorias selecionadas."), -1)
            const header = findAll(page, function (i) { return i.text === "▸ Pedidos de Oração (2)" }, [])[0]
            verify(header !== undefined)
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
