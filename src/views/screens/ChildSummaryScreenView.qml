import QtQuick
import Sorvell

Item {
    required property ChildSummaryScreen view
}
