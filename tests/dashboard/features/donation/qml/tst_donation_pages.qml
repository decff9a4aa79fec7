import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Donation
import Velmar.Test
import "../../../ui/steps"

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: shellComponent; DonationsDashboardPage { anchors.fill: parent } }
    Component { id: receivedComponent; DonationsMadeListDashboardPage { anchors.fill: parent } }
    Component { id: optionsComponent; DonationsListDashboardPage { anchors.fill: parent } }
    Component { id: reportsComponent; ReportsDonationPage { anchors.fill: parent } }
    Component { id: formComponent; CrudDonationDashboardPage { anchors.fill: parent; record: undefined } }

    UserSteps { id: steps; test: donationCase }

    TestCase {
        id: donationCase
        name: "DonationPages"
        when: windowShown

        function init() {
            suite.width = 1440
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // The sample church can receive: the menu, not a notice.
        function test_readyChurchOpensTheMenu() {
            const page = createTemporaryObject(shellComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "donationShell")), 5000)
            verify(!Probe.find(page, "incompleteNotice"))
            verify(!Probe.find(page, "refusedNotice"))
            tryVerify(() => Probe.shown(Probe.find(page, "donationsListPage")), 5000)
        }

        // The app bar's controls stand on one line: back, the favourite pin and the view toggle.
        function test_barControlsLevel() {
            const page = createTemporaryObject(optionsComponent, suite)
            const toggle = Probe.find(page, "gridToggle")
            tryVerify(() => Probe.shown(toggle), 5000)
            const middle = item => item.mapToItem(suite, 0, item.height / 2).y
            const pin = Probe.find(page, "favoritePin")
            verify(Probe.shown(pin))
            fuzzyCompare(middle(pin), middle(Probe.find(page, "backButton")), 1)
            fuzzyCompare(middle(toggle), middle(pin), 1)
            fuzzyCompare(middle(Probe.find(page, "tableToggle")), middle(pin), 1)
        }

        // A paid donation with a fee: eight rows, the receipt chip, then the payment details.
        function test_detailsSheetRows() {
            const page = createTemporaryObject(receivedComponent, suite)
            const grid = Probe.find(page, "moduleGrid")
            tryVerify(() => Probe.shown(grid), 10000)
            tryVerify(() => Probe.find(page, "donationCard") !== null, 5000)
            mouseClick(Probe.find(page, "donationCard"))
            tryVerify(() => host.modals.length === 1, 3000)
            const sheet = host.modals[0].contentItem
            tryVerify(() => Probe.findAll(sheet, "detailRow").length === 8, 3000)
            tryVerify(() => Probe.shown(Probe.find(sheet, "receiptChip")), 2000)
            Probe.find(sheet, "moreInformation").clicked()  // below the fold of the sheet
            tryVerify(() => Probe.findAll(sheet, "detailRow").length > 8, 3000)
        }

        // From the keyboard: Tab reaches a donation's card and Enter opens its details.
        function test_cardOpensFromTheKeyboard() {
            const page = createTemporaryObject(receivedComponent, suite)
            let key = null
            tryVerify(() => (key = Probe.find(page, "cardKey")) !== null && Probe.shown(key), 10000, "a card takes the keys")
            for (let i = 0; i < 30 && !key.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(key.activeFocus, "Tab reaches the card")
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 3000, "the details open")
            tryVerify(() => Probe.findAll(host.modals[0].contentItem, "detailRow").length > 0, 3000)
        }

        // The shared image draws the same receipt as the sheet, not an empty one.
        function test_sharedReceiptHoldsTheRows() {
            const page = createTemporaryObject(receivedComponent, suite)
            tryVerify(() => Probe.find(page, "donationCard") !== null, 10000)
            mouseClick(Probe.find(page, "donationCard"))
            tryVerify(() => host.modals.length === 1, 3000)
            let chip = null
            tryVerify(() => Probe.shown(chip = Probe.find(host.modals[0].contentItem, "receiptChip")), 3000)
            mouseClick(chip)
            tryVerify(() => host.modals.length === 2, 3000)
            const sheet = host.modals[1].contentItem
            tryVerify(() => Probe.findAll(sheet, "receiptRow").length > 0, 3000)
            const shown = Probe.findAll(sheet, "receiptRow").length
            // The image is built at once and taken a moment later.
            mouseClick(Probe.find(sheet, "shareReceipt"))
            compare(Probe.findAll(sheet, "receiptRow").length, 2 * shown)
        }

        // On a narrow window every count card's label and value stay inside the card.
        function test_countCardsFitNarrow() {
            suite.width = 420
            KitState.windowWidth = 420
            const page = createTemporaryObject(reportsComponent, suite)
            const grid = Probe.find(page, "countCards")
            let cards = []
            tryVerify(() => (cards = Probe.findAll(grid, o => o.modelData !== undefined && Probe.shown(o))).length === 4, 10000)
            for (const card of cards) {
                // The icon draws its glyph with a text of its own.
                const texts = Probe.findAll(card, o => o.paintedWidth !== undefined && o.parent.name === undefined)
                compare(texts.length, 2, "label and value")
                for (const text of texts) {
                    const right = text.mapToItem(card, Math.max(text.width, text.paintedWidth), 0).x
                    verify(right <= card.width - 16, text.text + " ends at " + right + " in a card " + card.width + " wide")
                    verify(text.paintedWidth <= text.width + 0.5, text.text + " is not cut off")
                }
            }
        }

        function storedOption() { return testSetup.sampleRecord("Donation", "donation/v1/dashboard-list", 0) }
        function openForm(record) {
            const form = steps.openAsRoute("/igreja/ibe-001/donations", "/igreja/ibe-001/donations/form", formComponent, suite,
                                           { record: record })
            tryVerify(() => Probe.shown(Probe.find(form.page, "saveButton")), 5000)
            return form
        }

        // A new option and a stored one are saved as typed; the form closes with the stored option.
        function test_formSaves_data() {
            return [{ tag: "new", stored: false, toast: "Doação criada com sucesso" },
                    { tag: "edit", stored: true, toast: "Doação atualizada com sucesso" }]
        }
        function test_formSaves(data) {
            const form = openForm(data.stored ? storedOption() : undefined)
            steps.typeInto(Probe.find(form.page, "titleField"), "Construcao do templo")
            steps.typeInto(Probe.find(form.page, "descriptionField"), "Campanha para a obra nova")
            if (!data.stored) mouseClick(Probe.find(form.page, "pixSwitch"))
            mouseClick(Probe.find(form.page, "saveButton"))
            tryVerify(() => form.closed.done, 5000)
            verify(form.closed.result !== undefined && form.closed.result !== true)
            verify(UiFeedback.toasts.some(t => t.text === data.toast))
        }

        // Enter in the title saves, as "Salvar" does.
        function test_enterInTheTitleSaves() {
            const form = openForm(storedOption())
            steps.typeInto(Probe.find(form.page, "titleField"), "Construcao do templo")
            keyClick(Qt.Key_Return)
            tryVerify(() => form.closed.done, 5000, "the form saves and closes")
            verify(UiFeedback.toasts.some(t => t.text === "Doação atualizada com sucesso"))
        }

        // The bin of a stored option asks first; "Sim, remover" removes it and the form closes with true.
        function test_formRemoves() {
            const form = openForm(storedOption())
            mouseClick(Probe.find(form.page, "deleteButton"))
            steps.press(suite, "Sim, remover")
            tryVerify(() => form.closed.done, 5000)
            compare(form.closed.result, true)
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const page of ["options", "optionsTable", "received", "receivedTable", "details", "receipt", "reports", "form"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }])
                    out.push({ tag: page + "-" + look.tag, page: page, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            const components = { options: optionsComponent, optionsTable: optionsComponent, received: receivedComponent,
                                 receivedTable: receivedComponent, details: receivedComponent, receipt: receivedComponent,
                                 reports: reportsComponent, form: formComponent }
            const page = createTemporaryObject(components[data.page], suite)
            wait(1500)
            if (data.page.endsWith("Table")) {
                mouseClick(Probe.find(page, "tableToggle"))
                wait(300)
            }
            if (data.page === "details" || data.page === "receipt") {
                mouseClick(Probe.find(page, "donationCard"))
                wait(500)
                if (data.page === "receipt") {
                    mouseClick(Probe.find(host.modals[0].contentItem, "receiptChip"))
                    wait(500)
                }
            }
            let done = false
            // The window, so the sheets (on its overlay) are in the picture.
            suite.Window.contentItem.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/donations-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.dark = false
        }
    }
}
