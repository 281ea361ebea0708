pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

// The turning ring of the busy indicator.
Item {
    id: root

    readonly property int dots: 10

    width: 72 * Theme.unit
    height: width

    // It turns dot by dot, since drawing every frame would slow the work that is being waited for.
    Timer {
        interval: 90
        repeat: true
        running: root.visible
        onTriggered: root.rotation = (root.rotation + 360 / root.dots) % 360
    }

    Repeater {
        model: root.dots

        Rectangle {
            required property int index
            readonly property real share: (index + 1) / root.dots

            x: root.width * (0.5 + 0.4 * Math.cos(2 * Math.PI * share)) - width / 2
            y: root.width * (0.5 + 0.4 * Math.sin(2 * Math.PI * share)) - width / 2
            width: root.width * (0.08 + 0.11 * share)
            height: width
            radius: width / 2
            color: Theme.turquoise
            opacity: 0.2 + 0.8 * share
        }
    }
}
