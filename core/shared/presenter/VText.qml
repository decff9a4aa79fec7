import QtQuick
import Velmar.Presenter

// The house text: marked amounts follow the hide-amounts setting.
VTextWidget {
    maskValues: KitState.hideAmounts
}
