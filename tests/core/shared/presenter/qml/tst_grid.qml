import QtQuick
import QtTest
import Velmar.Presenter

Item {
    id: suite
    width: 800
    height: 600

    Component {
        id: gridOf
        QzGrid {
            width: 600
            breakpoints: [500, 1000]
            horizontalSpacing: 10
            verticalSpacing: 4
            Rectangle { implicitHeight: 40 }
            Rectangle { implicitHeight: 120 }
            Rectangle { implicitHeight: 40 }
            Rectangle { implicitHeight: 60 }
            Rectangle { implicitHeight: 30 }
        }
    }
    Component {
        id: builderOf
        QzGrid {
            width: 1200
            breakpoints: [500, 1000]
            itemCount: 4
            itemBuilder: Component { Rectangle { required property int index; implicitHeight: 20 + index * 10 } }
        }
    }

    ListModel { id: fourRows; ListElement { h: 40 } ListElement { h: 40 } ListElement { h: 40 } ListElement { h: 40 } }
    Component {
        id: repeaterOf
        QzGrid {
            width: 600
            breakpoints: [500, 1000]
            Repeater { model: fourRows; Rectangle { required property real h; implicitHeight: h } }
        }
    }

    // Thirty cells of 100 in one column, rows 20 apart, seen through a 300-high window.
    Component {
        id: lazyOf
        Flickable {
            id: view
            width: 400
            height: 300
            contentHeight: lazyGrid.height
            property alias grid: lazyGrid
            QzGrid {
                id: lazyGrid
                width: 400
                verticalSpacing: 20
                viewTop: view.contentY
                viewHeight: view.height
                rowHeightHint: 100
                Repeater {
                    model: 30
                    LazyGridCell {
                        required property int index
                        grid: lazyGrid
                        cellIndex: index
                        sourceComponent: Rectangle { implicitHeight: 100 }
                    }
                }
            }
        }
    }

    TestCase {
        name: "Grid"
        when: windowShown

        function test_rowsShareTallestHeight() {
            const g = createTemporaryObject(gridOf, suite)
            const c = g.cells()
            tryCompare(c[0], "height", 120)
            compare(g.columns, 2)
            compare(c[0].width, 295)
            compare(c[1].x, 305)
            compare(c[1].height, 120)
            compare(c[2].height, 60)
            compare(c[3].height, 60)
            compare(c[4].y, 120 + 4 + 60 + 4)       // a third row of one, as wide as the others
            compare(c[4].width, 295)
            compare(g.implicitHeight, 120 + 4 + 60 + 4 + 30)
        }

        function test_resizeRegroups() {
            const g = createTemporaryObject(gridOf, suite)
            g.width = 1001
            const c = g.cells()
            tryCompare(c[0], "height", 120)
            compare(g.columns, 3)
            compare(c[2].height, 120)
            compare(c[3].y, 124)
            compare(c[3].height, 60)
            g.width = 400
            tryCompare(c[0], "height", 40)
            compare(c[1].y, 44)
        }

        // Rows replaced by as many new ones (a reload of the same page) are laid out again, not
        // left piled at the top.
        function test_sameCountResetIsLaidOut() {
            const g = createTemporaryObject(repeaterOf, suite)
            tryCompare(g.cells()[3], "y", 40)
            fourRows.clear()
            for (let i = 0; i < 4; ++i) fourRows.append({ h: 50 })
            tryCompare(g.cells()[3], "y", 50)
            compare(g.cells()[1].x, 300)
        }

        // Cells made after the grid (rows arriving later) are laid out, and so is a cell taken away.
        function test_laterCellsAreLaidOut() {
            const g = createTemporaryObject(repeaterOf, suite)
            tryCompare(g.cells()[3], "y", 40)
            fourRows.append({ h: 70 })
            tryCompare(g, "implicitHeight", 40 + 40 + 70)
            compare(g.cells()[4].y, 80)
            compare(g.cells()[4].height, 70)
            fourRows.remove(4)
            tryCompare(g, "implicitHeight", 80)
        }

        // Only the cells in view are built; scrolling builds the ones it reaches, and a built
        // cell stays when it leaves the view.
        function test_lazyCellsBuildOnReachingTheView() {
            const view = createTemporaryObject(lazyOf, suite)
            const cells = () => view.grid.cells()
            tryCompare(view.grid, "height", 30 * 100 + 29 * 20)
            const built = () => cells().filter(c => c.item !== null).length
            compare(built(), 3)                      // rows at 0, 120 and 240 reach into 300
            compare(cells()[29].height, 100)         // the unbuilt keep their room
            view.contentY = view.contentHeight - view.height
            tryVerify(() => cells()[29].item !== null)
            verify(cells()[15].item === null)
            view.contentY = 0
            verify(cells()[29].item !== null)
            compare(cells()[0].item.height, 100)
        }

        // A hidden item takes no cell: the ones after it move up, and showing it gives it back
        // its place. A hidden grid keeps every cell for when it is shown.
        function test_hiddenItemTakesNoCell() {
            const g = createTemporaryObject(gridOf, suite)
            const all = g.cells(true)
            tryCompare(all[0], "height", 120)
            all[1].visible = false
            tryCompare(all[2], "x", 305)
            compare(all[2].y, 0)
            compare(all[0].height, 40)
            compare(all[3].y, 40 + 4)
            compare(all[4].x, 305)
            compare(g.implicitHeight, 40 + 4 + 60)
            all[1].visible = true
            tryCompare(all[2], "x", 0)
            compare(all[2].y, 124)
            g.visible = false
            compare(g.cells().length, 5)
            g.visible = true
            compare(g.cells().length, 5)
        }

        function test_builderMode() {
            const g = createTemporaryObject(builderOf, suite)
            const c = g.cells()
            compare(c.length, 4)
            tryCompare(c[0], "height", 40)
            compare(c[2].height, 40)
            compare(c[3].y, 40)
            compare(c[3].height, 50)
        }
    }
}
