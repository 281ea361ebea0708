import QtQuick
import Sorvell

Item {
    required property LevelClassScreen view
}
