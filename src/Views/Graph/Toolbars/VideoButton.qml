import QtQuick

// One button of the video bar: a text label, else a tile cell, else a drawn glyph.
Item {
    id: button

    property string kind: "stepForward"
    property int cell: -1
    property string label: ""
    property color labelColor: "#e0e0e0"
    property string tooltipKey: ""
    property bool checked: false
    // Told of hover changes for the tooltip: buttonHover(button, on).
    property var tooltipSink: null
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed

    signal clicked()

    onHoveredChanged: if (tooltipSink) tooltipSink.buttonHover(button, hovered)

    width: label !== "" ? Math.max(30, labelText.implicitWidth + 12) : 30
    height: 30
    opacity: enabled ? 1.0 : 0.35

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: area.pressed ? "#40ffffff" : area.containsMouse ? "#28ffffff" : button.checked ? "#33ffffff" : "transparent"
    }

    VideoGlyph {
        objectName: "glyph"
        visible: button.cell < 0 && button.label === ""
        anchors.centerIn: parent
        width: Math.round(0.72 * button.width)
        height: width
        kind: button.kind
    }

    TileIcon {
        objectName: "tile"
        visible: button.cell >= 0 && button.label === ""
        anchors.fill: parent
        anchors.margins: 2
        cell: Math.max(0, button.cell)
    }

    Text {
        id: labelText
        objectName: "label"
        visible: button.label !== ""
        anchors.centerIn: parent
        text: button.label
        color: button.labelColor
        font.pointSize: 9
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
