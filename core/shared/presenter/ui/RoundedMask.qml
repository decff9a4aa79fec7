import QtQuick
import Qt5Compat.GraphicalEffects

// Clips a layer to a rounded shape.
OpacityMask {}
