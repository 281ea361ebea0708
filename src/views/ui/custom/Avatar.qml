import QtQuick
import Sorvell

// A person's or class's picture, round unless given another radius, on a pale ground that stays when there is none.
Rectangle {
    id: root

    property alias image: picture.image

    height: width
    radius: width / 2
    color: Theme.mist

    Picture {
        id: picture

        anchors.fill: parent
        crops: true
        radius: root.radius
    }
}
