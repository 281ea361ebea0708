import QtQuick
import Sorvell

// A white panel on the page.
Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.line
    border.width: Theme.hairline
}
