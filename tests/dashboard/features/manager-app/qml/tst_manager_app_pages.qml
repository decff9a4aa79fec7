import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.ManagerApp
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../../ui/steps"

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: storeComponent; ManagerAppsHomePage { anchors.fill: parent } }
    Component { id: installedComponent; ManagerAppInstalledPage { anchors.fill: parent } }
    UserSteps { id: steps; test: managerCase }

    TestCase {
        id: managerCase
        name: "ManagerAppPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // A store card opens that module's page, though the sample module carries an "index"
        // field of its own: the card still reports its row.
        function test_storeCardOpensTheModule() {
            Router.go("/igreja/ibe-001/manager/apps")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/manager/apps")
            const page = createTemporaryObject(storeComponent, suite)
            tryVerify(() => Probe.texts(page).indexOf("Transmissões 4K") >= 0, 5000, Probe.texts(page).join("|"))
            const card = Probe.find(page, o => o.dotColor !== undefined && o.module !== undefined)
            tryVerify(() => card && Probe.shown(card), 5000)
            steps.click(card)
            tryVerify(() => Router.current.path === "/igreja/ibe-001/manager/apps/mod-future", 5000, String(Router.current.path))
        }

        // Enter in the title saves the installed module, as "Salvar" does.
        function test_enterInTheTitleSaves() {
            const page = createTemporaryObject(installedComponent, suite,
                                               { record: testSetup.sampleRecord("ModuleChurch", "moduleChurch/v1/installed", 0) })
            const title = Probe.find(page, "titleField")
            tryVerify(() => Probe.shown(title), 5000)
            steps.typeInto(title, "Avisos")
            testSetup.clearRequests()
            keyClick(Qt.Key_Return)
            tryVerify(() => testSetup.requests("moduleChurch/v1/update").length === 1, 5000)
            compare(testSetup.requests("moduleChurch/v1/update")[0].body.title, "Avisos")
        }

        // "Desinstalar app" asks first; "Sim, desinstalar" removes the installed module.
        function test_uninstallAsksAndRemoves() {
            // The sample church's first installed module, as its list hands it over.
            const page = createTemporaryObject(installedComponent, suite,
                                               { record: testSetup.sampleRecord("ModuleChurch", "moduleChurch/v1/installed", 0) })
            const card = Probe.find(page, "uninstallCard")
            tryVerify(() => Probe.shown(card), 5000)
            testSetup.clearRequests()
            steps.click(card)
            steps.press(suite, "Sim, desinstalar")
            tryVerify(() => testSetup.requests("moduleChurch/v1/remove").length === 1, 5000)
            compare(testSetup.requests("moduleChurch/v1/remove")[0].method, "DELETE")
        }
    }
}
