import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Ministry
import Velmar.Dashboard.Prayer
import Velmar.Dashboard.Testimony
import Velmar.Dashboard.Schedule
import Velmar.Dashboard.Donation
import Velmar.Dashboard.Album
import Velmar.Dashboard.Canteen
import Velmar.Dashboard.Publishing
import Velmar.Test

// The modules' tables draw a record's state with the cards' icons: the check in the primary
// colour for yes, the crossed square in the error colour for no; never a typed mark or word.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { followsWindow: false; z: 1000 }
    Component { id: ministries; MinistryHomePage { anchors.fill: parent } }
    Component { id: prayers; PrayerListDashboardPage { anchors.fill: parent } }
    Component { id: testimonies; TestimoniesListDashboardPage { anchors.fill: parent } }
    Component { id: schedules; SchedulesDashboardPage { anchors.fill: parent } }
    Component { id: donations; DonationsListDashboardPage { anchors.fill: parent } }
    Component { id: albums; AlbumsDashboardPage { anchors.fill: parent } }
    Component { id: canteens; CanteenHomePage { anchors.fill: parent } }
    Component { id: news; NewsDashboardPage { anchors.fill: parent } }

    TestCase {
        name: "StatusColumns"
        when: windowShown

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_statusCellsAreIcons_data() {
            return [{ tag: "ministries", c: ministries, columns: 1 }, { tag: "prayers", c: prayers, columns: 1 },
                    { tag: "testimonies", c: testimonies, columns: 2 }, { tag: "schedules", c: schedules, columns: 1 },
                    { tag: "donations", c: donations, columns: 1 }, { tag: "albums", c: albums, columns: 1 },
                    { tag: "canteens", c: canteens, columns: 1 }, { tag: "news", c: news, columns: 1 }]
        }
        function test_statusCellsAreIcons(data) {
            const page = createTemporaryObject(data.c, suite)
            const toggle = () => Probe.find(page, "tableToggle")
            tryVerify(() => toggle() !== null && Probe.shown(toggle()), 10000, "the table toggle")
            mouseClick(toggle())
            const table = () => Probe.find(page, "moduleTable")
            tryVerify(() => Probe.shown(table()), 5000, "the table")
            const texts = Probe.texts(table())
            for (const mark of ["✓", "✗", "●", "○", "Ativo", "Inativo"])
                verify(texts.indexOf(mark) < 0, "a cell reads " + mark)
            const icons = () => Probe.findAll(table(), o => o.size !== undefined && typeof o.name === "string"
                                                               && /checkmarkCircle|closeSquare/.test(o.name) && Probe.shown(o))
            tryVerify(() => icons().length > 0, 5000, "status icons")
            for (const icon of icons()) {
                const yes = /checkmarkCircle/.test(icon.name)
                verify(Qt.colorEqual(icon.color, yes ? Theme.primary : Theme.error), icon.name + " in " + icon.color)
            }
            // One icon per row in each status column, and the rows are shown.
            const rows = Probe.findAll(table(), o => o.record !== undefined && o.index !== undefined && Probe.shown(o))
            verify(rows.length > 0)
            compare(icons().length % rows.length, 0, icons().length + " icons over " + rows.length + " rows")
            compare(icons().length / rows.length, data.columns)
        }

        // The canteens' orders column reads as their cards do: "Aceitando" in the primary colour,
        // "Não Aceitando" in the error colour.
        function test_canteenOrdersAreColoured() {
            const page = createTemporaryObject(canteens, suite)
            const toggle = () => Probe.find(page, "tableToggle")
            tryVerify(() => toggle() !== null && Probe.shown(toggle()), 10000, "the table toggle")
            mouseClick(toggle())
            const table = () => Probe.find(page, "moduleTable")
            tryVerify(() => Probe.shown(table()), 5000, "the table")
            const cells = () => Probe.findAll(table(), o => (o.text === "Aceitando" || o.text === "Não Aceitando") && Probe.shown(o))
            tryVerify(() => cells().length > 0, 5000)
            for (const cell of cells())
                verify(Qt.colorEqual(cell.color, cell.text === "Aceitando" ? Theme.primary : Theme.error), cell.text + " in " + cell.color)
        }
    }
}
