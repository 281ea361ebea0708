import QtQuick
import Sorvell

Item {
    id: root

    required property AlertBar view

    Rectangle {
        id: bar

        objectName: "alertBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.footerHeight
        width: parent.width
        height: 0.05 * Theme.height
        color: root.view.barColor

        // Sets a white bar off from the white cards behind it.
        Rectangle {
            width: parent.width
            height: 2 * Theme.hairline
            color: root.view.textColor
        }

        AppText {
            anchors.centerIn: parent
            width: 0.9 * bar.width
            height: bar.height
            text: root.view.message
            color: root.view.textColor
            size: 0.3 * bar.height
            fits: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
