import QtQuick
import Velmar.Theme

// The named colours of the panel's chips and charts, as the theme draws them.
QtObject {
    function of(role) {
        switch (role) {
        case "red": return "#E53935"
        case "blue": return "#1E88E5"
        case "green": return "#43A047"
        case "orange": return "#FB8C00"
        case "purple": return "#8E24AA"
        case "primary": return Theme.primary
        case "secondary": return Theme.secondary
        case "tertiary": return Theme.tertiary
        case "error": return Theme.error
        }
        return Theme.secondary
    }
    // What reads on of(role): the theme colours' own on-colours, white on the fixed ones.
    function onOf(role) {
        switch (role) {
        case "primary": return Theme.onPrimary
        case "tertiary": return Theme.onTertiary
        case "error": return Theme.onError
        case "red": case "blue": case "green": case "orange": case "purple": return "white"
        }
        return Theme.onSecondary
    }
}
