import QtQuick
import Sorvell

Item {
    id: root

    required property StatusSpinner view

    objectName: "spinner"

    TouchShield {
        visible: root.view.modal
    }

    // Most waits are over within a few frames, and would only flash if they were shown at once.
    SequentialAnimation {
        running: true

        PauseAnimation { duration: 150 }
        NumberAnimation { target: look; property: "opacity"; to: 1; duration: 120 }
    }

    Item {
        id: look

        anchors.fill: parent
        opacity: 0
        visible: !root.view.isCovered

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            visible: root.view.modal
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(height, content.width + 2 * Theme.margin)
            height: content.height + 3 * Theme.margin
            radius: 1.5 * Theme.radius
            color: Theme.ink

            Column {
                id: content

                anchors.centerIn: parent
                spacing: Theme.gap

                SpinningDots {
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                Text {
                    objectName: "spinnerMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 0.8 * Theme.width)
                    visible: text !== ""
                    text: root.view.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.light
                    font.family: Theme.font
                    font.pointSize: 12
                }
            }
        }
    }
}
