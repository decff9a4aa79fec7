import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Test

Item {
    id: suite
    width: 1280
    height: 800

    // Each page counts how often it was built.
    property int listBuilds: 0
    property int reportBuilds: 0
    Component { id: listPage; Rectangle { objectName: "listPage"; color: "white"; Component.onCompleted: suite.listBuilds++ } }
    Component { id: reportsPage; Rectangle { objectName: "reportsPage"; color: "white"; Component.onCompleted: suite.reportBuilds++ } }
    Component {
        id: shellComponent
        ModuleHomeShell {
            anchors.fill: parent
            destinations: [
                MenuItemDestination { label: "Orações"; icon: "EvaIcons.heartOutline"; widget: listPage },
                MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.pieChartOutline"; widget: reportsPage }
            ]
        }
    }

    function shown(item) {
        if (!item) return false
        for (let i = item; i; i = i.parent) if (!i.visible) return false
        return true
    }
    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "ModuleHomeShell"
        when: windowShown

        function init() {
            resize(1280, 800)
            suite.listBuilds = 0
            suite.reportBuilds = 0
            Router.go("/igreja/c1/prayers")
            tryVerify(() => Router.current.path === "/igreja/c1/prayers")
        }

        // Narrowed below the header's width, the page starts at the top: no band where it was.
        function test_narrowingLeavesNoHeaderBand() {
            const shell = createTemporaryObject(shellComponent, suite)
            verify(shown(Probe.find(shell, "headerChurchWidget")))
            resize(480, 800)
            tryVerify(() => Probe.find(shell, "headerChurchWidget") === null)
            const list = Probe.find(shell, "listPage")
            tryVerify(() => list.mapToItem(shell, 0, 0).y < 1, 2000, "the page's top: " + list.mapToItem(shell, 0, 0).y)
            resize(1280, 800)
            tryVerify(() => shown(Probe.find(shell, "headerChurchWidget")))
        }

        function test_wideOpensOnTheListWithHeaderAndSideMenu() {
            const shell = createTemporaryObject(shellComponent, suite)
            verify(!shell.controller.embedded)
            compare(shell.controller.selectedIndex, 0)
            verify(shown(Probe.find(shell, "headerChurchWidget")))
            verify(Probe.find(shell, "sideBar").item !== null)
            verify(!shown(Probe.find(shell, "bottomNav")))
            verify(shown(Probe.find(shell, "listPage")))
            compare(Probe.find(shell, "reportsPage"), null, "the reports page is built only when chosen")
        }

        function test_narrowHasNoHeaderAndABottomBar() {
            resize(500, 800)
            const shell = createTemporaryObject(shellComponent, suite)
            compare(Probe.find(shell, "headerChurchWidget"), null)
            compare(Probe.find(shell, "sideBar").item, null)
            verify(shown(Probe.find(shell, "bottomNav")))
            verify(shown(Probe.find(shell, "navEntry0")))
            verify(shown(Probe.find(shell, "navEntry1")))
            compare(Probe.find(shell, "navEntry0").destination.label, "Orações")
            tryVerify(() => Probe.find(shell, "navEntry0").x < Probe.find(shell, "navEntry1").x, 1000, "the list stays entry 0")
        }

        // Inside the church home page: no header and no content border, even on a wide window.
        function test_embeddedDropsHeaderAndBorder() {
            const shell = createTemporaryObject(shellComponent, suite)
            const scaffold = Probe.find(shell, "moduleShellScaffold")
            compare(scaffold.border, "automatic")
            compare(Probe.find(shell, "framedContent").anchors.margins, 8)
            Router.go("/igreja/c1")
            tryVerify(() => shell.controller.embedded)
            compare(Probe.find(shell, "headerChurchWidget"), null)
            compare(scaffold.border, "hidden")
            compare(Probe.find(shell, "framedContent").anchors.margins, 0)
        }

        function test_anotherChurchHomeIsNotEmbedding() {
            Router.go("/igreja/c2")
            tryVerify(() => Router.current.path === "/igreja/c2")
            const shell = createTemporaryObject(shellComponent, suite)
            verify(!shell.controller.embedded)
            verify(shown(Probe.find(shell, "headerChurchWidget")))
        }

        // Switching to the reports and back finds the list as it was: built once.
        function test_pagesAreKept() {
            const shell = createTemporaryObject(shellComponent, suite)
            compare(suite.listBuilds, 1)
            shell.controller.selectedIndex = 1
            tryVerify(() => shown(Probe.find(shell, "reportsPage")))
            verify(!shown(Probe.find(shell, "listPage")))
            shell.controller.selectedIndex = 0
            verify(shown(Probe.find(shell, "listPage")))
            compare(suite.listBuilds, 1)
            compare(suite.reportBuilds, 1)
        }
    }
}
