import QtQuick
Item { property real size: 25; width: 1; height: size }
