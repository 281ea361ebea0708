import QtQuick
import Sorvell

Item {
    id: root

    required property VisualCheckItem view
    property bool hasRule: false

    objectName: "item" + view.code

    Rectangle {
        x: Theme.margin
        width: parent.width - 2 * x
        height: Theme.hairline
        color: Theme.line
        visible: root.hasRule
    }

    Rectangle {
        id: band

        anchors.fill: parent
        anchors.margins: 3 * Theme.unit
        anchors.leftMargin: 6 * Theme.unit
        anchors.rightMargin: 6 * Theme.unit
        radius: 10 * Theme.unit
        color: root.view.isChecked ? Theme.mist : "transparent"

        Accessible.role: Accessible.CheckBox
        Accessible.name: root.view.label
        Accessible.checked: root.view.isChecked
    }

    SheetImage {
        id: box

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(0.66 * root.height, 44 * Theme.unit)
        height: width
        name: root.view.isChecked ? "Checked" : "Unchecked"
    }

    AppText {
        anchors.left: box.right
        anchors.right: photoButton.left
        anchors.leftMargin: 16 * Theme.unit
        height: parent.height
        text: root.view.label
        bold: root.view.isChecked
        size: 24 * Theme.unit
        color: root.view.isChecked ? Theme.deepTeal : Theme.ink
        fits: true
    }

    TapArea {
        radius: band.radius
        onClicked: root.view.onCheck()
    }

    // Wider than it looks: a near miss would untick the row and drop its photo.
    Item {
        id: photoButton

        objectName: "photoButton"
        anchors.right: parent.right
        width: 0.16 * Theme.width
        height: parent.height
        visible: root.view.hasPhotoButton

        SheetImage {
            anchors.fill: thumbnail
            name: "Capture_photo_attachment"
            visible: !thumbnail.hasImage
        }

        Picture {
            id: thumbnail

            objectName: "itemPhoto"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(band.height, 0.1 * Theme.width)
            height: width
            crops: true
            radius: 6 * Theme.unit
            image: root.view.photo
        }

        TapArea {
            radius: band.radius
            onClicked: root.view.onCameraEvent()
        }
    }
}
