import QtQuick
import Sorvell

Item {
    id: root

    required property ScannerOverlay view

    // The footer stays within reach.
    Rectangle {
        id: shade

        objectName: "scannerOverlay"
        width: parent.width
        height: parent.height - Theme.footerHeight
        color: Qt.rgba(0, 0, 0, 0.7)

        TouchShield {}

        // Keeps the dimmed screen's own texts from running through the instruction.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stack.y
            width: Math.max(instruction.contentWidth, preview.width, modeButton.width) + 4 * Theme.margin
            height: stack.height + stack.spacing
            radius: 2 * Theme.radius
            color: Theme.ink
        }

        Column {
            id: stack

            y: 0.11 * Theme.height
            width: shade.width
            spacing: 0.035 * Theme.height

            AppText {
                id: instruction

                objectName: "scannerInstruction"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.9 * shade.width
                height: 2.6 * size
                key: root.view.instructionKey
                color: Theme.highlight
                size: Theme.largeText
                bold: true
                fits: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
            }

            Viewfinder {
                id: preview

                readonly property real room: shade.height - stack.y - instruction.height - modeButton.height - 3.5 * stack.spacing

                objectName: "scannerPreview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(height * root.view.previewSize.width / Math.max(1, root.view.previewSize.height))
                height: Math.round(Math.min(root.view.previewSize.height * Theme.unit, room))
                visible: root.view.hasPreview
                picture: root.view.picture
                outlinesFace: root.view.isFaceMode
                busy: root.view.isSearching
                onTapped: root.view.tapPreview()
            }

            ScanModeButton {
                id: modeButton

                objectName: "btnScanMode"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.5 * shade.width
                height: 0.15 * shade.width
                visible: root.view.hasModeButton
                key: root.view.modeButtonKey
                symbol: root.view.modeButtonSymbol
                onClicked: root.view.tapModeButton()
            }
        }
    }
}
