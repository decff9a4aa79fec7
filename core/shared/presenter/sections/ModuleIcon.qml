import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Sections

// A module's icon; an absent or unknown name shows the adapter's default icon.
VIcon {
    property string iconName
    name: SectionRules.iconName(iconName)
}
