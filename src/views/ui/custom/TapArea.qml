import QtQuick
import Sorvell

// Makes its parent tappable, and shades it while it is pressed.
MouseArea {
    id: root

    property real radius: 0

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.ink
        opacity: 0.12
        visible: root.containsPress
    }
}
