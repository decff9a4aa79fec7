import QtQuick
import Velmar.Presenter.Pages

// Not available yet: the kit's coming-soon page.
SoonPage {
    objectName: "schedulesUserPage"
}
