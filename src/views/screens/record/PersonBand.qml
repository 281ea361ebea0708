import QtQuick
import Sorvell

// Says whose health check or remark this is. The person leads back to the record, the class picture to the list.
Rectangle {
    id: root

    required property RecordPage page

    width: parent.width
    height: Math.round(0.08 * Theme.height)
    color: Theme.teal

    Item {
        anchors.left: parent.left
        anchors.right: classButton.left
        height: parent.height

        Avatar {
            id: face

            objectName: "personPicture"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 0.8 * root.height
            image: root.page.personPicture.image
        }

        AppText {
            objectName: "personName"
            anchors.left: face.right
            anchors.right: parent.right
            anchors.leftMargin: 16 * Theme.unit
            anchors.verticalCenter: parent.verticalCenter
            height: 0.86 * parent.height
            text: root.page.personName
            bold: true
            size: Theme.titleText
            color: Theme.light
            fits: true
            wrapMode: Text.Wrap
        }

        TapArea {
            onClicked: root.page.tapPerson()
        }
    }

    Item {
        id: classButton

        objectName: "classPicture"
        anchors.right: parent.right
        width: face.width + 2 * Theme.margin
        height: parent.height

        Avatar {
            anchors.centerIn: parent
            width: face.width
            image: root.page.classPicture.image
        }

        TapArea {
            onClicked: root.page.tapClassPicture()
        }
    }
}
