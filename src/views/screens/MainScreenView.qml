import QtQuick
import Sorvell

Item {
    required property MainScreen view

    objectName: "mainScreen"
}
