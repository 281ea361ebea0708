pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Rectangle {
    id: root

    required property FileChooser view

    objectName: "fileChooser"
    color: Theme.scrim

    TouchShield {}

    Card {
        anchors.centerIn: parent
        width: 0.86 * root.width
        height: 0.76 * root.height

        Column {
            id: heading

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin

            AppText {
                key: "Label214"
                bold: true
                size: Theme.largeText
                color: Theme.deepTeal
            }

            AppText {
                width: parent.width
                text: root.view.folder
                size: Theme.smallText
                color: Theme.muted
                elide: Text.ElideLeft
            }
        }

        ListView {
            anchors.top: heading.bottom
            anchors.bottom: cancel.top
            anchors.left: heading.left
            anchors.right: heading.right
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: Theme.gap
            clip: true
            model: root.view.entries

            delegate: AppText {
                id: entry

                required property string modelData

                objectName: "entry" + modelData.replace("/", "")
                width: heading.width
                height: 60 * Theme.unit
                leftPadding: Theme.gap
                text: modelData
                bold: modelData.endsWith("/")

                Rectangle {
                    width: parent.width
                    height: Theme.hairline
                    color: Theme.line
                }

                TapArea {
                    onClicked: root.view.choose(entry.modelData)
                }
            }
        }

        ActionButton {
            id: cancel

            objectName: "chooserCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            key: "Label123"
            symbol: "Close"
            primary: false
            onClicked: root.view.cancel()
        }
    }
}
