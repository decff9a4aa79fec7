import QtQuick
import Velmar.Presenter

// A glyph of the icon fonts by name ("EvaIcons.emailOutline", "EvaIcons.eyeOffOutline"), drawn
// by the kit's icon, which knows every glyph of the fonts.
VIcon {}
