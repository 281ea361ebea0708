pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Card {
    id: root

    required property LogItem view

    readonly property real slotWidth: 0.09 * width
    readonly property real iconHeight: 0.0495 * Theme.height

    component Thumbnail: Item {
        id: thumbnail

        property alias image: picture.image

        signal tapped

        width: root.slotWidth
        height: root.height

        Avatar {
            id: picture

            anchors.centerIn: parent
            width: Math.min(0.9 * root.slotWidth, root.iconHeight)
            radius: Theme.radius / 2
        }

        TapArea {
            onClicked: thumbnail.tapped()
        }
    }

    objectName: "logLine"
    height: Math.max(sentence.height, iconHeight) + 1.5 * Theme.gap

    AppText {
        id: sentence

        objectName: "logText"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(2, 10 - root.view.photoCount) * root.slotWidth - x
        text: root.view.text
        size: 0.022 * Theme.height
        color: root.view.color
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }

    Row {
        anchors.left: sentence.right

        Repeater {
            model: root.view.thumbnails.length

            Thumbnail {
                required property int index

                objectName: "thumbnail"
                image: root.view.thumbnails[index]
                onTapped: root.view.tapThumbnail(index)
            }
        }

        Thumbnail {
            objectName: "personPhoto"
            visible: root.view.hasPersonPhoto
            image: root.view.personPhoto.image
            onTapped: root.view.tapPersonPhoto()
        }
    }

    Item {
        objectName: "btnDelete"
        anchors.right: parent.right
        width: 0.1 * root.width
        height: root.height
        visible: root.view.canDelete

        SheetImage {
            anchors.centerIn: parent
            width: 0.065 * root.width
            height: root.iconHeight
            name: "Delete_up"
        }

        TapArea {
            radius: root.radius
            onClicked: root.view.tapDelete()
        }
    }
}
