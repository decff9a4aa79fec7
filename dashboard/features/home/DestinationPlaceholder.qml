import QtQuick
import Velmar.Dashboard.Routers

// A destination of the home shell whose page is not built yet.
PlaceholderPage {}
