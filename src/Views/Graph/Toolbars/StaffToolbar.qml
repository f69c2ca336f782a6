import QtQuick
import RhiViewport 1.0

// The preset list and transparency slider at the top left of the staff view under the pointer.
// It fills the window: the list and the slider's value tip are placed in window coordinates.
// Hover on the staff view is decided by the window and pushed into the model.
Item {
    id: root

    property var model: null

    property bool shown: false
    property bool listOpen: false
    readonly property bool dragging: slider.down
    property int highlightedRow: -1

    readonly property var colors: model ? model.colors : ({})
    readonly property real rowHeight: model ? model.rowHeight : 16

    function fontFor(bold, italic) {
        const f = { family: model ? model.fontFamily : "", bold: bold, italic: italic }
        if (model && model.fontPixelSize > 0)
            f.pixelSize = model.fontPixelSize
        else
            f.pointSize = model ? model.fontPointSize : 13
        return Qt.font(f)
    }

    function openList() {
        const count = model ? model.presets.length : 0
        const wanted = Math.min(count, 25) * rowHeight + 2
        const top = toolbar.y + combo.height
        const below = height - top
        const above = toolbar.y
        list.width = Math.min(width, Math.max(combo.width, (model ? model.listWidth : 0) + 2))
        list.x = Math.max(0, Math.min(toolbar.x, width - list.width))
        if (wanted <= below || below >= above) {
            list.y = top
            list.height = Math.min(wanted, below)
        } else {
            list.height = Math.min(wanted, above)
            list.y = above - list.height
        }
        highlightedRow = model ? model.currentPreset : -1
        listOpen = true
        listView.positionViewAtIndex(Math.max(0, highlightedRow), ListView.Contain)
        listKeys.forceActiveFocus()
    }

    function closeList() {
        listOpen = false
        listKeys.focus = false
    }

    // The next row from the highlighted one in the direction (1 down, -1 up) that can be chosen;
    // the highlighted row when there is none.
    function nextSelectableRow(direction) {
        const presets = model ? model.presets : []
        for (let row = highlightedRow + direction; row >= 0 && row < presets.length; row += direction) {
            if (presets[row].selectable !== false)
                return row
        }
        return highlightedRow
    }

    function chooseHighlighted() {
        const presets = model ? model.presets : []
        const row = highlightedRow
        if (row >= 0 && row < presets.length && presets[row].selectable !== false)
            model.selectPreset(row)
        closeList()
    }

    anchors.fill: parent
    z: listOpen ? 900 : 450

    Binding { target: root.model; property: "dragging"; value: root.dragging; when: !!root.model }
    Binding { target: root.model; property: "listOpen"; value: root.listOpen; when: !!root.model }
    Binding {
        target: root.model
        property: "valueTipAnchor"
        value: Qt.point(toolbar.x + slider.knobCenterX, toolbar.y + sliderRow.y)
        when: !!root.model
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 2500
        onTriggered: {
            if (!root.model.hovered && !sentinel.containsMouse && !root.dragging && !root.listOpen)
                root.shown = false
        }
    }

    Connections {
        target: root.model
        function onPointerMoved() {
            root.shown = true
            hideTimer.stop()
        }
        function onHoveredChanged() {
            if (!root.model.hovered)
                hideTimer.restart()
        }
        function onHideRequested() {
            root.closeList()
            root.shown = false
            hideTimer.stop()
        }
        function onPlacementChanged() {
            if (!root.model.available)
                root.closeList()
        }
    }

    onDraggingChanged: if (!dragging && model && !model.hovered) hideTimer.restart()
    onListOpenChanged: if (!listOpen && model && !model.hovered) hideTimer.restart()

    Item {
        id: toolbar
        objectName: "toolbar"
        width: 150
        height: column.height
        x: root.model ? Math.max(0, Math.min(root.model.viewRect.x, root.width - 150)) : 0
        y: root.model ? root.model.viewRect.y : 0
        visible: root.shown && !!root.model && root.model.available

        MouseArea {
            id: sentinel
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: root.model.notifyToolbarEntered()
            onExited: if (!root.model.hovered) hideTimer.restart()
        }

        Column {
            id: column
            width: parent.width

            Rectangle {
                id: combo
                objectName: "combo"
                width: parent.width
                height: Math.round(root.rowHeight) + 6
                radius: 4
                color: (comboArea.pressed || root.listOpen) ? Qt.darker(root.colors.button || "gray", 1.08)
                                                           : (root.colors.button || "gray")
                border.width: 1
                border.color: root.colors.mid || "black"

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.right: chevron.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model ? root.model.presetText : ""
                    textFormat: Text.PlainText
                    renderType: Text.NativeRendering
                    elide: Text.ElideRight
                    color: root.colors.buttonText || "black"
                    font: root.fontFor(false, false)
                }

                Canvas {
                    id: chevron
                    width: 8
                    height: 5
                    anchors.right: parent.right
                    anchors.rightMargin: 7
                    anchors.verticalCenter: parent.verticalCenter
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = root.colors.buttonText || "black"
                        ctx.lineWidth = 1.5
                        ctx.beginPath()
                        ctx.moveTo(0.75, 0.75)
                        ctx.lineTo(width / 2, height - 0.75)
                        ctx.lineTo(width - 0.75, 0.75)
                        ctx.stroke()
                    }
                }

                MouseArea {
                    id: comboArea
                    anchors.fill: parent
                    onPressed: root.openList()
                }
            }

            Rectangle {
                id: sliderRow
                objectName: "sliderRow"
                visible: !!root.model && root.model.sliderVisible
                width: parent.width
                height: slider.height
                color: root.colors.window || "white"

                StyledSlider {
                    id: slider
                    objectName: "slider"
                    width: parent.width
                    height: root.model && root.model.sliderHeight > 0 ? root.model.sliderHeight : implicitHeight
                    from: 0
                    to: 255
                    value: root.model ? root.model.transparency : 0
                    onMoved: value => root.model.requestTransparency(value)
                }
            }
        }
    }

    // The open list's keys: Up and Down move the highlight over the rows that can be chosen,
    // Return or Enter chooses the highlighted row, Escape closes the list without a choice. While
    // the list is open these keys are the list's, not the window's shortcuts.
    Item {
        id: listKeys
        objectName: "presetListKeys"

        function isListKey(key) {
            return key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Return || key === Qt.Key_Enter
                || key === Qt.Key_Escape
        }

        Keys.onShortcutOverride: event => event.accepted = root.listOpen && isListKey(event.key)
        Keys.onPressed: event => {
            if (!root.listOpen || !isListKey(event.key))
                return
            event.accepted = true
            if (event.key === Qt.Key_Escape) {
                root.closeList()
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                root.chooseHighlighted()
            } else {
                root.highlightedRow = root.nextSelectableRow(event.key === Qt.Key_Down ? 1 : -1)
                listView.positionViewAtIndex(Math.max(0, root.highlightedRow), ListView.Contain)
            }
        }
    }

    // While the list is open a press anywhere else closes it and goes nowhere else.
    MouseArea {
        objectName: "listCatcher"
        anchors.fill: parent
        visible: root.listOpen
        acceptedButtons: Qt.AllButtons
        onPressed: root.closeList()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: list
        objectName: "presetList"
        visible: root.listOpen && toolbar.visible
        color: root.colors.base || "white"
        border.width: 1
        border.color: root.colors.mid || "black"

        ListView {
            id: listView
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model ? root.model.presets : []

            delegate: Rectangle {
                id: row
                readonly property var entry: modelData
                readonly property bool highlighted: entry.selectable !== false && index === root.highlightedRow
                objectName: "presetRow" + index
                width: ListView.view.width
                height: root.rowHeight
                color: highlighted ? (root.colors.highlight || "blue") : (entry.background || "transparent")

                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    text: " " + row.entry.text + " "
                    textFormat: Text.PlainText
                    renderType: Text.NativeRendering
                    color: row.highlighted ? (root.colors.highlightedText || "white") : (row.entry.foreground || "black")
                    font: root.fontFor(!!row.entry.bold, !!row.entry.italic)
                }

                Text {
                    visible: !!row.entry.description
                    x: root.model ? root.model.nameColumnWidth : 0
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: " - " + (row.entry.description || "")
                    textFormat: Text.PlainText
                    renderType: Text.NativeRendering
                    color: row.highlighted ? (root.colors.highlightedText || "white") : (row.entry.foreground || "black")
                    font: root.fontFor(false, !!row.entry.italic)
                }

                // Rows scrolled out of the clipped view still get hover and presses: only the
                // visible part of a row counts, a press elsewhere falls through to the catcher.
                MouseArea {
                    function inView(x, y) {
                        const p = mapToItem(listView, x, y)
                        return p.y >= 0 && p.y < listView.height
                    }
                    anchors.fill: parent
                    hoverEnabled: true
                    onPositionChanged: mouse => {
                        if (inView(mouse.x, mouse.y))
                            root.highlightedRow = index
                    }
                    onEntered: if (inView(mouseX, mouseY)) root.highlightedRow = index
                    onPressed: mouse => mouse.accepted = inView(mouse.x, mouse.y)
                    onClicked: {
                        // Choosing refills the list, which may take this row away: the list is
                        // closed first.
                        const row = index
                        root.closeList()
                        root.model.selectPreset(row)
                    }
                }
            }
        }
    }
}
