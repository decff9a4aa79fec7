import QtQuick
import QtQuick.Controls
import Velmar.Presenter

// A tab of a tab bar, ringed while the keyboard is on it. The ring lies inside the tab: the
// bar's list clips what stands outside it.
TabButton {
    id: tab
    FocusRing { shown: tab.visualFocus; outset: -2; radius: 6 }
}
