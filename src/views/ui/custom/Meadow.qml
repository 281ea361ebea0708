import QtQuick
import Sorvell

// The login screen's backdrop: a sun in the corner and hills along the foot.
Item {
    id: root

    // A disc whose top lies "rise" design pixels above the foot.
    component Hill: Rectangle {
        property real centre
        property real rise

        x: centre * Theme.width - width / 2
        y: Theme.height - rise * Theme.unit
        height: width
        radius: width / 2
    }

    clip: true

    Rectangle {
        x: root.width - 0.62 * width
        y: -0.42 * width
        width: 260 * Theme.unit
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.sunny, 0.22)

        Rectangle {
            anchors.centerIn: parent
            width: 0.68 * parent.width
            height: width
            radius: width / 2
            color: Theme.sunny
        }
    }

    Hill { centre: 0.82; rise: 250; width: 1.3 * Theme.width; color: Theme.mist }
    Hill { centre: 0.05; rise: 190; width: 1.2 * Theme.width; color: Theme.turquoise }
    Hill { centre: 0.62; rise: 125; width: 2.4 * Theme.width; color: Theme.deepTeal }
}
