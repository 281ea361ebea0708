import QtQuick
import Sorvell

// Pale hills along the foot of a list, which its tiles cover as it grows.
Item {
    id: root

    component Hill: Rectangle {
        property real centre

        x: centre * Theme.width - width / 2
        height: width
        radius: width / 2
    }

    anchors.bottom: parent.bottom
    width: parent.width
    height: 130 * Theme.unit

    Hill { centre: 0.85; width: 1.4 * Theme.width; color: Theme.mist }
    Hill { centre: 0.12; y: 0.4 * root.height; width: 1.7 * Theme.width; color: Qt.darker(Theme.mist, 1.04) }
}
