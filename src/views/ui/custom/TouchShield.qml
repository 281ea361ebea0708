import QtQuick

// Keeps every touch and wheel turn from what lies below its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: event => event.accepted = true
}
