import QtQuick
import QtTest
import Velmar.App.User
import Velmar.Presenter
import Velmar.Test

// "Meus endereços": every way into the address sheet opens it, and what is saved or removed
// there comes back to the list.
Item {
    id: suite
    width: 900
    height: 1000

    Component { id: addressList; AddressUserPage { anchors.fill: parent } }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    function sheet() { return host.modals.length ? host.modals[host.modals.length - 1].contentItem : null }
    function control(root, name) { return Probe.find(root, i => (i.label === name || i.text === name) && Probe.shown(i)) }
    function cards(page) { return Probe.findAll(page, i => i.hasOwnProperty("address") && i.hasOwnProperty("editable") && Probe.shown(i)) }

    TestCase {
        name: "AddressSheet"
        when: windowShown

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function openList() {
            const page = createTemporaryObject(addressList, suite)
            tryVerify(() => cards(page).length === 2, 5000, "the sample addresses")
            return page
        }
        // The sheet is on screen with its form, as tall as a form, not a dimmed empty frame.
        function verifySheetShown(title) {
            tryVerify(() => sheet() !== null && control(sheet(), title) !== null, 3000, title + " shown")
            const button = control(sheet(), title)
            verify(button.height >= 40, title + " has a button's height")
            verify(Probe.texts(sheet()).indexOf("Seu endereço") >= 0)
            return button
        }
        function type(root, label, text) {
            const f = Probe.find(root, i => i.labelText === label && i.visible)
            verify(f !== null, label)
            f.input.forceActiveFocus()
            for (const c of text) keyClick(c)
        }

        function test_everyEntryOpensTheSheet_data() {
            return [{ tag: "card", entry: page => cards(page)[0], title: "Atualizar" },
                    { tag: "+ novo", entry: page => control(page, "+  Novo "), title: "Adicionar" },
                    { tag: "adicionar endereço", entry: page => control(page, "Adicionar endereço"), title: "Adicionar" }]
        }
        function test_everyEntryOpensTheSheet(data) {
            const page = openList()
            mouseClick(data.entry(page))
            verifySheetShown(data.title)
        }

        // The cards' marks (the pin, the pencil) are the kit's icons, not symbols of a text font.
        function test_cardMarksAreIcons() {
            const page = openList()
            // (The icons are glyphs of the icon fonts, in the private-use range.)
            const marks = Probe.texts(page).filter(t => t.trim() !== "" && !/[A-Za-z0-9\u00C0-\u024F\uE000-\uF8FF]/.test(t))
            compare(marks, [], "texts that stand for icons")
            verify(Probe.find(page, i => i.name === "EvaIcons.pinOutline" && Probe.shown(i)) !== null, "the pin")
        }

        function test_newAddressIsAddedToTheList() {
            const page = openList()
            mouseClick(control(page, "Adicionar endereço"))
            const add = verifySheetShown("Adicionar")
            type(sheet(), "CEP (código postal)", "01310100")
            tryVerify(() => Probe.find(sheet(), i => i.labelText === "Número" && Probe.shown(i)) !== null, 5000)
            type(sheet(), "Número", "1578")
            type(sheet(), "Complemento", "Apto 42")
            type(sheet(), "Ponto de Referência", "Em frente ao museu")
            tryVerify(() => add.enabled, 3000, "the filled form can be saved")
            mouseClick(add)
            tryVerify(() => host.modals.length === 0, 5000, "the sheet closes once saved")
            tryVerify(() => cards(page).length === 3, 3000, "the new address is listed")
        }

        // "Não tem" beside a field stands for it: the field is shut and the form can be saved
        // without it; pressed again, the field is back.
        function test_noneChipsStandForTheirFields() {
            const page = openList()
            mouseClick(control(page, "Adicionar endereço"))
            const add = verifySheetShown("Adicionar")
            type(sheet(), "CEP (código postal)", "01310100")
            tryVerify(() => Probe.find(sheet(), i => i.labelText === "Número" && Probe.shown(i)) !== null, 5000)
            type(sheet(), "Número", "1578")
            const field = label => Probe.find(sheet(), i => i.labelText === label && i.visible)
            const press = name => {
                const chip = Probe.find(sheet(), name)
                tryVerify(() => Probe.shown(chip) && Probe.laidOut(chip), 2000, name + " on screen")
                mouseClick(chip)
            }
            for (const [chip, label] of [["complementNone", "Complemento"], ["referencePointNone", "Ponto de Referência"]]) {
                press(chip)
                tryVerify(() => !field(label).enabled, 2000, label + " shut")
                verify(Probe.find(sheet(), chip).selected)
            }
            tryVerify(() => add.enabled, 3000, "the form can be saved without them")
            press("complementNone")
            tryVerify(() => field("Complemento").enabled, 2000, "the complement is back")
        }

        function test_editedAddressReplacesItsCard() {
            const page = openList()
            mouseClick(cards(page)[1])
            const update = verifySheetShown("Atualizar")
            type(sheet(), "Apelido (Opcional)", "Trabalho")
            mouseClick(update)
            tryVerify(() => host.modals.length === 0, 5000, "the sheet closes once saved")
            compare(cards(page).length, 2)
        }

        function test_removedAddressLeavesTheList() {
            const page = openList()
            mouseClick(cards(page)[0])
            verifySheetShown("Atualizar")
            const bin = control(sheet(), "🗑")
            // The bar lays its actions out once the sheet is on screen.
            tryVerify(() => bin.mapToItem(sheet(), bin.width, 0).x <= sheet().width, 3000, "the remove button inside the sheet")
            mouseClick(bin)
            tryVerify(() => control(sheet(), "Sim, remover") !== null, 3000, "the confirmation")
            mouseClick(control(sheet(), "Sim, remover"))
            tryVerify(() => host.modals.length === 0, 5000, "the sheet closes once removed")
            tryVerify(() => cards(page).length === 1, 3000, "the address is gone from the list")
        }
    }
}
