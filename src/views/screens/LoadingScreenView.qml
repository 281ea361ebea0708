import QtQuick
import Sorvell

Item {
    id: root

    required property LoadingScreen view

    objectName: "loadingScreen"

    // The same size and place as in the launch image.
    SheetImage {
        id: logo

        objectName: "loadingLogo"
        anchors.centerIn: parent
        width: Math.min(400 * Theme.unit, 0.95 * Theme.width - 0.1 * Theme.height)
        height: 456 * Theme.unit
        name: root.view.logo
    }

    AppText {
        objectName: "loadingMessage"
        anchors.top: logo.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 0.05 * Theme.height
        anchors.topMargin: Theme.gap
        visible: text !== ""
        text: root.view.message
        color: Theme.error
        fits: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
