import QtQuick
import Sorvell

Rectangle {
    id: root

    required property MainHeader view

    signal logoTapped
    signal teacherTapped

    objectName: "header"
    color: Theme.deepTeal

    Item {
        objectName: "headerLogo"
        width: 0.6 * root.width
        height: root.height

        Picture {
            id: centreLogo

            anchors.fill: parent
            anchors.margins: 0.14 * root.height
            anchors.leftMargin: Theme.margin
            alignment: Qt.AlignLeft
            radius: Theme.gap
            image: root.view.logo.image
        }

        SheetImage {
            anchors.fill: centreLogo
            alignment: Qt.AlignLeft
            name: "Quillora_logo"
            visible: !centreLogo.hasImage
        }

        TapArea {
            onClicked: root.logoTapped()
        }
    }

    Item {
        objectName: "headerTeacher"
        anchors.right: parent.right
        width: 0.4 * root.width
        height: root.height

        AppText {
            objectName: "teacherName"
            width: 0.2 * root.width - Theme.gap
            height: parent.height
            text: root.view.teacherName
            bold: true
            color: root.view.isDismissal ? Theme.highlight : Theme.light
            fits: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.85
            horizontalAlignment: Text.AlignRight
        }

        Rectangle {
            id: teacherArea

            anchors.right: parent.right
            width: 0.2 * root.width
            height: parent.height
            color: Theme.scrim

            Avatar {
                anchors.centerIn: parent
                width: 0.8 * Math.min(parent.width, parent.height)
                image: root.view.teacherPicture.image
                visible: !root.view.hasChanges
            }

            SheetImage {
                objectName: "headerSyncIcon"
                anchors.centerIn: parent
                width: 0.9 * parent.width
                height: 0.9 * parent.height
                name: "btnRefresh_Alert_up"
                visible: root.view.hasChanges
            }

            SheetImage {
                objectName: "modeBadge"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 0.05 * parent.height
                width: 0.3 * teacherArea.width
                height: width
                name: root.view.modeBadge
            }
        }

        TapArea {
            onClicked: root.teacherTapped()
        }
    }
}
