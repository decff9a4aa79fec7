import QtQuick
import Velmar.Theme

// The text colour of a figure's tone as the C++ side names it ("success", "error", "warning",
// "primary", anything else the normal text colour).
QtObject {
    function color(tone) {
        return tone === "success" ? Theme.success
             : tone === "error" ? Theme.error
             : tone === "warning" ? Theme.warning
             : tone === "primary" ? Theme.primary
             : Theme.onSurface
    }
}
