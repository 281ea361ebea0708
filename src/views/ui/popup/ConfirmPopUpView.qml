import QtQuick
import Sorvell

Rectangle {
    id: root

    required property ConfirmPopUp view

    objectName: "messageBox"
    color: Theme.scrim

    TouchShield {}

    Rectangle {
        id: box

        readonly property real margin: (root.view.hasButton ? 0.02 : 0.05) * width

        anchors.centerIn: parent
        width: root.view.size.width
        height: root.view.size.height
        radius: 5
        color: Theme.card
        border.color: Theme.charcoal

        Rectangle {
            id: header

            width: box.width
            height: box.height / 5
            visible: root.view.hasHeader
            color: Theme.turquoise
            border.color: Theme.charcoal

            AppText {
                objectName: "messageBoxTitle"
                anchors.fill: parent
                anchors.leftMargin: 0.02 * box.width
                text: root.view.title
                bold: true
                size: 0.07 * box.height
                color: Theme.light
            }

            SheetImage {
                objectName: "messageBoxClose"
                anchors.right: parent.right
                anchors.rightMargin: 0.02 * box.width
                anchors.verticalCenter: parent.verticalCenter
                width: 0.1 * box.width
                height: width
                name: "Close_up"
                visible: root.view.hasCancel

                TapArea {
                    radius: width / 2
                    onClicked: root.view.cancel()
                }
            }
        }

        AppText {
            objectName: "messageBoxText"
            anchors.fill: parent
            anchors.margins: box.margin
            anchors.topMargin: 0.1 * box.width + (header.visible ? header.height : 0)
            anchors.bottomMargin: box.margin + (button.visible ? button.height + 0.04 * box.width : 0)
            text: root.view.contents
            textFormat: root.view.isHTML ? Text.StyledText : Text.PlainText
            size: root.view.textSize
            color: root.view.textColor
            fits: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            id: button

            objectName: "messageBoxOk"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.04 * box.width
            width: box.width / 5
            height: 0.2 * box.height
            visible: root.view.hasButton
            color: Theme.turquoise
            border.color: Theme.charcoal

            AppText {
                anchors.centerIn: parent
                key: "Label162"
                bold: true
                size: 0.08 * box.height
                color: Theme.light
            }

            TapArea {
                onClicked: root.view.accept()
            }
        }
    }
}
