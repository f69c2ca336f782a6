// Commands of a document window that have no operation: the filter shapes and response curve,
// the markers, the data point and the file description. Each does nothing; an update leaves its
// action as it is.
#include "Views/Graph/Container/TrevalonGraphView.h"

void TrevalonGraphView::OnFilterShapeRectangles() { }
void TrevalonGraphView::OnUpdateFilterShapeRectangles(QAction*) { }
void TrevalonGraphView::OnFilterShapeFormants() { }
void TrevalonGraphView::OnUpdateFilterShapeFormants(QAction*) { }
void TrevalonGraphView::OnFilterShowResponseCurve() { }
void TrevalonGraphView::OnUpdateFilterShowResponseCurve(QAction*) { }
void TrevalonGraphView::OnMarkerAdd() { }
void TrevalonGraphView::OnMarkerAddAndEdit() { }
void TrevalonGraphView::OnMarkerThumbUp() { }
void TrevalonGraphView::OnMarkerThumbDown() { }
void TrevalonGraphView::OnMarkersMerge() { }
void TrevalonGraphView::OnUpdateMarkersMerge(QAction*) { }
void TrevalonGraphView::OnMarkerDelete() { }
void TrevalonGraphView::OnUpdateMarkerDelete(QAction*) { }
void TrevalonGraphView::OnMarkersExportMarkers() { }
void TrevalonGraphView::OnFileSaveDataPoint() { }
void TrevalonGraphView::OnMarkerInsertRangeMarker() { }
void TrevalonGraphView::OnMarkerEditFileDescription() { }
