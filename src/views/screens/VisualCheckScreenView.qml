import QtQuick
import Sorvell

Item {
    required property VisualCheckScreen view
}
