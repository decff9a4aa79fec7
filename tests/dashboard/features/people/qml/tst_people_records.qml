import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.People
import Velmar.Test

// The form editor, import, results, record sheet, addresses, card and commemorations open
// clean against the sample data; the shared sheet is drawn 360 wide.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: formComponent; FormNewsPeoplesPage { anchors.fill: parent } }
    Component { id: importComponent; ImportPeoplePage { anchors.fill: parent } }
    Component { id: resultsComponent; ResultImportPeoplePage { anchors.fill: parent; record: undefined } }
    Component { id: sheetComponent; PeopleDetailsPage { anchors.fill: parent; record: suite.person(0) } }
    Component { id: addressesComponent; AddressByPeopleInChurchPage { anchors.fill: parent; record: suite.person(0) } }
    Component { id: cardComponent; MembershipPage { anchors.fill: parent; record: suite.person(0) } }
    Component { id: detailComponent; PeopleDetailPage { anchors.fill: parent; record: suite.person(0) } }
    Component { id: datesComponent; CommemorativeDatesPage { anchors.fill: parent } }
    Component { id: filtersComponent; FiltersPeopleScreen { anchors.fill: parent; values: ({}) } }
    Component { id: sectionComponent; EditSectionScreen { anchors.fill: parent; section: ({ title: "Contato", description: "d", fields: [] }); usedElsewhere: ["name"] } }

    function person(index) { return testSetup.sampleRecord("People", "peoples/v1/connections", index) }

    TestCase {
        name: "PeopleRecords"
        when: windowShown

        function init() {
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // The bar's buttons of the people pages, reached by Tab, wear the focus mark.
        function test_barButtonsShowTheFocus_data() {
            return [{ tag: "card help", page: cardComponent, name: "membershipHelp" },
                    { tag: "detail card", page: detailComponent, name: "membershipCardButton" },
                    { tag: "detail sheet", page: detailComponent, name: "recordSheetButton" },
                    { tag: "sheet share", page: sheetComponent, name: "shareSheetButton" }]
        }
        function test_barButtonsShowTheFocus(data) {
            const page = createTemporaryObject(data.page, suite)
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && Probe.shown(button) && button.enabled, 10000)
            const ring = () => Probe.find(button, "focusRing")
            verify(ring() === null || !Probe.shown(ring()), "no mark before the keyboard")
            button.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => ring() !== null && Probe.shown(ring()), 2000, "the button wears the focus mark")
        }

        // The main button of the bar at the page's foot stands off the window's edges.
        function test_bottomButtonClearOfTheEdges_data() {
            return [{ tag: "import", page: importComponent, name: "importPeople" },
                    { tag: "form", page: formComponent, name: "saveForm" },
                    { tag: "section", page: sectionComponent, name: "saveSection" },
                    { tag: "filters", page: filtersComponent, name: "applyFiltersButton" }]
        }
        function test_bottomButtonClearOfTheEdges(data) {
            const page = createTemporaryObject(data.page, suite)
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && Probe.shown(button), 10000)
            const r = button.mapToItem(null, 0, 0, button.width, button.height)
            verify(r.x >= 8 && r.x + r.width <= suite.width - 8, "from " + r.x + " to " + (r.x + r.width) + " in " + suite.width)
        }

        function test_pagesOpen() {
            for (const c of [formComponent, importComponent, resultsComponent, cardComponent, sectionComponent]) {
                const page = createTemporaryObject(c, suite)
                verify(page !== null)
                wait(50)
            }
            const form = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(form, "sectionList")))
            const dates = createTemporaryObject(datesComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(dates, "commemorationsGrid")) || Probe.shown(Probe.find(dates, "commemorationsEmpty")), 10000)
            verify(Probe.shown(Probe.find(dates, "chip birthday")))
            const addresses = createTemporaryObject(addressesComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(addresses, "addressesHeading")), 10000)
        }

        // A section moves from the keys as by its drag: Tab reaches its handle, Down moves it one
        // place and Up back, and the handle keeps the keys as it goes.
        function test_sectionMovesFromTheKeys() {
            const form = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(form, "sectionList")))
            mouseClick(Probe.find(form, "addSection"))  // after the church's "Dados pessoais"
            tryVerify(() => Probe.find(form, "section 1") !== null, 2000)
            const at = i => Probe.texts(Probe.find(form, "section " + i)).indexOf("Dados pessoais") >= 0
            verify(at(0) && !at(1))
            const holds = name => form.Window.activeFocusItem && form.Window.activeFocusItem.objectName === name
            for (let i = 0; i < 30 && !holds("moveSection 0"); ++i) keyClick(Qt.Key_Tab)
            verify(holds("moveSection 0"), "Tab reaches the first section's handle")
            keyClick(Qt.Key_Down)
            tryVerify(() => at(1) && !at(0), 2000, "moved down")
            tryVerify(() => holds("moveSection 1"), 2000, "the moved section's handle keeps the keys")
            keyClick(Qt.Key_Down)  // already last: nothing moves
            verify(at(1))
            keyClick(Qt.Key_Up)
            tryVerify(() => at(0) && !at(1), 2000, "moved back up")
            tryVerify(() => holds("moveSection 0"), 2000)
        }

        // Enter in either one-line field saves the section, as its buttons do: with no fields yet,
        // the save answers with its message.
        function test_enterInASectionFieldSaves_data() {
            return [{ tag: "title", field: "sectionTitle" }, { tag: "description", field: "sectionDescription" }]
        }
        function test_enterInASectionFieldSaves(data) {
            UiFeedback.removeAll()
            const page = createTemporaryObject(sectionComponent, suite)
            const field = Probe.find(page, data.field)
            mouseClick(field)
            tryVerify(() => field.input.activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Adicione pelo menos um campo à seção antes de salvar."), 3000)
        }

        // The card draws the person's values, not an empty frame.
        function test_membershipCardShowsThePerson() {
            const card = Probe.find(createTemporaryObject(cardComponent, suite), "membershipCard")
            tryVerify(() => Probe.shown(Probe.find(card, "cardChurchName")))
            verify(Probe.find(card, "cardChurchName").text !== "")
            const texts = Probe.texts(card)
            for (const label of ["Nome", "Nascimento", "Documento", "Membro desde", "Registro"])
                verify(texts.indexOf(label) >= 0, label)
        }

        // The address sheet's rows show their copy mark: a character the program's fonts lack
        // would show as an empty box.
        function test_addressSheetDrawsItsMarks() {
            const page = createTemporaryObject(addressesComponent, suite)
            tryVerify(() => Probe.findAll(page, (o) => o.tappable === true && o.address !== undefined).length > 0, 10000)
            mouseClick(Probe.findAll(page, (o) => o.tappable === true && o.address !== undefined)[0])
            tryVerify(() => Probe.findAll(host, (o) => String(o.objectName).startsWith("addressRow ")).length > 0, 5000)
            const rows = Probe.find(host, (o) => String(o.objectName).startsWith("addressRow ")).parent
            tryVerify(() => Probe.texts(rows).length > 0, 5000)
            const missing = Probe.missingGlyphs(rows)
            VModal.closeTop(undefined)
            compare(missing, [])
        }

        // "Clique para copiar!": Tab reaches the sheet's rows and Enter copies one, as a click
        // does; the shared picture's copy of the sheet takes no keys.
        function test_rowCopiesFromTheKeys() {
            const page = createTemporaryObject(sheetComponent, suite)
            const sheet = () => Probe.find(page, "recordSheet")
            tryVerify(() => Probe.shown(sheet()) && sheet().sections.length > 0)
            const focusedRow = () => {
                for (let f = page.Window.activeFocusItem; f; f = f.parent)
                    if (f.objectName.startsWith("sheetRow ")) return f
                return null
            }
            for (let i = 0; i < 40 && focusedRow() === null; ++i) keyClick(Qt.Key_Tab)
            const row = focusedRow()
            verify(row !== null, "Tab reaches a row of the sheet")
            let inShared = false
            for (let p = row; p; p = p.parent) if (p.objectName === "shareContent") inShared = true
            verify(!inShared, "the shared picture's rows are no Tab stops")
            keyClick(Qt.Key_Return)
            tryVerify(() => Probe.texts(host).some(t => t.endsWith(" copiado para a área de transferência")), 3000)
        }

        function test_sheetSharedAt360() {
            const page = createTemporaryObject(sheetComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "recordSheet")))
            verify(JSON.stringify(Probe.find(page, "recordSheet").sections).indexOf("Código de Aprovação") >= 0)
            const shared = JSON.stringify(Probe.find(page, "shareContent").sections)
            verify(shared.indexOf("Informações do Sistema") >= 0 && shared.indexOf("Código de Aprovação") < 0)
            const captured = signalSpy.createObject(suite, { target: page.capture, signalName: "captured" })
            mouseClick(Probe.find(page, "shareSheetButton"))
            captured.wait(10000)
            const path = captured.signalArguments[0][0]
            verify(path.indexOf("velmar-") >= 0, path)
            tryCompare(page.capture, "busy", false, 10000)
            // Handed to the share sheet, the picture is removed.
            tryVerify(() => Probe.fileMode(path) === -1, 5000)

            // The same sheet captured again and kept: a private file with a picture 360 wide.
            const own = createTemporaryObject(captureComponent, suite)
            const kept = signalSpy.createObject(suite, { target: own, signalName: "captured" })
            own.capture(Probe.find(page, "shareSheet"))
            kept.wait(10000)
            const file = kept.signalArguments[0][0]
            compare(Probe.fileMode(file), 0o600)
            const picture = createTemporaryObject(pictureComponent, suite, { source: "file://" + file })
            tryCompare(picture, "status", Image.Ready)
            compare(picture.implicitWidth, 360)
            own.release(file)
            compare(Probe.fileMode(file), -1)
        }
    }

    Component { id: signalSpy; SignalSpy {} }
    Component { id: captureComponent; ItemCapture {} }
    Component { id: pictureComponent; Image { cache: false } }
}
