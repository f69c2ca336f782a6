import QtQuick

// One 256 x 256 cell of the dark transport sheet (used in both themes: the bar has its own
// near-black scrim). Each cell decodes the whole sheet, so that runs on Qt's image thread: the
// bars are made with the scene, long before a video shows them.
Image {
    property int cell: 0

    source: "qrc:/res/dark/hiresTransportVideo@2x.png"
    sourceClipRect: Qt.rect(cell * 256, 0, 256, 256)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    asynchronous: true
}
