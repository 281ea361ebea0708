import QtQuick

// Tells of every touch on its parent, in any phase, without taking it from the controls below.
Item {
    id: root

    signal touched

    anchors.fill: parent
    z: 1000

    PointHandler {
        onActiveChanged: root.touched()
        onPointChanged: root.touched()
    }
}
